# vt_add_test(NAME name SOURCES ... LIBS ...): one GoogleTest executable registered with CTest.
function(vt_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} vt_warnings GTest::gtest GTest::gtest_main GTest::gmock)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "VT_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
