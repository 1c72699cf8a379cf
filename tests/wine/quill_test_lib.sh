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
