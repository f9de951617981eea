#!/usr/bin/env bash
# Pictures of the toolbox on virtual displays with a window manager, from a first run: each
# tool at 1920 x 1080 (toolbox-1-reflection.png to toolbox-6-field.png), the load impedance
# tool at 1280 x 720, and the field strength tool at 200 % pixel density on a 3840 x 2160
# display (Xft.dpi 192); then the two file tools at 1920 x 1080 and at 200 % density, with a
# made-up radiated scan (toolbox-scan*.png) and a two-port filter (toolbox-sparam*.png, also
# at 1366 x 768) open;
# all saved in the folder $1 (default: screenshots).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ombrix_ensure_packages "${OMBRIX_DISPLAY_PACKAGES[@]}" openbox x11-xserver-utils
folder=$(realpath -m "${1:-screenshots}")
mkdir -p "$folder"

cmake --preset release >/dev/null
cmake --build --preset release --target harnwick-ombrix-toolbox

# shoot SCREEN DPI PICTURE=KEYS...: starts the toolbox on a display of SCREEN pixels at DPI
# dots per inch and, for each PICTURE, presses its KEYS and saves the window. The settings
# come from the folder $config (default: none, a first run) and the toolbox is given the
# file $file, if any.
shoot() {
  local screen=$1 dpi=$2
  shift 2
  XDG_CONFIG_HOME=${config:-$(mktemp -d)} file=${file:-} xvfb-run --auto-servernum \
    --server-args="-screen 0 ${screen}x24 -noreset" bash -c '
    set -euo pipefail
    dpi=$1
    shift
    echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
    openbox >/dev/null 2>&1 &
    sleep 1
    build/release/toolbox/harnwick-ombrix-toolbox ${file:+"$file"} &
    program=$!
    window=
    for _ in {1..100}; do
      window=$(xdotool search --onlyvisible --name "^Harnwick Ombrix Toolbox\$" 2>/dev/null | head -1) && [[ -n $window ]] && break
      sleep 0.2
    done
    [[ -n $window ]] || { echo "no toolbox window appeared" >&2; exit 1; }
    sleep 1
    read -r left top width height < <(xwininfo -id "$window" | awk "
      /Absolute upper-left X/ {x = \$4} /Absolute upper-left Y/ {y = \$4}
      /Width/ {w = \$2} /Height/ {h = \$2} END {print x, y, w, h}")
    margin=$((dpi * 30 / 96))
    for shot in "$@"; do
      picture=${shot%%=*}
      xdotool windowactivate --sync "$window" key --clearmodifiers "${shot#*=}"
      sleep 1
      import -window root -crop $((width + 2 * margin))x$((height + 2 * margin + 30))+$((left - margin))+$((top - margin - 30)) \
        +repage "$picture"
    done
    kill "$program"
  ' shoot "$dpi" "$@"
}

shoot 1920x1080 96 \
  "$folder/toolbox-1-reflection.png=ctrl+1" "$folder/toolbox-2-load.png=ctrl+2" \
  "$folder/toolbox-3-mismatch.png=ctrl+3" "$folder/toolbox-4-sum.png=ctrl+4" \
  "$folder/toolbox-5-gain.png=ctrl+5" "$folder/toolbox-6-field.png=ctrl+6"
shoot 1280x720 96 "$folder/toolbox-load-1280x720.png=ctrl+2"
shoot 3840x2160 192 "$folder/toolbox-field-200-percent.png=ctrl+6"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# 33.3 MHz clock harmonics through an antenna, a cable and a preamplifier, as
# scripts/scan-pictures.sh draws them, judged against the class B limit at 3 m.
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
mkdir -p "$work/config/harnwick-ombrix"
printf '%s\n' '[window]' 'tool=13' '[scan]' "scans=$work/radiated.csv" \
  "corrections=$work/antenna.txt, 1.5" 'gains=25' 'limits=cispr32-b-radiated-3m' \
  >"$work/config/harnwick-ombrix/toolbox.ini"
# A third-order Chebyshev band-pass filter of 2.4 to 2.5 GHz between 50 ohm ports, 1 to 4 GHz,
# with a little loss.
awk 'BEGIN {
  print "! band-pass filter, 2.4 to 2.5 GHz"; print "# GHz S RI R 50"; n = 3000; pi = atan2(0, -1)
  for (k = 0; k <= n; k++) {
    f = 1 + 3 * k / n; x = (f / 2.45 - 2.45 / f) * 2.45 / 0.1
    t = 0.5 * x * (4 * x * x - 3); m2 = 1 / (1 + t * t)
    a = -3 * atan2(x, 1) - 2 * pi * f * 0.8; s21 = 0.97 * sqrt(m2); s11 = sqrt(1 - m2)
    printf "%.6f %.9f %.9f %.9f %.9f %.9f %.9f %.9f %.9f\n", f, s11 * cos(a / 2), s11 * sin(a / 2),
      s21 * cos(a), s21 * sin(a), s21 * cos(a), s21 * sin(a), s11 * cos(a / 3), s11 * sin(a / 3)
  }
}' >"$work/filter.s2p"
config=$work/config shoot 1920x1080 96 "$folder/toolbox-scan.png=shift"
config=$work/config shoot 3840x2160 192 "$folder/toolbox-scan-200-percent.png=shift"
file=$work/filter.s2p shoot 1920x1080 96 "$folder/toolbox-sparam.png=shift"
file=$work/filter.s2p shoot 1366x768 96 "$folder/toolbox-sparam-1366x768.png=shift"
file=$work/filter.s2p shoot 3840x2160 192 "$folder/toolbox-sparam-200-percent.png=shift"
echo "Saved the pictures in $folder."
