#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ombrix_ensure_packages "${OMBRIX_COMPLETION_TEST_PACKAGES[@]}"

cmake --preset debug
cmake --build --preset debug
ctest --preset debug
