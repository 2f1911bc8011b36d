// The preset strip: construction, opening, layout and the command table of its controls.
#include "presetbar/QelPresetBarEditor.h"

QelPresetBarEditor::QelPresetBarEditor(QelMasterGraphicalEngine* engine) : engine(engine) {}

QelPresetBarEditor::~QelPresetBarEditor() = default;

void QelPresetBarEditor::open(int, int) {}
void QelPresetBarEditor::resize(int, int) {}
void QelPresetBarEditor::valueChanged(int, double) {}
void QelPresetBarEditor::parameterChanged(int, double) {}
void QelPresetBarEditor::onIdle() {}
void QelPresetBarEditor::close() {}
void QelPresetBarEditor::updateNameDisplay() {}
