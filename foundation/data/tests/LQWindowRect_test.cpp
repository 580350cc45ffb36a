#include <lqdata/LQClientRect.h>
#include <lqdata/LQClientRectF.h>
#include <lqdata/LQWindowRect.h>
#include <lqdata/LQWindowRectF.h>

#include <mfcwnd/CWnd.h>
#include <win32/Message.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

namespace {
// A window whose outer rectangle lies with its right edge left of its left edge, as a window system may
// report it mid-move: the rectangle keeps the raw values.
class TestWindow : public MessageTarget
{
public:
    LRESULT WindowProc(UINT, WPARAM, LPARAM) override { return 0; }
    bool TargetRect(RECT* rc) const override
    {
        *rc = RECT{100, 50, 90, 80};
        return true;
    }
    bool TargetClientRect(RECT* rc) const override
    {
        *rc = RECT{0, 0, 64, 48};
        return true;
    }
};
} // namespace

TEST(LQWindowRect, ReadsTheWindowSystemWithoutNormalising)
{
    // CWnd is a widget: it needs the application object.
    lqtest::TestApp();
    TestWindow window;
    const HWND hwnd = CreateMessageHandle(&window, nullptr);

    const LQWindowRect outer(hwnd);
    EXPECT_EQ(outer.X, 100);
    EXPECT_EQ(outer.Width, -10);
    EXPECT_EQ(outer.Height, 30);
    const LQClientRectF client(hwnd);
    EXPECT_EQ(client.Width, 64.0f);
    EXPECT_EQ(client.X, 0.0f);
    const LQRect copy(outer); // copies through the normalising copy constructor
    EXPECT_EQ(copy.X, 90);
    EXPECT_EQ(copy.Width, 10);

    DestroyWindow(hwnd);
    EXPECT_TRUE(LQWindowRectF(hwnd).IsRectNull());
    EXPECT_TRUE(LQClientRect(static_cast<const CWnd*>(nullptr)).IsRectNull());
    EXPECT_TRUE(LQWindowRect(static_cast<HWND>(nullptr)).IsRectNull());
}
