// The editor's field of each control of the layout table, for tests that walk the table.
#pragma once

#include "editor/EditorLayout.h"
#include "editor/QelVantorTavine_v2Editorr.h"

class QelBaseControl;

namespace vt_test {

// Null while the GUI is closed or the control was not made.
QelBaseControl* controlOf(QelVantorTavine_v2Editorr& editor, EditorControl control);
QelViewContainer* containerOf(QelVantorTavine_v2Editorr& editor, EditorContainer container);

} // namespace vt_test
