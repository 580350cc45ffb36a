/*
 * Checks text measuring, wrapping, alignment, ellipsis, prefixes, clipping, colours and rotation.
 * Expected sizes come from measuring with the same font instead of fixed numbers, and expected
 * images from drawing an equivalent string, so the tests depend little on the exact glyphs.
 * Drawing tests clear a memory DC to white, select a font for the length of a scope, draw, and
 * then look at the pixels or the box around the ink.
 */
#include <gdi/Text.h>

#include <gdi/GdiObjects.h>

#include <gtest/gtest.h>

#include <testsupport/MemoryDc.h>
#include <testsupport/TestApp.h>

#include <QRect>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr DWORD kWhite = 0xFFFFFF;

// Bounding box of the pixels that are not the background.
QRect inkBox(const MemoryDc& m, int w, int h, DWORD background = kWhite)
{
    // Starts null, and uniting with a null rectangle gives the other one. Without any ink the
    // result stays empty. As usual with QRect, right() and bottom() name the last pixel inside,
    // not one past it.
    QRect box;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (m.At(x, y) != background)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

void clear(MemoryDc& m, int w, int h)
{
    const RECT all{0, 0, w, h};
    FillSolidRect(m.dc, &all, RGB(255, 255, 255));
}

// A negative height asks for a character height rather than a cell height; escapement is in tenths
// of a degree. Smoothing is off so that glyph pixels have the pure text colour and can be compared
// exactly.
LOGFONTA arial(LONG height, LONG escapement = 0)
{
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfEscapement = escapement;
    lf.lfQuality = NONANTIALIASED_QUALITY;
    std::strcpy(lf.lfFaceName, "Arial");
    return lf;
}

// Selects a new font for the length of a scope. Declare it after the DC it uses, so that it is
// destroyed first, and nest several on one DC strictly, since each puts back the font it found.
struct FontScope
{
    FontScope(HDC dc, const LOGFONTA& lf) : dc(dc), font(CreateFontIndirectA(&lf))
    {
        old = SelectObject(dc, font);
    }
    ~FontScope()
    {
        // The old font must go back first, because a selected font must not be deleted.
        SelectObject(dc, old);
        DeleteObject(font);
    }
    HDC dc;
    HFONT font;
    HGDIOBJ old;
};

TEST(Text, CalcRectMeasuresLinesAndBreaksWords)
{
    lqtest::TestApp();
    MemoryDc m(10, 10);
    FontScope f(m.dc, arial(-12));
    SIZE one{};
    ASSERT_TRUE(GetTextExtentPoint32A(m.dc, "Width", -1, &one));
    EXPECT_GT(one.cx, 0);

    RECT r{5, 7, 6, 8};
    EXPECT_EQ(DrawTextA(m.dc, "Width", -1, &r, DT_CALCRECT | DT_SINGLELINE), one.cy);
    EXPECT_EQ(r.right - r.left, one.cx);
    EXPECT_EQ(r.bottom - r.top, one.cy);
    EXPECT_EQ(r.left, 5); // only right and bottom move

    RECT two{0, 0, 1000, 0};
    // The line break counts even without DT_SINGLELINE or word wrapping, and the return value is
    // the height of both lines.
    EXPECT_EQ(DrawTextA(m.dc, "a\nbb", -1, &two, DT_CALCRECT), 2 * one.cy);

    // Each word on its own line when the width holds the widest word but no two.
    LONG widest = 0;
    for (const char* w : {"alpha", "beta", "gamma"}) {
        SIZE s{};
        GetTextExtentPoint32A(m.dc, w, -1, &s);
        widest = std::max(widest, s.cx);
    }
    // One pixel of slack avoids a wrap caused by an exact fit.
    RECT wrapped{0, 0, widest + 1, 0};
    DrawTextA(m.dc, "alpha beta gamma", -1, &wrapped, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(wrapped.bottom, 3 * one.cy);
    EXPECT_LE(wrapped.right, widest + 1);

    TEXTMETRICA tm{};
    ASSERT_TRUE(GetTextMetricsA(m.dc, &tm));
    EXPECT_EQ(tm.tmHeight, one.cy);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_EQ(DrawTextA(nullptr, "x", -1, &r, 0), 0);
}

TEST(Text, AlignmentPlacesTheText)
{
    lqtest::TestApp();
    constexpr int W = 120, H = 40;
    const struct
    {
        UINT format;
        int minLeft, maxRight; // horizontal span that must hold the ink
        int minTop, maxBottom;
    } cases[] = {
        {DT_SINGLELINE, 0, 50, 0, 20},
        {DT_SINGLELINE | DT_CENTER | DT_VCENTER, 30, 90, 8, 32},
        {DT_SINGLELINE | DT_RIGHT | DT_BOTTOM, 70, W, 20, H},
    };
    for (const auto& c : cases) {
        MemoryDc m(W, H);
        clear(m, W, H);
        FontScope f(m.dc, arial(-12));
        SetBkMode(m.dc, TRANSPARENT);
        RECT r{0, 0, W, H};
        DrawTextA(m.dc, "MMM", -1, &r, c.format);
        const QRect ink = inkBox(m, W, H);
        SCOPED_TRACE(c.format);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.left(), c.minLeft);
        EXPECT_LT(ink.right(), c.maxRight);
        EXPECT_GE(ink.top(), c.minTop);
        EXPECT_LT(ink.bottom(), c.maxBottom);
    }
}

TEST(Text, EndEllipsisPrefixesAndClipping)
{
    lqtest::TestApp();
    static constexpr int W = 160, H = 20;
    auto draw = [](const char* text, RECT r, UINT format) {
        auto m = std::make_unique<MemoryDc>(W, H);
        clear(*m, W, H);
        // The scope keeps the HDC and not m, so it can still restore the font after m has been
        // moved into the return value.
        FontScope f(m->dc, arial(-12));
        DrawTextA(m->dc, text, -1, &r, format);
        return m;
    };
    auto same = [](const MemoryDc& a, const MemoryDc& b) {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (a.At(x, y) != b.At(x, y))
                    return false;
        return true;
    };

    // The ellipsis replaces the end that does not fit with "...".
    const RECT narrow{0, 0, 60, H};
    const char* longText = "ABCDEFGHIJKLMNOP";
    auto cut = draw(longText, narrow, DT_SINGLELINE | DT_END_ELLIPSIS);
    // Used for measuring alone, so one pixel is enough.
    MemoryDc probe(1, 1);
    FontScope f(probe.dc, arial(-12));
    std::string expected;
    // Finds the longest beginning that fits in 60 pixels together with the dots. If not even one
    // letter fits, the dots alone remain.
    for (int keep = static_cast<int>(std::strlen(longText)); keep >= 0; --keep) {
        expected = std::string(longText, keep) + "...";
        SIZE s{};
        GetTextExtentPoint32A(probe.dc, expected.c_str(), -1, &s);
        if (s.cx <= 60)
            break;
    }
    EXPECT_TRUE(same(*cut, *draw(expected.c_str(), narrow, DT_SINGLELINE)));
    // Guards against a pass where the flag has no effect and both images are merely clipped.
    EXPECT_FALSE(same(*cut, *draw(longText, narrow, DT_SINGLELINE)));

    // & marks a character unless DT_NOPREFIX; "&&" is one &.
    const RECT wide{0, 0, W, H};
    // The images match only if the & vanishes and no underline is drawn beneath the marked letter.
    EXPECT_TRUE(same(*draw("&Save", wide, DT_SINGLELINE), *draw("Save", wide, DT_SINGLELINE | DT_NOPREFIX)));
    EXPECT_TRUE(same(*draw("a&&b", wide, DT_SINGLELINE), *draw("a&b", wide, DT_SINGLELINE | DT_NOPREFIX)));
    EXPECT_FALSE(same(*draw("&Save", wide, DT_SINGLELINE | DT_NOPREFIX), *draw("Save", wide, DT_SINGLELINE)));

    // Clipped to the rectangle unless DT_NOCLIP.
    const RECT tiny{0, 0, 20, H};
    EXPECT_LT(inkBox(*draw(longText, tiny, DT_SINGLELINE), W, H).right(), 20);
    EXPECT_GT(inkBox(*draw(longText, tiny, DT_SINGLELINE | DT_NOCLIP), W, H).right(), 20);
}

TEST(Text, ColoursModesAndQuarterTurn)
{
    lqtest::TestApp();
    constexpr int W = 80, H = 80;
    MemoryDc m(W, H);
    clear(m, W, H);
    FontScope f(m.dc, arial(-14));
    // These are the defaults of a new DC: opaque background and black text. The setters return the
    // previous value.
    EXPECT_EQ(GetBkMode(m.dc), OPAQUE);
    EXPECT_EQ(SetTextColor(m.dc, RGB(255, 0, 0)), RGB(0, 0, 0));
    SetBkColor(m.dc, RGB(0, 0, 255));
    RECT r{0, 0, W, H};
    DrawTextA(m.dc, "Hi", -1, &r, DT_SINGLELINE);
    EXPECT_EQ(m.At(0, 0), 0x0000FFu); // the text box is filled in the opaque mode
    bool red = false;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            red = red || m.At(x, y) == 0xFF0000u;
    EXPECT_TRUE(red);
    // An unknown mode is refused with 0.
    EXPECT_EQ(SetBkMode(m.dc, 7), 0);

    // Removes the blue box, which would otherwise still be at (0, 0).
    clear(m, W, H);
    SetBkMode(m.dc, TRANSPARENT);
    EXPECT_EQ(SetBkMode(m.dc, TRANSPARENT), TRANSPARENT);
    DrawTextA(m.dc, "Hi", -1, &r, DT_SINGLELINE);
    EXPECT_EQ(m.At(0, 0), kWhite);

    // 900 is a quarter turn. This scope ends before f does, so f's font is selected again before f
    // replaces and deletes it.
    FontScope up(m.dc, arial(-14, 900));
    SIZE flat{};
    // The extent is measured along the text and ignores the rotation, while DT_CALCRECT reports
    // the turned box with width and height exchanged.
    GetTextExtentPoint32A(m.dc, "Long text", -1, &flat);
    RECT calc{0, 0, 0, 0};
    DrawTextA(m.dc, "Long text", -1, &calc, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(calc.right, flat.cy);
    EXPECT_EQ(calc.bottom, flat.cx);
    clear(m, W, H);
    DrawTextA(m.dc, "Long text", -1, &r, DT_SINGLELINE);
    // The transparent mode set above is still active; in opaque mode the filled background would
    // count as ink.
    const QRect ink = inkBox(m, W, H);
    EXPECT_GT(ink.height(), ink.width()); // the text runs upwards
    EXPECT_GT(ink.bottom(), H / 2);
}

} // namespace
