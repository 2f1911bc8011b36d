// Building the product GUI: every control at its place with its tag, image and tooltip; containers, pages,
// the extensions switch, note menus; open, close and reopen leave nothing behind.
#include "editor/ControlTooltips.h"
#include "editor/EditorControlMaker.h"
#include "editor/EditorLayout.h"
#include "editor/EditorTag.h"
#include "editor/QelVantorTavine_v2Editorr.h"
#include "gui/controls/QelConfigMenu2waySwitch.h"
#include "gui/controls/QelEditBoxAnimKnobWithStateBacklight.h"
#include "gui/controls/QelIndicatorLED.h"
#include "gui/controls/QelInvisibleKnob.h"
#include "gui/controls/QelOnOffButton.h"
#include "gui/controls/QelOptionMenu.h"
#include "gui/controls/QelSideChainBar.h"
#include "gui/controls/QelSiteLinkButton.h"
#include "gui/controls/QelTextEdit.h"
#include "gui/controls/QelTextLabelKick.h"
#include "gui/controls/QelWebLink.h"
#include "gui/engine/QelEngineServices.h"
#include "gui/engine/QelEngineView.h"
#include "gui/engine/QelFont.h"
#include "gui/resources/GuiStatics.h"
#include "gui/toolkit/CQelBitmapWrapper.h"
#include "gui/toolkit/CQelViewContainer.h"
#include "gui/toolkit/CQelViewContainerWrapper.h"
#include "parameters/NoteTables.h"
#include "parameters/ParameterTable.h"
#include "platform/guikit/Frame.h"
#include "platform/guikit/HeadlessPlatformFrame.h"
#include "tests/editor/EditorControlFields.h"
#include "tests/editor/HeadlessEditorWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using vt_test::containerOf;
using vt_test::controlOf;
using vt_test::HeadlessEditorWindow;

// Clock the editor reads its ticks from; tests move now by hand and compare the editor's tick
// stamps with it.
struct DrivenClock : QelTickClock {
    uint32_t now = 5000;
    uint32_t nowMs() const override { return now; }
};

// Toolkit view behind a product container; a container that is not the wrapper type gives null.
Kelvorn::guikit::ViewContainer* kitViewOf(QelViewContainer* container)
{
    auto* wrapper = dynamic_cast<Kelvorn::CQelViewContainerWrapper*>(container);
    return wrapper != nullptr ? wrapper->getView() : nullptr;
}

// True only when the container exists and holds the control, so a null container counts as not
// shown.
bool isShownIn(QelViewContainer* container, QelBaseControl* control)
{
    return container != nullptr && container->containsControl(control, false);
}

class EditorConstruction : public ::testing::Test {
protected:
    // Each test starts from an editor already opened at 100 % scale on the driven clock.
    EditorConstruction() : window(&clock) { window.open(1.0, false); }

    QelVantorTavine_v2Editorr& editor() { return window.editor(); }

    // Declared before window: members are built in declaration order, so the clock exists when the
    // window is given its address.
    DrivenClock clock;
    HeadlessEditorWindow window;
};

