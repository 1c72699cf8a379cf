#!/usr/bin/env bash
# Quill.exe plays the game stand-in (standin.exe) under Wine while a small
# window stands over the middle of the game for a few seconds, clear of its
# four corners, as a notification would (the stand-in opens it with
# --cover). Checked from outside: Quill stops while it stands (its status
# line says "Game covered", and the game receives no click), plays on once it
# has gone, and no click of the run hits nothing or falls outside the game
# area. Before the cover, the status line never says the game is covered.
# Nothing is left half entered: every word submitted is accepted, and
# Quill.log names exactly the words the game received.
#
# Kept in $QUILL_ARTIFACTS (./artifacts): cover-up.png (the whole display
# with the cover up), cover-clicks.jsonl (the stand-in's click log),
# cover-log.txt (Quill.log) and cover-status.txt (every status Quill showed, with the seconds since the
# watch began); on a failure also cover-failure.png. Settings: those of
# scripts/lib/wine_programs.sh.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/wine_programs.sh"

cover_seconds=8
watch_seconds=150
status_every_ms=100

play_env_start
fail() { play_env_fail cover "$@"; }

watched_seconds() { echo $((SECONDS - watch_began)); }
clicks_so_far() { wc -l <"$clicks" 2>/dev/null || echo 0; }
tiles_so_far() { grep -c '"hit": "tile ' "$clicks" 2>/dev/null || true; }

start_standin "$app" 1 --log clicks.jsonl --seed 20240602 --words 3 --levels 2 >/dev/null
game=$(standin_title 1)
start_quill "$app" >/dev/null
echo "ok - the stand-in's window is open, and Quill says: Click Start to begin"

watch_began=$SECONDS
watch_pid=$(watch_label_start info "$watch_seconds" "$status_every_ms" "$status")
probe command start
probe wait-child-size "$game" "$drawing_width" "$drawing_height" 15000 >/dev/null ||
    fail "the drawing area was not sized to $drawing_width x $drawing_height"
read -r gl gt gr gb <<<"$(probe child-rect "$game")"
echo "ok - the drawing area is $drawing_width x $drawing_height at ($gl,$gt)-($gr,$gb)"

some_tiles() { (($(tiles_so_far) > 0)); }
wait_until 60 "a tile clicked after Start" some_tiles
echo "ok - Quill plays a level"

# The cover goes up while Quill enters a word, over the middle of the game.
entering_word() { [[ $(current_status) == "· "*" ·" ]]; }
wait_until 30 "a word being entered (from second $(watched_seconds) of the watch)" entering_word
cover_left=$((gl + 300))
cover_top=$((gt + 260))
cover_began=$(watched_seconds)
# The status lines written before the cover goes up: whole seconds here and
# the watch's own clock can differ by up to a second.
lines_before_cover=$(wc -l <"$status")
cover_pid=$(cd "$app" && wine_env_spawn "$app/standin.exe" --cover "$cover_left" "$cover_top" 200 60 "$cover_seconds")
echo "ok - a 200 x 60 window over the game at ($cover_left,$cover_top), during $(current_status)"

says_covered() {
    process_alive "$cover_pid" || fail "the cover window's program ended before Quill said 'Game covered'"
    [[ $(current_status) == "Game covered" ]]
}
wait_until 10 "Quill to say 'Game covered' with the window over the game" says_covered
stopped_clicks=$(clicks_so_far)
wine_env_screenshot cover-up
echo "ok - Quill says 'Game covered' within $(($(watched_seconds) - cover_began + 1)) s of the window going up"

# While the window stands, the game receives no click.
while process_alive "$cover_pid" && (($(watched_seconds) < cover_began + cover_seconds - 1)); do sleep 0.2; done
check_eq "clicks the game received while the window stood over it" 0 $(($(clicks_so_far) - stopped_clicks))
cover_closed() { ! process_alive "$cover_pid"; }
wait_until 10 "the cover window to close after its $cover_seconds s" cover_closed

# Gone, and Quill plays on: new tiles within half a minute.
tiles_then=$(tiles_so_far)
new_tiles() { (($(tiles_so_far) > tiles_then)); }
wait_until 30 "a tile clicked after the window closed" new_tiles
[[ $(current_status) != "Game covered" ]] || fail "the status line still says 'Game covered'"
echo "ok - Quill plays on once the window has gone ($(tiles_so_far) tiles clicked in all)"

# Before the cover nothing was in front of the game: Wine's own windows and
# Quill's, in the corner of the screen, do not count.
early=$(head -n "$lines_before_cover" "$status" | awk -F '\t' '$2 == "Game covered" || $2 == "Game off screen"')
[[ -z $early ]] || fail "before the cover went up the status line said: $(tr '\n\t' '; ' <<<"$early")"
echo "ok - before the cover, the status line never said the game was covered or off the screen"

probe command start
probe wait-caption start '&Start' 5000 >/dev/null || fail "Quill did not pause"
sleep 0.5 # a word whose Submit went out just before the pause is logged by now
play_env_keep cover
check_log_words "$clicks" "$app"
check_clicks "$clicks"
check_words_accepted
check_eq "submits with fewer than two tiles picked" 0 "${count[short_submits]}"
echo "PASS: cover"
