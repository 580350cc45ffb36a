#include "LQClientRect.h"
#include "LQClientRectF.h"
#include "LQWindowRect.h"
#include "LQWindowRectF.h"

#include <mfc/CWnd.h>
#include <win32/Window.h>

#include <gtest/gtest.h>

namespace {
// A window whose outer rectangle lies with its right edge left of its left edge, as a window system may
// report it mid-move: the rectangle keeps the raw values.
class TestWindow : public Win32Window
{
public:
    RECT WindowRect() const override { return RECT{100, 50, 90, 80}; }
    RECT ClientRect() const override { return RECT{0, 0, 64, 48}; }
};
} // namespace

TEST(LQWindowRect, ReadsTheWindowSystemWithoutNormalising)
{
    TestWindow window;
    CWnd wnd;
    wnd.m_hWnd = RegisterWindowHandle(&window);

    const LQWindowRect outer(wnd.m_hWnd);
    EXPECT_EQ(outer.X, 100);
    EXPECT_EQ(outer.Width, -10);
    EXPECT_EQ(outer.Height, 30);
    const LQClientRectF client(&wnd);
    EXPECT_EQ(client.Width, 64.0f);
    EXPECT_EQ(client.X, 0.0f);
    const LQRect copy(outer); // copies through the normalising copy constructor
    EXPECT_EQ(copy.X, 90);
    EXPECT_EQ(copy.Width, 10);

    UnregisterWindowHandle(wnd.m_hWnd);
    EXPECT_TRUE(LQWindowRectF(wnd.m_hWnd).IsRectNull());
    EXPECT_TRUE(LQClientRect(static_cast<const CWnd*>(nullptr)).IsRectNull());
    EXPECT_TRUE(LQWindowRect(static_cast<HWND>(nullptr)).IsRectNull());
}
