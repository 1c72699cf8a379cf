import io
import json
import os
import shutil
import stat
import tempfile
import threading
import time
import unittest
from contextlib import redirect_stderr
from fractions import Fraction
from pathlib import Path

from chromium_witness import pictures
from chromium_witness import pictures_test
from chromium_witness import shots

GREY = bytes(shots.GREY)


def frame_row(i, y, width):
    """Row y of frame i: pixel x is (i, x % 256, y % 256)."""
    row = bytearray(3 * width)
    row[0::3] = bytes([i]) * width
    row[1::3] = bytes(x % 256 for x in range(width))
    row[2::3] = bytes([y % 256]) * width
    return row


def screenshot(col, frames, spoil=None):
    """A screenshot at column `col` as Chromium draws it: the page's grey
    with `frames` frames, frame i's pixel (x, y) being (i, x % 256, y % 256);
    `spoil` an (x, y) painted black."""
    rows = []
    for y in range(col.height):
        i, dy = divmod(y, col.step)
        if i < frames and dy < col.frame_height:
            row = frame_row(i, dy, col.frame_width) + GREY * (col.width - col.frame_width)
        else:
            row = bytearray(GREY * col.width)
        rows.append(row)
    if spoil:
        x, y = spoil
        rows[y][3 * x:3 * x + 3] = b"\0\0\0"
    return col.width, col.height, [bytes(r) for r in rows]


def frame_of(col, i):
    return col.frame_width, col.frame_height, [bytes(frame_row(i, y, col.frame_width)) for y in range(col.frame_height)]


class GeometryTest(unittest.TestCase):
    # Twenty-one frames, windows at most 8000 device pixels tall: (scale,
    # window in device pixels, step, frame size, frames a window, launches,
    # window in CSS pixels).
    CASES = {
        ("1", "1"): (1, (880, 7680), 640, (848, 600), 12, 2, (880, 7680)),
        ("1.1", "1"): (Fraction(11, 10), (968, 7744), 704, (933, 660), 11, 2, (880, 7040)),
        ("1.25", "1"): (Fraction(5, 4), (1100, 8000), 800, (1060, 750), 10, 3, (880, 6400)),
        ("1.5", "1"): (Fraction(3, 2), (1320, 7680), 960, (1272, 900), 8, 3, (880, 5120)),
        ("1.75", "1"): (Fraction(7, 4), (1540, 7840), 1120, (1484, 1050), 7, 3, (880, 4480)),
        ("2", "1"): (2, (1760, 7680), 1280, (1696, 1200), 6, 4, (880, 3840)),
        ("2.5", "1"): (Fraction(5, 2), (2200, 8000), 1600, (2120, 1500), 5, 5, (880, 3200)),
        ("3", "1"): (3, (2640, 7680), 1920, (2544, 1800), 4, 6, (880, 2560)),
        ("1.25", "0.9"): (Fraction(9, 8), (990, 7920), 720, (954, 675), 11, 2, (792, 6336)),
        ("1.25", "1.1"): (Fraction(11, 8), (1210, 7920), 880, (1166, 825), 9, 3, (968, 6336)),
    }

    def test_the_columns_at_the_scales_used(self):
        self.assertEqual(set(self.CASES), set(shots.SETTINGS))
        for (dsf, zoom), (scale, size, step, frame, per, count, window) in self.CASES.items():
            with self.subTest(dsf=dsf, zoom=zoom):
                col = shots.column(dsf, zoom, 21, 8000)
                self.assertEqual((col.scale, (col.width, col.height), col.step, (col.frame_width, col.frame_height),
                                  col.per, col.launches, col.window), (scale, size, step, frame, per, count, window))
                # Chromium draws the CSS window at the device scale factor.
                self.assertEqual((col.width, col.height), tuple(v * Fraction(dsf) for v in col.window))

    def test_a_scale_where_frames_start_between_device_pixels_is_refused(self):
        for dsf, zoom, said in (("1.2", "1.01", "1.212"), ("1.333", "1", "1.333"), ("1.5", "1.003", "1.5045")):
            with self.subTest(dsf=dsf, zoom=zoom):
                with self.assertRaisesRegex(ValueError, f"^at scale {said} frames start between device pixels$"):
                    shots.column(dsf, zoom, 21, 8000)

    def test_forced_colours_keep_the_geometry_and_name_the_launches_apart(self):
        plain = shots.column("1", "1", 21, 8000)
        for dsf, zoom, colours in shots.FORCED_SETTINGS:
            with self.subTest(colours=colours):
                col = shots.column(dsf, zoom, 21, 8000, colours)
                self.assertEqual((col.width, col.height, col.step, col.per, col.launches, col.window),
                                 (plain.width, plain.height, plain.step, plain.per, plain.launches, plain.window))
                todo = shots.launches([col], 21)
                self.assertEqual([l.name for l in todo], [f"d1_z1_{colours}_0", f"d1_z1_{colours}_1"])
                self.assertEqual(str(todo[1]), f"Chromium at 1 x 1 forced to {colours}, frames 13..21")
        with self.assertRaisesRegex(ValueError, "^no profile stands for Chromium forced to hdr10$"):
            shots.column("1", "1", 21, 8000, "hdr10")

    def test_max_side_splits_the_frames_into_launches(self):
        cases = [
            # count, max side, frames a window, (first, last) of each launch at scale 3 (step 1920)
            (21, 8000, 4, [(0, 4), (4, 8), (8, 12), (12, 16), (16, 20), (20, 21)]),
            (8, 7680, 4, [(0, 4), (4, 8)]),
            (8, 7679, 3, [(0, 3), (3, 6), (6, 8)]),
            (3, 1000, 1, [(0, 1), (1, 2), (2, 3)]),  # a window smaller than a place still shows one
            (2, 100000, 2, [(0, 2)]),  # never more places than frames
        ]
        for count, side, per, spans in cases:
            with self.subTest(count=count, side=side):
                col = shots.column("3", "1", count, side)
                self.assertEqual(col.per, per)
                todo = shots.launches([col], count)
                self.assertEqual([(l.first, l.last) for l in todo], spans)
                self.assertEqual([l.part for l in todo], list(range(len(spans))))

    def test_launches_go_setting_by_setting_each_named_apart(self):
        columns = [shots.column(d, z, 21, 8000) for d, z in shots.SETTINGS]
        todo = shots.launches(columns, 21)
        self.assertEqual(len(todo), sum(c.launches for c in columns))
        self.assertEqual(len({l.name for l in todo}), len(todo))
        self.assertEqual([l.column for l in todo], sorted((l.column for l in todo), key=columns.index))
        self.assertEqual(str(todo[-1]), "Chromium at 1.25 x 1.1, frames 19..21")
        self.assertEqual(todo[-1].name, "d1.25_z1.1_2")


