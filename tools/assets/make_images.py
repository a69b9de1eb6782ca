#!/usr/bin/python3
"""Draws the program's small images (window icon, title-bar buttons, arrow
buttons) as PNG files. Run by hand when a picture changes; the PNGs it writes
into assets/ are committed:
    tools/assets/make_images.py assets

Needs only the standard library: shapes are described by signed distance
functions and rasterised with 4 x 4 supersampling.
"""
import math
import struct
import sys
import zlib
from pathlib import Path

SUPERSAMPLING = 4


def write_png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples, 0..255."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # no filter
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    Path(path).write_bytes(png)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def inside_polygon(px, py, points):
    inside = False
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


# Shapes: functions of a point in a unit square (0..1) returning True when covered.
def stroke(ax, ay, bx, by, width):
    return lambda x, y: segment_distance(x, y, ax, ay, bx, by) <= width / 2


def polygon(*points):
    return lambda x, y: inside_polygon(x, y, list(points))


def rectangle_outline(left, top, right, bottom, width):
    return lambda x, y: (left - width / 2 <= x <= right + width / 2 and top - width / 2 <= y <= bottom + width / 2
                         and not (left + width / 2 < x < right - width / 2 and top + width / 2 < y < bottom - width / 2))


def ring(cx, cy, radius, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - radius) <= width / 2


def rounded_square(margin, radius):
    def covered(x, y):
        qx = max(abs(x - 0.5) - (0.5 - margin - radius), 0.0)
        qy = max(abs(y - 0.5) - (0.5 - margin - radius), 0.0)
        return math.hypot(qx, qy) <= radius
    return covered


def render(size, layers):
    """layers: list of (shape, (r, g, b)) painted in order over transparency."""
    rows = []
    for j in range(size):
        row = []
        for i in range(size):
            r = g = b = a = 0.0
            for shape, colour in layers:
                hits = 0
                for sj in range(SUPERSAMPLING):
                    for si in range(SUPERSAMPLING):
                        x = (i + (si + 0.5) / SUPERSAMPLING) / size
                        y = (j + (sj + 0.5) / SUPERSAMPLING) / size
                        hits += shape(x, y)
                cover = hits / SUPERSAMPLING ** 2
                # Source over, premultiplied.
                r = colour[0] * cover + r * (1 - cover)
                g = colour[1] * cover + g * (1 - cover)
                b = colour[2] * cover + b * (1 - cover)
                a = cover + a * (1 - cover)
            if a > 0:
                row.append((round(r / a), round(g / a), round(b / a), round(a * 255)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


WHITE = (255, 255, 255)
BLUE = (0, 128, 255)
LINE = 0.1

IMAGES = {
    "quillarc-icon.png": (64, [
        (rounded_square(0.04, 0.18), BLUE),
        (ring(0.47, 0.46, 0.24, 0.11), WHITE),
        (stroke(0.55, 0.56, 0.76, 0.78, 0.12), WHITE),
    ]),
    "menu-minimise.png": (24, [(stroke(0.15, 0.55, 0.85, 0.55, LINE), WHITE)]),
    "menu-maximise.png": (24, [(rectangle_outline(0.17, 0.17, 0.83, 0.83, LINE), WHITE)]),
    "menu-restore.png": (24, [
        (rectangle_outline(0.12, 0.32, 0.68, 0.88, LINE), WHITE),
        (lambda x, y: rectangle_outline(0.32, 0.12, 0.88, 0.68, LINE)(x, y) and not (x < 0.73 and y > 0.27), WHITE),
    ]),
    "menu-close.png": (24, [
        (stroke(0.17, 0.17, 0.83, 0.83, LINE), WHITE),
        (stroke(0.83, 0.17, 0.17, 0.83, LINE), WHITE),
    ]),
    "button-arrow-right.png": (28, [(polygon((0.32, 0.2), (0.78, 0.5), (0.32, 0.8)), WHITE)]),
    "button-arrow-left.png": (28, [(polygon((0.68, 0.2), (0.22, 0.5), (0.68, 0.8)), WHITE)]),
    "button-arrow-up.png": (28, [(polygon((0.2, 0.68), (0.5, 0.22), (0.8, 0.68)), WHITE)]),
    "button-arrow-down.png": (28, [(polygon((0.2, 0.32), (0.5, 0.78), (0.8, 0.32)), WHITE)]),
}


def main():
    folder = Path(sys.argv[1])
    for name, (size, layers) in IMAGES.items():
        write_png(folder / name, size, size, render(size, layers))


if __name__ == "__main__":
    main()
