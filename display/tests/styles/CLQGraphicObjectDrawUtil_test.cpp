/*
 * Draws arrow caps, dashes, GDI arrow heads and cross hairs on small white bitmaps and checks the
 * pixels, the pen's state or, for text, the bounds of the outline. The pen tests set a style on a
 * pen, stroke a horizontal line and measure the ink by column. Smoothing is off for those lines,
 * and the Graphics object ends before any pixel is read. Most expected sizes are cap or dash units
 * multiplied by the pen width.
 */
#include <lqdisplay/CLQGraphicObjectDrawUtil.h>

#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>

#include <testsupport/MemoryDc.h>
#include <testsupport/TestApp.h>

#include <gdi/GdiObjects.h>

#include <mfc/CDC.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Gdiplus::Color;
using Gdiplus::Pen;

struct White : MemoryDc
{
    White(int w, int h) : MemoryDc(w, h)
    {
        RECT r{0, 0, w, h};
        FillSolidRect(dc, &r, RGB(255, 255, 255));
    }
    // Any shade but pure white counts, so an antialiased grey edge would be ink too.
    bool Ink(int x, int y) const { return At(x, y) != 0xFFFFFF; }
};

// Line at y 40 from x 20 to 100 with the arrow style; returns the canvas.
std::unique_ptr<White> drawArrowLine(unsigned style, float width)
{
    // The low 16 bits of the style choose the start cap and the high 16 the end cap: 0x20002 puts
    // the same head at both ends, 0x2 touches the start only.
    auto c = std::make_unique<White>(120, 80);
    Gdiplus::Graphics g(c->dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeNone);
    Pen pen(Color(Color::Black), width);
    CLQGraphicObjectDrawUtil::SetArrowStyle(pen, static_cast<LQArrowStyle>(style));
    g.DrawLine(&pen, 20.f, 40.f, 100.f, 40.f);
    return c;
}

// Largest distance from the axis y 40 of ink in the columns x0..x1.
int spread(const White& c, int x0, int x1)
{
    // Stays 0 both for ink on the axis alone and for columns without ink.
    int s = 0;
    for (int x = x0; x <= x1; ++x)
        for (int y = 0; y < 80; ++y)
            if (c.Ink(x, y))
                s = std::max(s, std::abs(y - 40));
    return s;
}

TEST(CLQGraphicObjectDrawUtil, ArrowStylesOnRenderedPixels)
{
    auto flat = drawArrowLine(0x10001, 2);
    EXPECT_FALSE(flat->Ink(101, 40));
    EXPECT_FALSE(flat->Ink(18, 40));
    EXPECT_LE(spread(*flat, 20, 100), 1);

    auto filled = drawArrowLine(0x20002, 2);
    EXPECT_GE(spread(*filled, 90, 99), 3); // heads 8 pixels wide at both ends
    EXPECT_GE(spread(*filled, 21, 30), 3);
    // Row 38 is 2 off the axis, beyond the reach of the 2-pixel stroke, so this ink comes from the
    // head.
    EXPECT_TRUE(filled->Ink(94, 38)); // filled inside

    // Open heads: size 6 on a width-1 pen (3 pixels each side), size 4 on width 2 (4 pixels plus the stroke).
    auto thin = drawArrowLine(0x00040004, 1);
    auto thick = drawArrowLine(0x00040004, 2);
    EXPECT_EQ(spread(*thin, 90, 99), 3);
    EXPECT_GE(spread(*thick, 90, 99), 4);
    EXPECT_LE(spread(*thick, 90, 99), 5);
    // Cap widths count in pen widths: 6 on width 1 is 6 pixels across, 4 on width 2 is 8, which
    // gives the 3 and 4 pixels each side measured above.
    Pen p1(Color(Color::Black), 1), p2(Color(Color::Black), 2);
    CLQGraphicObjectDrawUtil::SetArrowStyle(p1, static_cast<LQArrowStyle>(0x00040004));
    CLQGraphicObjectDrawUtil::SetArrowStyle(p2, static_cast<LQArrowStyle>(0x00040004));
    EXPECT_EQ(dynamic_cast<const Gdiplus::AdjustableArrowCap*>(p1.CustomEndCap())->GetWidth(), 6.f);
    EXPECT_EQ(dynamic_cast<const Gdiplus::AdjustableArrowCap*>(p2.CustomEndCap())->GetWidth(), 4.f);

    // Flat wins over the arrow at the start; the end without a bit keeps its cap.
    auto mixed = drawArrowLine(0x3, 2);
    EXPECT_LE(spread(*mixed, 20, 30), 1);
    // A pen starts with flat caps, so the round cap is set first to make an overwritten end
    // visible.
    Pen keep(Color(Color::Black), 1);
    keep.SetEndCap(Gdiplus::LineCapRound);
    CLQGraphicObjectDrawUtil::SetArrowStyle(keep, static_cast<LQArrowStyle>(0x2));
    EXPECT_EQ(keep.GetEndCap(), Gdiplus::LineCapRound);
    EXPECT_EQ(keep.GetStartCap(), Gdiplus::LineCapCustom);

    // The path caps draw too.
    for (unsigned s : {0x80008u, 0x100010u, 0x200020u, 0x400040u}) {
        // The columns run past the line's end at 100 to take in caps that reach beyond it; 3 is
        // more than the bare stroke's 1.
        auto c = drawArrowLine(s, 2);
        EXPECT_GE(spread(*c, 95, 105), 3) << std::hex << s;
    }
}

