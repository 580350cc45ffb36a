/*
 * Gives bitmap code one view of a DIB section, whichever way its rows are stored. ReadDib fills a
 * Dib that borrows the bitmap's memory, so the bitmap must outlive it; DibRow and DibToImage then
 * work from that view.
 */
#include "DibSection.h"

#include <cstring>

namespace reportbook {

bool ReadDib(HBITMAP image, Dib& dib)
{
    DIBSECTION ds{};
    if (!image || GetObjectA(image, sizeof ds, &ds) != static_cast<int>(sizeof ds))
        return false;
    const int bits = ds.dsBmih.biBitCount;
    const long long width = ds.dsBmih.biWidth;
    const long long height = ds.dsBmih.biHeight;
    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, so the row must take 16 bytes.
    if ((bits != 24 && bits != 32) || width <= 0 || height == 0 ||
        ds.dsBm.bmWidthBytes != (width * bits + 31) / 32 * 4)
        return false;
    const auto* pixels = static_cast<const BYTE*>(GetDIBSectionBits(image));
    if (!pixels)
        return false;
    dib.pixels = pixels;
    dib.width = static_cast<int>(width);
    dib.height = static_cast<int>(height < 0 ? -height : height);
    dib.bottomUp = height > 0;
    dib.bits = bits;
    dib.rowBytes = ds.dsBm.bmWidthBytes;
    return true;
}

const BYTE* DibRow(const Dib& dib, int y)
{
    // In a bottom-up section of 10 rows, top row 0 is memory row 9.
    const int row = dib.bottomUp ? dib.height - 1 - y : y;
    return dib.pixels + static_cast<std::size_t>(row) * static_cast<std::size_t>(dib.rowBytes);
}

QImage DibToImage(const Dib& dib)
{
    QImage image(dib.width, dib.height, dib.bits == 24 ? QImage::Format_BGR888 : QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // Pixel bytes alone are copied, as the two row paddings may differ.
    const std::size_t bytes = static_cast<std::size_t>(dib.width) * static_cast<std::size_t>(dib.bits / 8);
    for (int y = 0; y < dib.height; ++y)
        std::memcpy(image.scanLine(y), DibRow(dib, y), bytes);
    return image;
}

} // namespace reportbook
