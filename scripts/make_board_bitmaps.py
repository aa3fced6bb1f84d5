#!/usr/bin/env python3
"""Draws the stone pictures and the wood background of the board display.

Writes into resources/bmp/ (or the folder given as the first argument):
  StBnnn.bmp, StWnnn.bmp  black and white stones, nnn the width in pixels (24-bit)
  StMnnn.bmp              the mask shared by both stones of that width (1-bit)
  AQ020c.bmp              the wood picture behind dialogs and transparent boards (24-bit)
  Icon128.bmp             the program's window icon: a black stone on a board point (24-bit)
  OpenButton208.bmp       the database window's round open button, and OpenButton209.bmp the
                          same pressed: a lit wooden disc, black outside the circle (24-bit)

Conventions the board display relies on:
  - a mask is white where the board shows through and black where the stone (or its shadow) is;
  - an image is black where the board shows through;
  - the shadow and the stone's soft edge are drawn in reddish board tones (red clearly above
    green and blue), so that the program can recolour them for another board or remove them.

Standard library only; the output is deterministic.
"""

import math
import os
import random
import struct
import sys

BOARD = (230, 200, 120)  # the default board colour the edges are blended with
SHADOW = (150, 116, 60)  # a darker, reddish board tone
WIDTHS = list(range(12, 66, 2)) + list(range(68, 132, 4))
SUBSAMPLES = 4


