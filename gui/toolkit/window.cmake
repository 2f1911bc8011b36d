# The editor window: its four layers, the frame, the deferred-update timer, the view the controller makes.
add_library(vt_gui_window STATIC
  ${CMAKE_CURRENT_LIST_DIR}/IdleUpdate_Qel_Handler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelEditGestureTags.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelFrame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelProductEditorFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelVSTGUIEditorWrapperV1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelVSTGUIEditorWrapperV1Idle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelVSTGUIEditorWrapperV2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelVSTGUIEditorWrapperV4_PresetBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelVSTGUIEditorWrapperV4Zoom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelVST3EditorWrapper.cpp)
# The controller binding is linked by whoever links the window (the bundle takes it whole).
target_link_libraries(vt_gui_window PUBLIC vt_vst3_editor vt_gui_toolkit_views vt_editor vt_presetbar
  vt_presets_settings vt_os_file_chooser vt_warnings)
