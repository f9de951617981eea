#!/usr/bin/env bash
# Starts the program's window on a virtual 1920 x 1080 display and saves a picture of the
# screen's top-left corner, where the window appears, to $1 (default: window.png).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ombrix_ensure_packages "${OMBRIX_DISPLAY_PACKAGES[@]}"
picture=$(realpath -m "${1:-window.png}")

cmake --preset release >/dev/null
cmake --build --preset release --target harnwick-ombrix

exec xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24" bash -c '
  build/release/window/harnwick-ombrix &
  program=$!
  xdotool search --sync --onlyvisible --name "^Harnwick Ombrix" >/dev/null
  sleep 1
  import -window root -crop 720x840+0+0 +repage "$1"
  kill "$program"
' screenshot "$picture"
