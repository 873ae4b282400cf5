#!/usr/bin/env python3
"""Scale an XPM picture up to a PNG, pixel for pixel (no smoothing).

    python3 maak-icoon.py ICON.xpm SIZE OUT.png

Every source pixel becomes a SIZE/width square of the same colour, so the
icon keeps its crisp pixel-art edges at 64, 128 and 256 pixels.  Standard
library only (zlib for the PNG's data), so the build needs no image tools.
The output depends only on the input: the same XPM gives the same bytes.
"""

import re
import struct
import sys
import zlib


def read_xpm(path):
    """Return (width, height, rows of (r, g, b, a) tuples) of an XPM file."""
    with open(path, encoding="ascii") as f:
        text = f.read()
    strings = re.findall(r'"((?:[^"\\]|\\.)*)"', text)
    if not strings:
        raise ValueError(f"{path}: no XPM data")
    values = strings[0].split()
    width, height, ncolours, cpp = (int(v) for v in values[:4])
    if len(strings) < 1 + ncolours + height:
        raise ValueError(f"{path}: too few lines for {ncolours} colours and {height} rows")

    palette = {}
    for line in strings[1:1 + ncolours]:
        key, rest = line[:cpp], line[cpp:].split()
        # The rest is pairs of (context, colour); the colour context "c" is
        # the one that counts.
        pairs = dict(zip(rest[0::2], rest[1::2]))
        if "c" not in pairs:
            raise ValueError(f"{path}: colour {key!r} has no 'c' value")
        palette[key] = parse_colour(pairs["c"], path)

    rows = []
    for line in strings[1 + ncolours:1 + ncolours + height]:
        if len(line) != width * cpp:
            raise ValueError(f"{path}: row {len(rows) + 1} is {len(line)} characters, expected {width * cpp}")
        row = []
        for x in range(width):
            key = line[x * cpp:(x + 1) * cpp]
            if key not in palette:
                raise ValueError(f"{path}: row {len(rows) + 1} uses unknown colour {key!r}")
            row.append(palette[key])
        rows.append(row)
    return width, height, rows


def parse_colour(value, path):
    if value.lower() == "none":
        return (0, 0, 0, 0)
    if re.fullmatch(r"#[0-9A-Fa-f]{6}", value):
        return (int(value[1:3], 16), int(value[3:5], 16), int(value[5:7], 16), 255)
    raise ValueError(f"{path}: colour {value!r} is not #RRGGBB or None")


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, size, pixels):
    """Write a size x size RGBA picture given as rows of (r, g, b, a)."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # filter type: none
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(png_chunk(b"IHDR", header))
        f.write(png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(png_chunk(b"IEND", b""))


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    source, size, target = argv[1], int(argv[2]), argv[3]
    width, height, rows = read_xpm(source)
    if width != height or size % width:
        raise SystemExit(f"{source}: a {width}x{height} picture cannot be scaled to {size}x{size} pixel for pixel")
    factor = size // width
    scaled = []
    for row in rows:
        wide = [pixel for pixel in row for _ in range(factor)]
        scaled.extend([wide] * factor)
    write_png(target, size, scaled)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
