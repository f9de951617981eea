# ombrix_add_test(NAME SOURCES... LIBRARIES...): one GoogleTest executable, registered
# test by test with CTest and labelled with the name of its folder ("arithmetic", ...).
find_package(GTest REQUIRED)
include(GoogleTest)

function(ombrix_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest_main ombrix_warnings)
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME label)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${label})
endfunction()
