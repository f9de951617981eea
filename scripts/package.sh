#!/usr/bin/env bash
# Installs what is missing, builds the two programs as release and makes the Debian package
# with cpack: build/package/harnwick-ombrix_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ombrix_ensure_packages "${OMBRIX_PACKAGING_PACKAGES[@]}"

rm -f build/package/*.deb
cmake --workflow --preset package
