#!/usr/bin/env python3
# Usage: uimanager/tools/report_bitmaps.py uimanager/lang
# Draws the report dialogs' pictures as 24-bit bitmaps: the preview's tool bar strip (print, save as,
# open; 24 x 24 each, also as the alpha-capable strip), the grid manager's 128-pixel result images
# (basic, statistic, image, other; white is transparent) and its 32-pixel drag images (basic,
# statistic, image; pure green is transparent).
import os, struct, sys

out = sys.argv[1]


class Picture:
    def __init__(self, width, height, fill):
        self.width, self.height = width, height
        self.pixels = [[fill] * width for _ in range(height)]

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.pixels[y][x] = colour

    def frame(self, x0, y0, x1, y1, colour, t=1):
        self.rect(x0, y0, x1, y0 + t, colour)
        self.rect(x0, y1 - t, x1, y1, colour)
        self.rect(x0, y0, x0 + t, y1, colour)
        self.rect(x1 - t, y0, x1, y1, colour)

    def save(self, name):
        row = (self.width * 3 + 3) & ~3
        data = b''
        for y in range(self.height - 1, -1, -1):
            line = b''.join(struct.pack('BBB', b, g, r) for (r, g, b) in self.pixels[y])
            data += line + b'\0' * (row - len(line))
        header = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
        info = struct.pack('<IiiHHIIiiII', 40, self.width, self.height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
        with open(os.path.join(out, name), 'wb') as f:
            f.write(header + info + data)


GREY = (192, 192, 192)
DARK = (64, 64, 64)
BLUE = (40, 90, 170)
YELLOW = (230, 190, 60)
WHITE = (255, 255, 255)
GREEN = (0, 255, 0)
RED = (190, 50, 50)


def tool_bar(name):
    p = Picture(72, 24, GREY)
    # Print: a printer with a sheet.
    p.rect(6, 3, 18, 10, WHITE); p.frame(6, 3, 18, 10, DARK)
    p.rect(3, 10, 21, 18, (150, 150, 150)); p.frame(3, 10, 21, 18, DARK)
    p.rect(6, 16, 18, 21, WHITE); p.frame(6, 16, 18, 21, DARK)
    # Save As: a disk.
    p.rect(27, 3, 45, 21, BLUE); p.rect(30, 3, 42, 9, WHITE); p.rect(31, 14, 41, 21, (220, 220, 220))
    p.frame(27, 3, 45, 21, DARK)
    # Open: a folder.
    p.rect(51, 6, 58, 9, YELLOW); p.rect(51, 9, 69, 20, YELLOW); p.frame(51, 9, 69, 20, DARK)
    p.save(name)


def result_images():
    p = Picture(512, 128, WHITE)
    for i, colour in enumerate([BLUE, (40, 140, 80), RED, DARK]):
        x = i * 128
        p.rect(x + 16, 16, x + 112, 112, colour)
        p.frame(x + 16, 16, x + 112, 112, DARK, 3)
        for k in range(3):
            p.rect(x + 32, 36 + k * 24, x + 96, 44 + k * 24, WHITE)
    p.save('12112.bmp')


def drag_images():
    p = Picture(96, 32, GREEN)
    for i, colour in enumerate([BLUE, (40, 140, 80), RED]):
        x = i * 32
        p.rect(x + 6, 6, x + 26, 26, colour)
        p.frame(x + 6, 6, x + 26, 26, DARK)
    p.save('12113.bmp')


tool_bar('12107.bmp')
tool_bar('12108.bmp')
result_images()
drag_images()
