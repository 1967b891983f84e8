# cmake -DBINARY=<executable> [-DREADELF=<readelf>] [-DNM=<nm>] -P CheckNoSdl.cmake
# Fails when the executable needs an SDL library, loads one through another library, or carries
# SDL's functions (a static SDL archive linked in): the floors without a screen must stay that way.
# Reads the binary itself, so it holds whichever generator wrote the build.
if(NOT EXISTS "${BINARY}")
  message(FATAL_ERROR "no binary to check: ${BINARY}")
endif()
if(NOT READELF)
  find_program(READELF readelf REQUIRED)
endif()
if(NOT NM)
  find_program(NM nm REQUIRED)
endif()

# The libraries the binary names itself.
execute_process(COMMAND "${READELF}" -d "${BINARY}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${READELF} could not read ${BINARY}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[lib[Ss][Dd][Ll][^\n]*" needed "${dynamic}")
if(needed)
  message(FATAL_ERROR "${BINARY} needs SDL: ${needed}")
endif()

# The libraries those pull in.
execute_process(COMMAND ldd "${BINARY}" OUTPUT_VARIABLE libraries RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "ldd could not read ${BINARY}")
endif()
string(REGEX MATCHALL "lib[Ss][Dd][Ll][^ \n]*" loaded "${libraries}")
if(loaded)
  message(FATAL_ERROR "${BINARY} loads SDL: ${loaded}")
endif()

# SDL's own C functions (and its image, font and mixer libraries'), defined or wanted; our code's
# names are mangled C++, so a plain SDL_ name is SDL's. Covers an archive linked in statically.
foreach(table IN ITEMS "" "-D")
  execute_process(COMMAND "${NM}" ${table} "${BINARY}"
    COMMAND grep -E -m 5 "[[:space:]](SDL|IMG|TTF|Mix)_[A-Za-z0-9_]+"
    OUTPUT_VARIABLE symbols RESULTS_VARIABLE results ERROR_QUIET)
  if(symbols)
    string(STRIP "${symbols}" symbols)
    message(FATAL_ERROR "${BINARY} holds SDL functions:\n${symbols}")
  endif()
  # A stripped binary has no static table; the dynamic one must be readable.
  list(GET results 0 nm_failed)
  if(nm_failed AND table STREQUAL "-D")
    message(FATAL_ERROR "${NM} could not read ${BINARY}")
  endif()
endforeach()
message(STATUS "${BINARY}: no SDL")
