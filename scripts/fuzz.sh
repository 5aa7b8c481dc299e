#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, -fsanitize=fuzzer,address,undefined) in their own build
# folder and runs each for SECONDS (default 60), one after the other, from the seeds committed
# under fuzz/corpus/<name>/. New inputs go to build/fuzz/corpus/<target>/, crashes to
# build/fuzz/artifacts/. Exits non-zero when any target crashes, leaks or breaks a property.
#
#   scripts/fuzz.sh SECONDS [target ...]    e.g. scripts/fuzz.sh 30 fuzz_settings_store
#   FUZZ_RUNS=10000000 scripts/fuzz.sh 1800  stop each target at 10 million runs or 30 minutes
#   FUZZ_PARALLEL=1 scripts/fuzz.sh 1800     run all targets at once (niced), logs in build/fuzz/logs
#   FUZZ_EXCLUDE='regex' scripts/fuzz.sh 30   leave sources out of the build (work in progress)
#   FUZZ_BUILD_ONLY=1 scripts/fuzz.sh        build the targets and run none (CI builds them early)
#   FUZZ_CMAKE_ARGS=-DTESSERA_PCH=ON          extra configure options (CI precompiles headers)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
secs=${1:-60}
shift || true
build=${FUZZ_BUILD:-$root/build/fuzz}
cxx=${FUZZ_CXX:-clang++-16}

# Line tables are all a crash report needs, and they build faster than full debug information.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
      -DTESSERA_FUZZ=ON -DTESSERA_SHARED_LAYERS=OFF -DTESSERA_BUILD_TESTS=OFF -DTESSERA_BUILD_BENCH=OFF \
      -DTESSERA_EXCLUDE_REGEX="${FUZZ_EXCLUDE:-}" ${FUZZ_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" --target fuzz_all ${FUZZ_BUILD_ARGS:-}
[ -n "${FUZZ_BUILD_ONLY:-}" ] && exit 0

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for f in "$root"/fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

mkdir -p "$build/logs" "$build/artifacts"
run_one() {
  local t=$1
  local work="$build/corpus/$t" seeds="$root/fuzz/corpus/${t#fuzz_}"
  mkdir -p "$work" "$seeds"
  local extra=()
  [ -n "${FUZZ_RUNS:-}" ] && extra+=("-runs=$FUZZ_RUNS")
  # A table's faults show in a header and a row or two (a shipped row is at most about 110
  # bytes); a table run costs in proportion to its length, so the table parsers get inputs up to
  # 256 bytes: the same coverage as at 1 kB, two to three times the executions a second.
  local maxlen=65536
  case $t in fuzz_config_table|fuzz_level_table) maxlen=256 ;; esac
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} \
  UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
    "$build/fuzz/$t" -max_total_time="$secs" -timeout=120 -rss_limit_mb=2048 -max_len="$maxlen" \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/$t-" "${extra[@]}" "$work" "$seeds" \
      >"$build/logs/$t.log" 2>&1
}

failed=0
if [ -n "${FUZZ_PARALLEL:-}" ]; then
  pids=()
  export -f run_one
  export build root secs FUZZ_RUNS
  for t in "${targets[@]}"; do nice -n 10 bash -c 'run_one "$0"' "$t" & pids+=($!); done
  i=0
  for p in "${pids[@]}"; do wait "$p" || { echo "FAILED: ${targets[$i]}"; failed=1; }; i=$((i + 1)); done
else
  for t in "${targets[@]}"; do run_one "$t" || { echo "FAILED: $t"; failed=1; }; done
fi

printf '%-24s %14s %10s %8s\n' target executions seconds result
for t in "${targets[@]}"; do
  log="$build/logs/$t.log"
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | awk '{print $2}')
  took=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | tail -1 | awk '{print $5}')
  if grep -q 'ERROR: \|fuzz property broken\|runtime error' "$log"; then res=FAIL; else res=ok; fi
  printf '%-24s %14s %10s %8s\n' "$t" "${runs:-?}" "${took:-?}" "$res"
done
exit $failed
