# Preset programs and the preset chunk: writers, bounded readers, the file loader and the legacy import.
add_library(vt_presets_chunk STATIC
  ${CMAKE_CURRENT_LIST_DIR}/QelPresetProgram.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelChunkHeader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChunkRecordWalker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChunkWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresetRecordParsers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BankChunkReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LegacyPresetImport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresetFileLoader.cpp)
target_link_libraries(vt_presets_chunk PUBLIC vt_parameters vt_warnings)
