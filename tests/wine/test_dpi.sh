#!/usr/bin/env bash
# Quill.exe at the display scales 100 %, 125 % and 150 % under Wine, set as
# LogPixels 96, 120 and 144 in the prefix's registry before Quill starts:
# the window lies wholly on the screen, in its top-right corner; its inner
# area is 128 x 32 times the scale; the status line's text is drawn whole
# inside its label and grows with the scale; the option editor's controls
# lie inside the inner area it grows to, and Save gives the window back its
# first size. Screenshots of the screen's top-right corner:
# $QUILL_ARTIFACTS/dpi-100.png, dpi-125.png and dpi-150.png.
#
# The test changes the prefix's display scale, which no other test may
# inherit: it always makes a prefix of its own, whatever QUILL_WINEPREFIX
# says. Settings: see scripts/lib/wine_programs.sh.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/wine_programs.sh"

unset QUILL_WINEPREFIX
wine_env_start
read -r screen_w screen_h <<<"$(probe screen-size)"

# Units of Quill's layout (pixels at 96 DPI) in pixels at a DPI, rounded to
# the nearest pixel.
scaled() {  # units dpi
    echo $((($1 * $2 + 48) / 96))
}

base_ink=""

run_at() {  # dpi percent
    local dpi=$1 at="$2 %" app quill_pid
    wine_env_set_dpi "$dpi"
    app=$WINE_ENV_WORK/app-$dpi
    quill_pid=$(start_quill "$app")
    check_eq "$at: the screen's DPI" "$dpi" "$(probe screen-dpi)"
    check_eq "$at: the DPI of Quill's window" "$dpi" "$(probe window-dpi)"

    local left top right bottom width height
    read -r left top right bottom <<<"$(probe window-rect)"
    check_inside "$at: the window on the $screen_w x $screen_h screen" \
        "$left" "$top" "$right" "$bottom" 0 0 "$screen_w" "$screen_h"
    check_eq "$at: right edge of the window" "$screen_w" "$right"
    check_eq "$at: top of the window" "0" "$top"
    read -r width height <<<"$(probe client-rect)"
    check_near "$at: inner width" "$(scaled 128 "$dpi")" "$width"
    check_near "$at: inner height" "$(scaled 32 "$dpi")" "$height"

    # The status line: its text has a row of background above and below it
    # and a column on each side, so nothing of it is cut off, and its
    # height grows with the scale.
    local il it ir ib kl kt kr kb ink
    read -r il it ir ib <<<"$(probe control-rect info)"
    read -r kl kt kr kb <<<"$(probe ink-rect info)"
    check_inside "$at: the status label in the window" "$il" "$it" "$ir" "$ib" "$left" "$top" "$right" "$bottom"
    check_inside "$at: the status text clear of its label's edges" \
        "$kl" "$kt" "$kr" "$kb" $((il + 1)) $((it + 1)) $((ir - 1)) $((ib - 1))
    ink=$((kb - kt))
    if [[ -z $base_ink ]]; then
        base_ink=$ink
    else
        # Hinting rounds the ascent and the descent to whole pixels apart.
        ((ink >= base_ink * dpi / 96 - 2)) ||
            wine_env_fail "$at: the status text is $ink pixels high, $base_ink at 100 %: it did not grow with the scale"
    fi
    echo "ok - $at: the status text is $ink pixels high"
    wine_env_screenshot "dpi-$2-screen" "480x240+$((screen_w - 480))+0"
    mv "$QUILL_ARTIFACTS/dpi-$2-screen-crop.png" "$QUILL_ARTIFACTS/dpi-$2.png"
    echo "# $dpi DPI: window $left $top $right $bottom, inner area $width x $height, status text $ink pixels high"

    # The option editor: its label, slider and help text inside the grown
    # inner area, the slider as tall as the scale makes it.
    probe command think
    check_eq "$at: option line" "Think Time" "$(probe wait-label option 'Think Time' 5000)"
    local cl ct cr cb sl st sr sb name
    read -r cl ct cr cb <<<"$(probe client-screen-rect)"
    ((cb - ct > $(scaled 82 "$dpi"))) ||
        wine_env_fail "$at: the window did not grow for the help text (inner height $((cb - ct)))"
    for name in info option slider talk; do
        read -r sl st sr sb <<<"$(probe control-rect "$name")"
        check_inside "$at: $name inside the grown inner area" "$sl" "$st" "$sr" "$sb" "$cl" "$ct" "$cr" "$cb"
    done
    read -r sl st sr sb <<<"$(probe control-rect slider)"
    check_near "$at: slider height" "$(scaled 16 "$dpi")" $((sb - st))
    read -r sl st sr sb <<<"$(probe control-rect talk)"
    ((sb - st >= $(scaled 12 "$dpi"))) || wine_env_fail "$at: the help text's label is $((sb - st)) pixels high"
    probe ink-rect talk >/dev/null || wine_env_fail "$at: the help text is not drawn"
    read -r left top right bottom <<<"$(probe window-rect)"
    check_inside "$at: the grown window on the screen" "$left" "$top" "$right" "$bottom" 0 0 "$screen_w" "$screen_h"
    probe command save
    check_eq "$at: status after Save" "Think saved" "$(probe wait-label info 'Think saved' 5000)"
    check_eq "$at: inner area after Save" "$width $height" "$(probe client-rect)"

    probe command quit
    wait_quill_gone "$quill_pid"
}

run_at 96 100
run_at 120 125
run_at 144 150
echo "PASS: dpi"
