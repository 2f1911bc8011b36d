# Tests of the product controller and the VST 3 controller binding, in process.
add_library(vt_controller_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/ControllerTestSupport.cpp)
target_link_libraries(vt_controller_test_support PUBLIC vt_os_settings vst3sdk vt_warnings)

vt_add_test(NAME test_product_controller
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProductControllerTest.cpp
  LIBS vt_controller vt_controller_test_support)

vt_add_test(NAME test_controller_wrapper
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ControllerWrapperTest.cpp
  LIBS vt_controller vt_controller_test_support)
