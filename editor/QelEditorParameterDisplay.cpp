// Parameter display: how each reported parameter or pseudo-id changes the product editor's controls and state.
#include "editor/QelVantorTavine_v2Editorr.h"

#include "editor/DelayReadout.h"
#include "editor/EditorTag.h"
#include "editor/EditorViewOps.h"
#include "editor/HeadroomBallistics.h"
#include "editor/StateRounding.h"
#include "gui/controls/QelConfigMenu2waySwitch.h"
#include "gui/controls/QelEncoder.h"
#include "gui/controls/QelHorizontalSwitch.h"
#include "gui/controls/QelHorizontalSwitch_ReturnToFirstPosition.h"
#include "gui/controls/QelIndicatorLED.h"
#include "gui/controls/QelInvisibleKnob.h"
#include "gui/controls/QelLEDsMeter.h"
#include "gui/controls/QelMovieMeter.h"
#include "gui/controls/QelOnOffButton.h"
#include "gui/controls/QelOnOffButtonWithBacklight.h"
#include "gui/controls/QelSideChainBar.h"
#include "gui/controls/QelTextEdit.h"
#include "gui/engine/QelMasterGraphicalEngine.h"
#include "gui/resources/GuiStatics.h"
#include "parameters/OutputEncodings.h"
#include "parameters/ParameterCurves.h"
#include "parameters/ParameterId.h"
#include "parameters/ParameterTable.h"

