#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build/fuzz and runs them.
#   scripts/fuzz.sh                       -> builds all fuzzers and lists them
#   scripts/fuzz.sh --all SECONDS         -> runs every fuzzer SECONDS long from its seed corpus;
#                                            exits non-zero when any of them found a fault
#   scripts/fuzz.sh NAME [libFuzzer args] -> builds and runs fuzzer NAME (e.g. -max_total_time=60)
# FUZZ_JOBS limits the parallel compile jobs (default: every core); FUZZ_TARGETS (names apart
# by spaces) limits the build and the --all run to those fuzzers.
# A fuzzer's seeds lie in the tree beside its source, in fuzz/corpus/NAME/; the runs grow a copy
# of them in build/fuzz/corpus/NAME/, and a finding is written to build/fuzz/findings/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRIMLOW_SANITIZE=ON \
  -DBRIMLOW_FUZZ=ON -DBRIMLOW_TESTS=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g" >/dev/null
# Only the fuzzers (FUZZ_TARGETS may name some of them): the rest of the tree is built and
# tested by scripts/test.sh.
mapfile -t fuzzers < <(ninja -C "$build" -t targets all |
  sed -n 's/^\([A-Za-z0-9_]*_fuzz\): .*/\1/p' | grep -v '^cmake_' | sort -u)
if [[ -n ${FUZZ_TARGETS:-} ]]; then read -ra fuzzers <<<"$FUZZ_TARGETS"; fi
cmake --build "$build" -j "${FUZZ_JOBS:-$(nproc)}" --target "${fuzzers[@]}"

program_of() { find "$build" -name "$1" -type f -executable | head -n1; }
seeds_of() { find "$root" -path "$build" -prune -o -type d -path "*/fuzz/corpus/$1" -print | head -n1; }

if (($# == 0)); then
  find "$build" -name '*_fuzz' -type f -executable -printf '%f\n'
  exit 0
fi

if [[ $1 == --all ]]; then
  seconds=${2:?"--all needs the seconds per fuzzer"}
  mkdir -p "$build/findings"
  failed=()
  # load: the machine's one-minute load average as each run ends (the figures depend on it).
  printf '%-32s %12s %8s %8s %6s  %s\n' fuzzer executions coverage features load result
  for name in "${fuzzers[@]}"; do
    corpus="$build/corpus/$name"
    mkdir -p "$corpus"
    seeds=$(seeds_of "$name")
    log="$build/findings/$name.log"
    result=clean
    # -fork is not used: one process keeps the figures of one run in one log.
    if ! "$(program_of "$name")" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$build/findings/$name-" "$corpus" ${seeds:+"$seeds"} >"$log" 2>&1; then
      result="FINDING (see $log)"
      failed+=("$name")
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n1 | cut -d' ' -f2)
    ft=$(grep -o 'ft: [0-9]*' "$log" | tail -n1 | cut -d' ' -f2)
    load=$(cut -d' ' -f1 /proc/loadavg)
    printf '%-32s %12s %8s %8s %6s  %s\n' "$name" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$load" \
      "$result"
  done
  if ((${#failed[@]} > 0)); then
    echo "findings: ${failed[*]}" >&2
    exit 1
  fi
  exit 0
fi

name=$1; shift
exec "$(program_of "$name")" "$@"
