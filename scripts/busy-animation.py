#!/usr/bin/env python3
# Writes the busy animation of the progress dialog (uicontrols/lang/busy.gif): eight dots in a ring,
# one lit per frame. Usage: scripts/busy-animation.py uicontrols/lang/busy.gif
import math, struct, sys
W = H = 32
N = 8
def frame(k):
    px = [0] * (W * H)
    for d in range(N):
        a = 2 * math.pi * d / N
        cx, cy = 16 + 10 * math.sin(a), 16 - 10 * math.cos(a)
        age = (k - d) % N
        c = 2 if age == 0 else (3 if age < 3 else 1)
        for y in range(H):
            for x in range(W):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= 9.0:
                    px[y * W + x] = c
    return px
def lzw(px):
    # Code size 2: clear 4, end 5; a clear after every two pixels keeps codes 3 bits wide.
    codes = []
    for i in range(0, len(px), 2):
        codes.append(4)
        codes.extend(px[i:i + 2])
    codes.append(5)
    out, acc, n = bytearray(), 0, 0
    for c in codes:
        acc |= c << n
        n += 3
        while n >= 8:
            out.append(acc & 0xFF); acc >>= 8; n -= 8
    if n:
        out.append(acc & 0xFF)
    blocks = bytearray()
    for i in range(0, len(out), 255):
        chunk = out[i:i + 255]
        blocks += bytes([len(chunk)]) + chunk
    return bytes([2]) + bytes(blocks) + b"\0"
g = bytearray(b"GIF89a") + struct.pack("<HHBBB", W, H, 0xF1, 0, 0)
g += bytes([255, 255, 255, 200, 200, 200, 40, 80, 180, 120, 150, 210])
for k in range(N):
    g += b"\x21\xF9\x04" + bytes([0x09]) + struct.pack("<H", 10) + bytes([0, 0])
    g += b"\x2C" + struct.pack("<HHHHB", 0, 0, W, H, 0) + lzw(frame(k))
g += b"\x3B"
open(sys.argv[1], "wb").write(g)
