#!/usr/bin/env bash
# Quill.exe plays the game stand-in (standin.exe) under Wine, checked from
# outside: after Start it sizes the game's drawing area to exactly the size
# in scripts/lib/game.sh, finds its way through the game's menus to a level,
# and plays on for a minute and more; its words are taken (levels and games
# come to an end, and a level ends only after the game accepted its words);
# every click lands on a button or a tile inside the game area; its status line never
# reports a lost or covered game once play is under way, and never says
# "Mouse off game!" at all, since nobody puts the mouse on the game. For the
# first half of the run the mouse rests where Quill parked it beside the
# game; for the second half the test moves it to a bare corner of the screen,
# outside every window, and at the end it must still be there.
#
# The stand-in plays short games (3 words a level, 2 levels), so dialogs
# between levels and games come up often within the run. Kept in
# $QUILL_ARTIFACTS (./artifacts): play-board.png (the whole display with the
# board in play), play-board-crop.png (the game alone), play-clicks.jsonl
# (the stand-in's click log), play-status.txt (every status Quill showed,
# with the seconds since Start) and play-log.txt (Quill.log); on a failure
# also play-failure.png. After play, Quill.log beside Quill.exe must hold one
# line for each word the game received, in the order the game received them.
# Settings: QUILL_PLAY_SECONDS (default 75, at least 60), and those of
# scripts/lib/wine_programs.sh.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/wine_programs.sh"

play_seconds=${QUILL_PLAY_SECONDS:-75}
((play_seconds >= 60)) || wine_env_fail "QUILL_PLAY_SECONDS must be at least 60, not $play_seconds"
words_per_level=3
grace_seconds=5  # the first ticks after Start may still see the game being set up
status_every_ms=100  # "Mouse off game!" shows for at least 200 ms

play_env_start
# Every failure also says what the status line said last.
fail() { play_env_fail play "$@"; }

# The seconds since the status watch began.
watched_seconds() { echo $((SECONDS - watch_began)); }
# Nobody touches the mouse, so Quill's own clicks are the only thing that
# could leave the cursor on the game: "Mouse off game!" fails at any time.
check_no_mouse_off() {
    local times
    times=$(mouse_off_times "$status" | paste -sd ',' | sed 's/,/, /g')
    [[ -z $times ]] || fail "the status line said 'Mouse off game!' at $times s, with nobody at the mouse"
}
# Fails, saying why, when the status watch has ended before its time.
check_watching() {
    check_no_mouse_off
    process_alive "$watch_pid" && return 0
    local code=0
    watch_label_wait "$watch_pid" || code=$?
    fail "the status watch ended after $(watched_seconds) s of $((play_seconds + 3)):" \
        "$(watch_label_ended "$code" "$status")"
}

# The game first, as a user would have it open, then Quill.
start_standin "$app" 1 --log clicks.jsonl --seed 20240601 --words "$words_per_level" --levels 2 >/dev/null
game=$(standin_title 1)
echo "ok - the stand-in's window is open"
first_size=$(probe child-size "$game" | head -n 1)
[[ $first_size != "window $drawing_width $drawing_height" ]] ||
    fail "the stand-in opened with the drawing area already at $drawing_width x $drawing_height"
echo "ok - the drawing area opens at another size: $first_size"
start_quill "$app" >/dev/null
echo "ok - Quill says: Click Start to begin"

# Quill's always-on-top window must not lie over the game's corners.
read -r screen_w screen_h <<<"$(probe screen-size)"
read -r ql qt qr qb <<<"$(probe window-rect)"
check_eq "Quill's window at the right edge" "$screen_w" "$qr"
check_eq "Quill's window at the top" "0" "$qt"

# A little longer than the play time: Start comes a moment after the watch begins.
watch_began=$SECONDS
watch_pid=$(watch_label_start info $((play_seconds + 3)) "$status_every_ms" "$status")
probe command start

# The drawing area at exactly its size, window and client alike.
sized=$(probe wait-child-size "$game" "$drawing_width" "$drawing_height" 15000) ||
    fail "the drawing area was not sized to $drawing_width x $drawing_height: $(tr '\n' ' ' <<<"$sized")"
echo "ok - the drawing area is $drawing_width x $drawing_height: $(tr '\n' ' ' <<<"$sized")"
read -r gl gt gr gb <<<"$(probe child-rect "$game")"
((gl + game_width <= ql || qr <= gl || gt + game_height <= qt || qb <= gt)) ||
    fail "Quill's window ($ql $qt $qr $qb) lies over the game area (from $gl $gt)"
echo "ok - Quill's window ($ql,$qt)-($qr,$qb) is clear of the game area from ($gl,$gt)"

# Through the menus to the first tile picked on a level.
tile_clicked() { grep -q '"hit": "tile ' "$clicks" 2>/dev/null; }
wait_until 60 "a tile clicked after Start" tile_clicked
path=$(sed -n 's/.*"screen": "\([^"]*\)".*/\1/p' "$clicks" | uniq | paste -sd '>' | sed 's/>/ > /g')
echo "ok - Quill went through the menus to a level: $path"

