// The main panel's controls, the two nudge clusters, the LFO panels and the delay read-out.
#include "editor/QelVantorTavine_v2Editorr.h"

#include "editor/EditorColors.h"
#include "editor/EditorControlMaker.h"
#include "editor/EditorLayout.h"
#include "gui/controls/QelEditBoxAnimKnobWithStateBacklight.h"
#include "gui/controls/QelEncoder.h"
#include "gui/controls/QelInvisibleKnob.h"
#include "gui/controls/QelKickButton.h"
#include "gui/controls/QelKickButtonWithBacklight.h"
#include "gui/controls/QelKickButton_v2.h"
#include "gui/controls/QelLEDsMeter.h"
#include "gui/controls/QelMovieMeter.h"
#include "gui/controls/QelOnOffButton.h"
#include "gui/controls/QelOnOffButtonWithBacklight.h"
#include "gui/controls/QelOptionMenu.h"
#include "gui/controls/QelTextEdit.h"
#include "gui/engine/QelEngineView.h"
#include "gui/engine/QelMasterGraphicalEngine.h"
#include "gui/engine/QelViewContainer.h"
#include "gui/resources/GuiStatics.h"
#include "parameters/ParameterCurves.h"
#include "parameters/ParameterTable.h"

using C = EditorControl;

namespace {

// The delay knobs: 2000 pixels of drag for the whole delay range (curves::kMaxDelayMs), forty times finer with
// Shift; one wheel notch is a thousandth of the range, a fifth of that with Shift.
void setDelayKnobFeel(QelInvisibleKnob* knob)
{
    // delayKnob and delayReadoutKnob share this feel, so a change here moves both. The default
    // comes from parameter table entry 15.
    knob->setDefaultValue(getParameterDefault(15));
    knob->wheelStep = 0.001;
    knob->fineWheelFactor = 0.2;
    // Example: a 100-pixel drag moves 100 / 2000 = 5 % of the range, or 100 / 80000 = 0.125 % with
    // Shift. A wheel notch moves 0.1 %, or 0.02 % with Shift.
    knob->dragRange = 2000.0;
    knob->fineRange = 2000.0 * 40.0;
}

// The Delay Note knobs step row by row: a wheel notch or 1/59 of the drag range is one row.
void setNoteKnobFeel(QelInvisibleKnob* knob)
{
    // The default of 0.5 is the middle of the note range. Both Delay Note knobs take this feel.
    knob->setDefaultValue(0.5);
    knob->linearWheel = true;
    // One notch is 1/59 ≈ 0.01695 of the range.
    knob->wheelStep = 1.0 / 59.0;
    knob->noteStepMode = true;
    knob->dragRange = 59.0;
    knob->notifyOnPress = true;
}

} // namespace

// open makes both containers before calling this, and it adds the delay cluster to mainContainer
// only after this returns. Each cluster is built only if its container exists.
void QelVantorTavine_v2Editorr::buildNudgeClusters(EditorControlMaker& make)
{
    if (delayNudgeContainer != nullptr) {
        delayNudgeContainer->setBackgroundColor(kEditorTransparent);
        delayUpButton = make.nudgeButton(C::DelayUpButton, delayNudgeContainer);
        delayDownButton = make.nudgeButton(C::DelayDownButton, delayNudgeContainer);
        // The knob is placed only after its feel is set. A missing knob is neither configured nor
        // placed.
        if ((delayKnob = make.invisibleKnob(C::DelayKnob, delayNudgeContainer)) != nullptr) {
            setDelayKnobFeel(delayKnob);
            make.place(delayKnob, controlPlace(C::DelayKnob), delayNudgeContainer);
        }
    }
    if (noteNudgeContainer != nullptr) {
        noteNudgeContainer->setBackgroundColor(kEditorTransparent);
        noteUpButton = make.nudgeButton(C::NoteUpButton, noteNudgeContainer);
        noteDownButton = make.nudgeButton(C::NoteDownButton, noteNudgeContainer);
        if ((delayNoteKnob = make.invisibleKnob(C::DelayNoteKnob, noteNudgeContainer)) != nullptr) {
            setNoteKnobFeel(delayNoteKnob);
            make.place(delayNoteKnob, controlPlace(C::DelayNoteKnob), noteNudgeContainer);
        }
        // dropClosedMenu takes this menu out of noteNudgeContainer again once its pop-up closes
        // without a choice. openNoteMenu adds it back when it is next opened.
        delayNoteMenu = make.noteMenu(C::DelayNoteMenu, noteNudgeContainer);
    }
}

