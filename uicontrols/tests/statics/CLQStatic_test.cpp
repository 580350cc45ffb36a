/*
 * Checks the colours, font scaling and tool tips of several static controls under a shown popup.
 * The colour tests call CtlColor directly: its result says whether the control overrides the
 * defaults, and the colours come back in the structure passed in. That structure is reused between
 * calls, so a check of its fields counts only after a call that filled them.
 */
#include <lquiex/CLQStatic.h>

#include <lquiex/CLQResizeStatic.h>
#include <lquiex/CLQStaticTrans.h>
#include <lquiex/CLQToolTipEx.h>

#include <testsupport/TestApp.h>

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

class Statics : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.Create(nullptr, "parent", WS_POPUP, RECT{0, 0, 400, 300}, nullptr, 0));
        m_parent.show();
    }
    // Declared ahead of the parent window, because the application object must exist before a
    // widget is constructed.
    struct App
    {
        App() { lqtest::TestApp(); }
    } m_app;
    CWnd m_parent;
};

} // namespace

TEST_F(Statics, BackgroundColourAndBrush)
{
    CLQStatic label;
    ASSERT_TRUE(label.Create("Text", WS_VISIBLE, RECT{0, 0, 60, 20}, &m_parent, 1));
    CStatic::CtlColors colors{0, 0};
    EXPECT_FALSE(label.CtlColor(colors)); // no colour: the default
    label.SetBKColor(RGB(255, 0, 0));
    ASSERT_TRUE(label.CtlColor(colors));
    EXPECT_EQ(colors.background, RGB(255, 0, 0));
    const HBRUSH first = label.GetBackgroundBrush();
    label.SetBKColor(RGB(255, 0, 0));
    label.CtlColor(colors);
    EXPECT_EQ(label.GetBackgroundBrush(), first); // the same colour reuses the brush
    // The pixel lies near the lower right corner of the 60 x 20 label, away from the text, so it
    // shows the background.
    EXPECT_EQ(label.grab().toImage().pixel(58, 18) | 0xFF000000u, qRgb(255, 0, 0));

    label.SetTipText("first\nsecond");
    EXPECT_EQ(label.toolTip(), "first\nsecond");
    label.EnableToolTips(FALSE);
    EXPECT_TRUE(label.toolTip().isEmpty());
}

TEST_F(Statics, ResizeAndTransparentColours)
{
    CLQResizeStatic readout;
    ASSERT_TRUE(readout.Create("12.5", WS_VISIBLE, RECT{0, 0, 100, 20}, &m_parent, 2));
    CStatic::CtlColors colors{0, 0};
    readout.SetBKColor(RGB(0, 0, 0));
    EXPECT_FALSE(readout.CtlColor(colors)); // colours need both
    readout.SetTextColor(RGB(0, 255, 0));
    ASSERT_TRUE(readout.CtlColor(colors));
    EXPECT_EQ(colors.text, RGB(0, 255, 0));

    readout.EnableResizeFont(TRUE);
    // The base height belongs to the 100 x 20 size at which resizing was switched on, and later
    // sizes are measured against it.
    const int base = readout.GetBaseFontHeight();
    ASSERT_GT(base, 0);
    // The width grows by 300 / 100 = 3 and the height by 40 / 20 = 2. The smaller ratio decides,
    // so the text fits both ways.
    readout.MoveWindow(0, 0, 300, 40); // height ratio 2 is the smaller
    EXPECT_EQ(QFontInfo(readout.font()).pixelSize(), base * 2);
    readout.MoveWindow(0, 0, 50, 10); // smaller than the base: the base height
    EXPECT_EQ(QFontInfo(readout.font()).pixelSize(), base);

    CLQStaticTrans trans;
    ASSERT_TRUE(trans.Create("t", WS_VISIBLE, RECT{0, 50, 60, 70}, &m_parent, 3));
    trans.SetTextColor(RGB(1, 2, 3));
    // Unlike the resizing static, this one needs no background colour: a text colour is enough,
    // and the background is reported as CLR_NONE until one is set.
    ASSERT_TRUE(trans.CtlColor(colors));
    EXPECT_EQ(colors.text, RGB(1, 2, 3));
    EXPECT_EQ(colors.background, CStatic::CLR_NONE);
    trans.SetBackColor(RGB(9, 9, 9));
    trans.CtlColor(colors);
    EXPECT_EQ(colors.background, RGB(9, 9, 9));
}

TEST_F(Statics, ToolTipShowsOnceAndNeverBlank)
{
    CLQToolTipEx tip;
    ASSERT_TRUE(tip.Create(&m_parent));
    // Text of spaces alone counts as blank, just like empty text, since trailing spaces are
    // trimmed.
    for (const char* blank : {"", "   "}) {
        tip.SetText(blank);
        EXPECT_FALSE(tip.Show(CPoint(10, 10))) << '"' << blank << '"';
        EXPECT_FALSE(tip.isVisible());
    }
    tip.SetText("100  ");
    EXPECT_EQ(tip.GetText(), "100");
    EXPECT_TRUE(tip.Show(CPoint(50, 20)));
    EXPECT_TRUE(tip.isVisible());
    EXPECT_FALSE(tip.Show(CPoint(60, 20))); // shown already
    // Read after the refused second Show, so it also proves that the tip kept its first position.
    const QRect g = tip.geometry();
    const QPoint at = m_parent.mapToGlobal(QPoint(50, 20));
    EXPECT_EQ(g.top(), at.y() + 1);
    // The tip is centred on the point. One pixel of tolerance covers the rounding of a halved
    // width.
    EXPECT_LE(std::abs(g.center().x() - at.x()), 1);
    // Closing resets the shown state, so the next Show succeeds.
    tip.Close();
    EXPECT_FALSE(tip.IsShown());
    EXPECT_TRUE(tip.Show(CPoint(60, 20)));
}
