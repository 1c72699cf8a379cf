#!/usr/bin/env bash
# Quill.exe plays the game stand-in (standin.exe) under Wine on a monitor
# with a wide-gamut colour profile, Display P3's primaries, as many laptops
# and monitors ship: the browser draws every colour of the page converted
# for the profile, so the game's colours reach the screen other than the
# page drew them.
#
# Wine answers GetICMProfileW with the X root window's _ICC_PROFILE property
# (writing its bytes to a file in the prefix's colour folder), so the profile
# goes there before the programs start (tools/wine_checks/display_profile.py,
# which holds its connection to the display open: Xvfb drops the root
# window's properties when its last client leaves). Checked, in order:
# the property holds the profile's bytes; the stand-in, on its title screen,
# shows two of the page's colours as the browser converts them (the
# converted colours computed apart, and far enough from the page's own that
# a stand-in that does not convert fails); Wine handed the stand-in this
# profile (a file of its bytes in the colour folder); and then Quill plays
# whole games: words submitted and all accepted, none of its clicks outside
# the game or on nothing, Quill.log naming each word.
#
# Kept in $QUILL_ARTIFACTS (./artifacts): colours-title.png (the display
# with the stand-in's title screen, converted), colours-play.png (after
# play), and on a failure colours-failure.png with the click log, status and
# Quill.log as in test_play.sh. Settings: those of scripts/lib/wine_programs.sh.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/wine_programs.sh"

play_seconds=75
profile_tool=$root/tools/wine_checks/display_profile.py

play_env_start
fail() { play_env_fail colours "$@"; }

# The profile on the root window, before any Wine program of the run starts.
profile=$WINE_ENV_WORK/display-p3.icc
python3 -B "$profile_tool" write "$profile"
shown=$WINE_ENV_WORK/profile-shown.txt
python3 -B "$profile_tool" show "$profile" >"$shown" 2>&1 &
wine_env_track $!
profile_shown() { grep -q '^shown ' "$shown"; }
wait_until 10 "the profile to be put on the root window" profile_shown
held=$(python3 -B "$profile_tool" check "$profile") || fail "the root window's profile: $held"
echo "ok - the root window's _ICC_PROFILE holds the profile: $held"

start_standin "$app" 1 --log clicks.jsonl --seed 11 --words 3 --levels 2 >/dev/null
game=$(standin_title 1)
read -r gl gt gr gb <<<"$(probe child-rect "$game")"

# The title screen's green background and its orange logo, as the page draws
# them (standin/scene_painter.cpp), and where they show.
points=("10 10 28 52 40" "460 234 185 88 41")
colour_at() {  # picture x y: "R G B"
    convert "$1" -crop "1x1+$2+$3" +repage -depth 8 rgb:- | od -An -tu1 | xargs
}
converted_shown() {
    local point x y r g b want got far
    wine_env_screenshot colours-title 2>/dev/null
    for point in "${points[@]}"; do
        read -r x y r g b <<<"$point"
        want=$(python3 -B "$profile_tool" colour "$profile" "$r" "$g" "$b")
        got=$(colour_at "$QUILL_ARTIFACTS/colours-title.png" $((gl + x)) $((gt + y)))
        # Within one a channel of the browser's rounding.
        far=$(awk -v w="$want" -v g="$got" 'BEGIN { split(w, a, " "); split(g, b, " ");
            m = 0; for (i = 1; i <= 3; i++) { d = a[i] - b[i]; if (d < 0) d = -d; if (d > m) m = d }; print m }')
        ((far <= 1)) || return 1
    done
}
# The window may show a moment before its first paint.
for ((tries = 0; tries < 50; tries++)); do
    converted_shown && break
    sleep 0.2
done
if ((tries == 50)); then
    for point in "${points[@]}"; do
        read -r x y r g b <<<"$point"
        echo "at ($x,$y) the page draws $r $g $b, the browser would show" \
            "$(python3 -B "$profile_tool" colour "$profile" "$r" "$g" "$b"), the screen shows" \
            "$(colour_at "$QUILL_ARTIFACTS/colours-title.png" $((gl + x)) $((gt + y)))" >&2
    done
    fail "the stand-in's title screen does not show the colours converted for the profile"
fi
for point in "${points[@]}"; do
    read -r x y r g b <<<"$point"
    got=$(colour_at "$QUILL_ARTIFACTS/colours-title.png" $((gl + x)) $((gt + y)))
    read -r sr sg sb <<<"$got"
    # So that a stand-in drawing the page's own colours cannot pass.
    moved=$(((sr - r) * (sr - r) + (sg - g) * (sg - g) + (sb - b) * (sb - b)))
    ((moved >= 25)) || fail "at ($x,$y) the screen shows $got, too near the page's $r $g $b to tell"
    echo "ok - at ($x,$y) of the drawing area (on the screen from $gl,$gt) the page's $r $g $b shows as $got," \
        "as the browser converts it for the profile"
done

# Wine wrote the profile it answered with into the prefix's colour folder.
seen=""
for icm in "$WINEPREFIX"/drive_c/windows/system32/spool/drivers/color/*; do
    cmp -s "$icm" "$profile" && seen=$(basename "$icm")
done
[[ -n $seen ]] || fail "no file of the profile's bytes in the prefix's colour folder: Wine did not hand it out"
echo "ok - Wine handed the profile out as $seen"

# Quill's status line is followed, so that a failure says what it said last.
start_quill "$app" >/dev/null
watch_pid=$(watch_label_start info $((play_seconds + 3)) 200 "$status")
probe command start
sleep "$play_seconds"
probe command start
sleep 1
wine_env_screenshot colours-play
watch_label_wait "$watch_pid" || true
echo "ok - Quill played for $play_seconds s; its status line: $(status_tail "$status" 3)"
play_env_keep colours
check_clicks "$clicks"
((count[submits] > 5)) || fail "only ${count[submits]} words submitted"
check_words_accepted
((count[level_ends] >= 2)) || fail "only ${count[level_ends]} levels ended"
echo "ok - ${count[submits]} words submitted with ${count[tiles]} tile clicks, ${count[accepted]} accepted" \
    "(${count[level_ends]} levels, ${count[games]} games ended)"
check_log_words "$clicks" "$app"
# Quill read the monitor's profile as the browser does, and said so once.
colours_said=$(grep -c '  Colours: ' "$app/Quill.log" || true)
grep -q $'  Colours: display profile .*, P3-like\r$' "$app/Quill.log" ||
    fail "Quill.log does not say the display profile: $(grep '  Colours: ' "$app/Quill.log" | tr -d '\r')"
((colours_said == 1)) || fail "Quill.log says the colours $colours_said times"
echo "ok - Quill.log: $(grep '  Colours: ' "$app/Quill.log" | tr -d '\r' | cut -c22-)"
echo "PASS: colours"
