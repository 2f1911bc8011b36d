# The small editor window the editor's scenarios run the product editor in (headless, recording stub).
add_library(vt_headless_editor_window STATIC ${CMAKE_CURRENT_LIST_DIR}/HeadlessEditorWindow.cpp)
target_link_libraries(vt_headless_editor_window PUBLIC vt_editor vt_gui_toolkit_views vt_gui_statics
  vt_presets_factory vt_warnings)
