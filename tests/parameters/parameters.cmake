# Parameter table, value texts, number formatting, note tables and predecessor conversions.
vt_add_test(NAME test_parameters
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ParameterTableTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParameterValueTextTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FormatNumberTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NoteTablesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LegacyConversionTest.cpp
  LIBS vt_parameters)
