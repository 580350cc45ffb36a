/*
 * Draws unit symbols and the degree sign into an in-memory device context and checks the returned
 * sizes and the pixels left behind. Each test builds a Canvas, which pairs a white bitmap with a
 * CDC wrapper over the same DC, and calls a static draw method through that wrapper. The results
 * are then compared with plain GDI measurements, with a count of non-white pixels, or with a
 * second canvas painted by hand.
 */
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <testsupport/MemoryDc.h>
#include <testsupport/TestApp.h>

#include <gdi/GdiObject.h>
#include <gdi/GdiObjects.h>
#include <gdi/Text.h>
#include <mfc/CDC.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr int kSide = 120;

LOGFONT Font()
{
    LOGFONT lf{};
    lf.lfHeight = -20;
    lf.lfWeight = 400;
    std::strcpy(lf.lfFaceName, "Arial");
    return lf;
}

// A white DC with a 20-pixel font selected.
struct Canvas
{
    MemoryDc memory{kSide, kSide};
    CDC dc;
    HFONT font;
    HGDIOBJ previous;

    Canvas()
    {
        lqtest::TestApp();
        const LOGFONT lf = Font();
        font = CreateFontIndirectA(&lf);
        dc.Attach(memory.dc);
        RECT all{0, 0, kSide, kSide};
        FillSolidRect(memory.dc, &all, RGB(255, 255, 255));
        previous = SelectObject(memory.dc, font);
    }
    ~Canvas()
    {
        // The earlier font goes back first, because a font must not be deleted while a DC still
        // has it selected. Detach then leaves the DC to memory alone.
        SelectObject(memory.dc, previous);
        DeleteObject(font);
        dc.Detach();
    }
    QImage Image() const { return GdiDCImage(memory.dc).copy(); }
    int Inked() const
    {
        // Counts pixels that are not pure white, so grey edges of smoothed text count as well.
        int count = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                count += memory.At(x, y) != 0xFFFFFF;
        return count;
    }
};

} // namespace

TEST(CLQCalibrationManagerDraw, MicrometreIsTheMicroSignAndAnItalicM)
{
    Canvas drawn;
    const CSize size = CLQCalibrationManager::DrawSymbol(&drawn.dc, CPoint(10, 10), LQCU_UM, 0, 0, 1);
    EXPECT_EQ(drawn.font, GetCurrentObject(drawn.memory.dc, OBJ_FONT)); // the DC's font is back

    Canvas expected;
    LOGFONT italic = Font();
    italic.lfItalic = 1;
    HFONT font = CreateFontIndirectA(&italic);
    SelectObject(expected.memory.dc, font);
    SIZE extent{};
    GetTextExtentPoint32A(expected.memory.dc, "\xC2\xB5m", -1, &extent);
    // The box starts at the same (10, 10) that DrawSymbol was given, since the two images are
    // compared pixel by pixel.
    RECT box{10, 10, 10 + extent.cx, 10 + extent.cy};
    DrawTextA(expected.memory.dc, "\xC2\xB5m", -1, &box,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
    SelectObject(expected.memory.dc, expected.font);
    DeleteObject(font);

    EXPECT_EQ(CSize(extent.cx, extent.cy), size);
    EXPECT_GT(drawn.Inked(), 0);
    EXPECT_TRUE(drawn.Image() == expected.Image());
}

TEST(CLQCalibrationManagerDraw, SquaredMeasureOnlyAndDownwards)
{
    Canvas canvas;
    // The last three arguments are squared, measure only and across; 0, 1, 1 measures a plain
    // symbol and leaves the canvas white.
    const CSize plain = CLQCalibrationManager::DrawSymbol(&canvas.dc, CPoint(0, 0), LQCU_MM, 0, 1, 1);
    EXPECT_EQ(0, canvas.Inked());
    EXPECT_GT(plain.cx, 0);

    const CSize squared = CLQCalibrationManager::DrawSymbol(&canvas.dc, CPoint(0, 0), LQCU_MM, 1, 1, 1);
    EXPECT_EQ(0, canvas.Inked());
    SIZE two{};
    LOGFONT small = Font();
    small.lfHeight = -14; // 0.7 of the font's height
    HFONT font = CreateFontIndirectA(&small);
    SelectObject(canvas.memory.dc, font);
    GetTextExtentPoint32A(canvas.memory.dc, "2", 1, &two);
    SelectObject(canvas.memory.dc, canvas.font);
    DeleteObject(font);
    // The raised 2 adds twice its own width less 4 pixels: a digit 8 pixels wide would widen the
    // symbol by 12. The height stays that of the plain symbol.
    EXPECT_EQ(plain.cx + 2 * two.cx - 4, squared.cx);
    EXPECT_EQ(plain.cy, squared.cy);

    // Text that runs down the page covers the turned box, below and right of the point.
    const CSize down = CLQCalibrationManager::DrawSymbol(&canvas.dc, CPoint(40, 5), LQCU_MM, 1, 0, 0);
    // A quarter turn swaps width and height. The earlier calls left no ink, so the pixels counted
    // below come from this call.
    EXPECT_EQ(CSize(squared.cy, squared.cx), down);
    int outside = 0;
    int inside = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            if (canvas.memory.At(x, y) == 0xFFFFFF)
                continue;
            const bool in = x >= 40 && x < 40 + down.cx && y >= 5 && y < 5 + down.cy;
            ++(in ? inside : outside);
        }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(0, outside);

    // An unknown unit code and a null DC both give an empty size.
    EXPECT_EQ(CSize(0, 0),
              CLQCalibrationManager::DrawSymbol(&canvas.dc, CPoint(0, 0), LQCalibrationUnit(12), 0, 0, 1));
    EXPECT_EQ(CSize(0, 0), CLQCalibrationManager::DrawSymbol(nullptr, CPoint(0, 0), LQCU_MM, 0, 0, 1));
}

TEST(CLQCalibrationManagerDraw, DegreeSign)
{
    Canvas canvas;
    const CSize size = CLQCalibrationManager::DrawSymbolAngle(&canvas.dc, CPoint(3, 3));
    EXPECT_GT(size.cx, 0);
    EXPECT_GT(canvas.Inked(), 0);
}
