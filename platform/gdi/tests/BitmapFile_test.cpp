/*
 * Tests icon bitmap decoding on files built in memory. The helper bitmapFile writes headers, an
 * optional colour table and padded rows; the first test decodes such files and compares pixels,
 * and the second feeds in truncated and empty input.
 */
#include <gdi/BitmapFile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kMagenta = RGB(255, 0, 255);

struct Pixel
{
    BYTE r, g, b, a;
};

// Writes the lowest byte first, as the format requires: 0x4D42 in two bytes comes out as 0x42,
// 0x4D, the letters BM.
void put(std::vector<BYTE>& out, DWORD value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<BYTE>(value >> (8 * i)));
}

// A bitmap file of one row of pixels (two rows when `second` is given), 24 or 32 bits, or 8 bits with the
// pixels as its colour table; `topDown` stores a negative height.
std::vector<BYTE> bitmapFile(int bits, const std::vector<Pixel>& row, const std::vector<Pixel>& second = {},
                             bool topDown = false)
{
    const int width = static_cast<int>(row.size());
    const int height = second.empty() ? 1 : 2;
    // Rows are padded to a multiple of four bytes. Three pixels at 24 bits are 72 bits, so the
    // stride is 12: 9 bytes of colour and 3 of padding.
    const int stride = ((width * bits + 31) / 32) * 4;
    // Each pixel gets its own four-byte table entry, even when colours repeat.
    const int table = bits == 8 ? width * (second.empty() ? 1 : 2) * 4 : 0;
    std::vector<BYTE> out;
    put(out, 0x4D42, 2);
    // The pixels begin after 54 bytes of headers, 14 for the file and 40 for the bitmap, plus the
    // colour table.
    put(out, static_cast<DWORD>(54 + table + stride * height), 4);
    put(out, 0, 4);
    put(out, static_cast<DWORD>(54 + table), 4);
    put(out, 40, 4);
    put(out, static_cast<DWORD>(width), 4);
    // The cast keeps the bit pattern of a negative height, so put writes it as a signed 32-bit
    // value.
    put(out, static_cast<DWORD>(topDown ? -height : height), 4);
    put(out, 1, 2);
    put(out, static_cast<DWORD>(bits), 2);
    put(out, BI_RGB, 4);
    put(out, static_cast<DWORD>(stride * height), 4);
    put(out, 2835, 4);
    put(out, 2835, 4);
    put(out, bits == 8 ? static_cast<DWORD>(table / 4) : 0, 4);
    put(out, 0, 4);
    std::vector<Pixel> all = row;
    all.insert(all.end(), second.begin(), second.end());
    // Table entries are stored blue first and follow the order of the given rows, not the stored
    // order.
    if (bits == 8)
        for (const Pixel& p : all)
            out.insert(out.end(), {p.b, p.g, p.r, 0});
    // Stored rows: bottom-up unless top-down; the first given row is the picture's top.
    std::vector<const std::vector<Pixel>*> rows = {&row};
    if (!second.empty())
        rows.push_back(&second);
    if (!topDown)
        std::reverse(rows.begin(), rows.end());
    for (const auto* r : rows) {
        const std::size_t start = out.size();
        for (std::size_t x = 0; x < r->size(); ++x) {
            const Pixel& p = (*r)[x];
            if (bits == 8)
                out.push_back(static_cast<BYTE>(r == &row ? x : width + x));
            else
                out.insert(out.end(), {p.b, p.g, p.r});
            if (bits == 32)
                out.push_back(p.a);
        }
        out.resize(start + static_cast<std::size_t>(stride), 0);
    }
    return out;
}

