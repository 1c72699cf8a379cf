#!/usr/bin/env python3
"""Checks what quill-inspect reads in Chromium's pictures of the stand-in.

tests/chromium/shots.sh shows each of the stand-in's pictures in Chromium at
several display scales and page zooms and writes OUTDIR/shots.jsonl, one
line a screenshot:
  {"shot": "shots/board_1_d1.25_z1.bmp", "dsf": 1.25, "zoom": 1, "scale": 1.25,
   "width": 1060, "height": 750, "frame": "board_1.png", "kind": "board",
   "screen": "level", "row": null, "caption": null, "seed": 1,
   "board": ["ABCDEFG", ...], "letter_size": [24, 30], "letter_boxes": [[317, 72], ...]}
What each picture shows ("row", "board", the letter boxes) is the stand-in's
own knowledge, written by standin-frames; the pictures are in OUTDIR/frames.

  check_shots.py MANIFEST.jsonl ... --inspect build/linux/quill-inspect [--no-measure]

For each shot it runs `quill-inspect SHOT --origin 0,0` (as many at a time as
the machine has processors) and judges its answer:
  ok       the screen's row, or on a level no row and all 52 letters right
  partial  a level with some letters unread ("."), none wrong
  nothing  no row where a screen shows, or a level with no letter read
  wrong    another row, a row on a level, a wrong letter, a "scale" that is
           not the shot's, or a screen named or a letter read without a scale
  error    quill-inspect refused the picture
A shot drawn for a display's colours (a line with "profile", the ICC profile
it was drawn for, relative to its manifest, and "display", a name for it)
is read twice. With `--display-profile PROFILE`, judged as above, where
quill-inspect must also say it read with that profile ("colours": "display
profile ..."; otherwise error). And without, as a program that does not
know the display would read it: there only a screen named as another (or a
row on a level) is wrong; a screen unrecognised, or letters misread, are
told but pass ("misread"), and "colours" must be "sRGB". A second table
counts, display by display and for each reading, the screens named right
and named as another, the boards read whole and the letters read right.
Unless --no-measure, it also averages each screenshot back to the game's
848 x 600 pixels and compares it with the picture shown: the share of pixels
equal and within 5 in every channel, and in each tile's letter box how the
dark pixels agree (overlap over union) and how many pure black ones stay pure
black. A table sums it all up per scale. Exit code 1 when any shot is wrong
or in error, in either reading, 2 for bad arguments.
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys

try:
    from chromium_witness import pictures
except ImportError:  # run as a script from its folder
    import pictures

GAME_WIDTH, GAME_HEIGHT = 848, 600
SCALE_TOLERANCE = 0.02
VERDICTS = ("ok", "partial", "nothing", "wrong", "error")
FAILING = ("wrong", "error")
WITH_PROFILE, WITHOUT_PROFILE = "with its profile", "without"


def device_size(scale):
    """The game's picture in device pixels: each side times the scale, rounded."""
    return int(GAME_WIDTH * scale + 0.5), int(GAME_HEIGHT * scale + 0.5)


def scale_label(shot):
    zoom = shot.get("zoom", 1)
    label = f"{shot['dsf']:g}" if zoom == 1 else f"{shot['dsf']:g} zoom {zoom:g}"
    return f"{label} {shot['display']}" if shot.get("display") else label


def judge(shot, found):
    """(verdict, why) for one shot, `found` quill-inspect's JSON object. A
    screen named or a letter read without the scale it was read at is wrong."""
    verdict, why = judge_reading(shot, found)
    if found.get("scale") is None and verdict in ("ok", "partial"):
        return "wrong", ", ".join(["no scale"] + ([why] if why else []))
    return verdict, why


def judge_reading(shot, found):
    """(verdict, why) for what quill-inspect read, its scale aside unless wrong."""
    notes = []
    scale = found.get("scale")
    if scale is not None and abs(scale - shot["scale"]) > SCALE_TOLERANCE:
        return "wrong", f"scale {scale} for {shot['scale']}"
    if shot["kind"] == "screen":
        row = found.get("row")
        if row == shot["row"]:
            return "ok", ", ".join(notes)
        if row is None:
            return "nothing", ", ".join(["no row"] + notes)
        return "wrong", f"row {row} for {shot['row']}"
    if found.get("row") is not None:
        return "wrong", f"row {found['row']} on a level"
    expected, read = shot["board"], found.get("board") or []
    if len(read) != len(expected) or any(len(a) != len(b) for a, b in zip(read, expected)):
        return "wrong", f"board of another shape: {read}"
    right = unread = wrong = 0
    mistakes = []
    for col, (want, got) in enumerate(zip(expected, read), start=1):
        for row, (a, b) in enumerate(zip(want, got), start=1):
            if a == b:
                right += 1
            elif b == ".":
                unread += 1
            else:
                wrong += 1
                mistakes.append(f"{col},{row} {b} for {a}")
    notes = [f"{right}/{right + unread + wrong} letters", f"gate {found.get('gate')}"] + notes
    if wrong:
        return "wrong", ", ".join(notes + mistakes[:6])
    if unread == 0:
        return "ok", ", ".join(notes)
    return ("nothing" if right == 0 else "partial"), ", ".join(notes)


