# Shared build helpers. Each subsystem folder calls one of these with the
# libraries it depends on; sources are every .cpp file in the folder, so a new
# file needs no build edit.

# Control tables name only the members a row sets.
set(TAVENOR_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)

if(TAVENOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined -fno-sanitize=vptr)
  add_link_options(-fsanitize=address,undefined)
endif()
if(TAVENOR_FUZZ)
  # Coverage for libFuzzer in every library a fuzz target links.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

function(tavenor_add_subdirectories parent)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB children RELATIVE ${PROJECT_SOURCE_DIR}/${parent}
       CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${parent}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(child IN_LIST ARG_EXCLUDE)
      continue()
    endif()
    if(EXISTS ${PROJECT_SOURCE_DIR}/${parent}/${child}/CMakeLists.txt)
      add_subdirectory(${PROJECT_SOURCE_DIR}/${parent}/${child}
                       ${PROJECT_BINARY_DIR}/${parent}/${child})
    endif()
  endforeach()
endfunction()

function(_tavenor_sources out)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# tavenor_library(<name> DEPS <targets...>): a static library of the folder's
# sources. Headers are included from the tree root: "platform/timer.h".
function(tavenor_library name)
  cmake_parse_arguments(ARG "" "INCLUDE_ROOT" "DEPS" ${ARGN})
  _tavenor_sources(srcs)
  add_library(${name} STATIC ${srcs})
  if(NOT ARG_INCLUDE_ROOT)
    set(ARG_INCLUDE_ROOT ${PROJECT_SOURCE_DIR}/src)
  endif()
  target_include_directories(${name} PUBLIC ${ARG_INCLUDE_ROOT})
  target_compile_options(${name} PRIVATE ${TAVENOR_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# tavenor_test(<name> DEPS <targets...>): one GoogleTest binary of the
# folder's sources, run on Qt's offscreen platform; every test case becomes a
# CTest test. The test main sets TAVENOR_SOURCE_DIR and TAVENOR_BINARY_DIR in
# the environment when they are not set, so a binary run by hand finds the
# tree too.
function(tavenor_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS" ${ARGN})
  _tavenor_sources(srcs)
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${TAVENOR_WARNINGS})
  target_link_libraries(${name} PRIVATE tavenor_testsupport ${ARG_DEPS})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES
      TIMEOUT ${ARG_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# tavenor_bench(<name> DEPS <targets...>): one Google Benchmark binary; the
# cases it registers through bench/support/ratio.h are read by scripts/bench.
function(tavenor_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  _tavenor_sources(srcs)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE tavenor_benchsupport ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY TAVENOR_BENCHES ${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench/bin)
endfunction()

# tavenor_fuzz(<name> SOURCE <file> DEPS <targets...>): a libFuzzer target.
function(tavenor_fuzz name)
  cmake_parse_arguments(ARG "" "SOURCE" "DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCE})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz/bin)
endfunction()
