#!/usr/bin/env python3
"""A monitor's colour profile for the Wine tests: written, put on the X display, and its colours.

Wine answers GetICMProfileW with the X root window's _ICC_PROFILE property (the
profile's bytes), so a test that puts a profile there shows the Windows
programs a monitor with that profile.

  display_profile.py write FILE           writes a display profile with Display P3's primaries
                                          (D65 white, colorants adapted to D50, sRGB's curve)
  display_profile.py show FILE            sets the X root window's _ICC_PROFILE (CARDINAL, 8 bits) to
                                          the file's bytes, prints "shown N bytes" and holds its
                                          connection to the display until ended, so that a display
                                          server that resets when its last client leaves keeps it
  display_profile.py check FILE           whether the root window's _ICC_PROFILE holds the file's bytes:
                                          prints "same N bytes" (exit code 0) or what it holds (1)
  display_profile.py colour FILE R G B    prints "R G B": what a Chrome-family browser draws on that
                                          monitor for the page's sRGB colour (the sRGB curve, the
                                          matrix from sRGB's primaries to the profile's, the curve back)

Run its tests alone: python3 -B -m unittest tools/wine_checks/display_profile_test.py
"""
import ctypes
import ctypes.util
import signal
import struct
import sys

D50 = (0.9642, 1.0, 0.8249)
D65_XY = (0.3127, 0.3290)
P3_PRIMARIES = ((0.680, 0.320), (0.265, 0.690), (0.150, 0.060))

# sRGB's primaries to XYZ adapted to D50, as the browser's colour library has it.
SRGB_TO_XYZ_D50 = ((0.436065674, 0.385147095, 0.143066406),
                   (0.222488403, 0.716873169, 0.060607910),
                   (0.013916016, 0.097076416, 0.714096069))

BRADFORD = ((0.8951, 0.2664, -0.1614), (-0.7502, 1.7135, 0.0367), (0.0389, -0.0685, 1.0296))


def mat_mul(a, b):
    return tuple(tuple(sum(a[r][k] * b[k][c] for k in range(3)) for c in range(3)) for r in range(3))


def mat_vec(m, v):
    return tuple(sum(m[r][k] * v[k] for k in range(3)) for r in range(3))


def mat_inv(m):
    det = (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
           + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))
    return tuple(tuple((m[(c + 1) % 3][(r + 1) % 3] * m[(c + 2) % 3][(r + 2) % 3]
                        - m[(c + 1) % 3][(r + 2) % 3] * m[(c + 2) % 3][(r + 1) % 3]) / det for c in range(3))
                 for r in range(3))


def xy_to_xyz(x, y):
    return (x / y, 1.0, (1 - x - y) / y)


def colorants_d50(primaries, white_xy=D65_XY):
    """The colorants (rows X, Y, Z; columns red, green, blue) adapted to D50 with Bradford's matrix."""
    columns = [xy_to_xyz(*p) for p in primaries]
    p = tuple(tuple(columns[c][r] for c in range(3)) for r in range(3))
    white = xy_to_xyz(*white_xy)
    scale = mat_vec(mat_inv(p), white)
    rgb_to_xyz = tuple(tuple(p[r][c] * scale[c] for c in range(3)) for r in range(3))
    source = mat_vec(BRADFORD, white)
    target = mat_vec(BRADFORD, D50)
    gain = tuple(tuple(target[r] / source[r] if r == c else 0.0 for c in range(3)) for r in range(3))
    adapt = mat_mul(mat_inv(BRADFORD), mat_mul(gain, BRADFORD))
    return mat_mul(adapt, rgb_to_xyz)


def s15f16(v):
    return struct.pack(">i", round(v * 65536))


def xyz_tag(x, y, z):
    return b"XYZ " + bytes(4) + s15f16(x) + s15f16(y) + s15f16(z)


def profile_bytes(primaries=P3_PRIMARIES, name="Quill test P3"):
    """A version 4 display profile: description, white point, colorants and sRGB's curve."""
    colorants = colorants_d50(primaries)
    text = name.encode("utf-16-be")
    desc = b"mluc" + bytes(4) + struct.pack(">II", 1, 12) + b"enUS" + struct.pack(">II", len(text), 28) + text
    # sRGB's curve: parametric function 3, Y = (aX + b)^g above d, cX below.
    curve = b"para" + bytes(4) + struct.pack(">HH", 3, 0) + b"".join(
        s15f16(v) for v in (2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045))
    tags = [(b"desc", desc), (b"wtpt", xyz_tag(*D50))]
    for sig, column in ((b"rXYZ", 0), (b"gXYZ", 1), (b"bXYZ", 2)):
        tags.append((sig, xyz_tag(*(colorants[row][column] for row in range(3)))))
    tags += [(b"rTRC", curve), (b"gTRC", curve), (b"bTRC", curve)]

    offset = 128 + 4 + 12 * len(tags)
    table = struct.pack(">I", len(tags))
    data = b""
    placed = {}
    for sig, body in tags:
        if body not in placed:  # the three curves share one body, as profiles do
            data += body + bytes(-len(body) % 4)
            placed[body] = offset
            offset += len(body) + (-len(body) % 4)
        table += sig + struct.pack(">II", placed[body], len(body))
    size = 128 + len(table) + len(data)
    header = (struct.pack(">I", size) + b"lcms" + bytes([4, 0x40, 0, 0]) + b"mntr" + b"RGB " + b"XYZ "
              + bytes(12) + b"acsp" + bytes(4) + bytes(4) + bytes(8) + bytes(8) + struct.pack(">I", 0)
              + s15f16(D50[0]) + s15f16(D50[1]) + s15f16(D50[2]) + bytes(4))
    header += bytes(128 - len(header))
    return header + table + data


