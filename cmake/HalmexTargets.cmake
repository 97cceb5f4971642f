# Shared target settings: warnings, sanitizers, and helpers that keep each folder's CMakeLists short.

set(HALMEX_WARNINGS -Wall -Wextra)

function(halmex_settings target)
  target_compile_options(${target} PRIVATE ${HALMEX_WARNINGS})
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
  if(HALMEX_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(HALMEX_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# halmex_library(<name> SOURCES ... [DEPS ...]) : a static library of one folder.
function(halmex_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  halmex_settings(${name})
endfunction()

# halmex_test(<name> SOURCES ... [DEPS ...]) : a GoogleTest executable registered with CTest.
# Tests run on Qt's offscreen platform; the test main() sets the environment they read.
function(halmex_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE halmex_testsupport ${ARG_DEPS})
  halmex_settings(${name})
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# halmex_fuzzer(<name> SOURCES ... [DEPS ...]) : a libFuzzer target, built only with HALMEX_FUZZ (clang).
function(halmex_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT HALMEX_FUZZ)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  halmex_settings(${name})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY HALMEX_FUZZERS ${name})
endfunction()
