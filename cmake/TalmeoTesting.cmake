# talmeo_add_gtest(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable, its cases registered with ctest one by one.
include(GoogleTest)
function(talmeo_add_gtest name)
  if(NOT TALMEO_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                                  ENVIRONMENT_MODIFICATION "LC_ALL=set:C")
endfunction()
