// Typed values: a finished entry in a knob's value box or in a number field over the read-out.
#include "editor/QelVantorTavine_v2Editorr.h"

#include "editor/EditorTag.h"
#include "editor/ValueEntry.h"
#include "gui/controls/QelEditBoxAnimKnob.h"
#include "gui/controls/QelInvisibleKnob.h"
#include "gui/controls/QelTextEdit.h"
#include "gui/engine/QelEngineTextEdit.h"
#include "gui/engine/QelMasterGraphicalEngine.h"
#include "parameters/ParameterId.h"

namespace {

// Only a text-edit engine view can release focus. A null field or any other view type is ignored.
void releaseFocus(QelBaseControl* field)
{
    if (field == nullptr)
        return;
    if (auto* view = dynamic_cast<QelEngineTextEdit*>(field->getEngineView()))
        view->releaseFocus();
}

} // namespace

// Focus is released before the text is read. evaluateValueEntry uses the knob's tag, its text and
// the current X2 and VCO factors. On success the edit goes to the id it returns, which may differ
// from the knob's tag.
void QelVantorTavine_v2Editorr::applyKnobTextEntry(QelEditBoxAnimKnob* knob)
{
    if (knob == nullptr || knob->getValueBox() == nullptr || engine == nullptr)
        return;
    releaseFocus(knob->getValueBox());
    QelEnteredValue entered{};
    if (evaluateValueEntry(knob->getTag(), knob->getValueBox()->getText(), x2Factor, vcoFactor, &entered)) {
        engine->performParameterEdit(entered.id, entered.value);
        return;
    }
    // Refused: the old text comes back, and re-sending the value makes the box show its value text again.
    knob->revertEditText();
    engine->performParameterEdit(knob->getTag(), knob->getValue());
}

void QelVantorTavine_v2Editorr::applyTextEntry(QelTextEdit* field)
{
    if (field == nullptr || engine == nullptr)
        return;
    // A field without an engine view gets tag -1.
    const int32_t tag = field->getEngineView() != nullptr ? field->getEngineView()->getTag() : -1;
    releaseFocus(field);
    QelEnteredValue entered{};
    if (evaluateValueEntry(tag, field->getText(), x2Factor, vcoFactor, &entered)) {
        engine->performParameterEdit(entered.id, entered.value);
        return;
    }
    // On refusal the field text is restored. The delay and tempo fields then re-send their knob's
    // current value so the read-out shows that value again.
    field->restoreText();
    if (tag == kTagDelayTextEdit && delayKnob != nullptr)
        engine->performParameterEdit(kDelayTime, delayKnob->getValue());
    else if (tag == kTagTempoTextEdit && tempoKnob != nullptr)
        engine->performParameterEdit(kManualTempo, tempoKnob->getValue());
}

bool QelVantorTavine_v2Editorr::parseNumericText(char* text, double* out)
{
    return ::parseNumericText(text, out);
}

// The buffer size passed is kValueEntryBufferSize, so text must hold at least that many
// characters.
int32_t QelVantorTavine_v2Editorr::replaceAll(char* text, const char* find, const char* with)
{
    return ::replaceAll(text, kValueEntryBufferSize, find, with);
}