TEST_F(EditorConstruction, EveryControlOfTheTableIsBuiltAtItsPlaceWithItsTagImageAndTooltip)
{
    // Walks the layout table row by row and compares each built control with what its row says.
    for (const EditorControlPlace& row : editorControls()) {
        SCOPED_TRACE(row.field);
        QelBaseControl* control = controlOf(editor(), row.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->getTag(), row.tag);
        const QelRect& rect = control->getInitialRect();
        EXPECT_EQ(rect.left, row.box.left);
        EXPECT_EQ(rect.top, row.box.top);
        EXPECT_EQ(rect.right, row.box.right);
        EXPECT_EQ(rect.bottom, row.box.bottom);
        // A nonzero base image marks an LED row, whose image slot then names the LED overlay
        // rather than the control's bitmap.
        if (row.baseImage != 0) {
            // LEDs draw their LED image over the base image, which is the control's bitmap.
            auto* led = dynamic_cast<QelIndicatorLED*>(control);
            ASSERT_NE(led, nullptr);
            EXPECT_EQ(led->getLedBitmap(), EditorControlMaker::bitmapOf(row.image));
            EXPECT_EQ(control->getBitmap(), EditorControlMaker::bitmapOf(row.baseImage));
        } else if (row.image != 0) {
            EXPECT_EQ(control->getBitmap(), EditorControlMaker::bitmapOf(row.image));
        }
        // A negative tooltip index means the row has no tooltip to check.
        if (row.tooltip >= 0) {
            EXPECT_STREQ(control->getTooltip(), getControlTooltip(row.tooltip));
            // The hint reaches the view that the window's idle shows it from.
            std::string shown;
            // Controls without a kit view skip the attribute check.
            if (Kelvorn::guikit::View* view = Kelvorn::CQelViewContainerWrapper::kitViewOf(control)) {
                EXPECT_TRUE(view->getAttribute(Kelvorn::guikit::kTooltipAttribute, shown));
                EXPECT_STREQ(shown.c_str(), getControlTooltip(row.tooltip)); // stored with its terminator
            }
        }

        QelViewContainer* container = containerOf(editor(), row.container);
        // Added controls must sit in their container. NotAdded ones were never given an engine
        // view. AddedThenRemoved ones kept their engine view but are no longer in the container.
        switch (row.add) {
        case EditorAdd::Added: EXPECT_TRUE(isShownIn(container, control)); break;
        case EditorAdd::NotAdded: EXPECT_EQ(control->getEngineView(), nullptr); break;
        case EditorAdd::AddedThenRemoved:
            EXPECT_NE(control->getEngineView(), nullptr);
            EXPECT_FALSE(isShownIn(container, control));
            break;
        }
    }
}

TEST_F(EditorConstruction, KnobsCarryTheirValueBoxesAndPlaceholdersUntilTheFirstReport)
{
    for (const EditorControlPlace& row : editorControls()) {
        // Only knobs with a value box are checked. Each box has the row's vertical span and its
        // own edit tag, sits in the knob's container, and shows the row's placeholder text when
        // one is given.
        if (!isEditBoxKnob(row))
            continue;
        SCOPED_TRACE(row.field);
        auto* knob = dynamic_cast<QelEditBoxAnimKnob*>(controlOf(editor(), row.control));
        ASSERT_NE(knob, nullptr);
        QelTextEdit* box = knob->getValueBox();
        ASSERT_NE(box, nullptr);
        const EditorBox expected = valueBoxOf(row);
        EXPECT_EQ(box->getInitialRect().top, expected.top);
        EXPECT_EQ(box->getInitialRect().bottom, expected.bottom);
        EXPECT_EQ(box->getEngineView()->getTag(), row.editTag);
        EXPECT_TRUE(isShownIn(containerOf(editor(), row.container), box));
        if (row.text != nullptr) {
            EXPECT_STREQ(box->getText(), row.text);
        }
        // Every such knob resets to 0.5, except the LFO note encoder, which takes the table
        // default of parameter 32.
        EXPECT_EQ(knob->getDefaultValue(),
                  row.control == EditorControl::LfoNoteEncoder ? getParameterDefault(32) : 0.5);
    }
}

