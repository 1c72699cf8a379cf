#!/usr/bin/env bash
# Runs every test: the source's formatting, the native suites (plain and
# under AddressSanitizer and UndefinedBehaviorSanitizer), then the Windows
# programs under Wine in a virtual display. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

echo "== formatting (clang-format, the repository's .clang-format)"
find src standin tools tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format --dry-run -Werror

echo "== native tests under sanitizers"
scripts/build.sh linux-asan
ctest --preset linux-asan -j2

echo "== native tests, release build"
scripts/build.sh linux
ctest --preset linux -j2

echo "== Windows build"
scripts/build.sh windows

echo "== Windows programs under Wine"
for t in tests/wine/test_*.sh; do
  [[ -e "$t" ]] || continue
  echo "-- $t"
  "$t"
done
echo "All tests passed."
