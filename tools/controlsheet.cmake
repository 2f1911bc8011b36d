# Controls sheet: every control kind in its states, headless, at 100 % and 200 % (out/controls-sheet.png).
add_library(vt_controlsheet_engine STATIC ${CMAKE_CURRENT_LIST_DIR}/controlsheet/SheetEngine.cpp)
target_link_libraries(vt_controlsheet_engine PUBLIC vt_gui_toolkit_views vt_warnings)

add_executable(vt_controlsheet
  ${CMAKE_CURRENT_LIST_DIR}/controlsheet/ControlSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/controlsheet/main.cpp)
target_link_libraries(vt_controlsheet PRIVATE vt_controlsheet_engine vt_controlsheet_a vt_gui_controls_knobs
  vt_gui_controls_menu vt_gui_controls_sidechain vt_guikit_font_leaks vt_warnings)
