#!/usr/bin/env bash
# The checks the Wine tests share: waiting for something with a time limit,
# values held against what was expected, and what a run in which Quill played
# the stand-in leaves behind (its click log and Quill.log). Loaded by
# wine_programs.sh, after game.sh and wine_env.sh.
#
# Every check that fails calls `fail`, which stops the script with
# "FAIL: ..." (wine_env_fail). A test that keeps something on a failure (its
# logs, a picture) defines its own `fail` after loading this; every check
# here then goes through it.

fail() { wine_env_fail "$@"; }

# Runs COMMAND (in this shell, so it may call fail itself, e.g. when a
# program it waits on has ended) every tenth of a second until it succeeds;
# fails with "waited SECONDS s for DESCRIPTION" when SECONDS pass first.
wait_until() {  # seconds description command...
    local seconds=$1 what=$2 deadline
    shift 2
    # Microseconds since 1970, whatever the locale's decimal point.
    deadline=$((${EPOCHREALTIME//[!0-9]/} + seconds * 1000000))
    until "$@"; do
        ((${EPOCHREALTIME//[!0-9]/} < deadline)) || fail "waited $seconds s for $what"
        sleep 0.1
    done
}

check_eq() {  # what expected actual
    [[ $2 == "$3" ]] || fail "$1: expected '$2', got '$3'"
    echo "ok - $1: $3"
}

# A size drawn at a display scale may round either way where the scale does
# not land on whole pixels, so it may be a pixel off; more than that is a
# size that did not follow the scale.
check_near() {  # what expected actual
    local off=$(($3 - $2))
    ((off >= -1 && off <= 1)) || fail "$1: expected $2 (or a pixel either way), got $3"
    echo "ok - $1: $3"
}

# Whether the rectangle L T R B lies inside the rectangle OL OT OR OB.
check_inside() {  # what l t r b ol ot or ob
    (($2 >= $6 && $3 >= $7 && $4 <= $8 && $5 <= $9)) ||
        fail "$1: $2 $3 $4 $5 is not inside $6 $7 $8 $9"
    echo "ok - $1: $2 $3 $4 $5 inside $6 $7 $8 $9"
}

# The stand-in's click log of a run: every line a click record, no click
# outside the game area and none that hit nothing. Leaves the log's counts
# in the script's array count (read_click_counts) for the checks that follow.
check_clicks() {  # click-log [what]
    local at=${2:+$2: }
    read_click_counts "$1" "${2:-}"
    check_eq "${at}lines that are not click records" 0 "${count[bad_lines]}"
    check_eq "${at}clicks that hit nothing" 0 "${count[wasted]}"
    check_eq "${at}clicks outside the $game_width x $game_height game area" 0 "${count[outside]}"
}

# Every word submitted was accepted by the game, from the counts check_clicks
# left.
check_words_accepted() {  # [what]
    check_eq "${1:+$1: }words the game refused" 0 $((count[submits] - count[accepted]))
}

# Quill.log (and Quill.old.log, when the log was rolled over) beside the
# program in APP names each word the game received, in the order it received
# them: "ok - ..." with the number of words.
check_log_words() {  # click-log app [what]
    local at=${3:+$3: } report logged
    report=$(mktemp "${WINE_ENV_WORK:-/tmp}/log-check.XXXXXX")
    logged=$(log_words_check "$1" "$2/Quill.old.log" "$2/Quill.log" 2>"$report") ||
        fail "${at}Quill.log does not match the words the game received: $(tr '\n' ' ' <"$report")"
    rm -f "$report"
    echo "ok - ${at}Quill.log names each word the game received, in order (${logged#words } words)"
}
