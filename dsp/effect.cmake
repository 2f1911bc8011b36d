# The delay effect, its two engines and its signal blocks (no VST 3 code).
add_library(vt_dsp STATIC
  ${CMAKE_CURRENT_LIST_DIR}/BypassedProcess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CleanEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClockedDelayLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConverterStage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DcBlocker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DynamicsStage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EffectParameters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EngineBlock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnvelopeFollower.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FullEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Lfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelVantorTavine_v2Effect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RandomDrift.cpp)
target_link_libraries(vt_dsp PUBLIC vt_processing_interfaces vt_parameters vt_os_clock vt_warnings)
# errno is never read: lets sqrt compile to one instruction in the sample loops.
target_compile_options(vt_dsp PRIVATE -fno-math-errno)
