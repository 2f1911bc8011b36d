# Editor pictures: the bundle's editor window headless, through the real window layers.
add_executable(vt_editorshot ${CMAKE_CURRENT_LIST_DIR}/editorshot/main.cpp)
target_link_libraries(vt_editorshot PRIVATE vt_presetbar_editor_session vt_presets_factory vt_guikit_font_leaks
  vt_warnings)
