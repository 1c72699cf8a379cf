import os
import random
import shutil
import struct
import subprocess
import tempfile
import unittest
import zlib
from unittest import mock

from chromium_witness import pictures


def picture_of(width, height, pixel):
    """A picture whose pixel (x, y) is pixel(x, y), an (r, g, b) triple."""
    return width, height, [bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height)]


def png_bytes(picture, filters, alpha=False):
    """A PNG with row y filtered by filters[y % len(filters)]."""
    width, height, rows = picture
    bpp = 4 if alpha else 3
    raw, previous = bytearray(), bytes(width * bpp)
    for y, row in enumerate(rows):
        line = bytes(row)
        if alpha:
            rgba = bytearray(width * 4)
            rgba[3::4] = b"\x80" * width
            for c in range(3):
                rgba[c::4] = row[c::3]
            line = bytes(rgba)
        kind = filters[y % len(filters)]
        if kind == 0:
            raw += b"\x00" + line
            previous = line
            continue
        out = bytearray(len(line))
        for i, v in enumerate(line):
            left = line[i - bpp] if i >= bpp else 0
            up = previous[i]
            corner = previous[i - bpp] if i >= bpp else 0
            predicted = [0, left, up, (left + up) // 2, pictures._paeth(left, up, corner)][kind]
            out[i] = (v - predicted) & 255
        raw += bytes([kind]) + out
        previous = line

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    return (pictures.PNG_SIGNATURE + chunk(b"IHDR", header) + chunk(b"gAMA", struct.pack(">I", 45455))
            + chunk(b"IDAT", zlib.compress(bytes(raw))) + chunk(b"IEND", b""))


def bmp_bytes(picture, bits=24, top_down=False):
    width, height, rows = picture
    bpp = bits // 8
    stride = (width * bpp + 3) // 4 * 4
    data = bytearray()
    for y in (range(height) if top_down else reversed(range(height))):
        row = rows[y]
        line = bytearray(b"\xff" * (width * bpp))
        for c in range(3):
            line[2 - c::bpp] = row[c::3]
        data += line + bytes(stride - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, -height if top_down else height, 1, bits, 0, len(data), 0, 0, 0, 0)
    return header + info + bytes(data)


NOISE = picture_of(7, 5, lambda x, y: ((x * 37 + y * 11) % 256, (x * y * 53) % 256, (200 - x * 19 + y) % 256))


class ReadTest(unittest.TestCase):
    def test_png_rows_come_back_through_every_filter(self):
        for alpha in (False, True):
            with self.subTest(alpha=alpha):
                self.assertEqual(pictures.read_png(png_bytes(NOISE, [0, 1, 2, 3, 4], alpha)), NOISE)

    def test_png_chunks_are_listed_in_order(self):
        self.assertEqual(pictures.png_chunks(png_bytes(NOISE, [0])), ["IHDR", "gAMA", "IDAT", "IEND"])

    def test_bmp_of_either_depth_and_row_order_reads_the_same(self):
        for bits, top_down in ((24, False), (24, True), (32, False)):
            with self.subTest(bits=bits, top_down=top_down):
                self.assertEqual(pictures.read_bmp(bmp_bytes(NOISE, bits, top_down)), NOISE)

    def test_other_files_are_refused(self):
        for reader, data in ((pictures.read_png, b"GIF89a" + bytes(40)), (pictures.read_bmp, b"BM" + bytes(10))):
            with self.assertRaises(ValueError):
                reader(data)


class WriteTest(unittest.TestCase):
    def test_a_bitmap_reads_back_whatever_its_row_padding(self):
        for width in (4, 5, 6, 7):
            with self.subTest(width=width):
                picture = pictures.crop(NOISE, width, 5)
                self.assertEqual(pictures.read_bmp(pictures.to_bmp(picture)), picture)

    @unittest.skipUnless(shutil.which("convert"), "ImageMagick is not installed")
    def test_bitmaps_are_byte_for_byte_what_imagemagick_writes(self):
        for picture in (NOISE, picture_of(6, 3, lambda x, y: (50, 50, 50))):  # grey too stays 24-bit
            with self.subTest(width=picture[0]):
                done = subprocess.run(["convert", "png:-", "-type", "TrueColor", "BMP3:-"],
                                      input=png_bytes(picture, [0]), capture_output=True, check=True)
                self.assertEqual(pictures.to_bmp(picture), done.stdout)

    def test_png_loads_the_same_with_or_without_imagemagick(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        path = os.path.join(folder, "noise.png")
        for alpha in (False, True):
            with self.subTest(alpha=alpha):
                with open(path, "wb") as f:
                    f.write(png_bytes(NOISE, [0, 1, 2, 3, 4], alpha))
                with mock.patch.object(pictures.shutil, "which", return_value=None):
                    self.assertEqual(pictures.load_png(path), NOISE)
                self.assertEqual(pictures.load_png(path), NOISE)
        self.assertEqual(pictures.png_size(png_bytes(NOISE, [0])[:24]), (7, 5))


class AverageTest(unittest.TestCase):
    def test_blocks_of_two_average_to_their_pixel(self):
        doubled = picture_of(14, 10, lambda x, y: tuple(NOISE[2][y // 2][3 * (x // 2) + c] for c in range(3)))
        self.assertEqual(pictures.area_average(doubled, 7, 5), NOISE)

    def test_partly_covered_pixels_count_by_their_share(self):
        # Three pixels onto two: each new one covers one and a half.
        ramp = picture_of(3, 3, lambda x, y: (90 * x, 90 * x, 0))
        _, _, rows = pictures.area_average(ramp, 2, 2)
        self.assertEqual([rows[0][0], rows[0][3]], [30, 150])
        self.assertEqual(rows[0], rows[1])

    def test_a_flat_colour_stays_flat_and_the_same_size_is_untouched(self):
        flat = picture_of(53, 37, lambda x, y: (179, 82, 4))
        self.assertEqual(pictures.area_average(flat, 42, 30), picture_of(42, 30, lambda x, y: (179, 82, 4)))
        self.assertIs(pictures.area_average(NOISE, 7, 5), NOISE)


class AverageBackTest(unittest.TestCase):
    def setUp(self):
        rng = random.Random(4)
        self.picture = picture_of(53, 41, lambda x, y: (rng.randrange(256), rng.randrange(256), rng.randrange(256)))
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        self.path = os.path.join(folder, "shot.bmp")
        with open(self.path, "wb") as f:
            f.write(bmp_bytes(self.picture))

    def test_without_imagemagick_the_top_left_is_averaged_here(self):
        with mock.patch.object(pictures.shutil, "which", return_value=None):
            back = pictures.average_back(self.path, 50, 40, 40, 32)
        self.assertEqual(back, pictures.area_average(pictures.crop(self.picture, 50, 40), 40, 32))

    @unittest.skipUnless(shutil.which("convert"), "ImageMagick is not installed")
    def test_imagemagick_averages_as_this_does_to_within_one(self):
        back = pictures.average_back(self.path, 50, 40, 40, 32)
        reference = pictures.area_average(pictures.crop(self.picture, 50, 40), 40, 32)
        self.assertEqual(back[:2], (40, 32))
        worst = max(abs(a - b) for ra, rb in zip(back[2], reference[2]) for a, b in zip(ra, rb))
        self.assertLessEqual(worst, 1)


class CompareTest(unittest.TestCase):
    def test_agreement_counts_exact_and_close_pixels(self):
        shifted = picture_of(7, 5, lambda x, y: tuple(
            (NOISE[2][y][3 * x + c] + (3 if x == 0 else 9 if x == 1 else 0)) % 256 for c in range(3)))
        exact, close = pictures.agreement(NOISE, shifted)
        self.assertAlmostEqual(exact, 25 / 35)
        self.assertAlmostEqual(close, 30 / 35)

    def test_letter_box_darkness(self):
        # A black bar two pixels wide; the seen one is one pixel wider and grey on one pixel.
        expected = picture_of(6, 4, lambda x, y: (0, 0, 0) if x in (1, 2) else (224, 198, 142))
        seen = picture_of(6, 4, lambda x, y: (0, 0, 0) if x in (1, 2, 3) else (224, 198, 142))
        dark, black = pictures.box_darkness(expected, seen, (0, 0, 6, 4))
        self.assertAlmostEqual(dark, 8 / 12)
        self.assertEqual(black, 1.0)
        grey = picture_of(6, 4, lambda x, y: (40, 40, 40) if (x, y) == (1, 0) else expected[2][y][3 * x:3 * x + 3])
        dark, black = pictures.box_darkness(expected, grey, (0, 0, 6, 4))
        self.assertEqual(dark, 1.0)
        self.assertAlmostEqual(black, 7 / 8)
        self.assertEqual(pictures.box_darkness(expected, seen, (4, 0, 2, 4)), (1.0, 1.0))


if __name__ == "__main__":
    unittest.main()