class PageTest(unittest.TestCase):
    def test_frames_in_a_column_zoomed_only_off_one(self):
        plain = shots.page(["a.png", "b.png"], "1")
        self.assertIn("body {  }", plain)
        self.assertIn("margin-bottom: 40px;", plain)
        self.assertEqual(plain.count("<img "), 2)
        self.assertLess(plain.index('<img src="../frames/a.png">'), plain.index('<img src="../frames/b.png">'))
        self.assertTrue(plain.endswith("</body></html>\n"))
        self.assertIn("body { zoom: 0.9; }", shots.page(["a.png"], "0.9"))


class CutTest(unittest.TestCase):
    # A small column: places 5 device pixels apart, frames 3 x 3 in a window 4 wide.
    COL = shots.Column("1", "1", Fraction(1), 4, 5, 3, 3, 3, 1)

    def test_each_frame_is_cut_from_the_top_of_its_place(self):
        picture = screenshot(self.COL, 3)
        self.assertEqual(shots.cut(picture, self.COL, 3), [frame_of(self.COL, i) for i in range(3)])

    def test_a_last_launch_with_fewer_frames_cuts_only_those(self):
        self.assertEqual(shots.cut(screenshot(self.COL, 2), self.COL, 2), [frame_of(self.COL, i) for i in range(2)])

    def test_the_bottom_strip_must_be_all_grey(self):
        col = self.COL
        cases = [
            (screenshot(col, 3), True),
            (screenshot(col, 2), True),  # the last place empty: grey too
            (screenshot(col, 3, spoil=(3, 14)), False),  # the strip's last row
            (screenshot(col, 3, spoil=(0, 13)), False),  # black is not the page's grey
            (screenshot(col, 3, spoil=(3, 9)), True),  # between two places
            (pictures.crop(screenshot(col, 3), 4, 14), False),  # a window drawn short
        ]
        for i, (picture, painted) in enumerate(cases):
            with self.subTest(case=i):
                self.assertEqual(shots.painted_to_bottom(picture, col), painted)


