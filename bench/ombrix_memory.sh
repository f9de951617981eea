#!/usr/bin/env bash
# Peak memory of `ombrix` batches over very long lines: for level, gain and reflect, a line of
# 100 MB between two short ones, a line just short of the longest the program reads, and a
# short line alone for comparison; then each 100 MB batch again under `ulimit -v 400000`,
# where it must still end normally (no abort, no signal).
# Usage: bench/ombrix_memory.sh [path to ombrix]   (default: the release build's)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ombrix_ensure_packages "${OMBRIX_MEASURING_PACKAGES[@]}"
ombrix=${1:-build/release/cli/ombrix}
[[ -x $ombrix ]] || { echo "no ombrix at $ombrix: build the release preset first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A number of $1 digits: zeros and a final 2, which every calculator accepts.
digits() { head -c "$(($1 - 1))" /dev/zero | tr '\0' '0'; echo -n 2; }
{ echo 2; digits 100000000; echo; echo 3; } >"$work/huge"
{ echo "1 2"; echo -n "1 "; digits 100000000; echo; echo "2 1"; } >"$work/huge-pairs"
{ echo 2; digits 1048575; echo; echo 3; } >"$work/longest"
{ echo "1 2"; echo -n "1 "; digits 1048573; echo; echo "2 1"; } >"$work/longest-pairs"
echo 2 >"$work/short"
echo "1 2" >"$work/short-pairs"

declare -A commands=([level]="level - dBm" [gain]="gain - -" [reflect]="reflect vswr -")
peak() {  # peak INPUT ARGS...: the peak resident memory in kB, and the exit status
  local input=$1 status=0
  shift
  /usr/bin/time --quiet -f %M -o "$work/peak" "$ombrix" "$@" <"$input" >/dev/null 2>&1 || status=$?
  echo "$(<"$work/peak") kB (status $status)"
}
for name in level gain reflect; do
  suffix=""
  [[ $name == gain ]] && suffix=-pairs
  read -ra words <<<"${commands[$name]}"
  echo "$name: short line $(peak "$work/short$suffix" "${words[@]}")," \
    "1 MiB line $(peak "$work/longest$suffix" "${words[@]}")," \
    "100 MB line $(peak "$work/huge$suffix" "${words[@]}")"
  status=0
  (ulimit -v 400000 && exec "$ombrix" "${words[@]}" <"$work/huge$suffix" >/dev/null 2>&1) ||
    status=$?
  if ((status >= 128)); then
    echo "$name: 100 MB line under ulimit -v 400000: killed by signal $((status - 128))"
  else
    echo "$name: 100 MB line under ulimit -v 400000: exit status $status"
  fi
done
