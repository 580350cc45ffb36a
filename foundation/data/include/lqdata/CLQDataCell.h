#pragma once
// The typed value of every archive attribute: a type tag (LQDataType) and the value's bytes in their
// stored little-endian layout. A value is read back with the GetData of the kind it was stored as;
// scalar and fixed-size reads copy bits without looking at the tag, array reads insist on their tag.

#include <lqdata/CLQDMS.h>
#include <lqdata/CLQDMSArray.h>
#include <lqdata/LQCellBytes.h>
#include <lqdata/LQDataType.h>
#include <lqdata/lqdata_export.h>

#include <lqbase/CLQProcFile.h>

#include <lqdata/LQPoint3Array.h>
#include <lqdata/LQPoint3DArray.h>
#include <lqdata/LQPoint3FArray.h>
#include <lqdata/LQPointArray.h>
#include <lqdata/LQPointDArray.h>
#include <lqdata/LQPointFArray.h>
#include <lqdata/LQRect.h>
#include <lqdata/LQRectArray.h>
#include <lqdata/LQRectD.h>
#include <lqdata/LQRectDArray.h>
#include <lqdata/LQRectF.h>
#include <lqdata/LQRectFArray.h>
#include <lqdata/LQSize3Array.h>
#include <lqdata/LQSize3DArray.h>
#include <lqdata/LQSize3FArray.h>
#include <lqdata/LQSizeArray.h>
#include <lqdata/LQSizeDArray.h>
#include <lqdata/LQSizeFArray.h>
#include <lqdata/LQPoint.h>
#include <lqdata/LQPoint3.h>
#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3F.h>
#include <lqdata/LQPointD.h>
#include <lqdata/LQPointF.h>
#include <lqdata/LQSize.h>
#include <lqdata/LQSize3.h>
#include <lqdata/LQSize3D.h>
#include <lqdata/LQSize3F.h>
#include <lqdata/LQSizeD.h>
#include <lqdata/LQSizeF.h>

#include <gdi/Bitmap.h>
#include <gdi/GdiplusColor.h>
#include <gdi/GdiplusTypes.h>
#include <mfc/CArray.h>
#include <mfc/CBrush.h>
#include <mfc/CFont.h>
#include <mfc/CPen.h>
#include <mfc/CPoint.h>
#include <mfc/CRect.h>
#include <mfc/CSize.h>
#include <mfc/CString.h>
#include <win32/Uuid.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

class LQStream;
class CLQArchiveAttribute;

