import struct
import unittest

from wine_checks import display_profile


class ProfileTest(unittest.TestCase):
    def test_the_profile_holds_together(self):
        profile = display_profile.profile_bytes()
        size, = struct.unpack_from(">I", profile, 0)
        self.assertEqual(size, len(profile))
        self.assertEqual(profile[36:40], b"acsp")
        count, = struct.unpack_from(">I", profile, 128)
        sigs = []
        for i in range(count):
            sig, offset, length = struct.unpack_from(">4sII", profile, 132 + 12 * i)
            self.assertGreaterEqual(offset, 132 + 12 * count, sig)
            self.assertLessEqual(offset + length, size, sig)
            sigs.append(sig)
        self.assertEqual(sorted(sigs), sorted([b"desc", b"wtpt", b"rXYZ", b"gXYZ", b"bXYZ", b"rTRC", b"gTRC",
                                               b"bTRC"]))
        # The colorants add up to the white they were adapted to.
        colorants = display_profile.read_colorants(profile)
        for row, white in enumerate(display_profile.D50):
            self.assertAlmostEqual(sum(colorants[row]), white, delta=3e-4)

    def test_colours_on_display_p3(self):
        profile = display_profile.profile_bytes()
        for grey in ((0, 0, 0), (128, 128, 128), (255, 255, 255)):
            self.assertEqual(display_profile.browser_colour(profile, grey), grey)
        # sRGB's red is (0.9175, 0.2003, 0.1386) in Display P3.
        self.assertEqual(display_profile.browser_colour(profile, (255, 0, 0)), (234, 51, 35))


if __name__ == "__main__":
    unittest.main()