def judge_with_profile(shot, found):
    """(verdict, why) for a reading with the shot's display profile: as
    judge, and quill-inspect must say it read with a display profile."""
    colours = found.get("colours")
    if not (isinstance(colours, str) and colours.startswith("display profile ")):
        return "error", f"read as {colours!r}, not with the display profile"
    verdict, why = judge(shot, found)
    return verdict, ", ".join([why, colours] if why else [colours])


def judge_without_profile(shot, found):
    """(verdict, why) for a reading of a display's shot as sRGB: only a
    screen named as another is wrong; other misreadings pass as "misread"."""
    if found.get("colours", "sRGB") != "sRGB":
        return "error", f"read as {found['colours']!r} without a profile"
    row = found.get("row")
    if row is not None and row != shot["row"]:
        return "wrong", f"row {row} for {shot['row']}" if shot["kind"] == "screen" else f"row {row} on a level"
    verdict, why = judge(shot, found)
    return ("misread" if verdict in FAILING else verdict), why


def inspect(quill_inspect, path, profile=None):
    """quill-inspect's JSON object for a picture, read with the display
    profile `profile` when given, or (None, its complaint)."""
    command = [quill_inspect, path, "--origin", "0,0"] + (["--display-profile", profile] if profile else [])
    done = subprocess.run(command, capture_output=True, text=True, check=False)
    if done.returncode != 0:
        return None, (done.stderr.strip() or f"exit code {done.returncode}")
    try:
        return json.loads(done.stdout), ""
    except json.JSONDecodeError as error:
        return None, f"not JSON: {error}"


def measure(shot, shot_path, frame_picture):
    """How the screenshot, averaged back to the game's pixels, agrees with
    the picture shown: a dict of shares, per tile for a level."""
    width, height = device_size(shot["scale"])
    back = pictures.average_back(shot_path, min(width, shot["width"]), min(height, shot["height"]),
                                 GAME_WIDTH, GAME_HEIGHT)
    exact, close = pictures.agreement(frame_picture, back)
    result = {"exact": exact, "within5": close}
    if shot["kind"] == "board":
        letter_w, letter_h = shot["letter_size"]
        tiles = [pictures.box_darkness(frame_picture, back, (x, y, letter_w, letter_h))
                 for x, y in shot["letter_boxes"]]
        result["dark"] = [t[0] for t in tiles]
        result["black"] = [t[1] for t in tiles]
    return result


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


def _share(values, how):
    return f"{100 * how(values):.1f}" if values else "-"


def summary_table(results):
    """The per-scale table, as lines of text. `results` is a list of
    (shot, verdict, measured-or-None)."""
    by_scale = {}
    for shot, verdict, measured in results:
        by_scale.setdefault((shot["scale"], scale_label(shot)), []).append((shot, verdict, measured))
    head = ("scale", "device size", "shots") + VERDICTS + (
        "exact%", "within5% mean", "within5% min", "tile dark% mean", "tile dark% min", "black kept% mean")
    lines = ["  ".join(head)]
    for (_, label), entries in sorted(by_scale.items()):
        sizes = sorted({f"{s['width']}x{s['height']}" for s, _, _ in entries})
        counts = [sum(1 for _, v, _ in entries if v == verdict) for verdict in VERDICTS]
        measured = [m for _, _, m in entries if m is not None]
        within = [m["within5"] for m in measured]
        exact = [m["exact"] for m in measured]
        dark = [d for m in measured for d in m.get("dark", [])]
        black = [b for m in measured for b in m.get("black", [])]

        def mean(v):
            return sum(v) / len(v)

        cells = [label, ",".join(sizes), str(len(entries))] + [str(c) for c in counts] + [
            _share(exact, mean), _share(within, mean), _share(within, min),
            _share(dark, mean), _share(dark, min), _share(black, mean)]
        lines.append("  ".join(cells))
    return lines


def row_letters(shot):
    return sum(len(c) for c in shot["board"])


