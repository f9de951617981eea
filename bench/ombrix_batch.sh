#!/usr/bin/env bash
# Times `ombrix level - dBm` over 100,000 levels on standard input in each output format asked
# for: the median of five runs each.
# Usage: bench/ombrix_batch.sh [path to ombrix [format...]]
#        (default: the release build's, in text and json)
set -euo pipefail
cd "$(dirname "$0")/.."
ombrix=${1:-build/release/cli/ombrix}
[[ -x $ombrix ]] || { echo "no ombrix at $ombrix: build the release preset first" >&2; exit 1; }
formats=("${@:2}")
((${#formats[@]})) || formats=(text json)

levels=$(mktemp)
trap 'rm -f "$levels"' EXIT
awk 'BEGIN { srand(1); for (i = 0; i < 100000; i++) printf "%.6f\n", rand() * 200 - 100 }' >"$levels"

for format in "${formats[@]}"; do
  times=()
  for _ in 1 2 3 4 5; do
    start=$(date +%s%N)
    "$ombrix" level - dBm --format "$format" <"$levels" >/dev/null
    times+=($((($(date +%s%N) - start) / 1000000)))
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
  echo "ombrix level - dBm --format $format, 100000 levels: median ${median} ms" \
    "(runs: ${times[*]} ms)"
done
