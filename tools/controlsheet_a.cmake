# The buttons, switches, slider, texts, LEDs and meters rendered headless with the artwork (for the controls sheet).
add_library(vt_controlsheet_a STATIC ${CMAKE_CURRENT_LIST_DIR}/controlsheet/ControlsAShowcase.cpp)
target_link_libraries(vt_controlsheet_a PUBLIC vt_gui_controls_buttons vt_gui_controls_switches vt_gui_controls_meters
                      vt_gui_statics vt_warnings)

