#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build/fuzz and runs one of them.
#   scripts/fuzz.sh                      -> builds all fuzzers and lists them
#   scripts/fuzz.sh NAME [libFuzzer args] -> builds and runs fuzzer NAME (e.g. -max_total_time=60)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRIMLOW_SANITIZE=ON \
  -DBRIMLOW_FUZZ=ON -DBRIMLOW_TESTS=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g" >/dev/null
# Only the fuzzers: the rest of the tree is built and tested by scripts/test.sh.
mapfile -t fuzzers < <(ninja -C "$build" -t targets all | sed -n 's/^\([A-Za-z0-9_]*_fuzz\): .*/\1/p')
cmake --build "$build" -j "$(nproc)" --target "${fuzzers[@]}"
if (($# == 0)); then
  find "$build" -name '*_fuzz' -type f -executable -printf '%f\n'
  exit 0
fi
name=$1; shift
exec "$(find "$build" -name "$name" -type f -executable | head -n1)" "$@"
