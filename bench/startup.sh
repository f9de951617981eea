#!/usr/bin/env bash
# Start-up time: harnwick-ombrix beside a plain Qt window with as many controls, from process
# start until the first window is painted, under Xvfb; median of 10 runs each (or of $1).
# With --toolbox, harnwick-ombrix-toolbox beside a plain Qt window with the toolbox's controls.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ombrix_ensure_packages "${OMBRIX_DISPLAY_PACKAGES[@]}"

cmake --preset release >/dev/null
cmake --build --preset release --target harnwick-ombrix-startup plain-qt-startup \
  harnwick-ombrix-toolbox-startup plain-qt-toolbox-startup
exec python3 bench/startup.py build/release "$@"
