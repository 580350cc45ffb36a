/*
 * Makes bitmaps for a test to hand to the print code and keeps their handles, so that the
 * destructor deletes them; a test must not delete one itself. Make writes the pixels and Bytes
 * copies them out again, which lets a test compare a bitmap before and after printing.
 */
#pragma once
// Caller-side print items for the tests: DIB sections of one colour each, freed with the fixture.

#include <reportbook/ReportBook.h>

#include <gdi/Bitmap.h>
#include <gdi/GdiObject.h>

#include <QColor>

#include <cstring>
#include <vector>

struct CallerBitmaps
{
    ~CallerBitmaps()
    {
        for (HBITMAP b : owned)
            DeleteObject(b);
    }
    // A bottom-up DIB section of one colour.
    HBITMAP Make(int w, int h, int bits, QColor colour)
    {
        // Room for a full colour table at 8 bits.
        std::vector<unsigned char> buffer(sizeof(BITMAPINFOHEADER) + 256 * 4);
        BITMAPINFOHEADER header{};
        header.biSize = sizeof(BITMAPINFOHEADER);
        header.biWidth = w;
        header.biHeight = h;
        header.biPlanes = 1;
        header.biBitCount = static_cast<WORD>(bits);
        std::memcpy(buffer.data(), &header, sizeof header);
        void* pixels = nullptr;
        HBITMAP b = CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(buffer.data()),
                                     DIB_RGB_COLORS, &pixels, nullptr, 0);
        if (!b)
            return nullptr;
        // Rows are padded to whole four-byte units: 50 pixels at 24 bits need 150 bytes, and (1200
        // + 31) / 32 * 4 gives 152.
        const int row = (w * bits + 31) / 32 * 4;
        auto* p = static_cast<unsigned char*>(pixels);
        // Below 24 bits the colour is not used and the pixels stay as CreateDIBSection left them.
        if (bits >= 24)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    unsigned char* px = p + y * row + x * (bits / 8);
                    // DIB pixels are stored blue first; at 32 bits the fourth byte is left alone.
                    px[0] = static_cast<unsigned char>(colour.blue());
                    px[1] = static_cast<unsigned char>(colour.green());
                    px[2] = static_cast<unsigned char>(colour.red());
                }
        owned.push_back(b);
        return b;
    }
    // The bitmap's pixel bytes as they are now.
    static std::vector<unsigned char> Bytes(HBITMAP b)
    {
        DIBSECTION ds{};
        // Any size other than a full DIBSECTION means there are no section bits to read, so the
        // result is empty.
        if (GetObjectA(b, sizeof ds, &ds) != static_cast<int>(sizeof ds))
            return {};
        const auto* p = static_cast<const unsigned char*>(GetDIBSectionBits(b));
        const auto n =
            static_cast<std::size_t>(ds.dsBm.bmWidthBytes) * static_cast<std::size_t>(ds.dsBm.bmHeight);
        return std::vector<unsigned char>(p, p + n);
    }
    std::vector<HBITMAP> owned;
};
