#!/usr/bin/env bash
# Builds the fuzzers with the fuzz preset (clang 14) and runs each for a bounded time on a
# copy of its seed corpus in fuzz/corpus/, which stays as it is: as many at once as the
# machine has cores, each on one core, with its output in build/fuzz/logs/. Fails when any
# fuzzer finds an input that breaks a property; that input is kept in build/fuzz/findings/.
#
#   fuzz/run.sh        60 seconds per fuzzer
#   fuzz/run.sh 600    ten minutes per fuzzer
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ombrix_ensure_packages clang-14 libclang-rt-14-dev

readonly seconds="${1:-60}"
# Each fuzzer with the longest input it reads: the fixed layouts, and texts long enough to
# overflow the digit accumulator of the number entry (about 4933 digits), and Touchstone texts
# of some dozens of lines, and scans, factor tables and limit lines as long.
readonly -A max_lengths=(
  [parse_number]=6000
  [number_text]=18
  [convert_level]=24
  [convert_reflection]=16
  [touchstone]=4096
  [emission_files]=4096
)

readonly targets=(parse_number number_text convert_level convert_reflection touchstone
  emission_files)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]/%/_fuzzer}"

readonly findings=build/fuzz/findings logs=build/fuzz/logs
mkdir -p "$findings" "$logs"
corpus_copy="$(mktemp -d)"
trap 'rm -rf "$corpus_copy"' EXIT

# run_fuzzer TARGET: one fuzzer on its corpus copy, its output in its log.
run_fuzzer() {
  local target=$1
  cp -r "fuzz/corpus/$target" "$corpus_copy/$target"
  "build/fuzz/fuzz/${target}_fuzzer" "$corpus_copy/$target" \
    -max_total_time="$seconds" -max_len="${max_lengths[$target]}" -timeout=10 \
    -use_value_profile=1 -print_final_stats=1 \
    -artifact_prefix="$findings/${target}-" >"$logs/$target.log" 2>&1
}

# Every fuzzer runs for the same time, so a batch of one per core ends together.
readonly cores=$(nproc)
failed=()
for ((first = 0; first < ${#targets[@]}; first += cores)); do
  batch=("${targets[@]:first:cores}")
  pids=()
  for target in "${batch[@]}"; do
    echo "== ${target}_fuzzer: ${seconds} s" >&2
    run_fuzzer "$target" &
    pids+=($!)
  done
  for index in "${!batch[@]}"; do
    target=${batch[index]}
    if wait "${pids[index]}"; then
      grep -E '^(Done|stat::number_of_executed_units)' "$logs/$target.log" | sed "s/^/$target: /" >&2
    else
      failed+=("$target")
      tail -n 40 "$logs/$target.log" >&2
    fi
  done
done
if ((${#failed[@]} > 0)); then
  echo "Fuzzers that found an input breaking a property: ${failed[*]} (see $findings/)" >&2
  exit 1
fi