// Both panels have mainContainer as their parent. Only the rate panel is added to it here, while
// the note panel is filled with its controls but left out.
void QelVantorTavine_v2Editorr::buildLfoPanels(EditorControlMaker& make)
{
    lfoRatePanel = makeContainer(static_cast<int32_t>(EditorContainer::LfoRate), mainContainer);
    lfoNotePanel = makeContainer(static_cast<int32_t>(EditorContainer::LfoNote), mainContainer);
    // The two panels take turns on one spot: build them only as a pair.
    if (lfoRatePanel == nullptr || lfoNotePanel == nullptr)
        return;
    // Each panel has its own background image, so the panel that is showing brings its own face.
    lfoRatePanel->setBackgroundBitmap(gBitmap12101.getBitmap());
    if (mainContainer != nullptr)
        mainContainer->addViewContainer(lfoRatePanel);
    lfoRateLed = make.indicatorLed(C::LfoRateLed, lfoRatePanel);
    lfoRateKnob = make.editBoxKnob(C::LfoRateKnob, lfoRatePanel);
    lfoNotePanel->setBackgroundBitmap(gBitmap12102.getBitmap());
    lfoNoteLed = make.indicatorLed(C::LfoNoteLed, lfoNotePanel);
    lfoNoteEncoder = make.encoder(C::LfoNoteEncoder, lfoNotePanel);
    // The LFO note menu sits on the note panel and so appears only with it.
    lfoNoteMenu = make.noteMenu(C::LfoNoteMenu, lfoNotePanel);
}

// open runs this after buildLfoPanels, so the main controls go in after the LFO rate panel.
// Without a main container nothing is built and every pointer set here stays unset.
void QelVantorTavine_v2Editorr::buildMainPanel(EditorControlMaker& make)
{
    if (mainContainer == nullptr)
        return;
    QelViewContainer* main = mainContainer;
    aboutButton = make.kickButton(C::AboutButton, main);
    // globalIndicators slot 0 lives here. Slots 1 to 3 are on the extensions panel.
    globalIndicators[0] = make.movieMeter(C::GlobalIndicator1, main);
    bypassLamp = make.movieMeter(C::BypassLamp, main);
    globalBypassLamp = make.movieMeter(C::GlobalBypassLamp, main);
    headroomMeter = make.ledsMeter(C::HeadroomMeter, main);
    processButton = make.onOffButton(C::ProcessButton, main);
    hiCutButton = make.onOffButton(C::HiCutButton, main);
    feedbackInvertButton = make.onOffButton(C::FeedbackInvertButton, main);
    delayInvertButton = make.onOffButton(C::DelayInvertButton, main);
    infRepeatButton = make.onOffButton(C::InfRepeatButton, main);
    delayX2Button = make.onOffButton(C::DelayX2Button, main);
    clockModeButton = make.onOffButton(C::ClockModeButton, main);
    globalButton = make.onOffButtonWithBacklight(C::GlobalButton, main);
    mixKnob = make.editBoxKnob(C::MixKnob, main);
    outputKnob = make.editBoxKnob(C::OutputKnob, main);
    inputKnob = make.editBoxKnob(C::InputKnob, main);
    globalMixKnob = make.editBoxKnob(C::GlobalMixKnob, main);
    globalOutputKnob = make.editBoxKnob(C::GlobalOutputKnob, main);
    globalInputKnob = make.editBoxKnob(C::GlobalInputKnob, main);
    feedbackKnob = make.editBoxKnob(C::FeedbackKnob, main);
    manualVcoKnob = make.editBoxKnob(C::ManualVcoKnob, main);
    depthKnob = make.editBoxKnob(C::DepthKnob, main);
    waveformKnob = make.editBoxKnob(C::WaveformKnob, main);
    // The show button sits on the main panel. Its partner, hideExtensionsButton, is on the
    // extensions panel.
    showExtensionsButton = make.backlitKickButton(C::ShowExtensionsButton, main);
}

