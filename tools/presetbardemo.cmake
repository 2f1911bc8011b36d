# The preset strip over a small headless window: used by the strip's scenario tests and by the picture tool.
add_library(vt_presetbar_stripwindow STATIC ${CMAKE_CURRENT_LIST_DIR}/presetbardemo/StripWindow.cpp)
target_link_libraries(vt_presetbar_stripwindow PUBLIC vt_presetbar vt_gui_toolkit_views vt_gui_statics vt_warnings)

# The bundle's editor window headless (controller, product editor and strip): for the pictures and the
# strip's scenarios through the real window.
add_library(vt_presetbar_editor_session STATIC ${CMAKE_CURRENT_LIST_DIR}/presetbardemo/EditorSession.cpp)
target_link_libraries(vt_presetbar_editor_session PUBLIC vt_gui_window vt_controller vt_plug_frame_host vt_warnings)

add_executable(vt_presetbar_demo ${CMAKE_CURRENT_LIST_DIR}/presetbardemo/main.cpp)
target_link_libraries(vt_presetbar_demo PRIVATE vt_presetbar_editor_session vt_guikit_font_leaks vt_warnings)
