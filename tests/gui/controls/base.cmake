# Control base and the text controls.
vt_add_test(NAME test_gui_controls_base
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ControlBaseTest.cpp
  LIBS vt_gui_controls_text vt_gui_statics vt_guikit_font_leaks)
