# Knobs: filmstrip knobs, edit-box knobs, the encoder and the invisible knob.
add_library(vt_gui_controls_knobs STATIC
  ${CMAKE_CURRENT_LIST_DIR}/QelAnimKnob.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelEditBoxAnimKnob.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelEditBoxAnimKnobWithStateBacklight.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelEncoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelInvisibleKnob.cpp)
target_link_libraries(vt_gui_controls_knobs PUBLIC vt_gui_controls_text vt_gui_statics vt_parameters)