TEST(BitmapFile, IconBitmapsAreTransparentWhereTheMaskColourOrTheirAlphaSaysSo)
{
    const Pixel green{0, 255, 0, 0}, nearGreen{0, 254, 0, 0}, red{200, 10, 10, 0}, magenta{255, 0, 255, 0};
    struct Case
    {
        const char* name;
        std::vector<BYTE> bytes;
        COLORREF mask;
        std::vector<int> alphas; // per pixel of the top row, then the second row
        std::vector<QRgb> colours;
    };
    // The two 32-bit cases belong together: once some pixel has a non-zero alpha, the stored
    // alphas stand and green stays visible, but if all alphas are zero the mask colour decides.
    // The near-green pixel shows that the match must be exact. Both row orders expect the same
    // picture.
    const Case cases[] = {
        {"24 bits on green",
         bitmapFile(24, {green, nearGreen, red}),
         kGreen,
         {0, 255, 255},
         {0, qRgb(0, 254, 0), qRgb(200, 10, 10)}},
        {"24 bits on magenta keep green",
         bitmapFile(24, {green, magenta}),
         kMagenta,
         {255, 0},
         {qRgb(0, 255, 0), 0}},
        {"palette entries of the mask colour",
         bitmapFile(8, {red, green}),
         kGreen,
         {255, 0},
         {qRgb(200, 10, 10), 0}},
        {"32 bits keep their alpha, also over green",
         bitmapFile(32, {{0, 255, 0, 255}, {10, 20, 30, 128}, {0, 255, 0, 0}}),
         kGreen,
         {255, 128, 0},
         {qRgb(0, 255, 0), qRgba(10, 20, 30, 128), qRgba(0, 255, 0, 0)}},
        {"32 bits without alpha are masked",
         bitmapFile(32, {green, red}),
         kGreen,
         {0, 255},
         {0, qRgb(200, 10, 10)}},
        {"bottom-up rows",
         bitmapFile(24, {red, green}, {green, red}),
         kGreen,
         {255, 0, 0, 255},
         {qRgb(200, 10, 10), 0, 0, qRgb(200, 10, 10)}},
        {"top-down rows",
         bitmapFile(24, {red, green}, {green, red}, true),
         kGreen,
         {255, 0, 0, 255},
         {qRgb(200, 10, 10), 0, 0, qRgb(200, 10, 10)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = DecodeIconBitmapBytes(c.bytes.data(), c.bytes.size(), c.mask);
        ASSERT_FALSE(image.isNull());
        ASSERT_TRUE(image.hasAlphaChannel());
        // Checked before the loop, which takes its pixel positions from the image width and the
        // expected count.
        ASSERT_EQ(static_cast<std::size_t>(image.width() * image.height()), c.alphas.size());
        for (int i = 0; i < static_cast<int>(c.alphas.size()); ++i) {
            // Turns the running index into a position: in a picture two wide, index 3 is column 1
            // of row 1.
            const QRgb pixel = image.pixel(i % image.width(), i / image.width());
            EXPECT_EQ(qAlpha(pixel), c.alphas[static_cast<std::size_t>(i)]) << "pixel " << i;
            // The colour of a fully transparent pixel is not compared, so a 0 in the colours list
            // is a filler there.
            if (c.alphas[static_cast<std::size_t>(i)]) {
                EXPECT_EQ(pixel, c.colours[static_cast<std::size_t>(i)]) << "pixel " << i;
            }
        }
    }
}

TEST(BitmapFile, DamagedIconBytesGiveNoPicture)
{
    std::vector<BYTE> bytes = bitmapFile(24, {{0, 255, 0, 0}, {1, 2, 3, 0}});
    // Decoding the whole file first shows that the later failure comes from the cut.
    EXPECT_TRUE(DecodeIconBitmapBytes(bytes.data(), bytes.size(), kGreen).width() == 2);
    // The row is 8 bytes, 6 of colour and 2 of padding, so removing 4 also takes colour bytes from
    // the second pixel.
    bytes.resize(bytes.size() - 4);
    EXPECT_TRUE(DecodeIconBitmapBytes(bytes.data(), bytes.size(), kGreen).isNull()) << "pixels cut off";
    EXPECT_TRUE(DecodeIconBitmapBytes(nullptr, 0, kGreen).isNull());
    EXPECT_TRUE(MaskedImage(QImage(), kGreen).isNull());
}

} // namespace
