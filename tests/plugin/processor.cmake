# The processor binding, driven through our host against a recording stand-in effect.
vt_add_test(NAME test_effect_wrapper
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/QelVST3EffectWrapperTest.cpp
  LIBS vt_processor vt_host)
vt_add_test(NAME test_effect_wrapper_buses
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/QelVST3EffectWrapperBusTest.cpp
  LIBS vt_processor vt_host vt_test_counting_new)
vt_add_test(NAME test_processor_host_safety
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProcessorHostSafetyTest.cpp
  LIBS vt_processor vt_host)
