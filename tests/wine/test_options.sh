#!/usr/bin/env bash
# Quill.exe's option editor and desktop picture under Wine: an option opens
# below the status line with its slider, the slider answers the mouse, the
# keyboard and the program, Save rewrites the 1024-byte settings file in one
# step and returns the window to 128 x 32, the saved value is there after a
# restart, the picture lands beside the program, and closing the window ends
# the process. Settings: see scripts/lib/wine_programs.sh.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/wine_programs.sh"

byte_at() {  # 1-based position in the settings file
    od -An -tu1 -j $(($1 - 1)) -N1 "$app/Hollowbright.sav" | tr -d ' '
}

wine_env_start
app=$WINE_ENV_WORK/app
quill_pid=$(start_quill "$app")

# Think Time: the stored default 1, within 1 to 10.
probe command think
check_eq "option line" "Think Time" "$(probe wait-label option 'Think Time' 5000)"
check_eq "value shown on opening" "1" "$(probe label info)"
check_eq "slider on opening" "1" "$(probe slider)"
check_eq "Save while editing" "enabled visible" "$(probe menu-state save)"
check_eq "Start while editing" "enabled hidden" "$(probe menu-state start)"
check_eq "Options while editing" "enabled hidden" "$(probe menu-state options)"
read -r width height <<<"$(probe client-rect)"
check_eq "width while editing" "128" "$width"
((height > 32 + 50)) || wine_env_fail "the window did not grow for the help text (inner height $height)"
echo "ok - the window grew to $height pixels for the help text"
check_eq "help text alignment" "left" "$(probe alignment talk)"
check_eq "status alignment" "center" "$(probe alignment info)"
read -r wl wt wr wb <<<"$(probe window-rect)"
wine_env_screenshot quill-option-editor "$((wr - wl))x$((wb - wt))+$wl+$wt"

# The mouse: a click on the slider's right arrow moves it one step.
read -r sl st sr sb <<<"$(probe control-rect slider)"
xdotool mousemove $((sr - 6)) $(((st + sb) / 2)) click 1
check_eq "status after a click on the right arrow" "2" "$(probe wait-label info 2 5000)"
# The keyboard: the open option's slider has the focus.
xdotool windowfocus --sync "$(xdotool search --name '^Quill$' | head -n 1)"
xdotool key End
check_eq "slider after End" "10" "$(probe wait-label info 10 5000)"
xdotool key Left
check_eq "slider after Left" "9" "$(probe wait-label info 9 5000)"
# Scroll messages as the control sends them; the range holds the value.
probe scroll thumb 7
check_eq "status after dragging to 7" "7" "$(probe wait-label info 7 5000)"
probe scroll pageright
probe scroll pageright
probe scroll lineright
probe scroll lineright
check_eq "slider stops at the top of the range" "10" "$(probe wait-label info 10 5000)"
probe scroll left
check_eq "slider at the bottom of the range" "1" "$(probe wait-label info 1 5000)"
probe scroll thumb 7

probe command save
check_eq "status after Save" "Think saved" "$(probe wait-label info 'Think saved' 5000)"
check_eq "Think Time caption after Save" "Think Time  7" "$(probe caption think)"
check_eq "inner area after Save" "128 32" "$(probe client-rect)"
check_eq "Start after Save" "enabled visible" "$(probe menu-state start)"
check_eq "settings file size" "1024" "$(stat -c %s "$app/Hollowbright.sav")"
check_eq "Think Time in the file (byte 103)" "7" "$(byte_at 103)"
leftovers=$(find "$app" -name '*.tmp')
[[ -z $leftovers ]] || wine_env_fail "temporary files left beside the settings file: $leftovers"
echo "ok - no temporary file left behind"

# Frequency: shown as clock text; the Think Time range is gone.
probe command frequency
check_eq "Frequency on opening" "0:00" "$(probe wait-label info '0:00' 5000)"
probe scroll thumb 50
check_eq "Frequency 50" "4:06" "$(probe wait-label info '4:06' 5000)"
probe scroll right
check_eq "Frequency 100" "59:59" "$(probe wait-label info '59:59' 5000)"
probe command save
check_eq "status after Save" "Frequency saved" "$(probe wait-label info 'Frequency saved' 5000)"
check_eq "Frequency in the file (byte 908)" "100" "$(byte_at 908)"

# The desktop picture, beside the program, without Quill's own window in it:
# the window's place in the picture holds only the colour around it.
read -r ql qt qr qb <<<"$(probe window-rect)"
probe command picture
picture=$(probe msgbox 20000)
check_eq "picture message title" "Picture" "$(head -n 1 <<<"$picture")"
grep -qF '\app\Quill.bmp' <<<"$picture" || wine_env_fail "picture message does not name the file: $picture"
check_eq "status while the message is open" "Picture saved" "$(probe label info)"
probe dismiss 5000
read -r screen_w screen_h <<<"$(probe screen-size)"
check_eq "picture size" "${screen_w}x${screen_h}" "$(identify -format '%wx%h' "$app/Quill.bmp")"
around=$(convert "$app/Quill.bmp" -crop "1x1+$((ql - 3))+$(((qt + qb) / 2))" +repage -format '%[hex:p{0,0}]' info:)
inside=$(convert "$app/Quill.bmp" -crop "$((qr - ql))x$((qb - qt))+$ql+$qt" +repage -unique-colors -format '%w %[hex:p{0,0}]' info:)
check_eq "colours where Quill's window was, in the picture" "1 $around" "$inside"

# Closing the window ends the process; the next start reads the saved values.
probe close
wait_quill_gone "$quill_pid"
echo "ok - closing the window ends the process"
quill_pid=$(start_quill "$app")
check_eq "Think Time caption after a restart" "Think Time  7" "$(probe caption think)"
check_eq "Frequency caption after a restart" "Frequency  59:59" "$(probe caption frequency)"
probe command quit
wait_quill_gone "$quill_pid"
echo "PASS: options"
