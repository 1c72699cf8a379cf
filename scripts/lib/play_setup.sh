#!/usr/bin/env bash
# What the scripts that let Quill.exe play under Wine (demo.sh, soak.sh) do
# first: install what is missing, build the Windows programs, fix the
# artifacts folder (default artifacts/ in the repository) as an absolute
# path, since the working directory changes once Quill starts, and load
# wine_programs.sh beside it; and the parts of the report both print at the
# end. Source it.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" windows

export QUILL_WIN_BUILD=${QUILL_WIN_BUILD:-$root/build/windows}
mkdir -p "${QUILL_ARTIFACTS:-$root/artifacts}"
QUILL_ARTIFACTS=$(cd "${QUILL_ARTIFACTS:-$root/artifacts}" && pwd)
export QUILL_ARTIFACTS
source "$root/scripts/lib/wine_programs.sh"

# Milliseconds of CPU time as seconds with two decimals.
seconds() { printf '%d.%02d s' $(($1 / 1000)) $(($1 % 1000 / 10)); }

# The CPU time used between two samples as a share of one core over the wall
# time between them, to a tenth of a percent: "0.9 % of one core".
cpu_share() {  # cpu-ms-before cpu-ms-after wall-seconds
    local tenths=$((($2 - $1) / ($3 > 0 ? $3 : 1)))  # milliseconds a second are tenths of a percent
    echo "$((tenths / 10)).$((tenths % 10)) % of one core"
}

# The game's click log summed up: the lines both reports open with.
report_clicks() {  # click-log
    local counts clicks tiles buttons outside wasted submits accepted level_ends games
    counts=$(click_log_summary "$1" clicks tiles buttons outside wasted submits accepted level_ends games) || return 1
    read -r clicks tiles buttons outside wasted submits accepted level_ends games <<<"$counts"
    cat <<EOF
Clicks the game received:    $clicks
  on letter tiles:            $tiles
  on menu and dialog buttons: $buttons
  outside the game area:      $outside
  that hit nothing:           $wasted
Words submitted:             $submits, accepted by the game: $accepted
Levels ended: $level_ends, games ended: $games
EOF
}