class LQDATA_EXPORT CLQDataCell
{
public:
    CLQDataCell();
    CLQDataCell(const CLQDataCell& other);
    explicit CLQDataCell(const CStringArray& ignored); // an empty cell: text lists are not stored
    CLQDataCell(const CString& v);
    CLQDataCell(int v);
    CLQDataCell(long v);
    CLQDataCell(float v);
    CLQDataCell(double v);
    CLQDataCell(unsigned long v);
    CLQDataCell(unsigned int v);
    CLQDataCell(const void* data, int length);
    CLQDataCell(const CSize& v);
    CLQDataCell(const CPoint& v);
    CLQDataCell(const CRect& v);
    CLQDataCell(const Gdiplus::Size& v);
    CLQDataCell(const Gdiplus::Point& v);
    CLQDataCell(const Gdiplus::Rect& v);
    CLQDataCell(const Gdiplus::SizeF& v);
    CLQDataCell(const Gdiplus::PointF& v);
    CLQDataCell(const Gdiplus::RectF& v);
    CLQDataCell(const GUID& v);
    CLQDataCell(const CPen& v);
    CLQDataCell(HBITMAP v);
    CLQDataCell(const CBrush& v);
    CLQDataCell(const CFont& v);
    CLQDataCell(const Gdiplus::Color& v);
    CLQDataCell(const LQSize& v);
    CLQDataCell(const LQPoint& v);
    CLQDataCell(const LQRect& v);
    CLQDataCell(const LQSize3& v);
    CLQDataCell(const LQPoint3& v);
    CLQDataCell(const LQSizeF& v);
    CLQDataCell(const LQPointF& v);
    CLQDataCell(const LQRectF& v);
    CLQDataCell(const LQSize3F& v);
    CLQDataCell(const LQPoint3F& v);
    CLQDataCell(const LQSizeD& v);
    CLQDataCell(const LQPointD& v);
    CLQDataCell(const LQRectD& v);
    CLQDataCell(const LQSize3D& v);
    CLQDataCell(const LQPoint3D& v);
    CLQDataCell(const CLQDMS& v);
    CLQDataCell(const CDWordArray& v);
    CLQDataCell(const CUIntArray& v);
    CLQDataCell(const CArray<int, int>& v);
    CLQDataCell(const CArray<double, double>& v);
    CLQDataCell(const CArray<float, float>& v);
    CLQDataCell(const CByteArray& v);
    CLQDataCell(const CWordArray& v);
    CLQDataCell(const CArray<ULONGLONG, ULONGLONG>& v);
    CLQDataCell(const LQSizeArray& v);
    CLQDataCell(const LQPointArray& v);
    CLQDataCell(const LQRectArray& v);
    CLQDataCell(const LQSize3Array& v);
    CLQDataCell(const LQPoint3Array& v);
    CLQDataCell(const LQSizeFArray& v);
    CLQDataCell(const LQPointFArray& v);
    CLQDataCell(const LQRectFArray& v);
    CLQDataCell(const LQSize3FArray& v);
    CLQDataCell(const LQPoint3FArray& v);
    CLQDataCell(const LQSizeDArray& v);
    CLQDataCell(const LQPointDArray& v);
    CLQDataCell(const LQRectDArray& v);
    CLQDataCell(const LQSize3DArray& v);
    CLQDataCell(const LQPoint3DArray& v);
    CLQDataCell(const CLQDMSArray& v);
    virtual ~CLQDataCell();

    // Each returns 1 when the cell now holds the value, 0 otherwise (see the contract of each kind).
    virtual int SetData(const CLQDMSArray& v);
    virtual int SetData(const LQPoint3DArray& v);
    virtual int SetData(const LQSize3DArray& v);
    virtual int SetData(const LQRectDArray& v);
    virtual int SetData(const LQPointDArray& v);
    virtual int SetData(const LQSizeDArray& v);
    virtual int SetData(const LQPoint3FArray& v);
    virtual int SetData(const LQSize3FArray& v);
    virtual int SetData(const LQRectFArray& v);
    virtual int SetData(const LQPointFArray& v);
    virtual int SetData(const LQSizeFArray& v);
    virtual int SetData(const LQPoint3Array& v);
    virtual int SetData(const LQSize3Array& v);
    virtual int SetData(const LQRectArray& v);
    virtual int SetData(const LQPointArray& v);
    virtual int SetData(const LQSizeArray& v);
    virtual int SetData(const CArray<ULONGLONG, ULONGLONG>& v);
    virtual int SetData(const CWordArray& v);
    virtual int SetData(const CByteArray& v);
    virtual int SetData(const CArray<float, float>& v);
    virtual int SetData(const CArray<double, double>& v);
    virtual int SetData(const CArray<int, int>& v);
    virtual int SetData(const CUIntArray& v);
    virtual int SetData(const CDWordArray& v);
    virtual int SetData(const CStringArray& v); // not supported: 0
    virtual int SetData(const CLQDMS& v);
    virtual int SetData(const LQPoint3D& v);
    virtual int SetData(const LQSize3D& v);
    virtual int SetData(const LQRectD& v);
    virtual int SetData(const LQPointD& v);
    virtual int SetData(const LQSizeD& v);
    virtual int SetData(const LQPoint3F& v);
    virtual int SetData(const LQSize3F& v);
    virtual int SetData(const LQRectF& v);
    virtual int SetData(const LQPointF& v);
    virtual int SetData(const LQSizeF& v);
    virtual int SetData(const LQPoint3& v);
    virtual int SetData(const LQSize3& v);
    virtual int SetData(const LQRect& v);
    virtual int SetData(const LQPoint& v);
    virtual int SetData(const LQSize& v);
    virtual int SetData(const Gdiplus::Color& v);
    // Stores a DIB-section copy of the bitmap (the caller's bitmap is unchanged); 0 for a null bitmap
    // or one that cannot be copied, the cell then unchanged.
    virtual int SetData(HBITMAP v);
    virtual int SetData(const CFont& v);
    virtual int SetData(const CBrush& v);
    virtual int SetData(const CPen& v);
    virtual int SetData(const GUID& v);
    virtual int SetData(const void* data, int length); // raw bytes; null data: 0
    virtual int SetData(const CLQDataCell& v);
    virtual int SetData(const Gdiplus::RectF& v);
    virtual int SetData(const Gdiplus::PointF& v);
    virtual int SetData(const Gdiplus::SizeF& v);
    virtual int SetData(const Gdiplus::Rect& v);
    virtual int SetData(const Gdiplus::Point& v);
    virtual int SetData(const Gdiplus::Size& v);
    virtual int SetData(const CRect& v);
    virtual int SetData(const CPoint& v);
    virtual int SetData(const CSize& v);
    virtual int SetData(unsigned int v);
    virtual int SetData(unsigned long v); // stored as uint32
    virtual int SetData(double v);
    virtual int SetData(float v);
    virtual int SetData(long v); // stored as int32
    virtual int SetData(int v);
    virtual int SetData(const CString& v);

