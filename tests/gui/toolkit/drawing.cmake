# Engine drawing, bitmaps and fonts realised on the kit.
vt_add_test(NAME test_gui_toolkit_drawing
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DrawContextWrapperTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResourceWrappersTest.cpp
    ${PROJECT_SOURCE_DIR}/tests/platform/guikit/DrawingLeakSuppressions.cpp
  LIBS vt_gui_toolkit_draw)
