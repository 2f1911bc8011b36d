# The X11 frame under a private Xvfb, driven with XTest and compared with the headless frame.
find_package(PkgConfig REQUIRED)
pkg_check_modules(VT_XTST REQUIRED IMPORTED_TARGET xtst)
vt_add_test(NAME test_guikit_x11
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/X11FrameTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/XvfbServer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/X11LibraryLeaks.cpp
  LIBS vt_kitdemo_tree vt_guikit_x11 PkgConfig::VT_XTST)
