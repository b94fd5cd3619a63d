#!/usr/bin/env bash
# Builds the optimised benchmarks into build/bench and runs them all, or the one named.
#   scripts/bench.sh [NAME [google-benchmark args]]
# BRIMLOW_JOBS sets the build's parallel jobs (default: every core). Each program ends with
# its goal ratios, from CPU times of three interleaved repetitions.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench"
jobs=${BRIMLOW_JOBS:-$(nproc)}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/brimlow-ccache}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIMLOW_BENCH=ON \
  -DBRIMLOW_TESTS=OFF >/dev/null
# The benchmarks of the drawing run on a real X server: an Xvfb of this run's own (it picks a
# free display and writes its number to the pipe), stopped when the run ends. -noreset keeps it
# up between one benchmark's last connection and the next one's first.
start_x_server() {
  exec {display_pipe}<> <(:)
  Xvfb -displayfd "$display_pipe" -screen 0 1920x1200x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true' EXIT
  read -r -t 30 -u "$display_pipe" display_number
  export BRIMLOW_BENCH_DISPLAY=":$display_number"
}
# name<TAB>path of every benchmark program, written by CMake (brimlow_write_benchmark_list).
declare -A paths=()
names=()
while IFS=$'\t' read -r name path; do
  [[ -n $name ]] || continue
  names+=("$name")
  paths[$name]=$path
done <"$build/benchmarks.txt"
if (($# == 0)); then
  cmake --build "$build" -j "$jobs" --target "${names[@]}"
  start_x_server
  for name in "${names[@]}"; do
    echo "=== $name"
    "${paths[$name]}"
  done
  exit 0
fi
name=$1
shift
if [[ -z ${paths[$name]:-} ]]; then
  echo "no benchmark named $name; there are: ${names[*]}" >&2
  exit 2
fi
cmake --build "$build" -j "$jobs" --target "$name"
start_x_server
"${paths[$name]}" "$@"
