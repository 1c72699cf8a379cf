#!/usr/bin/env python3
"""Shows the stand-in's pictures in a real Chromium, headless, at the display
scales Windows offers and at two page zooms, and saves what it draws as
Windows bitmaps for quill-inspect, with a line of what each one shows.

  tools/chromium_witness/shots.py OUTDIR [FRAME.png ...]

OUTDIR (taken from the repository's root when relative)
OUTDIR/frames/  the stand-in's pictures (build/linux/standin-frames) and frames.jsonl
OUTDIR/shots/   one 24-bit bitmap a frame and scale
OUTDIR/shots.jsonl  a line a shot: "shot", "dsf", "zoom", "scale" (device
                pixels a game pixel), "width", "height", then the frame's own line
OUTDIR/profiles/  the ICC profiles of the displays shown on (profiles.py)
Only the frames named, when some are. The pictures at scale 1 must be the
frames pixel for pixel: otherwise Chromium changed colours, and the tool
fails. Check the shots with tools/chromium_witness/check_shots.py.

Every frame is also shown at scale 1 with Chromium forced to draw for a
wide-gamut display (--force-color-profile=display-p3-d65 and =rec2020,
FORCED_SETTINGS): those shots' lines also say "colours" (what Chromium was
forced to), "display" and "profile" (OUTDIR's profile that stands for it,
for quill-inspect's --display-profile), and their colours are the
browser's, not the frames'.

A Chromium launch costs seconds, so each one shows many frames at once: a
page stacks them in a column, a frame every 640 CSS pixels down, and one
screenshot of the window is cut into the frames' device areas, each
round(848 s) x round(600 s) from the top of its place, s the scale. 640 is
a multiple of 40, so at every scale used (1, 1.1, 1.125, 1.25, 1.375, 1.5,
1.75, 2, 2.5, 3) each frame starts on a whole device pixel, as the game's
drawing area does in a browser window; a scale that breaks this stops the
tool. A column, not a grid: Chromium smooths a picture's edges a little
differently (by up to 12 in a channel) at another distance from the
window's left side, while lower down the column each cut is the very
picture the frame alone in a window gives, but at 1.1, where up to some
thousand edge pixels of a cut differ by up to 10. The strip under the last
place must be the page's grey: a window painted to its bottom. A window is
at most MAX_SIDE device pixels tall (more launches at the large scales);
PARALLEL launches run at a time.

Now and then (a launch in some thirty, most often at scale 3) a headless
Chromium told to run every compositor stage before drawing never takes its
picture and never exits, where a launch otherwise takes 3 to 11 seconds:
such a launch is ended after LAUNCH_SECONDS and tried again, up to TRIES
times, each try given half of LAUNCH_SECONDS more than the one before (20,
30, 40 s ...): a hang, which comes once or twice a run, costs little, and a
machine slow enough to need longer than the first try's time still gets it.

Environment: CHROMIUM (the browser's command, default chromium), MAX_SIDE
(8000), PARALLEL (2), LAUNCH_SECONDS (20), TRIES (5).
"""
import concurrent.futures
import json
import math
import os
import shutil
import signal
import subprocess
import sys
import threading
from dataclasses import dataclass
from fractions import Fraction
from pathlib import Path

try:
    from chromium_witness import pictures
    from chromium_witness import profiles
except ImportError:  # run as a script from its folder
    import pictures
    import profiles

ROOT = Path(__file__).resolve().parents[2]
USAGE = "usage: tests/chromium/shots.sh OUTDIR [FRAME.png ...]"

GAME_WIDTH, GAME_HEIGHT = 848, 600
WINDOW_WIDTH = 880  # CSS pixels: the game's picture and a margin
PLACE = 640  # CSS pixels from one frame's top to the next one's
GREY = (118, 118, 118)  # the page's background

# Device scale factor and CSS zoom: Windows' display scales, and a page zoomed
# out and in on a display at 125 %.
SETTINGS = (("1", "1"), ("1.1", "1"), ("1.25", "1"), ("1.5", "1"), ("1.75", "1"), ("2", "1"), ("2.5", "1"),
            ("3", "1"), ("1.25", "0.9"), ("1.25", "1.1"))
# Device scale factor, CSS zoom and the colour space Chromium is forced to
# draw for (a key of profiles.FORCED).
FORCED_SETTINGS = (("1", "1", "display-p3-d65"), ("1", "1", "rec2020"))

# What a launch ended for taking too long gets between the polite and the
# forceful end.
GRACE_SECONDS = 10


class ShotError(Exception):
    """A launch, or the picture it gave, that cannot be used."""


def rounded(value):
    """A non-negative fraction rounded to the nearest whole, halves up."""
    return math.floor(value + Fraction(1, 2))


