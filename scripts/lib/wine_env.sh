#!/usr/bin/env bash
# A private Wine world for the Windows programs: a virtual X display (Xvfb),
# a Wine prefix of its own, programs started in the background, screenshots,
# and a cleanup that always runs, also when a script fails half-way.
#
# Source it, then call wine_env_start. Settings, all from the environment,
# all optional:
#   QUILL_WINE_DISPLAY  X display to use, e.g. :58 (default: a free one, picked by Xvfb)
#   QUILL_WINEPREFIX    Wine prefix folder, created when missing and kept
#                       (default: a fresh temporary prefix, removed at the end)
#   QUILL_WINE_TEMPLATE a finished prefix (wine_env_make_template) that the
#                       fresh temporary prefix is copied from, in place of
#                       making one with wineboot; it is only read
#   QUILL_WINE_SCREEN   Xvfb screen, WIDTHxHEIGHTxDEPTH (default 1280x1024x24)
#   QUILL_ARTIFACTS     folder for screenshots (default ./artifacts)
#
# wine_env_start sets up the environment of the script itself: DISPLAY and
# WINEPREFIX are exported, WINE_ENV_WORK is a scratch folder removed at the
# end, and an EXIT trap runs wine_env_cleanup. Every other function prints
# its result, so it may run in $(...): the processes started in the
# background are written down in the scratch folder, not in a variable, and
# the cleanup ends them all.

# Scripts change into scratch folders: fix the artifacts folder once, as an
# absolute path, where the script was started.
mkdir -p "${QUILL_ARTIFACTS:-./artifacts}"
QUILL_ARTIFACTS=$(cd "${QUILL_ARTIFACTS:-./artifacts}" && pwd)
export QUILL_ARTIFACTS

WINE_ENV_WORK=""

wine_env_log() { echo "[wine] $*" >&2; }

wine_env_start() {
    local screen=${QUILL_WINE_SCREEN:-1280x1024x24}
    WINE_ENV_WORK=$(mktemp -d /tmp/quill-wine-run.XXXXXX)
    trap wine_env_cleanup EXIT
    trap 'exit 130' INT TERM

    # Xvfb writes the display number to the descriptor once it accepts
    # clients; without a display given it also picks a free one.
    local numberFile=$WINE_ENV_WORK/display
    local args=(-screen 0 "$screen" -nolisten tcp -displayfd 3)
    [[ -n ${QUILL_WINE_DISPLAY:-} ]] && args=("$QUILL_WINE_DISPLAY" "${args[@]}")
    Xvfb "${args[@]}" 3>"$numberFile" >"$WINE_ENV_WORK/xvfb.log" 2>&1 &
    local xvfb=$!
    echo "$xvfb" >"$WINE_ENV_WORK/xvfb.pid"
    local i
    for ((i = 0; i < 100; i++)); do
        [[ -s $numberFile ]] && break
        process_alive "$xvfb" || { cat "$WINE_ENV_WORK/xvfb.log" >&2; wine_env_fail "Xvfb did not start"; }
        sleep 0.1
    done
    [[ -s $numberFile ]] || wine_env_fail "Xvfb did not report its display"
    export DISPLAY=":$(tr -d '[:space:]' <"$numberFile")"

    export WINEDEBUG=${WINEDEBUG:--all}
    # No Mono or Gecko installer prompts in a fresh prefix.
    export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree=;mshtml=}
    if [[ -n ${QUILL_WINEPREFIX:-} ]]; then
        export WINEPREFIX=$QUILL_WINEPREFIX
        mkdir -p "$WINEPREFIX"
    elif [[ -n ${QUILL_WINE_TEMPLATE:-} ]]; then
        [[ -f $QUILL_WINE_TEMPLATE/system.reg ]] || wine_env_fail "no Wine prefix in $QUILL_WINE_TEMPLATE to copy"
        export WINEPREFIX=$WINE_ENV_WORK/prefix
        cp -a "$QUILL_WINE_TEMPLATE" "$WINEPREFIX"
    else
        export WINEPREFIX=$WINE_ENV_WORK/prefix
        mkdir -p "$WINEPREFIX"
    fi
    if [[ ! -f $WINEPREFIX/system.reg ]]; then
        wine_env_log "creating the Wine prefix $WINEPREFIX"
        # Once in a full test run, Wine's first start in a fresh prefix
        # stopped at "could not load kernel32.dll, status c0000135" before
        # any program of ours ran: a half-made temporary prefix is then made
        # again, once, and the first failure is shown. A prefix the user
        # named is never removed.
        if ! wineboot -i >"$WINE_ENV_WORK/wineboot.log" 2>&1; then
            [[ -z ${QUILL_WINEPREFIX:-} ]] || { cat "$WINE_ENV_WORK/wineboot.log" >&2; wine_env_fail "wineboot failed"; }
            cat "$WINE_ENV_WORK/wineboot.log" >&2
            wine_env_log "wineboot failed: making the prefix again"
            wineserver -k 2>/dev/null || true
            wineserver -w 2>/dev/null || true
            rm -rf "$WINEPREFIX" && mkdir -p "$WINEPREFIX"
            wineboot -i >"$WINE_ENV_WORK/wineboot.log" 2>&1 || { cat "$WINE_ENV_WORK/wineboot.log" >&2; wine_env_fail "wineboot failed"; }
        fi
    fi
    # Without a window manager nobody draws the frames; Wine draws its own
    # title bars then, so screenshots show the windows' captions.
    if ! grep -q '"Decorated"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1 ||
            wine_env_log "could not turn on Wine's own window frames"
    fi
    wineserver -w
    wine_env_log "display $DISPLAY, prefix $WINEPREFIX"
}

