# The editor's layout table alone: the artwork generator paints the panel from it at build time.
add_library(vt_editor_layout STATIC ${CMAKE_CURRENT_LIST_DIR}/EditorLayout.cpp)
target_link_libraries(vt_editor_layout PUBLIC vt_warnings)

# The product editor: its object, open and close, layout, About page, extensions panel, tooltips, note menus.
add_library(vt_editor STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ControlTooltips.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditorControlMaker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditorViewOwnership.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelVantorTavine_v2Editorr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelEditorNoteMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelEditorOpenClose.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelEditorPages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelEditorPanels.cpp)
target_link_libraries(vt_editor PUBLIC vt_warnings vt_editor_layout vt_gui_engine vt_gui_statics vt_parameters
  vt_os_clock vt_gui_controls_buttons vt_gui_controls_knobs vt_gui_controls_meters vt_gui_controls_switches
  vt_gui_controls_text vt_gui_controls_sidechain vt_presetbar_controls vt_gui_toolkit_draw)
