import shutil
import struct
import tempfile
import unittest
from pathlib import Path

from chromium_witness import profiles


def tags(data):
    """An ICC profile's tags: {signature: (type, body)}."""
    count = struct.unpack_from(">I", data, 128)[0]
    out = {}
    for i in range(count):
        signature, offset, size = struct.unpack_from(">4sII", data, 132 + 12 * i)
        body = data[offset:offset + size]
        out[signature.decode("latin-1")] = (body[:4].decode("latin-1"), body)
    return out


def xyz(body):
    return [v / 65536 for v in struct.unpack_from(">3i", body, 8)]


def text(kind, body):
    """A description tag's text, multi-localized (version 4) or textDescription (version 2)."""
    if kind == "mluc":
        length, offset = struct.unpack_from(">II", body, 20)
        return body[offset:offset + length].decode("utf-16-be")
    length = struct.unpack_from(">I", body, 8)[0]
    return body[12:12 + length].rstrip(b"\0").decode("ascii")


class ProfileTest(unittest.TestCase):
    def test_each_is_a_monitors_matrix_profile_as_the_browser_accepts_one(self):
        for display in profiles.DISPLAYS:
            with self.subTest(display=display.name):
                data = profiles.profile_bytes(display)
                self.assertEqual(struct.unpack_from(">I", data, 0)[0], len(data))
                self.assertEqual((data[12:16], data[16:20], data[20:24], data[36:40]),
                                 (b"mntr", b"RGB ", b"XYZ ", b"acsp"))
                found = tags(data)
                self.assertEqual(text(*found["desc"]), display.description)
                # The colorants add up to D50, within the browser's 0.04.
                white = [sum(xyz(found[t][1])[i] for t in ("rXYZ", "gXYZ", "bXYZ")) for i in range(3)]
                for got, want in zip(white, (0.9642, 1.0, 0.8249)):
                    self.assertAlmostEqual(got, want, delta=0.04)
                # The sRGB curve on each channel: ICC's parametric function 3, g a b c d.
                for channel in ("rTRC", "gTRC", "bTRC"):
                    kind, body = found[channel]
                    self.assertEqual(kind, "para")
                    self.assertEqual(struct.unpack_from(">H", body, 8)[0], 3)
                    params = [v / 65536 for v in struct.unpack_from(">5i", body, 12)]
                    for got, want in zip(params, profiles.SRGB_CURVE):
                        self.assertAlmostEqual(got, want, delta=1e-4)

    def test_the_page_colours_come_out_as_chromium_draws_them(self):
        # Seen on the screen: Chromium headless forced to display-p3-d65 and
        # rec2020 drew exactly these, Chromium in a window on a display with
        # each monitor's profile within 1; grey and white are kept on every
        # display.
        colours = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (224, 198, 142), (118, 118, 118), (255, 255, 255)]
        seen = {
            "p3-laptop": [(234, 51, 35), (117, 251, 76), (0, 0, 245), (220, 199, 149)],
            "adobe-like": [(220, 0, 0), (145, 255, 57), (0, 0, 250), (217, 198, 145)],
            "narrow-panel": [(255, 0, 0), (0, 255, 0), (66, 0, 255), (227, 202, 135)],
            "forced-display-p3-d65": [(234, 51, 35), (117, 251, 76), (0, 0, 245), (220, 199, 149)],
            "forced-rec2020": [(208, 74, 34), (155, 246, 84), (59, 28, 243), (213, 199, 150)],
        }
        self.assertEqual(set(seen), {d.name for d in profiles.DISPLAYS})
        for display in profiles.DISPLAYS:
            with self.subTest(display=display.name):
                drawn = profiles.drawn(profiles.profile_bytes(display), colours)
                self.assertEqual(drawn, seen[display.name] + [(118, 118, 118), (255, 255, 255)])

    def test_a_profile_little_cms_cannot_read_is_refused(self):
        for data in (b"", b"not a profile" * 20):
            with self.subTest(data=data[:13]):
                with self.assertRaisesRegex(profiles.ProfileError, "cannot read the profile"):
                    profiles.drawn(data, [(255, 0, 0)])

    def test_write_all_names_each_file_for_its_display(self):
        folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, folder)
        paths = profiles.write_all(folder / "profiles")
        self.assertEqual(sorted(p.name for p in (folder / "profiles").iterdir()),
                         sorted(f"{d.name}.icc" for d in profiles.DISPLAYS))
        for display in profiles.DISPLAYS:
            self.assertEqual(paths[display.name].read_bytes(), profiles.profile_bytes(display))
        self.assertEqual({d.file for d in profiles.FORCED.values()},
                         {"forced-display-p3-d65.icc", "forced-rec2020.icc"})


if __name__ == "__main__":
    unittest.main()
