#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the demo's bitmaps and writes them as uncompressed BMP files.

Usage: make_demo_bitmaps.py OUTDIR
"""
import math
import os
import struct
import sys


def write_bmp(path, width, height, pixel):
    """24-bit bottom-up BMP; pixel(x, y) gives (r, g, b) with y = 0 at the top."""
    row = (width * 3 + 3) & ~3
    data = bytearray()
    for y in range(height - 1, -1, -1):
        line = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            line += bytes((b, g, r))
        line += b"\0" * (row - width * 3)
        data += line
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def background(x, y):
    # A soft weave that tiles without seams (its period divides the size).
    v = math.sin(2 * math.pi * x / 24) * math.sin(2 * math.pi * y / 24) * 5
    return (int(240 + v), int(230 + v), int(210 + v))


MAGENTA = (255, 0, 255)


def cup(x, y):
    # A coffee cup on the transparent colour.
    cx, cy = 15.5, 18
    if 7 <= x <= 22 and 10 <= y <= 26:
        if y <= 12:
            return (92, 58, 36)  # coffee
        return (250, 250, 246) if 8 <= x <= 21 else (120, 80, 50)
    if 23 <= x <= 27 and 13 <= y <= 21 and not (24 <= x <= 25 and 15 <= y <= 19):
        return (120, 80, 50)  # handle
    if 4 <= x <= 28 and 27 <= y <= 28:
        return (170, 170, 165)  # saucer
    if 9 <= x <= 20 and 2 <= y <= 8 and (x + y) % 4 == 0:
        return (200, 200, 200)  # steam
    return MAGENTA


def icon(x, y):
    inside = (x - 15.5) ** 2 + (y - 15.5) ** 2 <= 15 ** 2
    return cup(x, y) if cup(x, y) != MAGENTA else ((160, 100, 60) if inside else (255, 255, 255))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out, exist_ok=True)
    write_bmp(os.path.join(out, "BACK.BMP"), 48, 48, background)
    write_bmp(os.path.join(out, "CUP.BMP"), 32, 32, cup)
    write_bmp(os.path.join(out, "ICON.BMP"), 32, 32, icon)


if __name__ == "__main__":
    main()