# Makes a Wine prefix in the folder DIR, which must not exist yet, for
# QUILL_WINE_TEMPLATE: a fresh temporary prefix as wine_env_start makes it
# (made again once when its first start fails), moved there once every
# program of it has ended. Runs in a world of its own, display and all, and
# leaves the caller's environment as it was.
wine_env_make_template() {  # dir
    [[ ! -e $1 ]] || wine_env_fail "$1 exists already"
    (
        unset QUILL_WINEPREFIX QUILL_WINE_TEMPLATE
        wine_env_start
        mv "$WINEPREFIX" "$1"
    )
}

# Sets the display scale of the prefix for the programs started after it:
# LogPixels 96 is 100 %, 120 is 125 %, 144 is 150 %. Wine 8 reads the user's
# value (HKCU\Control Panel\Desktop) and falls back on the machine's
# (HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts)
# only when the user has none. Every Wine process, the desktop's too, reads
# it once as it starts: call it while no program of the prefix runs, and it
# waits until those it started itself have ended.
wine_env_set_dpi() {  # dpi
    wineserver -w
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 ||
        wine_env_fail "could not set LogPixels to $1"
    wineserver -w
}

# Whether a process still runs. A process that has ended but was not yet
# reaped by its parent (a zombie) does not count: a program started in
# $(...) outlives the shell that started it.
process_alive() {  # pid
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    # The name in brackets may hold spaces; the state follows it.
    stat=${stat##*) }
    [[ ${stat:0:1} != Z ]]
}

# Writes a process started in the background down for the cleanup to end.
wine_env_track() {  # pid
    echo "$1" >>"$WINE_ENV_WORK/pids"
}

# Starts a Windows program in the background, its output in the work
# folder, and prints its process ID. Nothing of it stays attached to the
# caller: `pid=$(wine_env_spawn ...)` returns at once.
wine_env_spawn() {  # exe [args...]
    local name
    name=$(basename "$1")
    wine "$@" </dev/null >>"$WINE_ENV_WORK/$name.log" 2>&1 &
    wine_env_track $!
    echo $!
}

# Runs a Windows console program to its end (at most 60 s) and passes its
# standard output and exit code through.
wine_env_run() {
    timeout 60 wine "$@" </dev/null
}

# Screenshot of the whole virtual display, optionally cropped to
# WIDTHxHEIGHT+LEFT+TOP as a second file NAME-crop.png.
wine_env_screenshot() {  # name [crop]
    local name=$1 crop=${2:-}
    local dir=${QUILL_ARTIFACTS:-./artifacts}
    mkdir -p "$dir"
    import -display "$DISPLAY" -window root "$dir/$name.png"
    [[ -n $crop ]] && convert "$dir/$name.png" -crop "$crop" +repage "$dir/$name-crop.png"
    wine_env_log "screenshot $dir/$name.png${crop:+ and $dir/$name-crop.png}"
}

wine_env_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

wine_env_cleanup() {
    local status=$?
    trap - EXIT
    local pids=() pid i
    [[ -n $WINE_ENV_WORK && -f $WINE_ENV_WORK/pids ]] && mapfile -t pids <"$WINE_ENV_WORK/pids"
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    if [[ -n ${WINEPREFIX:-} ]]; then
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
    fi
    # Gone before their logs are read and removed; most were started in
    # $(...) and are no children of this shell, so wait cannot see them.
    for pid in "${pids[@]}"; do
        for ((i = 0; i < 50; i++)); do
            process_alive "$pid" || break
            sleep 0.1
        done
    done
    if [[ -n $WINE_ENV_WORK && -f $WINE_ENV_WORK/xvfb.pid ]]; then
        pid=$(<"$WINE_ENV_WORK/xvfb.pid")
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    if ((status != 0)) && [[ -n $WINE_ENV_WORK ]]; then
        local log
        for log in "$WINE_ENV_WORK"/*.exe.log; do
            [[ -s $log ]] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
        done
    fi
    [[ -n $WINE_ENV_WORK ]] && rm -rf "$WINE_ENV_WORK"
    exit "$status"
}
