# Runs the program in a fresh folder of its own and checks that it ended well and wrote the
# settings file. PROGRAM, SHARED_DIR and WORK_DIR come from the test.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/config" "${WORK_DIR}/common")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env
          QT_QPA_PLATFORM=offscreen
          "BRIMLOW_SHARED_DIR=${SHARED_DIR}"
          "XDG_CONFIG_HOME=${WORK_DIR}/config"
          "BRIMLOW_COMMON_DATA_DIR=${WORK_DIR}/common"
          "BRIMLOW_REGISTRY_FILE=${WORK_DIR}/registry.json"
          "${PROGRAM}"
  RESULT_VARIABLE result
  TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the program ended with ${result}")
endif()
if(NOT EXISTS "${WORK_DIR}/config/Brimlow/Calvetta/Anchor.conf")
  message(FATAL_ERROR "the program did not write its settings file")
endif()