namespace {

// Maps sixteen parameter ids to the knob or encoder that shows them. Any other id gives null, and
// showKnobValue then does nothing.
QelEditBoxAnimKnobWithStateBacklight* knobForParameter(const QelVantorTavine_v2Editorr& e, int32_t id)
{
    switch (id) {
    case kReferenceLevel: return e.referenceLevelKnob;
    case kInput: return e.inputKnob;
    case kOutput: return e.outputKnob;
    case kMix: return e.mixKnob;
    case kGlobalReferenceLevel: return e.globalReferenceLevelKnob;
    case kGlobalInput: return e.globalInputKnob;
    case kGlobalOutput: return e.globalOutputKnob;
    case kGlobalMix: return e.globalMixKnob;
    case kFeedback: return e.feedbackKnob;
    case kHiCutCutoff: return e.hiCutCutoffKnob;
    case kManualVco: return e.manualVcoKnob;
    case kDepth: return e.depthKnob;
    case kWaveform: return e.waveformKnob;
    case kLfoRate: return e.lfoRateKnob;
    case kLfoNote: return e.lfoNoteEncoder;
    case kLfoOffset: return e.lfoOffsetKnob;
    default: return nullptr;
    }
}

// Sets the knob's value, formats the display text for that id, puts the text in the edit box and
// redraws the box and the knob. A null knob, from a closed GUI or an unmapped id, is ignored.
void showKnobValue(QelEditBoxAnimKnobWithStateBacklight* knob, int32_t id, double v)
{
    if (knob == nullptr)
        return;
    knob->setValue(v);
    char text[kParameterValueTextSize];
    getParameterValueText(id, v, text);
    // The box shows the text; the knob keeps its first 25 characters; both redraw.
    knob->setEditText(text);
    redrawControl(knob->getValueBox());
    redrawControl(knob);
}

// The global flag is stored before any null check, so it survives a closed GUI. The global button
// mirrors it at once.
void showGlobalMode(QelVantorTavine_v2Editorr& e, double v)
{
    e.globalMode = roundedState(v) != 0;
    setControlValue(e.globalButton, e.globalMode ? 1.0 : 0.0);
    // The swap is all or nothing: a half-built GUI keeps what it shows.
    if (e.inputKnob == nullptr || e.outputKnob == nullptr || e.mixKnob == nullptr || e.referenceLevelKnob == nullptr ||
        e.globalInputKnob == nullptr || e.globalOutputKnob == nullptr || e.globalMixKnob == nullptr ||
        e.globalReferenceLevelKnob == nullptr || e.bypassLamp == nullptr || e.globalBypassLamp == nullptr ||
        e.extensionsContainer == nullptr)
        return;
    QelEditBoxAnimKnobWithStateBacklight* const presetKnobs[] = {e.mixKnob, e.inputKnob, e.outputKnob,
                                                                 e.referenceLevelKnob};
    QelEditBoxAnimKnobWithStateBacklight* const globalKnobs[] = {e.globalMixKnob, e.globalInputKnob, e.globalOutputKnob,
                                                                 e.globalReferenceLevelKnob};
    // Pairs match by index: mix, input, output, reference level. In global mode each preset knob
    // is detached and its global partner attached; outside global mode it is the reverse. Each
    // pair detaches before it attaches.
    for (size_t i = 0; i < 4; ++i) {
        (e.globalMode ? presetKnobs[i] : globalKnobs[i])->detach();
        (e.globalMode ? globalKnobs[i] : presetKnobs[i])->attach();
    }
    // The bypass button pair swaps inside the extensions container, while the bypass lamp pair
    // swaps inside the main container.
    if (e.globalMode) {
        swapControlsIn(e.extensionsContainer, e.bypassButton, e.globalBypassButton);
        swapControlsIn(e.mainContainer, e.bypassLamp, e.globalBypassLamp);
    } else {
        swapControlsIn(e.extensionsContainer, e.globalBypassButton, e.bypassButton);
        swapControlsIn(e.mainContainer, e.globalBypassLamp, e.bypassLamp);
    }
    // All four global indicators show 1 in global mode and 0 otherwise.
    for (QelMovieMeter* indicator : e.globalIndicators)
        setControlValue(indicator, e.globalMode ? 1.0 : 0.0);
    if (e.globalMode)
        swapControlsIn(e.extensionsContainer, e.sensitivityButton, e.globalSensitivityButton);
    else
        swapControlsIn(e.extensionsContainer, e.globalSensitivityButton, e.sensitivityButton);
}

// The sync button always takes the value. The panel swap and the backlight need all three views. A
// nonzero rounded state hides the rate panel and shows the note panel. A zero state does the
// opposite.
void showLfoSync(QelVantorTavine_v2Editorr& e, double v)
{
    setControlValue(e.lfoSyncButton, v);
    if (e.lfoRatePanel == nullptr || e.lfoNotePanel == nullptr || e.lfoOffsetKnob == nullptr)
        return;
    const bool synchro = roundedState(v) != 0;
    hideContainerIn(e.mainContainer, synchro ? e.lfoRatePanel : e.lfoNotePanel);
    showContainerIn(e.mainContainer, synchro ? e.lfoNotePanel : e.lfoRatePanel);
    // The phase offset only acts while synchronised: drawn active then, dimmed otherwise.
    e.setBacklightState(e.lfoOffsetKnob, synchro ? 1 : 0);
}

// The elapsed time uses unsigned subtraction, so it stays right across the 32-bit wrap: a previous
// tick of 0xFFFFFFF0 and a current tick of 0x10 give 32 ms. The tick is updated even with no
// meter, so the next update measures from this report.
void showHeadroom(QelVantorTavine_v2Editorr& e, double peak)
{
    const uint32_t tick = e.now();
    const uint32_t elapsed = tick - e.peakMeterTick;
    e.peakMeterTick = tick;
    if (e.headroomMeter == nullptr)
        return;
    // The new meter reading comes from the previous reading, the elapsed milliseconds and the
    // reported peak.
    setControlValue(e.headroomMeter, headroomMeterValue(e.headroomMeter->getValue(), elapsed, peak));
}

// Needs the 12100 bitmap loaded, an engine and a main container. The extensions panel is first
// re-applied from extensionsShown. The window then becomes 1192 by 506 with the browser open, or
// panelRect plus the 20-pixel strip, which is 233 + 20 = 253 high, with it closed.
void resizeForBrowser(QelVantorTavine_v2Editorr& e, bool browserOpen)
{
    if (gBitmap12100.getBitmap() == nullptr || e.engine == nullptr || e.mainContainer == nullptr)
        return;
    e.showExtensionsPanel(e.extensionsShown != 0.0);
    if (browserOpen) {
        e.editorRect = e.browserOpenRect;
    } else {
        e.editorRect = e.panelRect;
        e.editorRect.bottom += 20;
    }
    // The width and height are truncated to integers before the engine resizes the window.
    e.engine->setEditorSize(static_cast<int32_t>(e.editorRect.right - e.editorRect.left),
                            static_cast<int32_t>(e.editorRect.bottom - e.editorRect.top));
}

} // namespace

