#!/usr/bin/env bash
# Quill.exe under Wine, checked from outside with quill-probe: the window
# appears in the top-right corner with a 128 x 32 inner area, start-up
# creates the empty settings file beside the program and says
# "Click Start to begin", Start turns the Start menu into a running play
# clock, Pause brings "&Start" back, the About box opens and closes, and Quit
# ends the process. A screenshot is kept in $QUILL_ARTIFACTS (./artifacts).
# Settings: see scripts/lib/wine_programs.sh.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/wine_programs.sh"

wine_env_start
# The program runs from a fresh folder while the working directory is
# elsewhere: its files must land beside the program, not in the working directory.
app=$WINE_ENV_WORK/app
quill_pid=$(start_quill "$app")
echo "ok - the window titled Quill appeared; status: Click Start to begin"

check_eq "inner area" "128 32" "$(probe client-rect)"
read -r screen_w screen_h <<<"$(probe screen-size)"
read -r left top right bottom <<<"$(probe window-rect)"
check_eq "right edge of the window" "$screen_w" "$right"
check_eq "top of the window" "0" "$top"

[[ -f $app/Hollowbright.sav ]] || wine_env_fail "Hollowbright.sav was not created beside Quill.exe"
check_eq "size of the new settings file" "0" "$(stat -c %s "$app/Hollowbright.sav")"
[[ ! -e $WINE_ENV_WORK/Hollowbright.sav ]] || wine_env_fail "Hollowbright.sav was created in the working directory"
echo "ok - Hollowbright.sav created empty beside Quill.exe"

check_eq "Start caption at start-up" "&Start" "$(probe caption start)"
check_eq "Start menu state" "enabled visible" "$(probe menu-state start)"
check_eq "Options menu state" "enabled visible" "$(probe menu-state options)"
check_eq "Save menu state" "enabled hidden" "$(probe menu-state save)"
check_eq "Think Time caption" "Think Time  1" "$(probe caption think)"

probe command start
first=$(probe caption start)
[[ $first =~ ^0:0[0-2]$ ]] || wine_env_fail "Start caption after Start: expected the play clock near 0:00, got '$first'"
echo "ok - Start caption after Start: $first"
check_eq "play clock counting" "0:03" "$(probe wait-caption start 0:03 8000)"
check_eq "Options menu while playing" "disabled visible" "$(probe menu-state options)"
check_eq "status while no game is open" "Game not found" "$(probe wait-label info 'Game not found' 5000)"
check_eq "window under the inner area" "quill" "$(probe window-at $((right - 64)) $((bottom - 16)) | awk '{print $3}')"

wine_env_screenshot quill-foundation "$((right - left))x$((bottom - top))+$left+$top"

probe command start
check_eq "Start caption after Pause" "&Start" "$(probe wait-caption start '&Start' 5000)"
check_eq "status after Pause" "Paused" "$(probe label info)"

probe command about
about=$(probe msgbox 10000)
check_eq "About box title" "Quill" "$(head -n 1 <<<"$about")"
grep -q "Quill version 9" <<<"$about" || wine_env_fail "About box text: got '$about'"
echo "ok - About box shows Quill version 9"
probe dismiss 5000

probe command quit
wait_quill_gone "$quill_pid"
echo "ok - Quit ends the process"
echo "PASS: foundation"
