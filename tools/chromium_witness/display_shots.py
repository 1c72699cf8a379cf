#!/usr/bin/env python3
"""Shows the stand-in's pictures in a real Chromium window (not headless) on
virtual X displays that carry a monitor's ICC profile, as a desktop's colour
manager sets it, and saves what reaches the screen as Windows bitmaps for
quill-inspect, with a line of what each one shows.

  tools/chromium_witness/display_shots.py OUTDIR [FRAME.png ...]

OUTDIR as tools/chromium_witness/shots.py leaves it (OUTDIR/frames/ with
frames.jsonl, from build/linux/standin-frames); this adds
OUTDIR/profiles/           the monitors' profiles (profiles.py)
OUTDIR/shots/*_<name>.bmp  one 24-bit bitmap a frame and monitor, at scale 1
OUTDIR/display_shots.jsonl a line a shot, as shots.jsonl's, with "colours"
                           (the monitor), "display" and "profile"
Check them with tools/chromium_witness/check_shots.py.

For each monitor of profiles.MONITORS: an Xvfb display of its own (the
first free number, -displayfd), the profile's bytes set on its root window
as _ICC_PROFILE (CARDINAL, format 8, through libX11: xprop -set keeps only
the first 64 bytes of a list, which Chromium then ignores) before Chromium
starts, then Chromium in kiosk mode at (0, 0), sized to a grid of all the frames
at scale 1 (a frame every 880 CSS pixels across and 640 down), drawing
with SwiftShader through ANGLE (the display compositor converts to the
display's colours only on that path here: with --disable-gpu, with no GL
flag or with --use-gl=egl the window shows the page's sRGB even when
Chromium is forced to a profile).
Once the page has loaded, a strip of colour samples appears under the
first frame. The tool looks at the screen through libX11 until the samples
show as Chromium draws them for the profile (Little CMS's conversion,
within 1) and the screen stays the same from one look to the next, copies
it then with ImageMagick's import, keeps the copy when a look after it
still agrees, and cuts the frames out. Samples that still show other
colours when a try's time is up (the page's own: Chromium ignored the root
window's profile) fail the tool without another try, saying which colours
it saw.

A launch takes some 10 to 30 seconds on a busy machine (the page is drawn
in software, and keeps changing for some seconds after the samples show);
one whose samples do not show within LAUNCH_SECONDS is ended and tried
again, up to TRIES times, each try given half of LAUNCH_SECONDS more than
the one before. Environment: CHROMIUM
(default chromium), PARALLEL (2), LAUNCH_SECONDS (60), TRIES (2).
"""
import concurrent.futures
import ctypes
import ctypes.util
import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

try:
    from chromium_witness import pictures
    from chromium_witness import profiles
    from chromium_witness import shots
except ImportError:  # run as a script from its folder
    import pictures
    import profiles
    import shots

ROOT = Path(__file__).resolve().parents[2]
USAGE = "usage: tools/chromium_witness/display_shots.py OUTDIR [FRAME.png ...]"

GAME_WIDTH, GAME_HEIGHT = shots.GAME_WIDTH, shots.GAME_HEIGHT
CELL_WIDTH, CELL_HEIGHT = shots.WINDOW_WIDTH, shots.PLACE  # a frame and its margin of the page's grey
GRID_COLUMNS = 4
# The screen is this much wider and taller than the page: a window in kiosk
# mode without a window manager is drawn a pixel short of the screen's
# right and bottom edges.
SCREEN_MARGIN = 8
GREY = shots.GREY
# The colour samples, under the first frame once the page has loaded: pure
# red, green and blue, and the game's tile colour; each SAMPLE pixels square.
SAMPLES = ((255, 0, 0), (0, 255, 0), (0, 0, 255), (224, 198, 142))
SAMPLE = 8
SAMPLE_LEFT, SAMPLE_TOP = 8, GAME_HEIGHT + 8  # under the first frame
POLL_SECONDS = 0.25
XVFB_SECONDS = 20


