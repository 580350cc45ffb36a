#pragma once
// Clearing the n outermost rows and columns of an image, shared by the threshold and utility operators.

#include <lqdata/CLQImageBase.h>

#include <algorithm>
#include <cstring>

namespace lqip {

inline void ClearBorder(CLQImageBase& img, int n)
{
    if (n <= 0 || !img.IsCreated())
        return;
    const int w = img.Width(), h = img.Height(), bpp = img.GetByteCount();
    const int rows = std::min(n, h), cols = std::min(n, w);
    for (int y = 0; y < h; ++y) {
        BYTE* d = img.GetLine(y);
        if (y < rows || y >= h - rows) {
            std::memset(d, 0, static_cast<std::size_t>(w) * bpp);
            continue;
        }
        std::memset(d, 0, static_cast<std::size_t>(cols) * bpp);
        std::memset(d + static_cast<std::size_t>(w - cols) * bpp, 0, static_cast<std::size_t>(cols) * bpp);
    }
}

} // namespace lqip
