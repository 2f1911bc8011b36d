// Typed values through the headless editor: the delay and tempo fields over the read-out and the knobs'
// value boxes, accepted and refused entries.
#include "tests/editor/EditorScenario.h"

#include "editor/EditorTag.h"
#include "gui/controls/QelEditBoxAnimKnobWithStateBacklight.h"
#include "gui/controls/QelInvisibleKnob.h"
#include "gui/controls/QelTextEdit.h"
#include "parameters/OutputEncodings.h"
#include "parameters/ParameterCurves.h"
#include "parameters/ParameterId.h"
#include "parameters/ParameterTable.h"

#include <cmath>
#include <string>

namespace vt_test {
namespace {

using ValueEntry = EditorScenario;

// The point the delay and tempo tests click to reach the read-out; each opening is two clicks
// here, and the tempo test also holds Ctrl.
const QelPoint kReadout{739, 58};

class DelayEntry : public EditorScenario {
protected:
    // Double-clicks the read-out, which opens the delay field with the knobs' time.
    void openDelayField()
    {
        // No time is advanced between the two clicks, so together they open the field that
        // openDelayField promises.
        input().click(kReadout.x, kReadout.y);
        input().click(kReadout.x, kReadout.y);
    }
};

TEST_F(DelayEntry, TypedMillisecondsAreSentAndTheFieldCloses)
{
    QelVantorTavine_v2Editorr& e = editor();
    // performParameterEdit records the edit and also echoes it to the editor, so the takeEdits
    // after the tick clears this setup edit before the field is checked.
    window.performParameterEdit(kDelayTime, curves::delayTimeValue(250.0));
    tick();
    takeEdits();
    openDelayField();
    ASSERT_TRUE(attached(e.delayTextEdit));
    // The field opens with the knobs' current time in whole milliseconds: delayTimeValue(250.0)
    // comes back as "250", and opening it sends no edit.
    EXPECT_STREQ(e.delayTextEdit->getText(), "250");
    EXPECT_TRUE(takeEdits().empty());
    savePicture("editor-delay-entry.png");

    // Enter sends the converted value and closes the field at once, but the editor's own
    // delayValue only follows after the next tick.
    typeAndEnter("500");
    EXPECT_EQ(takeEdits(), (Edits{{kDelayTime, curves::delayTimeValue(500.0)}}));
    EXPECT_FALSE(attached(e.delayTextEdit));
    tick();
    EXPECT_DOUBLE_EQ(e.delayValue, curves::delayTimeValue(500.0));
    expectEveryBeginEnded();
}

// A refused entry is not silent: each one sends exactly one edit that repeats the stored 0.25.
TEST_F(DelayEntry, RefusedTextResendsTheDelayUnchanged)
{
    QelVantorTavine_v2Editorr& e = editor();
    window.performParameterEdit(kDelayTime, 0.25);
    tick();
    // Sixty-four digits is the run that ValueEntryTest refuses as too long, so it reaches this
    // path as a refusal.
    const std::string longDigits(64, '9');
    // The four refusals are a time above the 9600 top, letters, a negative number and too many
    // digits.
    for (const std::string& text : {std::string("9601"), std::string("abc"), std::string("-5"), longDigits}) {
        SCOPED_TRACE(text);
        takeEdits();
        openDelayField();
        ASSERT_TRUE(attached(e.delayTextEdit));
        typeAndEnter(text);
        EXPECT_EQ(takeEdits(), (Edits{{kDelayTime, 0.25}}));
        // The refusal also puts the stored time back in the field: 0.25 reads as "2400" ms, half
        // the 4800 that X2 shows below for the same value.
        EXPECT_STREQ(e.delayTextEdit->getText(), "2400");
        EXPECT_FALSE(attached(e.delayTextEdit));
        // Each round ticks before the next double-click, as the setup did before the first.
        tick();
    }
}

TEST_F(DelayEntry, X2DoublesTheShownRange)
{
    QelVantorTavine_v2Editorr& e = editor();
    window.performParameterEdit(kDelayX2, 1.0);
    window.performParameterEdit(kDelayTime, 0.25);
    tick();
    takeEdits();
    openDelayField();
    // With X2 on, the same 0.25 shows as 4800 instead of 2400, and the field's top becomes 19200.
    EXPECT_STREQ(e.delayTextEdit->getText(), "4800");
    typeAndEnter("19200");
    EXPECT_EQ(takeEdits(), (Edits{{kDelayTime, 1.0}}));
    openDelayField();
    // 19201 is past the doubled top and is refused; the refusal re-sends the current value, which
    // the entry just before left at 1.0, so both edits compare equal.
    typeAndEnter("19201");
    EXPECT_EQ(takeEdits(), (Edits{{kDelayTime, 1.0}}));
}

TEST_F(DelayEntry, DragWhileInfRepeatSendsNothingButADoubleClickStillOpensTheField)
{
    QelVantorTavine_v2Editorr& e = editor();
    window.performParameterEdit(kInfRepeat, 1.0);
    tick();
    takeEdits();
    // With Inf Repeat on, a 40 px upward drag on the read-out must send no delay edit.
    input().mouseDown(kReadout.x, kReadout.y, Kelvorn::guikit::kLeftButton);
    input().mouseMove(kReadout.x, kReadout.y - 40, Kelvorn::guikit::kLeftButton);
    input().mouseUp(kReadout.x, kReadout.y - 40, Kelvorn::guikit::kLeftButton);
    EXPECT_TRUE(takeEdits().empty());
    // A second on the test clock separates the drag's press from the two clicks that follow.
    input().advanceTime(1000);
    openDelayField();
    EXPECT_TRUE(attached(e.delayTextEdit));
}

TEST_F(ValueEntry, TempoFieldOpensFromTheTempoView)
{
    QelVantorTavine_v2Editorr& e = editor();
    window.performParameterEdit(kManualTempo, 0.25);
    e.parameterChanged(kTempoOut, outputs::encodeTempo(165.0));
    // mouseButtons is what the window's getMouseButtons reports; with Ctrl set, the tick brings up
    // the tempo view, whose knob must then be attached.
    window.mouseButtons = kQelControl;
    tick();
    ASSERT_TRUE(attached(e.tempoKnob));
    takeEdits();
    input().click(kReadout.x, kReadout.y, Kelvorn::guikit::kLeftButton | Kelvorn::guikit::kControl);
    input().click(kReadout.x, kReadout.y, Kelvorn::guikit::kLeftButton | Kelvorn::guikit::kControl);
    ASSERT_TRUE(attached(e.tempoTextEdit));
    // The field shows the tempo reported through kTempoOut, 165, not the manual tempo parameter
    // that was set to 0.25.
    EXPECT_STREQ(e.tempoTextEdit->getText(), "165");
    takeEdits();
    typeAndEnter("700");
    // 700 lies outside the tempo field's range, so the manual tempo is re-sent unchanged.
    EXPECT_EQ(takeEdits(), (Edits{{kManualTempo, 0.25}}));
    EXPECT_FALSE(attached(e.tempoTextEdit));

    input().click(kReadout.x, kReadout.y, Kelvorn::guikit::kLeftButton | Kelvorn::guikit::kControl);
    input().click(kReadout.x, kReadout.y, Kelvorn::guikit::kLeftButton | Kelvorn::guikit::kControl);
    takeEdits();
    typeAndEnter("120");
    EXPECT_EQ(takeEdits(), (Edits{{kManualTempo, curves::manualTempoValue(120.0)}}));
}

// One row of the value-box table: the knob to find, the text to type, and the parameter and value
// the entry must send.
struct BoxCase {
    const char* name;
    // A pointer to member, so each row picks its knob out of the editor once the test has built
    // it.
    QelEditBoxAnimKnobWithStateBacklight* QelVantorTavine_v2Editorr::*knob;
    // The box rect is added to this origin to get the point to click in the product area.
    QelPoint origin; // of the knob's container in the product area
    const char* text;
    int32_t id;
    double sent;
};

TEST_F(ValueEntry, ValueBoxesTakeTypedValues)
{
    QelVantorTavine_v2Editorr& e = editor();
    // The extensions are shown so the Hi Cut and LFO Offset rows can find their boxes.
    window.performParameterEdit(kShowHideExtensions, 1.0);
    window.performParameterEdit(kLfoSync, 0.0);
    const QelPoint mainPanel{0, 0};
    const QelPoint extensions{0, 116};
    const QelPoint lfoPanel{1021, 19};
    // Worked rows: "5,5" on Mix reads as 5.5 and sends 0.55; Input's -6 dB sends 0.5 * 2^-0.5,
    // about 0.3536; Hi Cut's "6k" lands halfway at 0.5.
    const BoxCase cases[] = {
        {"Mix", &QelVantorTavine_v2Editorr::mixKnob, mainPanel, "5,5", kMix, 0.55},
        {"Input", &QelVantorTavine_v2Editorr::inputKnob, mainPanel, "-6", kInput, 0.5 * std::pow(2.0, -0.5)},
        {"Hi Cut", &QelVantorTavine_v2Editorr::hiCutCutoffKnob, extensions, "6k", kHiCutCutoff, 0.5},
        {"Waveform", &QelVantorTavine_v2Editorr::waveformKnob, mainPanel, "sqr", kWaveform, 1.0},
        {"LFO Rate", &QelVantorTavine_v2Editorr::lfoRateKnob, lfoPanel, "1", kLfoRate, 0.5},
        {"Manual VCO", &QelVantorTavine_v2Editorr::manualVcoKnob, mainPanel, "1.5", kManualVco, 1.0},
        {"LFO Offset", &QelVantorTavine_v2Editorr::lfoOffsetKnob, extensions, "-90", kLfoOffset, 0.25},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        QelEditBoxAnimKnobWithStateBacklight* knob = e.*(c.knob);
        ASSERT_TRUE(attached(knob->getValueBox()));
        const QelRect& box = knob->getBoxRect();
        takeEdits();
        input().click(c.origin.x + (box.left + box.right) / 2, c.origin.y + (box.top + box.bottom) / 2);
        typeAndEnter(c.text);
        const Edits edits = takeEdits();
        ASSERT_EQ(edits.size(), 1u);
        EXPECT_EQ(edits[0].first, c.id);
        // A tolerance rather than equality, since Input's expected value comes through pow.
        EXPECT_NEAR(edits[0].second, c.sent, 1e-12);
        char text[kParameterValueTextSize];
        // The box then shows the parameter's own value text for the sent value, not what was
        // typed, so "5,5" is replaced by Mix's text for 0.55.
        getParameterValueText(c.id, edits[0].second, text);
        EXPECT_STREQ(knob->getValueBox()->getText(), text);
    }
    expectEveryBeginEnded();
}

TEST_F(ValueEntry, RefusedBoxEntryShowsTheValueTextAgain)
{
    QelVantorTavine_v2Editorr& e = editor();
    window.performParameterEdit(kMix, 0.4);
    window.performParameterEdit(kLfoRate, 0.5);
    takeEdits();
    char mixText[kParameterValueTextSize];
    getParameterValueText(kMix, 0.4, mixText);
    const QelRect& box = e.mixKnob->getBoxRect();
    // "11" is above Mix's top of 10, "x" is no number, and "1e3" is refused because exponents are
    // not read.
    for (const char* text : {"11", "x", "1e3"}) {
        SCOPED_TRACE(text);
        // The Mix box sits on the main panel at 0,0, so its rect needs no offset.
        input().click((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        typeAndEnter(text);
        EXPECT_EQ(takeEdits(), (Edits{{kMix, 0.4}}));
        EXPECT_STREQ(e.mixKnob->getValueBox()->getText(), mixText);
    }
    // LFO Rate takes only what the parameter can hold: 0.1 to 10 Hz.
    const QelRect& rateBox = e.lfoRateKnob->getBoxRect();
    for (const char* text : {"0.05", "12"}) {
        SCOPED_TRACE(text);
        // 1021,19 is the LFO panel's origin, the same one the box table uses for LFO Rate.
        input().click(1021 + (rateBox.left + rateBox.right) / 2, 19 + (rateBox.top + rateBox.bottom) / 2);
        typeAndEnter(text);
        // Both rates lie outside 0.1 to 10 Hz, so each re-sends the 0.5 set above.
        EXPECT_EQ(takeEdits(), (Edits{{kLfoRate, 0.5}}));
    }
}

} // namespace
} // namespace vt_test