def whole(value, what):
    if value.denominator != 1:
        raise ValueError(what)
    return int(value)


def number(value):
    """A fraction as JSON writes it: a whole one without a point."""
    return int(value) if value.denominator == 1 else float(value)


@dataclass(frozen=True)
class Column:
    """The column of frames at one setting: the scale, the window's width,
    the step between frames and a frame's size in device pixels, frames a
    window and launches."""
    dsf: str
    zoom: str
    scale: Fraction
    width: int
    step: int
    frame_width: int
    frame_height: int
    per: int
    launches: int
    colours: str = ""  # what Chromium is forced to draw for (a key of profiles.FORCED), or nothing

    @property
    def tag(self):
        """The setting in a name: d<dsf>_z<zoom>, and the colours when forced."""
        return f"d{self.dsf}_z{self.zoom}" + (f"_{self.colours}" if self.colours else "")

    @property
    def height(self):
        """The window's height in device pixels."""
        return self.per * self.step

    @property
    def window(self):
        """The window's width and height in CSS pixels, as Chromium is told."""
        zoom = Fraction(self.zoom)
        what = f"at zoom {self.zoom} the window is not a whole number of CSS pixels"
        return whole(WINDOW_WIDTH * zoom, what), whole(PLACE * self.per * zoom, what)


