// The tab client of an MDI frame: the frame's child frames are its tabs.

#include <lqui/LQUiTabClientWnd.h>

#include <mfcwnd/CMDIFrameWnd.h>

#include <testsupport/TestApp.h>

#include <win32/WindowInput.h>

#include <QApplication>
#include <QMdiArea>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The child frames name only the frame as their parent, yet they land in the attached client. The
// newest child is the active one, and destroying it hands activation back to the remaining child.
TEST(LQUiTabClientWnd, AnMdiFramesChildFramesBecomeItsTabs)
{
    lqtest::TestApp();
    CMDIFrameWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "main", WS_OVERLAPPED, RECT{0, 0, 500, 400}));
    LQUiTabClientWnd client;
    ASSERT_TRUE(client.Attach(&frame));
    // Attaching twice is refused, and the first attachment stays in force for the children created
    // below.
    EXPECT_FALSE(client.Attach(&frame));
    CMDIChildWnd first;
    CMDIChildWnd second;
    ASSERT_TRUE(first.Create(nullptr, "first", WS_VISIBLE, RECT{0, 0, 100, 100}, &frame));
    ASSERT_TRUE(second.Create(nullptr, "second", WS_VISIBLE, RECT{0, 0, 100, 100}, &frame));
    EXPECT_EQ(frame.GetMDIClient(), client.GetMdiArea());
    EXPECT_EQ(client.GetItemCount(), 2);
    EXPECT_EQ(frame.MDIGetActive(), &second);
    second.MDIDestroy();
    EXPECT_EQ(client.GetItemCount(), 1);
    EXPECT_EQ(frame.MDIGetActive(), &first);
}

// Keeps the points of the tab client's clicks and answers with `take`.
class ClickFrame : public CMDIFrameWnd
{
public:
    // The return value is the frame's verdict: nonzero takes the press, zero leaves it to the
    // tabs.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == LQUI_TABCLIENT_CLICK) {
            // These macros keep the sign of the packed coordinates, so points left of or above the
            // client stay negative.
            points.emplace_back(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return take;
        }
        return CMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
    LRESULT take = 0;
    std::vector<CPoint> points;
};

TEST(LQUiTabClientWnd, APressOnTheTabsIsToldToTheFrameWhichMayTakeIt)
{
    lqtest::TestApp();
    ClickFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "main", WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, 500, 400}));
    LQUiTabClientWnd client;
    ASSERT_TRUE(client.Attach(&frame));
    CMDIChildWnd first;
    CMDIChildWnd second;
    ASSERT_TRUE(first.Create(nullptr, "first", WS_VISIBLE, RECT{0, 0, 100, 100}, &frame));
    ASSERT_TRUE(second.Create(nullptr, "second", WS_VISIBLE, RECT{0, 0, 100, 100}, &frame));
    QApplication::processEvents();
    QTabBar* tabs = client.GetTabBar();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    const QPoint onFirst = tabs->tabRect(0).center();
    // The click is aimed in tab bar coordinates, but HitTest and the frame's message use those of
    // the client, hence the mapping.
    const QPoint inClient = tabs->mapTo(&client, onFirst);
    EXPECT_EQ(client.HitTest(CPoint(inClient.x(), inClient.y())), 0);
    EXPECT_EQ(client.HitTest(CPoint(-5, -5)), -1);

    frame.take = 1;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, onFirst);
    // A full click is a press and a release, yet the frame hears of it once.
    ASSERT_EQ(frame.points.size(), 1u);
    EXPECT_EQ(frame.points[0], CPoint(inClient.x(), inClient.y()));
    EXPECT_EQ(frame.MDIGetActive(), &second) << "a taken press changes no tab";
    // With zero as the answer, the same click is reported again and now also switches from the
    // second tab to the first.
    frame.take = 0;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, onFirst);
    EXPECT_EQ(frame.points.size(), 2u);
    EXPECT_EQ(frame.MDIGetActive(), &first);
}

} // namespace
