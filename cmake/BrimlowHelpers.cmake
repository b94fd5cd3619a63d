#Shared compile settings and the two helpers every subsystem uses.

add_library(brimlow_options INTERFACE)
target_compile_options(brimlow_options INTERFACE -Wall -Wextra)
if(BRIMLOW_WERROR)
  target_compile_options(brimlow_options INTERFACE -Werror)
endif()
if(BRIMLOW_FUZZ)
#Coverage instrumentation for every library the fuzzers link.
  target_compile_options(brimlow_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(BRIMLOW_SANITIZE)
#GCC leaves float - cast - overflow out of "undefined"; a double too large for its integer is
#exactly the fault a corrupt or extreme input produces.
  set(brimlow_sanitizers address,undefined,float-cast-overflow)
#BRIMLOW_NO_VPTR_CHECKS on a target : see COVERED_BY_OWN_FUZZERS in brimlow_subsystem.
  target_compile_options(brimlow_options INTERFACE
    -fsanitize=${brimlow_sanitizers} -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined,float-cast-overflow
    $<$<BOOL:$<TARGET_PROPERTY:BRIMLOW_NO_VPTR_CHECKS>>:-fno-sanitize=vptr>)
  target_link_options(brimlow_options INTERFACE -fsanitize=${brimlow_sanitizers})
endif()

#brimlow_fuzz_untraced(SOURCES...) : in the fuzz tree, these sources of the current folder are
#built without comparison tracing.For code whose comparisons are of its own state
#(id tables, pools, geometry kernels), not of input bytes a mutation could learn to match:
#tracing them guided nothing and cost every run.Their branches still count as coverage.
function(brimlow_fuzz_untraced)
  if(BRIMLOW_FUZZ)
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS
                                "-fno-sanitize-coverage=trace-cmp")
  endif()
endfunction()

#brimlow_library(NAME SOURCES...[DEPS...]) : one static library per subsystem,
#sources listed explicitly, include root is the repository root.
function(brimlow_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC brimlow_options ${ARG_DEPS})
endfunction()

#The main of every test program(cmake / test_main.cpp) : GoogleTest's, naming a case that ends
#its process and how to replay a shuffled order.
if(BRIMLOW_TESTS)
  add_library(brimlow_test_main STATIC ${CMAKE_CURRENT_LIST_DIR}/test_main.cpp)
  target_link_libraries(brimlow_test_main PUBLIC brimlow_options GTest::gtest)
endif()

#Test files compiled as one unit, so many at a time(0 : each on its own).Most of a test file's
#compile time under the sanitizers is parsing GoogleTest and Qt again; together, a target's
#files parse them once per unit.So test files keep their own helpers in unnamed namespaces
#under names no other test file of the target uses, and helper headers define inline.
set(BRIMLOW_TEST_UNITY_BATCH 8 CACHE STRING "Test files compiled together in one unit")

#At most this many cases run in one process; a program sets its own BRIMLOW_CASES_PER_PART
#when its cases are slow, so that ctest - j spreads them over the cores.
set(BRIMLOW_TEST_CASES_PER_PART 400)

#brimlow_test(NAME SOURCES...[DEPS...][ENV...][OWN_PROCESS regex]) : one GoogleTest
#executable registered with ctest.Its cases share a few processes, each running its cases
#shuffled(cmake / brimlow_test_groups.cmake); those whose names match OWN_PROCESS each run in a
#process of their own : name the reason beside the regex.
function(brimlow_test name)
  if(NOT BRIMLOW_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "OWN_PROCESS" "SOURCES;DEPS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE brimlow_options ${ARG_DEPS} GTest::gtest brimlow_test_main)
  if(BRIMLOW_TEST_UNITY_BATCH GREATER 0)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON
                          UNITY_BUILD_BATCH_SIZE ${BRIMLOW_TEST_UNITY_BATCH})
  endif()
  if(ARG_OWN_PROCESS)
    set_property(TARGET ${name} PROPERTY BRIMLOW_OWN_PROCESS_TESTS "${ARG_OWN_PROCESS}")
  endif()
  set_property(TARGET ${name} PROPERTY BRIMLOW_CASES_PER_PART ${BRIMLOW_TEST_CASES_PER_PART})
  set(env)
  foreach(entry IN LISTS ARG_ENV)
    string(APPEND env " [==[${entry}]==]")
  endforeach()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_groups.cmake)
  file(GENERATE OUTPUT ${script} CONTENT "\
include([==[${PROJECT_SOURCE_DIR}/cmake/brimlow_test_groups.cmake]==])
brimlow_register_test_groups(TARGET ${name}
  EXE [==[$<TARGET_FILE:${name}>]==]
  WORKING_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==]
  DESKTOP [==[$<TARGET_PROPERTY:${name},BRIMLOW_DESKTOP_TESTS>]==]
  POINTER [==[$<TARGET_PROPERTY:${name},BRIMLOW_POINTER_TESTS>]==]
  OWN_PROCESS [==[$<TARGET_PROPERTY:${name},BRIMLOW_OWN_PROCESS_TESTS>]==]
  PER_PART $<TARGET_PROPERTY:${name},BRIMLOW_CASES_PER_PART>
  ENV${env})
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

