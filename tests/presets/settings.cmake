# Tests of the global settings over a temporary settings store.
vt_add_test(NAME test_presets_settings
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GlobalSettingsTest.cpp
  LIBS vt_presets_settings)
