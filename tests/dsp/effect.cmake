# Tests of the delay effect, its engines and signal blocks.
vt_add_test(NAME test_dsp_effect
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SignalMathTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConverterStageTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DcBlockerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DynamicsStageTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EnvelopeFollowerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RandomDriftTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LfoTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SmoothedValuesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VariableClockTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoopFiltersTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClockedDelayLineTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EffectTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EngineTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StereoMathTest.cpp
  LIBS vt_dsp)
# Every configuration at full depth with hostile input; its own binary so it runs in parallel.
vt_add_test(NAME test_dsp_stress SOURCES ${CMAKE_CURRENT_LIST_DIR}/StressTest.cpp LIBS vt_dsp)
# Replaces the global operator new: kept apart so no other test runs with the counting allocator.
vt_add_test(NAME test_dsp_allocation SOURCES ${CMAKE_CURRENT_LIST_DIR}/AllocationTest.cpp LIBS vt_dsp vt_test_counting_new)
# Renders of every mode and setting compared with the stored reference renders.
vt_add_test(NAME test_dsp_reference SOURCES ${CMAKE_CURRENT_LIST_DIR}/ReferenceRenderTest.cpp LIBS vt_dsp)
