#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, as many at once as the
# machine has cores.
#
#   scripts/test.sh            the debug build (build/debug)
#   scripts/test.sh sanitize   the same under AddressSanitizer and UBSan (build/sanitize)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ombrix_ensure_packages "${OMBRIX_COMPLETION_TEST_PACKAGES[@]}"

readonly preset="${1:-debug}"
case $preset in
  debug | sanitize) ;;
  *)
    echo "usage: scripts/test.sh [debug|sanitize]" >&2
    exit 2
    ;;
esac

cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
