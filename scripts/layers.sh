#!/usr/bin/env bash
# Fails when a folder of app/ or cad/ includes a folder above it. Each tree's folders from the
# bottom up; each may include only those before it (and itself). A folder's tests, fixtures and
# benchmarks count as the folder; the test fixtures in app/tests and app/ui/tests may be
# included by any test.
set -euo pipefail
cd "$(dirname "$0")/.."

# rank_of PATH LAYER...: sets rank to the place of PATH's layer in the order, -1 when it has
# none (a variable, not output: a subshell per include makes the check take minutes).
rank_of() {
  local path=$1 i
  shift
  for ((i = 1; i <= $#; i++)); do
    if [[ "$path" == "${!i}"/* ]]; then
      rank=$((i - 1))
      return
    fi
  done
  rank=-1
}

# check TREE FIXTURES LAYER...: every file of TREE includes only its own layer and those below;
# the files whose path in TREE matches the pattern FIXTURES serve every test.
check() {
  local tree=$1 fixtures=$2 file line from to from_rank
  shift 2
  while IFS= read -r file; do
    from=${file#"$tree"/}
    rank_of "$from" "$@"
    if ((rank < 0)) && [[ ! "$from" =~ $fixtures ]]; then
      echo "$file: $tree/${from%/*} has no place in the order" >&2
      status=1
    fi
  done < <(git ls-files "$tree/*.h" "$tree/*.cpp")
  while IFS= read -r line; do
    file=${line%%:*}
    included=${line#*\"}
    included=${included%\"}
    from=${file#"$tree"/}
    to=${included#"$tree"/}
    [[ "$from" =~ $fixtures ]] && continue
    [[ "$to" =~ $fixtures && "$from" == */tests/* ]] && continue
    rank_of "$from" "$@"
    from_rank=$rank
    rank_of "$to" "$@"
    if ((from_rank >= 0 && rank > from_rank)); then
      echo "$file includes $included, which lies above it" >&2
      status=1
    fi
  done < <(git grep -o "^#include \"$tree/[^\"]*\"" -- "$tree/*.h" "$tree/*.cpp")
}

status=0
check app '^(ui/)?tests/' input_rows calc dialogs edit_checks trees session \
  ui/icon_drawing ui/style ui/edit_checks ui/trees ui/dialogs ui/session program
# No file of cad/ serves every test: the pattern matches no path.
check cad '^$' geometry render navigation text xml tables entities intersections document ui
exit $status
