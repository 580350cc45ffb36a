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
};
