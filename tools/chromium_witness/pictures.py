"""Pictures for the browser checks: reading PNG and 24/32-bit BMP files,
writing 24-bit BMP files,
averaging a picture drawn at a scale back to the game's pixels, and
comparing two pictures of the game.

A picture is (width, height, rows), each row a bytes object of R, G, B
triples, top row first.
"""
import math
import shutil
import struct
import subprocess
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _unfilter(kind, line, previous, bpp):
    out = bytearray(line)
    if kind == 0:
        return out
    for i in range(len(out)):
        left = out[i - bpp] if i >= bpp else 0
        up = previous[i]
        corner = previous[i - bpp] if i >= bpp else 0
        if kind == 1:
            out[i] = (out[i] + left) & 255
        elif kind == 2:
            out[i] = (out[i] + up) & 255
        elif kind == 3:
            out[i] = (out[i] + (left + up) // 2) & 255
        elif kind == 4:
            out[i] = (out[i] + _paeth(left, up, corner)) & 255
        else:
            raise ValueError(f"unknown PNG filter {kind}")
    return out


def png_chunks(data):
    """The chunk types of a PNG file, in order."""
    if not data.startswith(PNG_SIGNATURE):
        raise ValueError("not a PNG file")
    types, at = [], len(PNG_SIGNATURE)
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        types.append(kind.decode("latin-1"))
        at += 12 + length
    return types


def read_png(data):
    """An 8-bit RGB or RGBA PNG, not interlaced, as a picture (alpha dropped)."""
    if not data.startswith(PNG_SIGNATURE):
        raise ValueError("not a PNG file")
    at, header, idat = len(PNG_SIGNATURE), None, bytearray()
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    if header is None:
        raise ValueError("PNG without IHDR")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise ValueError(f"PNG kind not read here: depth {depth}, colour type {colour}, interlace {interlace}")
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(bytes(idat))
    stride = width * bpp
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        line = _unfilter(raw[start], raw[start + 1:start + 1 + stride], previous, bpp)
        previous = line
        rows.append(bytes(line) if bpp == 3 else bytes(b for i, b in enumerate(line) if i % 4 != 3))
    return width, height, rows


def png_size(data):
    """(width, height) from a PNG file's first 24 bytes."""
    if not data.startswith(PNG_SIGNATURE) or data[12:16] != b"IHDR":
        raise ValueError("not a PNG file")
    return struct.unpack_from(">II", data, 16)


def load_png(path):
    """The PNG file at `path` as a picture (alpha dropped). ImageMagick
    decodes a screenshot some tens of times faster; without ImageMagick the
    work is done here."""
    with open(path, "rb") as f:
        data = f.read()
    if shutil.which("convert"):
        width, height = png_size(data)
        done = subprocess.run(["convert", "png:-", "-alpha", "off", "-depth", "8", "rgb:-"], input=data,
                              capture_output=True, check=True)
        stride = width * 3
        if len(done.stdout) == stride * height:
            return width, height, [done.stdout[y * stride:(y + 1) * stride] for y in range(height)]
    return read_png(data)


def to_bmp(picture):
    """A picture as a 24-bit Windows bitmap, bottom row first, as ImageMagick
    writes one (BMP3): no resolution, no palette."""
    width, height, rows = picture
    stride = (width * 3 + 3) // 4 * 4
    padding = bytes(stride - width * 3)
    lines = []
    for row in reversed(rows):
        line = bytearray(row)
        line[0::3], line[2::3] = row[2::3], row[0::3]
        lines.append(bytes(line) + padding)
    pixels = b"".join(lines)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    return header + info + pixels


def read_bmp(data):
    """An uncompressed 24- or 32-bit Windows bitmap as a picture."""
    if data[:2] != b"BM" or len(data) < 54:
        raise ValueError("not a Windows bitmap")
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bits, compression = struct.unpack_from("<HI", data, 28)
    if bits not in (24, 32) or compression not in (0, 3):
        raise ValueError(f"bitmap kind not read here: {bits} bits, compression {compression}")
    bpp = bits // 8
    stride = (width * bpp + 3) // 4 * 4
    rows = []
    for y in range(abs(height)):
        source = y if height < 0 else abs(height) - 1 - y
        line = data[offset + source * stride:offset + source * stride + width * bpp]
        rgb = bytearray(width * 3)
        rgb[0::3] = line[2::bpp]
        rgb[1::3] = line[1::bpp]
        rgb[2::3] = line[0::bpp]
        rows.append(bytes(rgb))
    return width, abs(height), rows


def crop(picture, width, height):
    """The top-left width x height of a picture, cut to what it has."""
    w, h, rows = picture
    width, height = min(width, w), min(height, h)
    return width, height, [row[:width * 3] for row in rows[:height]]


def _spans(source, target):
    """For each of `target` cells, the source cells it covers and how much of
    each: cell t covers [t * k, (t + 1) * k) with k = source / target."""
    k = source / target
    spans = []
    for t in range(target):
        start, end = t * k, (t + 1) * k
        cells = []
        s = int(math.floor(start))
        while s < end and s < source:
            part = min(end, s + 1) - max(start, s)
            if part > 1e-12:
                cells.append((s, part / k))
            s += 1
        spans.append(cells)
    return spans


def area_average(picture, width, height):
    """The picture resampled to width x height: each new pixel the average of
    the area it covers, partly covered pixels counting by their share."""
    w, h, rows = picture
    if (w, h) == (width, height):
        return picture
    columns = _spans(w, width)
    # Rows first: each new row a weighted sum of whole source rows.
    blended = []
    for cells in _spans(h, height):
        total = [0.0] * (w * 3)
        for s, weight in cells:
            row = rows[s]
            total = [t + weight * v for t, v in zip(total, row)]
        blended.append(total)
    out = []
    for total in blended:
        line = bytearray(width * 3)
        for x, cells in enumerate(columns):
            for c in range(3):
                v = sum(weight * total[3 * s + c] for s, weight in cells)
                line[3 * x + c] = min(255, max(0, int(v + 0.5)))
        out.append(bytes(line))
    return width, height, out


def agreement(expected, seen, tolerance=5):
    """(share of pixels equal in every channel, share within `tolerance` in
    every channel) over the area both pictures have."""
    w = min(expected[0], seen[0])
    h = min(expected[1], seen[1])
    exact = close = 0
    for y in range(h):
        a, b = expected[2][y], seen[2][y]
        for x in range(0, 3 * w, 3):
            d = max(abs(a[x] - b[x]), abs(a[x + 1] - b[x + 1]), abs(a[x + 2] - b[x + 2]))
            exact += d == 0
            close += d <= tolerance
    n = max(1, w * h)
    return exact / n, close / n


def _is_dark(row, x, level):
    return row[3 * x] < level and row[3 * x + 1] < level and row[3 * x + 2] < level


def _is_black(row, x):
    return row[3 * x] == 0 and row[3 * x + 1] == 0 and row[3 * x + 2] == 0


def box_darkness(expected, seen, box, level=64):
    """How a letter box's dark pixels agree, box as (left, top, width, height):
    (dark overlap over dark union, share of the expected pure black pixels
    still pure black). Both are 1.0 for a box without dark pixels."""
    left, top, width, height = box
    both = either = black = kept = 0
    for y in range(top, top + height):
        a, b = expected[2][y], seen[2][y]
        for x in range(left, left + width):
            da, db = _is_dark(a, x, level), _is_dark(b, x, level)
            both += da and db
            either += da or db
            if _is_black(a, x):
                black += 1
                kept += _is_black(b, x)
    return (both / either if either else 1.0), (kept / black if black else 1.0)


def average_back(path, width, height, to_width, to_height):
    """The top-left width x height of the bitmap file at `path`, area
    averaged to to_width x to_height. ImageMagick's -scale averages the same
    way (to within one in a channel, from its 16-bit arithmetic) some twenty
    times faster; without ImageMagick the work is done here."""
    if shutil.which("convert"):
        done = subprocess.run(["convert", path, "-crop", f"{width}x{height}+0+0", "+repage",
                               "-scale", f"{to_width}x{to_height}!", "-depth", "8", "rgb:-"],
                              capture_output=True, check=True)
        stride = to_width * 3
        if len(done.stdout) == stride * to_height:
            return to_width, to_height, [done.stdout[y * stride:(y + 1) * stride] for y in range(to_height)]
    with open(path, "rb") as f:
        picture = read_bmp(f.read())
    return area_average(crop(picture, width, height), to_width, to_height)
