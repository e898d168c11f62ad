#!/usr/bin/env bash
# Includes point one way: platform <- base <- records <- {input, echo, soil, section} <- analysis
# <- run. A file may include its own folder and the folders to its left; the four folders in
# the braces do not include each other. Prints every include that breaks the rule; exits 1 then.
# With a folder argument it checks that tree instead of src/ (the tests of this script use it).
set -euo pipefail
root=${1:-"$(dirname "$0")/../src"}

rank() {
  case "$1" in
    platform) echo 0 ;; base) echo 1 ;; records) echo 2 ;;
    input|echo|soil|section) echo 3 ;; analysis) echo 4 ;; run) echo 5 ;;
    *) echo -1 ;;
  esac
}

bad=0
while IFS= read -r file; do
  rel=${file#"$root"/}
  from=${rel%%/*}
  from_rank=$(rank "$from")
  if [ "$from_rank" -lt 0 ]; then
    echo "$rel: folder '$from' is not a layer of the engine"
    bad=1
    continue
  fi
  while IFS= read -r target; do
    to=${target%%/*}
    [ "$to" = "$target" ] && continue   # a system header or a bare name
    to_rank=$(rank "$to")
    if [ "$to_rank" -lt 0 ]; then
      echo "$rel: includes \"$target\" from no layer of the engine"
      bad=1
    elif [ "$to" != "$from" ] && [ "$to_rank" -ge "$from_rank" ]; then
      echo "$rel: includes \"$target\" ($from may include only folders below it)"
      bad=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$root" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

if [ "$bad" -ne 0 ]; then
  echo "Include rule broken: platform <- base <- records <- {input, echo, soil, section} <- analysis <- run"
  exit 1
fi
echo "Includes follow the layers."
