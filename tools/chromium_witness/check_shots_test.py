import io
import json
import os
import shutil
import stat
import sys
import tempfile
import unittest

from chromium_witness import check_shots
from chromium_witness import pictures_test

BOARD = ["ABCDEFG", "HIJKLMNO", "PQRSTUV", "WXYZABCD", "EFGHIJK", "LMNOPQRS", "TUVWXYZ"]


def screen_shot(row=11, scale=1.25):
    return {"shot": "shots/s.bmp", "dsf": scale, "zoom": 1, "scale": scale, "kind": "screen", "screen": "title",
            "row": row, "board": None}


def board_shot(scale=1.25):
    return {"shot": "shots/b.bmp", "dsf": scale, "zoom": 1, "scale": scale, "kind": "board", "screen": "level",
            "row": None, "board": list(BOARD)}


def with_letters(changes):
    """BOARD with (col, row, letter) changes, columns and rows from 1."""
    board = [list(c) for c in BOARD]
    for col, row, letter in changes:
        board[col - 1][row - 1] = letter
    return ["".join(c) for c in board]


class JudgeTest(unittest.TestCase):
    def test_screens(self):
        cases = [
            ({"row": 11, "scale": 1.25}, "ok"),
            ({"row": 11}, "wrong"),  # named without its scale
            ({"row": 11, "scale": None}, "wrong"),
            ({"row": None, "scale": 1.25}, "nothing"),
            ({"row": None}, "nothing"),
            ({"row": 12, "scale": 1.25}, "wrong"),
            ({"row": 11, "scale": 1.0}, "wrong"),
        ]
        for found, verdict in cases:
            with self.subTest(found=found):
                self.assertEqual(check_shots.judge(screen_shot(), found)[0], verdict)
        self.assertIn("no scale", check_shots.judge(screen_shot(), {"row": 11})[1])
        self.assertIn("no scale", check_shots.judge(screen_shot(), {"row": 11, "scale": None})[1])

    def test_boards(self):
        unread = ["." * len(c) for c in BOARD]
        cases = [
            ({"row": None, "board": BOARD, "scale": 1.26}, "ok"),
            ({"row": None, "board": with_letters([(2, 8, ".")]), "scale": 1.25}, "partial"),
            ({"row": None, "board": with_letters([(2, 8, ".")])}, "wrong"),  # read without a scale
            ({"row": None, "board": unread}, "nothing"),
            ({"row": None, "board": with_letters([(2, 8, "."), (7, 1, "O")])}, "wrong"),
            ({"row": 12, "board": BOARD}, "wrong"),
            ({"row": None, "board": BOARD[:6]}, "wrong"),
            ({"row": None, "board": BOARD, "scale": 1.5}, "wrong"),
        ]
        for found, verdict in cases:
            with self.subTest(found=found):
                self.assertEqual(check_shots.judge(board_shot(), found)[0], verdict)
        _, why = check_shots.judge(board_shot(), {"row": None, "board": with_letters([(7, 1, "O")]), "gate": "ok"})
        self.assertIn("51/52 letters", why)
        self.assertIn("7,1 O for T", why)

    def test_a_reading_with_the_profile_must_say_so(self):
        profiled = {"colours": "display profile Witness P3 laptop, P3-like"}
        cases = [
            (screen_shot(), {"row": 11, "scale": 1.25, **profiled}, "ok"),
            (screen_shot(), {"row": 12, "scale": 1.25, **profiled}, "wrong"),
            (screen_shot(), {"row": None, **profiled}, "nothing"),
            (screen_shot(), {"row": 11, "scale": 1.25, "colours": "sRGB"}, "error"),  # the profile not taken
            (screen_shot(), {"row": 11, "scale": 1.25}, "error"),  # a quill-inspect that does not say
            (board_shot(), {"row": None, "board": BOARD, "scale": 1.25, **profiled}, "ok"),
        ]
        for shot, found, verdict in cases:
            with self.subTest(found=found):
                self.assertEqual(check_shots.judge_with_profile(shot, found)[0], verdict)
        self.assertIn("display profile Witness P3 laptop, P3-like",
                      check_shots.judge_with_profile(screen_shot(), {"row": 11, "scale": 1.25, **profiled})[1])

    def test_a_reading_without_the_profile_fails_only_on_a_screen_named_as_another(self):
        cases = [
            (screen_shot(), {"row": 11, "scale": 1.25, "colours": "sRGB"}, "ok"),
            (screen_shot(), {"row": None, "colours": "sRGB"}, "nothing"),
            (screen_shot(), {"row": 13, "scale": 0.9375, "colours": "sRGB"}, "wrong"),
            (screen_shot(), {"row": 11, "colours": "sRGB"}, "misread"),  # named right, but without a scale
            (screen_shot(), {"row": 11, "scale": 1.25, "colours": "display profile X, P3-like"}, "error"),
            (board_shot(), {"row": None, "board": BOARD, "scale": 1.25}, "ok"),
            (board_shot(), {"row": None, "board": BOARD}, "misread"),  # letters read, the gate shut
            (board_shot(), {"row": None, "board": with_letters([(7, 1, "O")]), "scale": 1.25}, "misread"),
            (board_shot(), {"row": 14, "board": BOARD}, "wrong"),
        ]
        for shot, found, verdict in cases:
            with self.subTest(kind=shot["kind"], found=found):
                self.assertEqual(check_shots.judge_without_profile(shot, found)[0], verdict)
        self.assertEqual(check_shots.judge_without_profile(board_shot(), {"row": 14, "board": BOARD})[1],
                         "row 14 on a level")

    def test_device_size_rounds_each_side(self):
        self.assertEqual(check_shots.device_size(1.25), (1060, 750))
        self.assertEqual(check_shots.device_size(1.1), (933, 660))
        self.assertEqual(check_shots.device_size(1.125), (954, 675))


