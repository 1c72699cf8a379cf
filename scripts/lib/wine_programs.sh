#!/usr/bin/env bash
# Quill's Windows programs under Wine, as the Wine tests, the demo and the
# soak run use them: where the programs are, the probe, starting Quill and
# the game stand-in in a folder of their own, following Quill's status line,
# and the counts of what a run leaves behind (tools/wine_checks/). Source
# it; it loads game.sh, wine_env.sh and checks.sh (wait_until and the shared
# checks) beside it. Every function prints its result: a caller writes
# `quill_pid=$(start_quill "$app")` or `read -r a b <<<"$(fn)"`; only
# play_env_start and read_click_counts set variables of the script, and are
# called as they are.
# Settings: QUILL_WIN_BUILD, the folder with Quill.exe and quill-probe.exe
# (default build/windows), and those of wine_env.sh.
lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$lib/../.." && pwd)
source "$lib/game.sh"
source "$lib/wine_env.sh"
source "$lib/checks.sh"

build=${QUILL_WIN_BUILD:-$root/build/windows}
quill_exe=$build/Quill.exe
# The probe the functions below run; a script may point it at a copy.
probe_exe=$build/quill-probe.exe
for exe in "$quill_exe" "$probe_exe"; do
    [[ -f $exe ]] || wine_env_fail "no $exe: build the windows preset first (scripts/build.sh windows)"
done

probe() { wine_env_run "$probe_exe" "$@" | tr -d '\r'; }

# Copies the named programs of the build folder into the folder APP.
copy_programs() {  # app exe...
    local app=$1 exe
    shift
    mkdir -p "$app"
    for exe in "$@"; do
        [[ -f $build/$exe ]] || wine_env_fail "no $build/$exe: build the windows preset first (scripts/build.sh windows)"
        cp "$build/$exe" "$app/$exe"
    done
}

# Starts the Wine world (wine_env_start) for a run in which Quill plays the
# stand-in: Quill.exe, standin.exe and quill-probe.exe are copied into a
# folder of their own, whose probe the functions here run from then on. Like
# wine_env_start it sets variables of the script itself, so it is called as
# it is, never in $(...): app (that folder), probe_exe, clicks (the click log
# of a stand-in started there with --log clicks.jsonl) and status (the file
# for the watch of Quill's status line, watch_label_start).
play_env_start() {
    wine_env_start
    app=$WINE_ENV_WORK/app
    copy_programs "$app" Quill.exe standin.exe quill-probe.exe
    probe_exe=$app/quill-probe.exe
    clicks=$app/clicks.jsonl
    status=$WINE_ENV_WORK/status.txt
}

# Keeps what a run of play_env_start has left so far in $QUILL_ARTIFACTS:
# NAME-clicks.jsonl (the click log), NAME-status.txt (the status watch) and
# NAME-log.txt (Quill.log).
play_env_keep() {  # name
    [[ -f $clicks ]] && cp "$clicks" "$QUILL_ARTIFACTS/$1-clicks.jsonl"
    [[ -f $status ]] && cp "$status" "$QUILL_ARTIFACTS/$1-status.txt"
    [[ -f $app/Quill.log ]] && cp "$app/Quill.log" "$QUILL_ARTIFACTS/$1-log.txt"
    return 0
}

# The newest status Quill showed, from the status watch of a run of
# play_env_start.
current_status() { tail -n 1 "$status" 2>/dev/null | cut -f 2-; }

# Fails a run of play_env_start: keeps what it has left (play_env_keep) and
# a picture of the display, NAME-failure.png, and says what the status line
# said last, as a failure's cause often shows there.
play_env_fail() {  # name message...
    local name=$1 seen=""
    shift
    play_env_keep "$name"
    wine_env_screenshot "$name-failure" 2>/dev/null || true
    [[ -s $status ]] && seen=" (status line, seconds since the watch began: $(status_tail "$status" 6))"
    wine_env_fail "$*$seen"
}

# Starts Quill.exe from the folder APP (a copy of the program is put there
# when missing) with the working directory elsewhere, waits until start-up
# is done, and prints its process ID.
start_quill() {  # app
    local app=$1 pid
    mkdir -p "$app"
    [[ -f $app/Quill.exe ]] || cp "$quill_exe" "$app/Quill.exe"
    pid=$(cd "$WINE_ENV_WORK" && wine_env_spawn "$app/Quill.exe")
    probe wait-window 30000 >/dev/null || wine_env_fail "the window titled Quill did not appear"
    probe wait-label info 'Click Start to begin' 60000 >/dev/null ||
        wine_env_fail "start-up did not end with 'Click Start to begin'"
    echo "$pid"
}

# Starts Quill.exe from APP, chooses Start, lets it play for SECONDS and
# pauses it, with a second for its last click to land.
play_quill_for() {  # app seconds
    start_quill "$1" >/dev/null
    probe command start
    sleep "$2"
    probe command start
    sleep 1
}

process_gone() { ! process_alive "$1"; }  # pid

# Waits until Quill's window has closed and the process PID has ended.
wait_quill_gone() {  # pid
    probe wait-gone 10000 || fail "the window is still open"
    wait_until 5 "Quill.exe to end after its window closed" process_gone "$1"
}

# The stand-in's window title for its --title 1 to 4; any other text is the
# title itself.
standin_title() {  # title
    case $1 in
        [1-4]) echo "${game_titles[$1 - 1]}" ;;
        '') wine_env_fail "an empty stand-in title" ;;
        *) printf '%s\n' "$1" ;;
    esac
}

# Whether the stand-in PID shows its window titled CAPTION; fails when it
# has ended.
standin_shown() {  # pid caption
    process_alive "$1" || fail "standin.exe ended at start (bad arguments?)"
    probe child-rect "$2" >/dev/null 2>&1
}

