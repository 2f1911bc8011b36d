# Side-chain strip: its label and monitor buttons, its meter, and the bar that builds and drives them.
add_library(vt_gui_controls_sidechain STATIC
  ${CMAKE_CURRENT_LIST_DIR}/QelSideChainBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelSideChainMeter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SideChainBarLabelButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SideChainBarMonitorButton.cpp)
target_link_libraries(vt_gui_controls_sidechain PUBLIC vt_gui_controls_buttons vt_gui_controls_switches vt_gui_statics)
