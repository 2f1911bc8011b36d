# Embedded images, their resource table and the process-wide GUI objects built at load.
vt_add_test(NAME test_gui_resources
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GuiStaticsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EmbeddedImagesTest.cpp
    ${PROJECT_SOURCE_DIR}/tests/platform/guikit/DrawingLeakSuppressions.cpp
  LIBS vt_gui_statics)
