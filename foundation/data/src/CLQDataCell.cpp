/*
 * Holds one value of many possible kinds as a type tag and a flat run of bytes, with an optional
 * name and a reserved number. SetData encodes a value field by field and stores the bytes under
 * its tag; GetData decodes them after checking that enough are present. Array getters also require
 * a matching tag, while fixed-size getters go by size alone. ToString renders by tag, and WriteTo
 * and ReadFrom pass the same fields through a stream in the same order. Bitmaps are kept as a
 * section header followed by pixels, and the header is checked before a bitmap is rebuilt.
 */
#include <lqdata/CLQDataCell.h>

#include "LQBytes.h"
#include "LQStream.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <gdi/DeviceContext.h>

namespace {

// Element codecs: Size<T> bytes each, in the stored field order.
template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

// The pointer only selects the overload and is never dereferenced, so callers pass a typed null.
template <Arithmetic T> constexpr std::size_t ElementSize(const T*) { return sizeof(T); }
template <Arithmetic T> void Encode(LQByteWriter& w, const T& v) { w.Put(v); }
template <Arithmetic T> void Decode(LQByteReader& r, T& v) { r.Get(v); }

// The system's value types: their components in storage order.
template <lq::AnyValue V> constexpr std::size_t ElementSize(const V*)
{
    // Three components of 8 bytes give 24, which has to agree with the size ShapeOf lists for the
    // tag.
    return V::kDimension * sizeof(typename V::LQValueElement);
}
template <lq::AnyValue V> void Encode(LQByteWriter& w, const V& v)
{
    // The cast fixes the stored width to that of the element type, whatever type Component
    // returns.
    for (int i = 0; i < V::kDimension; ++i)
        w.Put(static_cast<typename V::LQValueElement>(v.Component(i)));
}
template <lq::AnyValue V> void Decode(LQByteReader& r, V& v)
{
    for (int i = 0; i < V::kDimension; ++i)
        r.Get(v.Component(i));
}

// Window-system and GDI+ geometry, field by field.
#define LQ_STRUCT_CODEC(Type, Size, ...)                                                                     \
    constexpr std::size_t ElementSize(const Type*) { return Size; }                                          \
    void Encode(LQByteWriter& w, const Type& v) { w.Put(__VA_ARGS__); }                                      \
    void Decode(LQByteReader& r, Type& v) { r.Get(__VA_ARGS__); }

// The size given here must equal the bytes the listed fields occupy, for example four 4-byte
// fields for 16. GetFixed uses it as the minimum to read and GetArray as the divisor that yields
// the element count, so a wrong number would misread both. The field order is the stored order.
LQ_STRUCT_CODEC(CSize, 8, v.cx, v.cy)
LQ_STRUCT_CODEC(CPoint, 8, v.x, v.y)
LQ_STRUCT_CODEC(CRect, 16, v.left, v.top, v.right, v.bottom)
LQ_STRUCT_CODEC(Gdiplus::Size, 8, v.Width, v.Height)
LQ_STRUCT_CODEC(Gdiplus::Point, 8, v.X, v.Y)
LQ_STRUCT_CODEC(Gdiplus::Rect, 16, v.X, v.Y, v.Width, v.Height)
LQ_STRUCT_CODEC(Gdiplus::SizeF, 8, v.Width, v.Height)
LQ_STRUCT_CODEC(Gdiplus::PointF, 8, v.X, v.Y)
LQ_STRUCT_CODEC(Gdiplus::RectF, 16, v.X, v.Y, v.Width, v.Height)
// Rectangles bypass their normalising constructors: the stored fields come back as they were.
LQ_STRUCT_CODEC(LQRect, 16, v.X, v.Y, v.Width, v.Height)
LQ_STRUCT_CODEC(LQRectF, 16, v.X, v.Y, v.Width, v.Height)
LQ_STRUCT_CODEC(LQRectD, 32, v.X, v.Y, v.Width, v.Height)

LQ_STRUCT_CODEC(GUID, 16, v.Data1, v.Data2, v.Data3, v.Data4[0], v.Data4[1], v.Data4[2], v.Data4[3],
                v.Data4[4], v.Data4[5], v.Data4[6], v.Data4[7])

// Angles are stored with all four fields; reading recomputes the parts from the total.
constexpr std::size_t ElementSize(const CLQDMS*) { return 16; }
void Encode(LQByteWriter& w, const CLQDMS& v)
{
    w.Put(std::int32_t{v.Total()}, std::int32_t{v.Degrees()}, std::int32_t{v.Minutes()},
          std::int32_t{v.Seconds()});
}
void Decode(LQByteReader& r, CLQDMS& v)
{
    // All four numbers are read even though only the total is used, so that the reader stands at
    // the next angle when an array is decoded.
    std::int32_t total, degrees, minutes, seconds;
    r.Get(total, degrees, minutes, seconds);
    v = CLQDMS(static_cast<int>(total));
}

// Stored sizes of the fixed kinds that GetData insists on and Read checks.
constexpr std::size_t kPenSize = 16;
constexpr std::size_t kBrushSize = 12;
// Five 4-byte numbers, eight single bytes and the 32-byte face name: 20 + 8 + 32 = 60.
constexpr std::size_t kFontSize = 60;
// 24 bytes for BITMAP, 40 for the info header, 12 for the three masks and 8 for the section handle
// and offset. This counts the bmBits pointer and the handle as 4 bytes each.
constexpr std::size_t kDibSectionSize = 84;

void EncodePen(LQByteWriter& w, const LOGPEN& lp)
{
    w.Put(lp.lopnStyle, lp.lopnWidth.x, lp.lopnWidth.y, lp.lopnColor);
}
void DecodePen(LQByteReader& r, LOGPEN& lp)
{
    r.Get(lp.lopnStyle, lp.lopnWidth.x, lp.lopnWidth.y, lp.lopnColor);
}
void EncodeBrush(LQByteWriter& w, const LOGBRUSH& lb) { w.Put(lb.lbStyle, lb.lbColor, lb.lbHatch); }
void DecodeBrush(LQByteReader& r, LOGBRUSH& lb) { r.Get(lb.lbStyle, lb.lbColor, lb.lbHatch); }
void EncodeFont(LQByteWriter& w, const LOGFONTA& f)
{
    w.Put(f.lfHeight, f.lfWidth, f.lfEscapement, f.lfOrientation, f.lfWeight, f.lfItalic, f.lfUnderline,
          f.lfStrikeOut, f.lfCharSet, f.lfOutPrecision, f.lfClipPrecision, f.lfQuality, f.lfPitchAndFamily);
    // The face name is stored at its full array size, not cut at the terminator, so the encoded
    // font has a constant length.
    w.PutBytes(f.lfFaceName, sizeof f.lfFaceName);
}
void DecodeFont(LQByteReader& r, LOGFONTA& f)
{
    r.Get(f.lfHeight, f.lfWidth, f.lfEscapement, f.lfOrientation, f.lfWeight, f.lfItalic, f.lfUnderline,
          f.lfStrikeOut, f.lfCharSet, f.lfOutPrecision, f.lfClipPrecision, f.lfQuality, f.lfPitchAndFamily);
    r.GetBytes(f.lfFaceName, sizeof f.lfFaceName);
}

// Byte count a tag requires: exact for fixed kinds, a multiple of the element for arrays,
// anything for text, raw bytes and tags no operation produces.
struct Shape
{
    std::size_t fixed = 0;   // nonzero: exactly this many bytes
    std::size_t element = 0; // nonzero: a multiple of this
    std::size_t minimum = 0; // nonzero: at least this many
};

// A new tag needs a case here as well as a codec. Without one it falls to the default, where
// ReadFrom accepts any byte count for it.
Shape ShapeOf(int tag)
{
    switch (tag) {
    case LQDT_INT:
    case LQDT_UINT:
    case LQDT_LONG:
    case LQDT_ULONG:
    case LQDT_FLOAT:
    case LQDT_GPCOLOR:
        return {4};
    case LQDT_DOUBLE:
    case LQDT_CSIZE:
    case LQDT_CPOINT:
    case LQDT_GPSIZE:
    case LQDT_GPPOINT:
    case LQDT_GPSIZEF:
    case LQDT_GPPOINTF:
    case LQDT_LQSIZE:
    case LQDT_LQPOINT:
    case LQDT_LQSIZEF:
    case LQDT_LQPOINTF:
        return {8};
    case LQDT_LQSIZE3:
    case LQDT_LQPOINT3:
    case LQDT_LQSIZE3F:
    case LQDT_LQPOINT3F:
    case LQDT_BRUSH:
        return {12};
    case LQDT_CRECT:
    case LQDT_GPRECT:
    case LQDT_GPRECTF:
    case LQDT_GUID:
    case LQDT_PEN:
    case LQDT_LQRECT:
    case LQDT_LQRECTF:
    case LQDT_LQSIZED:
    case LQDT_LQPOINTD:
    case LQDT_DMS:
        return {16};
    case LQDT_LQSIZE3D:
    case LQDT_LQPOINT3D:
        return {24};
    case LQDT_LQRECTD:
        return {32};
    case LQDT_FONT:
        return {60};
    // Only the header size can be required at this point; GetData compares the pixel count with
    // the header later.
    case LQDT_BITMAP:
        return {0, 0, kDibSectionSize};
    case LQDT_BYTEARRAY:
        return {0, 1};
    case LQDT_WORDARRAY:
        return {0, 2};
    case LQDT_DWORDARRAY:
    case LQDT_UINTARRAY:
    case LQDT_INTARRAY:
    case LQDT_FLOATARRAY:
        return {0, 4};
    case LQDT_DOUBLEARRAY:
    case LQDT_ULONGLONGARRAY:
    case LQDT_LQSIZEARRAY:
    case LQDT_LQPOINTARRAY:
    case LQDT_LQSIZEFARRAY:
    case LQDT_LQPOINTFARRAY:
        return {0, 8};
    case LQDT_LQSIZE3ARRAY:
    case LQDT_LQPOINT3ARRAY:
    case LQDT_LQSIZE3FARRAY:
    case LQDT_LQPOINT3FARRAY:
        return {0, 12};
    case LQDT_LQRECTARRAY:
    case LQDT_LQRECTFARRAY:
    case LQDT_LQSIZEDARRAY:
    case LQDT_LQPOINTDARRAY:
    case LQDT_DMSARRAY:
        return {0, 16};
    case LQDT_LQSIZE3DARRAY:
    case LQDT_LQPOINT3DARRAY:
        return {0, 24};
    case LQDT_LQRECTDARRAY:
        return {0, 32};
    default:
        return {};
    }
}

bool CountFitsTag(int tag, std::size_t count)
{
    // For LQDT_LQPOINT3ARRAY 24 bytes pass as two elements of 12, while 20 bytes are refused. With
    // neither a fixed nor an element size, only the minimum applies, and a minimum of 0 lets any
    // count through.
    const Shape s = ShapeOf(tag);
    if (s.fixed)
        return count == s.fixed;
    if (s.element)
        return count % s.element == 0;
    return count >= s.minimum;
}

CString FormatReal(double v, int decimals)
{
    CString fmt;
    // The format is built in two steps: 3 decimals give "%.3f". Clamping turns -5 into 0 and 100
    // into 64, so the built format stays valid and the output bounded.
    fmt.Format("%%.%df", std::clamp(decimals, 0, 64));
    CString s;
    s.Format(fmt.GetString(), v);
    return s;
}

// The caller must have checked that n elements are present. Values are copied out with memcpy
// because the bytes carry no alignment promise for T.
template <class T> CString JoinReals(const std::uint8_t* p, int n, int decimals)
{
    CString out;
    for (int i = 0; i < n; ++i) {
        T v;
        std::memcpy(&v, p + i * sizeof(T), sizeof(T));
        if (i)
            out += ',';
        out += FormatReal(static_cast<double>(v), decimals);
    }
    return out;
}

// Reads signed 32-bit values, so four bytes of 0xFF show as -1. As with JoinReals, the caller
// vouches for n * 4 bytes.
CString JoinInts(const std::uint8_t* p, int n)
{
    CString out;
    for (int i = 0; i < n; ++i) {
        std::int32_t v;
        std::memcpy(&v, p + i * 4, 4);
        if (i)
            out += ',';
        out.AppendFormat("%d", v);
    }
    return out;
}

} // namespace

