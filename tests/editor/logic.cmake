# The editor's pure logic: typed values, read-out digits, meter ballistics, nudge repeat timing.
vt_add_test(NAME test_editor_logic
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ValueEntryTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DelayReadoutTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NoteStepsTest.cpp
  LIBS vt_editor_logic)
