#!/usr/bin/env bash
# Runs every test of a GoogleTest program in shards side by side, one
# process a shard: three shards for each processor of the machine, so that
# the processors stay busy to the end however the slow tests fall. Started one
# process a test (as ctest does), most tests would cost more in starting up
# under the sanitizers than in running. Each shard's output goes to a file:
# a shard that passed shows its last lines (how many ran, passed, skipped),
# one that failed shows everything it printed. Fails when any shard failed.
#
#   scripts/gtest_shards.sh PROGRAM [GTEST_ARGUMENT ...]
#
# Settings (environment, all optional):
#   QUILL_TEST_SHARDS   how many shards (default: three for each processor)
#   QUILL_SHARD_MINUTES a shard still running after this long is ended as
#                       failed (default: 30)
set -euo pipefail
program=${1:?usage: scripts/gtest_shards.sh PROGRAM [GTEST_ARGUMENT ...]}
shift
shards=${QUILL_TEST_SHARDS:-$((3 * $(nproc)))}
minutes=${QUILL_SHARD_MINUTES:-30}
((shards >= 1)) || { echo "QUILL_TEST_SHARDS must be at least 1, not $shards" >&2; exit 2; }

outputs=$(mktemp -d)
trap 'rm -rf "$outputs"' EXIT

pids=()
for ((shard = 0; shard < shards; shard++)); do
    GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard \
        timeout --kill-after=10 "${minutes}m" "$program" --gtest_brief=1 "$@" >"$outputs/$shard" 2>&1 &
    pids+=($!)
done

failed=()
for ((shard = 0; shard < shards; shard++)); do
    if wait "${pids[$shard]}"; then
        echo "-- shard $((shard + 1)) of $shards"
        sed -n '/^\[==========\]/,$p' "$outputs/$shard"
    else
        status=$?
        echo "-- shard $((shard + 1)) of $shards FAILED (exit code $status$( ((status == 124)) && echo ", ended after $minutes minutes"))"
        cat "$outputs/$shard"
        failed+=($((shard + 1)))
    fi
done
if ((${#failed[@]})); then
    echo "failed: shard ${failed[*]} of $shards"
    exit 1
fi
