// Editor idle through the headless editor: the read-out in ms, tempo and note, blinking, the tempo view with
// Ctrl, the processor's delay against the knobs', the host tempo hold-off and the X2/Inf lamp.
#include "tests/editor/EditorScenario.h"

#include "editor/DelayReadout.h"
#include "gui/controls/QelInvisibleKnob.h"
#include "gui/controls/QelMovieMeter.h"
#include "gui/resources/GuiStatics.h"
#include "parameters/OutputEncodings.h"
#include "parameters/ParameterCurves.h"
#include "parameters/ParameterId.h"

#include <array>

namespace vt_test {
namespace {

using EditorIdle = EditorScenario;

constexpr int32_t B = kBlankDigit;

QelReadoutDigits shownDigits(QelVantorTavine_v2Editorr& e)
{
    QelReadoutDigits digits{};
    for (size_t i = 0; i < digits.size(); ++i)
        digits[i] = static_cast<int32_t>(e.delayDigits[i]->getValue() * 10.0 + 0.5);
    return digits;
}

TEST_F(EditorIdle, ReadoutShowsMillisecondsAndTheTempoWithCtrl)
{
    QelVantorTavine_v2Editorr& e = editor();
    struct Case {
        double x2;
        double delayMs; // Delay Time in ms of the plain range
        QelReadoutDigits digits;
    };
    const Case cases[] = {{0.0, 250, {B, B, 2, 5, 0}},
                          {0.0, 7, {B, B, B, B, 7}},
                          {0.0, 0, {B, B, B, B, 0}},
                          {1.0, 7200, {1, 4, 4, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delayMs);
        window.performParameterEdit(kDelayX2, c.x2);
        window.performParameterEdit(kDelayTime, curves::delayTimeValue(c.delayMs));
        tick();
        EXPECT_EQ(shownDigits(e), c.digits);
        EXPECT_EQ(e.bpmLabel->getValue(), 0.0);
    }
    savePicture("editor-readout-14400.png");

    // Ctrl brings up the tempo and the tempo knob in the read-out's place.
    e.parameterChanged(kTempoOut, outputs::encodeTempo(125.0)); // from the host
    window.mouseButtons = kQelControl;
    tick();
    EXPECT_EQ(shownDigits(e), (QelReadoutDigits{B, B, 1, 2, 5}));
    EXPECT_EQ(e.bpmLabel->getValue(), 1.0);
    EXPECT_TRUE(attached(e.tempoKnob));
    EXPECT_FALSE(attached(e.delayReadoutKnob));
    savePicture("editor-readout-tempo.png");

    // Released: one more tick of tempo, then the delay again once 500 ms have passed.
    window.mouseButtons = 0;
    tick();
    EXPECT_EQ(shownDigits(e), (QelReadoutDigits{B, B, 1, 2, 5}));
    EXPECT_TRUE(attached(e.delayReadoutKnob));
    tick(500);
    EXPECT_EQ(shownDigits(e), (QelReadoutDigits{B, B, 1, 2, 5})); // this tick still shows the tempo
    tick();
    EXPECT_EQ(shownDigits(e), (QelReadoutDigits{1, 4, 4, 0, 0}));
    EXPECT_EQ(e.bpmLabel->getValue(), 0.0);
}

TEST_F(EditorIdle, RunningAudioShowsTheProcessorsDelayUnlessTheUserSetsIt)
{
    QelVantorTavine_v2Editorr& e = editor();
    window.performParameterEdit(kDelayTime, curves::delayTimeValue(250.0));
    e.parameterChanged(kActivityOut, 1.0);
    e.parameterChanged(kDelayTimeOut, outputs::encodeDelayTime(300.0, 1.0));
    window.mousePosition = {100, 100};
    tick();
    EXPECT_EQ(shownDigits(e), (QelReadoutDigits{B, B, 3, 0, 0}));
    window.mousePosition = {579, 82}; // the read-out's corner counts as inside
    tick();
    EXPECT_EQ(shownDigits(e), (QelReadoutDigits{B, B, 2, 5, 0}));
    window.mousePosition = {100, 100};
    e.parameterChanged(kActivityOut, 0.0); // stopped: the knobs' time
    tick();
    EXPECT_EQ(shownDigits(e), (QelReadoutDigits{B, B, 2, 5, 0}));
}

TEST_F(EditorIdle, NoteReadoutInMusicAndHardwareStyleAndBlinkingPastTheLongestDelay)
{
    QelVantorTavine_v2Editorr& e = editor();
    window.performParameterEdit(kDelayClockMode, 1.0);
    window.performParameterEdit(kDelayNote, 22.0 / 59.0); // "1/4" at 120 BPM: 500 ms
    tick();
    EXPECT_EQ(shownDigits(e), (QelReadoutDigits{B, 1, B, B, 4}));
    EXPECT_TRUE(attached(e.delayNoteReadoutKnob));
    EXPECT_FALSE(attached(e.delayReadoutKnob));
    EXPECT_EQ(e.tempoSourceLabel->getValue(), 1.0);

    window.performParameterEdit(kDelayNote, 27.0 / 59.0); // "1/4 Dotted"
    tick();
    EXPECT_EQ(shownDigits(e), (QelReadoutDigits{B, 1, B, B, 4}));
    EXPECT_EQ(e.dottedLabel->getValue(), 1.0);
    EXPECT_EQ(e.tripletLabel->getValue(), 0.0);
    savePicture("editor-readout-dotted.png");
    window.performParameterEdit(kNoteViewStyle, 1.0); // hardware style: the real 3/8, no label
    tick();
    EXPECT_EQ(shownDigits(e), (QelReadoutDigits{B, 3, B, B, 8}));
    EXPECT_EQ(e.dottedLabel->getValue(), 0.0);

    // 9/1 at 20 BPM is 108 s: the digits blink in 500 ms phases.
    window.performParameterEdit(kDelayNote, 1.0);
    e.parameterChanged(kTempoOut, outputs::encodeTempo(20.0));
    std::vector<bool> blank;
    for (int i = 0; i < 40; ++i) {
        tick();
        blank.push_back(shownDigits(e) == QelReadoutDigits{B, B, B, B, B});
    }
    int changes = 0;
    for (size_t i = 1; i < blank.size(); ++i)
        changes += blank[i] != blank[i - 1];
    EXPECT_GE(changes, 2); // 1200 ms of ticks: at least two phase changes
    EXPECT_LE(changes, 3);
}

TEST_F(EditorIdle, HostTempoRulesOnlyHalfASecondAfterAMeterReset)
{
    QelVantorTavine_v2Editorr& e = editor();
    e.parameterChanged(kHostSyncOut, 1.0);
    e.parameterChanged(kActivityOut, 0.0);                      // a meter reset now
    e.parameterChanged(kTempoOut, outputs::encodeTempo(140.0)); // then the host's
    tick(400);
    EXPECT_FALSE(e.hostTempoShown);
    EXPECT_NE(e.tempoSourceLabel->getBitmap(), gBitmap142.getBitmap());
    tick(200);
    EXPECT_TRUE(e.hostTempoShown);
    EXPECT_EQ(e.tempoSourceLabel->getBitmap(), gBitmap142.getBitmap());
    EXPECT_DOUBLE_EQ(e.manualTempo, 140.0);
    EXPECT_NEAR(e.tempoKnob->getValue(), curves::manualTempoValue(140.0), 1e-12);

    e.parameterChanged(kHostSyncOut, 0.0);
    tick();
    EXPECT_FALSE(e.hostTempoShown);
    EXPECT_EQ(e.tempoSourceLabel->getBitmap(), gBitmap143.getBitmap());
}

TEST_F(EditorIdle, X2AndInfRepeatShareOneLamp)
{
    QelVantorTavine_v2Editorr& e = editor();
    tick();
    EXPECT_EQ(e.x2InfLamp->getValue(), 0.0);
    window.performParameterEdit(kDelayX2, 1.0);
    tick();
    EXPECT_NEAR(e.x2InfLamp->getValue(), 1.0 / 3.0, 1e-12);
    e.parameterChanged(kInfRepeatOut, 0.5);
    tick();
    EXPECT_NEAR(e.x2InfLamp->getValue(), 2.0 / 3.0, 1e-12);
}

TEST_F(EditorIdle, ReadoutWorksTheSameAtDoubleZoom)
{
    window.open(2.0);
    QelVantorTavine_v2Editorr& e = editor();
    window.performParameterEdit(kDelayClockMode, 1.0);
    window.performParameterEdit(kDelayNote, 19.0 / 59.0); // "1/8 Dotted"
    tick();
    EXPECT_EQ(shownDigits(e), (QelReadoutDigits{B, 1, B, B, 8}));
    EXPECT_EQ(e.dottedLabel->getValue(), 1.0);
    savePicture("editor-readout-note-200.png");
}

TEST_F(EditorIdle, AboutPageStopsTheReadout)
{
    QelVantorTavine_v2Editorr& e = editor();
    window.performParameterEdit(kDelayTime, curves::delayTimeValue(250.0));
    tick();
    window.performParameterEdit(kShowAboutPage, 1.0);
    window.performParameterEdit(kDelayTime, 0.5);
    tick();
    EXPECT_EQ(shownDigits(e), (QelReadoutDigits{B, B, 2, 5, 0}));
}

} // namespace
} // namespace vt_test
