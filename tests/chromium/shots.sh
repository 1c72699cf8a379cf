#!/usr/bin/env bash
# Shows the stand-in's pictures in a real Chromium, headless, at the display
# scales Windows offers and at two page zooms, and saves what it draws as
# Windows bitmaps for quill-inspect, with a line of what each one shows.
#
#   tests/chromium/shots.sh OUTDIR [FRAME.png ...]
#
# OUTDIR/frames/  the stand-in's pictures (build/linux/standin-frames) and frames.jsonl
# OUTDIR/shots/   one 24-bit bitmap a frame and scale
# OUTDIR/shots.jsonl  a line a shot: "shot", "dsf", "zoom", "scale" (device
#                 pixels a game pixel), "width", "height", then the frame's own line
# Only the frames named, when some are. The pictures at scale 1 must be the
# frames pixel for pixel: otherwise Chromium changed colours, and the script
# fails. Check the shots with tools/chromium_witness/check_shots.py.
#
# A Chromium launch costs seconds, so each one shows many frames at once: a
# page stacks them in a column, a frame every 640 CSS pixels down, and one
# screenshot of the window is cut into the frames' device areas, each
# round(848 s) x round(600 s) from the top of its place, s the scale. 640 is
# a multiple of 40, so at every scale used (1, 1.1, 1.125, 1.25, 1.375, 1.5,
# 1.75, 2, 2.5, 3) each frame starts on a whole device pixel, as the game's
# drawing area does in a browser window; a scale that breaks this stops the
# script. A column, not a grid: Chromium smooths a picture's edges a little
# differently (by up to 12 in a channel) at another distance from the
# window's left side, while lower down the column each cut is the very
# picture the frame alone in a window gives, but at 1.1, where up to some
# thousand edge pixels of a cut differ by up to 10. The strip under the last
# place must be the page's grey: a window painted to its bottom. A window is
# at most MAX_SIDE device pixels tall (more launches at the large scales);
# PARALLEL launches run at a time.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:?usage: tests/chromium/shots.sh OUTDIR [FRAME.png ...]}
shift
mkdir -p "$out"
out=$(cd "$out" && pwd)
frames="$out/frames"
shots="$out/shots"
work="$out/work"
rm -rf "$shots" "$work" && mkdir -p "$shots" "$work"
build/linux/standin-frames "$frames"

chromium=${CHROMIUM:-chromium}
sandbox=()
[[ $(id -u) -ne 0 ]] || sandbox=(--no-sandbox)  # Chromium refuses to run as root with its sandbox
MAX_SIDE=${MAX_SIDE:-8000}
PARALLEL=${PARALLEL:-2}
# Now and then (a launch in some thirty, most often at scale 3) a headless
# Chromium told to run every compositor stage before drawing never takes its
# picture and never exits, where a launch otherwise takes 3 to 11 seconds:
# such a launch is ended after LAUNCH_SECONDS and tried again, up to TRIES
# times.
LAUNCH_SECONDS=${LAUNCH_SECONDS:-30}
TRIES=${TRIES:-5}

# Device scale factor and CSS zoom: Windows' display scales, and a page zoomed
# out and in on a display at 125 %.
settings=("1 1" "1.1 1" "1.25 1" "1.5 1" "1.75 1" "2 1" "2.5 1" "3 1" "1.25 0.9" "1.25 1.1")

