import json
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from chromium_witness import display_shots
from chromium_witness import profiles

GREY = bytes(display_shots.GREY)
W, H = display_shots.GAME_WIDTH, display_shots.GAME_HEIGHT


def screen(grid, count, samples=None, spoil=None):
    """A screen as the page draws it: the page's grey, frame i's pixels all
    (i, 100, 200), the samples in `samples`' colours when given; `spoil` an
    (x, y) painted black."""
    rows = [bytearray(GREY * grid.width) for _ in range(grid.height)]
    for i in range(count):
        x, y = grid.place(i)
        for row in rows[y:y + H]:
            row[3 * x:3 * (x + W)] = bytes((i, 100, 200)) * W
    if samples:
        for k, colour in enumerate(samples):
            left = display_shots.SAMPLE_LEFT + display_shots.SAMPLE * k
            for row in rows[display_shots.SAMPLE_TOP:display_shots.SAMPLE_TOP + display_shots.SAMPLE]:
                row[3 * left:3 * (left + display_shots.SAMPLE)] = bytes(colour) * display_shots.SAMPLE
    if spoil:
        x, y = spoil
        rows[y][3 * x:3 * x + 3] = b"\0\0\0"
    return grid.width, grid.height, [bytes(r) for r in rows]


class GridTest(unittest.TestCase):
    def test_frames_fill_rows_of_four(self):
        cases = [
            # frames, screen size, places of frames 0, 3, 4 and the last
            (21, (3520, 3840), [(0, 0), (2640, 0), (0, 640), (0, 3200)]),
            (4, (3520, 640), [(0, 0), (2640, 0), (0, 640), (2640, 0)]),
            (2, (1760, 640), [(0, 0), (2640, 0), (0, 640), (880, 0)]),  # never wider than the frames
        ]
        for count, size, places in cases:
            with self.subTest(count=count):
                grid = display_shots.Grid(count)
                self.assertEqual((grid.width, grid.height), size)
                self.assertEqual([grid.place(i) for i in (0, 3, 4, count - 1)], places)

    def test_the_page_places_each_frame_and_shows_the_samples_only_once_loaded(self):
        grid = display_shots.Grid(5)
        html = display_shots.page(["a.png", "b.png", "c.png", "d.png", "e.png"], grid)
        self.assertIn('<img src="../frames/a.png" style="left: 0px; top: 0px">', html)
        self.assertIn('<img src="../frames/e.png" style="left: 0px; top: 640px">', html)
        self.assertIn("width: 3520px; height: 1280px;", html)
        self.assertIn("#samples { display: none; }", html)
        self.assertIn("onload=\"document.getElementById('samples').style.display = 'block'\"", html)
        self.assertIn("left: 8px; background: rgb(255, 0, 0)", html)
        self.assertIn("left: 32px; background: rgb(224, 198, 142)", html)


class ScreenCheckTest(unittest.TestCase):
    GRID = display_shots.Grid(2)
    SEEN = [(234, 51, 35), (117, 251, 76), (0, 0, 245), (220, 199, 149)]

    def test_the_samples_are_read_only_once_they_show(self):
        cases = [
            (screen(self.GRID, 2, self.SEEN), self.SEEN),
            (screen(self.GRID, 2), None),  # the page's grey: not loaded yet
            (screen(self.GRID, 2, [(255, 255, 255)] * 4), None),  # a blank window
            (screen(self.GRID, 2, self.SEEN, spoil=(display_shots.SAMPLE_LEFT + 3, display_shots.SAMPLE_TOP + 7)),
             None),  # a sample half drawn
        ]
        for i, (picture, seen) in enumerate(cases):
            with self.subTest(case=i):
                self.assertEqual(display_shots.samples_seen(picture), seen)
        self.assertIsNone(display_shots.samples_seen((20, 20, [GREY * 20] * 20)))  # a screen too small

    def test_samples_agree_within_one(self):
        self.assertTrue(display_shots.samples_agree(self.SEEN, [(235, 50, 35)] + self.SEEN[1:]))
        self.assertFalse(display_shots.samples_agree(self.SEEN, [(236, 51, 35)] + self.SEEN[1:]))
        self.assertFalse(display_shots.samples_agree(list(display_shots.SAMPLES), self.SEEN))

    def test_the_margins_must_be_grey_and_the_frames_are_cut_from_their_places(self):
        grid = self.GRID
        good = screen(grid, 2, self.SEEN)
        self.assertTrue(display_shots.margins_grey(good, grid, 2))
        frames = display_shots.cut(good, grid, 2)
        self.assertEqual([(f[0], f[1], len(f[2])) for f in frames], [(W, H, H)] * 2)
        self.assertEqual([f[2][0][:3] for f in frames], [bytes((0, 100, 200)), bytes((1, 100, 200))])
        self.assertEqual({row for f in frames for row in f[2]},
                         {bytes((0, 100, 200)) * W, bytes((1, 100, 200)) * W})
        for spoil in ((W, 0), (2 * 880 - 1, H - 1), (0, H), (880, 639)):
            with self.subTest(spoil=spoil):
                self.assertFalse(display_shots.margins_grey(screen(grid, 2, self.SEEN, spoil), grid, 2))
        # A screen of another size: the window elsewhere, or the screen taken wrong.
        width, height, rows = good
        self.assertFalse(display_shots.margins_grey((width, height - 1, rows[:-1]), grid, 2))


class ManifestTest(unittest.TestCase):
    def test_a_line_is_a_shot_at_scale_1_with_its_monitor(self):
        frame = {"frame": "screen_01.png", "kind": "screen", "screen": "continue game", "row": 1}
        line = json.loads(display_shots.manifest_line(frame, profiles.MONITORS[0]))
        self.assertEqual(line, {"shot": "shots/screen_01_p3-laptop.bmp", "dsf": 1, "zoom": 1, "scale": 1,
                                "width": 848, "height": 600, "colours": "p3-laptop", "display": "P3 laptop",
                                "profile": "profiles/p3-laptop.icc", **frame})


@unittest.skipUnless(shutil.which("Xvfb") and shutil.which("xprop"), "Xvfb or xprop is not installed")
class RootWindowTest(unittest.TestCase):
    def test_the_whole_profile_lands_on_the_root_window_and_the_screen_reads_back(self):
        work = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, work)
        data = profiles.profile_bytes(profiles.MONITORS[0])
        self.assertGreater(len(data), 64)  # more than xprop -set keeps
        with display_shots.Screen(32, 16, work / "xvfb.log") as shown:
            shown.set_profile(data)
            told = subprocess.run(["xprop", "-root", "_ICC_PROFILE"], env=shown.env, capture_output=True,
                                  text=True, check=True).stdout
            peek = display_shots.Peek(shown.display)
            try:
                width, height, rows = peek.copy(32, 16)
            finally:
                peek.close()
        self.assertEqual(told, "_ICC_PROFILE(CARDINAL) = " + ", ".join(map(str, data)) + "\n")
        self.assertEqual((width, height, [len(r) for r in rows]), (32, 16, [96] * 16))


if __name__ == "__main__":
    unittest.main()
