// Control actions: what the product editor does with each control the user changes.
#include "editor/QelVantorTavine_v2Editorr.h"

#include <cstdio>

#include "editor/DelayReadout.h"
#include "editor/EditorTag.h"
#include "editor/EditorViewOps.h"
#include "editor/NoteSteps.h"
#include "editor/StateRounding.h"
#include "gui/controls/QelEncoder.h"
#include "gui/controls/QelInvisibleKnob.h"
#include "gui/controls/QelKickButton_v2.h"
#include "gui/controls/QelOnOffButton.h"
#include "gui/controls/QelOptionMenu.h"
#include "gui/controls/QelSideChainBar.h"
#include "gui/controls/QelTextEdit.h"
#include "gui/controls/QelWebLink.h"
#include "gui/engine/QelEngineTextEdit.h"
#include "gui/engine/QelMasterGraphicalEngine.h"
#include "parameters/ParameterCurves.h"
#include "parameters/ParameterId.h"

namespace {

// Every user change goes to the host as a parameter edit, and comes back through parameterChanged.
void send(QelVantorTavine_v2Editorr& e, int32_t id, double value)
{
    // Without an engine the edit is dropped; nothing here sets the control, so no local state
    // changes either.
    if (e.engine != nullptr)
        e.engine->performParameterEdit(id, value);
}

bool controlKeyHeld(QelVantorTavine_v2Editorr& e)
{
    // Stays 0 when there is no engine, so the Ctrl test then answers false and no values are
    // copied.
    int32_t buttons = 0;
    if (e.engine != nullptr)
        e.engine->getMouseButtons(&buttons);
    return (buttons & kQelControl) != 0;
}

// Sends the value a control holds; a missing control sends nothing.
void sendControlValue(QelVantorTavine_v2Editorr& e, int32_t id, QelBaseControl* control)
{
    if (control != nullptr)
        send(e, id, control->getValue());
}

// Ctrl with the Global switch copies the values on show into the other set, in a fixed order.
void copyGlobalValues(QelVantorTavine_v2Editorr& e, bool toGlobal)
{
    // toGlobal copies the normal set into the global ids; otherwise the global controls go to the
    // normal ids. A null source control skips only its own pair.
    if (toGlobal) {
        sendControlValue(e, kGlobalInput, e.inputKnob);
        sendControlValue(e, kGlobalMix, e.mixKnob);
        sendControlValue(e, kGlobalOutput, e.outputKnob);
        sendControlValue(e, kGlobalSensitivity, e.sensitivityButton);
        sendControlValue(e, kGlobalReferenceLevel, e.referenceLevelKnob);
        sendControlValue(e, kGlobalBypass, e.bypassButton);
    } else {
        sendControlValue(e, kInput, e.globalInputKnob);
        sendControlValue(e, kMix, e.globalMixKnob);
        sendControlValue(e, kOutput, e.globalOutputKnob);
        sendControlValue(e, kSensitivity, e.globalSensitivityButton);
        sendControlValue(e, kReferenceLevel, e.globalReferenceLevelKnob);
        sendControlValue(e, kBypass, e.globalBypassButton);
    }
}

QelEngineTextEdit* textView(QelBaseControl* field)
{
    // The cast answers null when the control has no view yet or its view is not a text edit, and
    // the focus calls are then skipped.
    return field != nullptr ? dynamic_cast<QelEngineTextEdit*>(field->getEngineView()) : nullptr;
}

// Puts a number field over the read-out with the whole number shown, ready for typing.
void openNumberEntry(QelVantorTavine_v2Editorr& e, QelTextEdit* field, int32_t number)
{
    if (field == nullptr)
        return;
    showControlIn(e.readoutContainer, field);
    // 16 bytes hold any int32_t in decimal with its sign: at most 11 characters plus the
    // terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    field->setText(text);
    if (QelEngineTextEdit* view = textView(field))
        view->takeFocus();
}

bool takeFlag(bool& flag)
{
    // Reads and clears a one-shot flag a control sets itself, so each double click, reset or box
    // click is acted on once.
    const bool was = flag;
    flag = false;
    return was;
}

void onDelayTimeKnob(QelVantorTavine_v2Editorr& e, double value)
{
    // The main knob's flag is checked first; the read-out knob's flag is only taken when the main
    // knob's was not set.
    bool doubleClicked = e.delayKnob != nullptr && takeFlag(e.delayKnob->doubleClicked);
    if (!doubleClicked && e.delayReadoutKnob != nullptr)
        doubleClicked = takeFlag(e.delayReadoutKnob->doubleClicked);
    if (doubleClicked) {
        // The field opens with the delay in whole milliseconds, truncated by the cast, and no edit
        // is sent for the double click.
        openNumberEntry(e, e.delayTextEdit,
                        static_cast<int32_t>(delayMsFromKnobs(e.x2Factor, e.delayValue, e.vcoFactor)));
        return;
    }
    // Inf Repeat holds the buffer and clock mode sets the time by note: a drag changes nothing then.
    if (e.infRepeat != 0 || e.clockMode != 0)
        return;
    // The knob value is clamped to the unit range before it becomes the delay-time edit.
    send(e, kDelayTime, qelLimitUnit(value));
}

void onClockModeButton(QelVantorTavine_v2Editorr& e, double value)
{
    // The tempo read-out flag is cleared before the new clock mode is sent as the button reports
    // it.
    if (e.infRepeat == 0) {
        e.tempoReadoutOn = false;
        send(e, kDelayClockMode, value);
    } else {
        // The looping buffer keeps its timing: the button goes back.
        setControlValue(e.clockModeButton, e.clockMode);
    }
}

void onDelayNudge(QelVantorTavine_v2Editorr& e, int32_t tag, double value)
{
    // Only a press or repeat acts: a release reports 0, and NaN also fails the comparison.
    if (!(value > 0.5))
        return;
    // A press reports 1.0 (1 ms); the held button's fast repeat reports 0.7 (25 ms).
    const double stepMs = value <= 0.75 ? 25.0 : 1.0;
    // The step leaves the VCO factor out: it moves the read-out by exactly 1 or 25 ms at a VCO factor of 1.
    const double step = stepMs / curves::clockedDelayRangeMs(e.x2Factor, 1.0);
    // Example: with a clocked range of 2000 ms at factor 1, a fine step is 1 / 2000 = 0.0005 of
    // the knob and a coarse one 0.0125; Down subtracts it.
    double next = e.delayValue + (tag == kTagDelayDown ? -step : step);
    // Clamped, so holding Down at 0 or Up at 1 keeps sending the edge value.
    next = qelLimitUnit(next);
    send(e, kDelayTime, next);
}

void onLfoNoteEncoder(QelVantorTavine_v2Editorr& e)
{
    QelEncoder* encoder = e.lfoNoteEncoder;
    if (encoder == nullptr)
        return;
    // A click on the encoder's value box opens the LFO note menu instead of turning; the Shift
    // flag is taken here and passed on to openNoteMenu.
    if (takeFlag(encoder->boxClicked)) {
        if (e.lfoNotePanel != nullptr && e.lfoNoteMenu != nullptr)
            e.openNoteMenu(e.lfoNotePanel, e.lfoNoteValue, e.lfoNoteMenu, kLfoNoteTable, takeFlag(encoder->shiftHeld));
        return;
    }
    // A reset goes back to the default value and drops any pending turn, so no leftover step
    // follows it.
    if (takeFlag(encoder->resetRequested)) {
        encoder->setValue(encoder->getDefaultValue());
        encoder->pendingTurn = 0.0;
        send(e, kLfoNote, encoder->getValue());
        return;
    }
    // An encoder reports turns: half the pending turn moves the note value.
    double next = encoder->getValue() + encoder->pendingTurn / 2.0;
    // The pending turn is cleared at once so each turn moves the value only once. Example: value
    // 0.4 with pendingTurn 0.1 becomes 0.45.
    encoder->pendingTurn = 0.0;
    next = qelLimitUnit(next);
    // The encoder is set locally as well as sent, so its next turn starts from the new value.
    encoder->setValue(next);
    send(e, kLfoNote, next);
}

void onTempoKnob(QelVantorTavine_v2Editorr& e, double value)
{
    // Any call lights the tempo read-out and restarts its timer from now, even when nothing is
    // sent.
    e.tempoReadoutOn = true;
    e.tempoReadoutTick = e.now();
    // While the host's tempo rules, turning only shows it.
    if (e.hostTempoShown)
        return;
    if (e.tempoKnob != nullptr && takeFlag(e.tempoKnob->doubleClicked)) {
        // A tempo outside 0..100000, or NaN, opens the field at 0, which keeps the cast to int32_t
        // in range.
        const double tempo = e.displayedTempo >= 0.0 && e.displayedTempo < 100000.0 ? e.displayedTempo : 0.0;
        openNumberEntry(e, e.tempoTextEdit, static_cast<int32_t>(tempo));
        return;
    }
    // During Inf Repeat no tempo edit goes out, yet the knob and manualTempo still follow the
    // turn.
    if (e.infRepeat == 0)
        send(e, kManualTempo, value);
    if (e.tempoKnob != nullptr)
        e.tempoKnob->setValue(value);
    // manualTempo holds the knob value converted to bpm by the manual tempo curve.
    e.manualTempo = curves::manualTempoBpm(value);
}

// A choice in a note menu: the row named by the chosen title, then the menu goes away. A title that names
// no row (a foreign or empty menu) sends nothing: ids 17 and 32 only ever hold note values.
void onNoteMenuChoice(QelVantorTavine_v2Editorr& e, QelOptionMenu* menu, QelViewContainer* container,
                      const QelNoteTable& table, int32_t id)
{
    if (menu == nullptr)
        return;
    // The choice is matched by its title, not by its index, so the menu's order need not follow
    // the table.
    const int32_t row = noteRowForTitle(table, menu->getCurrentTitle());
    if (row >= 0)
        send(e, id, noteValueForRow(row));
    // The menu is detached whether or not a row matched, so a foreign choice still closes it.
    hideControlIn(container, menu);
}

QelEditBoxAnimKnobWithStateBacklight* knobForValueBox(QelVantorTavine_v2Editorr& e, int32_t editTag)
{
    // Maps a value box's edit tag to the knob whose entry it holds; kTagLfoNoteMenu is absent here
    // because valueChanged handles it as a menu choice.
    switch (editTag) {
    case kTagInputBox: return e.inputKnob;
    case kTagMixBox: return e.mixKnob;
    case kTagOutputBox: return e.outputKnob;
    case kTagFeedbackBox: return e.feedbackKnob;
    case kTagManualVcoBox: return e.manualVcoKnob;
    case kTagDepthBox: return e.depthKnob;
    case kTagWaveformBox: return e.waveformKnob;
    case kTagLfoRateBox: return e.lfoRateKnob;
    case kTagLfoOffsetBox: return e.lfoOffsetKnob;
    case kTagGlobalInputBox: return e.globalInputKnob;
    case kTagGlobalMixBox: return e.globalMixKnob;
    case kTagGlobalOutputBox: return e.globalOutputKnob;
    case kTagReferenceLevelBox: return e.referenceLevelKnob;
    case kTagGlobalReferenceLevelBox: return e.globalReferenceLevelKnob;
    case kTagHiCutCutoffBox: return e.hiCutCutoffKnob;
    default: return nullptr;
    }
}

void onNumberFieldDone(QelVantorTavine_v2Editorr& e, QelTextEdit* field)
{
    if (field == nullptr)
        return;
    // The text is applied before focus is released and the field detached, while the field still
    // holds the entry.
    e.applyTextEntry(field);
    if (QelEngineTextEdit* view = textView(field))
        view->releaseFocus();
    hideControlIn(e.readoutContainer, field);
}

} // namespace

