#!/usr/bin/env bash
# What the Wine tests of Quill.exe share: where the programs are, the probe,
# a check that says what it expected, and starting Quill in a fresh folder.
# Settings: QUILL_WIN_BUILD, the folder with Quill.exe and quill-probe.exe
# (default build/windows), and those of scripts/wine/wine_env.sh.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/wine/wine_env.sh"

build=${QUILL_WIN_BUILD:-$root/build/windows}
quill_exe=$build/Quill.exe
probe_exe=$build/quill-probe.exe
for exe in "$quill_exe" "$probe_exe"; do
    [[ -f $exe ]] || wine_env_fail "no $exe: build the windows preset first (scripts/build.sh windows)"
done

probe() { wine_env_run "$probe_exe" "$@" | tr -d '\r'; }

check_eq() {  # what, expected, actual
    [[ $2 == "$3" ]] || wine_env_fail "$1: expected '$2', got '$3'"
    echo "ok - $1: $3"
}

# Copies the named programs of the build folder into the folder $app.
copy_programs() {  # exe...
    mkdir -p "$app"
    local exe
    for exe in "$@"; do
        [[ -f $build/$exe ]] || wine_env_fail "no $build/$exe: build the windows preset first (scripts/build.sh windows)"
        cp "$build/$exe" "$app/$exe"
    done
}

# Starts Quill.exe from the folder $app (a copy of the program is put there
# when missing) with the working directory elsewhere, and waits until
# start-up is done. Sets quill_pid.
start_quill() {
    mkdir -p "$app"
    [[ -f $app/Quill.exe ]] || cp "$quill_exe" "$app/Quill.exe"
    cd "$WINE_ENV_WORK"
    wine_env_spawn "$app/Quill.exe"
    quill_pid=$WINE_ENV_LAST_PID
    probe wait-window 30000 >/dev/null || wine_env_fail "the window titled Quill did not appear"
    probe wait-label info 'Click Start to begin' 60000 >/dev/null ||
        wine_env_fail "start-up did not end with 'Click Start to begin'"
}

# Waits until the process started by start_quill has ended.
wait_quill_gone() {
    probe wait-gone 10000 || wine_env_fail "the window is still open"
    for _ in $(seq 50); do
        kill -0 "$quill_pid" 2>/dev/null || return 0
        sleep 0.1
    done
    wine_env_fail "Quill.exe still runs after its window closed"
}

# The stand-in's window title for its --title 1 to 4; any other text is the
# title itself.
standin_title() {
    case $1 in
        1) echo 'Bookworm HD | Online Word Game | Club Pogo - Google Chrome' ;;
        2) echo 'Bookworm HD | Online Word Game | Club Pogo - Torch' ;;
        3) echo 'undefined - Google Chrome' ;;
        4) echo 'undefined - Torch' ;;
        '') wine_env_fail "an empty stand-in title" ;;
        *) printf '%s\n' "$1" ;;
    esac
}

# Starts standin.exe (the game in its browser-like window) with the window
# title TITLE (1 to 4, or the text itself) and further arguments, from the
# folder $app (a copy of the program is put there when missing, and a
# relative --log lands there), and waits until its render child exists. Sets
# standin_pid.
start_standin() {
    local title=$1 caption
    shift
    caption=$(standin_title "$title") || exit 1
    mkdir -p "$app"
    if [[ ! -f $app/standin.exe ]]; then
        [[ -f $build/standin.exe ]] || wine_env_fail "no $build/standin.exe: build the windows preset first"
        cp "$build/standin.exe" "$app/standin.exe"
    fi
    local here=$PWD
    cd "$app"
    wine_env_spawn "$app/standin.exe" --title "$title" "$@"
    standin_pid=$WINE_ENV_LAST_PID
    cd "$here"
    local i
    for ((i = 0; i < 150; i++)); do
        probe child-rect "$caption" >/dev/null 2>&1 && return 0
        kill -0 "$standin_pid" 2>/dev/null || wine_env_fail "standin.exe ended at start (bad arguments?)"
        sleep 0.2
    done
    wine_env_fail "the stand-in's window did not appear"
}

