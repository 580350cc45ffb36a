/*
 * Tests saving a window's placement to the registry and restoring it from there. A placement is
 * stored as a fixed 44-byte record under a value name, either in a section set once for the
 * process or in a key given with the call. Loading returns 1 only if a usable record was found and
 * applied; otherwise the window and the object's own placement stay as they were. Events are
 * processed after changes to a window, so that its state has settled before it is compared.
 */
#include <lqbase/CLQWindowPos.h>

#include <mfcwnd/CWnd.h>

#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr const char* kSection = "SOFTWARE\\Maker\\Product\\WindowPos";

// Gives each test a temporary registry and a Qt application, and clears the process-wide section
// afterwards.
class CLQWindowPosTest : public lqtest::TempRegistry
{
protected:
    void SetUp() override
    {
        lqtest::TempRegistry::SetUp();
        lqtest::TestApp();
    }
    void TearDown() override
    {
        // The section outlives a test; left set, it would break the test that expects no section.
        LQF_SetGlobalWindowPosRegSection(static_cast<CLQRegistry::LQHKey>(0), "");
        lqtest::TempRegistry::TearDown();
    }

    // A shown top-level window at `r` whose events have been handled.
    static void open(CWnd& w, RECT r)
    {
        // On failure this leaves only the helper, not the calling test.
        ASSERT_TRUE(w.Create(nullptr, "Window", WS_OVERLAPPED | WS_VISIBLE, r, nullptr, 0));
        QCoreApplication::processEvents();
    }
    // Right and bottom are exclusive, so {30, 40, 430, 340} becomes 400 by 300 at (30, 40).
    static QRect rectOf(RECT r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }
};

WINDOWPLACEMENT maximised()
{
    WINDOWPLACEMENT wp{};
    // The stored size: three 4-byte numbers, two points of 8 bytes and a rectangle of 16.
    wp.length = 44;
    wp.flags = 2;
    wp.showCmd = SW_SHOWMAXIMIZED;
    wp.ptMinPosition = {-1, -1};
    wp.ptMaxPosition = {-8, -8};
    wp.rcNormalPosition = {10, 20, 810, 620};
    return wp;
}

