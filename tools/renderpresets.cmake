# The renderer's presets: listing the trees, finding a preset, loading it through the controller.
add_library(vt_render_presets STATIC
  ${CMAKE_CURRENT_LIST_DIR}/render/PresetOptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/PresetRendering.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/UserPresetReview.cpp)
target_link_libraries(vt_render_presets PUBLIC vt_controller_host vt_controller_state vt_presets_manager
  vt_presets_factory vt_presets_chunk vt_parameters vt_warnings)
