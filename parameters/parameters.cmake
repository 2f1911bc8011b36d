# The parameter table, value texts, note tables and predecessor conversions.
add_library(vt_parameters STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ParameterTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParameterValueText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormatNumber.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NoteTables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LegacyConversion.cpp)
target_link_libraries(vt_parameters PUBLIC vt_warnings)

# What the controller binding, the product controller and the preset manager ask of each other (headers only).
add_library(vt_controller_interfaces INTERFACE)
target_link_libraries(vt_controller_interfaces INTERFACE vt_warnings)