void QelVantorTavine_v2Editorr::valueChanged(int32_t tag, double value)
{
    // Parameter ids and the editor's own tags share this one switch; each case value stands for
    // one control.
    switch (tag) {
    case kProcess:
    case kProcessingMode:
    case kSensitivity:
    case kReferenceLevel:
    case kInput:
    case kOutput:
    case kMix:
    case kBypass:
    case kGlobalSensitivity:
    case kGlobalReferenceLevel:
    case kGlobalInput:
    case kGlobalOutput:
    case kGlobalMix:
    case kGlobalBypass:
    case kDelayX2:
    case kDelayInvert:
    case kDirectionMode:
    case kFeedback:
    case kFeedbackInvert:
    case kHiCut:
    case kHiCutCutoff:
    case kInfRepeat:
    case kManualVco:
    case kDepth:
    case kEnvInvert:
    case kWaveform:
    case kLfoRate:
    case kLfoSync:
    case kLfoOffset:
    case kNoteViewStyle:
    // These controls send their value unchanged, with no local change here.
    case kDefaultExtensionsPanel: send(*this, tag, value); break;
    case kGlobal:
        // The Global switch is sent before the copy, and the copy follows the new state: switching
        // on copies the normal set into the global ids.
        send(*this, kGlobal, value);
        if (controlKeyHeld(*this))
            copyGlobalValues(*this, roundedState(value) != 0);
        break;
    case kDelayTime: onDelayTimeKnob(*this, value); break;
    case kDelayClockMode: onClockModeButton(*this, value); break;
    case kDelayNote:
    // The read-out knob's tag is an editor tag, not a parameter id, yet it shares the handler with
    // the main delay note knob.
    case kTagDelayNoteReadoutKnob: onDelayNoteKnob(tag, value); break;
    // The reported value is ignored; the handler reads the encoder's own flags, value and pending
    // turn.
    case kLfoNote: onLfoNoteEncoder(*this); break;
    case kManualTempo: onTempoKnob(*this, value); break;
    case kSideChainIntExt:
    case kSideChainMonitor:
    case 66: // the side-chain panel's INTERNAL and EXTERNAL buttons
    case 67:
        // The side-chain bar gets the tag as is and handles its four controls itself.
        if (sideChainBar != nullptr)
            sideChainBar->controlChanged(tag, value);
        break;
    case kTagDelayDown:
    case kTagDelayUp: onDelayNudge(*this, tag, value); break;
    case kTagNoteDown:
    case kTagNoteUp: {
        QelKickButton_v2* button = tag == kTagNoteDown ? noteDownButton : noteUpButton;
        // Only a press steps; Shift held on the button lets the step land on any row instead of
        // only the short list.
        if (value > 0.5 && button != nullptr)
            stepDelayNote(button->getSpeedFactor(), tag == kTagNoteDown, button->isShiftHeld(), delayNoteValue);
        break;
    }
    case kTagDelayNoteMenu:
        onNoteMenuChoice(*this, delayNoteMenu, noteNudgeContainer, kDelayNoteTable, kDelayNote);
        break;
    case kTagDelayNoteReadoutMenu:
        onNoteMenuChoice(*this, delayNoteReadoutMenu, readoutContainer, kDelayNoteTable, kDelayNote);
        break;
    case kTagLfoNoteMenu: onNoteMenuChoice(*this, lfoNoteMenu, lfoNotePanel, kLfoNoteTable, kLfoNote); break;
    case kTagShowExtensions:
    case kTagHideExtensions:
        // Only presses act; both buttons write the one show/hide parameter, 1 to show and 0 to
        // hide.
        if (value > 0.5)
            send(*this, kShowHideExtensions, tag == kTagShowExtensions ? 1.0 : 0.0);
        break;
    case kTagInputBox:
    case kTagMixBox:
    case kTagOutputBox:
    case kTagFeedbackBox:
    case kTagManualVcoBox:
    case kTagDepthBox:
    case kTagWaveformBox:
    case kTagLfoRateBox:
    case kTagLfoOffsetBox:
    case kTagGlobalInputBox:
    case kTagGlobalMixBox:
    case kTagGlobalOutputBox:
    case kTagReferenceLevelBox:
    case kTagGlobalReferenceLevelBox:
    case kTagHiCutCutoffBox:
        // The tag is mapped back to its knob; a missing knob skips the entry.
        if (QelEditBoxAnimKnobWithStateBacklight* knob = knobForValueBox(*this, tag))
            applyKnobTextEntry(knob);
        break;
    case kTagDelayTextEdit: onNumberFieldDone(*this, delayTextEdit); break;
    case kTagTempoTextEdit: onNumberFieldDone(*this, tempoTextEdit); break;
    case kTagAbout:
        // Each page button only acts from its own page, so a click after the page has switched
        // sends nothing.
        if (pageState == kPageMain)
            send(*this, kShowAboutPage, 1.0);
        break;
    case kTagAboutClose:
        if (pageState == kPageAbout)
            send(*this, kShowMainPage, 1.0);
        break;
    case kTagSiteLink: openWebLink(nullptr); break;
    default:
        // Read-outs, lamps, meters and tags without a control of this editor.
        break;
    }
}

