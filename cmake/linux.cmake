# Native Linux build: the simulated world, tests, tools and benchmarks.
file(GLOB QUILL_SIM_SOURCES CONFIGURE_DEPENDS src/sim/*.cpp)
add_library(quill_sim STATIC ${QUILL_SIM_SOURCES})
target_link_libraries(quill_sim PUBLIC quill_core)

# The whole program on the stand-in in the simulated world: quill-sim and the
# end-to-end tests share it.
file(GLOB QUILL_PLAY_SOURCES CONFIGURE_DEPENDS tools/quill_sim/*.cpp)
list(FILTER QUILL_PLAY_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(quill_play STATIC ${QUILL_PLAY_SOURCES})
target_include_directories(quill_play PUBLIC .)
target_link_libraries(quill_play PUBLIC quill_sim standin_core)
add_executable(quill-sim tools/quill_sim/main.cpp)
target_link_libraries(quill-sim PRIVATE quill_play)

find_package(GTest REQUIRED)
file(GLOB_RECURSE QUILL_TEST_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
list(FILTER QUILL_TEST_SOURCES EXCLUDE REGEX "/tests/wine/")
# The sanitized build runs every test but the long runs of simulated play; the
# release build runs those (they include e2e/long_run.h), and the other tests
# of their files with them, and compiles no other test file.
set(QUILL_TEST_SET "all" CACHE STRING "Test files to build: all, or long-runs (those with long runs of play)")
set_property(CACHE QUILL_TEST_SET PROPERTY STRINGS all long-runs)
if(QUILL_TEST_SET STREQUAL "long-runs")
  foreach(source ${QUILL_TEST_SOURCES})
    file(STRINGS ${source} long_run_include REGEX "^#include \"e2e/long_run\\.h\"")
    if(NOT long_run_include)
      list(REMOVE_ITEM QUILL_TEST_SOURCES ${source})
    endif()
  endforeach()
elseif(NOT QUILL_TEST_SET STREQUAL "all")
  message(FATAL_ERROR "QUILL_TEST_SET is all or long-runs, not ${QUILL_TEST_SET}")
endif()
add_executable(quill_tests ${QUILL_TEST_SOURCES})
target_include_directories(quill_tests PRIVATE tests)
if(QUILL_SANITIZE)
  # The test program's own sources go without UndefinedBehaviorSanitizer (it
  # costs a third of their compile time, in the gtest macros' code); the
  # libraries they run (the core, the simulated world, the stand-in, the
  # tools') keep both sanitizers, and AddressSanitizer watches the tests'
  # memory too.
  target_compile_options(quill_tests PRIVATE -fno-sanitize=undefined)
endif()
# Most test files include these; parsed once instead of in every file.
target_precompile_headers(quill_tests PRIVATE
  <gtest/gtest.h> <algorithm> <functional> <optional> <random> <string> <string_view> <vector>)
target_compile_definitions(quill_tests PRIVATE QUILL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                               QUILL_BINARY_DIR="${CMAKE_BINARY_DIR}")
target_link_libraries(quill_tests PRIVATE quill_play GTest::gtest GTest::gmock GTest::gtest_main)
# Little CMS is the tests' independent witness of colour conversions; the
# program itself converts on its own.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LCMS2 REQUIRED IMPORTED_TARGET lcms2)
target_link_libraries(quill_tests PRIVATE PkgConfig::LCMS2)
# The tests read quill-inspect's command line and run both tools to see how they answer.
target_sources(quill_tests PRIVATE tools/quill_inspect/options.cpp)
# The tests write the stand-in's pictures for the browser and read them back.
target_sources(quill_tests PRIVATE tools/standin_frames/frame_set.cpp tools/standin_frames/png_file.cpp)
add_dependencies(quill_tests quill-sim quill-inspect)
target_compile_definitions(quill_tests PRIVATE QUILL_SIM_EXE="$<TARGET_FILE:quill-sim>"
                                               QUILL_INSPECT_EXE="$<TARGET_FILE:quill-inspect>")
# standin-frames writes the stand-in's pictures as PNG files for showing in a
# real browser (tests/chromium/shots.sh).
add_executable(standin-frames
  tools/standin_frames/main.cpp tools/standin_frames/frame_set.cpp tools/standin_frames/png_file.cpp)
target_link_libraries(standin-frames PRIVATE standin_core)

enable_testing()
include(GoogleTest)
# Listed when ctest runs, not at every build: the sanitized build runs its
# tests in shards of its own (scripts/gtest_shards.sh) and never lists them.
gtest_discover_tests(quill_tests DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST)

# Benchmarks measure the release build; the sanitized build leaves them out.
find_package(benchmark QUIET)
if(benchmark_FOUND AND NOT QUILL_SANITIZE)
  file(GLOB QUILL_BENCH_SOURCES CONFIGURE_DEPENDS bench/*.cpp)
  foreach(source ${QUILL_BENCH_SOURCES})
    get_filename_component(name ${source} NAME_WE)
    add_executable(bench_${name} ${source})
    target_link_libraries(bench_${name} PRIVATE quill_sim standin_core benchmark::benchmark)
  endforeach()
  # Draws its level with the tests' painter of boards.
  target_sources(bench_colour_bench PRIVATE tests/board/board_rig.cpp)
  target_include_directories(bench_colour_bench PRIVATE tests)
endif()