#brimlow_desktop_tests(TARGET REGEX[POINTER_REGEX]) : the Qt tests of TARGET run on the platform
#the environment's QT_QPA_PLATFORM names, offscreen when it names none; those whose names match
#REGEX carry the label "desktop" : they touch OpenGL or the real pointer, and scripts / test.sh
#runs them once more on a real X server.Those whose names match POINTER_REGEX(optional) move
# or read the mouse pointer or give a window the keyboard focus, both one for every window of an
#X server : they run one at a time.Decided when ctest reads the tests, after GoogleTest's own
#list of them.
function(brimlow_desktop_tests target regex)
  set(pointer_regex "${ARGV2}")
  if(NOT BRIMLOW_TESTS)
    return()
  endif()
  set_property(TARGET ${target} PROPERTY BRIMLOW_DESKTOP_TESTS "${regex}")
  set_property(TARGET ${target} PROPERTY BRIMLOW_POINTER_TESTS "${pointer_regex}")
endfunction()

#brimlow_subsystem(NAME[FOLDERS...][DEPS...][TEST_DEPS...][TEST_ENV...]
#[DESKTOP_TESTS regex][POINTER_TESTS regex][OWN_PROCESS_TESTS regex][COVERED_BY_OWN_FUZZERS]):
#the usual case:
#every.cpp of the folder and of its sub - folders named
#in FOLDERS forms library NAME, every tests/*_test.cpp beside them forms NAME_tests. New files
# join without touching CMakeLists.txt. DESKTOP_TESTS, POINTER_TESTS: see brimlow_desktop_tests;
# OWN_PROCESS_TESTS: see brimlow_test.
# COVERED_BY_OWN_FUZZERS: in the fuzz tree, the library the other subsystems' fuzzers link
# carries no coverage instrumentation (AddressSanitizer and UBSan stay), and the subsystem's own
# fuzzers link a fully instrumented copy, NAME_covered. For a format every other fuzzer passes
# through to reach its own code: its own fuzzers explore it; counted again in every other
# fuzzer, its branches filled their corpora with inputs that differed only in where the format
# broke, and its features and comparisons cost every run of theirs. Nor does that library check
# the dynamic type of its objects at every member access (UBSan's vptr check, which
# NAME_covered keeps): reading and writing lists, those checks took about a sixth of the anchor
# forces' fuzzer; the other subsystems' own code still checks every object it is handed.
function(brimlow_subsystem name)
  cmake_parse_arguments(ARG "COVERED_BY_OWN_FUZZERS" "DESKTOP_TESTS;POINTER_TESTS;OWN_PROCESS_TESTS"
                        "FOLDERS;DEPS;TEST_DEPS;TEST_ENV" ${ARGN})
  set(folders ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(folder IN LISTS ARG_FOLDERS)
    list(APPEND folders ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  endforeach()
  set(sources)
  set(tests)
  set(fuzzers)
  set(benches)
  foreach(folder IN LISTS folders)
    file(GLOB found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(APPEND sources ${found})
    file(GLOB found CONFIGURE_DEPENDS ${folder}/tests/*_test.cpp)
    list(APPEND tests ${found})
    file(GLOB found CONFIGURE_DEPENDS ${folder}/fuzz/*_fuzz.cpp)
    list(APPEND fuzzers ${found})
    file(GLOB found CONFIGURE_DEPENDS ${folder}/bench/*_bench.cpp)
    list(APPEND benches ${found})
  endforeach()
  brimlow_library(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
  if(tests)
    brimlow_test(${name}_tests SOURCES ${tests} DEPS ${name} ${ARG_TEST_DEPS} ENV "${ARG_TEST_ENV}"
                 OWN_PROCESS "${ARG_OWN_PROCESS_TESTS}")
    if(ARG_DESKTOP_TESTS)
      brimlow_desktop_tests(${name}_tests "${ARG_DESKTOP_TESTS}" "${ARG_POINTER_TESTS}")
    endif()
  endif()
  # fuzz/*_fuzz.cpp and bench/*_bench.cpp: one program each, in their own build trees.
  set(fuzzed ${name})
  if(BRIMLOW_FUZZ AND ARG_COVERED_BY_OWN_FUZZERS)
    # Every kind -fsanitize=fuzzer-no-link turns on, taken off again whatever the flags' order.
    target_compile_options(${name} PRIVATE
      -fno-sanitize-coverage=inline-8bit-counters,indirect-calls,trace-cmp,pc-table,stack-depth)
    set_target_properties(${name} PROPERTIES BRIMLOW_NO_VPTR_CHECKS ON)
    brimlow_library(${name}_covered SOURCES ${sources} DEPS ${ARG_DEPS})
    set(fuzzed ${name}_covered)
  endif()
  foreach(source IN LISTS fuzzers)
    get_filename_component(fuzzer ${source} NAME_WE)
    brimlow_fuzzer(${fuzzer} SOURCES ${source} DEPS ${fuzzed})
  endforeach()
  foreach(source IN LISTS benches)
    get_filename_component(bench ${source} NAME_WE)
    brimlow_benchmark(${bench} SOURCES ${source} DEPS ${name})
  endforeach()
endfunction()

# brimlow_fuzzer(NAME SOURCES ... DEPS ...): a libFuzzer target, built only in the fuzz tree
# (scripts/fuzz.sh: clang with -DBRIMLOW_FUZZ=ON). Its seeds lie beside its source in
# corpus/NAME/ (tools/fuzz_seeds writes them); in the test build the same body replays them as
# the test NAME.replays_its_seed_corpus. The fuzzers themselves are run by scripts/fuzz.sh.
function(brimlow_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT BRIMLOW_FUZZ)
    list(GET ARG_SOURCES 0 first_source)
    get_filename_component(first_source ${first_source} ABSOLUTE)
    get_filename_component(folder ${first_source} DIRECTORY)
    if(BRIMLOW_TESTS AND EXISTS ${folder}/corpus/${name})
      add_executable(${name}_replay ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/fuzz_replay_main.cpp)
      target_link_libraries(${name}_replay PRIVATE brimlow_options ${ARG_DEPS})
      add_test(NAME ${name}.replays_its_seed_corpus
        COMMAND ${name}_replay ${folder}/corpus/${name})
    endif()
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/fuzz_sanitizer_options.cpp)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE brimlow_options ${ARG_DEPS})
endfunction()

# brimlow_benchmark(NAME SOURCES ... DEPS ...): a Google Benchmark program, built only with
# -DBRIMLOW_BENCH=ON (scripts/bench.sh). Speed is measured here, never asserted in tests.
function(brimlow_benchmark name)
  if(NOT BRIMLOW_BENCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  find_package(ZLIB REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  # Each program's main comes from platform/bench/bench_goals.h: it ends with the goal ratios.
  target_link_libraries(${name} PRIVATE brimlow_options ${ARG_DEPS} ZLIB::ZLIB
                        benchmark::benchmark)
  # scripts/bench.sh runs what build/.../benchmarks.txt lists, so no CMake helper target that
  # happens to end in _bench is taken for a benchmark.
  set_property(GLOBAL APPEND PROPERTY BRIMLOW_BENCHMARKS ${name})
endfunction()

# Writes benchmarks.txt into the build tree: one line per benchmark program, its name and its
# path, tab-separated. Called once at the end of the top-level CMakeLists.txt.
function(brimlow_write_benchmark_list)
  if(NOT BRIMLOW_BENCH)
    return()
  endif()
  get_property(benches GLOBAL PROPERTY BRIMLOW_BENCHMARKS)
  set(lines)
  foreach(bench IN LISTS benches)
    string(APPEND lines "${bench}\t$<TARGET_FILE:${bench}>\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/benchmarks.txt CONTENT "${lines}")
endfunction()

# brimlow_exports_test(LIBRARY SYMBOL...): a ctest that fails unless the run-time library
# LIBRARY exports exactly these symbols.
function(brimlow_exports_test library)
  if(NOT BRIMLOW_TESTS)
    return()
  endif()
  string(REPLACE ";" "_" names "${ARGN}")
  add_test(NAME ${library}.exports_only_${names}
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIBRARY=$<TARGET_FILE:${library}>
            "-DEXPORTS=${ARGN}" -P ${PROJECT_SOURCE_DIR}/cmake/check_exports.cmake)
endfunction()
