#!/usr/bin/env python3
# Usage: uimanager/tools/skin_bitmaps.py uimanager/lang
# Draws the pictures of the skinned camera windows as 24-bit bitmaps: the window skins (keyed on
# RGB(205, 135, 135) outside their rounded corners), the four-state button strips (normal, over, pressed,
# disabled side by side) and the slider channels and thumbs (keyed on their top-left pixel).
import os, struct, sys

out = sys.argv[1]
KEY = (205, 135, 135)
SLIDER_KEY = (255, 0, 255)
PANEL = (38, 44, 54)
PANEL_LIGHT = (52, 60, 74)
TITLE = (28, 78, 132)
TEXT = (224, 230, 238)
DIM = (150, 160, 175)
ACCENT = (70, 150, 230)

FONT = {
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'B': ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    'C': ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    'D': ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'F': ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    'G': ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    'H': ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    'I': ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    'J': ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    'K': ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'M': ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    'N': ["10001", "10001", "11001", "10101", "10011", "10001", "10001"],
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'P': ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    'Q': ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'S': ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    'T': ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    'U': ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    'V': ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    'W': ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    'X': ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    'Y': ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    'Z': ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    '0': ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    '1': ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    '2': ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    '3': ["11111", "00010", "00100", "00010", "00001", "10001", "01110"],
    '4': ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    '5': ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    '6': ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    '7': ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    '8': ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    '9': ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    ' ': ["00000"] * 7,
    '-': ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
}


