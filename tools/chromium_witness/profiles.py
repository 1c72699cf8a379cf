#!/usr/bin/env python3
"""The ICC profiles of the displays the witness shows the game on, written
with Little CMS (liblcms2, through ctypes).

  tools/chromium_witness/profiles.py OUTDIR    writes OUTDIR/NAME.icc for every display

Each is a matrix display profile as a monitor's maker ships one: the
display's primaries, a D65 white (adapted to D50 as a profile holds it),
the sRGB tone curve (parametric type 4) on each channel, and a description.
Three stand for monitors that a Chrome-family browser draws for through the
profile it is given (a P3 laptop, an Adobe RGB-like monitor, a narrow-gamut
panel); two stand for the colour spaces Chromium is forced to with
--force-color-profile, so that quill-inspect can be told what a forced
picture was drawn for (Chromium's display-p3-d65 and rec2020 both keep the
sRGB curve for the page's colours: pure red comes out as (234, 51, 35) and
(208, 74, 34), grey as it was).
"""
import ctypes
import ctypes.util
import sys
from dataclasses import dataclass
from pathlib import Path

P3 = ((0.680, 0.320), (0.265, 0.690), (0.150, 0.060))
ADOBE = ((0.640, 0.330), (0.210, 0.710), (0.150, 0.060))
NARROW = ((0.580, 0.340), (0.330, 0.550), (0.160, 0.110))
REC2020 = ((0.708, 0.292), (0.170, 0.797), (0.131, 0.046))
D65_KELVIN = 6504
# sRGB's curve as the parametric type 4: Y = ((a X + b) ^ g) for X >= d, else c X.
SRGB_CURVE = (2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045)
DESCRIPTION_TAG = 0x64657363  # 'desc'


@dataclass(frozen=True)
class Display:
    """A display: its file's stem, the profile's description, the
    chromaticities (x, y) of its red, green and blue, and a name for tables."""
    name: str
    description: str
    primaries: tuple
    label: str = ""

    @property
    def file(self):
        return f"{self.name}.icc"


# Monitors a browser draws for through their profile.
MONITORS = (
    Display("p3-laptop", "Witness P3 laptop", P3, "P3 laptop"),
    Display("adobe-like", "Witness Adobe RGB-like monitor", ADOBE, "Adobe RGB-like monitor"),
    Display("narrow-panel", "Witness narrow panel", NARROW, "narrow panel"),
)
# What Chromium draws for when forced (--force-color-profile=KEY).
FORCED = {
    "display-p3-d65": Display("forced-display-p3-d65", "Witness Chromium display-p3-d65", P3, "forced display-p3-d65"),
    "rec2020": Display("forced-rec2020", "Witness Chromium rec2020", REC2020, "forced rec2020"),
}
DISPLAYS = MONITORS + tuple(FORCED.values())


class ProfileError(Exception):
    """Little CMS missing, or refusing a profile."""


class _XyY(ctypes.Structure):
    _fields_ = [("x", ctypes.c_double), ("y", ctypes.c_double), ("Y", ctypes.c_double)]


class _XyYTriple(ctypes.Structure):
    _fields_ = [("red", _XyY), ("green", _XyY), ("blue", _XyY)]


_lcms = None


def lcms():
    """Little CMS, its functions typed; ProfileError when it is not there."""
    global _lcms
    if _lcms is None:
        name = ctypes.util.find_library("lcms2") or "liblcms2.so.2"
        try:
            lib = ctypes.CDLL(name)
        except OSError as error:
            raise ProfileError(f"Little CMS not found ({error}): install liblcms2-2") from error
        p, u32, d = ctypes.c_void_p, ctypes.c_uint32, ctypes.c_double
        for function, result, arguments in (
                ("cmsWhitePointFromTemp", ctypes.c_int, [ctypes.POINTER(_XyY), d]),
                ("cmsBuildParametricToneCurve", p, [p, ctypes.c_int32, ctypes.POINTER(d)]),
                ("cmsFreeToneCurve", None, [p]),
                ("cmsCreateRGBProfile", p, [ctypes.POINTER(_XyY), ctypes.POINTER(_XyYTriple), ctypes.POINTER(p)]),
                ("cmsMLUalloc", p, [p, u32]),
                ("cmsMLUsetASCII", ctypes.c_int, [p, ctypes.c_char_p, ctypes.c_char_p, ctypes.c_char_p]),
                ("cmsMLUfree", None, [p]),
                ("cmsWriteTag", ctypes.c_int, [p, u32, p]),
                ("cmsSaveProfileToMem", ctypes.c_int, [p, p, ctypes.POINTER(u32)]),
                ("cmsOpenProfileFromMem", p, [p, u32]),
                ("cmsCreate_sRGBProfile", p, []),
                ("cmsCreateTransform", p, [p, u32, p, u32, u32, u32]),
                ("cmsDoTransform", None, [p, p, p, u32]),
                ("cmsDeleteTransform", None, [p]),
                ("cmsCloseProfile", ctypes.c_int, [p])):
            getattr(lib, function).restype = result
            getattr(lib, function).argtypes = arguments
        _lcms = lib
    return _lcms


