#!/usr/bin/env python3
# Usage: scripts/tool_bitmaps.py engine/core/lang  (writes bitmaps/*.bmp and ENG.rc there)
# Draws the palette glyphs of the engine's tools: 32x32 and 16x16 24-bit pictures on the mask colour,
# and 16x16 32-bit pictures with alpha, one shape per family.
import struct, math, os, sys
out = sys.argv[1]
GREEN = (0, 255, 0)

def shape_for(name):
    return name

def draw(shape, size, color):
    # returns function (x,y)->bool inside glyph, coordinates normalized 0..1
    s = size
    def f(x, y):
        u = (x + 0.5) / s; v = (y + 0.5) / s
        w = 1.5 / s
        cx, cy = u - 0.5, v - 0.5
        r = math.hypot(cx, cy)
        if shape == 'point':
            return r < 0.15 or (abs(cx) < w and abs(cy) < 0.4) or (abs(cy) < w and abs(cx) < 0.4)
        if shape == 'line':
            return abs(u - v) < w * 1.2 and 0.1 < u < 0.9
        if shape == 'circle':
            return abs(r - 0.35) < w
        if shape == 'ellipse':
            return abs(math.hypot(cx / 0.42, cy / 0.26) - 1) < w * 3
        if shape == 'rect':
            return (abs(abs(cx) - 0.38) < w and abs(cy) < 0.28) or (abs(abs(cy) - 0.28) < w and abs(cx) < 0.38)
        if shape == 'slot':
            if abs(cx) < 0.22:
                return abs(abs(cy) - 0.2) < w
            d = math.hypot(abs(cx) - 0.22, cy)
            return abs(d - 0.2) < w
        if shape == 'arc':
            return abs(r - 0.35) < w and cy < 0.1
        if shape == 'poly':
            pts = [(0.1, 0.8), (0.35, 0.25), (0.6, 0.65), (0.9, 0.2)]
            for (a, b), (c, d) in zip(pts, pts[1:]):
                t = max(0, min(1, ((u - a) * (c - a) + (v - b) * (d - b)) / ((c - a) ** 2 + (d - b) ** 2)))
                if math.hypot(u - (a + t * (c - a)), v - (b + t * (d - b))) < w:
                    return True
            return False
        if shape == 'cross':
            return (abs(cx) < w or abs(cy) < w) and r < 0.45
        if shape == 'arrow':
            return (abs(cy) < w and 0.1 < u < 0.9) or (abs(cx) < w and 0.1 < v < 0.9) or r < 0.08
        if shape == 'select':
            return u < 0.7 and v < 0.8 and v > u * 0.9 and v < u * 1.6 + 0.1
        return abs(cx) < 0.3 and abs(cy) < 0.3
    return f

def bmp(path, size, bits, shape, color):
    f = draw(shape, size, color)
    stride = ((size * bits + 31) // 32) * 4
    rows = []
    for y in range(size - 1, -1, -1):   # bottom-up
        row = bytearray()
        for x in range(size):
            inside = f(x, y)
            if bits == 24:
                c = color if inside else GREEN
                row += bytes((c[2], c[1], c[0]))
            else:
                c = color if inside else (0, 0, 0)
                row += bytes((c[2], c[1], c[0], 255 if inside else 0))
        row += b'\0' * (stride - len(row))
        rows.append(bytes(row))
    pixels = b''.join(rows)
    info = struct.pack('<IiiHHIIiiII', 40, size, size, 1, bits, 0, len(pixels), 2835, 2835, 0, 0)
    head = struct.pack('<HIHHI', 0x4D42, 14 + 40 + len(pixels), 0, 0, 54)
    open(path, 'wb').write(head + info + pixels)

# (bitmap id, shape, colour, with alpha)
tools = []
def fam(ids, shapes, color, alpha):
    for i, s in zip(ids, shapes):
        tools.append((i, s, color, alpha))

input_ids = [9080] + list(range(18100, 18131, 2))
input_shapes = ['select', 'cross', 'line', 'circle', 'cross', 'rect', 'point', 'cross', 'point', 'point', 'line',
                'point', 'point', 'point', 'rect', 'circle', 'arc']
fam(input_ids, input_shapes, (0, 64, 160), False)
fam(range(18150, 18175, 3), ['arrow'] * 9, (128, 0, 128), True)
cons = ['point', 'point', 'point', 'cross', 'point', 'line', 'line', 'line', 'circle', 'ellipse', 'rect', 'slot',
        'arc', 'poly', 'poly', 'rect', 'line', 'point', 'circle', 'line', 'line', 'line']
cons_ids = [18250 + 3 * i for i in range(15)] + [18295] + [18298 + 3 * i for i in range(7)]
cons_shapes = cons[:15] + ['rect'] + cons[15:]
fam(cons_ids, cons_shapes, (160, 64, 0), True)
fam(range(18330, 18343, 3), ['line', 'cross', 'line', 'circle', 'rect'], (160, 0, 0), True)
meas = ['point', 'line', 'circle', 'ellipse', 'rect', 'slot', 'arc', 'poly', 'poly', 'rect']
fam(range(18190, 18209, 2), meas, (0, 0, 160), False)
fam(range(18220, 18233, 2), ['point', 'line', 'circle', 'ellipse', 'rect', 'slot', 'arc'], (0, 112, 112), False)

lines = ['# Pictures of the tool palettes: large (32 x 32, 24 bits) at the id, small (16 x 16, 24 bits) at',
         '# id + 1, for align, construct and relation tools an alpha picture (16 x 16, 32 bits) at id + 2.']
for i, s, c, a in tools:
    bmp(os.path.join(out, 'bitmaps', f'{i}.bmp'), 32, 24, s, c)
    bmp(os.path.join(out, 'bitmaps', f'{i + 1}.bmp'), 16, 24, s, c)
    lines.append(f'BITMAP {i} "bitmaps/{i}.bmp"')
    lines.append(f'BITMAP {i + 1} "bitmaps/{i + 1}.bmp"')
    if a:
        bmp(os.path.join(out, 'bitmaps', f'{i + 2}.bmp'), 16, 32, s, c)
        lines.append(f'BITMAP {i + 2} "bitmaps/{i + 2}.bmp"')
open(os.path.join(out, 'ENG.rc'), 'w').write('\n'.join(lines) + '\n')