void QelVantorTavine_v2Editorr::onDelayNoteKnob(int32_t tag, double value)
{
    // One handler serves both delay note knobs; readout picks the read-out container and menu
    // instead of the nudge cluster's.
    const bool readout = tag == kTagDelayNoteReadoutKnob;
    QelInvisibleKnob* knob = readout ? delayNoteReadoutKnob : delayNoteKnob;
    if (knob == nullptr)
        return;
    // Both flags are taken on every call, so a Shift or wheel flag never carries over to the next
    // report.
    const bool allRows = takeFlag(knob->shiftHeld);
    const bool wheel = takeFlag(knob->wheelUsed);
    if (!wheel) {
        // A press (these knobs report each press) or a drag step: offer the note menu.
        openNoteMenu(readout ? readoutContainer : noteNudgeContainer, delayNoteValue,
                     readout ? delayNoteReadoutMenu : delayNoteMenu, kDelayNoteTable, allRows);
        return;
    }
    // The wheel's direction comes from the knob's direction, with 0 counted as upwards; -1 from
    // the search sends nothing.
    const int32_t row = wheelNoteRow(kDelayNoteTable, value, knob->direction >= 0.0, allRows);
    if (row >= 0)
        send(*this, kDelayNote, noteValueForRow(row));
}

void QelVantorTavine_v2Editorr::stepDelayNote(double speedFactor, bool decrement, bool allRows, double current)
{
    // current is the note value the caller passes, delayNoteValue for the nudge buttons; a -1 row
    // sends nothing.
    const int32_t row = steppedNoteRow(kDelayNoteTable, current, speedFactor, decrement, allRows);
    if (row >= 0)
        send(*this, kDelayNote, noteValueForRow(row));
}
