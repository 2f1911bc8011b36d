# The controller state's own parts: the settings trailer and the checks of a state's bytes.
add_library(vt_controller_state STATIC
  ${CMAKE_CURRENT_LIST_DIR}/QelSettingsTrailer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelControllerStateCheck.cpp)
target_link_libraries(vt_controller_state PUBLIC vt_presets_chunk vt_warnings)

# The product controller and the VST 3 edit controller binding.
add_library(vt_controller STATIC
  ${CMAKE_CURRENT_LIST_DIR}/QelVantorTavine_v2Controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelHostText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelVST3ParameterWrapper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelVST3ControllerWrapper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelVST3ControllerHostQueries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelVST3UnitParameter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelPlugViewIids.cpp)
target_link_libraries(vt_controller PUBLIC vt_controller_state vt_presets_manager vt_presets_factory vt_presets_chunk vt_presets_settings vt_parameters
  vt_controller_interfaces vst3sdk vt_warnings)
