#!/usr/bin/env python3
"""Writes the fuzz targets' seed inputs into fuzz/corpus/<target>/.

A handful of small, hand-made inputs each, written by this script so that
what each one is stays readable here. Run from anywhere; it rewrites the
seed files it makes and leaves any other file in the corpus folders alone.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


# ---- bitmap: Windows bitmap files ------------------------------------------

BI_RGB, BI_BITFIELDS = 0, 3


def bitmap(pixels, bits=24, top_down=False, compression=BI_RGB, size_field=None, reserved=0):
    """pixels: rows from the top, each a list of (r, g, b)."""
    height, width = len(pixels), len(pixels[0])
    bpp = bits // 8
    row_bytes = (width * bpp + 3) & ~3
    masks = struct.pack("<III", 0x00FF0000, 0x0000FF00, 0x000000FF) if compression == BI_BITFIELDS else b""
    offset = 14 + 40 + len(masks)
    rows = pixels if top_down else list(reversed(pixels))
    data = b""
    for row in rows:
        line = b"".join(bytes((b, g, r)) + (b"\0" if bpp == 4 else b"") for r, g, b in row)
        data += line + b"\0" * (row_bytes - len(line))
    file_size = offset + len(data) if size_field is None else size_field
    header = b"BM" + struct.pack("<iiI", file_size, reserved, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, -height if top_down else height, 1, bits, compression, len(data),
                       2835, 2835, 0, 0)
    return header + info + masks + data


def solid(width, height, colour):
    return [[colour] * width for _ in range(height)]


def checks(width, height):
    return [[(0, 0, 0) if (x + y) % 2 else (255, 255, 255) for x in range(width)] for y in range(height)]


write("bitmap", "24bit_2x2", bitmap([[(255, 0, 0), (0, 255, 0)], [(0, 0, 255), (255, 255, 255)]]))
write("bitmap", "32bit_3x2", bitmap(checks(3, 2), bits=32))
write("bitmap", "top_down_2x3", bitmap([[(179, 82, 4)] * 2, [(39, 19, 7)] * 2, [(0, 0, 0)] * 2], top_down=True))
write("bitmap", "bitfields_2x2", bitmap(checks(2, 2), bits=32, compression=BI_BITFIELDS))
# The size and reserved fields hold the game area's corner for the second
# inspection: (-317, -72) puts the top-left tile's box at the picture's
# corner, so these inked pictures put letters on the board.
write("bitmap", "inked_tiles_origin", bitmap(solid(96, 104, (0, 0, 0)), size_field=-317, reserved=-72))
write("bitmap", "checked_tile_origin", bitmap(checks(24, 30), top_down=True, size_field=-317, reserved=-72))

# Rough black strokes in a 24 x 30 tile box that the tile reader takes for
# these letters; down the left column they spell FLOAT for the word search.
STROKES = {
    "F": lambda x, y: x < 12,
    "L": lambda x, y: x < 5 or y >= 25,
    "O": lambda x, y: x < 4 or x >= 20 or y < 4 or y >= 26,
    "A": lambda x, y: y >= 15,
    "T": lambda x, y: y < 15,
}


def left_column(word):
    height = 71 * (len(word) - 1) + 30
    rows = solid(24, height, (255, 255, 255))
    for i, letter in enumerate(word):
        for y in range(30):
            for x in range(24):
                if STROKES[letter](x, y):
                    rows[71 * i + y][x] = (0, 0, 0)
    return rows


write("bitmap", "float_down_the_left_column", bitmap(left_column("FLOAT"), size_field=-317, reserved=-72))
write("bitmap", "cut_short", bitmap(checks(4, 4))[:-5])

# ---- settings: the settings file's bytes -----------------------------------

SPEED, FREQUENCY, DURATION, THINK, MAX_LENGTH = 907, 908, 909, 103, 104


def settings(fill, values):
    data = bytearray([fill] * 1024)
    for position, value in values.items():
        data[position - 1] = value
    return bytes(data)


write("settings", "empty", b"")
write("settings", "blank_store", settings(0xFF, {}))
write("settings", "defaults", settings(0, {SPEED: 100, FREQUENCY: 0, DURATION: 0, THINK: 1, MAX_LENGTH: 4}))
write("settings", "limits", settings(0x20, {SPEED: 0, FREQUENCY: 100, DURATION: 100, THINK: 10, MAX_LENGTH: 3}))
write("settings", "out_of_range", settings(7, {SPEED: 101, FREQUENCY: 200, DURATION: 255, THINK: 0, MAX_LENGTH: 8}))
write("settings", "one_byte_short", settings(0, {SPEED: 50})[:-1])

# ---- words: 52 tiles, then a front-coded text ------------------------------


def board(columns):
    """Seven columns of letters from the top ('.' a blank tile), 7 or 8 tiles each."""
    assert [len(c) for c in columns] == [7, 8, 7, 8, 7, 8, 7]
    return bytes(0xFF if ch == "." else ord(ch) - ord("A") for ch in "".join(columns))


def word_text(groups):
    """groups: letter -> front-coded words of that letter; 27 group marks in all."""
    return "0" + "".join(groups.get(chr(ord("A") + i), "") + "0" for i in range(26))


SMALL_TEXT = word_text({"A": "ACE2T3S", "C": "CAT3S2OT", "D": "DOG", "S": "SAT2EA3T", "T": "TAC2EA3S"})
write("words", "cat_on_board", board(["CATSEAT", "DOGSTACE", "ACETSAT", "TEASCOTS", "CATDOGS", "SEATACES", "TOCATSE"])
      + SMALL_TEXT.encode())
write("words", "blanks_and_supplement",
      board(["C.T....", "A.......", "T......", "........", "...A...", "..AT....", "...T..."]) + SMALL_TEXT.encode()
      + b"\nATTAAX")
write("words", "all_a", board(["AAAAAAA", "AAAAAAAA"] * 3 + ["AAAAAAA"]) + word_text({"A": "AAA3A4A"}).encode())
write("words", "too_many_marks", board(["ABCDEFG", "HIJKLMNO", "PQRSTUV", "WXYZABCD", "EFGHIJK", "LMNOPQRS",
                                        "TUVWXYZ"]) + b"0" * 28)
write("words", "words_after_last_mark", board(["QUITSAE", "TSEAQUIT", "ASTEQUI", "ETAQSIUT", "SIQUETA", "UQITASEA",
                                               "IUQTSEA"]) + (word_text({"Q": "QIT3S"}) + "QAT").encode())

# ---- tiles: pixels, three bytes each, repeated over the picture ------------

WIDTH = 848
write("tiles", "black", b"\0\0\0")
write("tiles", "white", b"\xff\xff\xff")
write("tiles", "gate_orange", bytes((179, 82, 4)))
write("tiles", "columns_black_white", b"".join(b"\0\0\0" if x % 3 else b"\xff\xff\xff" for x in range(WIDTH)))
# One pixel longer than a row: the black pixel lands one step further right on
# each row, a diagonal line from the corner across the board.
write("tiles", "diagonals", b"\0\0\0" + b"\xff\xff\xff" * WIDTH)
write("tiles", "rows_of_probe_colours", b"".join(bytes(c) * WIDTH for c in [(179, 82, 4), (69, 41, 9), (0, 0, 0)]))

# ---- command_lines: arguments separated by newlines ------------------------


def args(*words):
    return "\n".join(words).encode()


write("command_lines", "sim_run", args("--seed", "7", "--seconds", "60", "--games", "1", "--fixed-cost",
                                       "--signature"))
write("command_lines", "sim_settings", args("--speed", "100", "--think", "3", "--max-length", "7", "--frequency",
                                            "255", "--duration", "0", "--json", "--faults"))
write("command_lines", "sim_missing_value", args("--json", "--seed"))
write("command_lines", "inspect_origin", args("Quill.bmp", "--origin", "-317,-72"))
write("command_lines", "inspect_far_origin", b"--origin\x001000000,-1000000\x00picture.bmp")
write("command_lines", "inspect_words", args("--words"))
write("command_lines", "help_after_mistakes", args("--frob", "--seed", "x", "--help", "--version"))
write("command_lines", "version_as_a_value", args("shot.bmp", "--origin", "--version"))