# Starts standin.exe (the game in its browser-like window) with the window
# title TITLE (1 to 4, or the text itself) and further arguments, from the
# folder APP (a copy of the program is put there when missing, and a
# relative --log lands there), waits until its render child exists, and
# prints its process ID.
start_standin() {  # app title [args...]
    local app=$1 title=$2 caption pid
    shift 2
    caption=$(standin_title "$title") || exit 1
    mkdir -p "$app"
    if [[ ! -f $app/standin.exe ]]; then
        [[ -f $build/standin.exe ]] || wine_env_fail "no $build/standin.exe: build the windows preset first"
        cp "$build/standin.exe" "$app/standin.exe"
    fi
    pid=$(cd "$app" && wine_env_spawn "$app/standin.exe" --title "$title" "$@")
    wait_until 30 "the stand-in's window to appear" standin_shown "$pid" "$caption"
    echo "$pid"
}

# Follows a label of Quill's window in the background for SECONDS, sampling
# every MS, writes each new text to FILE as "SECONDS<TAB>TEXT" (see the
# probe's watch-label), and prints the watch's process ID. The file gains a
# line only when the text changes, so the time of its last line is not the
# time the watch has reached.
watch_label_start() {  # label seconds ms file
    {
        local code=0
        wine "$probe_exe" watch-label "$1" "$2" "$3" </dev/null >"$4" 2>>"$WINE_ENV_WORK/watch-label.log" || code=$?
        echo "$code" >"$WINE_ENV_WORK/watch-$BASHPID.exit"
    } </dev/null >/dev/null 2>&1 &
    wine_env_track $!
    echo $!
}

# Waits until the watch PID has ended and returns its exit code: 0 when it
# ran its full time, 1 when Quill's window went away meanwhile (255 when the
# watch itself was ended from outside).
watch_label_wait() {  # pid
    while process_alive "$1"; do sleep 0.2; done
    local code
    code=$(cat "$WINE_ENV_WORK/watch-$1.exit" 2>/dev/null) || code=255
    return "$code"
}

# Why a label watch ended, from its exit code and its file: Quill's window
# closed (the probe's last line is "<gone>"), the watch ran its full time, or
# the probe itself failed (its error output is shown).
watch_label_ended() {  # exit-code file
    local code=$1 last
    last=$(tail -n 1 "$2" 2>/dev/null)
    if ((code == 1)) && [[ $last == *$'\t<gone>' ]]; then
        echo "Quill's window went away ${last%%$'\t'*} s into the watch"
    elif ((code == 0)); then
        echo "the status watch ran its full time"
    else
        echo "the status watch ended with exit code $code:" \
            "$(tail -n 3 "$WINE_ENV_WORK/watch-label.log" 2>/dev/null | tr '\n' ' ')"
    fi
}

# The last LINES (default 5) of a watch file as "T s: TEXT; ...", to show
# what the status line said before something went wrong.
status_tail() {  # file [lines]
    tail -n "${2:-5}" "$1" 2>/dev/null | awk -F '\t' '{printf "%s%s s: %s", (NR > 1 ? "; " : ""), $1, $2}'
}

# The seconds of a watch file at which the status line turned to
# "Mouse off game!", one a line. The program's own clicks never leave the
# cursor on the game, so with nobody at the mouse there are none.
mouse_off_times() {  # file
    awk -F '\t' '$2 == "Mouse off game!" {print $1}' "$1" 2>/dev/null
}

# Resident memory (kB, the lowest VmRSS over half a second) and CPU time
# spent (ms, user + system) of a process, from /proc: "RSS_KB CPU_MS". Fails
# when the process is gone.
process_usage() {  # pid
    # Each screen copy under Wine passes through a buffer as large as what
    # it copies (the game's drawing area; the whole screen for the desktop
    # picture) that lives for a few milliseconds: the lowest of ten readings
    # over half a second is the memory that stays.
    local status stat rss lowest="" fields
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        status=$(cat "/proc/$1/status" 2>/dev/null) || return 1
        rss=$(awk '/^VmRSS:/ {print $2}' <<<"$status")
        [[ -z $lowest || ${rss:-0} -lt $lowest ]] && lowest=${rss:-0}
        sleep 0.05
    done
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    # The name in brackets may hold spaces: count the fields after it, from
    # the state (field 3); utime and stime are fields 14 and 15.
    read -r -a fields <<<"${stat##*) }"
    echo "$lowest $(((fields[11] + fields[12]) * 1000 / $(getconf CLK_TCK)))"
}

# The counts of a stand-in click log, "name value" a line, or with NAMEs
# just those values on one line; every click outside the game area or that
# hit nothing is shown on standard error. See tools/wine_checks/click_log_summary.py.
click_log_summary() {  # file [name...]
    python3 "$root/tools/wine_checks/click_log_summary.py" --game "${game_width}x${game_height}" "$@"
}

# The counts of a stand-in click log (click_log_summary) into the script's
# associative array count, count[NAME]=VALUE, shown first on one line as
# "WHAT: click log: NAME VALUE, ..." (without WHAT: "click log: ...").
read_click_counts() {  # file [what]
    local summary name value
    summary=$(click_log_summary "$1")
    echo "${2:+$2: }click log: $(paste -sd ',' <<<"$summary" | sed 's/,/, /g')"
    declare -gA count=()
    while read -r name value; do count[$name]=$value; done <<<"$summary"
}

# Quill's play logs held against the game's click log: prints "words N"
# when the logs' word lines are the words the game received, in order, and
# fails otherwise. See tools/wine_checks/log_words_check.py.
log_words_check() {  # click-log log-file...
    python3 "$root/tools/wine_checks/log_words_check.py" "$@"
}
