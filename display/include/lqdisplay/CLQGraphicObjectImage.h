#pragma once
// A box showing a bitmap stretched onto its corners (p0 upper left, p1 upper right, p3 lower left),
// without smoothing. The bitmap is held as one packed DIB (header, colour table or masks, pixels) of
// 1 to 32 bits, BI_RGB or BI_BITFIELDS, rows in either order. It is hit anywhere inside its box, with
// an image or without.

#include <lqdisplay/CLQGraphicObjectBox.h>

#include <gdi/Bitmap.h>

#include <memory>
#include <vector>

namespace Gdiplus {
class Bitmap;
} // namespace Gdiplus

class LQDISPLAY_EXPORT CLQGraphicObjectImage : public CLQGraphicObjectBox
{
public:
    CLQGraphicObjectImage();
    CLQGraphicObjectImage(CLQGraphicObjectImage& other);
    explicit CLQGraphicObjectImage(CLQGraphicObjectManager* manager);
    ~CLQGraphicObjectImage() override;

    // Replaces the image by a copy of the packed DIB at header, as long as its header says
    // (CLQDIBHelper::PackedDibBytes). 1; 0 with no image for null or a header no bitmap can have.
    int SetImage(BITMAPINFOHEADER* header);
    // The same for bytes of a known length: 0 with no image unless they hold a whole valid packed DIB.
    int SetImage(const void* data, ULONGLONG bytes);
    // The stored packed DIB, or null.
    BITMAPINFOHEADER* GetImage();
    // Bytes of the stored packed DIB, 0 without one.
    ULONGLONG GetImageSize() const { return m_image.size(); }
    CLQGraphicObjectImage& operator=(CLQGraphicObjectImage& other);

    void RemoveAll() override;

protected:
    int Initialize() override;
    int IsCreatingComplete() override { return IsFinished(); }

public:
    void Draw(Gdiplus::Graphics& g, float scale) override;
    // The base keys and the child "Image" with the packed DIB's bytes in "Image"; Read returns 0 and
    // leaves no image when the child is missing or its bytes are no valid packed DIB.
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CLQGraphicObjectBase* GetClone() override;
    int OnSetCursor(const LQPointF& point) override;

private:
    void FreeImage();

    std::vector<BYTE> m_image;
    // The picture of m_image, decoded on the first draw; copies share it.
    std::shared_ptr<const Gdiplus::Bitmap> m_bitmap;
};
