#include "CLQWindowPos.h"

#include "RegistryFixture.h"
#include "WindowPlacementAccess.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace {

// Windows played by the test: a placement per window, and whether it still exists.
struct FakeWindow
{
    WINDOWPLACEMENT wp{};
    bool alive = true;
    int moves = 0;
};
std::map<CWnd*, FakeWindow> g_windows;

CWnd* makeWindow(int id, WINDOWPLACEMENT wp)
{
    auto* w = reinterpret_cast<CWnd*>(static_cast<std::uintptr_t>(0x1000 + id * 16));
    g_windows[w] = FakeWindow{wp, true, 0};
    return w;
}

class CLQWindowPosTest : public TempRegistry
{
protected:
    void SetUp() override
    {
        TempRegistry::SetUp();
        m_saved = lqbase::windowPlacementAccess();
        lqbase::windowPlacementAccess() = {[](CWnd* w, WINDOWPLACEMENT* wp) -> BOOL {
                                               auto it = g_windows.find(w);
                                               if (it == g_windows.end() || !it->second.alive)
                                                   return FALSE;
                                               *wp = it->second.wp;
                                               return TRUE;
                                           },
                                           [](CWnd* w, const WINDOWPLACEMENT* wp) -> BOOL {
                                               auto it = g_windows.find(w);
                                               if (it == g_windows.end() || !it->second.alive)
                                                   return FALSE;
                                               it->second.wp = *wp;
                                               ++it->second.moves;
                                               return TRUE;
                                           }};
    }
    void TearDown() override
    {
        lqbase::windowPlacementAccess() = m_saved;
        LQF_SetGlobalWindowPosRegSection(static_cast<CLQRegistry::LQHKey>(0), "");
        g_windows.clear();
        TempRegistry::TearDown();
    }

    lqbase::WindowPlacementAccess m_saved{};
};

WINDOWPLACEMENT maximised()
{
    WINDOWPLACEMENT wp{};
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
    const BYTE head[16] = {44, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(std::memcmp(bytes, head, sizeof head), 0);
    EXPECT_EQ(bytes[40], 0x6C); // bottom 620 = 0x26C
    EXPECT_EQ(bytes[41], 0x02);
    const WINDOWPLACEMENT back = win32::loadWindowPlacement(bytes);
    EXPECT_EQ(back.showCmd, SW_SHOWMAXIMIZED);
    EXPECT_EQ(back.rcNormalPosition.right, 810);
    EXPECT_EQ(back.ptMaxPosition.y, -8);
}

TEST_F(CLQWindowPosTest, NothingLoadsBeforeTheProcessWideKeyIsSet)
{
    CWnd* w = makeWindow(1, maximised());
    CLQWindowPos pos(w);
    pos.SaveWindowPos("Main");
    EXPECT_EQ(pos.LoadWindowPos("Main"), 0);
    EXPECT_EQ(g_windows[w].moves, 0);
}

TEST_F(CLQWindowPosTest, SavedPlacementRestoresWithItsShowCommand)
{
    LQF_SetGlobalWindowPosRegSection(CLQRegistry::HKeyCurrentUser, "SOFTWARE\\Maker\\Product\\WindowPos");
    CWnd* w = makeWindow(1, maximised());
    CLQWindowPos(w).SaveWindowPos("Main");

    CLQRegistry reg;
    ASSERT_EQ(reg.OpenKey(CLQRegistry::HKeyCurrentUser, "SOFTWARE\\Maker\\Product\\WindowPos"), 1);
    EXPECT_EQ(reg.GetValue("Main", nullptr, 0), 44);

    g_windows[w].wp = WINDOWPLACEMENT{44, 0, SW_SHOWNORMAL, {}, {}, {0, 0, 100, 100}};
    CLQWindowPos pos(w);
    EXPECT_EQ(pos.LoadWindowPos("Main"), 1);
    EXPECT_EQ(g_windows[w].wp.showCmd, SW_SHOWMAXIMIZED);
    EXPECT_EQ(g_windows[w].wp.rcNormalPosition.right, 810);
    EXPECT_EQ(pos.GetPlacement().rcNormalPosition.bottom, 620);
}

TEST_F(CLQWindowPosTest, GoneWindowsAndWrongSizedValuesChangeNothing)
{
    CWnd* w = makeWindow(2, maximised());
    g_windows[w].alive = false;
    CLQWindowPos(w).SaveWindowPos(CLQRegistry::HKeyCurrentUser, "SOFTWARE\\P", "Dlg");
    CLQRegistry reg;
    EXPECT_EQ(reg.OpenKey(CLQRegistry::HKeyCurrentUser, "SOFTWARE\\P"), 0);

    g_windows[w].alive = true;
    ASSERT_EQ(reg.CreateKey(CLQRegistry::HKeyCurrentUser, "SOFTWARE\\P"), 1);
    const BYTE shortValue[40] = {};
    ASSERT_EQ(reg.SetValue("Dlg", shortValue, 40), 1);
    CLQWindowPos pos(w);
    EXPECT_EQ(pos.LoadWindowPos(CLQRegistry::HKeyCurrentUser, "SOFTWARE\\P", "Dlg"), 0);
    EXPECT_EQ(pos.LoadWindowPos(CLQRegistry::HKeyCurrentUser, "SOFTWARE\\P", "Missing"), 0);
    EXPECT_EQ(g_windows[w].moves, 0);
    EXPECT_EQ(pos.GetPlacement().showCmd, SW_SHOW);
}

} // namespace
