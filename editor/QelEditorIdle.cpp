// Editor idle: the delay read-out (ms, tempo or note), lamps, tempo view, host tempo and nudge auto-repeat.
#include "editor/QelVantorTavine_v2Editorr.h"

#include "editor/DelayReadout.h"
#include "editor/EditorTag.h"
#include "editor/EditorViewOps.h"
#include "editor/NudgeAutoRepeat.h"
#include "gui/controls/QelEditBoxAnimKnobWithStateBacklight.h"
#include "gui/controls/QelInvisibleKnob.h"
#include "gui/controls/QelKickButton_v2.h"
#include "gui/controls/QelMovieMeter.h"
#include "gui/controls/QelOptionMenu.h"
#include "gui/engine/QelEngineOptionMenu.h"
#include "gui/engine/QelMasterGraphicalEngine.h"
#include "gui/resources/GuiStatics.h"
#include "parameters/ParameterCurves.h"
#include "parameters/ParameterId.h"

namespace {

constexpr uint32_t kTempoReadoutHoldMs = 500;
constexpr uint32_t kBlinkPhaseMs = 500;
// Host sync must have held this long after a meter reset before the host's tempo rules.
constexpr uint32_t kHostTempoHoldOffMs = 500;

// A note menu whose pop-up closed without a choice leaves its container.
void dropClosedMenu(QelOptionMenu* menu, QelViewContainer* container)
{
    if (menu == nullptr || container == nullptr || !isControlAttached(menu))
        return;
    auto* view = dynamic_cast<QelEngineOptionMenu*>(menu->getEngineView());
    if (view != nullptr && !view->isPopupOpen())
        container->removeControl(menu);
}

void showTempoView(QelVantorTavine_v2Editorr& e, int32_t buttons)
{
    if (e.delayReadoutKnob == nullptr || e.tempoKnob == nullptr)
        return;
    QelViewContainer* readout = e.readoutContainer;
    if ((buttons & kQelControl) != 0) {
        hideControlIn(readout, e.delayReadoutKnob);
        hideControlIn(readout, e.delayNoteReadoutKnob);
        showControlIn(readout, e.tempoKnob);
        e.tempoReadoutOn = true;
        updateControlValue(e.tempoSourceLabel, 1.0);
    } else if (e.clockMode != 0) {
        hideControlIn(readout, e.tempoKnob);
        hideControlIn(readout, e.delayReadoutKnob);
        showControlIn(readout, e.delayNoteReadoutKnob);
        updateControlValue(e.tempoSourceLabel, 1.0);
    } else {
        hideControlIn(readout, e.tempoKnob);
        hideControlIn(readout, e.delayNoteReadoutKnob);
        showControlIn(readout, e.delayReadoutKnob);
        updateControlValue(e.tempoSourceLabel, 0.0);
    }
}

// A held nudge button repeats its press. The polled left button must still be down: a mouse-up lost on
// the way (released outside the window, a grab taken away) must not repeat for ever, nor wake up again
// with the next long press elsewhere.
void repeatNudge(QelKickButton_v2* button, bool delayButton, uint32_t now, int32_t buttons)
{
    if (button == nullptr || !button->isPressed())
        return;
    if ((buttons & kQelLeftButton) == 0) {
        // The release that never came: the button lets go as on a mouse-up.
        QelPoint where;
        QelButtonState none = 0;
        button->onMouseUp(where, none);
        return;
    }
    const uint32_t held = now - button->getPressTime();
    if (held <= 500)
        return;
    button->setShiftHeld((buttons & kQelShift) != 0);
    const QelNudgeRepeat repeat = nudgeRepeatFor(delayButton, held, now - button->getLastRepeatTime());
    if (!repeat.fire)
        return;
    button->setLastRepeatTime(now);
    button->setValue(repeat.value);
    button->notifyValueChanged();
    button->setValue(0.0);
}

void followHostTempo(QelVantorTavine_v2Editorr& e, uint32_t now)
{
    if (e.tempoSourceLabel == nullptr)
        return;
    if (e.hostSync && now - e.meterResetTick > kHostTempoHoldOffMs) {
        if (!e.hostTempoShown)
            e.tempoSourceLabel->setBitmap(gBitmap142.getBitmap());
        e.hostTempoShown = true;
        e.parameterChanged(kManualTempo, curves::manualTempoValue(e.displayedTempo));
    } else {
        if (e.hostTempoShown)
            e.tempoSourceLabel->setBitmap(gBitmap143.getBitmap());
        e.hostTempoShown = false;
    }
}

bool allDigitsExist(const QelVantorTavine_v2Editorr& e)
{
    for (QelMovieMeter* digit : e.delayDigits)
        if (digit == nullptr)
            return false;
    return true;
}

void showDigits(QelVantorTavine_v2Editorr& e, const QelReadoutDigits& digits)
{
    if (!allDigitsExist(e))
        return;
    for (int32_t i = 0; i < kReadoutDigitCount; ++i)
        updateControlValue(e.delayDigits[i], digitMeterValue(digits[static_cast<size_t>(i)]));
}

void showNoteReadout(QelVantorTavine_v2Editorr& e, uint32_t now)
{
    // The hardware style shows the real length, the music style the nominal note with its dot or triplet.
    const int32_t n = e.brenmarNoteView ? e.noteLengthNumerator : e.shownNumerator;
    const int32_t d = e.brenmarNoteView ? e.noteLengthDenominator : e.shownDenominator;
    if (e.dottedLabel != nullptr && e.tripletLabel != nullptr) {
        updateControlValue(e.dottedLabel, !e.brenmarNoteView && e.noteDotted ? 1.0 : 0.0);
        updateControlValue(e.tripletLabel, !e.brenmarNoteView && e.noteTriplet ? 1.0 : 0.0);
    }
    showDigits(e, delayDigitsForNote(n, d));
    // A note longer than the unit can hold blinks.
    if (noteLengthMs(n, d, e.displayedTempo) > curves::kMaxDelayMs) {
        if (now - e.blinkTick >= kBlinkPhaseMs) {
            e.blinkTick = now;
            e.blinkOn = !e.blinkOn;
        }
        if (e.blinkOn)
            e.blankDelayDigits();
    }
}

bool isEditingControl(QelBaseControl* control)
{
    return control != nullptr && control->isEditing();
}

void showDelayReadout(QelVantorTavine_v2Editorr& e, const QelPoint& mouse)
{
    double ms = e.reportedDelayMs;
    if (e.delayKnob != nullptr && e.delayReadoutKnob != nullptr && e.manualVcoKnob != nullptr) {
        const QelRect& r = e.readoutRect;
        const bool mouseOver = mouse.x >= r.left && mouse.x <= r.right && mouse.y >= r.top && mouse.y <= r.bottom;
        // While the user sets the time, or no audio runs, the knobs' time shows rather than the processor's.
        if (mouseOver || isEditingControl(e.delayKnob) || isEditingControl(e.delayReadoutKnob) ||
            isEditingControl(e.manualVcoKnob) || !e.audioActive)
            ms = delayMsFromKnobs(e.x2Factor, e.delayValue, e.vcoFactor);
    }
    e.showDelayDigits(ms);
}

} // namespace

