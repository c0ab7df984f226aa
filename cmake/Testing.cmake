include(GoogleTest)
find_package(GTest REQUIRED)

# One test program per folder of tests/: every .cpp file in it, linked with the given libraries.
function(varendal_test_suite name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARG_LIBS} varendal_test_support GTest::gtest GTest::gtest_main GTest::gmock)
  varendal_warnings(test_${name})
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "VARENDAL_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")
endfunction()
