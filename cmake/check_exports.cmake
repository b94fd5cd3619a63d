# cmake -DNM=<nm> -DLIBRARY=<file> -DEXPORTS=<symbol>[;<symbol>...] -P check_exports.cmake
# Fails unless EXPORTS are exactly the symbols the library defines in its dynamic symbol table.
# A run-time library must export its entry points and nothing else, or two libraries loaded one
# after the other could bind each other's internals.
execute_process(
  COMMAND ${NM} -D --defined-only --format=just-symbols ${LIBRARY}
  OUTPUT_VARIABLE symbols
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(STRIP "${symbols}" symbols)
string(REPLACE "\n" ";" symbols "${symbols}")
list(SORT symbols)
set(expected ${EXPORTS})
list(SORT expected)
if(NOT symbols STREQUAL expected)
  message(FATAL_ERROR "${LIBRARY} exports: ${symbols}")
endif()
