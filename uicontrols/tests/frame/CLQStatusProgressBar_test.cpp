/*
 * Checks a progress bar that places itself over a pane of the main window's status bar. The
 * fixture builds a frame with a two-pane status bar and makes it the main window first, because
 * the bars are given a pane index but no parent. The tests then compare the bar's rectangle with
 * the pane's, follow position, range and step through their setters, and see what Clear leaves in
 * the panes. The last test makes the calls with a main window that has no status bar.
 */
#include <lquiex/CLQStatusProgressBar.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/CFrameWnd.h>
#include <mfcwnd/CStatusBar.h>

#include <testsupport/TestApp.h>

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

// A main frame with a status bar of a message pane and one more pane.
class StatusFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        ASSERT_TRUE(frame.Create(nullptr, "main", WS_OVERLAPPED, RECT{0, 0, 400, 200}));
        ASSERT_TRUE(status.Create(&frame));
        const UINT panes[] = {ID_SEPARATOR, ID_SEPARATOR};
        ASSERT_TRUE(status.SetIndicators(panes, 2));
        status.SetPaneInfo(1, ID_SEPARATOR, SBPS_NORMAL, 120);
        status.SetPaneText(0, "message");
        status.SetPaneText(1, "pane one");
        AfxSetMainWnd(&frame);
        frame.show();
    }
    void TearDown() override { AfxSetMainWnd(nullptr); }

    CRect BarRect(CLQStatusProgressBar& bar)
    {
        RECT r;
        // Moves only the top left corner to status bar coordinates and rebuilds the rest from
        // width and height, so the result compares directly with GetItemRect.
        bar.GetWindowRect(&r);
        CRect rect(r);
        POINT topLeft{rect.left, rect.top};
        status.ScreenToClient(&topLeft);
        return CRect(topLeft.x, topLeft.y, topLeft.x + rect.Width(), topLeft.y + rect.Height());
    }

    struct App
    {
        App() { lqtest::TestApp(); }
    } app;
    CFrameWnd frame;
    CStatusBar status;
};

} // namespace

TEST_F(StatusFrame, EmptyLabelAtFullSizeFillsThePaneLessATenthAboveAndBelow)
{
    CLQStatusProgressBar bar("", 100, 50, TRUE, 0);
    ASSERT_NE(bar.m_hWnd, nullptr);
    CRect pane;
    status.GetItemRect(0, &pane);
    const int margin = pane.Height() / 10;
    EXPECT_EQ(BarRect(bar), CRect(pane.left, pane.top + margin, pane.right, pane.bottom - margin));
    // StepIt returns the position from before the call, 0 here, while the position is then 1.
    EXPECT_EQ(bar.StepIt(), 0);
    EXPECT_EQ(bar.GetPos(), 1);
}

TEST_F(StatusFrame, LabelComesFirstAndSizeIsAShareOfWhatIsLeft)
{
    CLQStatusProgressBar bar("Saving", 50, 10, FALSE, 1);
    ASSERT_NE(bar.m_hWnd, nullptr);
    EXPECT_EQ(status.GetPaneText(1), "Saving");
    CRect pane;
    status.GetItemRect(1, &pane);
    const QFontMetrics metrics(status.font());
    const int left = pane.left + metrics.horizontalAdvance("Saving") + 2 * metrics.horizontalAdvance("  ");
    const CRect placed = BarRect(bar);
    EXPECT_EQ(placed.left, left);
    // If left were 60 and the pane ended at 160, size 50 would cut 50 * 100 / 100 = 50 pixels and
    // end the bar at 110.
    EXPECT_EQ(placed.right, pane.right - 50 * (pane.right - left) / 100);
    // Past the pane's whole width the bar shrinks to nothing, never to a negative width.
    EXPECT_TRUE(bar.SetText("A label far wider than the hundred and twenty pixels of this pane"));
    EXPECT_GE(BarRect(bar).Width(), 0);
}

TEST_F(StatusFrame, ClearGivesPaneZeroTheIdleMessageAndOtherPanesTheirText)
{
    CLQStatusProgressBar message("Loading", 100, 10, FALSE, 0);
    CLQStatusProgressBar other("Busy", 100, 10, FALSE, 1);
    EXPECT_EQ(message.SetPos(4), 0);
    message.Clear();
    other.Clear();
    EXPECT_FALSE(message.IsWindowVisible());
    EXPECT_EQ(status.GetPaneText(0), AfxLoadIdleMessage());
    EXPECT_NE(status.GetPaneText(0), "message");
    // The label Busy had taken the place of this text; Clear brings back what SetUp wrote.
    EXPECT_EQ(status.GetPaneText(1), "pane one");
    // Stepping shows the bar again.
    EXPECT_EQ(message.OffsetPos(2), 4);
    EXPECT_TRUE(message.IsWindowVisible());
    message.IncreaseRange(5);
    int lower = 0, upper = 0;
    message.GetRange(lower, upper);
    // The maximum of 10 from the constructor grows by 5.
    EXPECT_EQ(upper, 15);
    // Returns the old step, which is 1 as no step was set before.
    EXPECT_EQ(message.SetStep(3), 1);
}

TEST(CLQStatusProgressBar, WithoutAStatusBarEverythingReturnsZero)
{
    lqtest::TestApp();
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "bare", WS_OVERLAPPED, RECT{0, 0, 100, 100}));
    AfxSetMainWnd(&frame);
    CLQStatusProgressBar bar;
    EXPECT_EQ(bar.Create("x", 100, 10, FALSE, 0), 0);
    EXPECT_EQ(bar.SetRange(0, 10, 1), 0);
    EXPECT_EQ(bar.SetPos(3), 0);
    EXPECT_EQ(bar.StepIt(), 0);
    // The colour setters report CLR_DEFAULT rather than 0 when there is no bar.
    EXPECT_EQ(bar.SetBarColour(RGB(255, 0, 0)), CLR_DEFAULT);
    EXPECT_EQ(bar.SetBkColour(RGB(255, 0, 0)), CLR_DEFAULT);
    EXPECT_FALSE(bar.SetSize(50));
    bar.Clear();
    AfxSetMainWnd(nullptr);
}
