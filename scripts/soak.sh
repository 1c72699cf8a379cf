#!/usr/bin/env bash
# Quill left alone with the game: Quill.exe plays the game stand-in
# (standin.exe, games of ordinary length) under Wine in a virtual display for
# MINUTES with nobody at the mouse, and the run is judged at the end.
#   scripts/soak.sh MINUTES [SCALE]
# SCALE is the display scale in percent (default 100; 125, 150, 175 or 200),
# set as Wine's LogPixels before the game and Quill start, as the Wine tests
# of display scales do; above 100 the display is 1920 x 1200 unless
# QUILL_WINE_SCREEN says otherwise.
# Installs what is missing (scripts/setup.sh), builds the Windows programs
# (scripts/build.sh windows), starts the game and Quill, chooses Start, and
# samples Quill's status line every 200 ms. Each minute it prints one line of
# progress; at the end it pauses Quill and reports the clicks the game
# received (outside the game area, hitting nothing), the words submitted and
# accepted, the word lines of Quill's play log, how many times the status
# line said "Mouse off game!", and Quill.exe's resident memory and CPU time
# (its Wine process, from /proc) at Start, after the first minute and at the end,
# and its CPU time as a share of one core over the whole play and since the
# first minute.
# It exits non-zero when any click fell outside the game or hit nothing, when
# "Mouse off game!" was seen, when Quill.log does not hold one line per word
# the game received, in the same order, when Quill's resident memory grew by
# more than 1 MB (1024 kB) between the first minute and the end, or when
# Quill's window went away. Kept in artifacts/: soak-clicks.jsonl (the game's
# click log), soak-status.txt (each status Quill showed, seconds since Start),
# soak-log.txt (Quill.log), soak-usage.txt (memory and CPU samples) and
# soak-end.png (the display at the end).
# Settings (environment, all optional): QUILL_SOAK_SEED (the game's letters,
# default 1), QUILL_BUSY (1: both processors kept busy with other work the
# whole time, by stress-ng --cpu 2 at normal priority, as on a user's busy
# machine; default 0), QUILL_ARTIFACTS (default artifacts/ in the repository), and the
# display and Wine prefix settings of scripts/lib/wine_env.sh.
set -euo pipefail

minutes=${1:-}
percent=${2:-100}
if [[ ! $minutes =~ ^[0-9]+$ ]] || ((minutes < 2)) || [[ ! $percent =~ ^(100|125|150|175|200)$ ]]; then
    echo "usage: scripts/soak.sh MINUTES [SCALE]   (MINUTES at least 2; SCALE 100, 125, 150, 175 or 200, default 100)" >&2
    exit 2
fi
# Wine's LogPixels for the scale: 96 is 100 %.
dpi=$((percent * 96 / 100))
((percent == 100)) || export QUILL_WINE_SCREEN=${QUILL_WINE_SCREEN:-1920x1200x24}
play_seconds=$((minutes * 60))
status_every_ms=200  # "Mouse off game!" shows for at least 200 ms
growth_limit_kb=1024

source "$(dirname "$0")/lib/play_setup.sh"
rm -f "$QUILL_ARTIFACTS"/soak-*

wine_env_start
((percent == 100)) || wine_env_set_dpi "$dpi"
app=$WINE_ENV_WORK/app
clicks=$app/clicks.jsonl
status=$WINE_ENV_WORK/status.txt
usage=$QUILL_ARTIFACTS/soak-usage.txt

keep_artifacts() {
    [[ -f $clicks ]] && cp "$clicks" "$QUILL_ARTIFACTS/soak-clicks.jsonl"
    [[ -f $status ]] && cp "$status" "$QUILL_ARTIFACTS/soak-status.txt"
    [[ -f $app/Quill.log ]] && cp "$app/Quill.log" "$QUILL_ARTIFACTS/soak-log.txt"
    wine_env_screenshot soak-end 2>/dev/null || true
}

if [[ ${QUILL_BUSY:-0} == 1 ]]; then
    stress-ng --cpu 2 --quiet >/dev/null 2>&1 &
    wine_env_track $!
    echo "Both processors are kept busy by stress-ng --cpu 2 (process $!)."
fi

# The stand-in with its own game lengths: levels and games as long as usual.
start_standin "$app" 1 --log clicks.jsonl --seed "${QUILL_SOAK_SEED:-1}" >/dev/null
quill_pid=$(start_quill "$app")
grep -qa 'Quill\.exe' "/proc/$quill_pid/cmdline" ||
    wine_env_fail "process $quill_pid is not Quill.exe: $(tr '\0' ' ' <"/proc/$quill_pid/cmdline")"
echo "The game and Quill are open on display $DISPLAY; Quill.exe runs as process $quill_pid."

# One sample of Quill's memory and CPU, written to the usage file as
# "LABEL SECONDS RSS_KB CPU_MS" and printed as "RSS_KB CPU_MS".
sample_usage() {  # label
    local sample
    sample=$(process_usage "$quill_pid") || { keep_artifacts; wine_env_fail "Quill.exe (process $quill_pid) has ended"; }
    echo "$1 $((SECONDS - started)) $sample" >>"$usage"
    echo "$sample"
}

