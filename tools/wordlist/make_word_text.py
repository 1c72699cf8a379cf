#!/usr/bin/env python3
"""Builds Quill's front-coded word text (src/words/word_text.cpp) from SCOWL.

The game spells words with one letter per tile, and its Qu tile is one tile:
the list therefore holds "QU" as "Q", and a word with a Q not followed by U
cannot be laid on the board and is left out. Words of 2 to 7 tiles are kept,
grouped by initial letter and sorted, then front-coded: a group mark "0"
before group A, between groups and after group Z; the first word of a group
in full; every further word as one digit n (1 to 6), the number of leading
letters it shares with the word before it, followed by the rest of its letters.

Usage (needs Debian's "scowl" package: apt-get install scowl):
    python3 tools/wordlist/make_word_text.py
    python3 tools/wordlist/make_word_text.py --size 70 --output /tmp/word_text.cpp
"""

import argparse
import collections
import gzip
import pathlib
import re
import string
import sys

SCOWL_DIR = pathlib.Path("/usr/share/dict/scowl")
SCOWL_CHANGELOG = pathlib.Path("/usr/share/doc/scowl/changelog.Debian.gz")
SCOWL_SIZES = (10, 20, 35, 40, 50, 55, 60, 70, 80, 95)
# Common words plus the American and British spellings. The proper-names,
# abbreviations, contractions and upper files are never read.
SCOWL_KINDS = ("english", "american", "british")
DEFAULT_SIZE = 80
MIN_TILES = 2
MAX_TILES = 7
PIECE_LENGTH = 96  # characters per string constant in the generated file

REPO_ROOT = pathlib.Path(__file__).resolve().parents[2]
DEFAULT_OUTPUT = REPO_ROOT / "src" / "words" / "word_text.cpp"

PLAIN_WORD = re.compile(r"[a-z]+")
Q_WITHOUT_U = re.compile(r"Q(?!U)")


def read_scowl_words(scowl_dir, size):
    """Every lower-case plain-letter entry of the chosen lists up to size."""
    words = set()
    for level in (s for s in SCOWL_SIZES if s <= size):
        for kind in SCOWL_KINDS:
            path = scowl_dir / f"{kind}-words.{level}"
            if not path.exists():
                continue
            for line in path.read_text(encoding="utf-8").splitlines():
                word = line.strip()
                # Capitalised entries are names; apostrophes, hyphens and
                # accented letters have no tile.
                if PLAIN_WORD.fullmatch(word):
                    words.add(word)
    return words


def to_tiles(word):
    """The word as the game's tiles, Q standing for Qu; None if unplayable."""
    upper = word.upper()
    if Q_WITHOUT_U.search(upper):
        return None
    tiles = upper.replace("QU", "Q")
    if not MIN_TILES <= len(tiles) <= MAX_TILES:
        return None
    return tiles


def group_words(words):
    """26 sorted lists of distinct tile words, A to Z."""
    groups = {letter: set() for letter in string.ascii_uppercase}
    for word in words:
        tiles = to_tiles(word)
        if tiles is not None:
            groups[tiles[0]].add(tiles)
    return [sorted(groups[letter]) for letter in string.ascii_uppercase]


def shared_prefix_length(a, b):
    n = 0
    while n < min(len(a), len(b)) and a[n] == b[n]:
        n += 1
    return n


def front_code(groups):
    parts = ["0"]
    for group in groups:
        previous = None
        for word in group:
            if previous is None:
                parts.append(word)
            else:
                n = shared_prefix_length(previous, word)
                # Same first letter, distinct, sorted, at most 7 letters:
                # 1 <= n <= 6 and at least one letter follows.
                assert 1 <= n <= MAX_TILES - 1 and n < len(word), (previous, word)
                parts.append(str(n) + word[n:])
            previous = word
        parts.append("0")
    return "".join(parts)


