#!/usr/bin/env bash
# What the scripts that let Quill.exe play under Wine (demo.sh, soak.sh) do
# first: install what is missing, build the Windows programs, fix the
# artifacts folder (default artifacts/ in the repository) as an absolute path,
# since the working directory changes once Quill starts, and load the Wine
# test library. Source it with `root` set to the repository root.
"$root/scripts/setup.sh"
"$root/scripts/build.sh" windows

export QUILL_WIN_BUILD=${QUILL_WIN_BUILD:-$root/build/windows}
mkdir -p "${QUILL_ARTIFACTS:-$root/artifacts}"
QUILL_ARTIFACTS=$(cd "${QUILL_ARTIFACTS:-$root/artifacts}" && pwd)
export QUILL_ARTIFACTS
source "$root/tests/wine/quill_test_lib.sh"
