# vt_add_test(NAME name SOURCES ... LIBS ...): one GoogleTest executable registered with CTest.
function(vt_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} vt_warnings GTest::gtest GTest::gtest_main GTest::gmock)
  # Tests sit above everything: they include any file by its path from the repository root.
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "VT_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# vt_publish_headers(): every target of the calling folder offers that folder's headers, included by their
# path from the repository root ("gui/engine/QelFont.h") and nothing else: a build-tree folder holds one
# link to this source folder. A library sees another folder's headers only by linking one of its libraries.
function(vt_publish_headers)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${folder})
  set(root ${PROJECT_BINARY_DIR}/headers/${name})
  if(NOT EXISTS ${root}/${folder})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  endif()
  vt_add_include_root(${root})
endfunction()

# vt_see_whole_tree(): the targets of the calling folder (tests, tools, benchmarks, fuzzers, the bundle) sit
# above every library and may include any file by its path from the repository root.
function(vt_see_whole_tree)
  vt_add_include_root(${PROJECT_SOURCE_DIR})
endfunction()

function(vt_add_include_root root)
  get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      target_include_directories(${target} INTERFACE ${root})
    elseif(type MATCHES "LIBRARY$")
      target_include_directories(${target} PUBLIC ${root})
    elseif(type STREQUAL "EXECUTABLE")
      target_include_directories(${target} PRIVATE ${root})
    endif()
  endforeach()
endfunction()
