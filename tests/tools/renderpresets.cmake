# The renderer's preset options, preset lookup and listing, and runs through presets.
vt_add_test(NAME test_render_presets
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PresetRenderingTest.cpp
  LIBS vt_render_presets vt_render vt_controller_test_support vt_presets_chunk)
target_compile_definitions(test_render_presets PRIVATE "VT_BUNDLE_BINARY=\"$<TARGET_FILE:vt_bundle>\"")
add_dependencies(test_render_presets vt_bundle)
