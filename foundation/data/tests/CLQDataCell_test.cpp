/*
 * Checks a tagged value cell: what goes in must come out with the same type tag, byte count and
 * content, both directly and after a trip through an archive. Helper functions write cells to
 * memory and read them back, and a table of cases drives one loop over the supported kinds.
 * Further tests fix the exact stored bytes, the refusal of data that does not fit its tag, and the
 * moves between inline and heap storage. The last test covers the object that keeps GDI+ started.
 */
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/CLQGDIPlus.h>

#include "LQTestStreams.h"

#include <gdi/GdiplusStartup.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Collects what Write sends to its callback, so tests can compare or damage the exact bytes. The
// check on 1 also makes a failed write show up in the calling test.
Bytes Stored(const CLQDataCell& c)
{
    MemorySink sink;
    EXPECT_EQ(c.Write(&MemorySink::Proc, &sink), 1);
    return sink.bytes;
}

// Through an archive attribute and back.
CLQDataCell ThroughArchive(const CLQDataCell& c)
{
    CLQArchiveManager m;
    m.AddRootElement("R")->AddAttribute(c, "v");
    MemorySink sink;
    m.Write(&MemorySink::Proc, &sink);
    // A second manager does the reading, so nothing can be carried over from the first except
    // through the bytes.
    CLQArchiveManager back;
    MemorySource src{sink.bytes};
    EXPECT_EQ(back.Read(&MemorySource::Proc, &src), 1);
    // The cell is returned by value because the manager that holds the attribute is destroyed when
    // this function ends.
    return back.GetRootElement("R")->GetAttribute("v")->GetData();
}

