#!/usr/bin/env bash
# Saves, and compares, what the engine writes for a set of inputs: the report, the plot file, the
# run messages and the status of each, one run per input in a scratch folder of its own.
#   compare_outputs.sh save RUNNER OUT_DIR INPUT...   run each input with RUNNER (veska_run); the
#                                                     inputs' file names must differ
#   compare_outputs.sh compare DIR_A DIR_B            byte for byte, the date and run-time lines aside
# A change meant to leave every output as it was (a fold of repeated code, say): save with the
# engine before, save with the engine after, compare. The inputs are usually every .vin under
# tests/data, examples and bench/data with a few hundred of the fuzzer's corpus (fuzz/run.sh).
set -euo pipefail

# The lines that tell when a run took place, not what it computed.
clock_lines='^(               Date:  |Runtime in moment-curvature computations = |Total runtime for analysis               = )'

case "${1:-}" in
  save)
    runner=$(realpath "$2"); out=$3; shift 3
    mkdir -p "$out"
    # A scratch folder of this save alone; the report names the paths of the files it used, so
    # the folder's name is written as <scratch> in what is kept.
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/veska_cmp.XXXXXX")
    trap 'rm -rf "$scratch"' EXIT
    n=0
    for input in "$@"; do
      n=$((n + 1))
      key=$(basename "$input")
      rm -rf "$scratch"/*
      cp "$input" "$scratch/case.vin"
      status=$( (cd "$scratch" && timeout 120 "$runner" case.vin 2>/dev/null || true) | sed -n 's/^Status \(-\?[0-9]*\):.*/\1/p')
      [ -n "$status" ] || status=none
      mkdir -p "$out/$key"
      printf '%s\n' "$status" > "$out/$key/status"
      for f in report plot messages; do
        if [ -f "$scratch/case.$f.txt" ]; then
          LC_ALL=C grep -avE "$clock_lines" "$scratch/case.$f.txt" | LC_ALL=C sed "s|$scratch|<scratch>|g" > "$out/$key/$f" || true
        else
          echo "(no file)" > "$out/$key/$f"
        fi
      done
    done
    echo "saved $n inputs in $out"
    ;;
  compare)
    a=$2; b=$3
    total=0; differ=0
    for d in "$a"/*/; do
      key=$(basename "$d"); total=$((total + 1))
      if ! diff -rq "$a/$key" "$b/$key" >/dev/null 2>&1; then
        differ=$((differ + 1)); echo "differs: $key"
      fi
    done
    echo "compared $total inputs: $differ differ"
    [ "$differ" -eq 0 ]
    ;;
  *) echo "usage: $0 save RUNNER OUT_DIR INPUT... | compare DIR_A DIR_B" >&2; exit 2 ;;
esac
