// Control actions through the headless editor: global copies with Ctrl, nudges with a driven clock, clock
// mode, note steps and menus, the encoder, the tempo knob, pages, extensions, the web link, the side chain.
#include "tests/editor/EditorScenario.h"

#include "editor/EditorTag.h"
#include "gui/controls/QelEditBoxAnimKnobWithStateBacklight.h"
#include "gui/controls/QelEncoder.h"
#include "gui/controls/QelInvisibleKnob.h"
#include "gui/controls/QelKickButton_v2.h"
#include "gui/controls/QelOnOffButton.h"
#include "gui/controls/QelOptionMenu.h"
#include "gui/controls/QelWebLink.h"
#include "gui/engine/QelViewContainer.h"
#include "parameters/ParameterCurves.h"
#include "parameters/ParameterId.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vt_test {
namespace {

using Kelvorn::guikit::kLeftButton;
using ControlActions = EditorScenario;

// Note parameters step through 60 rows, 0 to 59, so row n has the value n/59. The full menu's 62
// titles are these rows plus the current note and a separator.
constexpr double kRow = 1.0 / 59.0;

// Product-area places of the controls the scenarios click.
const QelPoint kGlobalButton{203.5, 29.5};
const QelPoint kNudgeUp{601, 65};   // delayUpButton or noteUpButton
const QelPoint kNudgeDown{654, 65}; // delayDownButton or noteDownButton
const QelPoint kClockMode{627, 37};
const QelPoint kReadout{739, 58}; // the knobs over the read-out
const QelPoint kExtensionsSpot{1154, 175};
const QelPoint kAboutButton{1141, 38};

TEST_F(ControlActions, GlobalWithCtrlCopiesTheShownValuesInOrder)
{
    QelVantorTavine_v2Editorr& e = editor();
    // Shows the extensions panel, which holds the reference level knob, one of the knobs copied.
    window.performParameterEdit(kShowHideExtensions, 1.0);
    const std::pair<int32_t, double> presetValues[] = {
        {kInput, 0.3}, {kMix, 0.6}, {kOutput, 0.45}, {kSensitivity, 1.0}, {kReferenceLevel, 0.2}, {kBypass, 1.0}};
    // Values arrive through parameterChanged as the host would report them. takeEdits then empties
    // the record, so each check sees only the edits of one click.
    for (auto [id, v] : presetValues)
        e.parameterChanged(id, v);
    takeEdits();

    // Without Ctrl only the switch itself.
    input().click(kGlobalButton.x, kGlobalButton.y);
    EXPECT_EQ(takeEdits(), (Edits{{kGlobal, 1.0}}));
    input().click(kGlobalButton.x, kGlobalButton.y);
    EXPECT_EQ(takeEdits(), (Edits{{kGlobal, 0.0}}));

    // Ctrl is set both in the polled mouse state and in the click's modifiers.
    window.mouseButtons = kQelControl;
    input().click(kGlobalButton.x, kGlobalButton.y, kLeftButton | Kelvorn::guikit::kControl);
    // Switching Global on with Ctrl sends the switch first. It then copies input, mix, output,
    // sensitivity, reference level and bypass into their global twins, in that order.
    EXPECT_EQ(takeEdits(), (Edits{{kGlobal, 1.0},
                                  {kGlobalInput, 0.3},
                                  {kGlobalMix, 0.6},
                                  {kGlobalOutput, 0.45},
                                  {kGlobalSensitivity, 1.0},
                                  {kGlobalReferenceLevel, 0.2},
                                  {kGlobalBypass, 1.0}}));
    EXPECT_DOUBLE_EQ(e.globalInputKnob->getValue(), 0.3);

    // Changed global values go back to the preset set when Global is switched off with Ctrl.
    e.parameterChanged(kGlobalInput, 0.9);
    e.parameterChanged(kGlobalBypass, 0.0);
    input().click(kGlobalButton.x, kGlobalButton.y, kLeftButton | Kelvorn::guikit::kControl);
    // Switching off copies back the current global values, so input is 0.9 and bypass 0.0, while
    // the untouched ones keep the values they were copied with.
    EXPECT_EQ(takeEdits(), (Edits{{kGlobal, 0.0},
                                  {kInput, 0.9},
                                  {kMix, 0.6},
                                  {kOutput, 0.45},
                                  {kSensitivity, 1.0},
                                  {kReferenceLevel, 0.2},
                                  {kBypass, 0.0}}));
}

class DelayNudge : public EditorScenario {
protected:
    // Holds the up button from now for ms, one editor tick every 30 ms; the steps sent, by time held.
    std::vector<std::pair<uint32_t, double>> holdUp(uint32_t ms)
    {
        // Times count from the press. Each step is the change from the previous value, turned back
        // into rounded ms at the current X2 factor.
        const uint32_t start = clock.now;
        double last = editor().delayValue;
        window.mouseButtons = kQelLeftButton;
        input().mouseDown(kNudgeUp.x, kNudgeUp.y, kLeftButton);
        std::vector<std::pair<uint32_t, double>> steps;
        auto collect = [&] {
            for (auto [id, v] : takeEdits()) {
                EXPECT_EQ(id, kDelayTime);
                steps.emplace_back(clock.now - start,
                                   std::round(curves::clockedDelayMs(editor().x2Factor, v - last, 1.0)));
                last = v;
            }
        };
        // Collecting before the first tick catches the step that the press itself sends at time 0.
        collect();
        // Each tick moves the driven clock one 30 ms editor tick on, so steps land on multiples of
        // 30.
        while (clock.now - start < ms) {
            tick();
            collect();
        }
        return steps;
    }
};

TEST_F(DelayNudge, PressStepsOnceThenRepeatsFasterAndCoarser)
{
    // Starting at 0.1 leaves enough room that six seconds of up steps never reach the top.
    window.performParameterEdit(kDelayTime, 0.1);
    takeEdits();
    const auto steps = holdUp(6000);
    ASSERT_GT(steps.size(), 40u);
    EXPECT_EQ(steps[0], (std::pair<uint32_t, double>{0, 1.0})); // the press
    // The first tick past 500 ms is the seventeenth, at 510 ms.
    EXPECT_EQ(steps[1].first, 510u);                            // nothing for 500 ms
    for (size_t i = 1; i + 1 < steps.size(); ++i) {
        const uint32_t at = steps[i].first;
        const uint32_t gap = steps[i + 1].first - at;
        SCOPED_TRACE(at);
        // Gaps that straddle the change at 2500 ms are not checked.
        if (steps[i + 1].first < 2500) {
            EXPECT_EQ(gap, 210u); // every seventh tick: more than 200 ms after the last repeat
        } else if (at >= 2500) {
            EXPECT_EQ(gap, 60u); // every second tick: more than 35 ms
        }
        // Each step is 1 ms until 5000 ms held and 25 ms after that, the coarse repeat.
        EXPECT_EQ(steps[i].second, at > 5000 ? 25.0 : 1.0);
    }
    EXPECT_EQ(steps.back().second, 25.0);

    // Releasing both the button and the polled state stops the repeat at the next tick.
    input().mouseUp(kNudgeUp.x, kNudgeUp.y, kLeftButton);
    window.mouseButtons = 0;
    tick();
    EXPECT_TRUE(takeEdits().empty());
    EXPECT_FALSE(editor().delayUpButton->isPressed());
}

// The repeat used to run on the button's pressed flag alone: a mouse-up lost on the way repeated for ever.
TEST_F(DelayNudge, ALostReleaseStopsTheRepeat)
{
    window.performParameterEdit(kDelayTime, 0.1);
    window.mouseButtons = kQelLeftButton;
    input().mouseDown(kNudgeUp.x, kNudgeUp.y, kLeftButton);
    takeEdits();
    // Twenty ticks, 600 ms, are enough for the repeat to be running.
    for (int i = 0; i < 20; ++i)
        tick();
    EXPECT_FALSE(takeEdits().empty());
    // The button went up outside the window: the poll says so, the button never heard.
    window.mouseButtons = 0;
    tick();
    EXPECT_FALSE(editor().delayUpButton->isPressed());
    // A later long press elsewhere does not wake the old repeat.
    window.mouseButtons = kQelLeftButton;
    // The buttons are down again in the poll but the nudge button is not pressed. A hundred ticks,
    // 3000 ms and past every repeat threshold, send nothing.
    for (int i = 0; i < 100; ++i)
        tick();
    EXPECT_TRUE(takeEdits().empty());
}

TEST_F(DelayNudge, StepsFollowX2AndStopAtTheEnds)
{
    window.performParameterEdit(kDelayX2, 1.0);
    window.performParameterEdit(kDelayTime, 0.5);
    takeEdits();
    input().click(kNudgeDown.x, kNudgeDown.y);
    Edits edits = takeEdits();
    ASSERT_EQ(edits.size(), 1u);
    // With X2 on, one down step moves the value by 1/19200.
    EXPECT_DOUBLE_EQ(edits[0].second, 0.5 - 1.0 / 19200.0);

    window.performParameterEdit(kDelayX2, 0.0);
    // The value 1 − delayTimeValue(10 ms) sits just below the top. The coarse repeat sent with 0.7
    // ends exactly on 1.0, and a down step from 0 stays at 0.
    window.performParameterEdit(kDelayTime, 1.0 - curves::delayTimeValue(10.0));
    takeEdits();
    editor().valueChanged(kTagDelayUp, 0.7); // the coarse repeat
    EXPECT_EQ(takeEdits(), (Edits{{kDelayTime, 1.0}}));
    window.performParameterEdit(kDelayTime, 0.0);
    takeEdits();
    editor().valueChanged(kTagDelayDown, 1.0);
    EXPECT_EQ(takeEdits(), (Edits{{kDelayTime, 0.0}}));
}

TEST_F(ControlActions, ClockModeIsRefusedWhileInfRepeatHoldsTheBuffer)
{
    QelVantorTavine_v2Editorr& e = editor();
    window.performParameterEdit(kInfRepeat, 1.0);
    takeEdits();
    // While Inf Repeat is on, a clock mode click sends nothing and the button stays at 0.
    input().click(kClockMode.x, kClockMode.y);
    EXPECT_TRUE(takeEdits().empty());
    EXPECT_EQ(e.clockModeButton->getValue(), 0.0);
    // Dragging the delay is refused too, the nudges are not.
    e.valueChanged(kDelayTime, 0.7);
    EXPECT_TRUE(takeEdits().empty());
    input().click(kNudgeUp.x, kNudgeUp.y);
    EXPECT_EQ(takeEdits().size(), 1u);

    window.performParameterEdit(kInfRepeat, 0.0);
    // Set beforehand to show that entering clock mode clears the tempo read-out and attaches the
    // note nudge panel.
    e.tempoReadoutOn = true;
    takeEdits();
    input().click(kClockMode.x, kClockMode.y);
    EXPECT_EQ(takeEdits(), (Edits{{kDelayClockMode, 1.0}}));
    EXPECT_FALSE(e.tempoReadoutOn);
    EXPECT_TRUE(e.noteNudgeContainer->isAttached());
}

TEST_F(ControlActions, NoteButtonsStepThroughTheShortListOrEveryRowWithShift)
{
    window.performParameterEdit(kDelayClockMode, 1.0);
    window.performParameterEdit(kDelayNote, 22 * kRow); // "1/4"
    takeEdits();
    // Without Shift, up from row 22 skips to row 26, the next row of the short list, and down
    // returns to 22. With Shift it moves to the neighbouring row 23. Down from row 0 stays at 0.
    input().click(kNudgeUp.x, kNudgeUp.y);
    EXPECT_EQ(takeEdits(), (Edits{{kDelayNote, 26 * kRow}})); // "1/2 Triplet"
    input().click(kNudgeDown.x, kNudgeDown.y);
    EXPECT_EQ(takeEdits(), (Edits{{kDelayNote, 22 * kRow}}));
    input().click(kNudgeUp.x, kNudgeUp.y, kLeftButton | Kelvorn::guikit::kShift);
    EXPECT_EQ(takeEdits(), (Edits{{kDelayNote, 23 * kRow}}));
    window.performParameterEdit(kDelayNote, 0.0);
    takeEdits();
    input().click(kNudgeDown.x, kNudgeDown.y);
    EXPECT_EQ(takeEdits(), (Edits{{kDelayNote, 0.0}}));
}

class NoteMenus : public EditorScenario {
protected:
    NoteMenus()
    {
        window.performParameterEdit(kDelayClockMode, 1.0);
        window.performParameterEdit(kDelayNote, 22 * kRow);
        tick(); // the note knob takes the read-out's place
        takeEdits();
    }

