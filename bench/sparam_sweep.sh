#!/usr/bin/env bash
# Times `ombrix sparam` on a two-port Touchstone file of 100,001 frequencies (about 10 MB):
# read, evaluate every quantity of the four parameters and write csv, the median of five
# runs and the peak memory; then the same job in scikit-rf (Debian's python3-scikit-rf,
# bench/sparam_sweep_skrf.py) side by side, and the ratio.
# Usage: bench/sparam_sweep.sh [path to ombrix]   (default: the release build's)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ombrix_ensure_packages "${OMBRIX_MEASURING_PACKAGES[@]}" python3-scikit-rf
ombrix=${1:-build/release/cli/ombrix}
[[ -x $ombrix ]] || { echo "no ombrix at $ombrix: build the release preset first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A line with loss and a slow phase turn, in RI form, from 1 MHz to 10 GHz.
awk 'BEGIN {
  print "! two-port sweep for timing"; print "# Hz S RI R 50"
  srand(1); n = 100000; pi = atan2(0, -1)
  for (k = 0; k <= n; k++) {
    f = 1e6 + k * (1e10 - 1e6) / n; p = -2 * pi * f * 1.3e-9; r = 0.2 + 0.1 * rand(); t = 0.9
    printf "%.1f %.9f %.9f %.9f %.9f %.9f %.9f %.9f %.9f\n", f, r * cos(3 * p), r * sin(3 * p),
      t * cos(p), t * sin(p), t * cos(p), t * sin(p), r * cos(2 * p), r * sin(2 * p)
  }
}' >"$work/line.s2p"
size=$(stat -c %s "$work/line.s2p")
echo "file: $((size / 1000)) kB, 100001 frequencies"

median() { sort -n | sed -n 3p; }
time_runs() {  # time_runs COMMAND...: the median of five wall times in ms
  for _ in 1 2 3 4 5; do
    local start=$(date +%s%N)
    "$@" >/dev/null
    echo $((($(date +%s%N) - start) / 1000000))
  done | median
}
peak() { /usr/bin/time --quiet -f %M "$@" 2>&1 >/dev/null | tail -n 1; }

ours=$(time_runs "$ombrix" sparam "$work/line.s2p" --format csv)
ours_peak=$(peak "$ombrix" sparam "$work/line.s2p" --format csv)
echo "ombrix sparam --format csv: median ${ours} ms, peak ${ours_peak} kB" \
  "($((ours_peak * 1000 * 100 / size)) % of the file)"

theirs=$(time_runs /usr/bin/python3 bench/sparam_sweep_skrf.py "$work/line.s2p" "$work/skrf.csv")
theirs_peak=$(peak /usr/bin/python3 bench/sparam_sweep_skrf.py "$work/line.s2p" "$work/skrf.csv")
echo "scikit-rf, the same job: median ${theirs} ms, peak ${theirs_peak} kB"
echo "ratio: scikit-rf takes $(awk -v a="$theirs" -v b="$ours" 'BEGIN { printf "%.1f", a / b }') ×" \
  "the time of ombrix"
