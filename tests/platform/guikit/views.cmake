# GUI kit views: routing, repainting and zoom, text editing, option menus.
vt_add_test(NAME test_guikit_views
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FrameRoutingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FrameRepaintTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextEditTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OptionMenuTest.cpp
  LIBS vt_guikit_views vt_guikit_font_leaks)
