/*
 * Feeds height and value samples to a focus graph and checks the plotted points, the best and
 * current positions, and the drawn pixels. A sample's value runs along x and its Z along y, with
 * the greatest height at the top. Points are indexed by ascending height and not by arrival, so a
 * new sample can shift the indexes of older ones, and a new extreme moves points already plotted.
 */
#include <lquiex/CLQFocusWnd.h>

#include "../frame/CommandHost.h"

#include <QImage>

#include <gtest/gtest.h>

#include <limits>

namespace {

// A 110 x 110 client: the graph is 100 x 100 at (5, 5).
class FocusWnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_wnd.Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 110, 110}, &m_host, 3));
    }
    static LQPoint3D At(double z) { return LQPoint3D(1.0, 2.0, z); }
    void ExpectPoint(int index, int x, int y)
    {
        const CPoint p = m_wnd.GetPlotPoint(index);
        EXPECT_EQ(p.x, x) << "sample " << index;
        EXPECT_EQ(p.y, y) << "sample " << index;
    }

    // The host is declared before the window so that it outlives its child.
    CommandHost m_host{300, 300};
    CLQFocusWnd m_wnd;
};

} // namespace

TEST_F(FocusWnd, SamplesMapToTheGraphAndTheBestFollowsRisingValues)
{
    EXPECT_EQ(m_wnd.GetGraphRect(), CRect(5, 5, 105, 105));
    EXPECT_FALSE(m_wnd.CheckLastPos(LQPoint3D(0, 0, 0)));
    // A single sample spans no range in either direction and lands in the top left corner.
    m_wnd.SetFocusValue(At(0), 10);
    ExpectPoint(0, 5, 5);
    m_wnd.SetFocusValue(At(1), 20);
    ASSERT_EQ(m_wnd.GetCount(), 2);
    ExpectPoint(0, 5, 105);
    ExpectPoint(1, 105, 5);
    EXPECT_EQ(m_wnd.GetPosFVMax().Z, 1.0);
    EXPECT_EQ(m_wnd.GetPosStart().Z, 0.0);
    EXPECT_TRUE(m_wnd.CheckLastPos(At(1)));

    // Had the 99 been taken, the value scale would have grown and the point would have moved.
    m_wnd.SetFocusValue(At(1), 99);
    EXPECT_EQ(m_wnd.GetCount(), 2) << "the current height is ignored";
    ExpectPoint(1, 105, 5);

    // Height 0.5 sorts between 0 and 1, so this sample becomes index 1: y is 5 + 100 * (1 - 0.5) =
    // 55.
    m_wnd.SetFocusValue(At(0.5), 20);
    EXPECT_EQ(m_wnd.GetPosFVMax().Z, 1.0) << "an equal value keeps the best";
    ExpectPoint(1, 105, 55);

    // The value range does not shrink when a sample is replaced. The old 10 is gone but still
    // marks the left edge, so 15 maps to 5 + 100 * (15 - 10) / (20 - 10) = 55.
    m_wnd.SetFocusValue(At(0), 15);
    EXPECT_EQ(m_wnd.GetCount(), 3) << "a revisited height is replaced";
    ExpectPoint(0, 55, 105);
    EXPECT_EQ(m_wnd.GetPosCur().Z, 0.0);

    m_wnd.SetFocusValue(At(-1), 0);
    ASSERT_EQ(m_wnd.GetCount(), 4);
    ExpectPoint(0, 5, 105); // z -1, value 0
    ExpectPoint(1, 80, 55); // z 0, value 15: x 5 + 75, y 5 + 50
    ExpectPoint(3, 105, 5); // z 1
}

TEST_F(FocusWnd, EqualValuesKeepTheScaleAndNonFiniteSamplesAreIgnored)
{
    m_wnd.SetFocusValue(At(0), 10);
    // Equal values leave no value range, so both points stay at the left edge while their heights
    // still spread over the graph.
    m_wnd.SetFocusValue(At(2), 10);
    ExpectPoint(0, 5, 105);
    ExpectPoint(1, 5, 5);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Value and height are each tried with a NaN and an infinity. One accepted sample would spoil
    // the scale for all points, and the current position must stay at the last finite one.
    m_wnd.SetFocusValue(At(3), nan);
    m_wnd.SetFocusValue(At(nan), 5);
    m_wnd.SetFocusValue(At(4), inf);
    m_wnd.SetFocusValue(At(-inf), 5);
    EXPECT_EQ(m_wnd.GetCount(), 2);
    EXPECT_EQ(m_wnd.GetPosCur().Z, 2.0);
}

TEST_F(FocusWnd, AResizeReplotsEveryPointInsideTheNewGraph)
{
    for (int z = 0; z < 5; ++z)
        m_wnd.SetFocusValue(At(z), 10.0 + z * z);
    m_wnd.MoveWindow(0, 0, 210, 210);
    EXPECT_EQ(m_wnd.GetGraphRect(), CRect(5, 5, 205, 205));
    for (int i = 0; i < m_wnd.GetCount(); ++i) {
        const CPoint p = m_wnd.GetPlotPoint(i);
        EXPECT_TRUE(p.x >= 5 && p.x <= 205 && p.y >= 5 && p.y <= 205) << i;
    }
    ExpectPoint(0, 5, 205);
    ExpectPoint(4, 205, 5);
    // New samples and the old ones share the new scales.
    m_wnd.SetFocusValue(At(2.5), 10.0);
    ExpectPoint(3, 5, 5 + 75);
}

TEST_F(FocusWnd, DrawsBackgroundsCurveAndLinesAndOnlyBackgroundsWhenCleared)
{
    m_wnd.SetFocusValue(At(0), 10);
    m_wnd.SetFocusValue(At(1), 20);
    m_wnd.SetFocusValue(At(0.5), 12);
    QImage image = m_wnd.grab().toImage();
    // The lambda holds the image by reference, so after the second grab the same calls read the
    // new picture.
    const auto rgb = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(rgb(1, 1), 0xE0E0FFu) << "window background";
    EXPECT_EQ(rgb(104, 104), 0xFFFFFFu) << "graph background";
    EXPECT_EQ(rgb(50, 5), 0xFF0000u) << "best height";
    // The current sample has height 0.5, row 55, and value 12, so its bar reaches from x 5 to 5 +
    // 100 * 2 / 10 = 25.
    EXPECT_EQ(rgb(9, 55), 0xE0E0E0u) << "value bar of the current sample, in a gap of the dotted line";
    EXPECT_EQ(rgb(6, 55), 0x404040u) << "the dotted current height";
    EXPECT_EQ(rgb(5, 105 - 1), 0xC0C0C0u) << "the curve leaves the first point upwards";

    m_wnd.Clear(TRUE);
    EXPECT_EQ(m_wnd.GetCount(), 0);
    image = m_wnd.grab().toImage();
    for (int y = 5; y < 105; ++y)
        for (int x = 5; x < 105; ++x)
            ASSERT_EQ(rgb(x, y), 0xFFFFFFu) << x << "," << y;
}
