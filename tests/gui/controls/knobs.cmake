# Knobs, the owner-drawn menu and the side-chain strip, driven through the headless frame.
vt_add_test(NAME test_gui_controls_knobs
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/KnobsTest.cpp
  LIBS vt_gui_controls_knobs vt_controlsheet_engine vt_gui_statics vt_guikit_font_leaks)
vt_add_test(NAME test_gui_controls_menu
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MenuTest.cpp
  LIBS vt_gui_controls_menu vt_controlsheet_engine vt_gui_statics vt_guikit_font_leaks)
vt_add_test(NAME test_gui_controls_sidechain
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SideChainTest.cpp
  LIBS vt_gui_controls_sidechain vt_controlsheet_engine vt_gui_statics vt_guikit_font_leaks)
