import contextlib
import io
import os
import tempfile
import unittest

from wine_checks import log_words_check


def clicks(*words):
    """A click log in which the game received `words` with Submit, between tile and button clicks."""
    lines = ['{"x": 401, "y": 420, "screen": "main menu", "hit": "New Game"}']
    for word in words:
        lines.append('{"x": 100, "y": 200, "screen": "level", "hit": "tile 1,1"}')
        lines.append(f'{{"x": 412, "y": 530, "screen": "level", "hit": "submit", "word": "{word}", "accepted": true}}')
    lines.append('{"x": 412, "y": 530, "screen": "level", "hit": "submit", "accepted": false}')  # nothing picked
    return [line + "\n" for line in lines]


def play_log(*words, end="\r\n"):
    """Quill.log's bytes: Start, a line for each word, the pause."""
    lines = ["2024-06-01 08:16:40  Started"]
    lines += [f"2024-06-01 08:16:5{i}  Word {word}, 12 points, tiles 3,4 4,4 4,5" for i, word in enumerate(words)]
    lines.append("2024-06-01 08:17:30  Paused")
    return (end.join(lines) + end).encode()


class CompareTest(unittest.TestCase):
    def test_the_log_against_the_game(self):
        cases = [
            # what, words logged, words the game received, where they part (None: they agree)
            ("the same words", ["CAT", "QUIZ"], ["CAT", "QUIZ"], None),
            ("a word whose Submit the game never got", ["CAT", "DOG"], ["CAT"],
             "2 words logged, 1 received; from word 2 on the log has ['DOG'], the game []"),
            ("a word the game got and the log lacks", ["CAT"], ["CAT", "DOG"],
             "1 words logged, 2 received; from word 2 on the log has [], the game ['DOG']"),
            ("a word the game did not receive", ["CAT", "COT", "DOG"], ["CAT", "COG", "DOG"],
             "3 words logged, 3 received; from word 2 on the log has ['COT', 'DOG'], the game ['COG', 'DOG']"),
            ("out of order", ["DOG", "CAT"], ["CAT", "DOG"],
             "2 words logged, 2 received; from word 1 on the log has ['DOG', 'CAT'], the game ['CAT', 'DOG']"),
        ]
        for what, logged, received, parting in cases:
            with self.subTest(what):
                self.assertEqual(log_words_check.compare(logged, received), parting)

    def test_the_game_spells_the_qu_tile_with_q_alone(self):
        self.assertEqual(log_words_check.received_words(clicks("QIZ", "CAT") + ["not JSON\n", "[1]\n"]),
                         ["QUIZ", "CAT"])


class LoggedWordsTest(unittest.TestCase):
    def test_word_lines_are_read_and_other_lines_pass(self):
        self.assertEqual(log_words_check.logged_words("Quill.log", play_log("CAT", "QUIZ")), (["CAT", "QUIZ"], []))

    def test_faults_of_the_log_itself(self):
        cases = [
            ("line ends without CR", play_log("CAT", end="\n"), "Quill.log: the last line does not end in CR LF"),
            ("a last line cut off", play_log("CAT")[:-2], "Quill.log: the last line does not end in CR LF"),
            ("a stray line break", b"2024-06-01 08:16:50  Word CAT, 5 points,\ntiles 1,1 1,2 1,3\r\n",
             "Quill.log line 1, no time or a stray line break"),
            ("a line without its time", b"Word CAT, 5 points, tiles 1,1 1,2 1,3\r\n",
             "Quill.log line 1, no time or a stray line break"),
            ("a tile off the board", b"2024-06-01 08:16:50  Word CAT, 5 points, tiles 1,1 1,2 8,3\r\n",
             "Quill.log line 1, not a word line"),
            ("a word in small letters", b"2024-06-01 08:16:50  Word cat, 5 points, tiles 1,1 1,2 1,3\r\n",
             "Quill.log line 1, not a word line"),
            ("not UTF-8", b"2024-06-01 08:16:50  Word \xff\r\n", "Quill.log: not UTF-8"),
        ]
        for what, data, problem in cases:
            with self.subTest(what):
                _, problems = log_words_check.logged_words("Quill.log", data)
                self.assertEqual(len(problems), 1, problems)
                self.assertTrue(problems[0].startswith(problem), problems)


class MainTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = folder.name

    def write(self, name, data):
        path = os.path.join(self.folder, name)
        with open(path, "wb") as f:
            f.write(data if isinstance(data, bytes) else "".join(data).encode())
        return path

    def run_main(self, *args):
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            code = log_words_check.main(list(args))
        return code, out.getvalue(), err.getvalue()

    def test_the_old_log_first_and_a_missing_one_counts_as_empty(self):
        game = self.write("clicks.jsonl", clicks("CAT", "QIZ", "DOG"))
        old = self.write("Quill.old.log", play_log("CAT", "QUIZ"))
        new = self.write("Quill.log", play_log("DOG"))
        self.assertEqual(self.run_main(game, old, new), (0, "words 3\n", ""))
        self.assertEqual(self.run_main(game, os.path.join(self.folder, "none.log"), old, new), (0, "words 3\n", ""))

    def test_fails_and_says_where_the_log_and_the_game_part(self):
        game = self.write("clicks.jsonl", clicks("CAT", "DOG"))
        new = self.write("Quill.log", play_log("DOG", "CAT"))
        code, out, err = self.run_main(game, new)
        self.assertEqual((code, out), (1, "words 2\n"))
        self.assertIn("from word 1 on the log has ['DOG', 'CAT'], the game ['CAT', 'DOG']", err)

    def test_a_fault_of_the_log_fails_even_when_the_words_agree(self):
        game = self.write("clicks.jsonl", clicks("CAT"))
        new = self.write("Quill.log", play_log("CAT", end="\n"))
        code, _, err = self.run_main(game, new)
        self.assertEqual(code, 1)
        self.assertIn("does not end in CR LF", err)

    def test_usage(self):
        self.assertEqual(self.run_main("clicks.jsonl")[0], 2)


if __name__ == "__main__":
    unittest.main()
