#!/usr/bin/env python3
"""Draws the help viewer's icon and writes it into helpviewer/HelpIconData.cpp.

Two pictures of 16 colours, 32 x 32 and 16 x 16 pixels: the corner of a wooden Go board with a
black and a white stone, and a blue disc with a white question mark. They are stored as
device-independent bitmaps (information header, palette, pixel rows from the bottom), which the
viewer turns into its window icon (helpviewer/HelpIcon.cpp).

Standard library only; the output is deterministic. Usage: make_help_icon.py [output.cpp]
"""

import os
import struct
import sys

PALETTE = [
    (0, 0, 0),        # 0 black
    (40, 40, 40),     # 1 stone shade
    (95, 95, 95),     # 2 stone highlight
    (255, 255, 255),  # 3 white
    (200, 200, 200),  # 4 white stone shade
    (110, 75, 30),    # 5 frame and grid
    (170, 125, 60),   # 6 dark wood
    (220, 180, 105),  # 7 wood
    (240, 210, 145),  # 8 light wood
    (20, 45, 130),    # 9 deep blue
    (45, 100, 210),   # 10 blue
    (120, 170, 245),  # 11 light blue
    (128, 128, 128),  # 12 grey
    (230, 230, 230),  # 13 light grey
    (200, 40, 40),    # 14 red (unused)
    (250, 220, 60),   # 15 yellow (unused)
]

# The question mark, one row a line; "#" is white.
MARK_LARGE = [
    ".####.",
    "##..##",
    "....##",
    "...##.",
    "..##..",
    "..##..",
    "......",
    "..##..",
    "..##..",
]
MARK_SMALL = [
    "##.",
    "..#",
    ".#.",
    "...",
    ".#.",
]


def disc(cx, cy, r, x, y):
    """True when the pixel centre (x, y) lies inside the circle."""
    dx = x + 0.5 - cx
    dy = y + 0.5 - cy
    return dx * dx + dy * dy <= r * r


def stone(cx, cy, r, x, y, black):
    """The palette index of a stone's pixel, or None outside the stone."""
    if not disc(cx, cy, r, x, y):
        return None
    light = disc(cx - r * 0.35, cy - r * 0.35, r * 0.35, x, y)
    if black:
        return 2 if light else (1 if disc(cx, cy, r - 1, x, y) else 0)
    return 3 if light or disc(cx - 0.5, cy - 0.5, r - 1, x, y) else 4


def board(size, x, y, spacing):
    """Wood with a frame and grid lines: the board's corner at the top left."""
    if x == 0 or y == 0 or x == size - 1 or y == size - 1:
        return 5
    line = spacing // 2
    if (x - line) % spacing == 0 and x >= line or (y - line) % spacing == 0 and y >= line:
        return 5
    return 8 if (y + x // 6) % 5 == 0 else 7  # the grain


def draw(size, stones, help_disc, mark):
    spacing = 9 if size == 32 else 5
    cx, cy, r = help_disc
    mark_w, mark_h = len(mark[0]), len(mark)
    mark_x = int(cx - mark_w / 2 + 0.5)
    mark_y = int(cy - mark_h / 2 + 0.5)
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            colour = board(size, x, y, spacing)
            for (sx, sy, sr, black) in stones:
                s = stone(sx, sy, sr, x, y, black)
                if s is not None:
                    colour = s
            if disc(cx, cy, r, x, y):
                colour = 9 if not disc(cx, cy, r - 1, x, y) else 10
                if disc(cx - r * 0.4, cy - r * 0.45, r * 0.3, x, y):
                    colour = 11
                mx, my = x - mark_x, y - mark_y
                if 0 <= mx < mark_w and 0 <= my < mark_h and mark[my][mx] == "#":
                    colour = 3
            row.append(colour)
        pixels.append(row)
    return pixels


def dib(pixels):
    """The information header with the palette, and the 4-bit rows from the bottom up."""
    height = len(pixels)
    width = len(pixels[0])
    row_size = (width * 4 + 31) // 32 * 4
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray(row_size)
        for x, index in enumerate(pixels[y]):
            row[x // 2] |= index << (4 if x % 2 == 0 else 0)
        rows.append(bytes(row))
    bits = b"".join(rows)
    palette = b"".join(bytes((b, g, r, 0)) for (r, g, b) in PALETTE)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(bits), 2835, 2835,
                       len(PALETTE), len(PALETTE)) + palette
    return info, bits


def cpp_bytes(name, data):
    lines = ["constexpr uint8_t %s[] = {" % name]
    for i in range(0, len(data), 16):
        lines.append("    " + ", ".join("0x%02x" % b for b in data[i:i + 16]) + ",")
    lines.append("};")
    return "\n".join(lines)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        here, "..", "helpviewer", "HelpIconData.cpp")
    large = draw(32, [(4.5, 4.5, 4.4, True), (13.5, 4.5, 4.4, False), (4.5, 13.5, 4.4, False)],
                 (21.5, 21.5, 9.6), MARK_LARGE)
    small = draw(16, [(2.5, 2.5, 2.4, True), (7.5, 2.5, 2.4, False)], (10.5, 10.5, 5.3),
                 MARK_SMALL)
    parts = []
    for name, pixels in (("Large", large), ("Small", small)):
        info, bits = dib(pixels)
        parts.append(cpp_bytes("k%sInfo" % name, info))
        parts.append(cpp_bytes("k%sBits" % name, bits))
    text = "\n".join([
        "// Written by scripts/make_help_icon.py; change the script, not this file.",
        "#include \"helpviewer/HelpIcon.h\"",
        "",
        "namespace {",
        "",
        "// clang-format off",
        "\n\n".join(parts),
        "// clang-format on",
        "",
        "}  // namespace",
        "",
        "const HelpIcon::Image HelpIcon::kLargeImage = {kLargeInfo, sizeof kLargeInfo, "
        "kLargeBits,",
        "                                               sizeof kLargeBits};",
        "const HelpIcon::Image HelpIcon::kSmallImage = {kSmallInfo, sizeof kSmallInfo, "
        "kSmallBits,",
        "                                               sizeof kSmallBits};",
        "",
    ])
    with open(output, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
