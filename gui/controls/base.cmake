# Control base: QelBaseControl, kinds and button bits, QelCustomControl, drawBacklight.
add_library(vt_gui_controls_base STATIC
  ${CMAKE_CURRENT_LIST_DIR}/QelBaseControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelControlStartValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelDrawBacklight.cpp)
target_link_libraries(vt_gui_controls_base PUBLIC vt_warnings vt_gui_engine vt_parameters vt_presets_factory)
