import contextlib
import io
import os
import tempfile
import unittest

from wine_checks import click_log_summary

# A short game as the stand-in logs it: through the menus, two words (the
# second with the Qu tile), the level's end, then the game's.
GAME = """\
{"x": 400, "y": 300, "screen": "title", "hit": "Play"}
{"x": 401, "y": 420, "screen": "main menu", "hit": "New Game"}
{"x": 100, "y": 200, "screen": "level", "hit": "tile 1,1"}
{"x": 150, "y": 200, "screen": "level", "hit": "tile 2,1"}
{"x": 200, "y": 200, "screen": "level", "hit": "tile 3,1"}
{"x": 412, "y": 530, "screen": "level", "hit": "submit", "word": "CAT", "accepted": true}
{"x": 100, "y": 250, "screen": "level", "hit": "tile 1,2"}
{"x": 150, "y": 250, "screen": "level", "hit": "tile 2,2"}
{"x": 412, "y": 530, "screen": "level", "hit": "submit", "word": "QI", "accepted": false}
{"x": 380, "y": 450, "screen": "level end 1", "hit": "Continue"}
{"x": 380, "y": 480, "screen": "game over", "hit": "Main Menu"}
"""


def summary(text, width=800, height=600):
    return click_log_summary.summarize(text.splitlines(keepends=True), width, height)


class SummarizeTest(unittest.TestCase):
    def test_a_game_counted(self):
        counts, problems = summary(GAME)
        self.assertEqual(counts, {"clicks": 11, "tiles": 5, "submits": 2, "accepted": 1, "buttons": 4, "wasted": 0,
                                  "wasted_runs": 0, "longest_wasted_run": 0, "outside": 0, "short_submits": 0, "level_ends": 1, "games": 1, "bad_lines": 0})
        self.assertEqual(problems, [])

    def test_faults_are_counted_and_named_by_line(self):
        cases = [
            # what, the log, the counts that show it, the start of the problem shown
            ("a click right of the game", '{"x": 800, "y": 10, "screen": "level", "hit": "tile 8,1"}\n',
             {"outside": 1, "tiles": 1}, "line 1, outside the game area"),
            ("a click below the game", '{"x": 10, "y": 600, "screen": "level", "hit": null}\n',
             {"outside": 1, "wasted": 1}, "line 1, outside the game area"),
            ("a click left of the game", '{"x": -1, "y": 10, "screen": "title", "hit": "Play"}\n',
             {"outside": 1, "buttons": 1}, "line 1, outside the game area"),
            ("a click that hit nothing", '{"x": 5, "y": 5, "screen": "level", "hit": null}\n',
             {"wasted": 1}, "line 1, hit nothing"),
            ("a line that is not JSON", "Quill was here\n", {"bad_lines": 1, "clicks": 0},
             "line 1, not a click record: Quill was here"),
            ("a record without its hit", '{"x": 5, "y": 5, "screen": "level"}\n', {"bad_lines": 1, "clicks": 0},
             "line 1, not a click record"),
            ("JSON that is no record", "[1, 2]\n", {"bad_lines": 1, "clicks": 0}, "line 1, not a click record"),
        ]
        for what, log, expected, problem in cases:
            with self.subTest(what):
                counts, problems = summary(log)
                self.assertEqual({name: counts[name] for name in expected}, expected)
                self.assertEqual(len(problems), sum(expected.get(n, 0) for n in ("outside", "wasted", "bad_lines")))
                self.assertTrue(problems[0].startswith(problem), problems)

    def test_clicks_that_hit_nothing_are_counted_in_runs_on_one_screen(self):
        miss = '{{"x": 5, "y": 5, "screen": "{}", "hit": null}}\n'.format
        hit = '{"x": 100, "y": 200, "screen": "level", "hit": "tile 1,1"}\n'
        cases = [
            ("none", hit, 0, 0),
            ("two in a row", miss("title") * 2, 1, 2),
            ("a hit between", miss("title") + hit + miss("title") * 3, 2, 3),
            ("another screen", miss("title") * 2 + miss("level end 1"), 2, 2),
        ]
        for what, log, runs, longest in cases:
            with self.subTest(what):
                counts = summary(log)[0]
                self.assertEqual((counts["wasted_runs"], counts["longest_wasted_run"]), (runs, longest))

    def test_the_corners_of_the_game_are_inside(self):
        corners = "".join(f'{{"x": {x}, "y": {y}, "screen": "level", "hit": "tile 1,1"}}\n'
                          for x, y in [(0, 0), (799, 0), (0, 599), (799, 599)])
        self.assertEqual(summary(corners)[0]["outside"], 0)
        self.assertEqual(summary(corners, width=799, height=599)[0]["outside"], 3)

    def test_a_submit_needs_two_tiles_picked_since_the_last_submit_or_button(self):
        tile = '{"x": 100, "y": 200, "screen": "level", "hit": "tile 1,1"}\n'
        submit = '{"x": 412, "y": 530, "screen": "level", "hit": "submit"}\n'
        button = '{"x": 380, "y": 450, "screen": "level end 1", "hit": "Continue"}\n'
        cases = [
            ("no tile", submit, 1),
            ("one tile", tile + submit, 1),
            ("two tiles", tile + tile + submit, 0),
            ("a Submit does not count for the next", tile + tile + submit + submit, 1),
            ("a button clears the tiles picked", tile + tile + button + submit, 1),
        ]
        for what, log, short in cases:
            with self.subTest(what):
                self.assertEqual(summary(log)[0]["short_submits"], short)


class MainTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.log = os.path.join(folder.name, "clicks.jsonl")
        with open(self.log, "w", encoding="utf-8") as f:
            f.write(GAME + '{"x": 900, "y": 5, "screen": "level", "hit": null}\n')

    def run_main(self, *args):
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            try:
                code = click_log_summary.main(list(args))
            except SystemExit as exit:
                code = exit.code
        return code, out.getvalue(), err.getvalue()

    def test_prints_every_count_and_shows_the_faults(self):
        code, out, err = self.run_main("--game", "800x600", self.log)
        self.assertEqual(code, 0)
        self.assertEqual(out.splitlines()[0], "clicks 12")
        self.assertEqual([line.split()[0] for line in out.splitlines()], list(click_log_summary.COUNTS))
        self.assertIn("outside 1\n", out)
        self.assertIn("wasted 1\n", out)
        self.assertEqual(err.count("line 12,"), 2)

    def test_named_counts_on_one_line_in_the_order_asked(self):
        self.assertEqual(self.run_main("--game", "800x600", self.log, "outside", "clicks", "games")[:2],
                         (0, "1 12 1\n"))

    def test_wrong_command_lines(self):
        for args in [("--game", "800", self.log), ("--game", "800x600", self.log, "misses"), (self.log,)]:
            with self.subTest(args):
                code, out, _ = self.run_main(*args)
                self.assertEqual((code, out), (2, ""))


if __name__ == "__main__":
    unittest.main()
