# Cost of the editor window through the headless frame (ticks, redraws, memory per editor).
add_executable(bench_editor ${CMAKE_CURRENT_LIST_DIR}/EditorBenchmark.cpp)
target_link_libraries(bench_editor PRIVATE vt_gui_window vt_controller vt_plug_frame_host vt_warnings
  benchmark::benchmark)