# A picture of the board in play, taken while Quill enters a word, about
# half-way through the run.
while (($(watched_seconds) < play_seconds / 2)); do
    check_watching
    sleep 0.5
done
entering_word() { [[ $(current_status) == "· "*" ·" ]]; }
wait_until 30 "a word being entered (from second $(watched_seconds) of the watch)" entering_word
wine_env_screenshot play-board "$((gr - gl))x$((gb - gt))+$gl+$gt"
echo "ok - screenshot while entering $(current_status)"

# The user's mouse to a bare corner of the screen. No window of Wine lies
# there, so none echoes a click's move home, and a late echo of the move to
# the target is the last word on the cursor unless Quill undoes it. A click
# sends the cursor back to where Quill read it just before, so a move made
# in between is put back: move again until it holds.
rest_x=$((screen_w - 80))
rest_y=$((screen_h - 80))
((rest_x >= gr && rest_y >= gb && rest_y >= qb)) ||
    fail "no bare corner at ($rest_x,$rest_y): game ($gl,$gt)-($gr,$gb), Quill ($ql,$qt)-($qr,$qb)"
for ((moves = 1; moves <= 10; moves++)); do
    xdotool mousemove "$rest_x" "$rest_y"
    sleep 1
    [[ $(probe cursor) == "$rest_x $rest_y" ]] && break
done
((moves <= 10)) || fail "the cursor did not stay at ($rest_x,$rest_y) after 10 moves there: $(probe cursor)"
echo "ok - the mouse rests at ($rest_x,$rest_y), outside every window ($moves moves there)"

# Play on to the end of the watch; it ends early, and fails, when Quill's
# window goes away.
watch_code=0
watch_label_wait "$watch_pid" || watch_code=$?
((watch_code == 0)) || fail "$(watch_label_ended "$watch_code" "$status")"
play_env_keep play

clock=$(probe caption start)
[[ $clock =~ ^([0-9]+:)?[0-9]+:[0-9]{2}$ ]] || fail "the Start menu shows '$clock', not the play clock"
IFS=: read -r -a parts <<<"$clock"
played=0
for part in "${parts[@]}"; do played=$((played * 60 + 10#$part)); done
((played >= 60)) || fail "the play clock reads $clock, less than a minute"
echo "ok - still playing after $clock on the play clock"

# No grace for "Mouse off game!"; the other obstacles may show while Start
# sets the game up.
check_no_mouse_off
obstacles=$(awk -F '\t' -v grace="$grace_seconds" '$1 > grace && ($2 == "Game not found" ||
    $2 == "Corner hidden" || $2 == "No child found" || $2 == "Game minimized")' "$status")
[[ -z $obstacles ]] || fail "status line after the first $grace_seconds s: $(tr '\n\t' '; ' <<<"$obstacles")"
unanswered=$(grep -c $'\t<no answer>$' "$status" || true)
echo "ok - never 'Mouse off game!', and no lost, covered or blocked game after the first $grace_seconds s" \
    "($(wc -l <"$status") status changes, sampled every $status_every_ms ms;" \
    "$unanswered times the window did not answer within 2 s)"

# Paused, Quill clicks no more; the cursor must be where the user left it.
probe command start
probe wait-caption start '&Start' 5000 >/dev/null || fail "Quill did not pause"
sleep 0.5  # a late echo of the last click would show by now
cursor=$(probe cursor)
[[ $cursor == "$rest_x $rest_y" ]] || fail "after play the cursor is at $cursor, not where the mouse rests ($rest_x $rest_y)"
echo "ok - after play the cursor is where the mouse rests: $cursor"

# Quill's log beside Quill.exe against the game's own record. Play is paused:
# a word whose Submit went out just before the pause is logged as soon as the
# pause ends the click's settle time, well within the half second above, and
# the game took the click before that.
play_env_keep play
[[ -f $app/Quill.log ]] || fail "no Quill.log beside Quill.exe"
check_log_words "$clicks" "$app"
grep -q $'  Started\r$' "$app/Quill.log" || fail "Quill.log has no line for Start"
grep -q $'  Paused\r$' "$app/Quill.log" || fail "Quill.log has no line for the pause"
echo "ok - Quill.log has a line for Start and one for the pause"

check_clicks "$clicks"
check_eq "Submit clicks without a word picked" 0 "${count[short_submits]}"
((count[submits] >= 2 * words_per_level)) || fail "only ${count[submits]} words submitted"
((count[tiles] >= 2 * count[submits])) || fail "${count[tiles]} tile clicks for ${count[submits]} words"
# The game says on each Submit whether it took the word; a level ends only
# once it has taken its words, and a game over is the end of a whole game.
((count[accepted] * 100 >= count[submits] * 95)) ||
    fail "the game took only ${count[accepted]} of ${count[submits]} words"
((count[level_ends] >= 2)) || fail "only ${count[level_ends]} levels ended"
((count[games] >= 1)) || fail "no game came to its end"
echo "ok - ${count[submits]} words submitted with ${count[tiles]} tile clicks, ${count[accepted]} accepted" \
    "(${count[level_ends]} levels, ${count[games]} games ended)"
echo "PASS: play"
