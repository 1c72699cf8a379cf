#!/usr/bin/env bash
# Runs every test: the source's formatting, the tests of the Python tools,
# the native tests (under AddressSanitizer and UndefinedBehaviorSanitizer,
# but the long runs of simulated play, which run in the release build), a
# real Chromium's pictures of the game at other scales read by quill-inspect,
# a short run of the fuzz targets, then the Windows programs under Wine, each
# test in a virtual display and a Wine prefix of its own, side by side
# (scripts/wine_tests.sh).
# Installs what is missing first. Each section's wall time is shown as it
# ends, and all of them at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

now() { echo "${EPOCHREALTIME//[!0-9]/}"; }  # microseconds
# The processors' busy and idle time so far, in clock ticks: "BUSY IDLE".
cpu_ticks() {
    local _cpu user nice system idle iowait irq softirq steal _rest
    read -r _cpu user nice system idle iowait irq softirq steal _rest </proc/stat
    echo "$((user + nice + system + irq + softirq + steal)) $((idle + iowait))"
}
run_began=$(now)
section_name=""
section_began=0
section_ticks="0 0"
sections=()  # "SECONDS BUSY NAME", in the order they ran (BUSY: per cent of all processors)

# Ends the running section, showing its time and how busy it kept the
# processors, and begins the section NAME (none without a name):
# "== NAME (WHAT IT IS)".
section() {  # [name [what]]
    local seconds busy idle busy0 idle0 share
    if [[ -n $section_name ]]; then
        seconds=$((($(now) - section_began + 500000) / 1000000))
        read -r busy idle <<<"$(cpu_ticks)"
        read -r busy0 idle0 <<<"$section_ticks"
        share=$((100 * (busy - busy0) / (busy - busy0 + idle - idle0 + 1)))
        echo "   ($section_name: $seconds s, processors $share % busy)"
        sections+=("$seconds $share $section_name")
    fi
    section_name=${1:-}
    section_began=$(now)
    section_ticks=$(cpu_ticks)
    [[ -z $section_name ]] || echo "== $section_name${2:+ ($2)}"
}

# The sections' times, and how long the run took after the installs.
summary() {
    local line seconds share name installs=0
    section
    echo "== wall time of each section, and how busy it kept the processors"
    for line in "${sections[@]}"; do
        read -r seconds share name <<<"$line"
        [[ $name == installs ]] && installs=$seconds
        printf '   %-28s %5d s %4d %%\n' "$name" "$seconds" "$share"
    done
    seconds=$((($(now) - run_began + 500000) / 1000000))
    printf '   %-28s %5d s (%d s after the installs)\n' "in all" "$seconds" $((seconds - installs))
}
failed() {
    local status=$? name=$section_name
    summary
    echo "FAILED in the section $name, exit code $status"
    exit "$status"
}
trap failed EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

section installs "scripts/setup.sh, what is missing"
scripts/setup.sh

section formatting "clang-format, the repository's .clang-format"
find src standin tools tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format --dry-run -Werror

section "tool scripts" "Python: the checks of the Wine runs, the release zip"
# -B: no __pycache__ folders in the source tree.
python3 -B -m unittest discover --start-directory tools --pattern '*_test.py'

section "sanitizers" "native tests but the long runs, under AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/build.sh linux-asan
# In shards side by side, a process each (ctest --preset linux-asan starts
# one a test).
(cd build/linux-asan && ../../scripts/gtest_shards.sh ./quill_tests)

section "release" "the long runs of play and the pinned signatures, release build"
scripts/build.sh linux
rm -rf build/linux/pinned_runs  # written afresh by the pinned runs
ctest --preset linux -j"$(nproc)"

section "chromium witness" "a real browser, headless, at display scales 1 to 3, and on displays with ICC profiles"
# quill-inspect's reading of what Chromium draws; the measuring of each shot
# against the stand-in's picture is left to a run by hand (without --no-measure).
# Headless, also forced to display-p3-d65 and rec2020 at scale 1; then in a
# window on three virtual monitors whose root windows carry an ICC profile.
# Each shot drawn for a display's colours is read with that display's
# profile and without it.
tests/chromium/shots.sh build/chromium-shots
tests/chromium/display_shots.sh build/chromium-shots
python3 -B tools/chromium_witness/check_shots.py build/chromium-shots/shots.jsonl \
    build/chromium-shots/display_shots.jsonl --inspect build/linux/quill-inspect --no-measure

section "pinned signatures" "tests/pinned_signatures.txt: what each run gave in the release suite above"
cat build/linux/pinned_runs/*.txt

section "fuzz" "the fuzz targets built, and a smoke run"
# Each target reads its committed seeds, then makes a fixed number of
# mutated inputs from a fixed seed, so a run is the same every time: two
# runs of 1000 inputs a target, from seeds 1 and 2, each a process of its
# own, side by side, a processor each (one run of 2000 of the slowest target
# would leave the other processor idle for half the section). New inputs go
# to a scratch folder, never into the committed corpus. An input that runs
# for more than ten seconds counts as a hang. A failing run shows the end of
# its log.
scripts/build.sh fuzz
smoke_one() {  # target seed
    local smoke="build/fuzz/smoke/$1-$2"
    rm -rf "$smoke" && mkdir -p "$smoke/corpus" "$smoke/found"
    if "build/fuzz/fuzz_$1" "$smoke/corpus" "fuzz/corpus/$1" -runs=1000 -seed="$2" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$smoke/found/" >"$smoke/log" 2>&1; then
        echo "-- $1, seed $2: $(grep "^Done" "$smoke/log" || echo "ended"), no fault"
    else
        echo "-- $1, seed $2 FAILED:"; tail -n 40 "$smoke/log"; return 1
    fi
}
export -f smoke_one
{
    # The slowest target first, so that none starts last and runs on alone.
    echo "bitmap 1 bitmap 2"
    for source in fuzz/*.cpp; do
        target=$(basename "$source" .cpp)
        [[ $target == bitmap ]] || echo "$target 1 $target 2"
    done
} | xargs -n 2 -P "$(nproc)" bash -c 'smoke_one "$@"' smoke_one

section "windows build" "MinGW-w64"
scripts/build.sh windows

section "wine" "the Windows programs under Wine, side by side"
scripts/wine_tests.sh
trap - EXIT
summary
echo "All tests passed."
