# Tests of the preset trees, the preset manager, its undo history and the preset bar's commands.
vt_add_test(NAME test_presets_manager
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PresetTestSupport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PresetTreeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PresetManagerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UndoHistoryTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PresetCommandsTest.cpp
  LIBS vt_presets_manager vt_test_temp_home)