TEST(CLQWindowPosLayout, DefaultsAndStoredBytes)
{
    CLQWindowPos pos(nullptr);
    EXPECT_EQ(pos.GetPlacement().length, 44u);
    EXPECT_EQ(pos.GetPlacement().flags, 0u);
    EXPECT_EQ(pos.GetPlacement().showCmd, SW_SHOW);

    BYTE bytes[44];
    win32::storeWindowPlacement(maximised(), bytes);
    // Little-endian length, flags and show command, then the first half of the minimised position,
    // -1.
    const BYTE head[16] = {44, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(std::memcmp(bytes, head, sizeof head), 0);
    // The bottom edge is the last field, at offset 12 + 8 + 8 + 12 = 40.
    EXPECT_EQ(bytes[40], 0x6C); // bottom 620 = 0x26C
    EXPECT_EQ(bytes[41], 0x02);
    const WINDOWPLACEMENT back = win32::loadWindowPlacement(bytes);
    EXPECT_EQ(back.showCmd, SW_SHOWMAXIMIZED);
    EXPECT_EQ(back.rcNormalPosition.right, 810);
    EXPECT_EQ(back.ptMaxPosition.y, -8);
}

TEST_F(CLQWindowPosTest, NothingLoadsBeforeTheProcessWideKeyIsSet)
{
    CWnd w;
    open(w, RECT{30, 40, 330, 240});
    CLQWindowPos pos(&w);
    pos.SaveWindowPos("Main");
    EXPECT_EQ(pos.LoadWindowPos("Main"), 0);
    EXPECT_EQ(w.geometry(), QRect(30, 40, 300, 200));
    CLQRegistry reg;
    // The save wrote nothing either: the key does not exist.
    EXPECT_EQ(reg.OpenKey(CLQRegistry::HKeyCurrentUser, kSection), 0);
}

TEST_F(CLQWindowPosTest, SavedPlacementRestoresWithItsShowCommand)
{
    LQF_SetGlobalWindowPosRegSection(CLQRegistry::HKeyCurrentUser, kSection);
    {
        CWnd w;
        open(w, RECT{30, 40, 430, 340});
        // Maximised before saving, so the record must hold the normal rectangle and not the
        // enlarged one.
        w.ShowWindow(SW_SHOWMAXIMIZED);
        QCoreApplication::processEvents();
        ASSERT_TRUE(w.isMaximized());
        CLQWindowPos(&w).SaveWindowPos("Main");
    }
    CLQRegistry reg;
    ASSERT_EQ(reg.OpenKey(CLQRegistry::HKeyCurrentUser, kSection), 1);
    BYTE stored[44];
    ASSERT_EQ(reg.GetValue("Main", stored, sizeof stored), 44);
    const WINDOWPLACEMENT wp = win32::loadWindowPlacement(stored);
    EXPECT_EQ(wp.length, 44u);
    EXPECT_EQ(wp.showCmd, SW_SHOWMAXIMIZED);
    EXPECT_EQ(rectOf(wp.rcNormalPosition), QRect(30, 40, 400, 300));

    CWnd w;
    // Opened elsewhere and smaller, so a load that did nothing would be noticed.
    open(w, RECT{0, 0, 100, 100});
    CLQWindowPos pos(&w);
    EXPECT_EQ(pos.LoadWindowPos("Main"), 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.isMaximized());
    EXPECT_EQ(w.normalGeometry(), QRect(30, 40, 400, 300));
    EXPECT_EQ(pos.GetPlacement().showCmd, SW_SHOWMAXIMIZED);

    // A normal window comes back where it was, and restoring leaves the maximised state.
    w.ShowWindow(SW_RESTORE);
    w.setGeometry(50, 60, 200, 150);
    QCoreApplication::processEvents();
    // This overload names its own key and does not depend on the section set above.
    pos.SaveWindowPos(CLQRegistry::HKeyCurrentUser, "SOFTWARE\\P", "Dlg");
    w.setGeometry(0, 0, 100, 100);
    EXPECT_EQ(pos.LoadWindowPos(CLQRegistry::HKeyCurrentUser, "SOFTWARE\\P", "Dlg"), 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.isMaximized());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.geometry(), QRect(50, 60, 200, 150));
}

TEST_F(CLQWindowPosTest, GoneWindowsAndDamagedValuesChangeNothing)
{
    CWnd w;
    open(w, RECT{30, 40, 330, 240});
    // The CWnd object lives on without a window, so the save below must not even create the key.
    w.DestroyWindow();
    CLQWindowPos(&w).SaveWindowPos(CLQRegistry::HKeyCurrentUser, "SOFTWARE\\P", "Dlg");
    CLQRegistry reg;
    EXPECT_EQ(reg.OpenKey(CLQRegistry::HKeyCurrentUser, "SOFTWARE\\P"), 0);

    CWnd live;
    open(live, RECT{30, 40, 330, 240});
    ASSERT_EQ(reg.CreateKey(CLQRegistry::HKeyCurrentUser, "SOFTWARE\\P"), 1);
    // Four bytes short of a full record.
    const BYTE shortValue[40] = {};
    ASSERT_EQ(reg.SetValue("Short", shortValue, 40), 1);
    BYTE bytes[44];
    WINDOWPLACEMENT bad = maximised();
    // Full size, but the length field inside is wrong.
    bad.length = 0;
    win32::storeWindowPlacement(bad, bytes);
    ASSERT_EQ(reg.SetValue("Length", bytes, 44), 1);
    bad = maximised();
    // Right and bottom lie before left and top.
    bad.rcNormalPosition = {500, 500, 100, 100};
    win32::storeWindowPlacement(bad, bytes);
    ASSERT_EQ(reg.SetValue("Inverted", bytes, 44), 1);

    CLQWindowPos pos(&live);
    for (const char* name : {"Short", "Length", "Inverted", "Missing"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(pos.LoadWindowPos(CLQRegistry::HKeyCurrentUser, "SOFTWARE\\P", name), 0);
        EXPECT_EQ(live.geometry(), QRect(30, 40, 300, 200));
        EXPECT_FALSE(live.isMaximized());
        // Still the default from construction: a refused record is not kept in the object.
        EXPECT_EQ(pos.GetPlacement().showCmd, SW_SHOW);
    }
}

} // namespace
