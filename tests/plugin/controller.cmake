# Tests of the product controller and the VST 3 controller binding, in process.
add_library(vt_controller_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/ControllerTestSupport.cpp)
target_link_libraries(vt_controller_test_support PUBLIC vt_test_temp_home vt_os_settings vst3sdk vt_warnings)

vt_add_test(NAME test_product_controller
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProductControllerTest.cpp
  LIBS vt_controller vt_controller_test_support)

vt_add_test(NAME test_controller_wrapper
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ControllerWrapperTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ControllerHostSafetyTest.cpp
  LIBS vt_controller vt_controller_test_support)

# Through the real bundle, loaded with dlopen and driven by our host.
vt_add_test(NAME test_bundle_controller
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BundleControllerTest.cpp
  LIBS vt_render_presets vt_controller_host vt_controller_test_support vt_presets_factory vt_parameters)
target_compile_definitions(test_bundle_controller PRIVATE "VT_BUNDLE_BINARY=\"$<TARGET_FILE:vt_bundle>\"")
add_dependencies(test_bundle_controller vt_bundle)

# A controller released from a host's exit handler, through the real bundle.
vt_add_test(NAME test_controller_lifetime
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ControllerLifetimeTest.cpp
  LIBS vt_controller_host vt_host)
target_compile_definitions(test_controller_lifetime PRIVATE "VT_BUNDLE_BINARY=\"$<TARGET_FILE:vt_bundle>\"")
add_dependencies(test_controller_lifetime vt_bundle)