    // Position of a title in the shown popup, or the number of titles when it is absent.
    int32_t entryIndex(const std::string& title)
    {
        const auto& titles = input().getPopup()->titles;
        return static_cast<int32_t>(std::find(titles.begin(), titles.end(), title) - titles.begin());
    }
};

TEST_F(NoteMenus, ReadoutKnobOpensTheShortListAndSendsTheChoice)
{
    QelVantorTavine_v2Editorr& e = editor();
    ASSERT_TRUE(attached(e.delayNoteReadoutKnob));
    input().click(kReadout.x, kReadout.y);
    ASSERT_TRUE(input().isPopupShown());
    const auto& titles = input().getPopup()->titles;
    ASSERT_EQ(titles.size(), 28u); // current note, separator, 26 rows of the short list
    EXPECT_EQ(titles[0], "1/4");
    EXPECT_EQ(titles[1], "---------------");
    EXPECT_TRUE(takeEdits().empty());
    savePicture("editor-clock-mode.png");

    // Choosing "1/2" sends its row, 30, and the menu is removed at once.
    input().choosePopupEntry(entryIndex("1/2"));
    EXPECT_EQ(takeEdits(), (Edits{{kDelayNote, 30 * kRow}}));
    EXPECT_FALSE(attached(e.delayNoteReadoutMenu));
}

TEST_F(NoteMenus, ShiftListsEveryRowAndADismissedMenuLeavesOnTheNextTick)
{
    QelVantorTavine_v2Editorr& e = editor();
    input().click(kReadout.x, kReadout.y, kLeftButton | Kelvorn::guikit::kShift);
    ASSERT_TRUE(input().isPopupShown());
    EXPECT_EQ(input().getPopup()->titles.size(), 62u);
    // A dismissed popup sends nothing, and its menu stays attached until the next tick removes it.
    input().dismissPopup();
    EXPECT_TRUE(attached(e.delayNoteReadoutMenu));
    tick();
    EXPECT_FALSE(attached(e.delayNoteReadoutMenu));
    EXPECT_TRUE(takeEdits().empty());
}

// A title that names no note, or an empty menu, used to leave the value undecided.
TEST_F(NoteMenus, AChoiceThatNamesNoNoteSendsNothing)
{
    QelVantorTavine_v2Editorr& e = editor();
    // An LFO note menu emptied of entries: the choice sends no edit, and the menu is still
    // removed.
    e.lfoNotePanel->addControl(e.lfoNoteMenu);
    e.lfoNoteMenu->removeAllEntries();
    e.valueChanged(kTagLfoNoteMenu, 0.0);
    EXPECT_TRUE(takeEdits().empty());
    EXPECT_FALSE(attached(e.lfoNoteMenu));

    // A delay note menu whose only entry, "Quarter", is no row name: no edit is sent, and the menu
    // is removed.
    e.noteNudgeContainer->addControl(e.delayNoteMenu);
    e.delayNoteMenu->removeAllEntries();
    e.delayNoteMenu->addEntry("Quarter", 0, 0);
    e.delayNoteMenu->setCurrent(0);
    e.valueChanged(kTagDelayNoteMenu, 0.0);
    EXPECT_TRUE(takeEdits().empty());
    EXPECT_FALSE(attached(e.delayNoteMenu));
}

TEST_F(NoteMenus, WheelOnTheNoteKnobLandsOnTheShortList)
{
    QelVantorTavine_v2Editorr& e = editor();
    QelInvisibleKnob* knob = e.delayNoteReadoutKnob;
    // A wheel turn up from row 23 lands on 26, the next short-list row. With Shift it stays on row
    // 23, and the shift flag is cleared after use. A wheel turn opens no popup.
    knob->wheelUsed = true;
    knob->direction = 1.0;
    e.valueChanged(kTagDelayNoteReadoutKnob, 23 * kRow);
    EXPECT_EQ(takeEdits(), (Edits{{kDelayNote, 26 * kRow}}));
    knob->wheelUsed = true;
    knob->shiftHeld = true;
    e.valueChanged(kTagDelayNoteReadoutKnob, 23 * kRow);
    EXPECT_EQ(takeEdits(), (Edits{{kDelayNote, 23 * kRow}}));
    EXPECT_FALSE(knob->shiftHeld);
    EXPECT_FALSE(input().isPopupShown());
}

TEST_F(ControlActions, LfoNoteEncoderTurnsResetsAndOpensItsMenu)
{
    QelVantorTavine_v2Editorr& e = editor();
    QelEncoder* encoder = e.lfoNoteEncoder;
    encoder->setValue(0.9);
    encoder->pendingTurn = 0.4;
    e.valueChanged(kLfoNote, 0.9);
    // The pending turn of 0.4 added to 0.9 is clamped to 1.0, set on the encoder, and the pending
    // turn is cleared.
    EXPECT_EQ(takeEdits(), (Edits{{kLfoNote, 1.0}}));
    EXPECT_EQ(encoder->getValue(), 1.0);
    EXPECT_EQ(encoder->pendingTurn, 0.0);

    // A reset request sends the encoder's default value instead of its position.
    encoder->resetRequested = true;
    e.valueChanged(kLfoNote, 1.0);
    EXPECT_EQ(takeEdits(), (Edits{{kLfoNote, encoder->getDefaultValue()}}));

    window.performParameterEdit(kLfoSync, 1.0);
    takeEdits();
    // With LFO sync on, a click on the encoder's box opens the note menu instead of sending.
    // Choosing entry 0 resends the current note value.
    encoder->boxClicked = true;
    e.valueChanged(kLfoNote, 0.5);
    EXPECT_TRUE(takeEdits().empty());
    ASSERT_TRUE(input().isPopupShown());
    input().choosePopupEntry(0); // the current note again
    Edits edits = takeEdits();
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].first, kLfoNote);
    EXPECT_NEAR(edits[0].second, e.lfoNoteValue, 1e-12);
}

