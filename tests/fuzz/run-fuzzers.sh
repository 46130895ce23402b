#!/usr/bin/env bash
# Runs each fuzz target of a build made with -DZR_FUZZ=ON for the given
# number of seconds, side by side, starting from the committed seeds; what
# the fuzzer finds on the way stays in a temporary folder, so the seeds do
# not change. Fails when any target finds a fault.
# Usage: run-fuzzers.sh BUILD_DIR SECONDS
set -euo pipefail
build=$1 seconds=$2
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {
  local target=$1 seeds=$2
  mkdir -p "$work/$target"
  # -artifact_prefix puts a crashing input where the log names it.
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$work/$target-" "$work/$target" "$here/corpus/$seeds" >"$work/$target.log" 2>&1
}

declare -A pids
run ConfigurationFileFuzzer configuration & pids[ConfigurationFileFuzzer]=$!
run CommandLineBlockFuzzer command-line & pids[CommandLineBlockFuzzer]=$!

failed=0
for target in "${!pids[@]}"; do
  if wait "${pids[$target]}"; then
    echo "$target: $(grep -E '^stat::number_of_executed_units' "$work/$target.log" | awk '{print $2}') runs, no fault"
  else
    failed=1
    echo "$target found a fault:" >&2
    tail -n 60 "$work/$target.log" >&2
    for input in "$work/$target"-*; do
      [ -e "$input" ] && { echo "input $(basename "$input") as base64:" >&2; base64 "$input" >&2; }
    done
  fi
done
exit "$failed"
