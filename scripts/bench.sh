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
source "$root/scripts/x_server.sh"

# The programs run with a folder of this run's own as their temporary and runtime folder, and the
# benchmarks of the drawing on a real X server of this run's own. Both go when the run ends,
# however it ends: a program that aborts leaves its temporary folders behind, an interrupted
# run its server.
run_dir=
program_pid=
cleanup() {
  if [[ -n $program_pid ]]; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
  stop_x_server
  [[ -z $run_dir ]] || rm -rf "$run_dir"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
prepare_run() {
  run_dir=$(mktemp -d "${TMPDIR:-/tmp}/brimlow-bench-run.XXXXXX")
  mkdir "$run_dir/tmp"
  export TMPDIR="$run_dir/tmp" XDG_RUNTIME_DIR="$run_dir"
  start_x_server
  export BRIMLOW_BENCH_DISPLAY=":$display_number"
}
# Runs one program in the background, so that a signal to this script stops it at once.
run_program() {
  "$@" &
  program_pid=$!
  local status=0
  wait "$program_pid" || status=$?
  program_pid=
  return "$status"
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
  prepare_run
  for name in "${names[@]}"; do
    echo "=== $name"
    run_program "${paths[$name]}"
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
prepare_run
run_program "${paths[$name]}" "$@"
