# The preset strip above the product GUI, its commands, the zoom controls, the configuration menu and the
# preset browser.
add_library(vt_presetbar STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ABCompPresetBarControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ABCopyPresetBarControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresetBarCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresetBarConfigMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresetBarConfigMenuButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresetBarDisplay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresetBarIdle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresetBarLabelButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresetBarNameControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresetBarNudgeControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresetBarPresetMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresetBarScaleCornerControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresetBarScaleMenuButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresetBarScaleOptionMenuHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresetBarTabSwitch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresetBarUndoRedoControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelCategoryColumn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelConfigMenuGroupSwitch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelConfigMenuKickButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelDesignerLogo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelPresetBarEditor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelPresetColumns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelPresetCustomMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelPresetMenuBottomTextInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelPresetMenuGroupSwitch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TabRowDrawing.cpp)
target_link_libraries(vt_presetbar PUBLIC vt_presetbar_controls vt_gui_controls_buttons vt_gui_controls_switches
  vt_presets_manager vt_os_shell vt_warnings)