    // Fixed-size kinds: 0 and the target untouched when the cell holds fewer bytes than the kind.
    // Arrays: 0 and the target untouched unless the tag is the array's own and there is data.
    virtual int GetData(CLQDMSArray& v) const;
    virtual int GetData(LQPoint3DArray& v) const;
    virtual int GetData(LQSize3DArray& v) const;
    virtual int GetData(LQRectDArray& v) const;
    virtual int GetData(LQPointDArray& v) const;
    virtual int GetData(LQSizeDArray& v) const;
    virtual int GetData(LQPoint3FArray& v) const;
    virtual int GetData(LQSize3FArray& v) const;
    virtual int GetData(LQRectFArray& v) const;
    virtual int GetData(LQPointFArray& v) const;
    virtual int GetData(LQSizeFArray& v) const;
    virtual int GetData(LQPoint3Array& v) const;
    virtual int GetData(LQSize3Array& v) const;
    virtual int GetData(LQRectArray& v) const;
    virtual int GetData(LQPointArray& v) const;
    virtual int GetData(LQSizeArray& v) const;
    virtual int GetData(CArray<ULONGLONG, ULONGLONG>& v) const;
    virtual int GetData(CWordArray& v) const;
    virtual int GetData(CByteArray& v) const;
    virtual int GetData(CArray<float, float>& v) const;
    virtual int GetData(CArray<double, double>& v) const;
    virtual int GetData(CArray<int, int>& v) const;
    virtual int GetData(CUIntArray& v) const;
    virtual int GetData(CDWordArray& v) const;
    virtual int GetData(CStringArray& v) const; // not supported: 0
    virtual int GetData(CLQDMS& v) const;
    virtual int GetData(LQPoint3D& v) const;
    virtual int GetData(LQSize3D& v) const;
    virtual int GetData(LQRectD& v) const;
    virtual int GetData(LQPointD& v) const;
    virtual int GetData(LQSizeD& v) const;
    virtual int GetData(LQPoint3F& v) const;
    virtual int GetData(LQSize3F& v) const;
    virtual int GetData(LQRectF& v) const;
    virtual int GetData(LQPointF& v) const;
    virtual int GetData(LQSizeF& v) const;
    virtual int GetData(LQPoint3& v) const;
    virtual int GetData(LQSize3& v) const;
    virtual int GetData(LQRect& v) const;
    virtual int GetData(LQPoint& v) const;
    virtual int GetData(LQSize& v) const;
    virtual int GetData(Gdiplus::Color& v) const;
    // A new DIB section the caller owns; 0 (target untouched) when the stored header does not describe
    // the stored pixels. Bitmaps of 8 bits or fewer come back with a gray colour table.
    virtual int GetData(HBITMAP& v) const;
    virtual int GetData(CFont& v) const;
    virtual int GetData(CBrush& v) const;
    virtual int GetData(CPen& v) const;
    virtual int GetData(GUID& v) const;
    // Raw bytes: the byte count through size; the bytes copied when buffer is not null.
    virtual int GetData(void* buffer, int& size) const;
    // Raw bytes: a new block (free it with FreeMemory; null when there is no data) and its size.
    virtual int GetData(void** block, int& size) const;
    virtual int GetData(CLQDataCell& v) const;
    virtual int GetData(Gdiplus::RectF& v) const;
    virtual int GetData(Gdiplus::PointF& v) const;
    virtual int GetData(Gdiplus::SizeF& v) const;
    virtual int GetData(Gdiplus::Rect& v) const;
    virtual int GetData(Gdiplus::Point& v) const;
    virtual int GetData(Gdiplus::Size& v) const;
    virtual int GetData(CRect& v) const;
    virtual int GetData(CPoint& v) const;
    virtual int GetData(CSize& v) const;
    virtual int GetData(unsigned int& v) const;
    virtual int GetData(unsigned long& v) const;
    virtual int GetData(double& v) const;
    virtual int GetData(float& v) const;
    virtual int GetData(long& v) const;
    virtual int GetData(int& v) const;
    // The text up to the first zero byte; without data the target is left as it was.
    virtual int GetData(CString& v) const;