TEST_F(ControlActions, TempoKnobShowsTheTempoAndSendsOnlyWhenAllowed)
{
    QelVantorTavine_v2Editorr& e = editor();
    // Moving the clock lets the read-out stamp be checked against a time other than the open's.
    clock.now += 100;
    e.valueChanged(kManualTempo, 0.5);
    EXPECT_EQ(takeEdits(), (Edits{{kManualTempo, 0.5}}));
    EXPECT_TRUE(e.tempoReadoutOn);
    EXPECT_EQ(e.tempoReadoutTick, clock.now);

    window.performParameterEdit(kInfRepeat, 1.0);
    takeEdits();
    // Under Inf Repeat the knob sends nothing, yet manualTempo and the knob still follow it: 0.25
    // gives 165.
    e.valueChanged(kManualTempo, 0.25);
    EXPECT_TRUE(takeEdits().empty());
    EXPECT_DOUBLE_EQ(e.manualTempo, 165.0);
    EXPECT_EQ(e.tempoKnob->getValue(), 0.25);

    // While the host tempo is shown, the knob changes nothing at all.
    e.hostTempoShown = true;
    e.valueChanged(kManualTempo, 0.75);
    EXPECT_TRUE(takeEdits().empty());
    EXPECT_DOUBLE_EQ(e.manualTempo, 165.0);
}

