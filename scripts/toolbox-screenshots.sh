#!/usr/bin/env bash
# Pictures of the toolbox on virtual displays with a window manager, from a first run: each
# tool at 1920 x 1080 (toolbox-1-reflection.png to toolbox-6-field.png), the load impedance
# tool at 1280 x 720, and the field strength tool at 200 % pixel density on a 3840 x 2160
# display (Xft.dpi 192), all saved in the folder $1 (default: screenshots).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ombrix_ensure_packages "${OMBRIX_DISPLAY_PACKAGES[@]}" openbox x11-xserver-utils
folder=$(realpath -m "${1:-screenshots}")
mkdir -p "$folder"

cmake --preset release >/dev/null
cmake --build --preset release --target harnwick-ombrix-toolbox

# shoot SCREEN DPI PICTURE=KEYS...: starts the toolbox on a display of SCREEN pixels at DPI
# dots per inch and, for each PICTURE, presses its KEYS and saves the window.
shoot() {
  local screen=$1 dpi=$2
  shift 2
  XDG_CONFIG_HOME=$(mktemp -d) xvfb-run --auto-servernum \
    --server-args="-screen 0 ${screen}x24 -noreset" bash -c '
    set -euo pipefail
    dpi=$1
    shift
    echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
    openbox >/dev/null 2>&1 &
    sleep 1
    build/release/toolbox/harnwick-ombrix-toolbox &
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
echo "Saved the pictures in $folder."
