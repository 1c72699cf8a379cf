#!/usr/bin/env bash
# Builds the Windows release, dist/Quill-<version>-win64.zip, holding
# Quill.exe, quill-inspect.exe, README.txt, LICENSE.txt, LICENSE-SCOWL.txt
# and SHA256SUMS. The version is the project's, from CMakeLists.txt. Two
# runs from the same sources give the same zip, byte for byte, whatever
# folders they build in: the programs carry no link time and no folder
# names, and the archive holds its files in a fixed order with one fixed
# time and fixed permissions (tools/release/write_zip.py writes it).
#
# Settings (environment, all optional):
#   QUILL_PACKAGE_BUILD  build folder, a Release build of its own (default build/package)
#   QUILL_DIST           folder for the zip (default dist)
#   SOURCE_DATE_EPOCH    the time of the files in the zip, in seconds since
#                        1970 (default: the time of the last commit)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/setup.sh

build=${QUILL_PACKAGE_BUILD:-$root/build/package}
dist=${QUILL_DIST:-$root/dist}
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null) ||
    { echo "package.sh: no commit to take the time from: set SOURCE_DATE_EPOCH" >&2; exit 1; }
fi
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C

echo "== building Quill.exe and quill-inspect.exe in $build"
mkdir -p "$build"
# Stripped (-s): a release carries no symbol table.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXE_LINKER_FLAGS=-s \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >"$build/configure-package.log" 2>&1 ||
  { cat "$build/configure-package.log"; exit 1; }
cmake --build "$build" --target Quill quill-inspect

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[[ -n $version ]] || { echo "package.sh: no project version in $build/CMakeCache.txt" >&2; exit 1; }
zip=$dist/Quill-$version-win64.zip
mkdir -p "$dist"

echo "== writing $zip"
# The files in this order; tools/release/check_zip.py holds what a release must contain.
python3 "$root/tools/release/write_zip.py" "$zip" "$SOURCE_DATE_EPOCH" \
  "Quill.exe=$build/Quill.exe" \
  "quill-inspect.exe=$build/quill-inspect.exe" \
  "README.txt=$root/packaging/README.txt" \
  "LICENSE.txt=$root/LICENSE" \
  "LICENSE-SCOWL.txt=$root/tools/wordlist/LICENSE-SCOWL.txt"
echo "$(sha256sum "$zip" | cut -d ' ' -f 1)  $zip"