TEST_F(EditorConstruction, ContainersLieAtTheirPlacesAndOnlyTheShownOnesAreAttached)
{
    for (const EditorContainerPlace& place : editorContainers()) {
        SCOPED_TRACE(place.field);
        QelViewContainer* container = containerOf(editor(), place.container);
        ASSERT_NE(container, nullptr);
        // Each container's toolkit view must have exactly its row's rectangle.
        const Kelvorn::guikit::Rect& size = kitViewOf(container)->getViewSize();
        EXPECT_EQ(size.left, place.box.left);
        EXPECT_EQ(size.top, place.box.top);
        EXPECT_EQ(size.right, place.box.right);
        EXPECT_EQ(size.bottom, place.box.bottom);
        // The About page and the two note panels start detached; every other container is attached
        // at open.
        const bool shownAtOpen = place.container != EditorContainer::About &&
                                 place.container != EditorContainer::NoteNudge &&
                                 place.container != EditorContainer::LfoNote;
        EXPECT_EQ(container->isAttached(), shownAtOpen);
    }
    // Stacking order on the content, lowest first; the About page is built but waits detached.
    const auto& children = window.content()->getChildren();
    ASSERT_NE(editor().sideChainBar, nullptr);
    std::vector<Kelvorn::guikit::View*> expected = {
        kitViewOf(editor().mainContainer), kitViewOf(editor().sideChainBar->getBarContainer()),
        kitViewOf(editor().extensionsContainer), kitViewOf(editor().readoutContainer),
        kitViewOf(editor().readoutGlassContainer)};
    std::vector<Kelvorn::guikit::View*> shown;
    // Other children are filtered out, so only the relative order of these five is compared.
    for (Kelvorn::guikit::View* child : children)
        if (std::find(expected.begin(), expected.end(), child) != expected.end())
            shown.push_back(child);
    EXPECT_EQ(shown, expected);
    // The glass takes no mouse input: clicks reach the knobs under it.
    const Kelvorn::guikit::Rect& area = kitViewOf(editor().readoutGlassContainer)->getMouseableArea();
    // The area counts as empty when its right edge is not past its left.
    EXPECT_FALSE(area.right > area.left);
    EXPECT_EQ(editor().pageState, kPageMain);
}

TEST_F(EditorConstruction, TheAboutPageShowsTitleVersionLinkCreditAndTheTwoSettingsSwitches)
{
    QelVantorTavine_v2Editorr& e = editor();
    const QelColor text{208, 196, 182, 255};
    struct Label {
        QelTextLabelKick* label;
        const char* text;
        int32_t alignment;
        double size;
    };
    // All three texts carry the About-close tag and the close tooltip, so a click on any of them
    // closes the page. They share font name and colour but differ in alignment and size.
    for (const Label& expected : {Label{e.titleLabel, "Vantor Tavi", 1, 26}, Label{e.versionLabel, "v.2.0.0", 2, 10},
                                  Label{e.sdkCreditLabel, "VST PlugIn Technology by Steinberg", 1, 10}}) {
        SCOPED_TRACE(expected.text);
        EXPECT_STREQ(expected.label->getText(), expected.text);
        EXPECT_EQ(expected.label->getAlignment(), expected.alignment);
        EXPECT_EQ(expected.label->getFont()->getSize(), expected.size);
        EXPECT_STREQ(expected.label->getFont()->getName(), "Arial");
        EXPECT_EQ(expected.label->getFontColor(), text);
        EXPECT_EQ(expected.label->getTag(), kTagAboutClose);
        EXPECT_STREQ(expected.label->getTooltip(), "Click to close the About Box");
    }
    EXPECT_STREQ(e.siteLinkButton->getText(), "https://kelvorn.example");
    EXPECT_STREQ(e.siteLinkButton->getTooltip(), "Click to open the https://kelvorn.example site");
    // The link keeps its own tag, so a click on it opens the site instead of closing the page.
    EXPECT_EQ(e.siteLinkButton->getTag(), kTagSiteLink);
    EXPECT_STREQ(e.noteViewStyleSwitch->caption, "Note view style:");
    EXPECT_STREQ(e.noteViewStyleSwitch->itemText[0], "Music");
    EXPECT_STREQ(e.noteViewStyleSwitch->itemText[1], "Brenmar");
    EXPECT_STREQ(e.defaultExtensionsSwitch->caption, "Default extensions panel:");
    EXPECT_STREQ(e.defaultExtensionsSwitch->itemText[0], "Hide");
    EXPECT_STREQ(e.defaultExtensionsSwitch->itemText[1], "Show");
    // Only the red and alpha parts of the page's background colour are checked.
    const Kelvorn::guikit::Color page = kitViewOf(e.aboutContainer)->getBackgroundColor();
    EXPECT_EQ(page.red, 25);
    EXPECT_EQ(page.alpha, 230);
}

