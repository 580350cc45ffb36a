/*
 * Decodes packed bitmap bytes into a new Bitmap, which the caller owns.
 */
#include <gdi/GdiplusImage.h>

#include <gdi/BitmapFile.h>

namespace Gdiplus {

Bitmap* Bitmap::FromPackedDib(const void* data, std::size_t size)
{
    return new Bitmap(DecodeBitmapBytes(data, size));
}

} // namespace Gdiplus
