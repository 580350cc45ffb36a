/*
 * Checks monitor lookup, display modes, rectangle placement and device contexts through
 * CLQMultiMonitor and CLQMonitor. Each test makes sure the application exists, takes the primary
 * monitor and derives its expected values from what that monitor reports, so no screen size is
 * assumed. Centring moves a rectangle or window and leaves its size alone.
 */
#include <lqbase/CLQMonitor.h>
#include <lqbase/CLQMultiMonitor.h>

#include <gdi/DeviceContext.h>
#include <mfc/Exceptions.h>
#include <mfcwnd/CWnd.h>

#include <testsupport/TestApp.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

TEST(Monitor, TheOffscreenScreenIsOneMonitorWithItsCurrentMode)
{
    lqtest::TestApp();
    CLQMultiMonitor all;
    ASSERT_GE(all.GetCount(), 1);
    EXPECT_EQ(CLQMultiMonitor::GetMonitorCount(), all.GetCount());
    // Valid indexes run from 0 to the count minus one, so the count itself is the first one
    // refused.
    EXPECT_THROW(all.GetMonitor(all.GetCount()), CInvalidArgException);
    CLQMonitor primary = CLQMultiMonitor::GetPrimaryMonitor();
    EXPECT_TRUE(primary.IsMonitor());
    EXPECT_EQ(primary.IsPrimaryMonitor(), 1);
    EXPECT_EQ(CLQMonitor::IsMonitor(nullptr), 0);
    RECT r;
    primary.GetMonitorRect(&r);
    EXPECT_GT(r.right - r.left, 0);
    RECT virt;
    CLQMultiMonitor::GetVirtualDesktopRect(&virt);
    EXPECT_LE(virt.left, r.left);
    EXPECT_GE(virt.right, r.right);
    EXPECT_TRUE(CLQMultiMonitor::IsOnScreen(POINT{r.left, r.top}));
    EXPECT_FALSE(CLQMultiMonitor::IsOnScreen(POINT{r.right + 100000, r.top}));
    // A point off the screen is no error here: the lookup still gives a monitor, where IsOnScreen
    // says no.
    EXPECT_EQ(CLQMultiMonitor::GetNearestMonitor(POINT{r.right + 100000, r.top}), primary);
    ASSERT_GE(primary.GetDisplaySettingCount(), 1);
}

TEST(Monitor, DisplayModesAreNeverSwitched)
{
    lqtest::TestApp();
    CLQMonitor m = CLQMultiMonitor::GetPrimaryMonitor();
    ASSERT_GE(m.GetDisplaySettingCount(), 1);
    DEVMODEA current = m.GetDisplaySetting(0);
    // No real mode is 1 by 1, so the search has to fall back to the closest one, which has the
    // current width.
    const DEVMODEA nearest = m.FindNearestDisplaySetting(1, 1, 8, 1);
    EXPECT_EQ(nearest.dmPelsWidth, current.dmPelsWidth);
    // The answer is 0 for the current mode, for a different one and for the call by index alike,
    // and setting 0 keeps its width throughout.
    EXPECT_EQ(m.ChangeDisplaySettings(&current, 0), 0);
    DEVMODEA other = current;
    other.dmPelsWidth += 16;
    EXPECT_EQ(m.ChangeDisplaySettings(&other, CDS_FULLSCREEN), 0);
    EXPECT_EQ(m.ChangeDisplaySettings(0), 0);
    m.RestoreDisplaySettings();
    EXPECT_EQ(m.GetDisplaySetting(0).dmPelsWidth, current.dmPelsWidth);
}

