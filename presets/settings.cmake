# Global settings (numbered settings, zoom, hints, clipboard value, manual path) over the settings store.
add_library(vt_presets_settings STATIC ${CMAKE_CURRENT_LIST_DIR}/GlobalSettings.cpp)
target_link_libraries(vt_presets_settings PUBLIC vt_os_settings vt_parameters vt_warnings)