// This is the last builder that open calls, and blankDelayDigits follows it. That call returns
// unless all five digits were made here. Both containers here are top-level ones owned by the
// engine.
void QelVantorTavine_v2Editorr::buildReadout(EditorControlMaker& make)
{
    readoutContainer = makeContainer(static_cast<int32_t>(EditorContainer::Readout), nullptr);
    if (readoutContainer != nullptr) {
        readoutContainer->setBackgroundColor(kEditorTransparent);
        // The colour is transparent and the bitmap gives the readout its face.
        readoutContainer->setBackgroundBitmap(gBitmap150.getBitmap());
        engine->addViewContainer(readoutContainer);
    }
    readoutGlassContainer = makeContainer(static_cast<int32_t>(EditorContainer::ReadoutGlass), nullptr);
    if (readoutGlassContainer != nullptr) {
        // The glass lies over the digits and lets every click through to the knobs below.
        readoutGlassContainer->setBackgroundBitmap(gBitmap12142.getBitmap());
        // Turning the mouse off and shrinking the mouseable area to an empty rectangle both keep
        // the glass from catching clicks.
        readoutGlassContainer->setMouseEnabled(false);
        readoutGlassContainer->setMouseableArea(QelRect(0, 0, 0, 0));
    }

    if (QelViewContainer* readout = readoutContainer) {
        // The digits must be consecutive enum values from DelayDigit1 on. showDigits and
        // allDigitsExist expect every slot of delayDigits to be filled, so one missing digit stops
        // the whole read-out from updating.
        for (int32_t i = 0; i < 5; ++i)
            delayDigits[i] = make.movieMeter(static_cast<C>(static_cast<int32_t>(C::DelayDigit1) + i), readout);
        delayBlinkLed = make.indicatorLed(C::DelayBlinkLed, readout);
        x2InfLamp = make.movieMeter(C::X2InfLamp, readout);
        tempoSourceLabel = make.movieMeter(C::TempoSourceLabel, readout);
        bpmLabel = make.movieMeter(C::BpmLabel, readout);
        // followHostTempo swaps the label bitmap only when this flag changes. Starting at false
        // makes the first tick with host sync held put up the host image.
        hostTempoShown = false;
        dottedLabel = make.movieMeter(C::DottedLabel, readout);
        tripletLabel = make.movieMeter(C::TripletLabel, readout);

        // This knob shares the delay feel with delayKnob. showDelayReadout shows the knob time
        // while either of the two is being edited.
        if ((delayReadoutKnob = make.invisibleKnob(C::DelayReadoutKnob, readout)) != nullptr) {
            setDelayKnobFeel(delayReadoutKnob);
            delayReadoutKnob->setBackColor(kKnobBackground);
            delayReadoutKnob->backlightEnabled = false;
            make.place(delayReadoutKnob, controlPlace(C::DelayReadoutKnob), readout);
        }
        delayTextEdit = make.numberField(C::DelayTextEdit, readout, textFieldFont);
        // showTempoView shows exactly one of delayReadoutKnob, delayNoteReadoutKnob and tempoKnob,
        // choosing by the Control key and clockMode.
        if ((delayNoteReadoutKnob = make.invisibleKnob(C::DelayNoteReadoutKnob, readout)) != nullptr) {
            setNoteKnobFeel(delayNoteReadoutKnob);
            delayNoteReadoutKnob->backlightEnabled = false;
            make.place(delayNoteReadoutKnob, controlPlace(C::DelayNoteReadoutKnob), readout);
        }
        // Like delayNoteMenu, this menu is dropped from readoutContainer by dropClosedMenu once
        // its pop-up closes without a choice.
        delayNoteReadoutMenu = make.noteMenu(C::DelayNoteReadoutMenu, readout);
        if ((tempoKnob = make.invisibleKnob(C::TempoKnob, readout)) != nullptr) {
            // 120 BPM; the wheel moves 2 % a notch (0.07 % with Shift) and keeps turning while the control key
            // holds the tempo on the read-out.
            tempoKnob->setDefaultValue(curves::manualTempoValue(120.0));
            tempoKnob->wheelStep = 0.02;
            // With Shift, a notch is 0.02 × 0.035 = 0.0007 of the range.
            tempoKnob->fineWheelFactor = 0.035;
            tempoKnob->backlightEnabled = false;
            tempoKnob->ignoreControlWheel = false;
            tempoKnob->setBackColor(kKnobBackground);
            make.place(tempoKnob, controlPlace(C::TempoKnob), readout);
        }
        tempoTextEdit = make.numberField(C::TempoTextEdit, readout, textFieldFont);
    }
    // The glass is added to the engine after the readout and its controls, so it is the last
    // container added here.
    if (readoutGlassContainer != nullptr)
        engine->addViewContainer(readoutGlassContainer);
}
