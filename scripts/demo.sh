#!/usr/bin/env bash
# Quill at work: Quill.exe plays the game stand-in (standin.exe) under Wine in
# a virtual display for SECONDS (default 120).
#   scripts/demo.sh [SECONDS]
# Installs what is missing (scripts/setup.sh), builds the Windows programs
# (scripts/build.sh windows), opens the game and Quill side by side, chooses
# Start, and then prints Quill's status line whenever it changes. Every 20 s
# a picture of the whole display lands in artifacts/ (demo-01.png, ...), with
# the game's click log as demo-clicks.jsonl and the status line's history as
# demo-status.txt; at the end comes a summary: the clicks, the words submitted
# and accepted, how often the status line said "Mouse off game!", and the
# memory and CPU time of Quill.exe (its Wine process) at Start and at the end,
# and its CPU time as a share of one core over the time it played.
# Everything it started is stopped at the end, also on Ctrl+C.
# Settings (environment, all optional): QUILL_DEMO_SEED (the game's letters,
# default 1), QUILL_DEMO_DPI (the display scale both programs run at, as
# Wine's LogPixels: 96 is 100 %, 192 is 200 %; give it a screen that holds
# the game at that scale, e.g. QUILL_WINE_SCREEN=3840x2160x24), QUILL_ARTIFACTS
# (default artifacts/ in the repository), and the display and Wine prefix
# settings of scripts/lib/wine_env.sh.
set -euo pipefail

play_seconds=${1:-120}
if [[ ! $play_seconds =~ ^[0-9]+$ ]] || ((play_seconds < 10)); then
    echo "usage: scripts/demo.sh [SECONDS]   (at least 10, default 120)" >&2
    exit 2
fi
shot_every=20

source "$(dirname "$0")/lib/play_setup.sh"
rm -f "$QUILL_ARTIFACTS"/demo-*.png "$QUILL_ARTIFACTS/demo-clicks.jsonl" "$QUILL_ARTIFACTS/demo-status.txt"

wine_env_start
[[ -z ${QUILL_DEMO_DPI:-} ]] || wine_env_set_dpi "$QUILL_DEMO_DPI"
app=$WINE_ENV_WORK/app
# Short games, so that the run shows levels ending and new games starting.
start_standin "$app" 1 --log clicks.jsonl --seed "${QUILL_DEMO_SEED:-1}" --words 6 --levels 2 >/dev/null
quill_pid=$(start_quill "$app")
echo "The game and Quill are open on display $DISPLAY; choosing Start."
probe command start
start_usage=$(process_usage "$quill_pid") || wine_env_fail "Quill.exe has ended"
started=$SECONDS

# Pictures of the display, on their own clock beside the status watch.
(
    SECONDS=0
    for ((n = 1; n * shot_every <= play_seconds; n++)); do
        while ((SECONDS < n * shot_every)); do sleep 0.5; done
        wine_env_screenshot "$(printf 'demo-%02d' "$n")" 2>/dev/null
        echo "  [picture $(printf 'demo-%02d' "$n").png]"
    done
) &
shots_pid=$!
wine_env_track "$shots_pid"

echo "Quill's status line (seconds since Start):"
status=$QUILL_ARTIFACTS/demo-status.txt
watch_code=0
# Sampled often enough to see every "Mouse off game!", which shows for 200 ms and more.
wine "$probe_exe" watch-label info "$play_seconds" 200 </dev/null 2>>"$WINE_ENV_WORK/watch-label.log" | tee "$status" |
    while IFS=$'\t' read -r at text; do printf '%6s  %s\n' "$at" "$text"; done || watch_code=${PIPESTATUS[0]}
((watch_code == 0)) || wine_env_fail "$(watch_label_ended "$watch_code" "$status")"
end_usage=$(process_usage "$quill_pid") || wine_env_fail "Quill.exe has ended"
played=$((SECONDS - started))
wait "$shots_pid" || true

echo "Quill's play clock: $(probe caption start)"
cp "$app/clicks.jsonl" "$QUILL_ARTIFACTS/demo-clicks.jsonl"
read -r start_rss start_cpu <<<"$start_usage"
read -r end_rss end_cpu <<<"$end_usage"
cat <<EOF
$(report_clicks "$app/clicks.jsonl")
"Mouse off game!" seen:      $(mouse_off_times "$status" | wc -l) times
Quill.exe (process $quill_pid)    resident memory    CPU time (user + system)
  at Start                   $(printf '%8d kB' "$start_rss")      $(seconds "$start_cpu")
  at the end                 $(printf '%8d kB' "$end_rss")      $(seconds "$end_cpu")
  CPU over the $played s played: $(cpu_share "$start_cpu" "$end_cpu" "$played")
Pictures, the click log and the status line's history are in $QUILL_ARTIFACTS
EOF
