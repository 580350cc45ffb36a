/*
 * Builds circle reticles and checks their bounding rectangle, their hit area and the pixels they
 * leave in a memory bitmap, in XOR and in plain mode. The tests set the interval and the flags in
 * the shared style before Create, because the new object works from its own copy of that style.
 */
#include <lqdisplay/CLQChartObjectCircle.h>

#include "ChartTestFixture.h"

#include <testsupport/MemoryDc.h>

#include <gdi/GdiplusGraphics.h>

#include <vector>

using namespace charttest;

namespace {

using ChartCircle = ChartOnDisplay;

// The using-declaration makes the inherited member nameable here, yet the member pointer still
// belongs to CLQChartObjectCircle, so it applies to a real circle without a cast to this type.
struct PeekCircle : CLQChartObjectCircle
{
    using CLQChartObjectCircle::m_circle;
};

std::vector<DWORD> pixels(const MemoryDc& dc)
{
    std::vector<DWORD> all;
    for (int y = 0; y < ChartOnDisplay::kH; ++y)
        for (int x = 0; x < ChartOnDisplay::kW; ++x)
            all.push_back(dc.At(x, y));
    return all;
}

} // namespace

TEST_F(ChartCircle, ACircleOfTheRadiusWithACentreCross)
{
    Record<CLQChartIntervalData>(LQGUID_CHART_CIRCLE, LQCT_INTERVAL)->SetPos(20.0f);
    // The interval is divided by the UPP of each axis: 20 / 1 = 20 across and 20 / 2 = 10 down,
    // which gives a 40 x 20 box around (200, 150).
    m.SetUPP(LQSizeF(1.0f, 2.0f));
    auto* circle = static_cast<CLQChartObjectCircle*>(Create(LQGUID_CHART_CIRCLE));
    const LQRectF r = circle->*(&PeekCircle::m_circle);
    EXPECT_EQ(r, LQRectF(180.0f, 140.0f, 40.0f, 20.0f));
    EXPECT_EQ(Segments(circle).size(), 2u);
    EXPECT_TRUE(circle->HitTest(LQRectF(195.0f, 145.0f, 10.0f, 10.0f)));
    EXPECT_FALSE(circle->HitTest(LQRectF(10.0f, 10.0f, 10.0f, 10.0f)));
}

TEST_F(ChartCircle, DrawnTwiceInXorModeTheBufferIsRestored)
{
    Record<CLQChartIntervalData>(LQGUID_CHART_CIRCLE, LQCT_INTERVAL)->SetPos(50.0f);
    Style(LQGUID_CHART_CIRCLE)->SetShow(1);
    Style(LQGUID_CHART_CIRCLE)->SetLineXOR(1);
    Style(LQGUID_CHART_CIRCLE)->SetDisplayText(0);
    Create(LQGUID_CHART_CIRCLE);
    MemoryDc dc(kW, kH);
    const RECT all{0, 0, kW, kH};
    FillSolidRect(dc.dc, &all, RGB(40, 90, 160));
    const std::vector<DWORD> before = pixels(dc);
    {
        Gdiplus::Graphics g(dc.dc);
        m.Draw(g, 1.0f);
    }
    // At returns red in the high byte while RGB puts it in the low one, so the fill colour RGB(40,
    // 90, 160) reads back as RGB(160, 90, 40).
    EXPECT_EQ(dc.At(200, 100), ~RGB(160, 90, 40) & 0xFFFFFFu) << "the top of the circle is inverted";
    EXPECT_EQ(dc.At(205, 150), ~RGB(160, 90, 40) & 0xFFFFFFu) << "the centre cross is inverted";
    // This point lies between the centre cross and the circle at radius 50, so the inside must
    // stay unfilled.
    EXPECT_EQ(dc.At(200, 120), RGB(160, 90, 40));
    {
        Gdiplus::Graphics g(dc.dc);
        m.Draw(g, 1.0f);
    }
    EXPECT_EQ(pixels(dc), before);
}

TEST_F(ChartCircle, PlainModeDrawsWithTheStylePen)
{
    Record<CLQChartIntervalData>(LQGUID_CHART_CIRCLE, LQCT_INTERVAL)->SetPos(50.0f);
    Style(LQGUID_CHART_CIRCLE)->SetShow(1);
    Create(LQGUID_CHART_CIRCLE);
    MemoryDc dc(kW, kH);
    const RECT all{0, 0, kW, kH};
    FillSolidRect(dc.dc, &all, RGB(0, 0, 0));
    {
        Gdiplus::Graphics g(dc.dc);
        // The exact colour comparisons below need unblended edge pixels.
        m.SetDisplayQualityHigh(0);
        m.Draw(g, 1.0f);
    }
    EXPECT_EQ(dc.At(250, 150), 0xFF0000u) << "the right end of the circle in the style's red";
    EXPECT_EQ(dc.At(150, 150), 0xFF0000u);
    // (250, 120) is about 58 from the centre, outside the radius of 50.
    EXPECT_EQ(dc.At(250, 120), 0u);
}