def read_colorants(profile):
    """The rXYZ, gXYZ and bXYZ tags of a profile, as rows X, Y, Z of columns red, green, blue."""
    count = struct.unpack_from(">I", profile, 128)[0]
    found = {}
    for i in range(count):
        sig, offset, _ = struct.unpack_from(">4sII", profile, 132 + 12 * i)
        if sig in (b"rXYZ", b"gXYZ", b"bXYZ") and sig not in found:
            found[sig] = [v / 65536 for v in struct.unpack_from(">3i", profile, offset + 8)]
    columns = [found[b"rXYZ"], found[b"gXYZ"], found[b"bXYZ"]]
    return tuple(tuple(columns[c][r] for c in range(3)) for r in range(3))


def to_linear(v):
    return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4


def from_linear(v):
    v = min(max(v, 0.0), 1.0)
    return v * 12.92 if v <= 0.0031308 else 1.055 * v ** (1 / 2.4) - 0.055


def browser_colour(profile, rgb):
    """What the browser draws for the page's sRGB colour on a monitor with this profile."""
    matrix = mat_mul(mat_inv(read_colorants(profile)), SRGB_TO_XYZ_D50)
    linear = mat_vec(matrix, [to_linear(c / 255) for c in rgb])
    return tuple(round(from_linear(v) * 255) for v in linear)


def open_x11():
    """Xlib through ctypes, with the calls used here typed; and the default display, opened."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                    ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
    x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                       ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                       ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                       ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                       ctypes.POINTER(ctypes.POINTER(ctypes.c_ubyte))]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("display_profile.py: cannot open the X display")
    return x11, display


XA_CARDINAL = 6
PROP_MODE_REPLACE = 0
ANY_PROPERTY_TYPE = 0


def show_on_root(profile):
    """Sets the root window's _ICC_PROFILE and holds the display open until the process is ended."""
    x11, display = open_x11()
    atom = x11.XInternAtom(display, b"_ICC_PROFILE", 0)
    x11.XChangeProperty(display, x11.XDefaultRootWindow(display), atom, XA_CARDINAL, 8, PROP_MODE_REPLACE,
                        profile, len(profile))
    x11.XSync(display, 0)
    print(f"shown {len(profile)} bytes", flush=True)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    while True:
        signal.pause()


def root_profile():
    """The root window's _ICC_PROFILE: (type atom, format, bytes), or None when it has none."""
    x11, display = open_x11()
    atom = x11.XInternAtom(display, b"_ICC_PROFILE", 0)
    kind, fmt, items, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
    data = ctypes.POINTER(ctypes.c_ubyte)()
    # The length is in 32-bit units; a display profile is far shorter than this.
    x11.XGetWindowProperty(display, x11.XDefaultRootWindow(display), atom, 0, 1 << 22, 0, ANY_PROPERTY_TYPE,
                           ctypes.byref(kind), ctypes.byref(fmt), ctypes.byref(items), ctypes.byref(after),
                           ctypes.byref(data))
    held = None
    if data:
        if kind.value != 0:
            held = (kind.value, fmt.value, bytes(data[:items.value]) if fmt.value == 8 else b"")
        x11.XFree(data)
    x11.XCloseDisplay(display)
    return held


def main(argv):
    if len(argv) == 2 and argv[0] == "write":
        with open(argv[1], "wb") as f:
            f.write(profile_bytes())
    elif len(argv) == 2 and argv[0] == "show":
        with open(argv[1], "rb") as f:
            show_on_root(f.read())
    elif len(argv) == 2 and argv[0] == "check":
        with open(argv[1], "rb") as f:
            profile = f.read()
        held = root_profile()
        if held is None:
            print("no _ICC_PROFILE on the root window")
            return 1
        kind, fmt, data = held
        if (kind, fmt, data) != (XA_CARDINAL, 8, profile):
            print(f"_ICC_PROFILE of type {kind}, format {fmt}, {len(data)} bytes, not the file's {len(profile)}")
            return 1
        print(f"same {len(data)} bytes")
    elif len(argv) == 5 and argv[0] == "colour":
        with open(argv[1], "rb") as f:
            print(*browser_colour(f.read(), [int(c) for c in argv[2:]]))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