TEST(CLQGraphicObjectDrawUtil, DashStylesInPenWidths)
{
    struct Case
    {
        LQDashStyle style;
        std::vector<float> pattern;
    } cases[] = {
        {LQDS_DASH, {5, 2}},
        {LQDS_DOT, {2, 2}},
        {LQDS_DASHDOT, {5, 2, 2, 2}},
        {LQDS_DASHDOTDOT, {5, 2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        Pen pen(Color(Color::Black), 1);
        CLQGraphicObjectDrawUtil::SetDashStyle(pen, c.style);
        // Sized from the pen's own count, so a pattern with missing or extra entries fails the
        // comparison.
        std::vector<float> got(static_cast<std::size_t>(pen.GetDashPatternCount()));
        pen.GetDashPattern(got.data(), static_cast<INT>(got.size()));
        EXPECT_EQ(got, c.pattern) << c.style;
    }
    Pen pen(Color(Color::Black), 2);
    CLQGraphicObjectDrawUtil::SetDashStyle(pen, LQDS_DASH);
    // Style 5 leaves the pen as it was: the two entries of the dash pattern remain.
    CLQGraphicObjectDrawUtil::SetDashStyle(pen, static_cast<LQDashStyle>(5));
    EXPECT_EQ(pen.GetDashPatternCount(), 2);
    White c(60, 20);
    {
        Gdiplus::Graphics g(c.dc);
        g.SetSmoothingMode(Gdiplus::SmoothingModeNone);
        g.DrawLine(&pen, 0.f, 10.f, 60.f, 10.f);
    }
    // The line starts at column 0, so the first dash does too: 5 pen widths of 2 pixels ink
    // columns 0 to 9, and the gap begins at 10.
    int run = 0;
    while (run < 60 && c.Ink(run, 10))
        ++run;
    EXPECT_EQ(run, 10);
    CLQGraphicObjectDrawUtil::SetDashStyle(pen, LQDS_SOLID);
    EXPECT_EQ(pen.GetDashPatternCount(), 0);
}

TEST(CLQGraphicObjectDrawUtil, GdiArrowHeads)
{
    // The logical origin sits 10 pixels down so that the head around y = 0 is visible.
    auto draw = [](int cap) {
        auto c = std::make_unique<White>(120, 20);
        SetViewportOrgEx(c->dc, 0, 10, nullptr);
        CDC dc;
        dc.Attach(c->dc);
        HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
        HGDIOBJ old = SelectObject(c->dc, brush);
        // The last two arguments are the head's length and width: the tip lies at 100, the base at
        // 100 - 10 = 90 and its corners 6 / 2 = 3 from the axis.
        CLQGraphicObjectDrawUtil::DrawArrow(&dc, static_cast<LQArrowCap>(cap), LQPointF(0.f, 0.f),
                                            LQPointF(100.f, 0.f), 0, 10, 6);
        // GDI does not delete a brush that is still selected into a device context, so the old one
        // goes back first.
        SelectObject(c->dc, old);
        DeleteObject(brush);
        // A CDC deletes the device context it still holds when it ends; detaching leaves the
        // handle to the canvas.
        dc.Detach();
        return c;
    };
    auto filled = draw(LQAC_FILLED);
    EXPECT_EQ(filled->At(94, 10), 0x0000FFu); // inside the triangle (100, 0), (90, 3), (90, -3)
    EXPECT_TRUE(filled->Ink(90, 13) && filled->Ink(90, 7));
    // No ink behind the base: DrawArrow draws the head without the shaft.
    EXPECT_FALSE(filled->Ink(89, 10));
    EXPECT_FALSE(filled->Ink(101, 10));

    auto open = draw(LQAC_OPEN);
    EXPECT_FALSE(open->Ink(94, 10)); // two lines, nothing filled
    EXPECT_TRUE(open->Ink(90, 13) || open->Ink(91, 13));
    EXPECT_TRUE(open->Ink(90, 7) || open->Ink(91, 7));

    // Cap value 8 draws nothing; the scan covers the whole area where a head would lie.
    auto none = draw(8);
    for (int x = 80; x < 110; ++x)
        for (int y = 0; y < 20; ++y)
            ASSERT_FALSE(none->Ink(x, y));
}

TEST(CLQGraphicObjectDrawUtil, StringPathsScaleRotateAndAlign)
{
    lqtest::TestApp();
    CLQGraphicObjectTextBoxProperty style;
    style.SetFontSize(20);
    const LQRectF box(0.f, 0.f, 200.f, 100.f);
    const LQPointF centre(100.f, 50.f);
    Gdiplus::GraphicsPath plain, turned;
    ASSERT_EQ(CLQGraphicObjectDrawUtil::GetStringPath(plain, "Text", box, &style, 1.f, 0.f, centre), 1);
    ASSERT_EQ(CLQGraphicObjectDrawUtil::GetStringPath(turned, "Text", box, &style, 2.f, 90.f, centre), 1);
    Gdiplus::Matrix m;
    m.Scale(2, 2);
    // Appending makes the rotation follow the scaling, so it turns about the scaled centre (100 *
    // 2, 50 * 2). The transformed plain outline must then match the one built with scale 2 and 90
    // degrees directly.
    m.RotateAt(90, Gdiplus::PointF(200, 100), Gdiplus::MatrixOrderAppend);
    plain.Transform(&m);
    Gdiplus::RectF a, b;
    plain.GetBounds(&a);
    turned.GetBounds(&b);
    EXPECT_NEAR(a.X, b.X, 1e-2f);
    EXPECT_NEAR(a.Y, b.Y, 1e-2f);
    EXPECT_NEAR(a.Width, b.Width, 1e-2f);
    EXPECT_NEAR(a.Height, b.Height, 1e-2f);
    EXPECT_GT(b.Height, b.Width); // the text runs down the screen now

    // Bits 0x1, 0x2 and 0x4 align left, centre and right; 0x8, 0x20 and 0x10 align top, middle and
    // bottom. The ranges leave room because glyph outlines do not fill their text cell evenly.
    struct Case
    {
        int align;
        float xMin, xMax, yMin, yMax; // the centre of the outline's bounds
    } cases[] = {
        {0x1 | 0x8, 0, 40, 0, 30},   {0x2 | 0x20, 90, 110, 40, 60}, {0x4 | 0x10, 160, 200, 70, 100},
        {0x2 | 0x8, 90, 110, 0, 30}, {0x1 | 0x10, 0, 40, 70, 100},
    };
    for (const Case& c : cases) {
        style.SetAlignStyle(static_cast<LQAlignStyle>(c.align));
        Gdiplus::GraphicsPath p;
        CLQGraphicObjectDrawUtil::GetStringPath(p, "Text", box, &style, 1.f, 0.f, centre);
        Gdiplus::RectF r;
        p.GetBounds(&r);
        const float cx = r.X + r.Width / 2, cy = r.Y + r.Height / 2;
        EXPECT_TRUE(cx >= c.xMin && cx <= c.xMax && cy >= c.yMin && cy <= c.yMax)
            << std::hex << c.align << " centre " << cx << ", " << cy;
    }

    LOGFONTA lf = style.GetLogFont();
    const LQSizeF one = CLQGraphicObjectDrawUtil::GetStringBound("Hello", lf);
    // Two equal lines are as wide as one and about twice as high; 1.8 allows for spacing that does
    // not double exactly.
    const LQSizeF two = CLQGraphicObjectDrawUtil::GetStringBound("Hello\nHello", lf);
    EXPECT_GT(one.Width, 20.f);
    EXPECT_NEAR(two.Width, one.Width, 1e-3f);
    EXPECT_GT(two.Height, 1.8f * one.Height);
}

TEST(CLQGraphicObjectDrawUtil, CrossHairs)
{
    White c(40, 40);
    {
        Gdiplus::Graphics g(c.dc);
        Pen pen(Color(Color::Black), 1);
        // 20.5 is the middle of pixel 20. Ink at 17 but not at 28 shows that the size 10 is not
        // the length of one arm.
        LQPointF p(20.5f, 20.5f);
        CLQGraphicObjectDrawUtil::DrawCrossHair(g, pen, p, 10.f);
    }
    EXPECT_TRUE(c.Ink(17, 20));
    EXPECT_TRUE(c.Ink(20, 17));
    EXPECT_FALSE(c.Ink(17, 17));
    EXPECT_FALSE(c.Ink(28, 20));
}

} // namespace