started=$SECONDS
echo "# label seconds-since-Start rss-kB cpu-ms" >"$usage"
watch_pid=$(watch_label_start info $((play_seconds + 2)) "$status_every_ms" "$status")
probe command start
sample=$(sample_usage start)
read -r start_rss start_cpu <<<"$sample"
echo "Start chosen; playing for $minutes minutes with nobody at the mouse."

# The watch ending before its time means the window went away (or the probe failed).
check_watching() {
    process_alive "$watch_pid" && return 0
    local code=0
    watch_label_wait "$watch_pid" || code=$?
    keep_artifacts
    wine_env_fail "after $((SECONDS - started)) s: $(watch_label_ended "$code" "$status");" \
        "status line before that: $(status_tail "$status" 6)"
}

for ((minute = 1; minute <= minutes; minute++)); do
    while ((SECONDS - started < minute * 60)); do
        check_watching
        sleep 1
    done
    check_watching
    sample=$(sample_usage "minute-$minute")
    read -r rss_kb cpu_ms <<<"$sample"
    ((minute == 1)) && read -r minute_rss minute_cpu <<<"$sample"
    counts=$(click_log_summary "$clicks" clicks submits accepted outside wasted 2>/dev/null)
    read -r clicked submitted accepted outside wasted <<<"$counts"
    printf 'minute %3d: %5d clicks, %4d words (%d accepted), outside %d, hit nothing %d,' \
        "$minute" "$clicked" "$submitted" "$accepted" "$outside" "$wasted"
    printf ' "Mouse off game!" %d; Quill %d kB, CPU %d.%02d s; status: %s\n' \
        "$(mouse_off_times "$status" | wc -l)" "$rss_kb" $((cpu_ms / 1000)) $((cpu_ms % 1000 / 10)) \
        "$(tail -n 1 "$status" | cut -f 2-)"
done
end_rss=$rss_kb
end_cpu=$cpu_ms
played=$((SECONDS - started))

watch_code=0
watch_label_wait "$watch_pid" || watch_code=$?
((watch_code == 0)) || {
    keep_artifacts
    wine_env_fail "$(watch_label_ended "$watch_code" "$status"); status line before that: $(status_tail "$status" 6)"
}
clock=$(probe caption start)
# Paused, Quill clicks no more, and a word whose Submit went out just before
# is in its log a moment later: the log and the game's record can be compared.
probe command start
probe wait-caption start '&Start' 5000 >/dev/null || wine_env_fail "Quill did not pause at the end"
sleep 1
keep_artifacts
counts=$(click_log_summary "$clicks" outside wasted bad_lines 2>/dev/null)
read -r outside wasted bad_lines <<<"$counts"
log_check=$WINE_ENV_WORK/log-check.txt
log_words_ok=yes
log_words=$(log_words_check "$clicks" "$app/Quill.old.log" "$app/Quill.log" 2>"$log_check") || log_words_ok=no
mouse_off=$(mouse_off_times "$status" | wc -l)
unanswered=$(grep -c $'\t<no answer>$' "$status" || true)
growth=$((end_rss - minute_rss))

cat <<EOF
Soak of $minutes minutes at a display scale of $percent %: Quill's play clock reads $clock.
$(report_clicks "$clicks")
Word lines in Quill.log:     ${log_words#words }, the words the game received in the same order: $log_words_ok
"Mouse off game!" seen:      $mouse_off times (status sampled every $status_every_ms ms; $unanswered samples unanswered)
Quill.exe (process $quill_pid)    resident memory    CPU time (user + system)
  at Start                   $(printf '%8d kB' "$start_rss")      $(seconds "$start_cpu")
  after the first minute     $(printf '%8d kB' "$minute_rss")      $(seconds "$minute_cpu")
  at the end                 $(printf '%8d kB' "$end_rss")      $(seconds "$end_cpu")
  memory growth since the first minute: $growth kB (at most $growth_limit_kb kB);
  CPU over the $played s played: $(cpu_share "$start_cpu" "$end_cpu" "$played")
  CPU since the first minute: $(cpu_share "$minute_cpu" "$end_cpu" $((play_seconds - 60)))
Artifacts: $QUILL_ARTIFACTS/soak-clicks.jsonl, soak-status.txt, soak-log.txt, soak-usage.txt, soak-end.png
EOF

problems=()
((outside == 0)) || problems+=("$outside clicks outside the game area")
((wasted == 0)) || problems+=("$wasted clicks that hit nothing")
((bad_lines == 0)) || problems+=("$bad_lines lines of the click log are not click records")
[[ $log_words_ok == yes ]] || problems+=("Quill.log does not match the game's words: $(tr '\n' ' ' <"$log_check")")
((mouse_off == 0)) || problems+=("'Mouse off game!' seen $mouse_off times, at $(mouse_off_times "$status" | head -n 10 | paste -sd ',') s")
((growth <= growth_limit_kb)) || problems+=("resident memory grew by $growth kB after the first minute")
if ((${#problems[@]})); then
    # The first of the clicks that fell outside or hit nothing, as the game logged them.
    click_log_summary "$clicks" 2>&1 >/dev/null | head -n 10
    printf 'FAIL: %s\n' "${problems[@]}"
    exit 1
fi
echo "PASS: soak of $minutes minutes"
