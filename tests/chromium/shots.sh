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
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:?usage: tests/chromium/shots.sh OUTDIR [FRAME.png ...]}
shift
mkdir -p "$out"
out=$(cd "$out" && pwd)
frames="$out/frames"
shots="$out/shots"
rm -rf "$shots" "$out/pages" && mkdir -p "$shots" "$out/pages"
build/linux/standin-frames "$frames"

chromium=${CHROMIUM:-chromium}
sandbox=()
[[ $(id -u) -ne 0 ]] || sandbox=(--no-sandbox)  # Chromium refuses to run as root with its sandbox

# Device scale factor and CSS zoom: Windows' display scales, and a page zoomed
# out and in on a display at 125 %.
settings=("1 1" "1.1 1" "1.25 1" "1.5 1" "1.75 1" "2 1" "2.5 1" "3 1" "1.25 0.9" "1.25 1.1")

# The page: the frame as an 848 x 600 CSS-pixel image in its top-left corner,
# nothing around it, the whole page zoomed by $2.
page() {
  local frame=$1 zoom=$2 zoom_rule=""
  [[ $zoom == 1 ]] || zoom_rule="zoom: $zoom;"
  cat <<HTML
<!DOCTYPE html>
<html><head><meta charset="utf-8"><style>
html, body { margin: 0; padding: 0; overflow: hidden; background: rgb(118, 118, 118); }
body { $zoom_rule }
img { display: block; width: 848px; height: 600px; }
</style></head>
<body><img src="../frames/$frame"></body></html>
HTML
}

manifest="$out/shots.jsonl"
: >"$manifest"
mismatches=0
declare -A sizes
while IFS= read -r line; do
  frame=$(sed -E 's/^\{"frame": "([^"]+)".*/\1/' <<<"$line")
  if (($#)) && [[ " $* " != *" $frame "* ]]; then continue; fi
  for setting in "${settings[@]}"; do
    read -r dsf zoom <<<"$setting"
    # The window in CSS pixels, grown to hold the zoomed page; the scale in
    # device pixels a game pixel.
    read -r width height scale < <(awk -v z="$zoom" -v d="$dsf" \
      'function up(v) { return v == int(v) ? v : int(v) + 1 } BEGIN { print up(848 * z - 1e-9), up(600 * z - 1e-9), d * z }')
    name="${frame%.png}_d${dsf}_z${zoom}"
    page "$frame" "$zoom" >"$out/pages/$name.html"
    # Every compositor stage before the picture is taken: without it a large
    # picture now and then shows its lower part still unpainted.
    "$chromium" --headless "${sandbox[@]}" --hide-scrollbars --run-all-compositor-stages-before-draw \
      --user-data-dir="$out/profile" \
      --force-device-scale-factor="$dsf" --window-size="$width,$height" \
      --screenshot="$shots/$name.png" "file://$out/pages/$name.html" >"$out/chromium.log" 2>&1 ||
      { tail -n 20 "$out/chromium.log"; exit 1; }
    convert "$shots/$name.png" -alpha off -type TrueColor "BMP3:$shots/$name.bmp"
    read -r shot_w shot_h < <(identify -format '%w %h\n' "$shots/$name.png")
    sizes["$dsf x $zoom"]="${shot_w}x${shot_h}"
    if [[ $dsf == 1 && $zoom == 1 ]]; then
      differ=$(compare -metric AE "$frames/$frame" "$shots/$name.png" null: 2>&1 || true)
      if [[ $differ != 0 ]]; then
        echo "at scale 1, $frame differs from the frame in $differ pixels" >&2
        mismatches=$((mismatches + 1))
      fi
    fi
    rm "$shots/$name.png"
    echo "{\"shot\": \"shots/$name.bmp\", \"dsf\": $dsf, \"zoom\": $zoom, \"scale\": $scale, \"width\": $shot_w, \"height\": $shot_h, ${line#\{}" >>"$manifest"
  done
  echo "$frame" >&2
done <"$frames/frames.jsonl"

echo "screenshot sizes (device scale factor x zoom: width x height):"
for setting in "${settings[@]}"; do
  read -r dsf zoom <<<"$setting"
  [[ -n ${sizes["$dsf x $zoom"]:-} ]] && echo "  $dsf x $zoom: ${sizes["$dsf x $zoom"]}"
done
echo "$(wc -l <"$manifest") shots in $manifest"
if ((mismatches)); then
  echo "$mismatches frames differ from their screenshot at scale 1" >&2
  exit 1
fi