# Answers as quill-inspect would, from a JSON file beside the picture named
# like it: PICTURE.bmp.answer holds the object to print, or nothing for a
# picture the program cannot read; PICTURE.bmp.profiled.answer when read with
# a display profile, which must exist.
FAKE_INSPECT = """\
import os, sys
answer = sys.argv[1] + ".answer"
if "--display-profile" in sys.argv:
    profile = sys.argv[sys.argv.index("--display-profile") + 1]
    if not os.path.exists(profile):
        sys.exit("quill-inspect: no profile " + profile)
    answer = sys.argv[1] + ".profiled.answer"
text = open(answer).read() if os.path.exists(answer) else ""
if not text:
    sys.stderr.write("quill-inspect: " + sys.argv[1] + ": not a bitmap this tool can read\\n")
    sys.exit(2)
print(text)
"""


class RunTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)
        os.makedirs(os.path.join(self.folder, "frames"))
        os.makedirs(os.path.join(self.folder, "shots"))
        self.inspect = os.path.join(self.folder, "quill-inspect")
        with open(self.inspect, "w") as f:
            f.write(f"#!{sys.executable}\n" + FAKE_INSPECT)
        os.chmod(self.inspect, os.stat(self.inspect).st_mode | stat.S_IEXEC)
        # One picture of the game: a level with a black bar in the first letter box.
        self.frame = pictures_test.picture_of(
            848, 600, lambda x, y: (0, 0, 0) if 320 <= x < 324 and 72 <= y < 102 else (224, 198, 142))
        with open(os.path.join(self.folder, "frames", "board_1.png"), "wb") as f:
            f.write(pictures_test.png_bytes(self.frame, [0]))
        self.lines = []

    def add_shot(self, name, found, picture, kind="board", profiled=None):
        """A shot at scale 1 of the frame; `found` what quill-inspect says of it, None for a refusal;
        `profiled`, when given, what it says with the display profile of a P3 laptop."""
        shot = board_shot(1) if kind == "board" else screen_shot(14, 1)
        shot.update({"shot": f"shots/{name}.bmp", "width": picture[0], "height": picture[1], "frame": "board_1.png",
                     "letter_size": [24, 30], "letter_boxes": [[317, 72], [317, 143]]})
        path = os.path.join(self.folder, shot["shot"])
        with open(path, "wb") as f:
            f.write(pictures_test.bmp_bytes(picture))
        with open(path + ".answer", "w") as f:
            f.write("" if found is None else json.dumps(found))
        if profiled is not None:
            shot.update({"colours": "p3-laptop", "display": "P3 laptop", "profile": "profiles/p3-laptop.icc"})
            with open(path + ".profiled.answer", "w") as f:
                f.write(json.dumps(profiled))
        self.lines.append(json.dumps(shot))

    def run_check(self, measure=True):
        manifest = os.path.join(self.folder, "shots.jsonl")
        with open(manifest, "w") as f:
            f.write("\n".join(self.lines) + "\n")
        out = io.StringIO()
        code = check_shots.run(manifest, self.inspect, measure, out)
        return code, out.getvalue()

    def test_good_shots_pass_and_are_measured(self):
        self.add_shot("good", {"scale": 1, "row": None, "board": BOARD, "gate": "ok"}, self.frame)
        self.add_shot("menu", {"scale": 1, "row": 14}, self.frame, kind="screen")
        code, text = self.run_check()
        self.assertEqual(code, 0, text)
        self.assertIn("ok       shots/good.bmp  1  level  52/52 letters", text)
        self.assertIn("within5 100.0%", text)
        # The table's row for scale 1: two shots, both ok, every pixel and tile agreeing.
        row = [line for line in text.splitlines() if line.startswith("1  ")]
        self.assertEqual(row, ["1  848x600  2  2  0  0  0  0  100.0  100.0  100.0  100.0  100.0  100.0"])

    def test_a_wrong_letter_or_a_refused_picture_fails_and_nothing_found_does_not(self):
        self.add_shot("blank", {"row": None, "board": ["." * len(c) for c in BOARD]}, self.frame)
        code, text = self.run_check(measure=False)
        self.assertEqual(code, 0, text)
        self.assertIn("nothing  shots/blank.bmp", text)
        self.add_shot("wrong", {"row": None, "board": with_letters([(1, 1, "B")])}, self.frame)
        self.add_shot("refused", None, self.frame)
        code, text = self.run_check(measure=False)
        self.assertEqual(code, 1, text)
        self.assertIn("wrong    shots/wrong.bmp", text)
        self.assertIn("error    shots/refused.bmp  1  level  quill-inspect:", text)
        self.assertIn("3 shots, 2 wrong or in error", text)

    def test_a_displays_shots_are_read_with_and_without_its_profile(self):
        os.makedirs(os.path.join(self.folder, "profiles"))
        with open(os.path.join(self.folder, "profiles", "p3-laptop.icc"), "wb") as f:
            f.write(b"a profile")
        p3 = {"colours": "display profile Witness P3 laptop, P3-like"}
        srgb = {"colours": "sRGB"}
        misread = with_letters([(7, 1, "O"), (2, 8, ".")])
        self.add_shot("menu", {"row": None, **srgb}, self.frame, kind="screen", profiled={"scale": 1, "row": 14, **p3})
        self.add_shot("other", {"row": 13, "scale": 0.9375, **srgb}, self.frame, kind="screen",
                      profiled={"scale": 1, "row": 14, **p3})
        self.add_shot("board", {"row": None, "board": misread, **srgb}, self.frame,
                      profiled={"scale": 1, "row": None, "board": BOARD, **p3})
        self.add_shot("plain", {"scale": 1, "row": None, "board": BOARD}, self.frame)  # sRGB: read once
        code, text = self.run_check(measure=False)
        self.assertEqual(code, 1, text)
        lines = text.splitlines()
        self.assertIn("ok       shots/menu.bmp  1 P3 laptop  title  display profile Witness P3 laptop, P3-like", lines)
        self.assertIn("nothing  shots/menu.bmp  1 P3 laptop  title  without profile  no row", lines)
        self.assertIn("wrong    shots/other.bmp  1 P3 laptop  title  without profile  row 13 for 14", lines)
        self.assertIn("misread  shots/board.bmp  1 P3 laptop  level  without profile  50/52 letters, gate None, "
                      "7,1 O for T", lines)
        self.assertEqual(sum("shots/plain.bmp" in line for line in lines), 1)
        table = lines[lines.index("display  reading  named right  named as another  boards read  letters  errors"):]
        self.assertEqual(table[1:3], ["P3 laptop  with its profile  2/2  0  1/1  52/52  0",
                                      "P3 laptop  without  0/2  1  0/1  50/52  0"])
        self.assertIn("4 shots, 3 of them read again without their display's profile, 1 readings wrong or in error",
                      text)
        # Named right without the profile too: nothing fails.
        self.lines.pop(1)
        code, text = self.run_check(measure=False)
        self.assertEqual(code, 0, text)

    def test_a_profile_missing_is_an_error(self):
        self.add_shot("menu", {"row": 14, "scale": 1, "colours": "sRGB"}, self.frame, kind="screen",
                      profiled={"scale": 1, "row": 14, "colours": "display profile P, P3-like"})
        code, text = self.run_check(measure=False)
        self.assertEqual(code, 1, text)
        self.assertIn("error    shots/menu.bmp  1 P3 laptop  title  quill-inspect: no profile ", text)

    def test_a_smeared_letter_shows_in_the_tile_measures(self):
        # The bar grey on its edges, as smoothing leaves it.
        smeared = pictures_test.picture_of(
            848, 600, lambda x, y: (0, 0, 0) if 321 <= x < 323 and 72 <= y < 102
            else (90, 80, 60) if x in (320, 323) and 72 <= y < 102 else (224, 198, 142))
        self.add_shot("smeared", {"scale": 1, "row": None, "board": BOARD}, smeared)
        code, text = self.run_check()
        self.assertEqual(code, 0, text)
        row = [line.split("  ") for line in text.splitlines() if line.startswith("1  ")][0]
        # Two tiles: one with half its dark pixels kept, one without dark pixels.
        self.assertEqual(row[-3:], ["75.0", "50.0", "75.0"])


if __name__ == "__main__":
    unittest.main()
