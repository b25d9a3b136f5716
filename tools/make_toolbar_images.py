#!/usr/bin/env python3
"""Draws the ten 16 x 15 tool bar images of NARDU as PNG files (res/toolbar/ by default).

The images are the fallbacks for desktops whose icon theme lacks an icon. Each one is pixel art: a few
outlined rectangles drawn on a canvas plus small hand-drawn glyphs. Only the Python standard library is
used, so the tool runs anywhere:

    tools/make_toolbar_images.py [output folder]
"""

import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 16, 15

# The sixteen-colour palette of the classic tool bar, by letter; '.' is transparent.
PALETTE = {
    "k": (0, 0, 0),
    "w": (255, 255, 255),
    "g": (128, 128, 128),
    "s": (192, 192, 192),
    "y": (255, 255, 0),
    "o": (128, 128, 0),
    "n": (0, 0, 128),
    "b": (0, 0, 255),
    "c": (0, 128, 128),
    "r": (128, 0, 0),
    "R": (255, 0, 0),
}


class Canvas:
    def __init__(self):
        self.pixels = [["."] * WIDTH for _ in range(HEIGHT)]

    def put(self, x, y, colour):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            self.pixels[y][x] = colour

    def fill(self, left, top, right, bottom, colour):
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.put(x, y, colour)

    def box(self, left, top, right, bottom, outline, inside):
        """An outlined rectangle, both corners inclusive."""
        self.fill(left, top, right, bottom, outline)
        if right - left > 1 and bottom - top > 1:
            self.fill(left + 1, top + 1, right - 1, bottom - 1, inside)

    def hline(self, left, right, y, colour):
        self.fill(left, y, right, y, colour)

    def glyph(self, left, top, rows):
        """Copies a hand-drawn glyph; '.' leaves the canvas as it is, ' ' makes it transparent."""
        for dy, row in enumerate(rows):
            for dx, colour in enumerate(row):
                if colour != ".":
                    self.put(left + dx, top + dy, "." if colour == " " else colour)


QUESTION_MARK = [
    "..nnnnn..",
    ".nnn..nnn",
    ".nnn..nnn",
    "......nnn",
    ".....nnn.",
    "....nnn..",
    "....nnn..",
    "....nnn..",
    ".........",
    "....nnn..",
    "....nnn..",
]

POINTER = [
    "k.......",
    "kk......",
    "kwk.....",
    "kwwk....",
    "kwwwk...",
    "kwwwwk..",
    "kwwwwwk.",
    "kwwwwwwk",
    "kwwwkkkk",
    "kwkwk...",
    "kk.kwk..",
    "k..kwk..",
    "....kwk.",
    "....kk..",
]

SCISSORS = [
    "...k.....k..",
    "...k.....k..",
    "...kk...kk..",
    "....k...k...",
    "....kk.kk...",
    ".....kkk....",
    "......k.....",
    ".....n.n....",
    "..nnnn.nnnn.",
    ".n..n...n..n",
    ".n..n...n..n",
    ".n..n...n..n",
    "..nn.....nn.",
]

UNDO_ARROW = [
    "......nnnnn...",
    "....nnnnnnnnn.",
    "...nnn.....nnn",
    "..nnn.......nn",
    "nnnnnnn.....nn",
    ".nnnnn......nn",
    "..nnn......nnn",
    "...n......nnn.",
    "........nnnn..",
    "......nnnn....",
    "......nn......",
]


def blank_page():
    c = Canvas()
    c.box(2, 0, 12, 14, "k", "w")
    # The folded top right corner.
    c.glyph(9, 0, [
        "k   ",
        "kk  ",
        "kwk ",
        "kkkk",
    ])
    return c


def opening_folder():
    c = Canvas()
    c.glyph(0, 2, [
        ".kkkk...........",
        "kyyyyk..........",
        "kyyyyykkkkkkk...",
        "kyyyyyyyyyyyk...",
        "kyyyyyyyyyyyk...",
        "kyyyykkkkkkkkkkk",
        "kyyykoooooooook.",
        "kyykoooooooook..",
        "kykoooooooook...",
        "kkoooooooook....",
        "kkkkkkkkkkk.....",
    ])
    # The opening lid's arrow.
    c.glyph(10, 0, ["..kkk.", ".k...k", "....kk", "...kkk"])
    return c


def diskette():
    c = Canvas()
    c.box(1, 1, 14, 14, "k", "n")
    c.box(4, 1, 11, 7, "k", "w")
    c.hline(5, 10, 3, "s")
    c.hline(5, 10, 5, "s")
    c.box(4, 10, 11, 14, "k", "s")
    c.fill(6, 11, 7, 13, "n")
    return c


def curved_arrow():
    c = Canvas()
    c.glyph(1, 2, UNDO_ARROW)
    return c


def scissors():
    c = Canvas()
    c.glyph(2, 1, SCISSORS)
    return c


def two_pages():
    c = Canvas()
    c.box(0, 0, 8, 10, "k", "w")
    for y in (2, 4, 6, 8):
        c.hline(2, 6, y, "g")
    c.box(6, 4, 15, 14, "k", "w")
    for y in (6, 8, 10, 12):
        c.hline(8, 13, y, "g")
    return c


def clipboard_with_page():
    c = Canvas()
    c.box(0, 1, 11, 14, "k", "o")
    c.box(3, 0, 8, 2, "k", "s")
    c.box(6, 5, 15, 14, "k", "w")
    for y in (7, 9, 11):
        c.hline(8, 13, y, "g")
    return c


def printer():
    c = Canvas()
    c.box(4, 0, 12, 6, "k", "w")
    c.hline(6, 10, 2, "g")
    c.hline(6, 10, 4, "g")
    c.box(0, 6, 15, 11, "k", "s")
    c.hline(1, 14, 7, "w")
    c.put(13, 9, "y")
    c.box(3, 11, 12, 14, "k", "w")
    return c


def question_mark():
    c = Canvas()
    c.glyph(3, 2, QUESTION_MARK)
    return c


def arrow_with_question_mark():
    c = Canvas()
    c.glyph(0, 0, POINTER)
    c.glyph(7, 2, QUESTION_MARK)
    return c


# Tool bar order; the file names are those the main window loads.
IMAGES = [
    ("new", blank_page),
    ("open", opening_folder),
    ("save", diskette),
    ("undo", curved_arrow),
    ("cut", scissors),
    ("copy", two_pages),
    ("paste", clipboard_with_page),
    ("print", printer),
    ("about", question_mark),
    ("context_help", arrow_with_question_mark),
]


def png_bytes(canvas):
    raw = bytearray()
    for row in canvas.pixels:
        raw.append(0)  # no filter
        for colour in row:
            if colour == ".":
                raw.extend((0, 0, 0, 0))
            else:
                raw.extend(PALETTE[colour] + (255,))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            chunk(b"IEND", b""))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "res",
                                                                 "toolbar")
    os.makedirs(folder, exist_ok=True)
    for name, draw in IMAGES:
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(png_bytes(draw()))


if __name__ == "__main__":
    main()
