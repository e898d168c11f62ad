#!/usr/bin/env bash
# Builds the engine and runs the shipped example analysis end to end; prints the problem title,
# the run messages, the summary of pile-head responses (loads beside results) and each case's
# output summary.
# First installs what is missing (scripts/setup.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh example
cmake -S . -B build-example -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build-example -j"$(nproc)" --target veska_run
example=${1:-examples/drilled_shaft_layered_soil.vin}
build-example/veska_run "$example" || true
report="${example%.*}.report.txt"
# The report's lines end with CR LF; a terminal shows them without the CR.
report_lines() { tr -d '\r' < "$report"; }
if [ -f "$report" ]; then
  echo "----- problem title -----"
  report_lines | awk '/Problem Title$/ { t = 1; next }
                      t == 1 && /^-+$/ { t = 2; next }
                      t == 2 && /^-+$/ { t = 3 }
                      t == 2 && NF { sub(/ +$/, ""); print }'
fi
cat "${example%.*}.messages.txt"
if [ -f "$report" ]; then
  echo "----- summary of pile-head responses -----"
  report_lines | awk '/Summary of Pile-head Responses/ { on = 1 }
                      on { print }
                      on && /^Maximum pile-head rotation/ { on = 0 }'
  echo "----- output summary of the report -----"
  report_lines | grep -A10 "^Output Summary" || true
fi
