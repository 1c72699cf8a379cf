#!/usr/bin/env python3
"""Counts the clicks in a game stand-in's click log.

The stand-in writes one JSON object a line for each click it receives:
  {"x": 412, "y": 530, "screen": "level", "hit": "submit", "word": "QUIZ", "accepted": true}
"hit" is null for a click that hit nothing; "word" and "accepted" come with
a Submit that had tiles picked.

  click_log_summary.py --game WxH LOG            prints "name value", one count a line
  click_log_summary.py --game WxH LOG NAME...    prints just those counts, on one line

The counts (COUNTS below):
  clicks, tiles, submits, buttons   all clicks; on tiles; on Submit; on dialog and menu buttons
  accepted                          Submit clicks whose word the game took
  wasted                            clicks that hit nothing
  wasted_runs, longest_wasted_run   runs of such clicks in a row on one screen; the longest
  outside                           clicks outside the game area, W x H from its top-left corner
  short_submits                     Submit clicks with fewer than two tiles picked before them
  level_ends, games                 level-end and game-over dialogs passed
  bad_lines                         lines that are not a click record
Every wasted, outside or bad line is also shown on standard error.
"""
import argparse
import json
import sys

COUNTS = ("clicks", "tiles", "submits", "accepted", "buttons", "wasted", "wasted_runs", "longest_wasted_run",
          "outside", "short_submits", "level_ends", "games", "bad_lines")


def parse_size(text):
    """'800x600' as (800, 600)."""
    width, sep, height = text.partition("x")
    if not (sep and width.isdigit() and height.isdigit()):
        raise argparse.ArgumentTypeError(f"not a size WIDTHxHEIGHT: {text!r}")
    return int(width), int(height)


def summarize(lines, width, height):
    """Counts the click records among `lines`; returns (counts, problems), the
    problems a list of texts naming the line of each wasted, outside or bad record."""
    counts = dict.fromkeys(COUNTS, 0)
    problems = []
    picked = 0  # tiles picked since the last Submit or button
    run, run_screen = 0, None  # clicks that hit nothing in a row, and their screen
    for number, line in enumerate(lines, 1):
        try:
            click = json.loads(line)
            x, y, screen, hit = click["x"], click["y"], click["screen"], click["hit"]
        except (ValueError, KeyError, TypeError):
            counts["bad_lines"] += 1
            problems.append(f"line {number}, not a click record: {line.rstrip()}")
            continue
        counts["clicks"] += 1
        if not (0 <= x < width and 0 <= y < height):
            counts["outside"] += 1
            problems.append(f"line {number}, outside the game area: {line.rstrip()}")
        if hit is None:
            counts["wasted"] += 1
            problems.append(f"line {number}, hit nothing: {line.rstrip()}")
            if run == 0 or screen != run_screen:
                counts["wasted_runs"] += 1
                run, run_screen = 0, screen
            run += 1
            counts["longest_wasted_run"] = max(counts["longest_wasted_run"], run)
            continue
        run = 0
        if hit.startswith("tile "):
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
    return counts, problems


def main(argv=None):
    parser = argparse.ArgumentParser(description="Counts the clicks in a game stand-in's click log.")
    parser.add_argument("--game", type=parse_size, required=True, metavar="WxH",
                        help="the game area's size; a click outside it counts as outside")
    parser.add_argument("log", help="the stand-in's click log (one JSON object a line)")
    parser.add_argument("names", nargs="*", metavar="NAME", help="print just these counts, on one line")
    args = parser.parse_args(argv)
    unknown = [name for name in args.names if name not in COUNTS]
    if unknown:
        parser.error(f"no count called {', '.join(unknown)}; the counts are {', '.join(COUNTS)}")
    with open(args.log, encoding="utf-8") as log:
        counts, problems = summarize(log, *args.game)
    for problem in problems:
        print("  " + problem, file=sys.stderr)
    if args.names:
        print(" ".join(str(counts[name]) for name in args.names))
    else:
        for name, value in counts.items():
            print(name, value)
    return 0


if __name__ == "__main__":
    sys.exit(main())