class Picture:
    def __init__(self, w, h, fill):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x, y, w, h, c):
        for j in range(y, y + h):
            for i in range(x, x + w):
                self.set(i, j, c)

    def frame(self, x, y, w, h, light, dark):
        for i in range(x, x + w):
            self.set(i, y, light)
            self.set(i, y + h - 1, dark)
        for j in range(y, y + h):
            self.set(x, j, light)
            self.set(x + w - 1, j, dark)

    def text_width(self, s, scale=1):
        return (len(s) * 6 - 1) * scale

    def text(self, x, y, s, c, scale=1):
        for k, ch in enumerate(s):
            rows = FONT[ch]
            for j, row in enumerate(rows):
                for i, bit in enumerate(row):
                    if bit == '1':
                        self.rect(x + (k * 6 + i) * scale, y + j * scale, scale, scale, c)

    def centred(self, x, y, w, h, s, c, scale=1):
        self.text(x + (w - self.text_width(s, scale)) // 2, y + (h - 7 * scale) // 2, s, c, scale)

    def round_corners(self, r, key):
        for j in range(r):
            for i in range(r):
                if (r - i - 0.5) ** 2 + (r - j - 0.5) ** 2 > r * r:
                    for x, y in ((i, j), (self.w - 1 - i, j), (i, self.h - 1 - j), (self.w - 1 - i, self.h - 1 - j)):
                        self.set(x, y, key)

    def save(self, id):
        stride = (self.w * 3 + 3) & ~3
        data = bytearray()
        for row in reversed(self.px):
            line = bytearray()
            for r, g, b in row:
                line += bytes((b, g, r))
            data += line + b'\0' * (stride - len(line))
        header = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
        info = struct.pack('<IiiHHIIiiII', 40, self.w, self.h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
        with open(os.path.join(out, f'{id}.bmp'), 'wb') as f:
            f.write(header + info + data)


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


# Skins: a panel with a title bar, and the names of the rows at the places of their controls.
def skin(id, w, h, title, labels, boxes=()):
    p = Picture(w, h, PANEL)
    for y in range(h):
        p.rect(0, y, w, 1, mix(PANEL_LIGHT, PANEL, y / h))
    p.rect(0, 0, w, 27, TITLE)
    p.rect(0, 27, w, 1, ACCENT)
    p.text(10, 10, title, TEXT)
    for x, y, bw, bh in boxes:
        p.frame(x, y, bw, bh, (70, 80, 96), (24, 28, 36))
    for x, y, s in labels:
        p.text(x, y, s, DIM)
    p.frame(0, 0, w, h, ACCENT, (20, 24, 30))
    p.round_corners(8, KEY)
    p.save(id)


# Button strips: four states of one w x h face.
STATES = [((72, 84, 102), TEXT, 0), ((92, 116, 150), (255, 255, 255), 0), ((40, 62, 96), TEXT, 1),
          ((58, 60, 64), (110, 112, 118), 0)]


def strip(id, w, h, label, scale=1, face=None, lit=None):
    p = Picture(w * 4, h, PANEL)
    for k, (fill, ink, shift) in enumerate(STATES):
        x = k * w
        p.rect(x, 0, w, h, fill)
        light, dark = (mix(fill, (255, 255, 255), 0.35), mix(fill, (0, 0, 0), 0.5))
        p.frame(x, 0, w, h, dark if shift else light, light if shift else dark)
        if face:
            face(p, x + shift, shift, ink)
        else:
            p.centred(x + shift, shift, w, h, label, ink, scale)
        if lit is not None:
            # The toggle's lamp: lit when on.
            p.rect(x + 4 + shift, (h - 5) // 2 + shift, 5, 5, (90, 220, 110) if lit else (30, 34, 40))
    p.save(id)


def size_face(label, fraction):
    # A picture of the frame's proportion, bigger for the bigger sizes, with the size's name under it.
    def face(p, x, shift, ink):
        fw = int(24 + 30 * fraction)
        fh = fw * 3 // 4
        p.frame(x + (66 - fw) // 2, 6 + shift + (44 - fh) // 2, fw, fh, ink, ink)
        p.centred(x, 56 + shift, 66, 16, label, ink)
    return face


# Slider pictures keyed on their top-left pixel.
def channel(id, w, fill, edge):
    p = Picture(w, 8, SLIDER_KEY)
    p.rect(1, 2, w - 2, 4, fill)
    p.rect(2, 2, w - 4, 1, edge)
    p.rect(2, 5, w - 4, 1, mix(fill, (255, 255, 255), 0.3))
    p.set(1, 2, SLIDER_KEY)
    p.set(w - 2, 2, SLIDER_KEY)
    p.set(1, 5, SLIDER_KEY)
    p.set(w - 2, 5, SLIDER_KEY)
    p.save(id)


def thumb(id, fill):
    p = Picture(9, 8, SLIDER_KEY)
    p.rect(1, 0, 7, 8, fill)
    p.rect(0, 1, 9, 6, fill)
    p.frame(1, 1, 7, 6, mix(fill, (255, 255, 255), 0.5), mix(fill, (0, 0, 0), 0.4))
    p.rect(4, 2, 1, 4, mix(fill, (0, 0, 0), 0.4))
    p.save(id)


GROOVE = (20, 24, 30)
for w, normal, active in ((242, 141, 140), (206, 152, 153), (162, 155, 154)):
    channel(normal, w, GROOVE, (8, 10, 12))
    channel(active, w, ACCENT, (40, 100, 170))
thumb(139, (200, 206, 214))
thumb(138, (120, 190, 255))

skin(134, 290, 470, 'CAMERA SETTINGS',
     [(10, 40, 'CAPTURE SIZE'), (10, 159, 'EXPOSURE'), (10, 228, 'COLOR'), (8, 249, 'HUE'),
      (8, 269, 'SAT'), (8, 289, 'GAM'), (10, 328, 'CONTRAST')],
     [(5, 33, 280, 140), (5, 152, 280, 48), (5, 222, 280, 82), (5, 320, 280, 50)])
skin(144, 290, 500, 'CAMERA SETTINGS',
     [(10, 40, 'CAPTURE SIZE'), (10, 73, 'EXPOSURE'), (10, 140, 'COLOR'), (8, 163, 'R'), (8, 183, 'G'),
      (8, 203, 'B'), (8, 316, 'GAMMA'), (8, 336, 'BRIGHT'), (8, 356, 'CONTRAST'), (8, 376, 'SHARP')],
     [(5, 31, 280, 26), (5, 64, 280, 48), (5, 132, 280, 86), (5, 258, 280, 132)])
skin(164, 290, 335, 'CAMERA SETTINGS',
     [(10, 40, 'CAPTURE SIZE'), (10, 73, 'EXPOSURE'), (10, 140, 'COLOR'), (8, 163, 'HUE'),
      (8, 183, 'SAT'), (8, 203, 'GAM'), (10, 245, 'CONTRAST')],
     [(5, 31, 280, 26), (5, 64, 280, 48), (5, 132, 280, 86), (5, 238, 280, 40)])
skin(136, 380, 340, 'WHITE BALANCE', [(10, 318, 'CLICK A WHITE SPOT')], [(7, 36, 366, 275)])

strip(120, 13, 13, 'X')
strip(127, 38, 23, 'OK')
strip(135, 58, 23, 'RESET')
strip(116, 274, 50, 'AUTO WHITE BALANCE', 2)
for id, name, fraction in ((128, 'QVGA', 0.0), (133, 'VGA', 0.33), (115, 'XGA', 0.66), (129, 'QXGA', 1.0)):
    strip(id, 66, 78, name, face=size_face(name, fraction))
for id, name in ((145, '320 X 240'), (146, '640 X 480'), (147, '800 X 600'), (148, '1280 X 1024'),
                 (149, '1600 X 1200'), (150, '2048 X 1536'), (151, '1024 X 768'), (165, '1280 X 960')):
    strip(id, 108, 17, name)
for name, off, on in (('GRAY MODE', 161, 162), ('NEGATIVE', 163, 156), ('HORIZONTAL FLIP', 157, 158),
                      ('VERTICAL FLIP', 159, 160)):
    for id, lit in ((off, False), (on, True)):
        strip(id, 122, 13, name, lit=lit)
