#!/usr/bin/env bash
# Runs every test: the source's formatting, the tests of the Python tools,
# the native suites (plain and under AddressSanitizer and
# UndefinedBehaviorSanitizer), a short run of the fuzz targets, then the
# Windows programs under Wine in a virtual display.
# Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

echo "== formatting (clang-format, the repository's .clang-format)"
find src standin tools tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format --dry-run -Werror

echo "== tool scripts (Python: the checks of the Wine runs, the release zip)"
# -B: no __pycache__ folders in the source tree.
python3 -B -m unittest discover --start-directory tools --pattern '*_test.py'

echo "== native tests under sanitizers"
scripts/build.sh linux-asan
ctest --preset linux-asan -j2

echo "== native tests, release build"
scripts/build.sh linux
ctest --preset linux -j2

echo "== a real browser as witness (Chromium, headless, at display scales 1 to 3)"
# quill-inspect's reading of what Chromium draws; the measuring of each shot
# against the stand-in's picture is left to a run by hand (without --no-measure).
tests/chromium/shots.sh build/chromium-shots
python3 -B tools/chromium_witness/check_shots.py build/chromium-shots/shots.jsonl --inspect build/linux/quill-inspect --no-measure

echo "== pinned signatures (tests/pinned_signatures.txt, checked by the suites above)"
grep -v '^#' tests/pinned_signatures.txt | while read -r pinned args; do
  # shellcheck disable=SC2086 # the arguments are words
  echo "$(build/linux/quill-sim $args --signature | cut -d' ' -f2)  pinned $pinned  quill-sim $args"
done

echo "== fuzz targets, smoke run"
# Each target reads its committed seeds, then makes a fixed number of
# mutated inputs from a fixed seed, so a run is the same every time. New
# inputs go to a scratch folder, never into the committed corpus. An input
# that runs for more than ten seconds counts as a hang.
scripts/build.sh fuzz
for source in fuzz/*.cpp; do
  target=$(basename "$source" .cpp)
  smoke="build/fuzz/smoke/$target"
  rm -rf "$smoke" && mkdir -p "$smoke/corpus" "$smoke/found"
  echo "-- $target"
  "build/fuzz/fuzz_$target" "$smoke/corpus" "fuzz/corpus/$target" -runs=2000 -seed=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$smoke/found/" >"$smoke/log" 2>&1 || { tail -n 40 "$smoke/log"; exit 1; }
done

echo "== Windows build"
scripts/build.sh windows

echo "== Windows programs under Wine"
for t in tests/wine/test_*.sh; do
  [[ -e "$t" ]] || continue
  echo "-- $t"
  "$t"
done
echo "All tests passed."