void QelVantorTavine_v2Editorr::onIdle()
{
    const uint32_t tick = now();
    dropClosedMenu(delayNoteMenu, noteNudgeContainer);
    dropClosedMenu(delayNoteReadoutMenu, readoutContainer);
    if (pageState != kPageMain || mainContainer == nullptr || readoutContainer == nullptr)
        return;

    QelPoint mouse(0, 0);
    int32_t buttons = 0;
    if (engine != nullptr) {
        engine->getMousePosition(&mouse);
        engine->getMouseButtons(&buttons);
    }

    showTempoView(*this, buttons);

    repeatNudge(delayUpButton, true, tick, buttons);
    repeatNudge(delayDownButton, true, tick, buttons);
    repeatNudge(noteUpButton, false, tick, buttons);
    repeatNudge(noteDownButton, false, tick, buttons);

    // Frames: dark, X2, Inf Repeat, both.
    updateControlValue(x2InfLamp, (delayX2Value + infRepeatLamp) / 3.0);

    followHostTempo(*this, tick);

    if (tempoReadoutOn) {
        // This tick still shows the tempo.
        if (tick - tempoReadoutTick > kTempoReadoutHoldMs)
            tempoReadoutOn = false;
        showDelayDigits(displayedTempo);
        updateControlValue(bpmLabel, 1.0);
        return;
    }
    updateControlValue(bpmLabel, 0.0);
    if (clockMode != 0)
        showNoteReadout(*this, tick);
    else
        showDelayReadout(*this, mouse);
}

void QelVantorTavine_v2Editorr::showDelayDigits(double number)
{
    showDigits(*this, delayDigitsForNumber(number));
    if (dottedLabel != nullptr && tripletLabel != nullptr) {
        updateControlValue(dottedLabel, 0.0);
        updateControlValue(tripletLabel, 0.0);
    }
}

void QelVantorTavine_v2Editorr::blankDelayDigits()
{
    if (!allDigitsExist(*this))
        return;
    for (QelMovieMeter* digit : delayDigits)
        updateControlValue(digit, 1.0);
}
