#!/usr/bin/env bash
# Runs the Wine tests, tests/wine/test_*.sh or the ones named, side by side:
# three at a time for each processor of the machine. Each test lives in a
# world of its own (its Xvfb display, its Wine prefix and wineserver, its
# scratch folder with its own copy of the programs, its own names in the
# artifacts folder); the prefixes are copies of one made once at the start.
# What a test prints goes to a file and is shown whole, with the test's
# time, once it has ended and every test listed before it has been shown,
# so the outputs never interleave. Ends with a table of the tests' times,
# and fails when any test failed, naming them after their last lines.
#
# Settings (environment, all optional):
#   QUILL_WINE_JOBS  how many tests run at a time (default: three for each
#                    processor: a test keeps a processor busy a quarter of
#                    its time, waiting on Quill's play the rest)
# and those of scripts/lib/wine_programs.sh. With QUILL_WINEPREFIX or
# QUILL_WINE_DISPLAY set the tests would share that prefix or display, so
# they run one at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

if (($#)); then
    tests=("$@")
else
    # The longest first, so that none of them starts last and runs on alone
    # after the others have ended; then the rest in the order of their names.
    tests=()
    for t in tests/wine/test_{package,zoom,play,scale_150_zoom_80,scale_150,scale_125}.sh; do
        [[ -e $t ]] && tests+=("$t")
    done
    for t in tests/wine/test_*.sh; do
        [[ " ${tests[*]} " == *" $t "* ]] || tests+=("$t")
    done
fi
jobs=${QUILL_WINE_JOBS:-$((3 * $(nproc)))}
if [[ -n ${QUILL_WINEPREFIX:-} || -n ${QUILL_WINE_DISPLAY:-} ]]; then
    jobs=1
fi
((jobs >= 1)) || { echo "QUILL_WINE_JOBS must be at least 1, not $jobs" >&2; exit 2; }

# One artifacts folder for all, fixed once as an absolute path.
mkdir -p "${QUILL_ARTIFACTS:-$root/artifacts}"
QUILL_ARTIFACTS=$(cd "${QUILL_ARTIFACTS:-$root/artifacts}" && pwd)
export QUILL_ARTIFACTS

work=$(mktemp -d /tmp/quill-wine-tests.XXXXXX)
declare -A test_of=()  # process ID -> index of a running test
finish() {
    local status=$? pid
    trap - EXIT
    # Interrupted: the running tests end, each through its own cleanup.
    for pid in "${!test_of[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${!test_of[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT
trap 'exit 130' INT TERM

now() { echo "${EPOCHREALTIME//[!0-9]/}"; }  # microseconds
whole_seconds() { echo $((($1 + 500000) / 1000000)); }  # microseconds

began=$(now)
if [[ -z ${QUILL_WINEPREFIX:-} ]]; then
    # wineboot costs a Wine test half a minute and more; a copy, seconds.
    if ! (source scripts/lib/wine_env.sh && wine_env_make_template "$work/prefix") >"$work/prefix.log" 2>&1; then
        cat "$work/prefix.log"
        echo "FAIL: the Wine prefix to copy could not be made"
        exit 1
    fi
    export QUILL_WINE_TEMPLATE=$work/prefix
    echo "   a Wine prefix for the tests to copy, made in $(whole_seconds $(($(now) - began))) s"
fi
echo "   ${#tests[@]} tests, $jobs at a time"

started=()  # microseconds, by index
seconds=()  # whole seconds, by index, once ended
codes=()    # exit codes, by index, once ended
shown=0     # the tests before this index have been shown

# Shows every ended test whose turn has come.
show_ended() {
    local t
    while ((shown < ${#tests[@]})) && [[ -n ${codes[shown]:-} ]]; do
        t=${tests[shown]}
        echo "-- $t"
        cat "$work/$shown.log"
        if ((codes[shown] == 0)); then
            echo "   ($(basename "$t" .sh): passed in ${seconds[shown]} s)"
        else
            echo "   ($(basename "$t" .sh): FAILED with exit code ${codes[shown]} after ${seconds[shown]} s)"
        fi
        shown=$((shown + 1))
    done
}

# Waits until one of the running tests has ended and notes its code and time.
reap_one() {
    local pid code=0 i
    wait -n -p pid "${!test_of[@]}" || code=$?
    i=${test_of[$pid]}
    unset "test_of[$pid]"
    codes[i]=$code
    seconds[i]=$(whole_seconds $(($(now) - started[i])))
}

for i in "${!tests[@]}"; do
    while ((${#test_of[@]} >= jobs)); do
        reap_one
        show_ended
    done
    started[i]=$(now)
    "${tests[i]}" </dev/null >"$work/$i.log" 2>&1 &
    test_of[$!]=$i
done
while ((${#test_of[@]})); do
    reap_one
    show_ended
done

echo "   Wine tests, $jobs at a time, $(whole_seconds $(($(now) - began))) s in all:"
failed=()
for i in "${!tests[@]}"; do
    result=passed
    ((codes[i] == 0)) || { result=FAILED; failed+=("${tests[i]}"); }
    printf '   %-32s %5d s  %s\n' "$(basename "${tests[i]}")" "${seconds[i]}" "$result"
done
if ((${#failed[@]})); then
    # What each failed test said last, once more here at the end, where a
    # reader of only the last lines of the run sees it.
    for i in "${!tests[@]}"; do
        ((codes[i] == 0)) && continue
        echo "   the last lines of $(basename "${tests[i]}"):"
        tail -n 8 "$work/$i.log" | sed 's/^/   | /'
    done
    echo "FAIL: ${failed[*]}"
    exit 1
fi
