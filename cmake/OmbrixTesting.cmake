# ombrix_add_test(NAME [QT] SOURCES... LIBRARIES...): one GoogleTest executable, registered
# test by test with CTest and labelled with the name of its folder ("arithmetic", ...).
# QT tests run inside the toolkit's application object on Qt's offscreen platform, so they
# need no display.
find_package(GTest REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
include(GoogleTest)

function(ombrix_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "QT" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} ombrix_warnings)
  # Tests include their shared helpers from the project's root (tests/support/...).
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME label)
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ombrix_qt_test_main Qt6::Test)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
      PROPERTIES LABELS ${label} ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${label})
  endif()
endfunction()