def column(dsf, zoom, count, max_side, colours=""):
    """The column of `count` frames at device scale factor `dsf` and page
    zoom `zoom` (both as written, e.g. "1.25"), windows at most `max_side`
    device pixels tall, Chromium forced to `colours` when given. ValueError
    when frames would start between device pixels, or for colours unknown."""
    if colours and colours not in profiles.FORCED:
        raise ValueError(f"no profile stands for Chromium forced to {colours}")
    scale = Fraction(dsf) * Fraction(zoom)
    step = whole(PLACE * scale, f"at scale {float(scale):g} frames start between device pixels")
    per = max(1, min(count, max_side // step))
    return Column(dsf, zoom, scale, rounded(WINDOW_WIDTH * scale), step, rounded(GAME_WIDTH * scale),
                  rounded(GAME_HEIGHT * scale), per, -(-count // per), colours)


@dataclass(frozen=True)
class Launch:
    """One Chromium launch: frames first .. last - 1 at a column."""
    column: Column
    part: int
    first: int
    last: int

    @property
    def name(self):
        return f"{self.column.tag}_{self.part}"

    def __str__(self):
        forced = f" forced to {self.column.colours}" if self.column.colours else ""
        return f"Chromium at {self.column.dsf} x {self.column.zoom}{forced}, frames {self.first + 1}..{self.last}"


def launches(columns, count):
    """Every launch, setting by setting, each column's frames in order."""
    return [Launch(c, part, part * c.per, min(count, (part + 1) * c.per))
            for c in columns for part in range(c.launches)]


def page(names, zoom):
    """The page of a launch: the frames `names` (files in ../frames) in a
    column on the page's grey, zoomed by `zoom` (as written)."""
    zoom_rule = "" if zoom == "1" else f"zoom: {zoom};"
    images = "".join(f'<img src="../frames/{name}">\n' for name in names)
    return ("<!DOCTYPE html>\n"
            '<html><head><meta charset="utf-8"><style>\n'
            "html, body { margin: 0; padding: 0; overflow: hidden; background: rgb(118, 118, 118); }\n"
            f"body {{ {zoom_rule} }}\n"
            f"img {{ display: block; width: {GAME_WIDTH}px; height: {GAME_HEIGHT}px; "
            f"margin-bottom: {PLACE - GAME_HEIGHT}px; }}\n"
            "</style></head>\n"
            "<body>\n"
            f"{images}"
            "</body></html>\n")


def cut(picture, col, frames):
    """The first `frames` places of a screenshot at column `col`, each the
    frame's device area from the top of its place."""
    _, _, rows = picture
    return [(col.frame_width, col.frame_height,
             [row[:3 * col.frame_width] for row in rows[i * col.step:i * col.step + col.frame_height]])
            for i in range(frames)]


def painted_to_bottom(picture, col):
    """Whether the strip under the last place's frame is all the page's grey."""
    width, height, rows = picture
    grey = bytes(GREY) * width
    return height >= col.height and all(row == grey for row in rows[col.height - (col.step - col.frame_height):
                                                                     col.height])


def shot_path(frame, col):
    """A shot's path in OUTDIR."""
    return f"shots/{Path(frame).stem}_{col.tag}.bmp"


def manifest_line(frame_line, col):
    """A line of shots.jsonl: the shot, the setting and its sizes (and what
    Chromium was forced to draw for), then the frame's own line."""
    line = {"shot": shot_path(frame_line["frame"], col), "dsf": number(Fraction(col.dsf)),
            "zoom": number(Fraction(col.zoom)), "scale": number(col.scale), "width": col.frame_width,
            "height": col.frame_height}
    if col.colours:
        line.update({"colours": col.colours, "display": profiles.FORCED[col.colours].label,
                     "profile": f"profiles/{profiles.FORCED[col.colours].file}"})
    line.update(frame_line)
    return json.dumps(line)


# The launches running, and whether the tool is stopping (interrupted): then
# they are ended and no other starts.
_running = set()
_running_lock = threading.Lock()
_stopping = threading.Event()


def stop_all():
    """Ends every launch running and keeps others from starting."""
    _stopping.set()
    with _running_lock:
        for pid in _running:
            try:
                os.killpg(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass


def run(command, log, seconds, grace=GRACE_SECONDS):
    """Runs `command` with its output into the file `log`: its exit code, or
    None when it was ended after `seconds`. The command runs in a session of
    its own, so that the end reaches every process it started."""
    with _running_lock:
        if _stopping.is_set():
            raise ShotError("stopped")
        with open(log, "wb") as out:
            process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT,
                                       start_new_session=True)
        _running.add(process.pid)
    try:
        return process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        return _end(process, grace)
    finally:
        with _running_lock:
            _running.discard(process.pid)


def _end(process, grace):
    """Ends a launch's session politely, then after `grace` seconds by force."""
    for sig, wait in ((signal.SIGTERM, grace), (signal.SIGKILL, None)):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            break
        try:
            process.wait(timeout=wait)
            break
        except subprocess.TimeoutExpired:
            continue
    process.wait()
    return None


def tail(path, lines=5):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read().splitlines()[-lines:]
    except OSError:
        return []


def try_seconds(seconds, attempt):
    """How long try `attempt` (from 1) may run: `seconds`, then half of it
    more at each try."""
    return seconds * (1 + (attempt - 1) / 2)


def take(command, png, log, seconds, tries, what, grace=GRACE_SECONDS, report=None):
    """Runs `command` until it leaves a non-empty file `png`, at most
    `tries` times, the first ended after `seconds`, each later one after
    try_seconds. ShotError when no try does; each failed try is told to
    `report` (standard error by default), with the end of its log."""
    report = report or (lambda text: print(text, file=sys.stderr, flush=True))
    for attempt in range(1, tries + 1):
        if os.path.exists(png):
            os.remove(png)
        limit = try_seconds(seconds, attempt)
        code = run(command, log, limit, grace)
        if code == 0 and os.path.exists(png) and os.path.getsize(png) > 0:
            return
        why = f"ended after {limit:g} s" if code is None else f"exit code {code}"
        report("\n".join([f"{what}: no picture in try {attempt} ({why})"] + tail(log)))
    raise ShotError(f"{what}: no picture in {tries} tries")


@dataclass(frozen=True)
class Options:
    chromium: str = "chromium"
    max_side: int = 8000
    parallel: int = 2
    launch_seconds: float = 20
    tries: int = 5

    @classmethod
    def from_environment(cls, environ):
        return cls(environ.get("CHROMIUM", "chromium"), int(environ.get("MAX_SIDE", "8000")),
                   int(environ.get("PARALLEL", "2")), float(environ.get("LAUNCH_SECONDS", "20")),
                   int(environ.get("TRIES", "5")))


def setting(col):
    forced = f" forced to {col.colours}" if col.colours else ""
    return f"Chromium at {col.dsf} x {col.zoom}{forced}"


def shoot(launch, names, out, options):
    """One launch: its page shown, the screenshot checked and cut into
    OUTDIR/shots. ShotError when it cannot be."""
    col, work = launch.column, out / "work"
    html = work / f"{launch.name}.html"
    html.write_text(page(names[launch.first:launch.last], col.zoom), encoding="utf-8")
    png, profile, log = work / f"{launch.name}.png", work / f"{launch.name}.user", work / f"{launch.name}.log"
    width, height = col.window
    sandbox = ["--no-sandbox"] if os.geteuid() == 0 else []  # Chromium refuses to run as root with its sandbox
    forced = [f"--force-color-profile={col.colours}"] if col.colours else []
    # Every compositor stage before the picture is taken: without it a large
    # picture now and then shows its lower part still unpainted.
    command = [options.chromium, "--headless", *sandbox, "--hide-scrollbars", "--run-all-compositor-stages-before-draw",
               f"--user-data-dir={profile}", f"--force-device-scale-factor={col.dsf}", *forced,
               f"--window-size={width},{height}", f"--screenshot={png}", f"file://{html}"]
    try:
        take(command, png, log, options.launch_seconds, options.tries, str(launch))
    finally:
        shutil.rmtree(profile, ignore_errors=True)
    drawn = pictures.png_size(png.read_bytes()[:32])
    if drawn != (col.width, col.height):
        raise ShotError(f"{setting(col)} drew {drawn[0]}x{drawn[1]}, not {col.width}x{col.height}")
    picture = pictures.load_png(png)
    # The page's grey is the same grey on every display: its white is kept.
    if not painted_to_bottom(picture, col):
        raise ShotError(f"{setting(col)} left the bottom of its window unpainted")
    for name, frame in zip(names[launch.first:launch.last], cut(picture, col, launch.last - launch.first)):
        (out / shot_path(name, col)).write_bytes(pictures.to_bmp(frame))
    png.unlink()


def shoot_all(todo, names, out, options):
    """Every launch, PARALLEL at a time: the number that failed, each told on
    standard error; the others go on. Interrupted, it ends the launches
    running."""
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.parallel)) as pool:
        try:
            for done in concurrent.futures.as_completed([pool.submit(shoot, l, names, out, options) for l in todo]):
                try:
                    done.result()
                except Exception as error:  # told, and counted
                    print(error, file=sys.stderr, flush=True)
                    failed += 1
        except BaseException:
            pool.shutdown(wait=False, cancel_futures=True)
            stop_all()
            raise
    return failed


def differing_pixels(a, b):
    """Pixels that differ between two pictures of the same size."""
    if a[:2] != b[:2]:
        return a[0] * a[1]
    return sum(ra[x:x + 3] != rb[x:x + 3] for ra, rb in zip(a[2], b[2]) if ra != rb for x in range(0, len(ra), 3))


def frame_lines(frames, wanted):
    """The lines of FRAMES/frames.jsonl, in its order: only the frames named
    in WANTED when it names some."""
    with open(frames / "frames.jsonl", encoding="utf-8") as f:
        lines = [json.loads(text) for text in f if text.strip()]
    return [line for line in lines if not wanted or line["frame"] in wanted]


def main(argv, environ=os.environ):
    if not argv:
        print(USAGE, file=sys.stderr)
        return 2
    options = Options.from_environment(environ)
    os.chdir(ROOT)
    out = Path(argv[0]).resolve()
    wanted = argv[1:]
    frames, shots, work = out / "frames", out / "shots", out / "work"
    for folder in (shots, work):
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
    subprocess.run(["build/linux/standin-frames", str(frames)], check=True)
    try:
        profiles.write_all(out / "profiles")
    except profiles.ProfileError as error:
        print(error, file=sys.stderr)
        return 1

    lines = frame_lines(frames, wanted)
    if not lines:
        print(f"no such frame: {' '.join(wanted)}", file=sys.stderr)
        return 2
    names = [line["frame"] for line in lines]
    try:
        columns = [column(dsf, zoom, len(names), options.max_side) for dsf, zoom in SETTINGS] + [
            column(dsf, zoom, len(names), options.max_side, colours) for dsf, zoom, colours in FORCED_SETTINGS]
    except ValueError as error:
        print(error, file=sys.stderr)
        return 1

    failed = shoot_all(launches(columns, len(names)), names, out, options)
    if failed:
        print(f"{failed} Chromium launches gave no pictures", file=sys.stderr)
        return 1

    manifest = out / "shots.jsonl"
    mismatches = 0
    with open(manifest, "w", encoding="utf-8") as f:
        for line in lines:
            for col in columns:
                shot = out / shot_path(line["frame"], col)
                if not shot.exists() or shot.stat().st_size == 0:
                    print(f"no {shot_path(line['frame'], col)}", file=sys.stderr)
                    return 1
                if (col.dsf, col.zoom, col.colours) == ("1", "1", ""):
                    differ = differing_pixels(pictures.load_png(frames / line["frame"]),
                                              pictures.read_bmp(shot.read_bytes()))
                    if differ:
                        print(f"at scale 1, {line['frame']} differs from the frame in {differ} pixels",
                              file=sys.stderr)
                        mismatches += 1
                f.write(manifest_line(line, col) + "\n")

    print("windows (device scale factor x zoom: window in device pixels, frames a window, launches; a frame's size):")
    for col in columns:
        forced = f" forced to {col.colours}" if col.colours else ""
        print(f"  {col.dsf} x {col.zoom}{forced}: {col.width}x{col.height}, {col.per}, {col.launches}; "
              f"{col.frame_width}x{col.frame_height}")
    print(f"{len(lines) * len(columns)} shots in {manifest}")
    if mismatches:
        print(f"{mismatches} frames differ from their screenshot at scale 1", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except KeyboardInterrupt:
        print("interrupted", file=sys.stderr)
        sys.exit(130)
