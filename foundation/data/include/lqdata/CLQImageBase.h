#pragma once
// Raw pixel buffer of every image: a storage format, a width, a height and one block of rows laid out
// like a bottom-up device-independent bitmap (last row first, rows padded to 4 bytes), so that the block
// goes to the display and to the archive unchanged. Row y (0 = top row) starts at (height - 1 - y) * stride.

#include <lqdata/lqdata_export.h>
#include <lqdata/LQImageFormat.h>
#include <lqdata/LQPoint.h>
#include <lqdata/LQRect.h>
#include <lqdata/LQSize.h>

#include <win32/Types.h>

#include <cstddef>

class CLQArchiveElement;
class CLQGImage;
class CRect;
namespace Gdiplus {
class Region;
}

// Progress hook that an image may carry for long operations; does nothing in the base.
class LQDATA_EXPORT CLQImageContext
{
public:
    virtual ~CLQImageContext() = default;
    virtual void Progress(int& current, int& total);
};

class LQDATA_EXPORT CLQImageBase
{
public:
    CLQImageBase();
    CLQImageBase(const CLQImageBase& other);
    CLQImageBase& operator=(const CLQImageBase& other);
    virtual ~CLQImageBase();

    // Allocates height x stride bytes; a negative height counts by its magnitude. Returns 0 (image left
    // empty) for a format outside the table, a width or height of 0 or below, or a block that does not fit
    // an int; an allocation failure throws std::bad_alloc.
    int Create(int format, int width, int height, int zeroFill);
    int Destroy();
    int IsCreated() const { return m_width != 0 && m_height != 0; }

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    LQRect GetRect() const;
    LQSize GetSize() const;
    LQIDataFormat GetDataFormat() const { return m_dataFormat; }
    int GetAlignByte() const { return m_alignment; }
    int GetBitCount() const { return m_bitCount; }
    int GetByteCount() const { return m_byteCount; } // bytes per pixel
    int GetStride() const { return m_stride; }
    // Size of the whole block in bytes.
    std::size_t GetDataSize() const { return static_cast<std::size_t>(m_height) * m_stride; }
    BYTE* GetData() { return m_data; }
    const BYTE* GetData() const { return m_data; }
    BYTE** Get2DData() { return m_rows; }
    const BYTE* const* Get2DData() const { return m_rows; }

    void SetModified(int modified) { m_modified = modified; }
    int IsModified() const { return m_modified; }

    BYTE* GetLine(int y) { return m_rows[y]; }
    const BYTE* GetLine(int y) const { return m_rows[y]; }
    BYTE* GetLineCheck(int y);
    BYTE* GetLineSafe(int y);
    BYTE* GetAt(int x, int y) { return m_rows[y] + static_cast<std::ptrdiff_t>(x) * m_byteCount; }
    const BYTE* GetAt(int x, int y) const { return m_rows[y] + static_cast<std::ptrdiff_t>(x) * m_byteCount; }
    BYTE* GetAtCheck(int x, int y);
    BYTE* GetAtSafe(int x, int y);
    void SetAt(int x, int y, const void* value);
    void SetAt(int x, int y, const void* bytes, int length);
    // Every pixel gets the value; the padding is left as it is.
    void SetAll(const void* value);
    // Every byte of the block, padding included.
    void SetAll(BYTE value);
    void Clear();
    void ChangeValue(const void* oldValue, const void* newValue);

    int PtInImage(int x, int y) const { return x >= 0 && x < m_width && y >= 0 && y < m_height; }
    int PtInImage(const LQPoint& pt) const { return PtInImage(pt.X, pt.Y); }

    int SetAOIRegion(const Gdiplus::Region& region);
    int SetAOIRect(const LQRect& rect);
    int SetAOIRect(const CRect& rect);
    Gdiplus::Region* GetAOIRegion() const { return m_aoi; }
    // Removes the area of interest.
    void RemoveAOI();
    int PtInAOI(int x, int y) const;
    int PtInAOI(const LQPoint& pt) const { return PtInAOI(pt.X, pt.Y); }
    // Bounding rectangle (clipped to the image) and a mask of the image's size, 255 inside the area of
    // interest and 0 outside. Without an area of interest: the whole image, all 255, result 0.
    int GetAOIInfo(CRect& rect, CLQGImage& mask) const;
    // On result 0 the rectangle is left as it was; the mask is filled in both cases.
    int GetAOIInfo(LQRect& rect, CLQGImage& mask) const;

    void SetContext(CLQImageContext* context) { m_context = context; }
    CLQImageContext* GetContext() const { return m_context; }

    // Archive form: "DataFormat", "Width", "Height" and a child "ImageBuffer" holding one raw value per
    // row ("0", "1", ...). Read returns 0 and leaves the image empty for a damaged record.
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

protected:
    void OnConstructed();
    void CopyBuffer(const CLQImageBase& other);
    // Exchanges the pixels and every property with `other`, copying nothing.
    void SwapBase(CLQImageBase& other) noexcept;

private:
    BYTE* m_data = nullptr;
    BYTE** m_rows = nullptr;
    LQIDataFormat m_dataFormat = LQIDF_GRAY8;
    int m_alignment = 4;
    int m_bitCount = 0;
    int m_byteCount = 0;
    int m_stride = 0;
    int m_width = 0;
    int m_height = 0;
    int m_modified = 0;
    Gdiplus::Region* m_aoi = nullptr;
    CLQImageContext* m_context = nullptr;
};
