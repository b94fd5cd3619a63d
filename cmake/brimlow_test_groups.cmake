# Read by ctest before it runs the tests (brimlow_test writes the call): the cases of one
# GoogleTest program become a few ctest tests instead of one process per case, since starting
# and ending a sanitised process (Qt, OpenGL) costs far more than most cases.
#
#   <program>                 every case that needs neither a label nor a process of its own,
#   <program>.part<i>of<n>    the same in n parts (GoogleTest's sharding) when there are many;
#   <program>.desktop         the cases of the "desktop" label (scripts/test.sh runs them once
#                             more on an X server), <program>.desktop_pointer those that also move
#                             the pointer or take the keyboard focus (one at a time);
#   <Suite>.<Case>            each case named in the program's OWN_PROCESS regex, alone.
#
# Every group runs its cases in a shuffled order, so that a case that leans on another one's
# leftovers fails; the program prints the seed, and a failed run how to replay it.

cmake_minimum_required(VERSION 3.25)

function(brimlow_register_test_groups)
  cmake_parse_arguments(ARG "" "TARGET;EXE;WORKING_DIR;DESKTOP;POINTER;OWN_PROCESS;PER_PART"
                        "ENV" ${ARGN})
  if(NOT EXISTS "${ARG_EXE}")
    add_test(${ARG_TARGET}_NOT_BUILT ${ARG_EXE})
    return()
  endif()
  # The list of cases, read again only when the program is newer than it.
  set(listing "${ARG_WORKING_DIR}/${ARG_TARGET}_cases.txt")
  if(NOT EXISTS "${listing}" OR "${ARG_EXE}" IS_NEWER_THAN "${listing}")
    execute_process(COMMAND "${ARG_EXE}" --gtest_list_tests
      WORKING_DIRECTORY "${ARG_WORKING_DIR}" TIMEOUT 120
      OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      # A test that fails and shows why, instead of a program whose cases silently vanish.
      add_test(${ARG_TARGET}.lists_its_cases "${ARG_EXE}" --gtest_list_tests)
      return()
    endif()
    file(WRITE "${listing}" "${output}")
  else()
    file(READ "${listing}" output)
  endif()

  string(REGEX REPLACE "\r?\n" ";" lines "${output}")
  set(cases)
  set(suite "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z_][^ ]*)[.]( +#.*)?$")
      set(suite "${CMAKE_MATCH_1}")
    elseif(suite AND line MATCHES "^  ([^ ]+)( +#.*)?$")
      list(APPEND cases "${suite}.${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${ARG_TARGET}_TESTS ${cases} PARENT_SCOPE)

  if("$ENV{QT_QPA_PLATFORM}" STREQUAL "")
    set(platform offscreen)
  else()
    set(platform "$ENV{QT_QPA_PLATFORM}")
  endif()
  set(plain)
  set(desktop)
  set(desktop_pointer)
  set(pointer)
  set(outside)
  foreach(case IN LISTS cases)
    set(is_desktop OFF)
    set(is_pointer OFF)
    if(NOT "${ARG_DESKTOP}" STREQUAL "" AND case MATCHES "${ARG_DESKTOP}")
      set(is_desktop ON)
    endif()
    if(NOT "${ARG_POINTER}" STREQUAL "" AND case MATCHES "${ARG_POINTER}")
      set(is_pointer ON)
    endif()
    if(NOT "${ARG_OWN_PROCESS}" STREQUAL "" AND case MATCHES "${ARG_OWN_PROCESS}")
      add_test("${case}" "${ARG_EXE}" "--gtest_filter=${case}")
      brimlow_test_group_properties("${case}" "${is_desktop}" "${is_pointer}" "" "")
      list(APPEND outside "${case}")
    elseif(is_desktop AND is_pointer)
      list(APPEND desktop_pointer "${case}")
    elseif(is_desktop)
      list(APPEND desktop "${case}")
    elseif(is_pointer)
      list(APPEND pointer "${case}")
    else()
      list(APPEND plain "${case}")
    endif()
  endforeach()

  # The plain group names what it leaves out, the others what they hold: the plain list is the
  # long one, and a case added later joins it by itself.
  set(left_out ${outside} ${desktop} ${desktop_pointer} ${pointer})
  if(plain)
    list(JOIN left_out ":" filter)
    if(filter)
      set(filter "--gtest_filter=-${filter}")
    endif()
    brimlow_add_test_group("${ARG_TARGET}" "${filter}" OFF OFF "${plain}")
  endif()
  foreach(group IN ITEMS desktop desktop_pointer pointer)
    if(${group})
      list(JOIN ${group} ":" filter)
      set(is_desktop OFF)
      set(is_pointer OFF)
      if(group MATCHES "desktop")
        set(is_desktop ON)
      endif()
      if(group MATCHES "pointer")
        set(is_pointer ON)
      endif()
      brimlow_add_test_group("${ARG_TARGET}.${group}" "--gtest_filter=${filter}"
                             "${is_desktop}" "${is_pointer}" "${${group}}")
    endif()
  endforeach()
endfunction()

# Adds NAME over CASES (run by FILTER), in parts of at most ARG_PER_PART cases.
macro(brimlow_add_test_group name filter is_desktop is_pointer group_cases)
  set(group_list "${group_cases}")
  list(LENGTH group_list count)
  math(EXPR parts "(${count} + ${ARG_PER_PART} - 1) / ${ARG_PER_PART}")
  if(parts LESS_EQUAL 1)
    add_test("${name}" "${ARG_EXE}" ${filter} --gtest_shuffle)
    brimlow_test_group_properties("${name}" "${is_desktop}" "${is_pointer}" "" "")
  else()
    math(EXPR last "${parts} - 1")
    foreach(index RANGE ${last})
      math(EXPR number "${index} + 1")
      set(part "${name}.part${number}of${parts}")
      add_test("${part}" "${ARG_EXE}" ${filter} --gtest_shuffle)
      brimlow_test_group_properties("${part}" "${is_desktop}" "${is_pointer}" "${parts}" "${index}")
    endforeach()
  endif()
endmacro()

macro(brimlow_test_group_properties test is_desktop is_pointer shards shard)
  set(environment ${ARG_ENV})
  if(NOT "${shards}" STREQUAL "")
    list(APPEND environment "GTEST_TOTAL_SHARDS=${shards}" "GTEST_SHARD_INDEX=${shard}")
  endif()
  set_tests_properties("${test}" PROPERTIES WORKING_DIRECTORY "${ARG_WORKING_DIR}"
                       ENVIRONMENT "${environment}")
  if(NOT "${ARG_DESKTOP}" STREQUAL "")
    # The Qt tests of a program with desktop cases run on the platform the environment names
    # when ctest starts: offscreen, or the X server for the desktop run.
    set_tests_properties("${test}" PROPERTIES
                         ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=set:${platform}")
  endif()
  if(${is_desktop})
    set_tests_properties("${test}" PROPERTIES LABELS desktop)
  endif()
  if(${is_pointer} OR (${is_desktop} AND platform STREQUAL "xcb"))
    # The pointer and the keyboard focus are one for every window of an X server, and on one a
    # window shown or activated by another program takes the focus from an open editor, which
    # then closes: on the X server every desktop group runs alone.
    set_tests_properties("${test}" PROPERTIES RESOURCE_LOCK desktop_pointer)
  endif()
endmacro()