# The frames shown, in frames.jsonl's order, and their lines.
names=()
lines=()
while IFS= read -r line; do
  frame=$(sed -E 's/^\{"frame": "([^"]+)".*/\1/' <<<"$line")
  if (($#)) && [[ " $* " != *" $frame "* ]]; then continue; fi
  names+=("$frame")
  lines+=("$line")
done <"$frames/frames.jsonl"
count=${#names[@]}
((count)) || { echo "no such frame: $*" >&2; exit 2; }

# The column at a setting: "scale width step frame_width frame_height
# frames launches", the window's width, the step between frames and the
# frame's size in device pixels, then frames a window and launches.
geometry() {
  awk -v d="$1" -v z="$2" -v n="$count" -v side="$MAX_SIDE" '
    function whole(v) { return v - int(v + 0.5) < 1e-6 && int(v + 0.5) - v < 1e-6 }
    BEGIN {
      s = d * z; step = 640 * s
      if (!whole(step)) { print "at scale " s " frames start between device pixels" > "/dev/stderr"; exit 1 }
      step = int(step + 0.5)
      per = int(side / step); if (per > n) per = n; if (per < 1) per = 1
      print s, int(880 * s + 0.5), step, int(848 * s + 0.5), int(600 * s + 0.5), per, int((n + per - 1) / per)
    }'
}
declare -A column
for setting in "${settings[@]}"; do
  read -r dsf zoom <<<"$setting"
  column[$setting]=$(geometry "$dsf" "$zoom")
done

# One launch: frames first .. first + per - 1 (those there are) at a
# setting, shown, screenshot and cut into OUTDIR/shots/FRAME_dDSF_zZOOM.bmp.
shoot() {
  local dsf=$1 zoom=$2 part=$3 first=$4 width step w h per i zoom_rule=""
  read -r _ width step w h per _ <<<"${column["$dsf $zoom"]}"
  local name="d${dsf}_z${zoom}_${part}" last=$((first + per))
  ((last <= count)) || last=$count
  [[ $zoom == 1 ]] || zoom_rule="zoom: $zoom;"
  {
    cat <<HTML
<!DOCTYPE html>
<html><head><meta charset="utf-8"><style>
html, body { margin: 0; padding: 0; overflow: hidden; background: rgb(118, 118, 118); }
body { $zoom_rule }
img { display: block; width: 848px; height: 600px; margin-bottom: 40px; }
</style></head>
<body>
HTML
    for ((i = first; i < last; i++)); do echo "<img src=\"../frames/${names[i]}\">"; done
    echo "</body></html>"
  } >"$work/$name.html"
  # The window in CSS pixels, whole at both zooms (880 and 640 times 0.9 and 1.1).
  local window
  window=$(awk -v r="$per" -v z="$zoom" 'BEGIN { print 880 * z "," 640 * r * z }')
  local try png="$work/$name.png"
  for ((try = 1; try <= TRIES; try++)); do
    rm -rf "$work/$name.profile" "$png"
    # Every compositor stage before the picture is taken: without it a large
    # picture now and then shows its lower part still unpainted.
    if timeout -k 10 "$LAUNCH_SECONDS" "$chromium" --headless "${sandbox[@]}" --hide-scrollbars \
      --run-all-compositor-stages-before-draw --user-data-dir="$work/$name.profile" \
      --force-device-scale-factor="$dsf" --window-size="$window" \
      --screenshot="$png" "file://$work/$name.html" >"$work/$name.log" 2>&1 && [[ -s $png ]]; then
      break
    fi
    echo "Chromium at $dsf x $zoom, frames $((first + 1))..$last: no picture in try $try" >&2
    tail -n 5 "$work/$name.log" >&2
  done
  rm -rf "$work/$name.profile"
  [[ -s $png ]] || return 1
  local size want="${width}x$((per * step))"
  size=$(identify -format '%wx%h' "$png")
  [[ $size == "$want" ]] || { echo "Chromium at $dsf x $zoom drew $size, not $want" >&2; return 1; }
  local gap=$((step - h)) cuts=()
  for ((i = first; i < last; i++)); do
    cuts+=(\( +clone -crop "${w}x${h}+0+$(((i - first) * step))" +repage -type TrueColor -write "BMP3:$shots/${names[i]%.png}_d${dsf}_z${zoom}.bmp" +delete \))
  done
  local bottom
  bottom=$(convert "$png" -alpha off \( +clone -crop "${width}x${gap}+0+$((per * step - gap))" +repage \
    -fill black -opaque "rgb(118,118,118)" -format "%[max]" -write info: +delete \) "${cuts[@]}" null:)
  [[ $bottom == 0 ]] || { echo "Chromium at $dsf x $zoom left the bottom of its window unpainted" >&2; return 1; }
  rm "$png"
}

# Every launch, PARALLEL at a time; a failed one is counted, the rest go on.
failed=0
running=0
for setting in "${settings[@]}"; do
  read -r dsf zoom <<<"$setting"
  read -r _ _ _ _ _ per launches <<<"${column[$setting]}"
  for ((part = 0; part < launches; part++)); do
    if ((running == PARALLEL)); then
      wait -n || failed=$((failed + 1))
      running=$((running - 1))
    fi
    shoot "$dsf" "$zoom" "$part" $((part * per)) &
    running=$((running + 1))
  done
done
while ((running)); do
  wait -n || failed=$((failed + 1))
  running=$((running - 1))
done
((failed == 0)) || { echo "$failed Chromium launches gave no pictures" >&2; exit 1; }

manifest="$out/shots.jsonl"
: >"$manifest"
mismatches=0
for ((i = 0; i < count; i++)); do
  frame=${names[i]}
  for setting in "${settings[@]}"; do
    read -r dsf zoom <<<"$setting"
    read -r scale _ _ w h _ <<<"${column[$setting]}"
    shot="shots/${frame%.png}_d${dsf}_z${zoom}.bmp"
    [[ -s $out/$shot ]] || { echo "no $shot" >&2; exit 1; }
    if [[ $dsf == 1 && $zoom == 1 ]]; then
      differ=$(compare -metric AE "$frames/$frame" "$out/$shot" null: 2>&1 || true)
      if [[ $differ != 0 ]]; then
        echo "at scale 1, $frame differs from the frame in $differ pixels" >&2
        mismatches=$((mismatches + 1))
      fi
    fi
    echo "{\"shot\": \"$shot\", \"dsf\": $dsf, \"zoom\": $zoom, \"scale\": $scale, \"width\": $w, \"height\": $h, ${lines[i]#\{}" >>"$manifest"
  done
done

echo "windows (device scale factor x zoom: window in device pixels, frames a window, launches; a frame's size):"
for setting in "${settings[@]}"; do
  read -r dsf zoom <<<"$setting"
  read -r _ width step w h per launches <<<"${column[$setting]}"
  echo "  $dsf x $zoom: ${width}x$((per * step)), $per, $launches; ${w}x${h}"
done
echo "$(wc -l <"$manifest") shots in $manifest"
if ((mismatches)); then
  echo "$mismatches frames differ from their screenshot at scale 1" >&2
  exit 1
fi
