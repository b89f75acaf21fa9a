#!/usr/bin/env python3
"""Writes the program's default logo, data/Orivek2006-logo.wmf: a placeable Windows metafile with a
small arch bridge over the word ORIVEK, drawn with the plainest records (pens, brushes, polygons,
polylines, one font and one text), so that any metafile reader can show it.

Run from the repository root: python3 scripts/make_logo_wmf.py [file]
(the file defaults to data/Orivek2006-logo.wmf).
"""

import math
import os
import struct
import sys

# Logical units: 1480 x 1000, at 1440 per inch about 26 x 18 mm, the shape of the logo box.
WIDTH, HEIGHT, UNITS_PER_INCH = 1480, 1000, 1440

BLUE = (0x1F, 0x4E, 0x8C)
GREY = (0x80, 0x80, 0x80)
WATER = (0x9C, 0xC3, 0xE6)


def colorref(rgb):
    r, g, b = rgb
    return struct.pack("<I", r | (g << 8) | (b << 16))


class Metafile:
    def __init__(self):
        self.records = []
        self.objects = 0
        self.free = []

    def record(self, function, params=b""):
        assert len(params) % 2 == 0
        self.records.append(struct.pack("<IH", 3 + len(params) // 2, function) + params)

    def words(self, *values):
        return struct.pack("<%dh" % len(values), *values)

    def new_object(self):
        if self.free:
            return self.free.pop(0)
        self.objects += 1
        return self.objects - 1

    # Objects take the lowest free slot of the object table, as readers expect.
    def pen(self, rgb, width, style=0):
        self.record(0x02FA, self.words(style, width, 0) + colorref(rgb))
        return self.new_object()

    def null_pen(self):
        return self.pen((0, 0, 0), 0, style=5)

    def brush(self, rgb, style=0):
        self.record(0x02FC, struct.pack("<H", style) + colorref(rgb) + struct.pack("<H", 0))
        return self.new_object()

    def font(self, height, weight, face):
        name = face.encode("ascii") + b"\0"
        name += b"\0" * (32 - len(name))
        logfont = self.words(-height, 0, 0, 0, weight) + bytes([0, 0, 0, 0, 0, 0, 2, 0x22]) + name
        self.record(0x02FB, logfont)
        return self.new_object()

    def select(self, index):
        self.record(0x012D, self.words(index))

    def delete(self, index):
        self.record(0x01F0, self.words(index))
        self.free.append(index)
        self.free.sort()

    def polygon(self, points):
        self.record(0x0324, self.words(len(points)) + b"".join(self.words(x, y) for x, y in points))

    def polyline(self, points):
        self.record(0x0325, self.words(len(points)) + b"".join(self.words(x, y) for x, y in points))

    def text(self, x, y, string):
        data = string.encode("ascii")
        if len(data) % 2:
            data += b"\0"
        self.record(0x0521, self.words(len(string)) + data + self.words(y, x))

    def build(self, bbox):
        body = b"".join(self.records) + struct.pack("<IH", 3, 0)  # EOF record
        max_record = max(len(r) // 2 for r in self.records + [b"\0" * 6])
        total_words = 9 + len(body) // 2
        header = struct.pack("<HHHIHIH", 1, 9, 0x0300, total_words, self.objects, max_record, 0)
        left, top, right, bottom = bbox
        placeable = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, left, top, right, bottom, UNITS_PER_INCH, 0)
        checksum = 0
        for (word,) in struct.iter_unpack("<H", placeable[:20]):
            checksum ^= word
        return placeable + struct.pack("<H", checksum) + header + body


def arch(x0, x1, base, rise, steps):
    """Points of a parabolic arch from (x0, base) to (x1, base) peaking rise above base."""
    points = []
    for i in range(steps + 1):
        t = i / steps
        x = x0 + (x1 - x0) * t
        y = base - rise * (1 - (2 * t - 1) ** 2)
        points.append((round(x), round(y)))
    return points


def logo():
    wmf = Metafile()
    wmf.record(0x0103, wmf.words(8))            # SETMAPMODE: anisotropic
    wmf.record(0x020B, wmf.words(0, 0))         # SETWINDOWORG y, x
    wmf.record(0x020C, wmf.words(HEIGHT, WIDTH))  # SETWINDOWEXT y, x
    wmf.record(0x0102, wmf.words(1))            # SETBKMODE: transparent

    # Water under the bridge.
    no_pen = wmf.null_pen()
    water = wmf.brush(WATER)
    wmf.select(no_pen)
    wmf.select(water)
    wmf.polygon([(60, 560), (1420, 560), (1420, 640), (60, 640)])

    # Abutments at both ends.
    grey = wmf.brush(GREY)
    wmf.select(grey)
    wmf.polygon([(60, 300), (250, 300), (250, 640), (60, 640)])
    wmf.polygon([(1230, 300), (1420, 300), (1420, 640), (1230, 640)])

    # Deck, arch and hangers in one blue pen.
    blue = wmf.pen(BLUE, 30)
    wmf.select(blue)
    wmf.polyline([(60, 300), (1420, 300)])
    curve = arch(250, 1230, 600, 260, 24)
    wmf.polyline(curve)
    for x in range(350, 1231 - 99, 98):
        t = (x - 250) / (1230 - 250)
        y = round(600 - 260 * (1 - (2 * t - 1) ** 2))
        if y < 330:
            continue
        wmf.polyline([(x, 300), (x, y)])

    # The name under it.
    font = wmf.font(300, 700, "Arial")
    wmf.select(font)
    wmf.record(0x0209, colorref(BLUE))          # SETTEXTCOLOR
    wmf.record(0x012E, wmf.words(6 | 0))        # SETTEXTALIGN: centre, top
    wmf.text(WIDTH // 2, 660, "ORIVEK")

    for index in (font, blue, grey, water, no_pen):
        wmf.delete(index)
    return wmf.build((0, 0, WIDTH, HEIGHT))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "Orivek2006-logo.wmf")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "wb") as f:
        f.write(logo())
    print(out)


if __name__ == "__main__":
    main()
