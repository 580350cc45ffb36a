#pragma once
// A caller's 24- or 32-bit DIB section read in place, checked before any row is touched.

#include <gdi/Bitmap.h>
#include <win32/Types.h>

#include <QImage>

namespace reportbook {

struct Dib
{
    int width = 0;
    int height = 0; // rows, always positive
    bool bottomUp = true;
    int bits = 0;
    int rowBytes = 0;
    const BYTE* pixels = nullptr;
};

// False, and `dib` untouched, for anything but a 24- or 32-bit section with rows as its header says.
bool ReadDib(HBITMAP image, Dib& dib);
// The memory row of a row counted from the top.
const BYTE* DibRow(const Dib& dib, int y);
// A copy the right way up.
QImage DibToImage(const Dib& dib);

} // namespace reportbook