// ---- construction -------------------------------------------------------------------------------

CLQDataCell::CLQDataCell() = default;
// Assignment does the work, so the name is copied into a string of its own and the two cells share
// nothing through it.
CLQDataCell::CLQDataCell(const CLQDataCell& other) { *this = other; }
// String arrays have no stored form: this leaves a default cell, and the matching SetData and
// GetData return 0 without touching anything.
CLQDataCell::CLQDataCell(const CStringArray&) {}
CLQDataCell::CLQDataCell(const CString& v) { SetData(v); }
CLQDataCell::CLQDataCell(int v) { SetData(v); }
CLQDataCell::CLQDataCell(long v) { SetData(v); }
CLQDataCell::CLQDataCell(float v) { SetData(v); }
CLQDataCell::CLQDataCell(double v) { SetData(v); }
CLQDataCell::CLQDataCell(unsigned long v) { SetData(v); }
CLQDataCell::CLQDataCell(unsigned int v) { SetData(v); }
CLQDataCell::CLQDataCell(const void* data, int length) { SetData(data, length); }
// The result of SetData is dropped here, so a pen without a usable handle leaves the cell as
// default construction made it. The brush, font and bitmap constructors behave the same way.
CLQDataCell::CLQDataCell(const CPen& v) { SetData(v); }
CLQDataCell::CLQDataCell(const CBrush& v) { SetData(v); }
CLQDataCell::CLQDataCell(const CFont& v) { SetData(v); }
CLQDataCell::CLQDataCell(const Gdiplus::Color& v) { SetData(v); }
CLQDataCell::CLQDataCell(const CDWordArray& v) { SetData(v); }
CLQDataCell::CLQDataCell(const CUIntArray& v) { SetData(v); }
CLQDataCell::CLQDataCell(const CArray<int, int>& v) { SetData(v); }
CLQDataCell::CLQDataCell(const CArray<double, double>& v) { SetData(v); }
CLQDataCell::CLQDataCell(const CArray<float, float>& v) { SetData(v); }
CLQDataCell::CLQDataCell(const CByteArray& v) { SetData(v); }
CLQDataCell::CLQDataCell(const CWordArray& v) { SetData(v); }
CLQDataCell::CLQDataCell(const CArray<ULONGLONG, ULONGLONG>& v) { SetData(v); }
CLQDataCell::~CLQDataCell() = default;