def display_table(readings):
    """The table of the displays' shots, as lines of text: for each display
    and reading, screens named right and named as another, boards read
    whole, letters read right, readings in error. `readings` is a list of
    (shot, reading, verdict, quill-inspect's JSON object or None); a reading
    in error counts as nothing read."""
    rows = {}
    for shot, reading, verdict, found in readings:
        row = rows.setdefault((shot["display"], reading), {"screens": 0, "right": 0, "another": 0, "boards": 0,
                                                           "whole": 0, "letters": 0, "of": 0, "errors": 0})
        if verdict == "error":
            row["errors"] += 1
            found = None
        named = None if found is None else found.get("row")
        if shot["kind"] == "screen":
            row["screens"] += 1
            row["right"] += named == shot["row"]
            row["another"] += named is not None and named != shot["row"]
            continue
        row["boards"] += 1
        row["another"] += named is not None
        read = [] if found is None else found.get("board") or []
        right = sum(a == b for want, got in zip(shot["board"], read) for a, b in zip(want, got))
        row["letters"] += right
        row["of"] += row_letters(shot)
        # Read whole: all its letters, and at a scale (through the board gate).
        row["whole"] += (found is not None and named is None and found.get("scale") is not None
                         and right == row_letters(shot))
    lines = ["  ".join(("display", "reading", "named right", "named as another", "boards read", "letters",
                        "errors"))]
    for (display, reading), r in sorted(rows.items(), key=lambda item: (item[0][0], item[0][1] != WITH_PROFILE)):
        lines.append("  ".join((display, reading, f"{r['right']}/{r['screens']}", str(r["another"]),
                                f"{r['whole']}/{r['boards']}", f"{r['letters']}/{r['of']}", str(r["errors"]))))
    return lines


def run(manifests, quill_inspect, do_measure, out=sys.stdout):
    """Checks every shot of the manifests (a path or a list of them);
    returns the exit code."""
    if isinstance(manifests, str):
        manifests = [manifests]
    frames = {}
    results = []
    shots, paths = [], []
    for manifest in manifests:
        folder = os.path.dirname(os.path.abspath(manifest))
        for shot in read_lines(manifest):
            shot["folder"] = folder
            shots.append(shot)
            paths.append(os.path.join(folder, shot["shot"]))
    # Every reading asked for at once: with the profile (or plainly), then
    # the displays' shots once more without it.
    asks = [(i, os.path.join(shot["folder"], shot["profile"]) if shot.get("profile") else None)
            for i, shot in enumerate(shots)]
    asks += [(i, None) for i, shot in enumerate(shots) if shot.get("profile")]
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        answers = list(pool.map(lambda ask: inspect(quill_inspect, paths[ask[0]], ask[1]), asks))
    plain = dict(zip((i for i, _ in asks[len(shots):]), answers[len(shots):]))
    readings = []
    failing = 0
    for i, (shot, path, (found, complaint)) in enumerate(zip(shots, paths, answers)):
        folder = shot["folder"]
        if found is None:
            verdict, why = "error", complaint
        else:
            verdict, why = judge_with_profile(shot, found) if shot.get("profile") else judge(shot, found)
        measured = None
        if do_measure:
            frame_path = os.path.join(folder, "frames", shot["frame"])
            if frame_path not in frames:
                with open(frame_path, "rb") as f:
                    frames[frame_path] = pictures.read_png(f.read())
            measured = measure(shot, path, frames[frame_path])
            why = (why + ", " if why else "") + f"within5 {100 * measured['within5']:.1f}%"
        print(f"{verdict:8} {shot['shot']}  {scale_label(shot)}  {shot['screen']}  {why}", file=out)
        results.append((shot, verdict, measured))
        failing += verdict in FAILING
        if i in plain:
            readings.append((shot, WITH_PROFILE, verdict, found))
            found, complaint = plain[i]
            verdict, why = ("error", complaint) if found is None else judge_without_profile(shot, found)
            print(f"{verdict:8} {shot['shot']}  {scale_label(shot)}  {shot['screen']}  {WITHOUT_PROFILE} profile  "
                  f"{why}", file=out)
            readings.append((shot, WITHOUT_PROFILE, verdict, found))
            failing += verdict in FAILING
    print(file=out)
    for line in summary_table(results):
        print(line, file=out)
    if readings:
        print(file=out)
        for line in display_table(readings):
            print(line, file=out)
    again = f", {len(readings) // 2} of them read again without their display's profile" if readings else ""
    print(f"\n{len(results)} shots{again}, {failing} {'readings ' if readings else ''}wrong or in error", file=out)
    return 1 if failing else 0


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("manifests", nargs="+", metavar="manifest",
                        help="shots.jsonl written by tests/chromium/shots.sh, display_shots.jsonl by display_shots.py")
    parser.add_argument("--inspect", required=True, help="the quill-inspect program")
    parser.add_argument("--no-measure", action="store_true", help="only run quill-inspect; skip the averaging back")
    args = parser.parse_args(argv)
    return run(args.manifests, args.inspect, not args.no_measure)


if __name__ == "__main__":
    sys.exit(main())
