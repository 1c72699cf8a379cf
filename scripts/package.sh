#!/usr/bin/env bash
# Builds the Windows release, dist/Quill-<version>-win64.zip, holding
# Quill.exe, quill-inspect.exe, README.txt, LICENSE.txt, LICENSE-SCOWL.txt
# and SHA256SUMS. The version is the project's, from CMakeLists.txt. Two
# runs from the same sources give the same zip, byte for byte, whatever
# folders they build in: the programs carry no link time and no folder
# names, and the archive holds its files in a fixed order with one fixed
# time and fixed permissions.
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
python3 - "$zip" "$SOURCE_DATE_EPOCH" \
  "Quill.exe=$build/Quill.exe" \
  "quill-inspect.exe=$build/quill-inspect.exe" \
  "README.txt=$root/packaging/README.txt" \
  "LICENSE.txt=$root/LICENSE" \
  "LICENSE-SCOWL.txt=$root/tools/wordlist/LICENSE-SCOWL.txt" <<'PYTHON'
import hashlib, os, sys, time, zipfile

zip_path, epoch, *entries = sys.argv[1:]
# The zip format keeps local times from 1980 on, to two seconds.
stamp = max(time.gmtime(int(epoch))[:6], (1980, 1, 1, 0, 0, 0))

files = []
for entry in entries:
    name, path = entry.split("=", 1)
    with open(path, "rb") as f:
        data = f.read()
    if name.endswith(".txt"):
        # Text for Notepad: CRLF line ends, whatever the checkout has.
        data = data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
    files.append((name, data))
sums = "".join(f"{hashlib.sha256(data).hexdigest()}  {name}\n" for name, data in files)
files.append(("SHA256SUMS", sums.encode()))

partial = zip_path + ".partial"
with zipfile.ZipFile(partial, "w") as archive:
    for name, data in files:
        info = zipfile.ZipInfo(name, date_time=stamp)
        info.create_system = 3  # Unix, so that the permissions below count
        info.external_attr = 0o100644 << 16
        info.compress_type = zipfile.ZIP_DEFLATED
        archive.writestr(info, data, compresslevel=9)
os.replace(partial, zip_path)
PYTHON
echo "$(sha256sum "$zip" | cut -d ' ' -f 1)  $zip"
