#!/usr/bin/env bash
# Builds the fuzz target with clang (installing clang and libFuzzer where missing, through
# scripts/setup.sh fuzz) and fuzzes VGO for a time with a fixed seed.
#   fuzz/run.sh [SECONDS [SEED [JOBS [LIBFUZZER OPTIONS...]]]]   default: 60 seconds, seed 1, one job
# The seed corpus is every .vin under tests/data and examples, copied afresh at every start
# into build-fuzz/seeds; what the fuzzer adds goes to build-fuzz/corpus, which is kept between
# runs unless FUZZ_FRESH=1 (CI starts afresh, so the same seed repeats the same run as far as
# the time allows). JOBS > 1 runs that many fuzzing processes side by side (libFuzzer's -fork).
# A crash, a sanitizer report, an index out of bounds or an input that runs longer than
# FUZZ_TIMEOUT seconds (default 30) stops it with a non-zero exit; the input is saved in
# build-fuzz/artifacts/ and the line to repeat it is printed. The slowest seed takes well under a
# third of that limit (README, Fuzzing: how to time one).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

seconds=${1:-60}
seed=${2:-1}
jobs=${3:-1}
shift $(( $# < 3 ? $# : 3 ))
timeout=${FUZZ_TIMEOUT:-30}

./scripts/setup.sh fuzz
CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target vgo_fuzz

out="$root/build-fuzz"
rm -rf "$out/seeds"
mkdir -p "$out/seeds" "$out/corpus" "$out/artifacts"
[ "${FUZZ_FRESH:-0}" = 1 ] && rm -rf "$out/corpus" && mkdir -p "$out/corpus"
# Names of the copies keep the folder, so two inputs of one name in two folders both stay.
while IFS= read -r -d '' file; do
  cp "$file" "$out/seeds/$(printf '%s' "${file#./}" | tr '/' '_')"
done < <(find ./tests/data ./examples -name '*.vin' -print0)
echo "fuzz: $(ls "$out/seeds" | wc -l) seed inputs, $seconds s, seed $seed, $jobs job(s)"

# The leak check is off (ASAN_OPTIONS below), so -detect_leaks=0 spares libFuzzer's second run of
# every input that allocated more than it freed, a run made only for that check.
options=(-seed="$seed" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048
         -max_len=65536 -detect_leaks=0 -print_final_stats=1 -artifact_prefix="$out/artifacts/")
[ "$jobs" -gt 1 ] && options+=(-fork="$jobs" -ignore_crashes=0)
options+=("$@")
status=0
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$out/vgo_fuzz" "${options[@]}" "$out/corpus" "$out/seeds" 2>&1 | tee "$out/last-run.log" || status=$?
if [ "$status" -ne 0 ]; then
  echo
  echo "fuzz: failed (exit $status). The failing input is in $out/artifacts/;"
  echo "repeat it with: $out/vgo_fuzz $out/artifacts/<file>"
  echo "then add it to tests/data/fuzz/ with its expected status in tests/run/fuzz_regression_test.cpp."
fi
exit "$status"
