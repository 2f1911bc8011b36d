# Editor pictures: the product editor headless over the small editor window the editor's tests use.
add_library(vt_headless_editor_window STATIC ${PROJECT_SOURCE_DIR}/tests/editor/HeadlessEditorWindow.cpp)
target_link_libraries(vt_headless_editor_window PUBLIC vt_editor vt_gui_toolkit_views vt_gui_statics
  vt_presets_factory vt_warnings)

add_executable(vt_editorshot ${CMAKE_CURRENT_LIST_DIR}/editorshot/main.cpp)
target_link_libraries(vt_editorshot PRIVATE vt_headless_editor_window vt_guikit_font_leaks vt_warnings)
