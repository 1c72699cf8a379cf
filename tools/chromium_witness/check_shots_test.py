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

    def test_device_size_rounds_each_side(self):
        self.assertEqual(check_shots.device_size(1.25), (1060, 750))
        self.assertEqual(check_shots.device_size(1.1), (933, 660))
        self.assertEqual(check_shots.device_size(1.125), (954, 675))


# Answers as quill-inspect would, from a JSON file beside the picture named
# like it: PICTURE.bmp.answer holds the object to print, or nothing for a
# picture the program cannot read.
FAKE_INSPECT = """\
import os, sys
answer = sys.argv[1] + ".answer"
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

    def add_shot(self, name, found, picture, kind="board"):
        """A shot at scale 1 of the frame; `found` what quill-inspect says of it, None for a refusal."""
        shot = board_shot(1) if kind == "board" else screen_shot(14, 1)
        shot.update({"shot": f"shots/{name}.bmp", "width": picture[0], "height": picture[1], "frame": "board_1.png",
                     "letter_size": [24, 30], "letter_boxes": [[317, 72], [317, 143]]})
        path = os.path.join(self.folder, shot["shot"])
        with open(path, "wb") as f:
            f.write(pictures_test.bmp_bytes(picture))
        with open(path + ".answer", "w") as f:
            f.write("" if found is None else json.dumps(found))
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