class ManifestTest(unittest.TestCase):
    def test_the_shot_and_its_setting_come_before_the_frames_own_line(self):
        frame = ('{"frame": "board_1.png", "kind": "board", "screen": "level", "row": null, "caption": null, '
                 '"seed": 1, "board": ["ABCDEFG"], "letter_size": [24, 30]}')
        cases = [
            (("1", "1"), '{"shot": "shots/board_1_d1_z1.bmp", "dsf": 1, "zoom": 1, "scale": 1, "width": 848, '
                         '"height": 600, '),
            (("1.25", "1.1"), '{"shot": "shots/board_1_d1.25_z1.1.bmp", "dsf": 1.25, "zoom": 1.1, "scale": 1.375, '
                              '"width": 1166, "height": 825, '),
        ]
        for (dsf, zoom), head in cases:
            with self.subTest(dsf=dsf, zoom=zoom):
                line = shots.manifest_line(json.loads(frame), shots.column(dsf, zoom, 21, 8000))
                self.assertEqual(line, head + frame[1:])
        # Forced colours: what Chromium was forced to, and the profile that stands for it.
        line = shots.manifest_line(json.loads(frame), shots.column("1", "1", 21, 8000, "rec2020"))
        self.assertEqual(line, '{"shot": "shots/board_1_d1_z1_rec2020.bmp", "dsf": 1, "zoom": 1, "scale": 1, '
                               '"width": 848, "height": 600, "colours": "rec2020", "display": "forced rec2020", '
                               '"profile": "profiles/forced-rec2020.icc", ' + frame[1:])


def fake_chromium(folder, body):
    """An executable shell script standing in for Chromium."""
    path = Path(folder) / "chromium"
    path.write_text("#!/bin/sh\n" + body)
    path.chmod(path.stat().st_mode | stat.S_IXUSR)
    return str(path)


