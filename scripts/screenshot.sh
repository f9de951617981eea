#!/usr/bin/env bash
# Starts the program on a virtual display with a window manager, which places and frames the
# windows as a desktop does, and saves a picture of the main window to the picture file
# (default: window.png). With "about" it first chooses the menu command "about", so that the
# picture shows the about window over the main window.
#
#   --screen WxH      the display's size in physical pixels (default 1920x1080)
#   --density PERCENT the desktop's pixel density, 100 being 96 pixels per inch (default 100)
#   --convert LEVEL   types LEVEL into the level field and presses Enter before the picture
#
#   scripts/screenshot.sh --screen 3840x2160 --density 200 --convert -1.23457E19 big.png
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ombrix_ensure_packages "${OMBRIX_DISPLAY_PACKAGES[@]}" openbox x11-xserver-utils
usage() {
  echo "usage: $0 [--screen WxH] [--density PERCENT] [--convert LEVEL] [picture.png [about]]" >&2
  exit 2
}
screen=1920x1080
density=100
level=
while [[ $# -gt 0 && $1 == --* ]]; do
  [[ $# -ge 2 ]] || usage
  case $1 in
    --screen) screen=$2 ;;
    --density) density=$2 ;;
    --convert) level=$2 ;;
    *) usage ;;
  esac
  shift 2
done
[[ $screen =~ ^[0-9]+x[0-9]+$ && $density =~ ^[0-9]+$ ]] || usage
picture=$(realpath -m "${1:-window.png}")
action=${2:-}
[[ -z $action || $action == about ]] || usage

cmake --preset release >/dev/null
cmake --build --preset release --target harnwick-ombrix

# Qt takes the density from the resource Xft.dpi; -noreset keeps the resource from being
# dropped when the first client, xrdb, disconnects.
exec xvfb-run --auto-servernum --server-args="-screen 0 ${screen}x24 -noreset" bash -c '
  set -euo pipefail
  # The id of the shown window whose title is exactly $1, once it is there.
  window_named() {
    local id
    for _ in {1..100}; do
      for id in $(xdotool search --name "^$1\$" 2>/dev/null); do
        xwininfo -id "$id" | grep -q "Map State: IsViewable" && { echo "$id"; return; }
      done
      sleep 0.2
    done
    echo "no window \"$1\" appeared" >&2
    return 1
  }
  # Left, top, width and height of a window, its client area only.
  client_bounds() {
    xwininfo -id "$1" | awk "/Absolute upper-left X/ {x = \$4} /Absolute upper-left Y/ {y = \$4}
                            /Width/ {w = \$2} /Height/ {h = \$2} END {print x, y, w, h}"
  }

  echo "Xft.dpi: $(($3 * 96 / 100))" | xrdb -nocpp -merge
  openbox >/dev/null 2>&1 &
  sleep 1
  build/release/window/harnwick-ombrix &
  program=$!
  main=$(window_named "Harnwick Ombrix V1.0")
  sleep 1
  read -r left top width height < <(client_bounds "$main")
  if [[ -n $4 ]]; then
    # The level field lies 79 to 185 layout pixels from the left and 15 to 39 from the top of
    # the client area, below a menu bar of about 22; the window has been scaled by
    # width / 596 and the density.
    xdotool mousemove $((left + 100 * width / 596)) $((top + 22 * $3 / 100 + 27 * width / 596)) \
      click 1 key ctrl+a type -- "$4"
    xdotool key Return mousemove 0 0
    sleep 1
  fi
  if [[ $2 == about ]]; then
    # The menu bar holds its one command "about" at its right end, along the top edge.
    xdotool mousemove $((left + width - 20)) $((top + 10)) click 1
    window_named about >/dev/null
    xdotool mousemove 0 0
    sleep 1
  fi
  # The main window with its frame and a margin of the desktop around it.
  margin=30
  import -window root -crop $((width + 2 * margin))x$((height + 2 * margin))+$((left - margin))+$((top - margin)) \
    +repage "$1"
  kill "$program"
' screenshot "$picture" "$action" "$density" "$level"
