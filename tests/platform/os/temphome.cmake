# A temporary home (HOME, XDG_CONFIG_HOME and the settings store) for tests of the user's folders and settings.
add_library(vt_test_temp_home STATIC ${CMAKE_CURRENT_LIST_DIR}/../../support/TempHome.cpp)
target_link_libraries(vt_test_temp_home PUBLIC vt_os_settings vt_warnings)