def expand(text):
    """Reads the text back the way the program does, as a self-check."""
    groups, word, current = [], "", None
    for ch in text:
        if ch == "0":
            if current is not None:
                current.append(word)
                groups.append(current)
            current, word = [], ""
        elif ch.isdigit():
            current.append(word)
            word = word[: int(ch)]
        else:
            word += ch
    return groups


def scowl_version():
    try:
        with gzip.open(SCOWL_CHANGELOG, "rt", encoding="utf-8") as changelog:
            match = re.match(r"scowl \(([^)]+)\)", changelog.readline())
            return match.group(1) if match else "unknown"
    except OSError:
        return "unknown"


def cpp_source(text, size, version):
    pieces = [text[i : i + PIECE_LENGTH] for i in range(0, len(text), PIECE_LENGTH)]
    lines = [
        "// GENERATED FILE - do not edit. Regenerate with",
        "//     python3 tools/wordlist/make_word_text.py",
        "// (needs Debian's \"scowl\" package: apt-get install scowl).",
        "//",
        f"// Source: SCOWL (Spell Checker Oriented Word Lists) by Kevin Atkinson, from the",
        f"// Debian package scowl {version}: the {', '.join(SCOWL_KINDS)} word lists of",
        f"// sizes 10 to {size}, lower-case plain-letter entries only.",
        "// Licence: the SCOWL copyright and permission notices, in full in",
        "// tools/wordlist/LICENSE-SCOWL.txt (see tools/wordlist/README.md).",
        "//",
        "// The front-coded text: \"0\" marks before, between and after groups A to Z;",
        "// a digit n means the next word starts with the previous word's first n",
        "// letters. Q stands for the game's Qu tile. Only the joined text has meaning.",
        "#include <array>",
        "#include <string>",
        "#include <string_view>",
        "",
        '#include "words/word_list.h"',
        "",
        "namespace quill {",
        "namespace {",
        "",
        "// clang-format off",
        f"constexpr std::array<std::string_view, {len(pieces)}> kWordTextPieces = {{",
    ]
    lines += [f'    "{piece}",' for piece in pieces]
    lines += [
        "};",
        "// clang-format on",
        "",
        "std::string JoinPieces() {",
        "    std::string text;",
        f"    text.reserve({len(text)});",
        "    for (std::string_view piece : kWordTextPieces) text += piece;",
        "    return text;",
        "}",
        "",
        "}  // namespace",
        "",
        "std::string_view BuiltInWordText() {",
        "    static const std::string text = JoinPieces();",
        "    return text;",
        "}",
        "",
        "}  // namespace quill",
        "",
    ]
    return "\n".join(lines)


def print_counts(groups, text, out):
    words = [w for group in groups for w in group]
    by_length = collections.Counter(len(w) for w in words)
    print(f"{len(words)} words, {len(text)} characters of text", file=out)
    print("by tiles: " + ", ".join(f"{n}: {by_length[n]}" for n in range(MIN_TILES, MAX_TILES + 1)), file=out)
    print("by letter: " + ", ".join(f"{g[0][0]}: {len(g)}" for g in groups if g), file=out)
    print(f"with a Q: {sum('Q' in w for w in words)}", file=out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--scowl-dir", type=pathlib.Path, default=SCOWL_DIR)
    parser.add_argument("--size", type=int, choices=SCOWL_SIZES, default=DEFAULT_SIZE)
    parser.add_argument("--output", type=pathlib.Path, default=DEFAULT_OUTPUT)
    args = parser.parse_args()

    words = read_scowl_words(args.scowl_dir, args.size)
    if not words:
        sys.exit(f"no SCOWL word lists found in {args.scowl_dir} (apt-get install scowl)")
    groups = group_words(words)
    text = front_code(groups)
    if expand(text) != groups or text.count("0") != 27:
        sys.exit("internal error: the front-coded text does not read back to the word list")

    args.output.write_text(cpp_source(text, args.size, scowl_version()), encoding="ascii")
    print(f"wrote {args.output}")
    print_counts(groups, text, sys.stdout)


if __name__ == "__main__":
    main()
