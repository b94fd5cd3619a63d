#!/usr/bin/env bash
# Builds the sanitizer tree, runs the tests that touch OpenGL or the real pointer (label
# "desktop") on a real X server (Xvfb with Mesa's GLX), as users run the program, then every
# test offscreen.
# Render tests never skip here: BRIMLOW_REQUIRE_GL makes a missing OpenGL context a failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" test

# intercept_tls_get_addr=0: the sanitizer's record of thread-local blocks of modules loaded later
# (the GL driver) goes stale on this glibc, and LeakSanitizer's scan at exit then reads it and
# crashes ("Tracer caught signal 11").
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export BRIMLOW_REQUIRE_GL=1
# A test that fails once has failed: nothing is run again. Each ctest test runs a group of
# cases shuffled (cmake/brimlow_test_groups.cmake); a failed one prints its cases' output whole,
# the seed of its order at the top and the failed cases at the end, so the middle may go.
output=(--output-on-failure --test-output-size-failed 2000000 --test-output-truncation middle)

cd "$root/build/test"
# This run's own runtime folder (message sockets, the update client's lock, Qt's runtime files),
# so that two runs on one machine, or a user's programs, never meet this run's.
run_dir=$(mktemp -d "${TMPDIR:-/tmp}/brimlow-test-run.XXXXXX")
export XDG_RUNTIME_DIR="$run_dir"
source "$root/scripts/x_server.sh"
cleanup() {
  stop_x_server
  rm -rf "$run_dir"
}
trap cleanup EXIT
start_x_server
started=$SECONDS
DISPLAY=":$display_number" QT_QPA_PLATFORM=xcb \
  ctest "${output[@]}" -j "$(nproc)" --timeout 300 -L desktop
echo "desktop run on :$display_number: $((SECONDS - started)) s"
stop_x_server

# Every test offscreen last, so that ctest's summary closes the output.
# Without a display: given one, the offscreen platform would make its OpenGL through it; without,
# the viewers and pictures draw in the window-system-free EGL context, as on a machine without X.
env -u DISPLAY ctest "${output[@]}" -j "$(nproc)" --timeout 300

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
