# Owner-drawn controls of the preset strip and the configuration menu, and their drawing helpers.
add_library(vt_presetbar_controls STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ConfigMenuRow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresetBarBasicControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresetBarDrawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelConfigMenu2waySwitch.cpp)
target_link_libraries(vt_presetbar_controls PUBLIC vt_gui_controls_menu vt_gui_statics vt_warnings)
