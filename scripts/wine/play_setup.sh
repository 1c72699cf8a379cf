#!/usr/bin/env bash
# What the scripts that let Quill.exe play under Wine (demo.sh, soak.sh) do
# first: install what is missing, build the Windows programs, fix the
# artifacts folder (default artifacts/ in the repository) as an absolute path,
# since the working directory changes once Quill starts, and load the Wine
# test library; and the parts of the report both print at the end. Source it
# with `root` set to the repository root.
"$root/scripts/setup.sh"
"$root/scripts/build.sh" windows

export QUILL_WIN_BUILD=${QUILL_WIN_BUILD:-$root/build/windows}
mkdir -p "${QUILL_ARTIFACTS:-$root/artifacts}"
QUILL_ARTIFACTS=$(cd "${QUILL_ARTIFACTS:-$root/artifacts}" && pwd)
export QUILL_ARTIFACTS
source "$root/tests/wine/quill_test_lib.sh"

# Milliseconds of CPU time as seconds with two decimals.
seconds() { printf '%d.%02d s' $(($1 / 1000)) $(($1 % 1000 / 10)); }

# The game's click log summed up: the lines both reports open with.
report_clicks() {
    local -A count
    local name value
    while read -r name value; do count[$name]=$value; done < <(click_log_summary "$1")
    cat <<EOF
Clicks the game received:    ${count[clicks]}
  on letter tiles:            ${count[tiles]}
  on menu and dialog buttons: ${count[buttons]}
  outside the game area:      ${count[outside]}
  that hit nothing:           ${count[wasted]}
Words submitted:             ${count[submits]}, accepted by the game: ${count[accepted]}
Levels ended: ${count[level_ends]}, games ended: ${count[games]}
EOF
}
