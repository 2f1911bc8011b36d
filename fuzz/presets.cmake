# libFuzzer targets for the preset readers: files (current and legacy), the state's bank, the clipboard.
# The readers and the parameter table they call get coverage instrumentation too, so the fuzzer
# can steer into them.
target_compile_options(vt_presets_chunk PRIVATE -fsanitize=fuzzer-no-link)
target_compile_options(vt_parameters PRIVATE -fsanitize=fuzzer-no-link)

vt_add_fuzzer(fuzz_preset_file FuzzPresetFile.cpp vt_presets_chunk)
vt_add_fuzzer(fuzz_bank_chunk FuzzBankChunk.cpp vt_presets_chunk)
vt_add_fuzzer(fuzz_clipboard_chunk FuzzClipboardChunk.cpp vt_presets_chunk)
