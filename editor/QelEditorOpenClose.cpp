// Opening and closing the product GUI: the editor builds every container and control, and hands them over.
#include "editor/QelVantorTavine_v2Editorr.h"

void QelVantorTavine_v2Editorr::open() {}

void QelVantorTavine_v2Editorr::close() { clearControlPointers(); }

void QelVantorTavine_v2Editorr::setBacklightState(QelEditBoxAnimKnobWithStateBacklight*, uint8_t) {}

void QelVantorTavine_v2Editorr::openNoteMenu(QelViewContainer*, double, QelOptionMenu*, const QelNoteTable&, bool) {}
