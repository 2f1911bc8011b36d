# Preset trees and the user preset folder, the preset manager with its undo history and the preset
# bar's Save, Copy and Paste.
add_library(vt_presets_manager STATIC
  ${CMAKE_CURRENT_LIST_DIR}/QelPresetTree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelFactoryTrees.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelUserPresetScan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelUserPresetFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelPresetEntryValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelPresetManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelPresetManagerUndo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelPresetManagerCommands.cpp)
target_link_libraries(vt_presets_manager PUBLIC vt_presets_chunk vt_presets_factory vt_presets_settings vt_parameters vt_os_shell vt_os_clock vt_warnings)