class ShotError(Exception):
    """A display, a launch or a picture that cannot be used."""


@dataclass(frozen=True)
class Grid:
    """Frames at scale 1 in rows of `columns`: the screen's size."""
    count: int
    columns: int = GRID_COLUMNS

    @property
    def rows(self):
        return -(-self.count // self.columns)

    @property
    def width(self):
        return min(self.count, self.columns) * CELL_WIDTH

    @property
    def height(self):
        return self.rows * CELL_HEIGHT

    def place(self, i):
        """The top-left corner of frame i."""
        return (i % self.columns) * CELL_WIDTH, (i // self.columns) * CELL_HEIGHT


def page(names, grid):
    """The page: the frames `names` (files in ../frames) on the page's grey
    in `grid`, and the colour samples shown once every picture has loaded."""
    images = "".join(f'<img src="../frames/{name}" style="left: {x}px; top: {y}px">\n'
                     for name, (x, y) in zip(names, map(grid.place, range(len(names)))))
    samples = "".join(f'<div style="left: {SAMPLE_LEFT + SAMPLE * k}px; background: rgb{colour}"></div>'
                      for k, colour in enumerate(SAMPLES))
    return ("<!DOCTYPE html>\n"
            '<html><head><meta charset="utf-8"><style>\n'
            f"html, body {{ margin: 0; padding: 0; overflow: hidden; background: rgb{GREY}; "
            f"width: {grid.width}px; height: {grid.height}px; }}\n"
            f"img {{ position: absolute; width: {GAME_WIDTH}px; height: {GAME_HEIGHT}px; }}\n"
            f"#samples {{ display: none; }}\n"
            f"#samples div {{ position: absolute; top: {SAMPLE_TOP}px; width: {SAMPLE}px; height: {SAMPLE}px; }}\n"
            "</style></head>\n"
            '<body onload="document.getElementById(\'samples\').style.display = \'block\'">\n'
            f"{images}"
            f'<div id="samples">{samples}</div>\n'
            "</body></html>\n")


def samples_seen(picture):
    """The colour of each sample, or None where the samples do not show yet
    (a sample not one colour all over, or all of them one colour)."""
    width, height, rows = picture
    seen = []
    for k in range(len(SAMPLES)):
        left = SAMPLE_LEFT + SAMPLE * k
        if left + SAMPLE > width or SAMPLE_TOP + SAMPLE > height:
            return None
        pixels = {bytes(rows[y][3 * x:3 * x + 3]) for y in range(SAMPLE_TOP, SAMPLE_TOP + SAMPLE)
                  for x in range(left, left + SAMPLE)}
        if len(pixels) != 1:
            return None
        seen.append(tuple(pixels.pop()))
    if len(set(seen)) == 1:
        return None  # a window or page still blank
    return seen


def samples_agree(seen, expected, tolerance=1):
    return all(abs(a - b) <= tolerance for s, e in zip(seen, expected) for a, b in zip(s, e))


def margins_grey(picture, grid, count):
    """Whether the page's grey shows right of and below every frame (but
    where the samples are): the window painted, and placed at (0, 0)."""
    width, height, rows = picture
    if (width, height) != (grid.width, grid.height):
        return False
    grey = bytes(GREY)
    for i in range(count):
        x, y = grid.place(i)
        right = [(px, py) for py in (y, y + GAME_HEIGHT - 1) for px in (x + GAME_WIDTH, x + CELL_WIDTH - 1)]
        below = [(px, py) for py in (y + GAME_HEIGHT, y + CELL_HEIGHT - 1) for px in (x, x + CELL_WIDTH - 1)]
        for px, py in right + below:
            if rows[py][3 * px:3 * px + 3] != grey:
                return False
    return True


def cut(picture, grid, count):
    """The frames' areas of a screen copy."""
    _, _, rows = picture
    out = []
    for i in range(count):
        x, y = grid.place(i)
        out.append((GAME_WIDTH, GAME_HEIGHT, [row[3 * x:3 * (x + GAME_WIDTH)] for row in rows[y:y + GAME_HEIGHT]]))
    return out


@dataclass(frozen=True)
class Options:
    chromium: str = "chromium"
    parallel: int = 2
    launch_seconds: float = 60
    tries: int = 2

    @classmethod
    def from_environment(cls, environ):
        return cls(environ.get("CHROMIUM", "chromium"), int(environ.get("PARALLEL", "2")),
                   float(environ.get("LAUNCH_SECONDS", "60")), int(environ.get("TRIES", "2")))


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                ("obdata", ctypes.c_void_p), ("f", ctypes.c_void_p * 6)]


_DESTROY_IMAGE = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.POINTER(_XImage))
_ZPIXMAP = 2
_XA_CARDINAL = 6
_PROP_MODE_REPLACE = 0
_ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)


