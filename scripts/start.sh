#!/usr/bin/env bash
# Installs what is missing, builds the release of the one program asked for and starts it:
# the window, harnwick-ombrix, or with the word "toolbox" the toolbox,
# harnwick-ombrix-toolbox. Only that program and what it links are built, so a first start
# does not wait for the tests and benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  "") program=window/harnwick-ombrix ;;
  toolbox) program=toolbox/harnwick-ombrix-toolbox ;;
  *)
    echo "usage: scripts/start.sh [toolbox]" >&2
    exit 64
    ;;
esac

source scripts/setup.sh
ombrix_ensure_packages

cmake --preset release >/dev/null
cmake --build --preset release --target "${program#*/}"
exec "build/release/$program"
