# The VST 3 transport adapter and the controller interfaces.
vt_add_test(NAME test_plugin_interfaces
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/QelVST3MasterAudioEffectTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControllerInterfacesTest.cpp
  LIBS vt_plugin_interfaces)