TEST(Monitor, ClipAndCentreKeepTheSize)
{
    lqtest::TestApp();
    CLQMonitor m = CLQMultiMonitor::GetPrimaryMonitor();
    RECT area;
    m.GetMonitorRect(&area);
    const LONG w = area.right - area.left, h = area.bottom - area.top;
    // A 100 by 100 rectangle that sticks out 80 to the right and 20 below. Clipping shifts it by
    // just those amounts, so its left edge goes from right - 20 to right - 100.
    RECT r{area.right - 20, area.bottom - 80, area.right + 80, area.bottom + 20};
    m.ClipRectToMonitor(&r, FALSE);
    EXPECT_EQ(r.left, area.right - 100);
    EXPECT_EQ(r.top, area.bottom - 100);
    EXPECT_EQ(r.right - r.left, 100);
    // This one is 50 wider than the monitor and cannot fit, so its left edge is placed on the
    // monitor's left edge.
    RECT wide{area.left + 5, area.top, area.left + 5 + w + 50, area.top + 10};
    m.ClipRectToMonitor(&wide, FALSE);
    EXPECT_EQ(wide.left, area.left);
    // Odd sizes bring in the integer division: on a monitor 800 wide at 0, the left edge is (800 -
    // 101) / 2 = 349.
    RECT c{0, 0, 101, 51};
    m.CenterRectToMonitor(&c, FALSE);
    EXPECT_EQ(c.left, area.left + (w - 101) / 2);
    EXPECT_EQ(c.top, area.top + (h - 51) / 2);
    EXPECT_EQ(c.bottom - c.top, 51);
}

TEST(Monitor, DeviceContextMapsTheMonitorCornerToTheOrigin)
{
    lqtest::TestApp();
    CLQMonitor m = CLQMultiMonitor::GetPrimaryMonitor();
    RECT area;
    m.GetMonitorRect(&area);
    HDC dc = m.CreateDC();
    ASSERT_NE(dc, nullptr);
    POINT origin{};
    SIZE extent{};
    ASSERT_TRUE(GetViewportOrgEx(dc, &origin));
    ASSERT_TRUE(GetViewportExtEx(dc, &extent));
    // The origin is the negated corner, so drawing uses desktop coordinates: for a monitor
    // starting at x = 1920 the origin is -1920, and x = 1920 lands on device column 0.
    EXPECT_EQ(origin.x, -area.left);
    EXPECT_EQ(origin.y, -area.top);
    EXPECT_EQ(extent.cx, area.right - area.left);
    EXPECT_EQ(extent.cy, area.bottom - area.top);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), area.right - area.left);
    EXPECT_EQ(m.GetBitsPerPixel(), GetDeviceCaps(dc, PLANES) * GetDeviceCaps(dc, BITSPIXEL));
    EXPECT_EQ(static_cast<DWORD>(m.GetBitsPerPixel()), m.GetDisplaySetting(0).dmBitsPerPel);
    // The caller owns the context from CreateDC and has to delete it.
    EXPECT_TRUE(DeleteDC(dc));

    // A default-constructed monitor stands for no monitor and answers with null or 0.
    CLQMonitor none;
    EXPECT_EQ(none.CreateDC(), nullptr);
    EXPECT_EQ(none.GetBitsPerPixel(), 0);
}

TEST(Monitor, CentringAWindowMovesItAndKeepsItsSize)
{
    lqtest::TestApp();
    CLQMonitor m = CLQMultiMonitor::GetPrimaryMonitor();
    // FALSE centres in the whole monitor, TRUE in the work area.
    for (const BOOL workArea : {FALSE, TRUE}) {
        SCOPED_TRACE(workArea);
        RECT area;
        workArea ? m.GetWorkAreaRect(&area) : m.GetMonitorRect(&area);
        CWnd w;
        ASSERT_TRUE(
            w.Create(nullptr, "Window", WS_OVERLAPPED | WS_VISIBLE, RECT{3, 7, 3 + 121, 7 + 61}, nullptr, 0));
        // Pending events are handled before each measurement, so that showing or moving the window
        // has taken effect.
        QCoreApplication::processEvents();
        RECT before;
        ASSERT_TRUE(GetWindowRect(w, &before));
        // The size is measured, not assumed to be the 121 by 61 asked for, because centring
        // depends on the real window size.
        const LONG width = before.right - before.left, height = before.bottom - before.top;
        m.CenterWindowToMonitor(w, workArea);
        QCoreApplication::processEvents();
        RECT after;
        ASSERT_TRUE(GetWindowRect(w, &after));
        EXPECT_EQ(after.left, area.left + (area.right - area.left - width) / 2);
        EXPECT_EQ(after.top, area.top + (area.bottom - area.top - height) / 2);
        EXPECT_EQ(after.right - after.left, width);
        EXPECT_EQ(after.bottom - after.top, height);
    }
    m.CenterWindowToMonitor(nullptr, FALSE); // no window: nothing happens
}