// ---- helpers ------------------------------------------------------------------------------------

namespace {
// Encoding space reused from value to value: a cell takes its bytes in one copy. Objects destroyed at exit
// still write cells after the thread's own objects are gone, so the space knows when it has been destroyed
// (the flag is trivially destructible and lives as long as the thread).
thread_local bool t_scratchGone = false;
struct ScratchSpace
{
    std::vector<std::uint8_t> bytes;
    ~ScratchSpace() { t_scratchGone = true; }
};
thread_local ScratchSpace t_scratch;

// The thread's space, or `late` once it is gone.
std::vector<std::uint8_t>& Scratch(std::vector<std::uint8_t>& late)
{
    // The flag must be tested before t_scratch is touched, since using a destroyed thread-local
    // object is undefined.
    if (t_scratchGone)
        return late;
    // Clearing keeps the vector's capacity for the next value. There is one space per thread, so a
    // second call would wipe bytes still in use by the first.
    t_scratch.bytes.clear();
    return t_scratch.bytes;
}
} // namespace

// Most fixed kinds fit the writer's own space: no allocation, no thread-local look-up.
template <class F> int CLQDataCell::SetFixed(int tag, F&& encode)
{
    // Encoding comes before Empty, so a source pointing into this cell's own bytes is still intact
    // when it is read.
    LQByteWriter w;
    encode(w);
    Empty();
    // The tag is set after Empty, which resets it when it drops bytes. The cell's name is left
    // alone.
    m_type = tag;
    m_data.assign(w.data(), w.size());
    return 1;
}

template <class F> int CLQDataCell::GetFixed(std::size_t size, F&& decode) const
{
    // The reader is given only a pointer and no length, so this check is what keeps decoding
    // inside the stored bytes. The tag is not compared: a float cell read as an int yields the
    // float's bit pattern.
    if (m_data.size() < size)
        return 0;
    LQByteReader r(m_data.data());
    decode(r);
    return 1;
}

template <class A> int CLQDataCell::SetArray(int tag, const A& a)
{
    Empty();
    m_type = tag;
    // An empty array still records its tag but stores no bytes and returns 0. GetArray then also
    // returns 0 and leaves its target unchanged.
    if (a.GetSize() == 0)
        return 0;
    // Fallback storage that outlives the reference Scratch may return to it; it stays empty in the
    // usual case.
    std::vector<std::uint8_t> late;
    std::vector<std::uint8_t>& bytes = Scratch(late);
    LQByteWriter w(bytes);
    for (const auto& e : a)
        Encode(w, e);
    // No element count is stored. GetArray gets it back by dividing, so 36 bytes of 12-byte
    // elements come back as three.
    m_data.assign(bytes.data(), bytes.size());
    return 1;
}

template <class A> int CLQDataCell::GetArray(int tag, A& a) const
{
    using E = std::remove_cvref_t<decltype(*a.GetData())>;
    const std::size_t size = ElementSize(static_cast<const E*>(nullptr));
    // Unlike GetFixed this insists on the exact tag, since byte length alone cannot tell two
    // floats from one double.
    if (m_type != tag || m_data.size() < size)
        return 0;
    // Nothing can fail past this point, so the target is filled in place (no normalising copies).
    a.SetSize(static_cast<INT_PTR>(m_data.size() / size));
    LQByteReader r(m_data.data());
    for (auto& e : a)
        Decode(r, e);
    return 1;
}

// ---- SetData / GetData ----------------------------------------------------------------------------

