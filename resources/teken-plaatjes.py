#!/usr/bin/env python3
"""Draw the pictures of the caterpillar quiz and write them as XPM files.

Run with Python 3 (standard library only):  python3 teken-plaatjes.py
The XPM files are written next to this script.  The output is fully
deterministic, so running the script again gives byte-identical files.
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

TEAL = "#008080"
BLACK = "#000000"
YELLOW = "#FFFF00"
DARK_RED = "#800000"
LIME = "#00FF00"
BLUE = "#0000FF"
RED = "#FF0000"
WHITE = "#FFFFFF"


class Canvas:
    """A grid of one-character colour keys; row 0 is the top."""

    def __init__(self, width, height, key):
        self.width = width
        self.height = height
        self.rows = [[key] * width for _ in range(height)]

    def get(self, x, y):
        return self.rows[y][x]

    def set(self, x, y, key):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = key

    def fill_rect(self, x0, y0, x1, y1, key):
        """Fill the rectangle with inclusive corners (x0, y0) and (x1, y1)."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, key)

    def paste(self, x0, y0, lines, keys=None):
        """Copy an ASCII drawing; characters not in `keys` are skipped."""
        for dy, line in enumerate(lines):
            for dx, ch in enumerate(line):
                if keys is None or ch in keys:
                    self.set(x0 + dx, y0 + dy, ch)

    def line(self, x0, y0, x1, y1, key):
        """Bresenham line between two pixel centres (8-connected)."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        while True:
            self.set(x0, y0, key)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def curve(self, points, key):
        """Join a list of (x, y) pixel positions with straight lines."""
        for (xa, ya), (xb, yb) in zip(points, points[1:]):
            self.line(xa, ya, xb, yb, key)


def sample_curve(func, steps):
    """Sample func(t) for t in [0, 1] and round to pixel positions,
    dropping repeats."""
    pts = []
    for i in range(steps + 1):
        x, y = func(i / steps)
        p = (int(round(x)), int(round(y)))
        if not pts or pts[-1] != p:
            pts.append(p)
    # Drop corner pixels so that the line is one pixel thin (8-connected).
    thin = []
    for i, p in enumerate(pts):
        if thin and i + 1 < len(pts):
            a, b = thin[-1], pts[i + 1]
            if max(abs(a[0] - b[0]), abs(a[1] - b[1])) <= 1:
                continue
        thin.append(p)
    return thin


def write_xpm(filename, canvas, palette):
    """Write `canvas` to resources/<filename>.  `palette` is a list of
    (key, colour) pairs in the order they should be listed."""
    name = os.path.splitext(filename)[0].replace("-", "_")
    used = {ch for row in canvas.rows for ch in row}
    keys = [k for k, _ in palette]
    missing = used - set(keys)
    if missing:
        raise ValueError(f"{filename}: keys without a colour: {sorted(missing)}")
    entries = [(k, c) for k, c in palette if k in used]
    out = ["/* XPM */", f"static const char *const {name}[] = {{"]
    out.append(f'"{canvas.width} {canvas.height} {len(entries)} 1",')
    for key, colour in entries:
        out.append(f'"{key} c {colour}",')
    body = ['"' + "".join(row) + '"' for row in canvas.rows]
    out.append(",\n".join(body))
    out.append("};")
    with open(os.path.join(HERE, filename), "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(out) + "\n")


# ---------------------------------------------------------------------------
# Caterpillars (33 x 33).  '.' background, '#' outline, 'o' body.

# Frame 1: stretched flat over rows 25-30 and the full width.  The tail
# (left) is cut off diagonally, the head (right) is square with an eye.
RUPS1 = [
    "...##############################",
    "..#oooo#ooooo#ooooo#ooooo#oooooo#",
    ".#ooooo#ooooo#ooooo#ooooo#oooo#o#",
    "#oooooo#ooooo#ooooo#ooooo#oooooo#",
    "#oooooo#ooooo#ooooo#ooooo#oooooo#",
    "#################################",
]

# Frame 2: back arched between columns 4 and 27, feet on rows 26-30 and the
# top of the back on row 21.
RUPS2 = [
    "........########........",
    "......###oooooo###......",
    ".....#oo#oooooo#oo#.....",
    "....#oooo#oooo#oooo#....",
    "...#oooo########oooo#...",
    "..#o#oo#.........#######",
    ".#ooo##..........#ooooo#",
    "#oooo#...........#ooo#o#",
    "#oooo#...........#ooooo#",
    "######...........#######",
]


def caterpillar(frame, body_colour):
    c = Canvas(33, 33, ".")
    if frame == 1:
        c.paste(0, 25, RUPS1, "#o")
    else:
        c.paste(4, 21, RUPS2, "#o")
    return c, [(".", TEAL), ("#", BLACK), ("o", body_colour)]


# ---------------------------------------------------------------------------
# The hill with the cave: grot-a (front, 40 x 33) and grot-b (rest, 125 x 33)
# form one 165 x 33 picture.

HILL_W = 165
SPLIT = 40  # first column of grot-b inside the whole hill


def in_cave(x, y):
    """Cave mouth: half an ellipse standing on the ground line, columns
    20-40 of the whole hill, top at row 17."""
    cx, ground, a, b = 30.5, 33.0, 10.7, 16.0
    u = (x + 0.5 - cx) / a
    v = (ground - (y + 0.5)) / b
    return v >= 0 and u * u + v * v <= 1.0


def hill_top(x):
    """Row of the black top outline of the hill for columns >= SPLIT."""
    t = x - SPLIT
    return 3.5 - 2.5 * math.cos(2 * math.pi * t / 84)


def draw_hill():
    c = Canvas(HILL_W, 33, "g")
    # Outline: the front slope rises from the bottom-left corner to row 1 at
    # column 39 and flattens out into the wavy top of the rest of the hill.
    slope = sample_curve(lambda t: (39 * t, 32 - 31 * (1 - (1 - t) ** 2)), 400)
    top = sample_curve(lambda t: (SPLIT + t * (HILL_W - 1 - SPLIT),
                                  hill_top(SPLIT + t * (HILL_W - 1 - SPLIT))), 800)
    outline = slope + top
    c.curve(outline, "#")
    # Sky above the outline, column by column.
    for x in range(HILL_W):
        first = min(y for y in range(33) if c.get(x, y) == "#")
        for y in range(first):
            c.set(x, y, ".")
    # Edge of the front face: from the top of the hill at the split down to
    # the ground at column SPLIT + 17.
    y0 = int(round(hill_top(SPLIT)))
    face = sample_curve(
        lambda t: (SPLIT + 17 * math.sin(math.pi / 2 * t), y0 + (32 - y0) * t), 400)
    c.curve(face, "#")
    for y in range(33):
        for x in range(HILL_W):
            if in_cave(x, y):
                c.set(x, y, "#")
    # The cave mouth reaches just into grot-b: its first column is black
    # from row 27 down.
    for y in range(27, 33):
        c.set(SPLIT, y, "#")
    return c


def crop(c, x0, width):
    out = Canvas(width, c.height, ".")
    for y in range(c.height):
        for x in range(width):
            out.set(x, y, c.get(x0 + x, y))
    return out


HILL_PALETTE = [(".", TEAL), ("g", LIME), ("#", BLACK)]


# ---------------------------------------------------------------------------
# Blue arrow (80 x 80) pointing right.

def draw_arrow():
    c = Canvas(80, 80, ".")
    c.fill_rect(10, 25, 33, 53, "b")
    for x in range(34, 68):
        k = x - 34
        c.fill_rect(x, 5 + k, x, 72 - k, "b")
    return c, [(".", YELLOW), ("b", BLUE)]


# ---------------------------------------------------------------------------
# Stop sign (80 x 80): red octagon with a white edge and hollow letters.

# Letters as solid masks; only their one-pixel contour is drawn in white.
LETTERS = {
    "S": [
        ".#########.",
        "###########",
        "###########",
        "###........",
        "###########",
        "###########",
        ".##########",
        "........###",
        "........###",
        "###########",
        "###########",
        ".#########.",
    ],
    "T": [
        "###########",
        "###########",
        "###########",
        "....###....",
        "....###....",
        "....###....",
        "....###....",
        "....###....",
        "....###....",
        "....###....",
        "....###....",
        "....###....",
    ],
    "O": [
        ".#########.",
        "###########",
        "###########",
        "###.....###",
        "###.....###",
        "###.....###",
        "###.....###",
        "###.....###",
        "###.....###",
        "###########",
        "###########",
        ".#########.",
    ],
    "P": [
        "##########.",
        "###########",
        "###########",
        "###.....###",
        "###.....###",
        "###########",
        "###########",
        "##########.",
        "###........",
        "###........",
        "###........",
        "###........",
    ],
}


def draw_stop():
    c = Canvas(80, 80, ".")
    cut = 18
    inside = set()
    for y in range(10, 70):
        k = min(y - 10, 69 - y)
        off = max(0, cut - k)
        for x in range(10 + off, 70 - off):
            inside.add((x, y))
    for (x, y) in inside:
        edge = any(n not in inside for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)))
        c.set(x, y, "w" if edge else "r")
    # The word, centred horizontally, rows 33-44.
    word = "STOP"
    gap = 3
    width = sum(len(LETTERS[ch][0]) for ch in word) + gap * (len(word) - 1)
    x = 10 + (60 - width) // 2
    for ch in word:
        mask = LETTERS[ch]
        cells = {(x + dx, 33 + dy) for dy, row in enumerate(mask)
                 for dx, m in enumerate(row) if m == "#"}
        for (px, py) in cells:
            edge = any(n not in cells for n in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)))
            if edge:
                c.set(px, py, "w")
        x += len(mask[0]) + gap
    return c, [(".", YELLOW), ("r", RED), ("w", WHITE)]


# ---------------------------------------------------------------------------
# Program icon (32 x 32): a child's face with a colourful cap whose black
# peak points to the left, grey ears and a green collar.  ' ' is transparent.

ICON_PALETTE = [
    (" ", "None"),
    ("K", BLACK),
    ("o", "#FF9A3C"),
    ("p", "#FF6F4F"),
    ("e", "#A8A8A8"),
    ("E", "#6E6E6E"),
    ("g", "#00B000"),
    ("r", "#FF0000"),
    ("y", "#FFE000"),
    ("b", "#0050FF"),
    ("w", WHITE),
]


ICON = [
    "               KK               ",
    "              KrrK              ",
    "            KKKKKKKK            ",
    "          KKgrrryyybKK          ",
    "         KggrrrryyyybbK         ",
    "        KgggrrrryyyybbbK        ",
    "       KggggrrrryyyybbbbK       ",
    "       KgggrrrrryyyyybbbK       ",
    "      KggggrrrrryyyyybbbbK      ",
    "   KKKKggggrrrrryyyyybbbbK      ",
    " KKKKKKggggrrrrryyyyybbbbK      ",
    "KKKKKKKKKKKKKKKKKKKKKKKKKKK     ",
    " KKKK   KooooooooooooooK        ",
    "        KooooooooooooooK        ",
    "      KKooooooooooooooooKK      ",
    "     KeKooooooooooooooooKeK     ",
    "    KeeKooowKoooooowKoooKeeK    ",
    "    KeEKoooKKooooooKKoooKEeK    ",
    "    KeEKooooooooooooooooKEeK    ",
    "    KeeKoooooooKKoooooooKeeK    ",
    "     KeKoopoooooooooopooKeK     ",
    "      KKKooKooooooooKooKKK      ",
    "        KoooKooooooKoooK        ",
    "         KoooKKKKKKoooK         ",
    "          KooooooooooK          ",
    "           KKooooooKK           ",
    "            KKKKKKKK            ",
    "       KKKKKKooooooKKKKKK       ",
    "      KggggggKooooKggggggK      ",
    "     KgggggggKKooKKgggggggK     ",
    "    KggggggggggKKggggggggggK    ",
    "   KggggggggggggggggggggggggK   ",
]


def draw_icon():
    c = Canvas(32, 32, " ")
    c.paste(0, 0, ICON)
    return c, ICON_PALETTE


# ---------------------------------------------------------------------------

def main():
    for frame in (1, 2):
        for player, colour in ((1, YELLOW), (2, DARK_RED)):
            canvas, palette = caterpillar(frame, colour)
            write_xpm(f"rups{frame}-speler{player}.xpm", canvas, palette)
    hill = draw_hill()
    write_xpm("grot-a.xpm", crop(hill, 0, SPLIT), HILL_PALETTE)
    write_xpm("grot-b.xpm", crop(hill, SPLIT, HILL_W - SPLIT), HILL_PALETTE)
    write_xpm("pijl.xpm", *draw_arrow())
    write_xpm("stop.xpm", *draw_stop())
    write_xpm("icoon.xpm", *draw_icon())


if __name__ == "__main__":
    main()
