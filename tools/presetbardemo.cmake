# The preset strip over a small headless window: used by the strip's scenario tests and by the picture tool.
add_library(vt_presetbar_stripwindow STATIC ${CMAKE_CURRENT_LIST_DIR}/presetbardemo/StripWindow.cpp)
target_link_libraries(vt_presetbar_stripwindow PUBLIC vt_presetbar vt_gui_toolkit_views vt_gui_statics vt_warnings)

add_executable(vt_presetbar_demo ${CMAKE_CURRENT_LIST_DIR}/presetbardemo/main.cpp)
target_link_libraries(vt_presetbar_demo PRIVATE vt_presetbar_stripwindow vt_guikit_font_leaks vt_warnings)
