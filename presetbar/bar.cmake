# The preset strip above the product GUI, its commands, the configuration menu and the preset browser.
add_library(vt_presetbar STATIC
  ${CMAKE_CURRENT_LIST_DIR}/QelPresetBarEditor.cpp)
target_link_libraries(vt_presetbar PUBLIC vt_presetbar_controls vt_presets_manager vt_warnings)
