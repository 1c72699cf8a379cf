#!/usr/bin/env bash
# Quill.exe finds the game in other browsers of Chrome's family, under Wine:
# it plays the stand-in (standin.exe) titled as Microsoft Edge titles it
# (with a profile name, and a zero-width space U+200B inside "Microsoft Edge")
# and as Brave titles it, until the game has taken a word in each; and with
# a stand-in titled as Google Chrome open behind an Edge-titled one, it plays
# the Chrome one and never clicks or resizes the other.
#
# Kept in $QUILL_ARTIFACTS (./artifacts): browsers-edge.jsonl,
# browsers-brave.jsonl, browsers-chrome.jsonl and browsers-edge-front.jsonl
# (the stand-ins' click logs); on a failure also browsers-failure.png.
# Settings: those of scripts/lib/wine_programs.sh.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/wine_programs.sh"

word_seconds=60  # from Start through the game's menus to its first word taken
edge="$game_page - Personal - Microsoft$(printf '\xe2\x80\x8b') Edge"
brave="$game_page - Brave"
chrome=$(standin_title 1)

play_env_start

keep_logs() {
    local log
    for log in edge brave chrome edge-front; do
        [[ -f $app/$log.jsonl ]] && cp "$app/$log.jsonl" "$QUILL_ARTIFACTS/browsers-$log.jsonl"
    done
    return 0
}
fail() {
    keep_logs
    wine_env_screenshot browsers-failure 2>/dev/null || true
    wine_env_fail "$* (status line: '$(probe label info 2>/dev/null)')"
}

# Clicks in a stand-in's log, and the Submit clicks of words the game took.
clicks_in() { if [[ -f $1 ]]; then wc -l <"$1"; else echo 0; fi; }
words_taken() { grep -c '"accepted": true' "$1" 2>/dev/null || true; }

# The title as the X window shows it, byte for byte: the command line handed
# it to the stand-in intact, zero-width space and all.
check_x_title() {
    local id names=""
    # xdotool reads the name as a regular expression: "|" stands for itself here.
    for id in $(xdotool search --name "${game_page//|/[|]}" 2>/dev/null); do
        names+=$(xdotool getwindowname "$id")$'\n'
    done
    grep -qxF -- "$1" <<<"$names" || fail "no X window is titled exactly '$1'; seen: $(tr '\n' ';' <<<"$names")"
    echo "ok - a window is titled '$1' ($(printf '%s' "$1" | wc -c) bytes)"
}

# Whether the game has taken a word from the stand-in whose log is LOG
# (whose process is PID); fails when that stand-in has ended.
word_taken() {  # name log pid
    process_alive "$3" || fail "$1: the stand-in ended"
    (($(words_taken "$2") > 0))
}
# Start, and play until the game has taken a word from the stand-in whose
# log is LOG (whose process is PID); then pause.
play_until_word() {  # name log pid
    local began=$SECONDS
    probe command start
    wait_until "$word_seconds" "$1: a word taken after Start" word_taken "$@"
    probe command start
    probe wait-caption start '&Start' 5000 >/dev/null || fail "$1: Quill did not pause"
    echo "ok - $1: a word taken $((SECONDS - began)) s after Start ($(clicks_in "$2") clicks)"
}

# Whether no window is titled TITLE.
window_gone() { ! probe child-rect "$1" >/dev/null 2>&1; }  # title
# Ends a stand-in and waits until its window is gone.
close_standin() {  # pid title
    kill "$1" 2>/dev/null || true
    wait_until 5 "the window titled '$2' to close" window_gone "$2"
}

start_quill "$app" >/dev/null
echo "ok - Quill says: Click Start to begin"

# One browser at a time: Edge, then Brave, each alone on the desktop.
for name in edge brave; do
    title=$edge
    [[ $name == brave ]] && title=$brave
    standin_pid=$(start_standin "$app" "$title" --log "$name.jsonl" --seed 20240611)
    check_x_title "$title"
    play_until_word "$name" "$app/$name.jsonl" "$standin_pid"
    size=$(probe child-size "$title" | paste -sd ' ')
    [[ $size == "window $drawing_width $drawing_height client $drawing_width $drawing_height" ]] ||
        fail "$name: the drawing area is $size, not $drawing_width x $drawing_height"
    close_standin "$standin_pid" "$title"
done

# Chrome behind, Edge in front: the stand-in started last is shown over the
# other. The Edge one sits lower on the screen, so neither covers the
# other's game once the Chrome one is sized.
chrome_pid=$(start_standin "$app" 1 --log chrome.jsonl --seed 20240612)
start_standin "$app" "$edge" --log edge-front.jsonl --seed 20240613 --top 700 >/dev/null
edge_size=$(probe child-size "$edge" | paste -sd ' ')
in_front_of_chrome=$(probe windows-in-front "$chrome")
in_front_of_edge=$(probe windows-in-front "$edge")
((in_front_of_edge < in_front_of_chrome)) ||
    fail "the Edge-titled stand-in is not in front: $in_front_of_edge windows before it, $in_front_of_chrome before Chrome's"
echo "ok - the Edge-titled stand-in is in front of the Chrome-titled one ($in_front_of_edge and $in_front_of_chrome windows before them)"
play_until_word "chrome behind edge" "$app/chrome.jsonl" "$chrome_pid"
check_eq "clicks on the Edge-titled stand-in in front" 0 "$(clicks_in "$app/edge-front.jsonl")"
check_eq "the Edge-titled stand-in's drawing area, never resized" "$edge_size" \
    "$(probe child-size "$edge" | paste -sd ' ')"

keep_logs
echo "PASS: browsers"