// Each id updates its controls and, for many ids, a state field as well. State fields such as
// delayValue, clockMode, the note-length fields, x2Factor and manualTempo are written even when
// the GUI is closed and their controls are null, so a reopened GUI and the read-out see current
// values. The ids ending in Out come from the processor and feed only meters and read-out state.
void QelVantorTavine_v2Editorr::parameterChanged(int32_t id, double v)
{
    switch (id) {
    case kProcess: setControlValue(processButton, v); break;
    case kSensitivity: setControlValue(sensitivityButton, v); break;
    case kGlobalSensitivity: setControlValue(globalSensitivityButton, v); break;
    case kDelayInvert: setControlValue(delayInvertButton, v); break;
    case kFeedbackInvert: setControlValue(feedbackInvertButton, v); break;
    case kHiCut: setControlValue(hiCutButton, v); break;
    case kProcessingMode: setControlValue(processingModeSwitch, v); break;
    case kDirectionMode: setControlValue(directionSwitch, v); break;
    // This button is set through its own setValue, guarded by its own null check.
    case kEnvInvert:
        if (envInvertButton != nullptr)
            envInvertButton->setValue(v);
        break;
    // Both the button and the lamp take the value, whichever of them global mode has attached.
    case kBypass:
        setControlValue(bypassButton, v);
        setControlValue(bypassLamp, v);
        break;
    case kGlobalBypass:
        setControlValue(globalBypassButton, v);
        setControlValue(globalBypassLamp, v);
        break;
    case kGlobal: showGlobalMode(*this, v); break;
    case kReferenceLevel:
    case kInput:
    case kOutput:
    case kMix:
    case kGlobalReferenceLevel:
    case kGlobalInput:
    case kGlobalOutput:
    case kGlobalMix:
    case kFeedback:
    case kHiCutCutoff:
    case kManualVco:
    case kDepth:
    case kWaveform:
    case kLfoRate:
    case kLfoNote:
    case kLfoOffset:
        // These are side effects before the display step. A Manual VCO value of 0.5 gives
        // vcoFactor 1.0, the constructor's default. The LFO note value is kept for later use.
        if (id == kManualVco)
            vcoFactor = v + 0.5;
        else if (id == kLfoNote)
            lfoNoteValue = v;
        showKnobValue(knobForParameter(*this, id), id, v);
        break;
    case kDelayTime:
        delayValue = v;
        // The stored delay value is always updated. The two knobs are set only when both exist.
        if (delayKnob != nullptr && delayReadoutKnob != nullptr) {
            setControlValue(delayReadoutKnob, v);
            delayKnob->setValue(v);
        }
        break;
    case kDelayClockMode:
        setControlValue(clockModeButton, v);
        clockMode = roundedState(v);
        // A nonzero clock mode shows the note nudge cluster and a zero mode shows the delay
        // cluster. The other cluster is hidden first.
        if (delayNudgeContainer != nullptr && noteNudgeContainer != nullptr) {
            QelViewContainer* shown = clockMode != 0 ? noteNudgeContainer : delayNudgeContainer;
            QelViewContainer* hidden = clockMode != 0 ? delayNudgeContainer : noteNudgeContainer;
            hideContainerIn(mainContainer, hidden);
            showContainerIn(mainContainer, shown);
        }
        break;
    case kDelayNote: {
        delayNoteValue = v;
        if (delayNoteKnob != nullptr)
            delayNoteKnob->setValue(v);
        if (delayNoteReadoutKnob != nullptr)
            delayNoteReadoutKnob->setValue(v);
        // noteRowForValue chooses the table row. The row supplies the note length fraction, the
        // fraction shown on the read-out and the dotted and triplet flags. These fields update
        // even when both note knobs are null.
        const QelNoteRow& row = kDelayNoteTable[static_cast<size_t>(noteRowForValue(v))];
        noteLengthNumerator = static_cast<int32_t>(row.numerator);
        noteLengthDenominator = static_cast<int32_t>(row.denominator);
        shownNumerator = row.shownNumerator;
        shownDenominator = row.shownDenominator;
        noteDotted = row.dotted != 0;
        noteTriplet = row.triplet != 0;
        break;
    }
    case kDelayX2:
        // A rounded state of 0 gives a factor of 1.0 and a state of 1 gives 2.0. The raw value is
        // kept separately in delayX2Value.
        x2Factor = roundedState(v) + 1.0;
        setControlValue(delayX2Button, v);
        delayX2Value = v;
        break;
    case kInfRepeat:
        setControlValue(infRepeatButton, v);
        infRepeat = roundedState(v);
        break;
    case kLfoSync: showLfoSync(*this, v); break;
    case kManualTempo:
        // The state field holds the BPM, while the knob receives the normalised value.
        manualTempo = curves::manualTempoBpm(v);
        if (tempoKnob != nullptr)
            tempoKnob->setValue(v);
        break;
    case kSideChainIntExt:
    case kSideChainMonitor:
    case kSideChainPresentOut:
    case kSideChainLevelLOut:
    case kSideChainLevelROut:
        // The side-chain bar receives the id itself, so one call handles all five ids.
        if (sideChainBar != nullptr)
            sideChainBar->updateValue(id, v);
        break;
    case kNoteViewStyle:
        // The switch always receives exactly 0.0 or 1.0, whatever the raw value was.
        brenmarNoteView = roundedState(v) != 0;
        setControlValue(noteViewStyleSwitch, brenmarNoteView ? 1.0 : 0.0);
        break;
    case kShowHideExtensions:
        // The rounded state is kept as a double, and the panel shows for any nonzero value.
        extensionsShown = roundedState(v);
        showExtensionsPanel(extensionsShown != 0.0);
        break;
    case kDefaultExtensionsPanel: setControlValue(defaultExtensionsSwitch, roundedState(v)); break;
    case kHostSyncOut: hostSync = roundedState(v) != 0; break;
    case kTempoOut: displayedTempo = outputs::decodeTempo(v); break;
    case kLfoPhaseOut:
        setControlValue(lfoRateLed, v);
        setControlValue(lfoNoteLed, v);
        break;
    case kInputPeakOut: showHeadroom(*this, v); break;
    case kDelayTimeOut: reportedDelayMs = outputs::decodeDelayTime(v); break;
    case kDelayBlinkOut: setControlValue(delayBlinkLed, v); break;
    // The lamp level is twice the reported value: 0.5 gives 1.0.
    case kInfRepeatOut: infRepeatLamp = 2.0 * v; break;
    case kGainReduction1Out: setControlValue(gainReductionLed1, v); break;
    case kGainReduction2Out: setControlValue(gainReductionLed2, v); break;
    case kActivityOut:
        // Below 0.5 means the audio has stopped. The meters are cleared before the flag drops. A
        // value of 0.5 or above only marks the audio as active.
        if (v < 0.5) {
            resetMeters();
            audioActive = false;
        } else {
            audioActive = true;
        }
        break;
    case kBeginLoad:
    case kEndLoad:
    case kAudioStalled:
        // Loading and a stalled audio stream clear the meters just as a stop does.
        audioActive = false;
        resetMeters();
        break;
    case kPresetMenuOpened:
    // Both ids resize the window, and only the opened id counts as the browser being open.
    case kPresetMenuClosed: resizeForBrowser(*this, id == kPresetMenuOpened); break;
    case kShowAboutPage:
        // pageState stops the About container from being added twice. The main-page case removes
        // it only while it is shown.
        if (engine != nullptr && aboutContainer != nullptr && mainContainer != nullptr && pageState != kPageAbout) {
            engine->addViewContainer(aboutContainer);
            pageState = kPageAbout;
        }
        break;
    case kShowMainPage:
        if (engine != nullptr && aboutContainer != nullptr && mainContainer != nullptr && pageState == kPageAbout) {
            engine->removeViewContainer(aboutContainer);
            pageState = kPageMain;
        }
        break;
    default:
        // Sample rate, the unused and the preset-bar-only ids, the editor's own tags: nothing to show.
        break;
    }
}

// Records the reset time. The tempo read-out falls back to the clamped manual tempo only when the
// tempo knob exists. The delay time is recomputed from the stored X2 factor, delay value and VCO
// factor. All five meters and LEDs are set to zero.
void QelVantorTavine_v2Editorr::resetMeters()
{
    meterResetTick = now();
    if (tempoKnob != nullptr)
        displayedTempo = curves::clampTempo(manualTempo);
    reportedDelayMs = delayMsFromKnobs(x2Factor, delayValue, vcoFactor);
    setControlValue(headroomMeter, 0.0);
    setControlValue(delayBlinkLed, 0.0);
    setControlValue(lfoRateLed, 0.0);
    setControlValue(gainReductionLed1, 0.0);
    setControlValue(gainReductionLed2, 0.0);
}
