# The factory bank (132 presets) and the preset designers' table.
add_library(vt_presets_factory STATIC
  ${CMAKE_CURRENT_LIST_DIR}/FactoryBank.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FactoryPresetsMaker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FactoryPresetsGuestA.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FactoryPresetsGuestB.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresetDesigners.cpp)
target_link_libraries(vt_presets_factory PUBLIC vt_parameters vt_warnings)