TEST_F(EditorConstruction, TheExtensionsPanelComesAndGoesWithItsControlsAndTheMatchingBackground)
{
    QelVantorTavine_v2Editorr& e = editor();
    Kelvorn::guikit::ViewContainer* main = kitViewOf(e.mainContainer);
    const auto background = [](QelBitmapAutoReleaseHandler& holder) {
        return Kelvorn::CQelBitmapWrapper::kitBitmapOf(holder.getBitmap());
    };

    // The hidden panel pairs with gBitmap12110 as the main background, and the shown panel with
    // gBitmap12100.
    e.showExtensionsPanel(false);
    EXPECT_FALSE(e.extensionsContainer->isAttached());
    EXPECT_EQ(main->getBackground(), background(gBitmap12110));
    e.showExtensionsPanel(false); // already hidden: only the background is set again
    EXPECT_FALSE(e.extensionsContainer->isAttached());

    // Changed before showing, so the check below proves the value lived through the hide.
    e.referenceLevelKnob->setValue(0.25);
    e.showExtensionsPanel(true);
    e.showExtensionsPanel(true); // twice: added once
    EXPECT_TRUE(e.extensionsContainer->isAttached());
    EXPECT_EQ(main->getBackground(), background(gBitmap12100));
    // Counts the panel's view among the content's children: two show calls must leave exactly one
    // copy.
    size_t copies = 0;
    for (Kelvorn::guikit::View* child : window.content()->getChildren())
        copies += child == kitViewOf(e.extensionsContainer) ? 1 : 0;
    EXPECT_EQ(copies, 1u);
    // The panel kept its controls and their values while hidden.
    EXPECT_TRUE(isShownIn(e.extensionsContainer, e.referenceLevelKnob));
    EXPECT_EQ(e.referenceLevelKnob->getValue(), 0.25);
}

TEST_F(EditorConstruction, NoteMenusListTheCurrentNoteASeparatorAndTheOfferedRows)
{
    QelVantorTavine_v2Editorr& e = editor();
    // Counts the rows the short list offers. Without Shift the menu must list exactly these, and
    // with Shift every row.
    int32_t enabled = 0;
    for (const QelNoteRow& row : kDelayNoteTable)
        enabled += row.enabled != 0 ? 1 : 0;

    struct Case {
        bool allRows;
        int32_t rows;
    };
    for (const Case& c : {Case{false, enabled}, Case{true, kNoteRowCount}}) {
        SCOPED_TRACE(c.allRows);
        // 22/59 is the value of the "1/4" row, so the first entry, the current note, reads "1/4".
        e.openNoteMenu(e.readoutContainer, 22.0 / 59.0, e.delayNoteReadoutMenu, kDelayNoteTable, c.allRows);
        QelOptionMenu* menu = e.delayNoteReadoutMenu;
        EXPECT_TRUE(isShownIn(e.readoutContainer, menu));
        ASSERT_EQ(menu->getEntryCount(), 2 + c.rows);
        EXPECT_STREQ(menu->getEntryTitle(0), "1/4");
        EXPECT_STREQ(menu->getEntryTitle(1), "---------------");
        EXPECT_EQ(menu->getCurrent(), 0);
        // The offered rows follow the table's order.
        int32_t entry = 2;
        for (const QelNoteRow& row : kDelayNoteTable)
            if (c.allRows || row.enabled != 0) {
                EXPECT_STREQ(menu->getEntryTitle(entry++), row.name);
            }
        // Opening also raises the platform popup. It is dismissed so that the next pass opens from
        // scratch.
        EXPECT_TRUE(window.platform().isPopupShown());
        window.platform().dismissPopup();
    }
    // Fixes the short list at 26 rows; menu sizes elsewhere build on this.
    EXPECT_EQ(enabled, 26);
}