TEST_F(ControlActions, PagesExtensionsWebLinkAndSideChain)
{
    QelVantorTavine_v2Editorr& e = editor();
    input().click(kExtensionsSpot.x, kExtensionsSpot.y);
    EXPECT_EQ(takeEdits(), (Edits{{kShowHideExtensions, 1.0}}));
    EXPECT_TRUE(e.extensionsContainer->isAttached());
    // Each click on the shared spot sends the opposite state and moves the panel in or out.
    input().click(kExtensionsSpot.x, kExtensionsSpot.y); // the hide button lies on the same spot
    EXPECT_EQ(takeEdits(), (Edits{{kShowHideExtensions, 0.0}}));
    EXPECT_FALSE(e.extensionsContainer->isAttached());

    // Page buttons act only on their own page: close does nothing on the main page, and open does
    // nothing on the About page.
    e.valueChanged(kTagAboutClose, 1.0); // on the main page: nothing
    EXPECT_TRUE(takeEdits().empty());
    input().click(kAboutButton.x, kAboutButton.y);
    EXPECT_EQ(takeEdits(), (Edits{{kShowAboutPage, 1.0}}));
    EXPECT_EQ(e.pageState, kPageAbout);
    e.valueChanged(kTagAbout, 1.0); // on the About page: nothing
    EXPECT_TRUE(takeEdits().empty());
    input().click(600, 240); // anywhere on the page
    EXPECT_EQ(takeEdits(), (Edits{{kShowMainPage, 1.0}}));
    EXPECT_EQ(e.pageState, kPageMain);

    static std::vector<std::string> opened;
    // Static for the same reason as in the About page test: the opener is a captureless lambda.
    setWebLinkOpener([](const char* url) { opened.emplace_back(url != nullptr ? url : "(null)"); });
    e.valueChanged(kTagSiteLink, 1.0);
    setWebLinkOpener(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], kMakerWebAddress);

    // The strip's buttons are forwarded to it; it sends the fixed mixes.
    ASSERT_NE(e.sideChainBar, nullptr);
    e.valueChanged(67, 1.0); // EXTERNAL
    e.valueChanged(66, 1.0); // INTERNAL
    // Tags 67 and 66 send the side chain's fixed values, 1 and 0, in the order clicked.
    EXPECT_EQ(takeEdits(), (Edits{{kSideChainIntExt, 1.0}, {kSideChainIntExt, 0.0}}));

    // Tags the editor does not act on, negative and large ones among them, send nothing.
    for (int32_t tag : {-1, 34, 40, 54, 61, 79, 90, 107, 112, 500})
        e.valueChanged(tag, 1.0);
    EXPECT_TRUE(takeEdits().empty());
}

} // namespace
} // namespace vt_test
