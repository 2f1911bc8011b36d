# Buttons, switches, slider, LEDs and meters, driven through the headless frame.
vt_add_test(NAME test_gui_controls_library
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ButtonsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SwitchesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MetersTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FactoryKindsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextControlsTest.cpp
  LIBS vt_gui_controls_buttons vt_gui_controls_switches vt_gui_controls_meters vt_gui_toolkit_views vt_gui_statics
       vt_guikit_font_leaks)