TEST(AboutPage, TextsCloseThePageWhileTheLinkOpensTheSiteAndKeepsIt)
{
    HeadlessEditorWindow window;
    window.open();
    QelVantorTavine_v2Editorr& e = window.editor();
    Kelvorn::guikit::HeadlessPlatformFrame& input = window.platform();
    // The opener is a captureless lambda, so the list it appends to has to be static. It is
    // cleared first in case an earlier test left entries in it.
    static std::vector<std::string> opened;
    opened.clear();
    setWebLinkOpener([](const char* url) { opened.emplace_back(url != nullptr ? url : "(null)"); });

    // Centre of a control's box in product-area coordinates, which is where the headless frame
    // takes clicks.
    const auto centre = [](EditorControl control) {
        const EditorBox box = productAreaBox(controlPlace(control));
        return QelPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    };
    // Each pass opens the page, checks the link, then closes the page with a different text or
    // with the close button.
    for (EditorControl closer : {EditorControl::VersionLabel, EditorControl::SdkCreditLabel, EditorControl::TitleLabel,
                                 EditorControl::AboutCloseButton}) {
        SCOPED_TRACE(controlPlace(closer).field);
        const QelPoint about = centre(EditorControl::AboutButton);
        input.click(about.x, about.y);
        ASSERT_EQ(e.pageState, kPageAbout);
        ASSERT_TRUE(e.aboutContainer->isAttached());

        const QelPoint link = centre(EditorControl::SiteLinkButton);
        // The link must open the site once, send no parameter edit and leave the page open.
        window.edits.clear();
        input.click(link.x, link.y);
        EXPECT_EQ(opened.size(), 1u);
        EXPECT_TRUE(window.edits.empty());
        EXPECT_EQ(e.pageState, kPageAbout);
        opened.clear();

        // The close button lies under the texts; at its centre nothing else covers it.
        const QelPoint close = closer == EditorControl::AboutCloseButton ? QelPoint(1000, 200) : centre(closer);
        input.click(close.x, close.y);
        // Closing sends kShowMainPage as the last edit and detaches the page.
        ASSERT_FALSE(window.edits.empty());
        EXPECT_EQ(window.edits.back().id, kShowMainPage);
        EXPECT_EQ(e.pageState, kPageMain);
        EXPECT_FALSE(e.aboutContainer->isAttached());
    }
    // Resets the opener so that later tests do not append to the static list.
    setWebLinkOpener(nullptr);
}

