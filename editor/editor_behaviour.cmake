# The product editor's behaviour: parameter display, control actions, idle and read-out, value entry.
target_sources(vt_editor PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QelEditorParameterDisplay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelEditorControlActions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelEditorIdle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelEditorValueEntry.cpp)
target_link_libraries(vt_editor PUBLIC vt_editor_logic vt_gui_controls_buttons vt_gui_controls_knobs
  vt_gui_controls_meters vt_gui_controls_switches vt_gui_controls_sidechain vt_presetbar_controls)
