# mossfold_module(<target> [GAME] [LAUNCHER] DEPS <libs...> [TEST_DEPS <libs...>])
#
# One folder, one library: every .cpp beside the calling CMakeLists.txt is compiled into <target>,
# and every .cpp under tests/ into <target>_tests, discovered by CTest. GAME marks a library that
# belongs to the game's code image (mossfold_game); LAUNCHER one the launcher executable carries
# and exports to that image.
function(mossfold_module target)
  cmake_parse_arguments(M "GAME;LAUNCHER" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(MOSSFOLD_FUZZ)
    # clang 14 cannot place the coverage tables of split coroutines ("Cannot represent a difference
    # across sections"): files with routines are fuzzed without coverage of their own.
    foreach(src IN LISTS sources)
      file(STRINGS ${src} routines REGEX "co_await|co_return|co_yield")
      if(routines)
        set_source_files_properties(${src} PROPERTIES COMPILE_OPTIONS "-fno-sanitize=fuzzer-no-link")
      endif()
    endforeach()
  endif()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${M_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${M_DEPS})
  endif()
  if(M_GAME)
    set_property(GLOBAL APPEND PROPERTY MOSSFOLD_GAME_LIBS ${target})
  endif()
  if(M_LAUNCHER)
    set_property(GLOBAL APPEND PROPERTY MOSSFOLD_LAUNCHER_LIBS ${target})
  endif()

  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(test_sources)
    add_executable(${target}_tests ${test_sources})
    target_link_libraries(${target}_tests PRIVATE ${target} ${M_TEST_DEPS} GTest::gmock GTest::gtest_main)
    list(LENGTH test_sources test_count)
    if(MOSSFOLD_TEST_PCH AND test_count GREATER 1)
      # GoogleTest and nlohmann/json are parsed once per test binary rather than once per file.
      # A binary of one file would only pay for the header twice.
      target_precompile_headers(${target}_tests PRIVATE <gtest/gtest.h> <nlohmann/json.hpp>)
    endif()
    set(test_environment "")
    if(MOSSFOLD_SANITIZE)
      # System libraries (Mesa's llvmpipe, SDL2's D-Bus) keep memory to the end of the process.
      # The leak checker's own record of dynamically allocated thread-local blocks guesses each
      # block's bounds from the C library's layout of long ago; under this one the guess can read a
      # heap chunk's header as a range near address zero, and the tracer crashes scanning it
      # ("Tracer caught signal 11"). Without that record the blocks are still found, as the heap
      # chunks they are, through each thread's block table.
      set(test_environment "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan_suppressions.txt:intercept_tls_get_addr=0")
    endif()
    gtest_discover_tests(${target}_tests DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 300 ENVIRONMENT "${test_environment}")
  endif()
endfunction()
