#!/usr/bin/env bash
# The release zip. scripts/package.sh builds it, here from the Windows build
# the other Wine tests run (the windows preset is built as a release is, so
# it costs no second compile when that build is done); a copy of the sources
# in another folder, built from scratch in a build folder of its own, gives
# the same zip byte for byte. The zip holds exactly the expected files, its
# SHA256SUMS matches them, the texts have Windows line ends and the
# programs no trace of the folders they were built in. Unzipped into a
# fresh folder, Quill.exe starts there under Wine and says
# "Click Start to begin", and quill-inspect.exe tells the version in the
# zip's name. Settings: see scripts/lib/wine_programs.sh.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/wine_programs.sh"

# Runs package.sh with the given environment and prints the zip's path.
package() {
    local started=$SECONDS output
    output=$(env "$@" 2>&1) || { echo "$output" | tail -n 30 >&2; wine_env_fail "package.sh failed"; }
    echo "ok - $* took $((SECONDS - started)) s" >&2
    tail -n 1 <<<"$output" | awk '{print $2}'
}

wine_env_start

first=$(package QUILL_PACKAGE_BUILD="$build" "$root/scripts/package.sh")
[[ -f $first ]] || wine_env_fail "package.sh did not write the zip it named: '$first'"
echo "ok - $(basename "$first"), $(stat -c %s "$first") bytes"

# The same sources (as they are in the working tree, uncommitted changes
# too) at another path, and the same time for the files in the zip.
copy=$WINE_ENV_WORK/source
mkdir -p "$copy"
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [[ -f $file ]] && printf '%s\0' "$file"; done |
    tar --null -T - -cf -) | tar -C "$copy" -xf -
epoch=$(git -C "$root" log -1 --format=%ct)
second=$(package SOURCE_DATE_EPOCH="$epoch" "$copy/scripts/package.sh")
check_eq "zip name of the second build" "$(basename "$first")" "$(basename "$second")"
check_eq "SHA-256 of the second build's zip" "$(sha256sum <"$first" | cut -d ' ' -f 1)" \
    "$(sha256sum <"$second" | cut -d ' ' -f 1)"

app=$WINE_ENV_WORK/unzipped
python3 "$root/tools/release/check_zip.py" "$first" "$app" "$root" "$copy" ||
    wine_env_fail "the zip's contents are not as expected"
echo "ok - the zip holds exactly the six files; SHA256SUMS matches them"

version=$(basename "$first")
version=${version#Quill-}
version=${version%-win64.zip}
check_eq "quill-inspect.exe --version" "quill-inspect $version" \
    "$(cd "$app" && wine_env_run "$app/quill-inspect.exe" --version | tr -d '\r')"

quill_pid=$(start_quill "$app")
echo "ok - the unzipped Quill.exe started: Click Start to begin"
probe command quit
wait_quill_gone "$quill_pid"
echo "ok - Quit ends the process"
