/*
 * Checks that CLQMessageOnlyWnd creates a window below HWND_MESSAGE that stays invisible even
 * after ShowWindow, still answers messages sent to its handle and disappears with its C++ object.
 */
#include <lqbase/CLQMessageOnlyWnd.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

TEST(MessageOnlyWnd, IsAHiddenWindowReachedOnlyByItsHandle)
{
    lqtest::TestApp();
    // Declared outside the inner block so that the handle can still be tested after wnd is
    // destroyed.
    HWND h = nullptr;
    {
        CLQMessageOnlyWnd wnd;
        ASSERT_NE(wnd.Create(), 0);
        h = wnd.m_hWnd;
        EXPECT_TRUE(IsWindow(h));
        EXPECT_FALSE(IsWindowVisible(h));
        EXPECT_NE(GetParent(h), GetDesktopWindow());
        EXPECT_EQ(GetParent(h), HWND_MESSAGE);
        wnd.ShowWindow(SW_SHOW);
        EXPECT_FALSE(wnd.isVisible());
        EXPECT_EQ(wnd.windowTitle(), QStringLiteral("LQ Message Window"));
        EXPECT_STREQ(wnd.GetRuntimeClass()->m_lpszClassName, "CLQMessageOnlyWnd");
        EXPECT_EQ(wnd.GetRuntimeClass()->m_pBaseClass, RUNTIME_CLASS(CWnd));
        EXPECT_EQ(RUNTIME_CLASS(CLQMessageOnlyWnd)->CreateObject(), nullptr);
        EXPECT_EQ(SendMessageA(h, WM_NULL, 0, 0), 0);
    }
    EXPECT_FALSE(IsWindow(h));
}
