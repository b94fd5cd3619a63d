# Runs the program in a fresh folder of its own and checks that it ended well and wrote the
# settings file. PROGRAM, SHARED_DIR and WORK_DIR come from the test; with FIRST_PAINT set, the
# program runs under the start-up benchmark's switch instead, which ends it after its first
# paint without a close (so without the settings file); WHEN_READY likewise once it is ready,
# with the project PROJECT when given.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/config" "${WORK_DIR}/common")
# Update tracking off: the tree's update client lies beside the program and would otherwise be
# started, and under the first-paint switch, which ends the program without its closing
# notice, it would run on after the tests.
file(WRITE "${WORK_DIR}/common/Brimlow Shared/Update/Settings.json"
     [[{"AllowCheckForUpdates":0,"AllowDownload":0,"AskInstall":[]}]])
set(switch)
if(FIRST_PAINT)
  set(switch BRIMLOW_EXIT_AFTER_FIRST_PAINT=1)
elseif(WHEN_READY)
  set(switch BRIMLOW_EXIT_WHEN_READY=1)
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env
          QT_QPA_PLATFORM=offscreen
          "BRIMLOW_SHARED_DIR=${SHARED_DIR}"
          "XDG_CONFIG_HOME=${WORK_DIR}/config"
          "BRIMLOW_COMMON_DATA_DIR=${WORK_DIR}/common"
          "BRIMLOW_REGISTRY_FILE=${WORK_DIR}/registry.json"
          ${switch}
          "${PROGRAM}" ${PROJECT}
  RESULT_VARIABLE result
  TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the program ended with ${result}")
endif()
if(NOT FIRST_PAINT AND NOT WHEN_READY AND NOT EXISTS "${WORK_DIR}/config/Brimlow/Calvetta/Anchor.conf")
  message(FATAL_ERROR "the program did not write its settings file")
endif()