def write_bmp24(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b), y counted from the top."""
    row_size = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += bytes(row_size - len(row))
        rows.append(bytes(row))
    write_bmp(path, width, height, 24, b"", b"".join(rows))


def write_bmp1(path, width, height, is_white):
    row_size = (width + 31) // 32 * 4
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray(row_size)
        for x in range(width):
            if is_white(x, y):
                row[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(row))
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    write_bmp(path, width, height, 1, palette, b"".join(rows))


def write_bmp(path, width, height, bits, palette, data):
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    colours = len(palette) // 4
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(data), 2835, 2835,
                       colours, colours)
    with open(path, "wb") as f:
        f.write(header + info + palette + data)


def mix(a, b, t):
    return tuple(a[i] * (1 - t) + b[i] * t for i in range(3))


def clamp(c):
    return tuple(max(0, min(255, int(round(v)))) for v in c)


class StoneShape:
    """Coverage of the stone disc and of its shadow over one pixel, by supersampling."""

    def __init__(self, width):
        self.width = width
        self.offset = max(1.0, width / 20.0)  # the shadow falls down and to the right
        self.radius = (width - self.offset) / 2.0 - 0.3
        self.cx = self.radius + 0.3
        self.cy = self.radius + 0.3

    def coverage(self, x, y):
        stone = shadow = 0
        n = SUBSAMPLES
        for j in range(n):
            for i in range(n):
                px = x + (i + 0.5) / n
                py = y + (j + 0.5) / n
                if (px - self.cx) ** 2 + (py - self.cy) ** 2 <= self.radius ** 2:
                    stone += 1
                elif ((px - self.cx - self.offset) ** 2 + (py - self.cy - self.offset) ** 2
                      <= self.radius ** 2):
                    shadow += 1
        return stone / (n * n), shadow / (n * n)

    def normal(self, x, y):
        nx = (x + 0.5 - self.cx) / self.radius
        ny = (y + 0.5 - self.cy) / self.radius
        d = nx * nx + ny * ny
        if d >= 1.0:
            s = math.sqrt(d) * 1.0001
            nx, ny, d = nx / s, ny / s, 1.0 / 1.0002
        return nx, ny, math.sqrt(max(0.0, 1.0 - d))


LIGHT = (-0.45, -0.55, 0.70)
_len = math.sqrt(sum(v * v for v in LIGHT))
LIGHT = tuple(v / _len for v in LIGHT)
HALF = (LIGHT[0], LIGHT[1], LIGHT[2] + 1.0)
_len = math.sqrt(sum(v * v for v in HALF))
HALF = tuple(v / _len for v in HALF)


def lighting(n):
    diffuse = max(0.0, sum(n[i] * LIGHT[i] for i in range(3)))
    specular = max(0.0, sum(n[i] * HALF[i] for i in range(3)))
    return diffuse, specular


def black_stone_colour(shape, x, y):
    n = shape.normal(x, y)
    diffuse, specular = lighting(n)
    v = 18 + 42 * diffuse ** 3 + 150 * specular ** 60 + 45 * specular ** 12
    return (v, v + 1, v + 5)


def white_stone_colour(shape, x, y):
    n = shape.normal(x, y)
    diffuse, specular = lighting(n)
    v = 198 + 40 * diffuse + 20 * specular ** 30
    # faint growth lines of a clamshell stone, curving around a point below the stone
    fx = (x + 0.5 - shape.cx) / shape.radius
    fy = (y + 0.5 - shape.cy) / shape.radius
    ring = math.sqrt(fx * fx + (fy - 2.2) ** 2)
    v -= 2.5 * (0.5 + 0.5 * math.sin(ring * 34.0))
    v -= 10 * (1.0 - n[2]) ** 2
    return (v, v - 1, v - 5)


def stone_pixel(shape, colour_of, x, y):
    stone, shadow = shape.coverage(x, y)
    board_part = 1.0 - stone - shadow
    if stone + shadow * 0.7 < 0.3:
        return None  # the board shows through
    shadow_colour = mix(BOARD, SHADOW, 0.75)
    c = [0.0, 0.0, 0.0]
    body = colour_of(shape, x, y) if stone > 0 else (0, 0, 0)
    for i in range(3):
        c[i] = body[i] * stone + shadow_colour[i] * shadow + BOARD[i] * board_part
    return clamp(c)


def write_stones(folder, width):
    shape = StoneShape(width)
    black = [[stone_pixel(shape, black_stone_colour, x, y) for x in range(width)]
             for y in range(width)]
    white = [[stone_pixel(shape, white_stone_colour, x, y) for x in range(width)]
             for y in range(width)]
    opaque = [[black[y][x] is not None for x in range(width)] for y in range(width)]
    name = "%03d.bmp" % width
    write_bmp1(os.path.join(folder, "StM" + name), width, width, lambda x, y: not opaque[y][x])
    write_bmp24(os.path.join(folder, "StB" + name), width, width,
                lambda x, y: black[y][x] if opaque[y][x] else (0, 0, 0))
    write_bmp24(os.path.join(folder, "StW" + name), width, width,
                lambda x, y: white[y][x] if opaque[y][x] else (0, 0, 0))


class ValueNoise:
    def __init__(self, seed, cells_x, cells_y):
        rnd = random.Random(seed)
        self.cx, self.cy = cells_x, cells_y
        self.grid = [[rnd.random() for _ in range(cells_x + 1)] for _ in range(cells_y + 1)]

    def at(self, u, v):
        """u, v in 0..1 (wrapping)."""
        x = (u % 1.0) * self.cx
        y = (v % 1.0) * self.cy
        x0, y0 = int(x), int(y)
        fx, fy = x - x0, y - y0
        fx = fx * fx * (3 - 2 * fx)
        fy = fy * fy * (3 - 2 * fy)
        g = self.grid
        x1 = (x0 + 1) % (self.cx + 1)
        y1 = (y0 + 1) % (self.cy + 1)
        top = g[y0][x0] * (1 - fx) + g[y0][x1] * fx
        bottom = g[y1][x0] * (1 - fx) + g[y1][x1] * fx
        return top * (1 - fy) + bottom * fy


def write_background(folder, width=640, height=480):
    """Light kaya wood, the grain running across the picture."""
    slow = ValueNoise(11, 3, 6)
    fine = ValueNoise(12, 40, 90)
    fibre = ValueNoise(13, 160, 400)
    light = (236, 206, 148)
    dark = (212, 168, 104)
    rows = []
    for y in range(height):
        v = y / height
        row = []
        for x in range(width):
            u = x / width
            bend = 0.9 * slow.at(u, v) + 0.06 * fine.at(u, v)
            grain = 0.5 + 0.5 * math.sin((v * 18.0 + bend * 2.4) * 2 * math.pi)
            grain = grain ** 4
            t = 0.5 * grain + 0.3 * fibre.at(u * 0.3, v) + 0.12 * slow.at(v, u)
            row.append(clamp(mix(light, dark, min(1.0, t))))
        rows.append(row)
    write_bmp24(os.path.join(folder, "AQ020c.bmp"), width, height, lambda x, y: rows[y][x])


def write_icon(folder, size=48):
    """A black stone on the crossing of two board lines, filling most of the square."""
    width = size - 4
    shape = StoneShape(width)
    line = (60, 44, 20)
    centre = size // 2

    def pixel(x, y):
        sx, sy = x - 2, y - 2
        if 0 <= sx < width and 0 <= sy < width:
            stone = stone_pixel(shape, black_stone_colour, sx, sy)
            if stone is not None:
                return stone
        if x == centre or y == centre:
            return line
        return BOARD

    write_bmp24(os.path.join(folder, "Icon128.bmp"), size, size, pixel)


def write_open_button(folder, size=26):
    """A round button face lit from the top left; pressed, darker and lit from below.

    Every pixel outside the circle is pure black (the window's shape is made from the other
    pixels), and no pixel inside is.
    """
    radius = size / 2.0 - 0.5
    centre = (size - 1) / 2.0
    rim = (120, 84, 44)

    def face(pressed):
        light = (246, 232, 196) if not pressed else (206, 180, 130)
        dark = (196, 152, 92) if not pressed else (160, 118, 64)

        def pixel(x, y):
            dx, dy = x - centre, y - centre
            d = math.sqrt(dx * dx + dy * dy)
            if d > radius:
                return (0, 0, 0)
            if d > radius - 1.2:
                return rim
            t = (dx + dy) / (2 * radius) + 0.5  # 0 at the top left, 1 at the bottom right
            if pressed:
                t = 1.0 - t
            r, g, b = clamp(mix(light, dark, max(0.0, min(1.0, t))))
            return (max(r, 1), max(g, 1), max(b, 1))

        return pixel

    write_bmp24(os.path.join(folder, "OpenButton208.bmp"), size, size, face(False))
    write_bmp24(os.path.join(folder, "OpenButton209.bmp"), size, size, face(True))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "bmp")
    os.makedirs(folder, exist_ok=True)
    for width in WIDTHS:
        write_stones(folder, width)
    write_background(folder)
    write_icon(folder)
    write_open_button(folder)


if __name__ == "__main__":
    main()
