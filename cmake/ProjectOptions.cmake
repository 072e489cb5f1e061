# Compiler settings shared by every target of the project.
option(PROJECT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(PROJECT_BUILD_TESTS "Build the test suites" ON)
option(PROJECT_BUILD_BENCH "Build the benchmarks" ON)
option(PROJECT_FUZZ "Build libFuzzer targets (clang only)" OFF)
option(PROJECT_DEVELOPMENT_BUILD "A development build: the game's diagnostics are on" OFF)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# Every project target links this for warnings and floating-point rules.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow
  -ffp-contract=off -fno-fast-math)
if(DEFINED ENV{CI} AND NOT "$ENV{CI}" STREQUAL "" AND NOT "$ENV{CI}" STREQUAL "0" AND NOT "$ENV{CI}" STREQUAL "false")
  target_compile_options(project_options INTERFACE -Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # -Wrestrict: g++ 12 reports false overlaps inside std::string concatenation at -O2 and up.
  target_compile_options(project_options INTERFACE -fcoroutines -Wno-restrict)
endif()
target_include_directories(project_options INTERFACE ${CMAKE_SOURCE_DIR})
if(PROJECT_DEVELOPMENT_BUILD)
  target_compile_definitions(project_options INTERFACE PROJECT_DEVELOPMENT_BUILD)
endif()

if(PROJECT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
