// Stand-ins for the editor's behaviour (parameter display, control actions, idle, value entry, read-out).
#include "editor/QelVantorTavine_v2Editorr.h"

// These bodies do nothing, so a call changes neither the editor's controls nor the host.
void QelVantorTavine_v2Editorr::parameterChanged(int32_t, double) {}
void QelVantorTavine_v2Editorr::valueChanged(int32_t, double) {}
void QelVantorTavine_v2Editorr::onIdle() {}
void QelVantorTavine_v2Editorr::showDelayDigits(double) {}
void QelVantorTavine_v2Editorr::blankDelayDigits() {}
void QelVantorTavine_v2Editorr::resetMeters() {}
void QelVantorTavine_v2Editorr::onDelayNoteKnob(int32_t, double) {}
void QelVantorTavine_v2Editorr::stepDelayNote(double, bool, bool, double) {}
void QelVantorTavine_v2Editorr::applyKnobTextEntry(QelEditBoxAnimKnob*) {}
void QelVantorTavine_v2Editorr::applyTextEntry(QelTextEdit*) {}
// Leaves the output untouched and answers false, so no text reads as a number.
bool QelVantorTavine_v2Editorr::parseNumericText(char*, double*) { return false; }
// Answers 0 replacements and leaves the text as it is.
int32_t QelVantorTavine_v2Editorr::replaceAll(char*, const char*, const char*) { return 0; }
