#pragma once
// GDI+ images on QImage: a bitmap made from a packed DIB or a picture, for Graphics::DrawImage.

#include <gdi/gdilayer_export.h>

#include <gdi/GdiplusStartup.h>

#include <QImage>

#include <cstddef>

namespace Gdiplus {

class GDILAYER_EXPORT Image
{
public:
    virtual ~Image() = default;
    Status GetLastStatus() const { return m_image.isNull() ? InvalidParameter : Ok; }
    UINT GetWidth() const { return static_cast<UINT>(m_image.width()); }
    UINT GetHeight() const { return static_cast<UINT>(m_image.height()); }
    const QImage& ToQImage() const { return m_image; }

protected:
    Image() = default;
    explicit Image(QImage image) : m_image(std::move(image)) {}

    QImage m_image;
};

class GDILAYER_EXPORT Bitmap : public Image
{
public:
    explicit Bitmap(QImage image) : Image(std::move(image)) {}
    // The picture of a packed DIB (header, colour table or masks, pixels; 1 to 32 bits, BI_RGB or
    // BI_BITFIELDS, rows in either order). The bytes are checked as CheckBitmapBytes does; bytes that
    // fail give a bitmap whose GetLastStatus is InvalidParameter.
    static Bitmap* FromPackedDib(const void* data, std::size_t size);
};

} // namespace Gdiplus
