#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the program. Until the
# window lands this is the command-line calculator; arguments go to it (default: --help).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ombrix_ensure_packages

cmake --preset release >/dev/null
cmake --build --preset release
(($# > 0)) || set -- --help
exec build/release/cli/ombrix "$@"