def alive(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


class LaunchTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        self.png, self.log = self.folder / "shot.png", self.folder / "shot.log"
        self.told = []

    def take(self, body, tries=3, seconds=30, grace=5):
        command = [fake_chromium(self.folder, body), str(self.png)]
        shots.take(command, str(self.png), str(self.log), seconds, tries, "Chromium at 3 x 1, frames 1..4",
                   grace=grace, report=self.told.append)

    def test_a_launch_that_hangs_is_ended_and_tried_again(self):
        # Hangs the first time, in a child that ignores the polite end.
        self.take(f"""n=$(cat {self.folder}/n 2>/dev/null || echo 0); echo $((n + 1)) >{self.folder}/n
if [ "$n" = 0 ]; then trap '' TERM; sleep 60 & echo $! >{self.folder}/pid; wait; fi
echo picture >"$1"
""", seconds=1, grace=0.5)
        self.assertEqual((self.folder / "n").read_text(), "2\n")
        self.assertEqual(len(self.told), 1)
        self.assertEqual(self.told[0], "Chromium at 3 x 1, frames 1..4: no picture in try 1 (ended after 1 s)")
        hung = int((self.folder / "pid").read_text())
        for _ in range(50):  # its parent reaps it
            if not alive(hung):
                break
            time.sleep(0.1)
        self.assertFalse(alive(hung))

    def test_each_try_is_given_longer_than_the_one_before(self):
        # Hangs for 1.2 s every time: past the first try's 1 s, within the second's 1.5 s.
        self.take(f"""n=$(cat {self.folder}/n 2>/dev/null || echo 0); echo $((n + 1)) >{self.folder}/n
sleep 1.2; echo picture >"$1"
""", seconds=1, grace=0.5)
        self.assertEqual((self.folder / "n").read_text(), "2\n")
        self.assertEqual(self.told, ["Chromium at 3 x 1, frames 1..4: no picture in try 1 (ended after 1 s)"])
        self.assertEqual([shots.try_seconds(20, n) for n in (1, 2, 3, 5)], [20, 30, 40, 60])

    def test_stopping_ends_the_launches_running_and_starts_no_other(self):
        self.addCleanup(shots._stopping.clear)
        errors = []

        def launch():
            try:
                self.take(f"echo $$ >{self.folder}/pid; exec sleep 60\n", tries=5, seconds=60)
            except shots.ShotError as error:
                errors.append(str(error))

        worker = threading.Thread(target=launch)
        worker.start()
        pid = self.folder / "pid"
        while not (pid.exists() and pid.read_text().strip()):
            time.sleep(0.05)
        shots.stop_all()
        worker.join(30)
        self.assertFalse(worker.is_alive())
        self.assertEqual(errors, ["stopped"])
        self.assertEqual([t.splitlines()[0] for t in self.told],
                         ["Chromium at 3 x 1, frames 1..4: no picture in try 1 (exit code -9)"])
        self.assertFalse(alive(int(pid.read_text())))

    def test_a_launch_failing_every_try_is_a_clear_error(self):
        cases = [
            ("echo starting; echo 'no display here' >&2; exit 1\n", "(exit code 1)"),
            ("exit 0\n", "(exit code 0)"),  # no picture taken
            (': >"$1"\n', "(exit code 0)"),  # an empty one
            ('echo picture >"$1"; exit 1\n', "(exit code 1)"),  # a picture, but Chromium failed
        ]
        for body, why in cases:
            with self.subTest(body=body):
                self.told.clear()
                with self.assertRaisesRegex(shots.ShotError, "^Chromium at 3 x 1, frames 1..4: no picture in 3 tries$"):
                    self.take(body)
                self.assertEqual([t.splitlines()[0] for t in self.told],
                                 [f"Chromium at 3 x 1, frames 1..4: no picture in try {n} {why}" for n in (1, 2, 3)])
        # The end of the log comes with each try's complaint.
        self.told.clear()
        with self.assertRaises(shots.ShotError):
            self.take(cases[0][0], tries=1)
        self.assertEqual(self.told[0].splitlines()[1:], ["starting", "no display here"])


class ShootTest(unittest.TestCase):
    """Launches through a stand-in Chromium that saves a prepared screenshot."""

    def setUp(self):
        self.out = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.out)
        for folder in ("frames", "shots", "work"):
            (self.out / folder).mkdir()
        self.names = ["a.png", "b.png", "c.png"]

    def chromium(self, col, frames, spoil=None, fail_on=None):
        fixture = self.out / f"fixture_{frames}.png"
        fixture.write_bytes(pictures_test.png_bytes(screenshot(col, frames, spoil), [0]))
        fail = f'case "$*" in *{fail_on}*) exit 1;; esac\n' if fail_on else ""
        return fake_chromium(self.out, f"""echo "$@" >>{self.out}/arguments
{fail}for a; do case $a in --screenshot=*) cp {fixture} "${{a#--screenshot=}}";; esac; done
""")

    def test_a_screenshot_is_cut_into_bitmaps_of_its_frames(self):
        col = shots.column("1", "1", 3, 1280)
        todo = shots.launches([col], 3)
        options = shots.Options(chromium=self.chromium(col, 2), tries=1)
        shots.shoot(todo[0], self.names, self.out, options)
        for i, name in enumerate(self.names[:2]):
            with open(self.out / shots.shot_path(name, col), "rb") as f:
                self.assertEqual(pictures.read_bmp(f.read()), frame_of(col, i))
        arguments = (self.out / "arguments").read_text().split()
        self.assertIn("--window-size=880,1280", arguments)
        self.assertIn("--force-device-scale-factor=1", arguments)
        self.assertEqual(arguments[-1], f"file://{self.out}/work/d1_z1_0.html")
        self.assertEqual(sorted(os.listdir(self.out / "work")), ["d1_z1_0.html", "d1_z1_0.log"])

    def test_a_forced_launch_tells_chromium_its_colours(self):
        col = shots.column("1", "1", 3, 1280, "display-p3-d65")
        options = shots.Options(chromium=self.chromium(col, 2), tries=1)
        shots.shoot(shots.launches([col], 3)[0], self.names, self.out, options)
        arguments = (self.out / "arguments").read_text().split()
        self.assertIn("--force-color-profile=display-p3-d65", arguments)
        self.assertEqual(arguments[-1], f"file://{self.out}/work/d1_z1_display-p3-d65_0.html")
        self.assertEqual(sorted(os.listdir(self.out / "shots")),
                         ["a_d1_z1_display-p3-d65.bmp", "b_d1_z1_display-p3-d65.bmp"])
        # An unforced launch is not.
        (self.out / "arguments").unlink()
        plain = shots.column("1", "1", 3, 1280)
        shots.shoot(shots.launches([plain], 3)[0], self.names, self.out, shots.Options(self.chromium(plain, 2),
                                                                                         tries=1))
        self.assertNotIn("--force-color-profile", (self.out / "arguments").read_text())

    def test_a_wrong_screenshot_is_refused(self):
        col = shots.column("1", "1", 3, 1280)
        other = shots.column("1", "1", 3, 640)
        launch = shots.launches([col], 3)[0]
        cases = [
            ((other, 1, None), "^Chromium at 1 x 1 drew 880x640, not 880x1280$"),
            ((col, 2, (870, 1279)), "^Chromium at 1 x 1 left the bottom of its window unpainted$"),
        ]
        for drawn, error in cases:
            with self.subTest(error=error):
                options = shots.Options(chromium=self.chromium(*drawn), tries=1)
                with self.assertRaisesRegex(shots.ShotError, error):
                    shots.shoot(launch, self.names, self.out, options)

    def test_a_failed_launch_is_counted_and_the_others_go_on(self):
        col = shots.column("1", "1", 3, 640)
        options = shots.Options(chromium=self.chromium(col, 1, fail_on="d1_z1_1.html"), tries=2)
        told = io.StringIO()
        with redirect_stderr(told):
            failed = shots.shoot_all(shots.launches([col], 3), self.names, self.out, options)
        self.assertEqual(failed, 1)
        self.assertEqual(sorted(os.listdir(self.out / "shots")), ["a_d1_z1.bmp", "c_d1_z1.bmp"])
        self.assertIn("Chromium at 1 x 1, frames 2..2: no picture in 2 tries", told.getvalue())
        self.assertIn("no picture in try 2 (exit code 1)", told.getvalue())


if __name__ == "__main__":
    unittest.main()
