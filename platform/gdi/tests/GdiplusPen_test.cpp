#include <gdi/GdiplusPen.h>

#include <gdi/GdiplusBrush.h>
#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusGraphicsPath.h>

#include <gtest/gtest.h>

#include <testsupport/MemoryDc.h>

namespace {

using namespace Gdiplus;

struct Canvas : MemoryDc
{
    Canvas() : MemoryDc(120, 60) { FillSolidRect(dc, &full, RGB(255, 255, 255)); }
    bool Ink(int x, int y) const { return At(x, y) != 0xFFFFFF; }
    RECT full{0, 0, 120, 60};
};

TEST(GdiplusPen, DashPatternsAreInPenWidths)
{
    // A width-2 dash {5, 2} draws 10 pixels, leaves 4.
    Canvas c;
    {
        Graphics g(c.dc);
        g.SetSmoothingMode(SmoothingModeNone);
        Pen pen(Color(Color::Black), 2);
        const REAL dash[2] = {5, 2};
        pen.SetDashPattern(dash, 2);
        EXPECT_EQ(pen.GetDashStyle(), DashStyleCustom);
        g.DrawLine(&pen, 0, 30, 120, 30);
    }
    for (int x = 0; x < 10; ++x)
        EXPECT_TRUE(c.Ink(x, 30)) << x;
    for (int x = 10; x < 14; ++x)
        EXPECT_FALSE(c.Ink(x, 30)) << x;
    EXPECT_TRUE(c.Ink(14, 30));

    Pen pen(Color(Color::Black), 1);
    const REAL bad[2] = {5, 0};
    EXPECT_EQ(pen.SetDashPattern(bad, 2), InvalidParameter);
    EXPECT_EQ(pen.GetDashPatternCount(), 0);
    EXPECT_EQ(pen.SetWidth(std::nanf("")), InvalidParameter);
    EXPECT_EQ(pen.GetWidth(), 1.f);
}

TEST(GdiplusPen, CustomCapsDrawnAtOpenFigureEnds)
{
    // Horizontal line from x 30 to 90 at y 30; a filled 4 x 4 arrow on a width-2 pen is 8 wide, 8 long.
    auto render = [](const CustomLineCap* start, const CustomLineCap* end, bool closed) {
        auto c = std::make_unique<Canvas>();
        Graphics g(c->dc);
        g.SetSmoothingMode(SmoothingModeNone);
        Pen pen(Color(Color::Black), 2);
        if (start)
            pen.SetCustomStartCap(start);
        if (end)
            pen.SetCustomEndCap(end);
        GraphicsPath path;
        path.AddLine(30.f, 30.f, 90.f, 30.f);
        if (closed)
            path.CloseFigure();
        g.DrawPath(&pen, &path);
        return c;
    };
    const AdjustableArrowCap filled(4, 4, TRUE);
    auto c = render(&filled, &filled, false);
    // 6 pixels from a tip the head spans y 27 to 33 (pixels 27 to 32); nothing lies past the ends.
    EXPECT_TRUE(c->Ink(84, 27));
    EXPECT_TRUE(c->Ink(84, 32));
    EXPECT_TRUE(c->Ink(36, 27));
    EXPECT_TRUE(c->Ink(36, 32));
    EXPECT_FALSE(c->Ink(94, 30));
    EXPECT_FALSE(c->Ink(26, 30));
    EXPECT_FALSE(c->Ink(60, 26)); // the plain line is 2 wide

    const AdjustableArrowCap open(4, 4, FALSE);
    c = render(nullptr, &open, false);
    EXPECT_TRUE(c->Ink(83, 26));  // on the wing
    EXPECT_FALSE(c->Ink(83, 28)); // open: the inside of the head stays empty
    EXPECT_FALSE(c->Ink(36, 27)); // no start cap

    // A closed figure has no ends.
    c = render(&filled, &filled, true);
    EXPECT_FALSE(c->Ink(84, 27));

    Pen pen(Color(Color::Black), 1);
    pen.SetCustomStartCap(&open);
    EXPECT_EQ(pen.GetStartCap(), LineCapCustom);
    const auto* copy = dynamic_cast<const AdjustableArrowCap*>(pen.CustomStartCap());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetWidth(), 4.f);
    EXPECT_FALSE(copy->IsFilled());
    pen.SetStartCap(LineCapFlat);
    EXPECT_EQ(pen.CustomStartCap(), nullptr);
}

TEST(GdiplusBrush, HatchPatternsAndUnknownStyles)
{
    Canvas c;
    {
        Graphics g(c.dc);
        HatchBrush h(HatchStyleHorizontal, Color(Color::Black), Color(0x00FFFFFF));
        g.FillRectangle(&h, RectF(0, 0, 16, 16));
        HatchBrush bad(999, Color(Color::Black), Color(0x00FFFFFF));
        EXPECT_EQ(bad.GetLastStatus(), InvalidParameter);
        g.FillRectangle(&bad, RectF(40, 0, 8, 8));
    }
    int inked = 0;
    for (int y = 0; y < 16; ++y)
        inked += c.Ink(3, y);
    EXPECT_EQ(inked, 2); // one row in eight
    EXPECT_FALSE(c.Ink(3, 1));
    EXPECT_TRUE(c.Ink(43, 3) && c.Ink(44, 5)); // solid
}

} // namespace