template <class T> bool SameBytes(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

// One row of the round-trip table: the expected tag and byte count, a way to build the cell, and a
// check run on the cell that came back from the archive.
struct KindCase
{
    const char* kind;
    int tag;
    int bytes;
    std::function<CLQDataCell()> make;
    std::function<bool(const CLQDataCell&)> check;
};

// Builds a row for a kind whose value has a fixed size. The lambdas capture the value by copy,
// since they run later, after this function has returned.
template <class T> KindCase Fixed(const char* kind, int tag, int bytes, T value)
{
    return {kind, tag, bytes, [value] { return CLQDataCell(value); },
            [value](const CLQDataCell& c) {
                T out{};
                return c.GetData(out) == 1 && SameBytes(out, value);
            }};
}

// Builds a row for an array kind. The expected byte count is elements times element size, with no
// room for a length: three doubles of 8 bytes give 24.
template <class A> KindCase Array(const char* kind, int tag, int elementBytes, A value)
{
    return {kind, tag, static_cast<int>(value.GetSize()) * elementBytes,
            [value] { return CLQDataCell(value); },
            [value](const CLQDataCell& c) {
                A out;
                // The sizes must match before the loop, which runs to the size of the result and
                // indexes the original with the same i.
                if (c.GetData(out) != 1 || out.GetSize() != value.GetSize())
                    return false;
                for (INT_PTR i = 0; i < out.GetSize(); ++i)
                    if (!SameBytes(out[i], value[i]))
                        return false;
                return true;
            }};
}

// Fills an array through Add. Callers name the element type E themselves, since it cannot be
// deduced from a plain braced list of mixed or converted values.
template <class A, class E> A Make(std::initializer_list<E> items)
{
    A a;
    for (const E& e : items)
        a.Add(e);
    return a;
}

// A 3 x 2 24-bit section with distinct bytes.
HBITMAP MakeSection(void** bits)
{
    // Each row has 3 pixels of 3 bytes, 9 in all, padded to 12 because DIB rows end on a four-byte
    // boundary; two rows make the 24 bytes filled below. The pixel memory belongs to the section,
    // so the pointer handed back is valid only until the bitmap is deleted.
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 3, 2, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    HBITMAP b = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
    auto* p = static_cast<std::uint8_t*>(*bits);
    // The values run from 1 to 23 * 7 + 1 = 162, so they fit a byte without wrapping and no two
    // are alike.
    for (int i = 0; i < 24; ++i)
        p[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return b;
}

} // namespace

TEST(CLQDataCell, BitmapsComeBackWithTheSamePixels)
{
    void* bits = nullptr;
    HBITMAP source = MakeSection(&bits);
    ASSERT_NE(source, nullptr);
    CLQDataCell cell(source);
    EXPECT_EQ(cell.GetDataType(), LQDT_BITMAP);
    EXPECT_EQ(cell.GetDataSize(), 84 + 24); // rows of 9 bytes padded to 12
    const CLQDataCell back = ThroughArchive(cell);
    HBITMAP copy = nullptr;
    ASSERT_EQ(back.GetData(copy), 1);
    ASSERT_NE(copy, nullptr);
    // GetObject fills a whole DIBSECTION only for a DIB section; for other bitmaps it returns the
    // smaller size of BITMAP. The size check thus proves what kind of bitmap came back.
    DIBSECTION ds{};
    ASSERT_EQ(GetObjectA(copy, sizeof ds, &ds), static_cast<int>(sizeof ds));
    EXPECT_EQ(ds.dsBm.bmWidth, 3);
    EXPECT_EQ(ds.dsBm.bmHeight, 2);
    EXPECT_EQ(ds.dsBmih.biBitCount, 24);
    const auto* got = static_cast<const std::uint8_t*>(GetDIBSectionBits(copy));
    const auto* want = static_cast<const std::uint8_t*>(bits);
    for (int row = 0; row < 2; ++row) // the 9 pixel bytes of each 12-byte row
        EXPECT_EQ(std::memcmp(got + row * 12, want + row * 12, 9), 0) << row;
    // GetData hands out a new bitmap that the caller has to delete.
    DeleteObject(copy);
    // The cell is stored once more below, after its source bitmap is gone, so it must hold the
    // pixels itself and not just the handle.
    DeleteObject(source);
    EXPECT_EQ(CLQDataCell().SetData(static_cast<HBITMAP>(nullptr)), 0);

    // Stored headers that do not describe the stored pixels are refused.
    Bytes stored = Stored(cell);
    const std::size_t header = 16 + 24; // cell prefix, then BITMAP
    struct Damage
    {
        const char* what;
        // Offsets after the header start follow BITMAPINFOHEADER: size at 0, width at 4, height at
        // 8, bit count at 14, compression at 16 and image size at 20.
        std::size_t offset;
        std::int32_t value;
    } damages[] = {{"header size", header + 0, 12}, {"width", header + 4, 0x40000000},
                   {"height", header + 8, 0},       {"bit count", header + 14, 7},
                   {"compression", header + 16, 1}, {"image size", header + 20, 9999}};
    for (const Damage& d : damages) {
        Bytes b = stored;
        // The bit count is a 16-bit field. A four-byte copy at offset 14 would run on into the
        // compression field at 16, so only the low byte is replaced, turning 24 into 7.
        if (d.offset == header + 14)
            b[d.offset] = static_cast<std::uint8_t>(d.value);
        else
            std::memcpy(b.data() + d.offset, &d.value, 4);
        MemorySource src{b};
        CLQDataCell damaged;
        damaged.Read(&MemorySource::Proc, &src);
        // Starting from null lets the last check show that a refused read hands out no bitmap.
        HBITMAP out = nullptr;
        EXPECT_EQ(damaged.GetData(out), 0) << d.what;
        EXPECT_EQ(out, nullptr) << d.what;
    }
}

TEST(CLQDataCell, EveryKindRoundTripsWithItsTagAndByteCount)
{
    CPen pen(PS_DOT, 2, RGB(1, 2, 3));
    CBrush brush(RGB(4, 5, 6));
    CFont font;
    // Zeroing the whole structure matters because the font check compares all its bytes, including
    // those of the face name after the end of "Arial".
    LOGFONT lf{};
    lf.lfHeight = -13;
    lf.lfWeight = FW_BOLD;
    std::strcpy(lf.lfFaceName, "Arial");
    font.CreateFontIndirect(&lf);
    const std::uint8_t raw[3] = {9, 8, 7};

    // Columns are kind, tag, byte count, builder and check. The text row expects 3 bytes for "ab"
    // because the terminating zero is stored too.
    std::vector<KindCase> cases = {
        {"text", 511, 3, [] { return CLQDataCell(CString("ab")); },
         [](const CLQDataCell& c) {
             CString s;
             return c.GetData(s) && s == "ab";
         }},
        Fixed("int", 0, 4, -7),
        Fixed("long", 2, 4, -8L),
        Fixed("float", 13, 4, 1.5f),
        Fixed("double", 14, 8, -2.25),
        Fixed("unsigned long", 7, 4, 0xFFFFFFF0UL),
        Fixed("unsigned int", 1, 4, 0xFFFFFFF1U),
        Fixed("CSize", 16, 8, CSize(1, 2)),
        Fixed("CPoint", 17, 8, CPoint(3, 4)),
        Fixed("CRect", 18, 16, CRect(1, 2, 3, 4)),
        Fixed("Gdiplus::Size", 19, 8, Gdiplus::Size(5, 6)),
        Fixed("Gdiplus::Point", 20, 8, Gdiplus::Point(7, 8)),
        Fixed("Gdiplus::Rect", 21, 16, Gdiplus::Rect(1, 2, 3, 4)),
        Fixed("Gdiplus::SizeF", 22, 8, Gdiplus::SizeF(0.5f, 1.5f)),
        Fixed("Gdiplus::PointF", 23, 8, Gdiplus::PointF(2.5f, 3.5f)),
        Fixed("Gdiplus::RectF", 24, 16, Gdiplus::RectF(1.f, 2.f, 3.f, 4.f)),
        {"raw", 500, 3, [&] { return CLQDataCell(raw, 3); },
         [](const CLQDataCell& c) {
             // The size is only an output here: it goes in as 0 and the copy still happens, so the
             // caller's buffer has to be large enough beforehand.
             std::uint8_t out[3] = {};
             int size = 0;
             return c.GetData(out, size) && size == 3 && out[0] == 9 && out[2] == 7;
         }},
        {"CPen", 200, 16, [&] { return CLQDataCell(pen); },
         [](const CLQDataCell& c) {
             // A pen is stored as its 16-byte LOGPEN description and rebuilt from it, so the check
             // compares style, width and colour, not handles.
             CPen p;
             LOGPEN lp{};
             return c.GetData(p) && p.GetLogPen(&lp) && lp.lopnStyle == PS_DOT && lp.lopnWidth.x == 2 &&
                    lp.lopnColor == RGB(1, 2, 3);
         }},
        {"CBrush", 201, 12, [&] { return CLQDataCell(brush); },
         [](const CLQDataCell& c) {
             // The 12 bytes match a LOGBRUSH with a four-byte hatch field.
             CBrush b;
             LOGBRUSH lb{};
             return c.GetData(b) && b.GetLogBrush(&lb) && lb.lbColor == RGB(4, 5, 6);
         }},
        {"CFont", 202, 60, [&] { return CLQDataCell(font); },
         [&](const CLQDataCell& c) {
             CFont f;
             LOGFONT out{};
             return c.GetData(f) && f.GetLogFont(&out) && SameBytes(out, lf);
         }},
        Fixed("GUID", 101, 16, GUID{0x12345678, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 8}}),
        Fixed("Gdiplus::Color", 250, 4, Gdiplus::Color(255, 1, 2, 3)),
        {"CLQDMS", 380, 16, [] { return CLQDataCell(CLQDMS(-3723)); },
         [](const CLQDataCell& c) {
             // -3723 is -(3600 + 2 * 60 + 3). Comparing the minutes as well shows that the parts
             // come back along with the total.
             CLQDMS a;
             return c.GetData(a) && a.Total() == -3723 && a.Minutes() == CLQDMS(-3723).Minutes();
         }},
        {"CLQDMSArray", 480, 32,
         [] {
             // Two angles of 16 bytes each give the expected 32. The first totals 3600 + 120 + 3 =
             // 3723.
             CLQDMSArray a;
             a.Add(CLQDMS(1, 2, 3));
             a.Add(CLQDMS(-60));
             return CLQDataCell(a);
         },
         [](const CLQDataCell& c) {
             CLQDMSArray a;
             return c.GetData(a) && a.GetSize() == 2 && a[0].Total() == 3723 && a[1].Total() == -60;
         }},
        Fixed("LQSize", 300, 8, LQSize(1, 2)),
        Fixed("LQPoint", 301, 8, LQPoint(3, 4)),
        Fixed("LQRect", 302, 16, LQRect(1, 2, 3, 4)),
        Fixed("LQSize3", 303, 12, LQSize3(1, 2, 3)),
        Fixed("LQPoint3", 304, 12, LQPoint3(4, 5, 6)),
        Fixed("LQSizeF", 305, 8, LQSizeF(1.5f, 2.5f)),
        Fixed("LQPointF", 306, 8, LQPointF(1.25f, 2.5f)),
        Fixed("LQRectF", 307, 16, LQRectF(1.f, 2.f, 3.f, 4.f)),
        Fixed("LQSize3F", 308, 12, LQSize3F(1.f, 2.f, 3.f)),
        Fixed("LQPoint3F", 309, 12, LQPoint3F(4.f, 5.f, 6.f)),
        Fixed("LQSizeD", 310, 16, LQSizeD(3.0, 4.0)),
        Fixed("LQPointD", 311, 16, LQPointD(0.1, 0.2)),
        Fixed("LQRectD", 312, 32, LQRectD(1.0, 2.0, 3.0, 4.0)),
        Fixed("LQSize3D", 313, 24, LQSize3D(1.0, 2.0, 3.0)),
        Fixed("LQPoint3D", 314, 24, LQPoint3D(4.0, 5.0, 6.0)),
        Array("CDWordArray", 401, 4, Make<CDWordArray, DWORD>({1, 2})),
        Array("CUIntArray", 402, 4, Make<CUIntArray, UINT>({3})),
        Array("CArray<int>", 403, 4, Make<CArray<int, int>, int>({-1, 0, 1})),
        Array("CArray<double>", 404, 8, Make<CArray<double, double>, double>({0.5, 1.5, 2.5})),
        Array("CArray<float>", 405, 4, Make<CArray<float, float>, float>({0.25f})),
        Array("CByteArray", 406, 1, Make<CByteArray, BYTE>({1, 2, 3, 4, 5})),
        Array("CWordArray", 407, 2, Make<CWordArray, WORD>({1, 2, 3})),
        Array("CArray<ULONGLONG>", 408, 8, Make<CArray<ULONGLONG, ULONGLONG>, ULONGLONG>({1ULL << 40, 2})),
        Array("LQSizeArray", 450, 8, Make<LQSizeArray, LQSize>({LQSize(1, 2)})),
        Array("LQPointArray", 451, 8, Make<LQPointArray, LQPoint>({LQPoint(1, 2), LQPoint(3, 4)})),
        Array("LQRectArray", 452, 16, Make<LQRectArray, LQRect>({LQRect(1, 2, 3, 4)})),
        Array("LQSize3Array", 453, 12, Make<LQSize3Array, LQSize3>({LQSize3(1, 2, 3)})),
        Array("LQPoint3Array", 454, 12,
              Make<LQPoint3Array, LQPoint3>(
                  {LQPoint3(1, 2, 3), LQPoint3(4, 5, 6), LQPoint3(7, 8, 9), LQPoint3(0, 0, 1)})),
        Array("LQSizeFArray", 455, 8, Make<LQSizeFArray, LQSizeF>({LQSizeF(1.f, 2.f)})),
        Array("LQPointFArray", 456, 8, Make<LQPointFArray, LQPointF>({LQPointF(1.5f, -1.5f)})),
        Array("LQRectFArray", 457, 16, Make<LQRectFArray, LQRectF>({LQRectF(1.f, 2.f, 3.f, 4.f)})),
        Array("LQSize3FArray", 458, 12, Make<LQSize3FArray, LQSize3F>({LQSize3F(1.f, 2.f, 3.f)})),
        Array("LQPoint3FArray", 459, 12, Make<LQPoint3FArray, LQPoint3F>({LQPoint3F(1.f, 2.f, 3.f)})),
        Array("LQSizeDArray", 460, 16, Make<LQSizeDArray, LQSizeD>({LQSizeD(1.0, 2.0)})),
        Array("LQPointDArray", 461, 16, Make<LQPointDArray, LQPointD>({LQPointD(1.0, 2.0)})),
        Array("LQRectDArray", 462, 32, Make<LQRectDArray, LQRectD>({LQRectD(1.0, 2.0, 3.0, 4.0)})),
        Array("LQSize3DArray", 463, 24, Make<LQSize3DArray, LQSize3D>({LQSize3D(1.0, 2.0, 3.0)})),
        Array("LQPoint3DArray", 464, 24, Make<LQPoint3DArray, LQPoint3D>({LQPoint3D(1.0, 2.0, 3.0)})),
    };
    // Tag and size are checked before and after the archive, which tells a cell that was built
    // wrongly from one that was damaged on the way.
    for (const KindCase& k : cases) {
        const CLQDataCell cell = k.make();
        EXPECT_EQ(cell.GetDataType(), k.tag) << k.kind;
        EXPECT_EQ(cell.GetDataSize(), k.bytes) << k.kind;
        const CLQDataCell back = ThroughArchive(cell);
        EXPECT_EQ(back.GetDataType(), k.tag) << k.kind;
        EXPECT_EQ(back.GetDataSize(), k.bytes) << k.kind;
        EXPECT_TRUE(k.check(back)) << k.kind;
    }
}

