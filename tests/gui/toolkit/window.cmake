# The editor window's layers over the headless frame, bound to a real controller binding.
vt_add_test(NAME test_gui_editor_window
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EditorWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorGestureTest.cpp
  LIBS vt_gui_window vt_controller vt_controller_test_support vt_plug_frame_host vt_guikit_font_leaks)

# The same window in an X11 child window of a host's window under a private Xvfb, driven with XTest.
find_package(PkgConfig REQUIRED)
pkg_check_modules(VT_EDITOR_XTST REQUIRED IMPORTED_TARGET xtst xext)
vt_add_test(NAME test_gui_editor_x11
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EditorX11Test.cpp
    ${PROJECT_SOURCE_DIR}/tests/platform/guikit/XvfbServer.cpp
    ${PROJECT_SOURCE_DIR}/tests/platform/guikit/X11LibraryLeaks.cpp
  LIBS vt_gui_window vt_controller vt_controller_test_support vt_plug_frame_host PkgConfig::VT_EDITOR_XTST)
