# libFuzzer targets for the preset readers: files (current and legacy), the state's bank, the clipboard.
# The readers and the parameter table they call get coverage instrumentation too, so the fuzzer
# can steer into them.
target_compile_options(vt_presets_chunk PRIVATE -fsanitize=fuzzer-no-link)
target_compile_options(vt_parameters PRIVATE -fsanitize=fuzzer-no-link)

function(vt_add_preset_fuzzer name source)
  add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${source})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE vt_presets_chunk vt_warnings)
endfunction()

vt_add_preset_fuzzer(fuzz_preset_file FuzzPresetFile.cpp)
vt_add_preset_fuzzer(fuzz_bank_chunk FuzzBankChunk.cpp)
vt_add_preset_fuzzer(fuzz_clipboard_chunk FuzzClipboardChunk.cpp)
