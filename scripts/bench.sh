#!/usr/bin/env bash
# Builds the optimised benchmarks into build/bench and runs them (or the one named).
#   scripts/bench.sh [NAME [google-benchmark args]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIMLOW_BENCH=ON \
  -DBRIMLOW_TESTS=OFF >/dev/null
mapfile -t benches < <(ninja -C "$build" -t targets all | sed -n 's/^\([A-Za-z0-9_]*_bench\): .*/\1/p')
cmake --build "$build" -j "$(nproc)" --target "${benches[@]}"
if (($# == 0)); then
  for b in "${benches[@]}"; do "$(find "$build" -name "$b" -type f -executable | head -n1)"; done
  exit 0
fi
name=$1; shift
exec "$(find "$build" -name "$name" -type f -executable | head -n1)" "$@"
