#!/usr/bin/env bash
# Times `ombrix scan` on a radiated scan of 1,000,001 points from 30 MHz to 1 GHz, corrected
# by two factor tables of 200 points (an antenna factor and a cable loss) and judged against
# two limits, written to csv: the median of five runs and the peak memory; then the same with
# --plot to SVG and to PNG, and the pictures' sizes.
# Usage: bench/emission_scan.sh [path to ombrix]   (default: the release build's)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ombrix_ensure_packages "${OMBRIX_MEASURING_PACKAGES[@]}"
ombrix=${1:-build/release/cli/ombrix}
[[ -x $ombrix ]] || { echo "no ombrix at $ombrix: build the release preset first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A noise floor near 20 dBuV with a comb of clock harmonics every 33 MHz.
awk 'BEGIN {
  print "Frequency [Hz];Level [dBuV]"; srand(2); n = 1000000
  for (k = 0; k <= n; k++) {
    f = 30e6 + k * (1e9 - 30e6) / n; d = (f % 33e6) - 16.5e6
    printf "%.1f;%.3f\n", f, 18 + 4 * rand() + 25 * exp(-d * d / 1e10)
  }
}' >"$work/scan.csv"
awk 'BEGIN { print "MHz dB/m"; for (k = 0; k < 200; k++) {
  f = 29 * exp(k * log(1001 / 29) / 199); printf "%.6f %.4f\n", f, 20 * log(f / 30) / log(10) + 8 } }' \
  >"$work/antenna.txt"
awk 'BEGIN { print "MHz dB"; for (k = 0; k < 200; k++) {
  f = 29 * exp(k * log(1001 / 29) / 199); printf "%.6f %.4f\n", f, 0.5 + 0.06 * sqrt(f) } }' \
  >"$work/cable.txt"
echo "scan: $(($(stat -c %s "$work/scan.csv") / 1000)) kB, 1000001 points"

median() { sort -n | sed -n 3p; }
time_runs() {  # time_runs COMMAND...: the median of five wall times in ms
  for _ in 1 2 3 4 5; do
    local start=$(date +%s%N)
    "$@" >/dev/null || [[ $? -le 4 ]]
    echo $((($(date +%s%N) - start) / 1000000))
  done | median
}
peak() { /usr/bin/time --quiet -f %M "$@" 2>&1 >/dev/null | tail -n 1 || true; }

scan=("$ombrix" scan "$work/scan.csv" --factor "$work/antenna.txt" --factor "$work/cable.txt"
  --gain 20 --limit cispr32-b-radiated-3m --limit fcc15-b-radiated-3m --margin 6)
echo "ombrix scan --format csv: median $(time_runs "${scan[@]}" --format csv) ms," \
  "peak $(peak "${scan[@]}" --format csv) kB"
for picture in svg png; do
  echo "with --plot scan.$picture: median $(time_runs "${scan[@]}" --format csv \
    --plot "$work/scan.$picture") ms, peak $(peak "${scan[@]}" --format csv \
    --plot "$work/scan.$picture") kB, picture $(($(stat -c %s "$work/scan.$picture") / 1000)) kB"
done
