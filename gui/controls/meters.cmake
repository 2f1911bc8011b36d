# LEDs and meters.
add_library(vt_gui_controls_meters STATIC
  ${CMAKE_CURRENT_LIST_DIR}/QelIndicatorLED.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelLEDsMeter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelMovieMeter.cpp)
target_link_libraries(vt_gui_controls_meters PUBLIC vt_gui_controls_base)
