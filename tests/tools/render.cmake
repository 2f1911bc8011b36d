# The renderer, run in-process on tiny files through the real bundle.
vt_add_test(NAME test_renderer SOURCES ${CMAKE_CURRENT_LIST_DIR}/RendererTest.cpp LIBS vt_render)
target_compile_definitions(test_renderer PRIVATE "VT_BUNDLE_BINARY=\"$<TARGET_FILE:vt_bundle>\"")
add_dependencies(test_renderer vt_bundle)
