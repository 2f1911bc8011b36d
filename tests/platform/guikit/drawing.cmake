# GUI kit drawing: contexts, bitmaps, pixel access, offscreen contexts, text and fonts.
vt_add_test(NAME test_guikit_drawing
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DrawContextTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BitmapTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawingLeakSuppressions.cpp
  LIBS vt_guikit_draw)