int CLQDataCell::SetData(const CArray<ULONGLONG, ULONGLONG>& v) { return SetArray(LQDT_ULONGLONGARRAY, v); }
int CLQDataCell::SetData(const CWordArray& v) { return SetArray(LQDT_WORDARRAY, v); }
int CLQDataCell::SetData(const CByteArray& v) { return SetArray(LQDT_BYTEARRAY, v); }
int CLQDataCell::SetData(const CArray<float, float>& v) { return SetArray(LQDT_FLOATARRAY, v); }
int CLQDataCell::SetData(const CArray<double, double>& v) { return SetArray(LQDT_DOUBLEARRAY, v); }
int CLQDataCell::SetData(const CArray<int, int>& v) { return SetArray(LQDT_INTARRAY, v); }
int CLQDataCell::SetData(const CUIntArray& v) { return SetArray(LQDT_UINTARRAY, v); }
int CLQDataCell::SetData(const CDWordArray& v) { return SetArray(LQDT_DWORDARRAY, v); }
int CLQDataCell::SetData(const CStringArray&) { return 0; }

int CLQDataCell::GetData(CArray<ULONGLONG, ULONGLONG>& v) const { return GetArray(LQDT_ULONGLONGARRAY, v); }
int CLQDataCell::GetData(CWordArray& v) const { return GetArray(LQDT_WORDARRAY, v); }
int CLQDataCell::GetData(CByteArray& v) const { return GetArray(LQDT_BYTEARRAY, v); }
int CLQDataCell::GetData(CArray<float, float>& v) const { return GetArray(LQDT_FLOATARRAY, v); }
int CLQDataCell::GetData(CArray<double, double>& v) const { return GetArray(LQDT_DOUBLEARRAY, v); }
int CLQDataCell::GetData(CArray<int, int>& v) const { return GetArray(LQDT_INTARRAY, v); }
int CLQDataCell::GetData(CUIntArray& v) const { return GetArray(LQDT_UINTARRAY, v); }
int CLQDataCell::GetData(CDWordArray& v) const { return GetArray(LQDT_DWORDARRAY, v); }
int CLQDataCell::GetData(CStringArray&) const { return 0; }

int CLQDataCell::SetData(const Gdiplus::Color& v)
{
    return SetFixed(LQDT_GPCOLOR, [&](LQByteWriter& w) { w.Put(v.GetValue()); });
}
int CLQDataCell::GetData(Gdiplus::Color& v) const
{
    return GetFixed(4, [&](LQByteReader& r) {
        // Decoding into a plain number first lets SetValue set the whole colour at once.
        Gdiplus::ARGB argb;
        r.Get(argb);
        v.SetValue(argb);
    });
}

int CLQDataCell::SetData(const CPen& v)
{
    LOGPEN lp{};
    // The size check refuses a handle that is not described by a LOGPEN. A refused pen returns
    // before SetFixed, so the cell keeps its previous value.
    if (!v.GetSafeHandle() || v.GetLogPen(&lp) != sizeof lp)
        return 0;
    return SetFixed(LQDT_PEN, [&](LQByteWriter& w) { EncodePen(w, lp); });
}
int CLQDataCell::GetData(CPen& v) const
{
    LOGPEN lp{};
    if (!GetFixed(kPenSize, [&](LQByteReader& r) { DecodePen(r, lp); }))
        return 0;
    // The old pen is dropped only once the stored data has decoded, so a cell that is too short
    // leaves v untouched. If creation then fails, v is left without a pen. Brushes and fonts
    // follow the same order.
    v.DeleteObject();
    return v.CreatePenIndirect(&lp) ? 1 : 0;
}

int CLQDataCell::SetData(const CBrush& v)
{
    LOGBRUSH lb{};
    if (!v.GetSafeHandle() || v.GetLogBrush(&lb) != sizeof lb)
        return 0;
    return SetFixed(LQDT_BRUSH, [&](LQByteWriter& w) { EncodeBrush(w, lb); });
}
int CLQDataCell::GetData(CBrush& v) const
{
    LOGBRUSH lb{};
    if (!GetFixed(kBrushSize, [&](LQByteReader& r) { DecodeBrush(r, lb); }))
        return 0;
    v.DeleteObject();
    return v.CreateBrushIndirect(&lb) ? 1 : 0;
}

int CLQDataCell::SetData(const CFont& v)
{
    LOGFONTA lf{};
    if (!v.GetSafeHandle() || v.GetLogFont(&lf) != sizeof lf)
        return 0;
    return SetFixed(LQDT_FONT, [&](LQByteWriter& w) { EncodeFont(w, lf); });
}
int CLQDataCell::GetData(CFont& v) const
{
    LOGFONTA lf{};
    if (!GetFixed(kFontSize, [&](LQByteReader& r) { DecodeFont(r, lf); }))
        return 0;
    v.DeleteObject();
    return v.CreateFontIndirect(&lf) ? 1 : 0;
}

int CLQDataCell::SetData(const void* data, int length)
{
    // Null data is refused and changes nothing, while a zero or negative length with valid data
    // stores a raw value of no bytes and returns 1.
    if (!data)
        return 0;
    return SetFixed(LQDT_RAW, [&](LQByteWriter& w) { w.PutBytes(data, length > 0 ? length : 0); });
}
int CLQDataCell::GetData(void* buffer, int& size) const
{
    // The size is output only and is not read as the buffer's capacity. Call once with a null
    // buffer to learn the length, then again with room for that many bytes.
    size = static_cast<int>(m_data.size());
    if (buffer && !m_data.empty())
        std::memcpy(buffer, m_data.data(), m_data.size());
    return 1;
}
int CLQDataCell::GetData(void** block, int& size) const
{
    if (!block)
        return 0;
    size = static_cast<int>(m_data.size());
    *block = nullptr;
    if (!m_data.empty()) {
        // The block belongs to the caller and goes back through FreeMemory, whose delete[] matches
        // this array of bytes. An empty cell gives a null block, size 0 and still returns 1.
        auto* p = new std::uint8_t[m_data.size()];
        std::memcpy(p, m_data.data(), m_data.size());
        *block = p;
    }
    return 1;
}

// Copies the whole cell, name and reserved number included, whereas the other overloads keep the
// name this cell already has.
int CLQDataCell::SetData(const CLQDataCell& v)
{
    *this = v;
    return 1;
}
int CLQDataCell::GetData(CLQDataCell& v) const
{
    v = *this;
    return 1;
}

