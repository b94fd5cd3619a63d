#!/usr/bin/env bash
# Builds the sanitizer tree and runs every test; ends with ctest's summary line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" test

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

cd "$root/build/test"
ctest --output-on-failure -j "$(nproc)" --timeout 300

# No program of the test tree may outlive the tests (a client told of a program start runs on
# for days). Programs that are just ending get a few seconds.
tree=$(pwd -P)
for _ in 1 2 3 4 5; do
  left=()
  for exe in /proc/[0-9]*/exe; do
    if target=$(readlink "$exe" 2>/dev/null) && [[ $target == "$tree/"* ]]; then
      left+=("${exe%/exe}")
    fi
  done
  if ((${#left[@]} == 0)); then break; fi
  sleep 1
done
if ((${#left[@]} > 0)); then
  echo "Programs of the test tree still run after the tests:" >&2
  for proc in "${left[@]}"; do
    echo "  ${proc#/proc/}: $(tr '\0' ' ' <"$proc/cmdline" 2>/dev/null)" >&2
  done
  exit 1
fi
