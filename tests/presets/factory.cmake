# Tests of the factory bank and the designer table.
vt_add_test(NAME test_presets_factory
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FactoryBankTest.cpp
  LIBS vt_presets_factory)