int CLQDataCell::SetData(unsigned int v)
{
    return SetFixed(LQDT_UINT, [&](LQByteWriter& w) { w.Put(std::uint32_t{v}); });
}
int CLQDataCell::SetData(unsigned long v)
{
    // Cut to 32 bits because unsigned long is 64 bits wide on some platforms, while the stored
    // form is always 4 bytes.
    return SetFixed(LQDT_ULONG, [&](LQByteWriter& w) { w.Put(static_cast<std::uint32_t>(v)); });
}
int CLQDataCell::SetData(double v)
{
    return SetFixed(LQDT_DOUBLE, [&](LQByteWriter& w) { w.Put(v); });
}
int CLQDataCell::SetData(float v)
{
    return SetFixed(LQDT_FLOAT, [&](LQByteWriter& w) { w.Put(v); });
}
int CLQDataCell::SetData(long v)
{
    // A Windows long is 32 bits; wider values wrap as they would there.
    return SetFixed(LQDT_LONG, [&](LQByteWriter& w) { w.Put(static_cast<std::int32_t>(v)); });
}
int CLQDataCell::SetData(int v)
{
    return SetFixed(LQDT_INT, [&](LQByteWriter& w) { w.Put(std::int32_t{v}); });
}

int CLQDataCell::GetData(unsigned int& v) const
{
    return GetFixed(4, [&](LQByteReader& r) { r.Get(v); });
}
int CLQDataCell::GetData(unsigned long& v) const
{
    return GetFixed(4, [&](LQByteReader& r) {
        // Read as 32 bits and then widened, so four bytes of 0xFF give 4294967295 even where
        // unsigned long is wider.
        std::uint32_t u;
        r.Get(u);
        v = u;
    });
}
int CLQDataCell::GetData(double& v) const
{
    return GetFixed(8, [&](LQByteReader& r) { r.Get(v); });
}
int CLQDataCell::GetData(float& v) const
{
    return GetFixed(4, [&](LQByteReader& r) { r.Get(v); });
}
int CLQDataCell::GetData(long& v) const
{
    return GetFixed(4, [&](LQByteReader& r) {
        // The signed 32-bit step extends the sign: a stored -1 stays -1 in a 64-bit long.
        std::int32_t i;
        r.Get(i);
        v = i;
    });
}
int CLQDataCell::GetData(int& v) const
{
    return GetFixed(4, [&](LQByteReader& r) { r.Get(v); });
}

int CLQDataCell::SetData(const CString& v)
{
    Empty();
    m_type = LQDT_TEXT;
    // The terminator is stored too, so "abc" takes 4 bytes. An empty string stores none and is
    // known by its tag alone.
    if (!v.IsEmpty())
        m_data.assign(v.GetString(), static_cast<std::size_t>(v.GetLength()) + 1);
    return 1;
}
int CLQDataCell::GetData(CString& v) const
{
    // With no bytes the call succeeds but does not assign v, so callers should pass a string that
    // already holds the wanted default.
    if (m_data.empty())
        return 1;
    // The text ends at the first zero byte, or at the end of the data when there is none, so bytes
    // without a terminator are not read past their end.
    const auto end = std::find(m_data.begin(), m_data.end(), std::uint8_t{0});
    v = CString(reinterpret_cast<const char*>(m_data.data()), static_cast<int>(end - m_data.begin()));
    return 1;
}

// ---- fixed-size value kinds ---------------------------------------------------------------------

#define LQ_FIXED_KIND(Type, Tag)                                                                             \
    CLQDataCell::CLQDataCell(const Type& v) { SetData(v); }                                                  \
    int CLQDataCell::SetData(const Type& v)                                                                  \
    {                                                                                                        \
        return SetFixed(Tag, [&](LQByteWriter& w) { Encode(w, v); });                                        \
    }                                                                                                        \
    int CLQDataCell::GetData(Type& v) const                                                                  \
    {                                                                                                        \
        return GetFixed(ElementSize(static_cast<const Type*>(nullptr)),                                      \
                        [&](LQByteReader& r) { Decode(r, v); });                                             \
    }

// Each entry generates a constructor, a SetData and a GetData for one type. It relies on an
// ElementSize, Encode and Decode for that type being declared above, and on a ShapeOf case giving
// the same size.
LQ_FIXED_KIND(CSize, LQDT_CSIZE)
LQ_FIXED_KIND(CPoint, LQDT_CPOINT)
LQ_FIXED_KIND(CRect, LQDT_CRECT)
LQ_FIXED_KIND(Gdiplus::Size, LQDT_GPSIZE)
LQ_FIXED_KIND(Gdiplus::Point, LQDT_GPPOINT)
LQ_FIXED_KIND(Gdiplus::Rect, LQDT_GPRECT)
LQ_FIXED_KIND(Gdiplus::SizeF, LQDT_GPSIZEF)
LQ_FIXED_KIND(Gdiplus::PointF, LQDT_GPPOINTF)
LQ_FIXED_KIND(Gdiplus::RectF, LQDT_GPRECTF)
LQ_FIXED_KIND(LQSize, LQDT_LQSIZE)
LQ_FIXED_KIND(LQPoint, LQDT_LQPOINT)
LQ_FIXED_KIND(LQSize3, LQDT_LQSIZE3)
LQ_FIXED_KIND(LQPoint3, LQDT_LQPOINT3)
LQ_FIXED_KIND(LQSizeF, LQDT_LQSIZEF)
LQ_FIXED_KIND(LQPointF, LQDT_LQPOINTF)
LQ_FIXED_KIND(LQSize3F, LQDT_LQSIZE3F)
LQ_FIXED_KIND(LQPoint3F, LQDT_LQPOINT3F)
LQ_FIXED_KIND(LQSizeD, LQDT_LQSIZED)
LQ_FIXED_KIND(LQPointD, LQDT_LQPOINTD)
LQ_FIXED_KIND(LQSize3D, LQDT_LQSIZE3D)
LQ_FIXED_KIND(LQPoint3D, LQDT_LQPOINT3D)
LQ_FIXED_KIND(LQRect, LQDT_LQRECT)
LQ_FIXED_KIND(GUID, LQDT_GUID)
LQ_FIXED_KIND(CLQDMS, LQDT_DMS)
LQ_FIXED_KIND(LQRectF, LQDT_LQRECTF)
LQ_FIXED_KIND(LQRectD, LQDT_LQRECTD)

