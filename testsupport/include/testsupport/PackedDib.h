#pragma once
// Packed DIBs built byte by byte for the bitmap tests. Header-only; needs only platform/gdi's structs.

#include <gdi/Bitmap.h>

#include <cstring>
#include <vector>

// A packed DIB: the 40-byte header (biSizeImage 0; biClrUsed the table's entries at 8 bits or fewer, 0
// otherwise, or always 0 with fullTable set, when the table must hold 2^bits entries), then `table`
// (colour entries 0x00RRGGBB, or the three masks for BI_BITFIELDS), then the rows as given (each
// already padded to 4 bytes, in file order: bottom row first for a positive height).
inline std::vector<BYTE> MakePackedDib(int width, int height, int bits, DWORD compression,
                                       const std::vector<DWORD>& table, const std::vector<BYTE>& rows,
                                       bool fullTable = false)
{
    const DWORD used = bits <= 8 && !fullTable ? static_cast<DWORD>(table.size()) : 0;
    const BITMAPINFOHEADER h{
        sizeof(BITMAPINFOHEADER), width, height, 1, static_cast<WORD>(bits), compression, 0, 0, 0, used, 0};
    std::vector<BYTE> dib(sizeof h + table.size() * 4 + rows.size());
    std::memcpy(dib.data(), &h, sizeof h);
    if (!table.empty())
        std::memcpy(dib.data() + sizeof h, table.data(), table.size() * 4);
    if (!rows.empty())
        std::memcpy(dib.data() + sizeof h + table.size() * 4, rows.data(), rows.size());
    return dib;
}

// A zero-filled packed DIB of the size and bit count, and its header.
inline std::vector<BYTE> MakeBlankDib(int width, int height, int bits)
{
    const int rowBytes = (width * bits / 8 + 3) & ~3;
    return MakePackedDib(
        width, height, bits, 0, {},
        std::vector<BYTE>(static_cast<std::size_t>(rowBytes) * (height < 0 ? -height : height)));
}
inline BITMAPINFOHEADER* DibHeader(std::vector<BYTE>& dib)
{
    return reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
}