TEST(CLQDataCell, StoredFormsHaveTheFixedBytes)
{
    // The layout is four little-endian 32-bit words, then the data: the name length, 0 for no
    // name, the tag, the reserved word and the byte count. Here the tag is 0, the count 4 and the
    // value 5.
    EXPECT_EQ(Stored(CLQDataCell(5)), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0}));
    // The tag bytes FF 01 read as 0x01FF, which is 511. The count of 3 covers the two letters and
    // the terminating zero.
    EXPECT_EQ(Stored(CLQDataCell(CString("ab"))),
              (Bytes{0, 0, 0, 0, 0xFF, 0x01, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0x61, 0x62, 0}));
    // Empty text stores a count of 0, without even the terminating zero.
    EXPECT_EQ(Stored(CLQDataCell(CString(""))),
              (Bytes{0, 0, 0, 0, 0xFF, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // A reserved word of 7 and a value name survive reading, assignment and writing.
    Bytes b;
    // The order of these calls is the stored order: name, tag, reserved word, byte count, then the
    // value 42.
    AppendPacket(b, "n");
    AppendInt(b, 0);
    AppendInt(b, 7);
    AppendInt(b, 4);
    AppendInt(b, 42);
    CLQDataCell c;
    MemorySource src{b};
    ASSERT_EQ(c.Read(&MemorySource::Proc, &src), 1);
    CLQDataCell copy;
    copy = c;
    EXPECT_EQ(Stored(copy), b);
    EXPECT_EQ(copy.GetName(), CString("n"));
}

// Values of up to 24 bytes live inside the cell, longer ones on the heap: reusing one cell across that
// bound, in both directions, and copying, moving and swapping keep exactly the bytes last set.
TEST(CLQDataCell, BytesKeepTheirValueAcrossTheInlineBound)
{
    // The seed shifts the whole pattern, so bytes left over from an earlier round do not match the
    // ones expected now.
    auto pattern = [](std::size_t n, int seed) {
        std::vector<std::uint8_t> v(n);
        for (std::size_t i = 0; i < n; ++i)
            v[i] = static_cast<std::uint8_t>(seed * 31 + i);
        return v;
    };
    auto same = [](const LQCellBytes& b, const std::vector<std::uint8_t>& v) {
        return b.size() == v.size() && std::equal(v.begin(), v.end(), b.begin());
    };
    LQCellBytes bytes;
    LQCellBytes other;
    int seed = 0;
    // The order makes the buffer shrink from heap to inline, hit the bound of 24 exactly, step
    // just past it, repeat a heap size, become empty and grow again.
    for (const std::size_t n : {30u, 10u, 24u, 25u, 25u, 0u, 40u, 1u, 24u}) {
        const auto v = pattern(n, ++seed);
        bytes.assign(v.data(), v.size());
        ASSERT_TRUE(same(bytes, v)) << n;
        const LQCellBytes copy(bytes);
        EXPECT_TRUE(same(copy, v)) << n;
        // The target still holds the value swapped into it in the round before, so this assigns
        // over live content of another size.
        other = copy;
        LQCellBytes moved(std::move(other));
        EXPECT_TRUE(same(moved, v)) << n;
        // The extra 17 bytes vary the pairing in the swap: for 10 it is inline with heap (27), for
        // 1 both are inline (18), for 30 both are on the heap (47). The new value also goes into
        // an object that was just moved from, which must remain usable.
        const auto w = pattern(n + 17, seed);
        other.assign(w.data(), w.size());
        moved.swap(other);
        EXPECT_TRUE(same(moved, w) && same(other, v)) << n;
    }
    bytes.clear();
    EXPECT_TRUE(bytes.empty());

    // A cell name of its own survives copies and the stored form; an empty one stores as none.
    CLQDataCell named(2.5);
    named.SetName("width");
    const CLQDataCell copied = named;
    EXPECT_EQ(copied.GetName(), CString("width"));
    named.SetName("");
    EXPECT_EQ(named.GetName(), CString());
    // The difference of 6 is the five letters of "width" and a terminating zero; the length word
    // is present in both forms.
    EXPECT_EQ(Stored(named).size() + 6, Stored(copied).size());
}

TEST(CLQDataCell, ScalarReadsCopyBitsAndArraysInsistOnTheirTag)
{
    // A scalar read copies the four bytes without converting the number: 1.0f arrives as its IEEE
    // bit pattern 0x3F800000, not as 1.
    int bits = 0;
    EXPECT_EQ(CLQDataCell(1.0f).GetData(bits), 1);
    EXPECT_EQ(bits, 0x3F800000);
    unsigned int u = 0;
    EXPECT_EQ(CLQDataCell(-1).GetData(u), 1);
    EXPECT_EQ(u, 0xFFFFFFFFu);

    // The 24 bytes would divide evenly into six ints, so the refusal below comes from the tag and
    // not from the size.
    CLQDataCell doubles(Make<CArray<double, double>, double>({1.0, 2.0, 3.0}));
    EXPECT_EQ(doubles.GetDataSize(), 24);
    CArray<int, int> ints = Make<CArray<int, int>, int>({42});
    EXPECT_EQ(doubles.GetData(ints), 0);
    ASSERT_EQ(ints.GetSize(), 1); // untouched
    EXPECT_EQ(ints[0], 42);

    CLQDataCell empty;
    // Setting an empty array returns 0, yet the cell still takes on the array's tag. Reading it
    // back then returns 0 as well.
    EXPECT_EQ(empty.SetData(CByteArray()), 0);
    EXPECT_EQ(empty.GetDataType(), LQDT_BYTEARRAY);
    CByteArray bytes;
    EXPECT_EQ(empty.GetData(bytes), 0);
    EXPECT_EQ(CLQDataCell().SetData(CStringArray()), 0);
}

TEST(CLQDataCell, ShortOrMismatchedDataIsRefused)
{
    // Fewer bytes than the kind: 0 and the target untouched.
    const std::uint8_t two[2] = {1, 2};
    CLQDataCell raw(two, 2);
    // The targets start at 9, a value the two raw bytes cannot produce by chance, so a partial
    // copy would be noticed.
    double d = 9.0;
    int i = 9;
    CPen pen;
    EXPECT_EQ(raw.GetData(d), 0);
    EXPECT_EQ(raw.GetData(i), 0);
    EXPECT_EQ(raw.GetData(pen), 0);
    EXPECT_EQ(d, 9.0);
    EXPECT_EQ(i, 9);
    EXPECT_EQ(pen.GetSafeHandle(), nullptr);
    EXPECT_EQ(raw.ToString(2), CString(""));

    // A stored count that does not fit the tag: the bytes are skipped, the cell holds no data, and the
    // stream stays in step for what follows.
    struct Case
    {
        // None of the counts suits its tag: a double takes 8 bytes, an int 4 and a pen 16, 6 is no
        // multiple of a four-byte element, and 40 is less than the 84 bytes a bitmap needs besides
        // its pixels.
        int tag;
        int count;
    } cases[] = {{LQDT_DOUBLE, 4}, {LQDT_INT, 8}, {LQDT_PEN, 12}, {LQDT_INTARRAY, 6}, {LQDT_BITMAP, 40}};
    for (const Case& c : cases) {
        Bytes b;
        AppendInt(b, 0);
        AppendInt(b, c.tag);
        AppendInt(b, 0);
        AppendInt(b, c.count);
        b.insert(b.end(), c.count, 0x11);
        // A good cell follows directly behind the bad one. If the bad cell's bytes were not
        // consumed in full, this one would be read from the wrong place and 77 would not appear.
        const Bytes next = Stored(CLQDataCell(77));
        b.insert(b.end(), next.begin(), next.end());
        MemorySource src{b};
        CLQDataCell cell;
        EXPECT_EQ(cell.Read(&MemorySource::Proc, &src), 0) << c.tag;
        EXPECT_EQ(cell.GetDataSize(), 0) << c.tag;
        CLQDataCell after;
        EXPECT_EQ(after.Read(&MemorySource::Proc, &src), 1) << c.tag;
        int v = 0;
        after.GetData(v);
        EXPECT_EQ(v, 77) << c.tag;
    }
}

TEST(CLQDataCell, TextFormsAndCellOperations)
{
    // The argument sets the digits after the decimal point; the integer kinds below print without
    // any.
    EXPECT_EQ(CLQDataCell(3.14159).ToString(2), CString("3.14"));
    EXPECT_EQ(CLQDataCell(LQPointF(1.25f, 2.5f)).ToString(2), CString("1.25,2.50"));
    EXPECT_EQ(CLQDataCell(LQSizeD(3.0, 4.0)).ToString(0), CString("3,4"));
    EXPECT_EQ(CLQDataCell(Gdiplus::Color(255, 1, 2, 3)).ToString(0), CString("255,1,2,3"));
    EXPECT_EQ(CLQDataCell(LQRect(1, 2, 3, 4)).ToString(0), CString("1,2,3,4"));
    EXPECT_EQ(CLQDataCell(-12).ToString(0), CString("-12"));
    // LOGPEN keeps its width as a point, so both coordinates are printed: 3 for the width and 0
    // for y.
    EXPECT_EQ(CLQDataCell(CPen(PS_SOLID, 3, 255)).ToString(0),
              CString("Style - 0, Color - 255, Thick - 3,0"));

    // Empty text holds no bytes, so Empty has nothing to release and returns 0. The cell keeps its
    // text tag and does not count as empty.
    CLQDataCell text{CString("")};
    EXPECT_EQ(text.Empty(), 0);
    EXPECT_EQ(text.GetDataType(), LQDT_TEXT);
    EXPECT_EQ(text.IsEmpty(), 0);

    EXPECT_EQ(CLQDataCell(1) == CLQDataCell(2), 1); // values are not compared
    EXPECT_EQ(CLQDataCell() == CLQDataCell(2), 0);
    EXPECT_EQ(CLQDataCell() != CLQDataCell(2), 1);

    const std::uint8_t none[1] = {0};
    // A raw cell may have no bytes at all and still keep its tag, stored as F4 01, which is 500.
    // The trip through the archive must not turn it into an unset cell.
    CLQDataCell zero(none, 0);
    EXPECT_EQ(Stored(zero), (Bytes{0, 0, 0, 0, 0xF4, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    const CLQDataCell zeroBack = ThroughArchive(zero);
    EXPECT_EQ(zeroBack.GetDataType(), LQDT_RAW);
    EXPECT_EQ(zeroBack.GetDataSize(), 0);

    CLQDataCell raw(none, 1);
    int size = -1;
    // With a null target the call only reports the size, so a caller can ask for it before
    // providing a buffer.
    EXPECT_EQ(raw.GetData(static_cast<void*>(nullptr), size), 1);
    EXPECT_EQ(size, 1);
    // This overload allocates the block itself; the caller owns it and gives it back through
    // FreeMemory.
    void* block = nullptr;
    EXPECT_EQ(raw.GetData(&block, size), 1);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(CLQDataCell::FreeMemory(block), 1);

    // Tag 400 data is freed like any other value.
    Bytes b;
    AppendInt(b, 0);
    AppendInt(b, LQDT_RESERVED);
    AppendInt(b, 0);
    AppendInt(b, 3);
    Append(b, {1, 2, 3});
    MemorySource src{b};
    CLQDataCell reserved;
    ASSERT_EQ(reserved.Read(&MemorySource::Proc, &src), 1);
    // Cells with this tag do not compare equal even to themselves, whereas the two int cells above
    // match by tag alone.
    EXPECT_EQ(reserved == reserved, 0);
    // Here there are bytes to release, so Empty returns 1 and the cell counts as empty afterwards,
    // in contrast to the empty text above.
    EXPECT_EQ(reserved.Empty(), 1);
    EXPECT_EQ(reserved.IsEmpty(), 1);
}

TEST(CLQGDIPlus, KeepsGdiplusStartedWhileItLives)
{
    // The count is taken as a baseline rather than assumed to be 0, since GDI+ may already have
    // been started elsewhere in the process.
    const int before = Gdiplus::GdiplusStartupCount();
    {
        // The inner block ends this object's life before the last check, which relies on the
        // destructor to bring the count back down.
        CLQGDIPlus gdiplus;
        EXPECT_NE(gdiplus.GetToken(), 0u);
        EXPECT_EQ(Gdiplus::GdiplusStartupCount(), before + 1);
    }
    EXPECT_EQ(Gdiplus::GdiplusStartupCount(), before);
}