TEST(ControlTooltips, JoinTheParameterNameToTheTextOrGiveTheTextAlone)
{
    struct Case {
        int32_t index;
        const char* text;
    };
    // Indices with a parameter name give the name, a colon and a newline before the text, and the
    // others give the text alone. Out-of-range indices, negative or large, give "...". Entries 98
    // and 75 carry their own heading without a colon.
    const Case cases[] = {
        {21, "Feedback:\nFedback level control."},
        {61, "The Headroom LEDs bar."},
        {50, "..."},
        {34, "Enforce Manual Tempo:\n..."},
        {38, "..."},
        {16, "Dly-Clk Mode:\nSelects the time (ms) or sunced (clk) delay mode."},
        {15, "Delay Time:\nSets the delay time in milliseconds.\nHold SHIFT for fine control.\nALT + click to restore "
             "the default value.\nDouble-click to edit value.\n"},
        {98, "Delay Time\nSets the delay time in milliseconds.\nHold SHIFT key for fine control.\nALT + click to "
             "restore the default value.\nDouble-click to edit value.\nHold Ctrl for tempo info.\n"},
        {75, "Delay Note\nSets the delay time as note value.\nHold SHIFT key for extended list.\n"},
        {109, "Click on the label to open the About Box and control panel."},
        {110, "Click on the label to open the Front Panel."},
        {111, "..."},
        {500, "..."},
        {-3, "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_STREQ(getControlTooltip(c.index), c.text);
    }
}

TEST(EditorLifecycle, OpenCloseAndReopenBuildAnewAndStartOnTheMainPage)
{
    DrivenClock clock;
    HeadlessEditorWindow window(&clock);
    window.open(1.0, false);
    QelVantorTavine_v2Editorr& e = window.editor();
    // Leave loose pieces behind: a shown text field, the global twins swapped in, a removed knob, the About
    // page attached, a menu opened and a panel hidden.
    e.readoutContainer->addControl(e.delayTextEdit);
    e.mainContainer->removeControl(e.delayReadoutKnob);
    e.mixKnob->detach();
    e.extensionsContainer->addControl(e.globalBypassButton);
    window.addViewContainer(e.aboutContainer);
    e.pageState = kPageAbout;
    e.showExtensionsPanel(false);
    e.tempoReadoutOn = true;
    // Closing tears down what open built: containers and digit views read null afterwards, while
    // editor state such as tempoReadoutOn is kept.
    window.close();
    EXPECT_EQ(e.mainContainer, nullptr);
    EXPECT_EQ(e.delayDigits[2], nullptr);
    EXPECT_TRUE(e.tempoReadoutOn); // state survives a close

    // Advancing the clock shows that reopening stamps the meter ticks with the new time.
    clock.now += 1000;
    // Reopening at 200 % rebuilds everything. The editor is on the main page, the About page is
    // detached, and the extensions panel is attached again though it was hidden before the close.
    window.open(2.0, false);
    EXPECT_EQ(e.pageState, kPageMain);
    EXPECT_FALSE(e.aboutContainer->isAttached());
    EXPECT_TRUE(e.extensionsContainer->isAttached());
    EXPECT_EQ(e.meterResetTick, clock.now);
    EXPECT_EQ(e.peakMeterTick, clock.now);
    EXPECT_FALSE(e.hostTempoShown);
    // Rectangles stay unscaled at 200 %.
    EXPECT_EQ(e.inputKnob->getInitialRect().left, 148.5);
    window.close();
    // A close without an open, and a second close, change nothing.
    e.close();
    window.close();
}

TEST(EditorLifecycle, OpenWithoutAFrameBuildsNothingAndLeavesNothing)
{
    // The window is never opened, so the editor has no frame. open must build no control, and
    // showExtensionsPanel and close then run with nothing built.
    HeadlessEditorWindow window;
    QelVantorTavine_v2Editorr& e = window.editor();
    e.open();
    EXPECT_EQ(e.mainContainer, nullptr);
    EXPECT_EQ(e.inputKnob, nullptr);
    EXPECT_EQ(e.aboutButton, nullptr);
    e.showExtensionsPanel(true);
    e.close();
}

TEST(EditorLifecycle, ConstructionSetsTheStateAndTheLayoutRectangles)
{
    DrivenClock clock;
    // Construction alone, with a null first argument, sets the layout rectangles and the default
    // state; no control exists until open.
    QelVantorTavine_v2Editorr e(nullptr, &clock);
    EXPECT_EQ(e.editorRect.right, 1192);
    EXPECT_EQ(e.editorRect.bottom, 253);
    EXPECT_EQ(e.mainRect.bottom, 233);
    EXPECT_EQ(e.extensionsRect.top, 116);
    EXPECT_EQ(e.extensionsRect.bottom, 232);
    EXPECT_EQ(e.browserOpenRect.bottom, 506);
    EXPECT_EQ(e.normalEditorRect.bottom, 253);
    EXPECT_EQ(e.nudgeRect.left, 583);
    EXPECT_EQ(e.nudgeRect.bottom, 86);
    EXPECT_EQ(e.readoutRect.left, 579);
    EXPECT_EQ(e.readoutRect.right, 811);
    EXPECT_EQ(e.pageState, kPageMain);
    EXPECT_EQ(e.displayedTempo, 120);
    // Row 37 in the note parameter's steps of 1/59.
    EXPECT_EQ(e.lfoNoteValue, 37.0 / 59.0);
    EXPECT_EQ(e.x2Factor, 1.0);
    EXPECT_EQ(e.reportedDelayMs, 250);
    // blinkTick is stamped from the clock at construction.
    EXPECT_EQ(e.blinkTick, clock.now);
    EXPECT_EQ(e.mainContainer, nullptr);
}

} // namespace
