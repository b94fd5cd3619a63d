# cmake -DNM=<nm> -DLIBRARY=<file> -P check_exports.cmake
# Fails unless GetWRes is the only symbol the library defines in its dynamic symbol table.
execute_process(
  COMMAND ${NM} -D --defined-only --format=just-symbols ${LIBRARY}
  OUTPUT_VARIABLE symbols
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(STRIP "${symbols}" symbols)
string(REPLACE "\n" ";" symbols "${symbols}")
if(NOT symbols STREQUAL "GetWRes")
  message(FATAL_ERROR "${LIBRARY} exports: ${symbols}")
endif()
