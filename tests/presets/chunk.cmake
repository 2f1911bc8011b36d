# Tests of the preset chunk: writers, readers, legacy import and the file loader.
vt_add_test(NAME test_presets_chunk
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ChunkWriterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChunkReaderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LegacyPresetImportTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PresetFileLoaderTest.cpp
  LIBS vt_presets_chunk vt_presets_factory)
