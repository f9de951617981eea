#!/usr/bin/env bash
# Checks that each source folder includes only the folders below it (docs/design.md), and
# that Qt stays inside the toolkit, the window, the toolbox and the charts: the shared include
# root would let an upward include compile. The command line takes from the charts only their
# two Qt-free headers, since it loads the drawing module instead of linking Qt, and the scans
# fill the chart as data from the first of them. Prints each
# offending include and fails if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# folder -> the project folders its sources may include, besides itself
declare -A allowed=(
  [files]=""
  [arithmetic]=""
  [entry]="arithmetic"
  [calculators]="arithmetic entry"
  [sweeps]="arithmetic charts"
  [charts]="files"
  [cli]="files arithmetic entry calculators sweeps charts"
  [toolkit]=""
  [window]="arithmetic entry calculators toolkit"
  [toolbox]="files arithmetic entry calculators toolkit sweeps charts"
)
# The window speaks Qt only through the toolkit and the value types of its interface.
readonly window_qt='^(QString|QStringList|QColor|QRect|QSize)$'
# The charts' headers that use no Qt: the chart as data and the drawing module's entry point.
readonly charts_without_qt='^charts/(chart_description|chart_module)\.h$'

status=0
for folder in "${!allowed[@]}"; do
  while IFS=: read -r file line include; do
    target=${include%%/*}
    if [[ -n ${allowed[$target]+set} && $target != "$folder" &&
          " ${allowed[$folder]} " != *" $target "* ]]; then
      echo "$file:$line: $folder/ may not include $include"
      status=1
    elif [[ $target == charts && $folder != charts && $folder != toolbox &&
            ! $include =~ $charts_without_qt ]]; then
      echo "$file:$line: $folder/ may include only the charts' Qt-free headers, not $include"
      status=1
    fi
  done < <(grep -rnoE '^#include "[a-z]+/[^"]+"' "$folder" | sed -E 's/#include "([^"]+)"/\1/')

  while IFS=: read -r file line header; do
    case $folder in
      toolkit | toolbox | charts) ;;
      window) [[ $header =~ $window_qt ]] || { echo "$file:$line: window/ uses Qt's $header"; status=1; } ;;
      *) echo "$file:$line: $folder/ may not use Qt ($header)"; status=1 ;;
    esac
  done < <(grep -rnoE '^#include <Q[A-Za-z]*>' "$folder" | sed -E 's/#include <([^>]+)>/\1/')
done
for header in charts/chart_description.h charts/chart_module.h; do
  if grep -nE '^#include <Q|^#include "charts/' "$header" | grep -v chart_description.h; then
    echo "$header: the command line includes it, so it may use neither Qt nor the other charts headers"
    status=1
  fi
done
exit $status
