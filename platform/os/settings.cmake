# Per-user settings store (a locked, atomically replaced file in the XDG config folder).
add_library(vt_os_settings STATIC
  ${CMAKE_CURRENT_LIST_DIR}/SettingsStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileSettingsStore.cpp)
target_link_libraries(vt_os_settings PUBLIC vt_warnings)
