# The libFuzzer build: the core with coverage and the sanitizers, and one
# fuzz target for each fuzz/*.cpp. Only clang builds it; the tests,
# benchmarks and Windows programs are left out.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The fuzz build needs clang (the fuzz preset uses clang++-16), not ${CMAKE_CXX_COMPILER_ID}")
endif()

set(QUILL_FUZZ_LIBRARY_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
set(QUILL_FUZZ_TARGET_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

target_compile_options(quill_core PRIVATE ${QUILL_FUZZ_LIBRARY_FLAGS})
# Nothing here needs the stand-in or the inspection tool.
set_target_properties(standin_core quill-inspect PROPERTIES EXCLUDE_FROM_ALL ON)

# The command lines of the two tools, compiled into their fuzz target alone.
set(QUILL_FUZZ_EXTRA_SOURCES_command_lines tools/quill_sim/command_line.cpp tools/quill_inspect/options.cpp)

file(GLOB QUILL_FUZZ_SOURCES CONFIGURE_DEPENDS fuzz/*.cpp)
foreach(source ${QUILL_FUZZ_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_executable(fuzz_${name} ${source} ${QUILL_FUZZ_EXTRA_SOURCES_${name}})
  target_include_directories(fuzz_${name} PRIVATE . fuzz)
  target_compile_options(fuzz_${name} PRIVATE ${QUILL_FUZZ_TARGET_FLAGS})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_${name} PRIVATE quill_core)
endforeach()
