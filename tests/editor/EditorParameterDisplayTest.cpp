// Parameter display through the headless editor: value texts, Global and LFO Sync swaps, the headroom meter,
// note fields, page and size events, meter resets.
#include "tests/editor/EditorScenario.h"

#include "editor/EditorTag.h"
#include "gui/controls/QelEditBoxAnimKnobWithStateBacklight.h"
#include "gui/controls/QelEncoder.h"
#include "gui/controls/QelHorizontalSlider.h"
#include "gui/controls/QelIndicatorLED.h"
#include "gui/controls/QelLEDsMeter.h"
#include "gui/controls/QelMovieMeter.h"
#include "gui/controls/QelOnOffButton.h"
#include "gui/controls/QelOnOffButtonWithBacklight.h"
#include "gui/controls/QelSideChainBar.h"
#include "gui/controls/QelTextEdit.h"
#include "gui/engine/QelViewContainer.h"
#include "parameters/ParameterId.h"
#include "parameters/ParameterTable.h"

#include <cmath>
#include <string>

namespace vt_test {
namespace {

using ParameterDisplay = EditorScenario;

// Builds the text the editor is expected to show for value v of parameter id, by formatting it
// with getParameterValueText into a buffer of kParameterValueTextSize.
std::string valueText(int32_t id, double v)
{
    char text[kParameterValueTextSize];
    // The string built on the next line copies up to the first NUL, so the formatter must
    // terminate the text inside the buffer.
    getParameterValueText(id, v, text);
    return text;
}

// For each case, a host report through parameterChanged must set the knob's value exactly and put
// the full parameter text in its value box. The knob's own value text keeps only the first 25
// characters of that text.
TEST_F(ParameterDisplay, EditBoxKnobsShowTheParameterTextInTheirBox)
{
    QelVantorTavine_v2Editorr& e = editor();
    struct Case {
        int32_t id;
        QelEditBoxAnimKnobWithStateBacklight* knob;
        double v;
    };
    // The lfoNoteEncoder case goes through the same edit-box knob type as the others. 22/59 is the
    // "1/4" note.
    const Case cases[] = {{kMix, e.mixKnob, 0.55},
                          {kInput, e.inputKnob, 0.25},
                          {kHiCutCutoff, e.hiCutCutoffKnob, 0.5},
                          {kWaveform, e.waveformKnob, 1.0},
                          {kLfoNote, e.lfoNoteEncoder, 22.0 / 59.0},
                          {kManualVco, e.manualVcoKnob, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // ASSERT ends the test on a null field before it is dereferenced.
        ASSERT_NE(c.knob, nullptr);
        e.parameterChanged(c.id, c.v);
        EXPECT_DOUBLE_EQ(c.knob->getValue(), c.v);
        EXPECT_EQ(std::string(c.knob->getValueBox()->getText()), valueText(c.id, c.v));
        // substr(0, 25) returns the whole text when it is shorter than 25 characters, so short
        // texts must match in full.
        EXPECT_EQ(std::string(c.knob->getValueText()), valueText(c.id, c.v).substr(0, 25));
    }
    // These come from the cases above: the kManualVco report at 1.0 leaves vcoFactor at 1.5, and
    // the kLfoNote report is kept as it is in lfoNoteValue.
    EXPECT_DOUBLE_EQ(e.vcoFactor, 1.5);
    EXPECT_DOUBLE_EQ(e.lfoNoteValue, 22.0 / 59.0);
}

// kGlobal at 0.6 turns global mode on and 0.4 turns it off. In each pair, exactly one of the
// normal and global controls is attached.
TEST_F(ParameterDisplay, GlobalModeSwapsKnobsButtonsLampsAndIndicators)
{
    QelVantorTavine_v2Editorr& e = editor();
    e.parameterChanged(kShowHideExtensions, 1.0);
    e.parameterChanged(kGlobal, 0.6);
    EXPECT_TRUE(e.globalMode);
    EXPECT_EQ(e.globalButton->getValue(), 1.0);
    for (auto* knob : {e.globalMixKnob, e.globalInputKnob, e.globalOutputKnob, e.globalReferenceLevelKnob})
        EXPECT_TRUE(attached(knob));
    for (auto* knob : {e.mixKnob, e.inputKnob, e.outputKnob, e.referenceLevelKnob}) {
        EXPECT_FALSE(attached(knob));
        // A hidden normal knob's value box must be detached along with the knob itself.
        EXPECT_FALSE(attached(knob->getValueBox()));
    }
    EXPECT_TRUE(attached(e.globalBypassButton));
    EXPECT_FALSE(attached(e.bypassButton));
    EXPECT_TRUE(attached(e.globalBypassLamp));
    EXPECT_FALSE(attached(e.bypassLamp));
    EXPECT_TRUE(attached(e.globalSensitivityButton));
    EXPECT_FALSE(attached(e.sensitivityButton));
    for (QelMovieMeter* indicator : e.globalIndicators)
        EXPECT_EQ(indicator->getValue(), 1.0);
    savePicture("editor-global.png");

    e.parameterChanged(kGlobal, 0.4);
    EXPECT_FALSE(e.globalMode);
    EXPECT_EQ(e.globalButton->getValue(), 0.0);
    EXPECT_TRUE(attached(e.mixKnob));
    EXPECT_TRUE(attached(e.mixKnob->getValueBox()));
    EXPECT_FALSE(attached(e.globalMixKnob));
    EXPECT_TRUE(attached(e.bypassButton));
    EXPECT_FALSE(attached(e.globalBypassButton));
    EXPECT_TRUE(attached(e.bypassLamp));
    EXPECT_TRUE(attached(e.sensitivityButton));
    for (QelMovieMeter* indicator : e.globalIndicators)
        EXPECT_EQ(indicator->getValue(), 0.0);
}

// A kLfoSync report of 1.0 shows the note panel in place of the rate panel and puts the offset
// knob in state 1. A report of 0.0 undoes both.
TEST_F(ParameterDisplay, LfoSyncSwapsTheRateAndNotePanelsAndLightsTheOffsetKnob)
{
    QelVantorTavine_v2Editorr& e = editor();
    e.parameterChanged(kLfoSync, 1.0);
    EXPECT_EQ(e.lfoSyncButton->getValue(), 1.0);
    EXPECT_TRUE(e.lfoNotePanel->isAttached());
    EXPECT_FALSE(e.lfoRatePanel->isAttached());
    EXPECT_EQ(e.lfoOffsetKnob->getState(), 1);
    savePicture("editor-lfo-sync.png");

    e.parameterChanged(kLfoSync, 0.0);
    EXPECT_TRUE(e.lfoRatePanel->isAttached());
    EXPECT_FALSE(e.lfoNotePanel->isAttached());
    EXPECT_EQ(e.lfoOffsetKnob->getState(), 0);
}

// The bar falls at its full range per 600 ms and a new peak replaces it only when it is higher.
// From 1.0, 300 ms later the bar stands at 0.5, above the mapped value of 0.05. After 30 ms more
// it stands at 0.45, above the mapped 0.5, which is 20·ln(0.5)/24+1 ≈ 0.42. After 200 ms more the
// bar has fallen to about 0.12, so 0.42 shows at once.
TEST_F(ParameterDisplay, HeadroomMeterHoldsPeaksAndFallsItsRangeInSixHundredMs)
{
    QelVantorTavine_v2Editorr& e = editor();
    e.parameterChanged(kInputPeakOut, 1.0);
    EXPECT_EQ(e.headroomMeter->getValue(), 1.0);
    clock.now += 300;
    e.parameterChanged(kInputPeakOut, 0.05);
    EXPECT_NEAR(e.headroomMeter->getValue(), 0.5, 1e-12);
    clock.now += 30;
    e.parameterChanged(kInputPeakOut, 0.5); // below the decaying bar: the bar keeps falling
    EXPECT_NEAR(e.headroomMeter->getValue(), 0.45, 1e-12);
    clock.now += 200;
    e.parameterChanged(kInputPeakOut, 0.5); // above it: the peak shows at once
    EXPECT_NEAR(e.headroomMeter->getValue(), 20.0 * std::log(0.5) / 24.0 + 1.0, 1e-12);
    clock.now += 1000;
    e.parameterChanged(kInputPeakOut, 0.0);
    EXPECT_EQ(e.headroomMeter->getValue(), 0.0);
    // The report of 0.0 also stamps peakMeterTick with the current clock time.
    EXPECT_EQ(e.peakMeterTick, clock.now);
}

// A dotted note is held two ways. The length becomes 3/8, while the shown denominator stays 4 and
// noteDotted is set.
TEST_F(ParameterDisplay, DelayStateFields)
{
    QelVantorTavine_v2Editorr& e = editor();
    e.parameterChanged(kDelayNote, 22.0 / 59.0); // "1/4"
    EXPECT_EQ(e.noteLengthNumerator, 1);
    EXPECT_EQ(e.noteLengthDenominator, 4);
    EXPECT_EQ(e.shownNumerator, 1);
    EXPECT_EQ(e.shownDenominator, 4);
    EXPECT_FALSE(e.noteDotted);
    e.parameterChanged(kDelayNote, 27.0 / 59.0); // "1/4 Dotted": 3/8 long
    EXPECT_EQ(e.noteLengthNumerator, 3);
    EXPECT_EQ(e.noteLengthDenominator, 8);
    EXPECT_EQ(e.shownDenominator, 4);
    EXPECT_TRUE(e.noteDotted);

    e.parameterChanged(kDelayX2, 1.0);
    EXPECT_EQ(e.x2Factor, 2.0);
    EXPECT_EQ(e.delayX2Button->getValue(), 1.0);
    e.parameterChanged(kDelayX2, 0.0);
    EXPECT_EQ(e.x2Factor, 1.0);

    e.parameterChanged(kDelayTimeOut, 0.5);
    // A kDelayTimeOut report of 0.5 decodes to 14400 ms. A later sample-rate report must leave
    // that value unchanged.
    EXPECT_EQ(e.reportedDelayMs, 14400.0);
    e.parameterChanged(kSampleRateOut, 0.7);
    EXPECT_EQ(e.reportedDelayMs, 14400.0);

    e.parameterChanged(kDelayClockMode, 1.0);
    EXPECT_EQ(e.clockMode, 1);
    EXPECT_TRUE(e.noteNudgeContainer->isAttached());
    EXPECT_FALSE(e.delayNudgeContainer->isAttached());
    e.parameterChanged(kDelayClockMode, 0.0);
    EXPECT_TRUE(e.delayNudgeContainer->isAttached());
    EXPECT_FALSE(e.noteNudgeContainer->isAttached());
}

// An activity report of 1.0 counts as running and 0.2 as stopped. On the drop, meterResetTick
// takes the clock time and the displayed tempo returns to the manual 310 BPM, even after a
// kTempoOut report. The reported delay becomes 2400 ms, which comes from kDelayTime at 0.25.
TEST_F(ParameterDisplay, ActivityLossResetsMetersAndShowsTheManualTempo)
{
    QelVantorTavine_v2Editorr& e = editor();
    e.parameterChanged(kManualTempo, 0.5); // 310 BPM
    e.parameterChanged(kDelayTime, 0.25);
    e.parameterChanged(kTempoOut, 0.014);
    e.parameterChanged(kInputPeakOut, 1.0);
    e.parameterChanged(kGainReduction1Out, 1.0);
    e.parameterChanged(kLfoPhaseOut, 1.0);
    e.parameterChanged(kActivityOut, 1.0);
    EXPECT_TRUE(e.audioActive);
    clock.now += 100;
    e.parameterChanged(kActivityOut, 0.2);
    EXPECT_FALSE(e.audioActive);
    EXPECT_EQ(e.meterResetTick, clock.now);
    EXPECT_DOUBLE_EQ(e.displayedTempo, 310.0);
    EXPECT_EQ(e.reportedDelayMs, 2400.0);
    EXPECT_EQ(e.headroomMeter->getValue(), 0.0);
    EXPECT_EQ(e.gainReductionLed1->getValue(), 0.0);
    EXPECT_EQ(e.lfoRateLed->getValue(), 0.0);
    // Of the meters checked, only the LFO note LED keeps its last value through the reset.
    EXPECT_EQ(e.lfoNoteLed->getValue(), 1.0); // keeps its phase
}

// Repeating a page report leaves the page as it is. A preset-menu report doubles the editor height
// from 253 to 506 at a width of 1192, and closing the menu restores 253.
TEST_F(ParameterDisplay, PagesAndBrowserSize)
{
    QelVantorTavine_v2Editorr& e = editor();
    e.parameterChanged(kShowAboutPage, 1.0);
    e.parameterChanged(kShowAboutPage, 1.0);
    EXPECT_EQ(e.pageState, kPageAbout);
    EXPECT_TRUE(e.aboutContainer->isAttached());
    e.parameterChanged(kShowMainPage, 1.0);
    EXPECT_EQ(e.pageState, kPageMain);
    EXPECT_FALSE(e.aboutContainer->isAttached());
    e.parameterChanged(kShowMainPage, 1.0);
    EXPECT_EQ(e.pageState, kPageMain);

    e.parameterChanged(kPresetMenuOpened, 1.0);
    EXPECT_EQ(window.editorWidth, 1192);
    EXPECT_EQ(window.editorHeight, 506);
    e.parameterChanged(kPresetMenuClosed, 1.0);
    EXPECT_EQ(window.editorHeight, 253);
}

// kSideChainIntExt moves the strip's mix slider to the reported value, and kSideChainMonitor shows
// or hides its overlay.
TEST_F(ParameterDisplay, SideChainValuesGoToTheStrip)
{
    QelVantorTavine_v2Editorr& e = editor();
    ASSERT_NE(e.sideChainBar, nullptr);
    e.parameterChanged(kSideChainIntExt, 0.25);
    EXPECT_DOUBLE_EQ(e.sideChainBar->getMixSlider()->getValue(), 0.25);
    e.parameterChanged(kSideChainMonitor, 1.0);
    EXPECT_TRUE(e.sideChainBar->isOverlayShown());
    savePicture("editor-side-chain-monitor.png");
    e.parameterChanged(kSideChainMonitor, 0.0);
    EXPECT_FALSE(e.sideChainBar->isOverlayShown());
}

// With the window closed, every id from -1 to 181, including -1 and the top of that range, is
// reported at 0.7, and an idle tick follows. Afterwards x2Factor reads 2.0 and globalMode is on.
TEST_F(ParameterDisplay, ReportsWhileClosedOnlySetState)
{
    window.close();
    QelVantorTavine_v2Editorr& e = editor();
    for (int32_t id = -1; id <= 181; ++id)
        e.parameterChanged(id, 0.7);
    e.onIdle();
    EXPECT_EQ(e.x2Factor, 2.0);
    EXPECT_TRUE(e.globalMode);
    // A reopen shows the pushed values.
    window.values[kMix] = 0.3;
    window.open();
    EXPECT_DOUBLE_EQ(e.mixKnob->getValue(), 0.3);
}

} // namespace
} // namespace vt_test
