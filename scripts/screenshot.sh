#!/usr/bin/env bash
# Starts the program on a virtual 1920 x 1080 display with a window manager, which places and
# frames the windows as a desktop does, and saves a picture of the main window to $1 (default:
# window.png). With "about" as $2 it first chooses the menu command "about", so that the
# picture shows the about window over the main window.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ombrix_ensure_packages "${OMBRIX_DISPLAY_PACKAGES[@]}" openbox
picture=$(realpath -m "${1:-window.png}")
action=${2:-}
if [[ -n $action && $action != about ]]; then
  echo "usage: $0 [picture.png [about]]" >&2
  exit 2
fi

cmake --preset release >/dev/null
cmake --build --preset release --target harnwick-ombrix

exec xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24" bash -c '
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

  openbox >/dev/null 2>&1 &
  sleep 1
  build/release/window/harnwick-ombrix &
  program=$!
  main=$(window_named "Harnwick Ombrix V1.0")
  sleep 1
  read -r left top width height < <(client_bounds "$main")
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
' screenshot "$picture" "$action"