    // Frees the data: 1, or 0 when there is none (a tag without data stays).
    virtual int Empty();
    virtual int IsEmpty() const;
    virtual CString ToString(int decimals) const;
    virtual CLQDataCell& operator=(const CLQDataCell& other);
    // 1 when both cells hold data (and this tag is not 400): values are not compared.
    virtual int operator==(const CLQDataCell& other) const;
    virtual int operator!=(const CLQDataCell& other) const;
    // Stored form. Path forms: 0 when the file cannot be opened. Stream forms: 0 when the value
    // could not be read whole or its byte count does not fit its tag (the cell then holds no data).
    virtual int Read(const char* path);
    virtual int Read(LQProcFileCallback proc, void* user);
    virtual int Read(HANDLE file);
    virtual int Read(std::FILE* fp);
    // 0 when a write failed.
    virtual int Write(const char* path) const;
    virtual int Write(LQProcFileCallback proc, void* user) const;
    virtual int Write(HANDLE file) const;
    virtual int Write(std::FILE* fp) const;

    void SetName(const CString& name)
    {
        if (name.IsEmpty())
            m_name.reset();
        else if (m_name)
            *m_name = name;
        else
            m_name = std::make_unique<CString>(name);
    }
    CString GetName() const { return m_name ? *m_name : CString(); }
    LQDataType GetDataType() const { return static_cast<LQDataType>(m_type); }
    // Bytes of data held (0 without data).
    int GetDataSize() const { return static_cast<int>(m_data.size()); }

    static CString DataToString(const CLQDataCell& cell, int decimals) { return cell.ToString(decimals); }
    // A new uninitialised (zeroed) block of size bytes under tag 500; meant for an empty cell.
    static void Alloc(CLQDataCell& cell, int size);
    static void Free(CLQDataCell& cell) { cell.Empty(); }
    static int FreeMemory(void* block);

    int ReadFrom(LQStream& in);
    int WriteTo(LQStream& out) const;

private:
    template <class F> int SetFixed(int tag, F&& encode);
    template <class F> int GetFixed(std::size_t size, F&& decode) const;
    template <class A> int SetArray(int tag, const A& a);
    template <class A> int GetArray(int tag, A& a) const;

    // A cell rarely has a name of its own; kept out of line, it leaves the many small cells of an archive
    // tree small.
    std::unique_ptr<CString> m_name;
    std::int32_t m_type = LQDT_EMPTY;
    std::int32_t m_reserved = 0;
    LQCellBytes m_data;
};