def profile_bytes(display):
    """The ICC profile of `display`, as Little CMS writes it."""
    lib = lcms()
    white = _XyY()
    if not lib.cmsWhitePointFromTemp(ctypes.byref(white), D65_KELVIN):
        raise ProfileError("no D65 white point")
    primaries = _XyYTriple(*(_XyY(x, y, 1.0) for x, y in display.primaries))
    curve = lib.cmsBuildParametricToneCurve(None, 4, (ctypes.c_double * 5)(*SRGB_CURVE))
    if not curve:
        raise ProfileError("no sRGB tone curve")
    try:
        profile = lib.cmsCreateRGBProfile(ctypes.byref(white), ctypes.byref(primaries),
                                          (ctypes.c_void_p * 3)(curve, curve, curve))
    finally:
        lib.cmsFreeToneCurve(curve)
    if not profile:
        raise ProfileError(f"Little CMS made no profile of {display.name}")
    try:
        text = lib.cmsMLUalloc(None, 1)
        try:
            if not (lib.cmsMLUsetASCII(text, b"en", b"US", display.description.encode("ascii"))
                    and lib.cmsWriteTag(profile, DESCRIPTION_TAG, text)):
                raise ProfileError(f"no description written in {display.name}")
        finally:
            lib.cmsMLUfree(text)
        size = ctypes.c_uint32(0)
        if not lib.cmsSaveProfileToMem(profile, None, ctypes.byref(size)):
            raise ProfileError(f"Little CMS cannot size {display.name}")
        data = ctypes.create_string_buffer(size.value)
        if not lib.cmsSaveProfileToMem(profile, data, ctypes.byref(size)):
            raise ProfileError(f"Little CMS cannot write {display.name}")
        return data.raw[:size.value]
    finally:
        lib.cmsCloseProfile(profile)


TYPE_RGB_8 = (4 << 16) | (3 << 3) | 1  # Little CMS's 8-bit RGB
INTENT_RELATIVE_COLORIMETRIC = 1


def drawn(profile, colours):
    """What a browser drawing for the display profile `profile` (its bytes)
    puts on the screen for each sRGB colour of `colours` ((r, g, b) each),
    as Little CMS converts them (relative colorimetric): for a matrix
    profile with the sRGB curve, what Chromium draws."""
    lib = lcms()
    display = lib.cmsOpenProfileFromMem(profile, len(profile))
    if not display:
        raise ProfileError("Little CMS cannot read the profile")
    srgb = lib.cmsCreate_sRGBProfile()
    try:
        transform = lib.cmsCreateTransform(srgb, TYPE_RGB_8, display, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0)
        if not transform:
            raise ProfileError("Little CMS cannot convert from sRGB to the profile")
        try:
            out = []
            for colour in colours:
                source, target = (ctypes.c_uint8 * 3)(*colour), (ctypes.c_uint8 * 3)()
                lib.cmsDoTransform(transform, source, target, 1)
                out.append(tuple(target))
            return out
        finally:
            lib.cmsDeleteTransform(transform)
    finally:
        lib.cmsCloseProfile(srgb)
        lib.cmsCloseProfile(display)


def write_all(folder, displays=DISPLAYS):
    """Every display's profile in `folder` (made if missing): {name: path}."""
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    paths = {}
    for display in displays:
        path = folder / display.file
        path.write_bytes(profile_bytes(display))
        paths[display.name] = path
    return paths


def main(argv):
    if len(argv) != 1:
        print("usage: tools/chromium_witness/profiles.py OUTDIR", file=sys.stderr)
        return 2
    try:
        for name, path in write_all(argv[0]).items():
            print(f"{path}  {path.stat().st_size} bytes")
    except ProfileError as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
