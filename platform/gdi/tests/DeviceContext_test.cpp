/*
 * Checks that display DCs report the size and depth of what they stand for, and that viewport
 * settings are handed back as stored. The expected monitor figures come from the monitor and
 * display-mode calls and are compared with the DC's device capabilities. For refused device names
 * the last-error code is checked along with the null result.
 */
#include <gdi/DeviceContext.h>

#include <win32/LastError.h>
#include <win32/Monitor.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

TEST(DeviceContext, DisplayDcsOfTheScreenAndOfOneMonitor)
{
    lqtest::TestApp();
    HDC screen = CreateDCA("display", nullptr, nullptr, nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
    EXPECT_TRUE(DeleteDC(screen));

    MONITORINFOEXA info{};
    // GetMonitorInfoA tells the EX form from the plain one by this size, and only the EX form has
    // the szDevice used below.
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetMonitorInfoA(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY),
                                reinterpret_cast<MONITORINFO*>(&info)));
    DEVMODEA mode{};
    ASSERT_TRUE(EnumDisplaySettingsA(info.szDevice, ENUM_CURRENT_SETTINGS, &mode));
    HDC dc = CreateDCA("DISPLAY", info.szDevice, nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), static_cast<int>(mode.dmPelsWidth));
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), static_cast<int>(mode.dmPelsHeight));
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), static_cast<int>(mode.dmBitsPerPel));
    EXPECT_TRUE(DeleteDC(dc));

    for (const char* device : {"", "no such monitor"}) {
        // Cleared first, so the code read afterwards must come from this call.
        SetLastError(0);
        EXPECT_EQ(CreateDCA("DISPLAY", device, nullptr, nullptr), nullptr) << device;
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    }
    EXPECT_EQ(CreateDCA("WINSPOOL", nullptr, nullptr, nullptr), nullptr);
}

TEST(DeviceContext, ViewportIsKeptAsSet)
{
    HDC dc = CreateCompatibleDC(nullptr);
    POINT origin{};
    SIZE extent{};
    ASSERT_TRUE(GetViewportOrgEx(dc, &origin));
    ASSERT_TRUE(GetViewportExtEx(dc, &extent));
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(extent.cx, 1);
    EXPECT_EQ(extent.cy, 1);

    POINT previous{};
    // The out parameter receives the origin held before the call, here 0 rather than -1920.
    ASSERT_TRUE(SetViewportOrgEx(dc, -1920, 40, &previous));
    EXPECT_EQ(previous.x, 0);
    SIZE previousExtent{};
    ASSERT_TRUE(SetViewportExtEx(dc, 1280, 1024, &previousExtent));
    EXPECT_EQ(previousExtent.cx, 1);
    EXPECT_FALSE(SetViewportExtEx(dc, 0, 1024, nullptr)); // a zero extent is refused, the old one stays
    // Read after the refused call, so 1280 below shows that the zero did not get through.
    ASSERT_TRUE(GetViewportOrgEx(dc, &origin));
    ASSERT_TRUE(GetViewportExtEx(dc, &extent));
    EXPECT_EQ(origin.x, -1920);
    EXPECT_EQ(origin.y, 40);
    EXPECT_EQ(extent.cx, 1280);
    EXPECT_EQ(extent.cy, 1024);
    EXPECT_TRUE(DeleteDC(dc));

    EXPECT_FALSE(SetViewportOrgEx(nullptr, 0, 0, nullptr));
    EXPECT_FALSE(GetViewportExtEx(dc, &extent)); // deleted
}
