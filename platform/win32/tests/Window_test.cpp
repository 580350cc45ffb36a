/*
 * Checks that a window handle leads to its object's rectangles only while that object is
 * registered.
 */
#include <win32/Window.h>

#include <gtest/gtest.h>

namespace {
// The two rectangles differ in size and origin, so a call that returned the wrong one would show.
class FixedWindow : public Win32Window
{
public:
    RECT WindowRect() const override { return RECT{10, 20, 110, 70}; }
    RECT ClientRect() const override { return RECT{0, 0, 96, 40}; }
};
} // namespace

TEST(Win32Window, HandlesNameRegisteredObjectsOnly)
{
    FixedWindow w;
    HWND h = RegisterWindowHandle(&w);
    ASSERT_TRUE(IsWindow(h));
    RECT rc{};
    ASSERT_TRUE(GetWindowRect(h, &rc));
    EXPECT_EQ(rc.left, 10);
    EXPECT_EQ(rc.bottom, 70);
    ASSERT_TRUE(GetClientRect(h, &rc));
    EXPECT_EQ(rc.right, 96);

    UnregisterWindowHandle(h);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(IsWindow(nullptr));
    rc = RECT{1, 2, 3, 4};
    EXPECT_FALSE(GetWindowRect(h, &rc));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    // A failed call leaves the caller's rectangle as it was.
    EXPECT_EQ(rc.left, 1);
    // A new registration never revives an old handle.
    HWND h2 = RegisterWindowHandle(&w);
    EXPECT_NE(h2, h);
    UnregisterWindowHandle(h2);
}
