# Switches and the slider.
add_library(vt_gui_controls_switches STATIC
  ${CMAKE_CURRENT_LIST_DIR}/QelHorizontalSlider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelHorizontalSwitch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelHorizontalSwitch_ReturnToFirstPosition.cpp)
target_link_libraries(vt_gui_controls_switches PUBLIC vt_gui_controls_base)
