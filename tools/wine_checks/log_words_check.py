#!/usr/bin/env python3
"""Holds Quill's play log against the game stand-in's click log.

  log_words_check.py CLICK_LOG LOG...

The words of the "Word ..." lines of the LOG files (oldest first; a missing
one counts as empty) must be the words the game received with Submit, in
the same order, the Qu tile spelled out. Every line of a log must carry its
time and end in CR LF. Prints "words N" (N the word lines logged); exits 1,
saying where the two part on standard error, when they do not agree.
"""
import json
import re
import sys

STAMP = re.compile(r"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d  (.+)")
WORD = re.compile(r"Word ([A-Z]+), \d+ points, tiles [1-7],[1-8]( [1-7],[1-8])*")


def received_words(click_lines):
    """The words of the Submit clicks in a click log, as Quill spells them."""
    words = []
    for line in click_lines:
        try:
            click = json.loads(line)
        except ValueError:
            continue
        if isinstance(click, dict) and click.get("hit") == "submit" and "word" in click:
            words.append(click["word"].replace("Q", "QU"))
    return words


def logged_words(name, data):
    """The words of a play log's word lines (`data` the file's bytes); returns
    (words, problems)."""
    words, problems = [], []
    try:
        lines = data.decode("utf-8").split("\r\n")
    except UnicodeDecodeError as error:
        return words, [f"{name}: not UTF-8: {error}"]
    if lines[-1] != "":
        problems.append(f"{name}: the last line does not end in CR LF: {lines[-1]!r}")
    for number, line in enumerate(lines[:-1], 1):
        event = STAMP.fullmatch(line)
        if not event:
            problems.append(f"{name} line {number}, no time or a stray line break: {line!r}")
        elif event.group(1).startswith("Word "):
            word = WORD.fullmatch(event.group(1))
            if word:
                words.append(word.group(1))
            else:
                problems.append(f"{name} line {number}, not a word line: {line!r}")
    return words, problems


def compare(logged, received):
    """Where the logged words part from the received ones, or None when they agree."""
    if logged == received:
        return None
    at = next((i for i, (a, b) in enumerate(zip(logged, received)) if a != b), min(len(logged), len(received)))
    return (f"{len(logged)} words logged, {len(received)} received; from word {at + 1} on the log has "
            f"{logged[at:at + 3]}, the game {received[at:at + 3]}")


def main(argv=None):
    args = sys.argv[1:] if argv is None else argv
    if len(args) < 2:
        print("usage: log_words_check.py CLICK_LOG LOG...", file=sys.stderr)
        return 2
    with open(args[0], encoding="utf-8") as clicks:
        received = received_words(clicks)
    logged, problems = [], []
    for path in args[1:]:
        try:
            with open(path, "rb") as log:
                data = log.read()
        except FileNotFoundError:
            continue
        words, found = logged_words(path, data)
        logged += words
        problems += found
    parting = compare(logged, received)
    if parting:
        problems.append(parting)
    for problem in problems:
        print("  " + problem, file=sys.stderr)
    print("words", len(logged))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
