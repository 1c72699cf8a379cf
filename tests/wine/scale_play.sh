#!/usr/bin/env bash
# Quill.exe plays the game stand-in (standin.exe) under Wine with the display
# at a scale (Wine's LogPixels; both programs take their scale from it) and
# the page at a zoom: Quill sizes the drawing area for the scale, says the
# scale once in Quill.log, and plays whole games with every word accepted, no
# click outside the game and none hitting nothing. Run by the tests
# test_scale_*.sh, one play each, so that they run side by side:
#
#   tests/wine/scale_play.sh DPI PERCENT ZOOM_PERCENT SCREEN
#
# Kept in $QUILL_ARTIFACTS (./artifacts): scale-PERCENT-zoom-ZOOM.png.
# Settings: those of scripts/lib/wine_programs.sh.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/wine_programs.sh"

play_seconds=75

play_at() {  # dpi percent zoom-percent screen
    local dpi=$1 percent=$2 zoom=$3 screen=$4 name=$2 zoomed=()
    [[ $zoom == 100 ]] || name="$percent % zoom $zoom %"
    # The stand-in shows the page zoomed by drawing at the display scale times the zoom.
    [[ $zoom == 100 ]] || zoomed=(--scale "$(awk -v p="$percent" -v z="$zoom" 'BEGIN { printf "%g", p * z / 10000 }')")
    (
        export QUILL_WINE_SCREEN=$screen
        play_env_start
        wine_env_set_dpi "$dpi"
        start_standin "$app" 1 --log clicks.jsonl --seed 7 --words 3 --levels 2 "${zoomed[@]}" >/dev/null
        game=$(standin_title 1)
        play_quill_for "$app" "$play_seconds"
        wine_env_screenshot "scale-$percent-zoom-$zoom"
        read -r gl gt gr gb <<<"$(probe child-rect "$game")"
        scale=$(awk -v p="$percent" -v z="$zoom" 'BEGIN { printf "%g", p * z / 10000 }')
        want_w=$(awk -v s="$scale" -v w="$drawing_width" 'BEGIN { printf "%d", w * s + 0.5 }')
        want_h=$(awk -v s="$scale" -v h="$drawing_height" 'BEGIN { printf "%d", h * s + 0.5 }')
        check_eq "$name: the drawing area's size" "$want_w x $want_h" "$((gr - gl)) x $((gb - gt))"
        check_eq "$name: Quill.log's scale line" "1" "$(grep -ac "Scale $scale: display $percent %, zoom $zoom %" "$app/Quill.log")"
        check_clicks "$clicks" "$name"
        ((count[submits] > 5)) || fail "$name: only ${count[submits]} words submitted"
        check_words_accepted "$name"
        check_log_words "$clicks" "$app" "$name"
    )
}

(($# == 4)) || { echo "usage: tests/wine/scale_play.sh DPI PERCENT ZOOM_PERCENT SCREEN" >&2; exit 2; }
play_at "$@"
echo "PASS: scale $2 % zoom $3 %"
