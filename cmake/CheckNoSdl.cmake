# cmake -DBINARY=<executable> -DLINK_FILE=<link.txt> -P CheckNoSdl.cmake
# Fails when the executable's link line or its shared libraries name SDL: the floors without a
# screen must stay that way.
file(READ "${LINK_FILE}" link_line)
string(REGEX MATCHALL "[^ ]*[Ss][Dd][Ll][^ ]*" on_link_line "${link_line}")
if(on_link_line)
  message(FATAL_ERROR "${BINARY} links SDL: ${on_link_line}")
endif()
execute_process(COMMAND ldd "${BINARY}" OUTPUT_VARIABLE libraries RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "ldd could not read ${BINARY}")
endif()
string(REGEX MATCHALL "lib[Ss][Dd][Ll][^ ]*" loaded "${libraries}")
if(loaded)
  message(FATAL_ERROR "${BINARY} loads SDL: ${loaded}")
endif()
message(STATUS "${BINARY}: no SDL")
