# The product editor's pure logic: value entry, read-out digits, meter ballistics, nudge repeat timing, note steps.
add_library(vt_editor_logic STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ValueEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DelayReadout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadroomBallistics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NudgeAutoRepeat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NoteSteps.cpp)
target_link_libraries(vt_editor_logic PUBLIC vt_parameters vt_warnings)
