#!/usr/bin/env bash
# Times the command-line runner on a whole input file: a Release build of veska_run without
# index checks, run on a copy of the input in a scratch folder (the runner writes its output
# files beside the input). Uses hyperfine when it is installed, otherwise the shell's clock
# over a few runs; prints the mean time of a run and of one load case. First installs what the
# build needs where missing (scripts/setup.sh example).
#
#   bench/time_runner.sh [INPUT_FILE [LOAD_CASES [RUNS]]]
#
# Defaults: bench/data/pile_500_increments.vin (one elastic section, 500 increments, 10 load
# cases), 10 load cases, 5 runs. CI does not run it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
input="$(realpath "${1:-$root/bench/data/pile_500_increments.vin}")"
cases="${2:-10}"
runs="${3:-5}"
build="$root/build-time-runner"
"$root/scripts/setup.sh" example

# The build's output goes to a log, shown only when the build fails.
log="$(mktemp)"
if ! { cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVESKA_BOUNDS_CHECK=OFF &&
       cmake --build "$build" -j"$(nproc)" --target veska_run; } >"$log" 2>&1; then
  cat "$log"
  rm -f "$log"
  exit 1
fi
rm -f "$log"
runner="$build/veska_run"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cp "$input" "$scratch/"
copy="$scratch/$(basename "$input")"

# One run first: it must succeed, and it warms the file cache.
"$runner" "$copy" | head -1

if command -v hyperfine >/dev/null; then
  hyperfine --warmup 1 --runs "$runs" --export-json "$scratch/times.json" "'$runner' '$copy'"
  mean=$(sed -n 's/.*"mean": *\([0-9.eE+-]*\).*/\1/p' "$scratch/times.json" | head -1)
else
  total_ns=0
  for ((k = 1; k <= runs; k++)); do
    start=$(date +%s%N)
    "$runner" "$copy" >/dev/null
    end=$(date +%s%N)
    total_ns=$((total_ns + end - start))
  done
  mean=$(awk -v ns="$total_ns" -v n="$runs" 'BEGIN { printf "%.6f", ns / n / 1e9 }')
fi
awk -v s="$mean" -v c="$cases" -v n="$runs" \
  'BEGIN { printf "mean of %d runs: %.4f s per run, %.2f ms per load case (%d cases)\n", n, s, 1000 * s / c, c }'