class Peek:
    """Quick looks at an X display's screen through libX11 (XGetImage), for
    waiting: ImageMagick's import copies the whole screen each time, some
    seconds for one this large, even for a few pixels."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.POINTER(_XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                       ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x11.XInternAtom.restype = ctypes.c_ulong
        self.x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                             ctypes.c_int, ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
        self.x11.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
            ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.connection = self.x11.XOpenDisplay(display.encode())
        if not self.connection:
            raise ShotError(f"cannot open the display {display}")
        self.root = self.x11.XDefaultRootWindow(self.connection)

    def close(self):
        self.x11.XCloseDisplay(self.connection)

    def set_root_property(self, name, data):
        """Sets the root window's property `name` to `data` (CARDINAL, 8 bits
        each, as a colour manager sets _ICC_PROFILE) and reads it back."""
        atom = self.x11.XInternAtom(self.connection, name.encode(), 0)
        self.x11.XChangeProperty(self.connection, self.root, atom, _XA_CARDINAL, 8, _PROP_MODE_REPLACE, data,
                                 len(data))
        self.x11.XSync(self.connection, 0)
        kind, form = ctypes.c_ulong(), ctypes.c_int()
        count, after, value = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        if self.x11.XGetWindowProperty(self.connection, self.root, atom, 0, len(data) // 4 + 1, 0, 0,
                                       ctypes.byref(kind), ctypes.byref(form), ctypes.byref(count),
                                       ctypes.byref(after), ctypes.byref(value)) != 0:
            raise ShotError(f"cannot read back the root window's {name}")
        try:
            back = ctypes.string_at(value, count.value) if value else b""
        finally:
            if value:
                self.x11.XFree(value)
        if (kind.value, form.value, back) != (_XA_CARDINAL, 8, data):
            raise ShotError(f"the root window's {name} is not the {len(data)} bytes set")

    def raw(self, width, height):
        """The top-left width x height of the screen as the server keeps it
        (4 bytes a pixel, blue first), for telling whether it changed."""
        image = self.x11.XGetImage(self.connection, self.root, 0, 0, width, height, _ALL_PLANES, _ZPIXMAP)
        if not image:
            raise ShotError("no screen copy (XGetImage)")
        try:
            info = image.contents
            if info.bits_per_pixel != 32 or info.byte_order != 0 or info.red_mask != 0xFF0000:
                raise ShotError(f"a screen of {info.bits_per_pixel} bits a pixel not read here")
            return info.bytes_per_line, ctypes.string_at(info.data, info.bytes_per_line * height)
        finally:
            _DESTROY_IMAGE(image.contents.f[1])(image)

    def copy(self, width, height):
        """The top-left width x height of the screen, as a picture."""
        stride, data = self.raw(width, height)
        rows = []
        for y in range(height):
            line = data[y * stride:y * stride + 4 * width]
            rgb = bytearray(3 * width)
            rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
            rows.append(bytes(rgb))
        return width, height, rows


class Screen:
    """An Xvfb display of its own, WIDTH x HEIGHT x 24, ended on exit."""

    def __init__(self, width, height, log):
        read, write = os.pipe()
        self.log = open(log, "ab")
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24", "-noreset", "-nolisten", "tcp"],
            stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT, pass_fds=(write,),
            start_new_session=True)
        os.close(write)
        try:
            number = b""
            deadline = time.monotonic() + XVFB_SECONDS
            while not number.endswith(b"\n"):
                # Xvfb writes its number once it listens, or exits.
                ready, _, _ = select.select([read], [], [], max(0.0, deadline - time.monotonic()))
                chunk = os.read(read, 16) if ready else b""
                if not chunk:
                    raise ShotError(f"Xvfb did not start (see {log})")
                number += chunk
        except BaseException:
            shots._end(self.process, 5)
            self.log.close()
            raise
        finally:
            os.close(read)
        self.display = f":{int(number)}"
        self.env = dict(os.environ, DISPLAY=self.display)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        shots._end(self.process, 5)
        self.log.close()

    def set_profile(self, data):
        # Not with xprop: its -set keeps only the first 64 values of a list.
        peek = Peek(self.display)
        try:
            peek.set_root_property("_ICC_PROFILE", data)
        finally:
            peek.close()

    def copy(self, width, height):
        """The top-left width x height of the screen, as a picture."""
        done = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+0+0", "-depth", "8",
                               "rgb:-"], env=self.env, capture_output=True, timeout=30)
        if done.returncode != 0 or len(done.stdout) != 3 * width * height:
            raise ShotError(f"no screen copy: {done.stderr.decode().strip()}")
        stride = 3 * width
        return width, height, [done.stdout[y * stride:(y + 1) * stride] for y in range(height)]


def chromium_command(options, html, user_dir, grid):
    sandbox = ["--no-sandbox"] if os.geteuid() == 0 else []  # Chromium refuses to run as root with its sandbox
    return [options.chromium, *sandbox, f"--user-data-dir={user_dir}", "--no-first-run", "--no-default-browser-check",
            "--test-type", "--disable-background-networking", "--disable-component-update", "--hide-scrollbars",
            "--kiosk", "--window-position=0,0", f"--window-size={grid.width},{grid.height}",
            "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", f"file://{html}"]


def drawn_screen(screen, grid, expected, seconds):
    """(picture, samples): the screen copied with import once the samples
    show as `expected` and the screen stays the same from a look before
    the copy to one after it; or (None, the samples last seen, None if
    never) after `seconds`. The page goes on changing for some seconds
    after the samples show, as Chromium draws it tile by tile."""
    deadline = time.monotonic() + seconds
    seen = previous = None
    peek = Peek(screen.display)
    try:
        while time.monotonic() < deadline:
            seen = samples_seen(peek.copy(SAMPLE_LEFT + SAMPLE * len(SAMPLES), SAMPLE_TOP + SAMPLE)) or seen
            if seen is not None and samples_agree(seen, expected):
                look = peek.raw(grid.width, grid.height)
                if look == previous:
                    picture = screen.copy(grid.width, grid.height)
                    if peek.raw(grid.width, grid.height) == look:
                        return picture, seen
                previous = look
            time.sleep(POLL_SECONDS)
    finally:
        peek.close()
    return None, seen


def shoot(display, names, out, options):
    """One monitor: its profile on a display's root window, the page shown,
    the screen copied, checked and cut into OUTDIR/shots. ShotError when it
    cannot be."""
    grid = Grid(len(names))
    work = out / "work"
    html = work / f"display_{display.name}.html"
    html.write_text(page(names, grid), encoding="utf-8")
    data = (out / "profiles" / display.file).read_bytes()
    expected = profiles.drawn(data, SAMPLES)
    log = work / f"display_{display.name}.log"
    for attempt in range(1, options.tries + 1):
        user_dir = Path(tempfile.mkdtemp(prefix=f"display_{display.name}_", dir=work))
        try:
            with Screen(grid.width + SCREEN_MARGIN, grid.height + SCREEN_MARGIN, log) as screen:
                screen.set_profile(data)
                with open(log, "ab") as out_log:
                    browser = subprocess.Popen(chromium_command(options, html, user_dir, grid), env=screen.env,
                                               stdin=subprocess.DEVNULL, stdout=out_log, stderr=subprocess.STDOUT,
                                               start_new_session=True)
                try:
                    picture, seen = drawn_screen(screen, grid, expected,
                                                 shots.try_seconds(options.launch_seconds, attempt))
                finally:
                    shots._end(browser, 5)
        finally:
            shutil.rmtree(user_dir, ignore_errors=True)
        if picture is not None:
            break
        if seen is not None and seen != expected:
            ignored = (" (the page's own colours: Chromium ignored the root window's profile)"
                       if samples_agree(seen, SAMPLES, 0) else "")
            raise ShotError(f"Chromium on the {display.label} drew the samples {seen}, not {expected}{ignored}")
        print(f"Chromium on the {display.label}: nothing drawn in try {attempt}", file=sys.stderr, flush=True)
    else:
        raise ShotError(f"Chromium on the {display.label}: nothing drawn in {options.tries} tries")
    if not margins_grey(picture, grid, len(names)):
        kept = work / f"display_{display.name}.bmp"
        kept.write_bytes(pictures.to_bmp(picture))
        raise ShotError(f"Chromium on the {display.label}: the page is not where it belongs or not painted "
                        f"(the screen: {kept})")
    for name, frame in zip(names, cut(picture, grid, len(names))):
        (out / shot_path(name, display)).write_bytes(pictures.to_bmp(frame))


def shot_path(frame, display):
    return f"shots/{Path(frame).stem}_{display.name}.bmp"


def manifest_line(frame_line, display):
    """A line of display_shots.jsonl: as shots.jsonl's at scale 1, with the
    monitor."""
    line = {"shot": shot_path(frame_line["frame"], display), "dsf": 1, "zoom": 1, "scale": 1, "width": GAME_WIDTH,
            "height": GAME_HEIGHT, "colours": display.name, "display": display.label,
            "profile": f"profiles/{display.file}"}
    line.update(frame_line)
    return json.dumps(line)


def main(argv, environ=os.environ):
    if not argv:
        print(USAGE, file=sys.stderr)
        return 2
    options = Options.from_environment(environ)
    os.chdir(ROOT)
    out = Path(argv[0]).resolve()
    wanted = argv[1:]
    frames = out / "frames"
    manifest = out / "display_shots.jsonl"
    manifest.unlink(missing_ok=True)  # none left from an earlier run when this one fails
    for folder in (out / "shots", out / "work"):
        folder.mkdir(parents=True, exist_ok=True)
    if not (frames / "frames.jsonl").exists():
        subprocess.run(["build/linux/standin-frames", str(frames)], check=True)
    try:
        profiles.write_all(out / "profiles")
    except profiles.ProfileError as error:
        print(error, file=sys.stderr)
        return 1
    lines = shots.frame_lines(frames, wanted)
    if not lines:
        print(f"no such frame: {' '.join(wanted)}", file=sys.stderr)
        return 2
    names = [line["frame"] for line in lines]
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.parallel)) as pool:
        for done in concurrent.futures.as_completed([pool.submit(shoot, d, names, out, options)
                                                     for d in profiles.MONITORS]):
            try:
                done.result()
            except (ShotError, OSError, subprocess.SubprocessError) as error:
                print(error, file=sys.stderr, flush=True)
                failed += 1
    if failed:
        print(f"{failed} of {len(profiles.MONITORS)} monitors gave no pictures", file=sys.stderr)
        return 1
    with open(manifest, "w", encoding="utf-8") as f:
        for line in lines:
            for display in profiles.MONITORS:
                f.write(manifest_line(line, display) + "\n")
    grid = Grid(len(names))
    print(f"{len(lines) * len(profiles.MONITORS)} shots on {len(profiles.MONITORS)} monitors "
          f"(screens of {grid.width}x{grid.height}) in {manifest}")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except KeyboardInterrupt:
        print("interrupted", file=sys.stderr)
        sys.exit(130)