#define LQ_ARRAY_KIND(Type, Tag)                                                                             \
    CLQDataCell::CLQDataCell(const Type& v) { SetData(v); }                                                  \
    int CLQDataCell::SetData(const Type& v) { return SetArray(Tag, v); }                                     \
    int CLQDataCell::GetData(Type& v) const { return GetArray(Tag, v); }

LQ_ARRAY_KIND(LQSizeArray, LQDT_LQSIZEARRAY)
LQ_ARRAY_KIND(LQPointArray, LQDT_LQPOINTARRAY)
LQ_ARRAY_KIND(LQRectArray, LQDT_LQRECTARRAY)
LQ_ARRAY_KIND(LQSize3Array, LQDT_LQSIZE3ARRAY)
LQ_ARRAY_KIND(LQPoint3Array, LQDT_LQPOINT3ARRAY)
LQ_ARRAY_KIND(LQSizeFArray, LQDT_LQSIZEFARRAY)
LQ_ARRAY_KIND(LQPointFArray, LQDT_LQPOINTFARRAY)
LQ_ARRAY_KIND(LQRectFArray, LQDT_LQRECTFARRAY)
LQ_ARRAY_KIND(LQSize3FArray, LQDT_LQSIZE3FARRAY)
LQ_ARRAY_KIND(LQPoint3FArray, LQDT_LQPOINT3FARRAY)
LQ_ARRAY_KIND(LQSizeDArray, LQDT_LQSIZEDARRAY)
LQ_ARRAY_KIND(LQPointDArray, LQDT_LQPOINTDARRAY)
LQ_ARRAY_KIND(LQRectDArray, LQDT_LQRECTDARRAY)
LQ_ARRAY_KIND(LQSize3DArray, LQDT_LQSIZE3DARRAY)
LQ_ARRAY_KIND(LQPoint3DArray, LQDT_LQPOINT3DARRAY)
LQ_ARRAY_KIND(CLQDMSArray, LQDT_DMSARRAY)

// ---- other operations ---------------------------------------------------------------------------

int CLQDataCell::Empty()
{
    // Data under tag 400 is freed like any other, so a read of such a value does not leak.
    if (m_data.empty())
        return 0;
    // The name is not part of the value and survives. The tag is reset along with the bytes, which
    // is why setters assign theirs after calling Empty.
    m_data.clear();
    m_type = LQDT_EMPTY;
    m_reserved = 0;
    return 1;
}

// Goes by the tag and not by the bytes: a cell holding an empty string has no bytes but is not
// empty.
int CLQDataCell::IsEmpty() const { return m_type == LQDT_EMPTY ? 1 : 0; }

CLQDataCell& CLQDataCell::operator=(const CLQDataCell& other)
{
    // Without this check Empty would discard the very bytes that are about to be copied.
    if (this == &other)
        return *this;
    Empty();
    m_type = other.m_type;
    // A named source gives this cell its own copy of the string; an unnamed one clears any name
    // held here.
    m_name = other.m_name ? std::make_unique<CString>(*other.m_name) : nullptr;
    m_reserved = other.m_reserved;
    m_data = other.m_data;
    return *this;
}

int CLQDataCell::operator==(const CLQDataCell& other) const
{
    return !m_data.empty() && !other.m_data.empty() && m_type != LQDT_RESERVED ? 1 : 0;
}

int CLQDataCell::operator!=(const CLQDataCell& other) const { return *this == other ? 0 : 1; }

void CLQDataCell::Alloc(CLQDataCell& cell, int size)
{
    cell.m_type = LQDT_RAW;
    // The bytes start as zeros, and a negative size is treated as 0. The cell's name and reserved
    // number are not touched.
    cell.m_data.assign(size > 0 ? static_cast<std::size_t>(size) : 0, 0);
}

int CLQDataCell::FreeMemory(void* block)
{
    // Accepts blocks handed out by GetData(void**, int&). A null block, as an empty cell gives, is
    // harmless to delete[].
    delete[] static_cast<std::uint8_t*>(block);
    return 1;
}

// Values with several parts are joined by commas without spaces, and the number of decimals
// matters only for floating-point kinds. A tag with no case gives empty text.
CString CLQDataCell::ToString(int decimals) const
{
    const std::uint8_t* p = m_data.data();
    const std::size_t n = m_data.size();
    // Short data (a damaged value) shows as empty text rather than reading past it.
    auto has = [&](std::size_t need) { return n >= need; };
    CString s;
    switch (m_type) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 15:
        if (has(4))
            s = JoinInts(p, 1);
        break;
    case 9:
    case 10:
        // Only the first byte is shown, as a single character.
        if (has(1))
            s.Format("%c", static_cast<char>(p[0]));
        break;
    case LQDT_FLOAT:
        if (has(4))
            s = JoinReals<float>(p, 1, decimals);
        break;
    case LQDT_DOUBLE:
        if (has(8))
            s = JoinReals<double>(p, 1, decimals);
        break;
    case 16:
    case 17:
    case 19:
    case 20:
    case 300:
    case 301:
        // Two 32-bit integers, so 8 bytes are needed; the groups below follow the same pattern of
        // count times element size.
        if (has(8))
            s = JoinInts(p, 2);
        break;
    case 18:
    case 21:
    case 302:
        if (has(16))
            s = JoinInts(p, 4);
        break;
    case 303:
    case 304:
        if (has(12))
            s = JoinInts(p, 3);
        break;
    case 22:
    case 23:
    case 305:
    case 306:
        if (has(8))
            s = JoinReals<float>(p, 2, decimals);
        break;
    case 24:
    case 307:
        if (has(16))
            s = JoinReals<float>(p, 4, decimals);
        break;
    case 308:
    case 309:
        if (has(12))
            s = JoinReals<float>(p, 3, decimals);
        break;
    case 310:
    case 311:
        if (has(16))
            s = JoinReals<double>(p, 2, decimals);
        break;
    case 312:
        if (has(32))
            s = JoinReals<double>(p, 4, decimals);
        break;
    case 313:
    case 314:
        if (has(24))
            s = JoinReals<double>(p, 3, decimals);
        break;
    case LQDT_PEN:
        // The size is checked here because the reader made from p has no length of its own to stop
        // at.
        if (has(kPenSize)) {
            LOGPEN lp;
            LQByteReader r(p);
            DecodePen(r, lp);
            s.Format("Style - %d, Color - %d, Thick - %d,%d", static_cast<int>(lp.lopnStyle),
                     static_cast<int>(lp.lopnColor), lp.lopnWidth.x, lp.lopnWidth.y);
        }
        break;
    case LQDT_FONT:
        if (has(kFontSize)) {
            LOGFONTA f;
            LQByteReader r(p);
            DecodeFont(r, f);
            // The stored face name may fill all its bytes without a terminator, so its length is
            // limited to the array.
            const CString face(f.lfFaceName, static_cast<int>(strnlen(f.lfFaceName, sizeof f.lfFaceName)));
            s.Format("Height - %d, Width - %d, Escapement - %d, Orientation - %d, Weight - %d, Italic - %d, "
                     "Underline - %d, StrikeOut - %d, CharSet - %d, OutPrecision - %d, ClipPrecision - %d, "
                     "Quality - %d, PitchAndFamily - %d, FaceName - %s",
                     f.lfHeight, f.lfWidth, f.lfEscapement, f.lfOrientation, f.lfWeight, f.lfItalic,
                     f.lfUnderline, f.lfStrikeOut, f.lfCharSet, f.lfOutPrecision, f.lfClipPrecision,
                     f.lfQuality, f.lfPitchAndFamily, face.GetString());
        }
        break;
    case LQDT_GPCOLOR:
        if (has(4)) {
            std::uint32_t argb;
            std::memcpy(&argb, p, 4);
            // Alpha comes first, then red, green and blue: 0xFF102030 shows as "255,16,32,48".
            s.Format("%d,%d,%d,%d", static_cast<int>(argb >> 24), static_cast<int>((argb >> 16) & 0xFF),
                     static_cast<int>((argb >> 8) & 0xFF), static_cast<int>(argb & 0xFF));
        }
        break;
    case LQDT_TEXT:
        // Uses the text getter, so the terminator is dropped and a cell without bytes leaves s
        // empty.
        GetData(s);
        break;
    default:
        break;
    }
    return s;
}

