# Test helpers. Every suite is one GoogleTest executable.
if(PROJECT_BUILD_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

# Umbrella target for the checks that also run with clang (coroutines, fuzzers).
if(NOT TARGET clang-checks)
  add_custom_target(clang-checks)
endif()

# project_add_test(<name> SOURCES ... [LIBS ...] [LABELS ...] [CLANG])
#   CLANG: the suite is also part of the clang build (label "clang").
function(project_add_test name)
  cmake_parse_arguments(ARG "CLANG" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE project_options ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set(labels ${ARG_LABELS})
  if(ARG_CLANG)
    list(APPEND labels clang)
    add_dependencies(clang-checks ${name})
  endif()
  set(props ENVIRONMENT "PROJECT_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  if(labels)
    string(REPLACE ";" "\\;" labels_escaped "${labels}")
    list(APPEND props LABELS "${labels_escaped}")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${props})
endfunction()
