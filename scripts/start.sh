#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the program's window,
# harnwick-ombrix. The program reads no arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ombrix_ensure_packages

cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/window/harnwick-ombrix
