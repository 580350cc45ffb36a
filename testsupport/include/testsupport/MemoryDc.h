#pragma once
// A memory DC with a top-down 32-bit section selected, for tests that look at drawn pixels. Header-only:
// a test that includes it links GdiLayer itself.

#include <gdi/Bitmap.h>
#include <gdi/DeviceContext.h>
#include <gdi/Painting.h>

// A memory DC with a top-down 32-bit section of w x h selected.
struct MemoryDc
{
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ stock = nullptr;

    MemoryDc(int w, int h)
    {
        BITMAPINFO info{};
        info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        dc = CreateCompatibleDC(nullptr);
        stock = SelectObject(dc, bitmap);
    }
    ~MemoryDc()
    {
        SelectObject(dc, stock);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    DWORD At(int x, int y) const { return GdiDCImage(dc).pixel(x, y) & 0xFFFFFF; }

    // ---- Colour checks: COLORREF (0x00BBGGRR) against the drawn pixels ----
    COLORREF ColorAt(int x, int y) const
    {
        const DWORD rgb = At(x, y);
        return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
    // A pixel of the colour in the 3 x 3 square around (x, y): thin anti-aliased strokes.
    bool Near(int x, int y, COLORREF colour) const
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (ColorAt(x + dx, y + dy) == colour)
                    return true;
        return false;
    }
    // Most pixels of the disc of radius r around (x, y) have the colour: a filled marker, even where a
    // label of another colour runs across it.
    bool MostlyIn(int x, int y, int r, COLORREF colour) const
    {
        int inside = 0, matching = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (dx * dx + dy * dy <= r * r) {
                    ++inside;
                    matching += ColorAt(x + dx, y + dy) == colour ? 1 : 0;
                }
        return 2 * matching > inside;
    }
};
