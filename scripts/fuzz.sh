#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build/fuzz and runs them.
#   scripts/fuzz.sh                       -> builds all fuzzers and lists them
#   scripts/fuzz.sh --all SECONDS         -> runs every fuzzer SECONDS long from its seed corpus;
#                                            exits non-zero when any of them found a fault
#   scripts/fuzz.sh --trim-seeds          -> keeps of each seed corpus in the tree only the seeds
#                                            that libFuzzer's -merge=1 keeps (run it after
#                                            tools/fuzz_seeds): the same coverage from fewer bytes
#   scripts/fuzz.sh NAME [libFuzzer args] -> builds and runs fuzzer NAME (e.g. -max_total_time=60)
# FUZZ_JOBS limits the parallel compile jobs (default: every core); FUZZ_TARGETS (names apart
# by spaces) limits the build and the --all run to those fuzzers; FUZZ_PARALLEL runs that many
# fuzzers of --all at once (default 1).
# A fuzzer's seeds lie in the tree beside its source, in fuzz/corpus/NAME/, and its own libFuzzer
# flags (e.g. -max_len) in fuzz/NAME.options, one a line, # starting a comment; the runs grow a
# copy of the seeds in build/fuzz/corpus/NAME/, and a finding is written to build/fuzz/findings/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"
# -O2: an input of a calculation target takes about a tenth less time than at -O1.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRIMLOW_SANITIZE=ON \
  -DBRIMLOW_FUZZ=ON -DBRIMLOW_TESTS=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  "-DCMAKE_CXX_FLAGS_DEBUG=-O2 -g" >/dev/null
# Only the fuzzers (FUZZ_TARGETS may name some of them): the rest of the tree is built and
# tested by scripts/test.sh.
mapfile -t fuzzers < <(ninja -C "$build" -t targets all |
  sed -n 's/^\([A-Za-z0-9_]*_fuzz\): .*/\1/p' | grep -v '^cmake_' | sort -u)
if [[ -n ${FUZZ_TARGETS:-} ]]; then read -ra fuzzers <<<"$FUZZ_TARGETS"; fi
cmake --build "$build" -j "${FUZZ_JOBS:-$(nproc)}" --target "${fuzzers[@]}"

program_of() { find "$build" -name "$1" -type f -executable | head -n1; }
seeds_of() { find "$root" -path "$build" -prune -o -type d -path "*/fuzz/corpus/$1" -print | head -n1; }
# The flags of fuzz/NAME.options, one a line, without comments and blank lines.
options_of() {
  local file
  file=$(find "$root" -path "$build" -prune -o -type f -path "*/fuzz/$1.options" -print | head -n1)
  [[ -n $file ]] && sed -e 's/#.*//' -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' -e '/^$/d' "$file"
  return 0
}

if (($# == 0)); then
  find "$build" -name '*_fuzz' -type f -executable -printf '%f\n'
  exit 0
fi

# Runs fuzzer $1 for $2 seconds and writes its line of the table to findings/NAME.line.
run_one() {
  local name=$1 seconds=$2
  local corpus="$build/corpus/$name" log="$build/findings/$name.log" seeds result=clean
  local -a options
  mkdir -p "$corpus"
  seeds=$(seeds_of "$name")
  mapfile -t options < <(options_of "$name")
  # -fork is not used: one process keeps the figures of one run in one log.
  if ! "$(program_of "$name")" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/findings/$name-" "$corpus" ${seeds:+"$seeds"} >"$log" 2>&1; then
    result="FINDING (see $log)"
    # The fuzzers record no allocation stacks (cmake/fuzz_sanitizer_options.cpp): the finding
    # runs once more with them, for a report with its "allocated by" and "freed by" lines.
    local artifact
    artifact=$(sed -n 's/.*Test unit written to //p' "$log" | tail -n1)
    if [[ -n $artifact && -f $artifact ]]; then
      ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}malloc_context_size=30" \
        "$(program_of "$name")" "${options[@]}" "$artifact" >"$log.stacks" 2>&1 || true
      result="FINDING (see $log and $log.stacks)"
    fi
  fi
  local runs rate cov ft load
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n1 | cut -d' ' -f2)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -n1 | cut -d' ' -f2)
  # load: the machine's one-minute load average as the run ends (the figures depend on it).
  load=$(cut -d' ' -f1 /proc/loadavg)
  printf '%-32s %12s %8s %8s %8s %6s  %s\n' "$name" "${runs:-?}" "${rate:-?}" "${cov:-?}" \
    "${ft:-?}" "$load" "$result" >"$build/findings/$name.line"
}

if [[ $1 == --trim-seeds ]]; then
  for name in "${fuzzers[@]}"; do
    seeds=$(seeds_of "$name")
    [[ -n $seeds ]] || continue
    kept=$(mktemp -d)
    mapfile -t options < <(options_of "$name")
    if ! "$(program_of "$name")" "${options[@]}" -merge=1 "$kept" "$seeds" >/dev/null 2>&1 ||
      [[ -z $(ls -A "$kept") ]]; then
      echo "$name: the merge failed, its seeds stay as they are" >&2
      rm -r "$kept"
      continue
    fi
    # The merge names its files by their SHA-1; the seeds keep their own names.
    for seed in "$seeds"/*; do
      [[ -f $kept/$(sha1sum "$seed" | cut -d' ' -f1) ]] || rm "$seed"
    done
    rm -r "$kept"
    echo "$name: $(find "$seeds" -type f | wc -l) seeds kept"
  done
  exit 0
fi

if [[ $1 == --all ]]; then
  seconds=${2:?"--all needs the seconds per fuzzer"}
  parallel=${FUZZ_PARALLEL:-1}
  mkdir -p "$build/findings"
  for name in "${fuzzers[@]}"; do rm -f "$build/findings/$name.line"; done
  printf '%-32s %12s %8s %8s %8s %6s  %s\n' fuzzer executions exec/s coverage features load \
    result
  # The lines come in the fuzzers' order, each as soon as it and every one before it ended.
  printed=0
  print_ended() {
    while ((printed < ${#fuzzers[@]})) && [[ -f $build/findings/${fuzzers[printed]}.line ]]; do
      cat "$build/findings/${fuzzers[printed]}.line"
      printed=$((printed + 1))
    done
  }
  running=0
  for name in "${fuzzers[@]}"; do
    if ((running >= parallel)); then
      wait -n
      running=$((running - 1))
      print_ended
    fi
    run_one "$name" "$seconds" &
    running=$((running + 1))
  done
  wait
  print_ended
  failed=()
  for name in "${fuzzers[@]}"; do
    grep -q FINDING "$build/findings/$name.line" && failed+=("$name")
  done
  if ((${#failed[@]} > 0)); then
    echo "findings: ${failed[*]}" >&2
    exit 1
  fi
  exit 0
fi

name=$1; shift
mapfile -t options < <(options_of "$name")
exec "$(program_of "$name")" "${options[@]}" "$@"
