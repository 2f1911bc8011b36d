# CPU cost of the delay effect per stereo frame (modes 0..3: Clean, Legacy, Lims, Full).
add_executable(bench_effect ${CMAKE_CURRENT_LIST_DIR}/EffectBenchmark.cpp)
target_link_libraries(bench_effect PRIVATE vt_dsp vt_warnings benchmark::benchmark)
