// The tab client of an MDI frame: the frame's child frames are its tabs.

#include <lqui/LQUiTabClientWnd.h>

#include <mfcwnd/CMDIFrameWnd.h>

#include <testsupport/TestApp.h>

#include <QMdiArea>

#include <gtest/gtest.h>

namespace {

TEST(LQUiTabClientWnd, AnMdiFramesChildFramesBecomeItsTabs)
{
    lqtest::TestApp();
    CMDIFrameWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "main", WS_OVERLAPPED, RECT{0, 0, 500, 400}));
    LQUiTabClientWnd client;
    ASSERT_TRUE(client.Attach(&frame));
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

} // namespace
