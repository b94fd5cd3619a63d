#!/usr/bin/env bash
# Fails when a folder includes a folder above it: at the top level and within every room that has
# floors of its own. Each order runs from the bottom up; a folder may include only those before it
# (and itself). A folder's tests, fixtures, fuzzers and benchmarks count as the folder; the test
# fixtures in app/tests, app/ui/tests and objectlist/tests may be included by any test of their
# room.
set -euo pipefail
cd "$(dirname "$0")/.."

# rank_of PATH LAYER...: sets rank to the place of PATH's layer in the order, -1 when it has
# none (a variable, not output: a subshell per include makes the check take minutes). The first
# layer that holds PATH counts, so a sub-folder with a place of its own comes before its parent.
# The layer "." holds the room's own files and every sub-folder without a place of its own.
rank_of() {
  local path=$1 i
  shift
  rank=-1
  for ((i = 1; i <= $#; i++)); do
    if [[ "${!i}" == . ]]; then
      rank=$((i - 1))
    elif [[ "$path" == "${!i}"/* ]]; then
      rank=$((i - 1))
      return
    fi
  done
}

# check ROOM FIXTURES LAYER...: every file of ROOM (the top level when empty) includes only its
# own layer and those below; the files whose path in ROOM matches the pattern FIXTURES serve
# every test.
check() {
  local room=$1 fixtures=$2 prefix file line included from to from_rank
  prefix=${room:+$room/}
  shift 2
  while IFS= read -r file; do
    from=${file#"$prefix"}
    rank_of "$from" "$@"
    if ((rank < 0)) && [[ ! "$from" =~ $fixtures ]]; then
      echo "$file: ${prefix}${from%/*} has no place in the order" >&2
      status=1
    fi
  done < <(git ls-files "${prefix}*.h" "${prefix}*.cpp")
  while IFS= read -r line; do
    file=${line%%:*}
    included=${line#*\"}
    included=${included%\"}
    from=${file#"$prefix"}
    to=${included#"$prefix"}
    [[ "$from" =~ $fixtures ]] && continue
    [[ "$to" =~ $fixtures && "$from" == */tests/* ]] && continue
    rank_of "$from" "$@"
    from_rank=$rank
    rank_of "$to" "$@"
    if ((from_rank >= 0 && rank > from_rank)); then
      echo "$file includes $included, which lies above it" >&2
      status=1
    fi
  done < <(git grep -o "^#include \"${prefix}[^\"]*/[^\"]*\"" -- "${prefix}*.h" "${prefix}*.cpp")
}

status=0

# The top level: each library lies above every library it links, as the CMakeLists.txt files
# say (target_link_libraries and the DEPS of brimlow_subsystem and brimlow_library; a folder's
# ui/ target lies with its folder, a test or benchmark with the library it tests). Where the links
# leave the order open, it is the root CMakeLists.txt's. language/ lies below program_base/,
# whose targets link its text_ids; of the tools, text_table_gen lies below language/ (the build
# makes its tables and text ids with it, its tests link it), product_db_gen and unilist_tool
# below app/ (its tests and benchmarks link product_db_gen_core), icon_table_gen above app/ (it
# links app_icon_drawing) and fuzz_seeds on top. cmake/ holds the test mains every test links;
# data/ the sample data the tools turn into the sample installation.
check '' '^$' cmake platform objectlist cad/geometry tools/text_table_gen language program_base \
  anchormodel calc_base anchor_forces calc_euro calc_tr029 cad plate_drawing report \
  update_client update_installer tools/product_db_gen tools/unilist_tool app tools/icon_table_gen \
  tools/fuzz_seeds data

check app '^(ui/)?tests/' input_rows calc dialogs edit_checks trees session \
  ui/icon_drawing ui/style ui/edit_checks ui/trees ui/dialogs ui/session program
# No file of cad/ serves every test: the pattern matches no path.
check cad '^$' geometry render navigation text xml tables entities intersections document ui
# packers/ and cipher/ are libraries of their own below the list; the list's benchmarks and
# fuzzers use all of it.
check objectlist '^tests/' packers cipher core numbers format properties server lists bench fuzz
# The library's own files, tests and fuzzers below its Qt parts.
check update_client '^$' . ui
check platform '^$' . ui
exit $status