# Follows a label of Quill's window in the background for SECONDS, sampling
# every MS, and writes each new text to FILE as "SECONDS<TAB>TEXT" (see the
# probe's watch-label). Sets watch_pid; `wait $watch_pid` fails when Quill's
# window went away meanwhile, and watch_label_ended says why it ended. The
# file gains a line only when the text changes, so the time of its last line
# is not the time the watch has reached.
watch_label_start() {  # label seconds ms file
    wine "$probe_exe" watch-label "$1" "$2" "$3" </dev/null >"$4" 2>>"$WINE_ENV_WORK/watch-label.log" &
    watch_pid=$!
    WINE_ENV_PIDS+=("$watch_pid")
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
    local status stat rss lowest=""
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

# Counts a stand-in click log (one JSON object a line: x, y, screen, hit) and
# prints "name value" lines:
#   clicks, tiles, submits, buttons   all clicks; on tiles; on Submit; on dialog and menu buttons
#   wasted                            clicks that hit nothing ("hit": null)
#   outside                           clicks outside the 800 x 600 game area
#   short_submits                     Submit clicks with fewer than two tiles picked before them
#   level_ends, games                 level-end and game-over dialogs passed
#   bad_lines                         lines that are not a click record
# Every wasted, outside or bad line is also shown on standard error.
click_log_summary() {  # file
    python3 - "$1" <<'PYTHON'
import json, sys

counts = dict.fromkeys(["clicks", "tiles", "submits", "accepted", "buttons", "wasted", "outside",
                        "short_submits", "level_ends", "games", "bad_lines"], 0)
picked = 0  # tiles picked since the last Submit or button
with open(sys.argv[1], encoding="utf-8") as log:
    for number, line in enumerate(log, 1):
        try:
            click = json.loads(line)
            x, y, screen, hit = click["x"], click["y"], click["screen"], click["hit"]
        except (ValueError, KeyError, TypeError):
            counts["bad_lines"] += 1
            print(f"  line {number}, not a click record: {line.rstrip()}", file=sys.stderr)
            continue
        counts["clicks"] += 1
        if not (0 <= x <= 799 and 0 <= y <= 599):
            counts["outside"] += 1
            print(f"  line {number}, outside the game area: {line.rstrip()}", file=sys.stderr)
        if hit is None:
            counts["wasted"] += 1
            print(f"  line {number}, hit nothing: {line.rstrip()}", file=sys.stderr)
        elif hit.startswith("tile "):
            counts["tiles"] += 1
            picked += 1
        elif hit == "submit":
            counts["submits"] += 1
            counts["accepted"] += click.get("accepted") is True
            counts["short_submits"] += picked < 2
            picked = 0
        else:
            counts["buttons"] += 1
            counts["level_ends"] += screen.startswith("level end")
            counts["games"] += screen == "game over"
            picked = 0
for name, value in counts.items():
    print(name, value)
PYTHON
}

# Quill's play log held against the game's click log: the words of its
# "Word ..." lines (LOG files, oldest first; a missing one counts as empty)
# must be the words the game received with Submit, in the same order, the
# Qu tile spelled out. Prints "words N" when they are; otherwise says where
# they part on stderr and fails. Every line of the log must carry its time
# and end in CR LF.
log_words_check() {  # click-log log-file...
    python3 - "$@" <<'PYTHON'
import json, re, sys

received = []
with open(sys.argv[1], encoding="utf-8") as clicks:
    for line in clicks:
        try:
            click = json.loads(line)
        except ValueError:
            continue
        if click.get("hit") == "submit" and "word" in click:
            received.append(click["word"].replace("Q", "QU"))

stamp = re.compile(r"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d  (.+)")
word = re.compile(r"Word ([A-Z]+), \d+ points, tiles [1-7],[1-8]( [1-7],[1-8])*")
logged, problems = [], []
for path in sys.argv[2:]:
    try:
        data = open(path, "rb").read().decode("utf-8")
    except FileNotFoundError:
        continue
    lines = data.split("\r\n")
    if lines[-1] != "":
        problems.append(f"{path}: the last line does not end in CR LF: {lines[-1]!r}")
    for number, line in enumerate(lines[:-1], 1):
        event = stamp.fullmatch(line)
        if not event:
            problems.append(f"{path} line {number}, no time or a stray line break: {line!r}")
        elif event.group(1).startswith("Word "):
            w = word.fullmatch(event.group(1))
            if w:
                logged.append(w.group(1))
            else:
                problems.append(f"{path} line {number}, not a word line: {line!r}")
if logged != received:
    at = next((i for i, (a, b) in enumerate(zip(logged, received)) if a != b), min(len(logged), len(received)))
    problems.append(f"{len(logged)} words logged, {len(received)} received; from word {at + 1} on the log has "
                    f"{logged[at:at + 3]}, the game {received[at:at + 3]}")
for problem in problems:
    print("  " + problem, file=sys.stderr)
print("words", len(logged))
sys.exit(1 if problems else 0)
PYTHON
}
