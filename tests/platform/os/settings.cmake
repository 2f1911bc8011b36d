# Tests of the per-user settings store.
vt_add_test(NAME test_os_settings_store
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FileSettingsStoreTest.cpp
  LIBS vt_os_settings)