// ---- stored form --------------------------------------------------------------------------------

int CLQDataCell::WriteTo(LQStream& out) const
{
    // This order is the stored format, and ReadFrom has to follow it. A cell without a name writes
    // an empty one, so the packet is present in each record.
    out.WritePacket(m_name ? *m_name : CString());
    out.WriteInt32(m_type);
    out.WriteInt32(m_reserved);
    out.WriteInt32(static_cast<std::int32_t>(m_data.size()));
    out.Write(m_data.data(), m_data.size());
    // Write errors are looked at once, after the last write, rather than after each step.
    return out.Failed() ? 0 : 1;
}

int CLQDataCell::ReadFrom(LQStream& in)
{
    CString name;
    // Only a name that was read replaces the current one. A failure here does not return by
    // itself; the reads that follow decide the result.
    if (in.ReadPacket(name))
        SetName(name);
    std::int32_t tag = 0, reserved = 0, count = 0;
    if (!in.ReadInt32(tag))
        return 0;
    m_type = tag;
    // The old bytes go as soon as the tag changes, so an early return cannot leave them under a
    // tag they do not belong to.
    m_data.clear();
    if (!in.ReadInt32(reserved))
        return 0;
    m_reserved = reserved;
    if (!in.ReadInt32(count))
        return 0;
    // A count of 0 is a valid value without bytes, such as an empty string, and keeps its tag.
    // Negative counts are treated alike.
    if (count <= 0)
        return 1;
    const auto size = static_cast<std::size_t>(count);
    if (!CountFitsTag(tag, size)) {
        // Keep the stream in step with the file but do not hand out bytes that cannot be the kind.
        in.Skip(size);
        // The tag is withdrawn as well, so the cell reports itself empty instead of claiming a
        // kind whose bytes were refused.
        m_type = LQDT_EMPTY;
        m_reserved = 0;
        return 0;
    }
    // Short values go through a stack buffer, which spares the vector used for longer ones.
    if (size <= LQCellBytes::kInline) {
        std::uint8_t small[LQCellBytes::kInline];
        if (!in.ReadExactly(small, size))
            return 0;
        m_data.assign(small, size);
        return 1;
    }
    // The bytes are read apart and handed to the cell only when complete, so a short read leaves
    // no partial value.
    std::vector<std::uint8_t> data;
    if (!in.ReadBlock(size, data))
        return 0;
    m_data.assign(data.data(), data.size());
    return 1;
}

LQ_DEFINE_RECORD_TRANSPORTS(CLQDataCell)

int CLQDataCell::Read(const char* path) { return LQReadFileWith(*this, path).value_or(0); }

// ---- bitmaps ------------------------------------------------------------------------------------

