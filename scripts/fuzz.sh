#!/usr/bin/env bash
# Fuzzes the program's readers with libFuzzer: builds the fuzz preset, then
# runs each target (default: all of fuzz/*.cpp) for SECONDS, one after the
# other, starting from its committed seed corpus. The corpus grows in a
# scratch copy under build/fuzz/runs/<target>/ (kept from run to run; delete
# it to start afresh from the seeds), and anything found (crash-*, timeout-*,
# leak-*, oom-*) lands beside it in found/. Prints the executions run and the
# verdict for each target; exits non-zero when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: fuzz.sh SECONDS [TARGET...]}
shift
if (($# == 0)); then
  set -- $(for f in fuzz/*.cpp; do basename "$f" .cpp; done)
fi
for target in "$@"; do
  [[ -f "fuzz/$target.cpp" ]] || { echo "no fuzz target $target (fuzz/$target.cpp)"; exit 2; }
done

scripts/setup.sh
scripts/build.sh fuzz

failed=0
summary=()
for target in "$@"; do
  run="build/fuzz/runs/$target"
  mkdir -p "$run/corpus" "$run/found"
  cp fuzz/corpus/"$target"/* "$run/corpus/"
  echo "== $target: $seconds s (log: $run/log)"
  status=0
  "build/fuzz/fuzz_$target" "$run/corpus" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$run/found/" >"$run/log" 2>&1 || status=$?
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/log" | tail -1)
  if ((status == 0)); then
    verdict="passed"
  else
    failed=1
    written=$(sed -n 's/.*Test unit written to //p' "$run/log" | tail -1)
    verdict="FAILED (exit $status${written:+, input saved as $written})"
    grep -E "^(==[0-9]+==ERROR|SUMMARY|fuzz check failed)|runtime error" "$run/log" | head -5 || true
  fi
  summary+=("$(printf '%-14s %12s executions  %s' "$target" "${execs:-?}" "$verdict")")
done

echo "== fuzzing summary ($seconds s a target)"
printf '%s\n' "${summary[@]}"
exit "$failed"
