# The product's views on the kit: control view bridge, container and factory, text and menu wrappers.
vt_add_test(NAME test_gui_toolkit_views
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ControlViewBridgeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ViewContainerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextWrappersTest.cpp
  LIBS vt_gui_toolkit_views vt_gui_statics vt_guikit_font_leaks)
