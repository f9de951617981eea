#!/usr/bin/env bash
# Pictures of `ombrix scan --plot` on two made-up but typical pre-compliance scans, saved in the
# folder $1 (default: screenshots): scan-conducted.png, a switch-mode supply's harmonics on the
# mains from 150 kHz to 30 MHz against the class B quasi-peak and average limits, and
# scan-radiated.png, a clock's harmonics from 30 MHz to 1 GHz through an antenna factor, a
# cable and a preamplifier against the class B limit at 3 m with 6 dB of margin.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$(realpath -m "${1:-screenshots}")
mkdir -p "$folder"
cmake --preset release >/dev/null
cmake --build --preset release --target ombrix ombrix-plot
ombrix=build/release/cli/ombrix
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 65 kHz harmonics falling with frequency over a noise floor, 20001 points on a log axis.
awk 'BEGIN {
  print "Frequency [MHz],Level [dBuV]"; srand(3); n = 20000
  for (k = 0; k <= n; k++) {
    f = 0.15 * exp(k * log(200) / n); h = f / 0.065; d = (h - int(h + 0.5)) * 0.065 / 0.004
    printf "%.6f,%.2f\n", f, 28 - 4 * log(f) + 3 * rand() + (16 - 5 * log(f)) * exp(-d * d)
  }
}' >"$work/conducted.csv"
"$ombrix" scan "$work/conducted.csv" --limit cispr32-b-conducted-qp \
  --limit cispr32-b-conducted-av --peaks 6 --plot "$folder/scan-conducted.png" >/dev/null || true

# 33.3 MHz clock harmonics, a reading in dBuV through the antenna, cable and preamplifier.
awk 'BEGIN {
  print "Frequency [MHz];Level [dBuV]"; srand(4); n = 20000
  for (k = 0; k <= n; k++) {
    f = 30 + k * 970 / n; h = f / 33.333; d = (h - int(h + 0.5)) * 33.333 / 0.15
    printf "%.4f;%.2f\n", f, 30 + 3 * rand() + (30 - 8 * log(f / 30)) * exp(-d * d)
  }
}' >"$work/radiated.csv"
awk 'BEGIN { print "MHz dB/m"; for (k = 0; k <= 40; k++) {
  f = 30 * exp(k * log(1000 / 30) / 40); printf "%.4f %.3f\n", f, 7 + 14 * log(f / 30) / log(10) } }' \
  >"$work/antenna.txt"
"$ombrix" scan "$work/radiated.csv" --factor "$work/antenna.txt" --factor 1.5 --gain 25 \
  --limit cispr32-b-radiated-3m --margin 6 --peaks 6 \
  --plot "$folder/scan-radiated.png" >/dev/null || true
ls -l "$folder"/scan-*.png
