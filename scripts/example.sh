#!/usr/bin/env bash
# Builds the engine and runs the shipped example analysis end to end; prints the run messages.
# First installs what is missing (scripts/setup.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh example
cmake -S . -B build-example -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build-example -j"$(nproc)" --target veska_run
example=${1:-examples/drilled_shaft_layered_soil.vin}
build-example/veska_run "$example" || true
cat "${example%.*}.messages.txt"
report="${example%.*}.report.txt"
if [ -f "$report" ]; then
  echo "----- output summary of the report -----"
  grep -A10 "^Output Summary" "$report" || true
fi