namespace {

// The field order defines the stored header and DecodeDibSection must mirror it. The bmBits
// pointer and section handle are written only as part of that layout; GetData uses just the info
// header and the masks.
void EncodeDibSection(LQByteWriter& w, const DIBSECTION& d)
{
    const BITMAP& b = d.dsBm;
    const BITMAPINFOHEADER& h = d.dsBmih;
    w.Put(b.bmType, b.bmWidth, b.bmHeight, b.bmWidthBytes, b.bmPlanes, b.bmBitsPixel, b.bmBits);
    w.Put(h.biSize, h.biWidth, h.biHeight, h.biPlanes, h.biBitCount, h.biCompression, h.biSizeImage,
          h.biXPelsPerMeter, h.biYPelsPerMeter, h.biClrUsed, h.biClrImportant);
    w.Put(d.dsBitfields[0], d.dsBitfields[1], d.dsBitfields[2], d.dshSection, d.dsOffset);
}

void DecodeDibSection(LQByteReader& r, DIBSECTION& d)
{
    BITMAP& b = d.dsBm;
    BITMAPINFOHEADER& h = d.dsBmih;
    r.Get(b.bmType, b.bmWidth, b.bmHeight, b.bmWidthBytes, b.bmPlanes, b.bmBitsPixel, b.bmBits);
    r.Get(h.biSize, h.biWidth, h.biHeight, h.biPlanes, h.biBitCount, h.biCompression, h.biSizeImage,
          h.biXPelsPerMeter, h.biYPelsPerMeter, h.biClrUsed, h.biClrImportant);
    r.Get(d.dsBitfields[0], d.dsBitfields[1], d.dsBitfields[2], d.dshSection, d.dsOffset);
}

// Bytes of pixel data the header describes (rows padded to 4 bytes), 0 when the header is not one a
// section can be made from. Computed in 64 bits so no field combination overflows.
std::uint64_t PixelBytes(const BITMAPINFOHEADER& h)
{
    // Height may be negative, which marks a top-down bitmap, but width may not. A zero in either
    // would describe no pixels.
    if (h.biSize != sizeof(BITMAPINFOHEADER) || h.biPlanes != 1 || h.biWidth <= 0 || h.biHeight == 0)
        return 0;
    switch (h.biBitCount) {
    case 1:
    case 4:
    case 8:
    case 24:
        if (h.biCompression != BI_RGB)
            return 0;
        break;
    case 16:
    case 32:
        // BI_BITFIELDS is accepted at these depths because the three masks are stored with the
        // header. Run-length formats are refused, as their size does not follow from the
        // dimensions.
        if (h.biCompression != BI_RGB && h.biCompression != BI_BITFIELDS)
            return 0;
        break;
    default:
        return 0;
    }
    // Rounds each row up to whole 32-bit units: 5 pixels at 24 bits are 120 bits, hence 4 units or
    // 16 bytes, and 3 such rows take 48.
    const std::uint64_t stride = ((static_cast<std::uint64_t>(h.biWidth) * h.biBitCount + 31) / 32) * 4;
    // Widening before abs matters for the most negative height, which has no positive counterpart
    // in 32 bits.
    const std::uint64_t rows = static_cast<std::uint64_t>(std::abs(static_cast<std::int64_t>(h.biHeight)));
    const std::uint64_t size = stride * rows;
    // Sizes above the limit are reported as 0, which both callers treat as a header they cannot
    // use.
    return size <= GDI_MAX_BITMAP_BYTES ? size : 0;
}

} // namespace

CLQDataCell::CLQDataCell(HBITMAP v) { SetData(v); }

int CLQDataCell::SetData(HBITMAP v)
{
    if (!v)
        return 0;
    // Works on a copy turned into a DIB section, so that a header and directly readable pixels
    // exist whatever kind of bitmap was passed. The caller's bitmap is neither changed nor taken
    // over.
    auto dib = static_cast<HBITMAP>(CopyImage(v, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!dib)
        return 0;
    DIBSECTION ds{};
    const void* bits = GetDIBSectionBits(dib);
    // GetObject fills a whole DIBSECTION only for a section bitmap; for another return size the
    // header is not used and the size stays 0.
    const std::uint64_t size = GetObjectA(dib, sizeof ds, &ds) == sizeof ds ? PixelBytes(ds.dsBmih) : 0;
    int result = 0;
    if (bits && size) {
        ds.dsBmih.biSizeImage = static_cast<DWORD>(size); // the count of pixel bytes that follow
        result = SetFixed(LQDT_BITMAP, [&](LQByteWriter& w) {
            // The header goes first and the pixels follow at once, so GetData finds them at offset
            // kDibSectionSize.
            EncodeDibSection(w, ds);
            w.PutBytes(bits, static_cast<std::size_t>(size));
        });
    }
    // Failures after the copy also come through here, so the temporary bitmap is released in each
    // case. The cell is changed only if SetFixed ran.
    DeleteObject(dib);
    return result;
}

int CLQDataCell::GetData(HBITMAP& v) const
{
    if (m_data.size() < kDibSectionSize)
        return 0;
    DIBSECTION ds{};
    LQByteReader r(m_data.data());
    DecodeDibSection(r, ds);
    // The stored header comes from a file: it must describe exactly the pixels that are there.
    const std::uint64_t size = PixelBytes(ds.dsBmih);
    const std::uint64_t present = m_data.size() - kDibSectionSize;
    // A 5 by 3 image at 24 bits needs 48 bytes, so the cell must hold at least 84 + 48 = 132. A
    // stored image size of 0 is allowed, but any other value has to match the computed one. This
    // check bounds the copy further down.
    if (!size || size > present || (ds.dsBmih.biSizeImage != 0 && ds.dsBmih.biSizeImage != size))
        return 0;

    // Gives the header the room behind it that CreateDIBSection reads for masks or colour entries.
    // Starting at zero means no stray stack contents are taken for colours.
    struct
    {
        BITMAPINFOHEADER header;
        DWORD extra[256]; // masks for BI_BITFIELDS; no colour table is stored
    } info{};
    info.header = ds.dsBmih;
    // Zero stands for the full table of the bit depth, at most 256 entries, which extra can hold.
    // A stored count would speak of a table the cell does not contain.
    info.header.biClrUsed = 0;
    info.header.biClrImportant = 0;
    if (info.header.biCompression == BI_BITFIELDS)
        std::memcpy(info.extra, ds.dsBitfields, sizeof ds.dsBitfields);
    // Up to 8 bits per pixel the entries are taken as 16-bit palette indexes instead of RGB
    // values.
    const UINT usage = info.header.biBitCount <= 8 ? DIB_PAL_COLORS : DIB_RGB_COLORS;

    // Needed only while the section is created, as the source of the palette for DIB_PAL_COLORS,
    // so it is released before the result is examined.
    HDC screen = GetDC(nullptr);
    void* bits = nullptr;
    HBITMAP bitmap =
        CreateDIBSection(screen, reinterpret_cast<const BITMAPINFO*>(&info), usage, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    // A bitmap without a pixel address cannot be filled, so it is deleted here and v keeps its old
    // handle.
    if (!bitmap || !bits) {
        if (bitmap)
            DeleteObject(bitmap);
        return 0;
    }
    // Copies the size computed from the header, which is also what the new section was created
    // from, so source and target agree on row padding.
    std::memcpy(bits, m_data.data() + kDibSectionSize, static_cast<std::size_t>(size));
    // Set only on success. The caller owns the new bitmap and frees it with DeleteObject; a handle
    // v held before is replaced without being deleted.
    v = bitmap;
    return 1;
}
