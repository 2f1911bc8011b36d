# libFuzzer targets for the plug-in's two states and the shared settings file.
target_compile_options(vt_controller PRIVATE -fsanitize=fuzzer-no-link)
target_compile_options(vt_controller_state PRIVATE -fsanitize=fuzzer-no-link)
target_compile_options(vt_processor PRIVATE -fsanitize=fuzzer-no-link)
target_compile_options(vt_os_settings PRIVATE -fsanitize=fuzzer-no-link)

vt_add_fuzzer(fuzz_processor_state FuzzProcessorState.cpp vt_processor vt_dsp)
vt_add_fuzzer(fuzz_controller_state FuzzControllerState.cpp vt_controller)
vt_add_fuzzer(fuzz_settings_store FuzzSettingsStore.cpp vt_os_settings)
# Nothing in the target itself refers to the view ids before the controller library is scanned,
# so the SDK's later reference would find them missing: link their one definition directly.
target_sources(fuzz_controller_state PRIVATE ${PROJECT_SOURCE_DIR}/plugin/QelPlugViewIids.cpp)
