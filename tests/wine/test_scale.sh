#!/usr/bin/env bash
# Quill.exe plays the game stand-in (standin.exe) under Wine with the display
# at 125 % and at 150 % (Wine's LogPixels 120 and 144; both programs take
# their scale from it): Quill sizes the drawing area for the scale, says the
# scale once in Quill.log, and plays whole games with every word accepted, no
# click outside the game and none hitting nothing. The screen is 1920 x 1200,
# as a laptop at these scales has room for the browser beside Quill's window.
#
# Kept in $QUILL_ARTIFACTS (./artifacts): scale-125.png and scale-150.png.
# Settings: those of scripts/lib/wine_programs.sh.
set -euo pipefail
export QUILL_WINE_SCREEN=${QUILL_WINE_SCREEN:-1920x1200x24}
source "$(dirname "$0")/../../scripts/lib/wine_programs.sh"

play_seconds=75

play_at() {  # dpi percent
    local dpi=$1 percent=$2
    (
        play_env_start
        wine_env_set_dpi "$dpi"
        start_standin "$app" 1 --log clicks.jsonl --seed 7 --words 3 --levels 2 >/dev/null
        game=$(standin_title 1)
        start_quill "$app" >/dev/null
        probe command start
        sleep "$play_seconds"
        probe command start
        sleep 1
        wine_env_screenshot "scale-$percent"
        read -r gl gt gr gb <<<"$(probe child-rect "$game")"
        scale=$(awk -v p="$percent" 'BEGIN { printf "%g", p / 100 }')
        want_w=$(awk -v s="$scale" 'BEGIN { printf "%d", 848 * s + 0.5 }')
        want_h=$(awk -v s="$scale" 'BEGIN { printf "%d", 600 * s + 0.5 }')
        check_eq "$percent %: the drawing area's size" "$want_w x $want_h" "$((gr - gl)) x $((gb - gt))"
        check_eq "$percent %: Quill.log's scale line" "1" "$(grep -ac "Scale $scale: display $percent %, zoom 100 %" "$app/Quill.log")"
        read_click_counts "$clicks" "$percent %"
        ((count[submits] > 5)) || wine_env_fail "$percent %: only ${count[submits]} words submitted"
        check_eq "$percent %: words the game refused" 0 $((count[submits] - count[accepted]))
        check_eq "$percent %: clicks that hit nothing" 0 "${count[wasted]}"
        check_eq "$percent %: clicks outside the game area" 0 "${count[outside]}"
        log_words_check "$clicks" "$app/Quill.old.log" "$app/Quill.log" >/dev/null ||
            wine_env_fail "$percent %: Quill.log does not match the words the game received"
    )
}

play_at 120 125
play_at 144 150
echo "PASS: scale"
