#!/usr/bin/env bash
# Fails when a folder of app/ includes a folder above it. The folders from the bottom up; each
# may include only those before it (and itself). A folder's tests/ count as the folder; the test
# fixtures in app/tests and app/ui/tests may be included by any test.
set -euo pipefail
cd "$(dirname "$0")/.."
layers=(input_rows calc dialogs edit_checks trees session
        ui/icon_drawing ui/style ui/edit_checks ui/trees ui/dialogs ui/session program)

rank_of() {
  local i
  for i in "${!layers[@]}"; do
    if [[ "$1" == "${layers[$i]}" || "$1" == "${layers[$i]}"/* ]]; then
      echo "$i"
      return
    fi
  done
  echo -1
}

status=0
while IFS= read -r file; do
  from=${file#app/}
  [[ "$from" == tests/* || "$from" == ui/tests/* ]] && continue
  from_rank=$(rank_of "$from")
  if ((from_rank < 0)); then
    echo "$file: app/${from%/*} has no place in the order" >&2
    status=1
    continue
  fi
  while IFS= read -r included; do
    to=${included#app/}
    [[ ("$to" == tests/* || "$to" == ui/tests/*) && "$from" == */tests/* ]] && continue
    to_rank=$(rank_of "$to")
    if ((to_rank > from_rank)); then
      echo "$file includes $included, which lies above it" >&2
      status=1
    fi
  done < <(sed -n 's/^#include "\(app\/[^"]*\)".*/\1/p' "$file")
done < <(git ls-files 'app/*.h' 'app/*.cpp')
exit $status
