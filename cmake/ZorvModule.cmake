# zorv_module(<name> DEPS <libs...> [TEST_DEPS <libs...>] [ROOMS <subfolders...>] [STANDALONE_TESTS])
# DEPS is the one statement of what the module may include: scripts/check-includes reads it.
# STANDALONE_TESTS: the test binary does not link platform_testing (for the layers below it).
# One static library from the folder's *.cpp files, and one GoogleTest binary from its *_test.cpp files.
# ROOMS: subfolders whose files belong to the same library (a large feature sorted by screen).
set(ZORV_TEST_ENV
  "SDL_VIDEODRIVER=dummy"
  "SDL_AUDIODRIVER=dummy"
  "ZORV_RESOURCES=${PROJECT_SOURCE_DIR}/resources"
  "ZORV_TEST_OUTPUT=${PROJECT_BINARY_DIR}"
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp"
  "ASAN_OPTIONS=detect_leaks=1")
# gtest_discover_tests reads PROPERTIES as key/value pairs, so a plain list would pass only its first
# variable to the tests. The list goes through three expansions on its way to each test (the call,
# the discovery script, set_tests_properties), so each separator is escaped three times over.
string(REPLACE ";" [[\\\\\\\;]] ZORV_TEST_ENV_ONE "${ZORV_TEST_ENV}")

# The standard headers nearly every file includes, parsed once per module instead of once per file.
set(ZORV_PCH_HEADERS <algorithm> <cstdint> <functional> <map> <memory> <optional> <string> <string_view>
  <unordered_map> <utility> <vector>)

function(zorv_module name)
  cmake_parse_arguments(M "STANDALONE_TESTS" "" "DEPS;TEST_DEPS;ROOMS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(room IN LISTS M_ROOMS)
    file(GLOB room_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${room}/*.cpp)
    file(GLOB room_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${room}/*_test.cpp)
    list(APPEND sources ${room_sources})
    list(APPEND tests ${room_tests})
  endforeach()
  if(tests)
    list(REMOVE_ITEM sources ${tests})
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    # Headers only (so far).
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR})
  if(ZORV_PCH AND sources)
    target_precompile_headers(${name} PRIVATE ${ZORV_PCH_HEADERS})
  endif()
  target_link_libraries(${name} ${scope} ${M_DEPS})
  if(ZORV_TESTS AND tests)
    add_executable(${name}_test ${tests})
    if(M_STANDALONE_TESTS)
      set(testing "")
    else()
      set(testing platform_testing)
    endif()
    # Where the test's fixture files sit, under the source tree. Relative, so that the compiler
    # cache serves every clone of the tree alike.
    file(RELATIVE_PATH test_dir ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_definitions(${name}_test PRIVATE ZORV_TEST_SOURCE_DIR="${test_dir}")
    target_link_libraries(${name}_test PRIVATE ${name} ${M_TEST_DEPS} ${testing} zorv_test_main GTest::gmock)
    if(ZORV_PCH)
      target_precompile_headers(${name}_test PRIVATE ${ZORV_PCH_HEADERS} <gtest/gtest.h>)
    endif()
    gtest_discover_tests(${name}_test DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
      PROPERTIES ENVIRONMENT "${ZORV_TEST_ENV_ONE}")
  endif()
endfunction()
