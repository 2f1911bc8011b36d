# The editor window's layers over the headless frame, bound to a real controller binding.
vt_add_test(NAME test_gui_editor_window
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EditorWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorGestureTest.cpp
  LIBS vt_gui_window vt_controller vt_controller_test_support vt_plug_frame_host vt_guikit_font_leaks)
