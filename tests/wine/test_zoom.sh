#!/usr/bin/env bash
# Quill.exe plays the game stand-in under Wine at 100 % while the user zooms
# the page to 125 % mid-play, the browser's size kept (standin.exe --zoom-at).
# The drawing area Quill sized for 100 % then shows only the top-left part of
# the game, too little to know any screen by: Quill makes the browser larger
# for a moment, finds the game at 125 % there, puts the browser back and
# sizes its drawing area for the zoom (1060 x 750), says the scale once in
# Quill.log and plays on, with every word accepted and no click outside the
# game. Where the zoom lands on a menu or a dialog that matches at 100 % too,
# a few clicks beside its button tell Quill the scale is wrong.
#
# Kept in $QUILL_ARTIFACTS (./artifacts): zoom-125-mid-play.png; on a failure
# also what play_env_keep keeps (zoom-log.txt, zoom-clicks.jsonl, ...).
# Settings: those of scripts/lib/wine_programs.sh.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/wine_programs.sh"
fail() { play_env_fail zoom "$@"; }

zoom_at=25      # seconds after the stand-in starts
play_seconds=80 # from Start, so that words go in before and after the zoom

export QUILL_WINE_SCREEN=1920x1200x24
play_env_start
start_standin "$app" 1 --log clicks.jsonl --seed 7 --words 3 --levels 2 --zoom-at "$zoom_at:1.25" >/dev/null
game=$(standin_title 1)
play_quill_for "$app" "$play_seconds"
wine_env_screenshot "zoom-125-mid-play"
read -r gl gt gr gb <<<"$(probe child-rect "$game")"
check_eq "the drawing area's size after the zoom" "1060 x 750" "$((gr - gl)) x $((gb - gt))"
check_eq "Quill.log's line for 100 %" 1 "$(grep -ac 'Scale 1: display 100 %, zoom 100 %' "$app/Quill.log")"
check_eq "Quill.log's line for the zoom" 1 "$(grep -ac 'Scale 1.25: display 100 %, zoom 125 %' "$app/Quill.log")"
after=$(sed -n '/Scale 1.25: display 100 %, zoom 125 %/,$p' "$app/Quill.log" | grep -ac '  Word ' || true)
((after >= 3)) || fail "only $after words after the zoom was found"
# A zoom that lands while a menu or a dialog shows whose probes match at 100 %
# too in the top-left part of the game costs clicks beside its button: two
# for each scale Quill doubts there, at most three. Any other click that
# hit nothing is a fault.
read_click_counts "$clicks" "zoomed mid-play"
check_eq "lines that are not click records" 0 "${count[bad_lines]}"
check_eq "clicks outside the $game_width x $game_height game area" 0 "${count[outside]}"
((count[wasted_runs] <= 1 && count[longest_wasted_run] <= 6)) ||
    fail "clicks that hit nothing: ${count[wasted]} in ${count[wasted_runs]} runs, not at most one run of 6 on the screen the zoom landed on"
echo "ok - clicks that hit nothing: ${count[wasted]}, on the screen the zoom landed on"
check_words_accepted "zoomed mid-play"
check_log_words "$clicks" "$app" "zoomed mid-play"
echo "PASS: zoom"
