// The frame's command bars and panes: the first start, stored layouts (also an older one without the DXF
// result pane, and damaged ones), the window-layout lock, the full-screen round trip and the toggles.

#include <quendalframe/CGVLMainFrameWnd.h>

#include <quendalpanes/CGVLDiagramWnd.h>

#include "FrameTestScene.h"

#include <gaugeengine/CGEConstructToolManager.h>

#include <lqui/LQUiToolBar.h>

#include <mfcwnd/CCmdUI.h>

#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

using Layouts = FrameTestScene;

UpdateResult Update(CGVLMainFrameWnd& frame, UINT id) { return RunUpdateHandler(frame, id); }

std::set<UINT> ClosedPanes(const CGVLMainFrameWnd& frame)
{
    std::set<UINT> closed;
    const LQUiDockingPaneManager& panes = const_cast<CGVLMainFrameWnd&>(frame).GetPaneManager();
    for (int i = 0; i < panes.GetPaneCount(); ++i)
        if (panes.GetPaneAt(i)->IsClosed())
            closed.insert(panes.GetPaneAt(i)->GetID());
    return closed;
}

bool Tabbed(CGVLMainFrameWnd& frame, UINT pane, UINT with)
{
    QMainWindow* host = frame.GetPaneManager().GetHost();
    const QList<QDockWidget*> group =
        host->tabifiedDockWidgets(frame.GetPaneManager().FindPane(with)->GetDockWidget());
    return group.contains(frame.GetPaneManager().FindPane(pane)->GetDockWidget());
}

std::vector<BYTE> StoredPaneLayout(const CString& root)
{
    CLQRegistry reg;
    std::vector<BYTE> bytes;
    if (!reg.OpenKey(CLQRegistry::HKeyCurrentUser, root + "\\UI_SETTING"))
        return bytes;
    const int size = reg.GetValue("PANE_LAYOUT_VERSION_1.4", nullptr, 0);
    if (size <= 0)
        return bytes;
    bytes.resize(static_cast<std::size_t>(size));
    reg.GetValue("PANE_LAYOUT_VERSION_1.4", bytes.data(), static_cast<DWORD>(size));
    return bytes;
}

void StorePaneLayout(const CString& root, const std::vector<BYTE>& bytes)
{
    CLQRegistry reg;
    ASSERT_TRUE(reg.CreateKey(CLQRegistry::HKeyCurrentUser, root + "\\UI_SETTING"));
    reg.SetValue("PANE_LAYOUT_VERSION_1.4", bytes.data(), static_cast<int>(bytes.size()));
}

TEST_F(Layouts, FirstStartHasTheDefaultBarsAndPanes)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    struct
    {
        LQUiToolBar* bar;
        const char* title;
        bool shown;
    } const bars[] = {
        {frame.m_pStandardBar, "Standard", true},
        {frame.m_pAcquisitionBar, "Acquisition", true},
        {frame.m_pReportBar, "Report", true},
        {frame.m_pViewBar, "View", true},
        {frame.m_pInputBar, "Input", true},
        {frame.m_pProcessBar, "Process", true},
        {frame.m_pCalibrationBar, "Calibration", false},
        {frame.m_pAnnotationBar, "Annotation", true},
        {frame.m_pFormatBar, "Format", true},
        {frame.m_pAlignBar, "Align", false},
    };
    for (const auto& row : bars) {
        ASSERT_NE(row.bar, nullptr) << row.title;
        EXPECT_EQ(row.bar->GetTitle(), row.title);
        EXPECT_EQ(row.bar->IsVisible() != 0, row.shown) << row.title;
    }
    ASSERT_NE(frame.m_pMenuBar, nullptr);
    EXPECT_TRUE(frame.IsMenuBarVisible());
    // The docked-right bars share their neighbours' rows: Standard, Acquisition and Report in one.
    EXPECT_EQ(frame.m_pReportBar->GetRow(), frame.m_pStandardBar->GetRow());
    EXPECT_EQ(frame.m_pInputBar->GetPosition(), LQUI_BAR_TOP);
    EXPECT_EQ(frame.m_pInputBar->GetRow(), frame.m_pViewBar->GetRow());
    EXPECT_NE(frame.m_pViewBar->GetRow(), frame.m_pStandardBar->GetRow());
    // Resource 121's separators are no controls.
    EXPECT_EQ(frame.m_pFormatBar->GetControlCount(), 14);
    EXPECT_EQ(frame.m_pStandardBar->GetControl(0)->GetID(), 57601u);

    EXPECT_EQ(frame.GetPaneManager().GetPaneCount(), 15);
    EXPECT_EQ(frame.GetPaneManager().FindPane(135), nullptr);
    EXPECT_EQ(ClosedPanes(frame), (std::set<UINT>{143, 144, 145}));
    for (UINT pane : {138u, 139u, 145u})
        EXPECT_TRUE(Tabbed(frame, pane, 137)) << pane;
    EXPECT_TRUE(Tabbed(frame, 134, 133));
    EXPECT_EQ(frame.GetPaneManager().FindPane(140)->GetTitle(), "Zoom");
    EXPECT_EQ(frame.GetPaneManager().FindPane(145)->GetTitle(), "Dxf Object Result");
    EXPECT_EQ(frame.GetPaneManager().FindPane(136)->GetChild(), frame.m_pDiagramWnd);
    EXPECT_EQ(frame.GetStatusBar().GetCount(), 2);
    EXPECT_EQ(frame.GetStatusBar().GetItemID(1), 531u);
}

TEST_F(Layouts, ShowCommandsMapToTheirPanes)
{
    MakeFrame();
    struct
    {
        UINT command;
        UINT pane;
    } const cases[] = {{1380, 130}, {1382, 132}, {1385, 135}, {1394, 144}, {1395, 145}, {1379, 0}, {1396, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CGVLMainFrameWnd::PaneIdFromCommand(c.command), c.pane) << c.command;
    EXPECT_EQ(CGVLMainFrameWnd::GetPaneCommandMap().front(), (std::pair<UINT, UINT>{1382, 132}));
    EXPECT_EQ(CGVLMainFrameWnd::GetPaneCommandMap().size(), 16u);
}

TEST_F(Layouts, SavedLayoutsComeBackAtTheNextStart)
{
    {
        CGVLMainFrameWnd& frame = MakeFrame();
        frame.SendMessage(WM_COMMAND, 1365); // Calibration on
        frame.SendMessage(WM_COMMAND, 1360); // Standard off
        frame.GetPaneManager().ClosePane(frame.GetPaneManager().FindPane(140));
        frame.GetPaneManager().ShowPane(frame.GetPaneManager().FindPane(145));
        frame.SaveLayouts();
    }
    CGVLMainFrameWnd& frame = MakeFrame();
    EXPECT_TRUE(frame.m_pCalibrationBar->IsVisible());
    EXPECT_FALSE(frame.m_pStandardBar->IsVisible());
    EXPECT_FALSE(frame.m_pAlignBar->IsVisible());
    // The status and focus panes are closed at every start.
    EXPECT_EQ(ClosedPanes(frame), (std::set<UINT>{140, 143, 144}));
}

TEST_F(Layouts, AnOlderLayoutWithoutTheDxfPaneGetsItClosedBesideTheUserResults)
{
    // A 1.4 layout of a build without pane 145, pane 142 closed and 143 open in it.
    {
        CWnd site;
        ASSERT_TRUE(site.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 800, 600}, nullptr, 0));
        LQUiDockingPaneManager older;
        ASSERT_TRUE(older.InstallDockingPanes(&site));
        for (UINT id = 130; id <= 144; ++id)
            if (id != 135)
                older.CreatePane(id, CRect(0, 0, 120, 120), id < 137 ? LQUI_DOCK_RIGHT : LQUI_DOCK_BOTTOM);
        older.ClosePane(older.FindPane(142));
        StorePaneLayout(m_root, older.SaveState(CGVLMainFrameWnd::kPaneLayoutVersion));
    }
    CGVLMainFrameWnd& frame = MakeFrame();
    EXPECT_EQ(ClosedPanes(frame), (std::set<UINT>{142, 143, 144, 145}));
    EXPECT_TRUE(Tabbed(frame, 145, 137));
}

TEST_F(Layouts, LayoutsThatDoNotParseOrHaveAnotherVersionAreIgnored)
{
    std::vector<BYTE> saved;
    {
        CGVLMainFrameWnd& frame = MakeFrame();
        frame.GetPaneManager().ClosePane(frame.GetPaneManager().FindPane(142));
        frame.SaveLayouts();
        saved = StoredPaneLayout(m_root);
        ASSERT_GT(saved.size(), 40u);
    }
    std::vector<BYTE> otherVersion = saved;
    otherVersion[8] = 13; // the stamped version
    std::vector<BYTE> cut(saved.begin(), saved.begin() + static_cast<long>(saved.size() / 2));
    std::vector<BYTE> noise = saved;
    for (std::size_t i = 24; i < noise.size(); ++i)
        noise[i] = static_cast<BYTE>(i * 31 + 7);
    std::vector<BYTE> unknownPane = saved;
    unknownPane[16] = 0x77; // the first pane id
    const struct
    {
        const char* name;
        std::vector<BYTE> bytes;
    } cases[] = {{"another version", otherVersion},
                 {"cut", cut},
                 {"noise", noise},
                 {"unknown pane", unknownPane},
                 {"not a layout", std::vector<BYTE>{'x', 'y', 'z'}}};
    for (const auto& c : cases) {
        StorePaneLayout(m_root, c.bytes);
        CGVLMainFrameWnd& frame = MakeFrame();
        EXPECT_EQ(ClosedPanes(frame), (std::set<UINT>{143, 144, 145})) << c.name;
        EXPECT_TRUE(Tabbed(frame, 145, 137)) << c.name;
    }
    // The good one still works.
    StorePaneLayout(m_root, saved);
    EXPECT_EQ(ClosedPanes(MakeFrame()), (std::set<UINT>{142, 143, 144, 145}));
}

TEST_F(Layouts, TheWindowLayoutLockFixesPanesAndBars)
{
    Lock(0, 1);
    CGVLMainFrameWnd& frame = MakeFrame();
    EXPECT_FALSE(frame.IsWindowLayoutAllowed());
    for (int i = 0; i < frame.GetPaneManager().GetPaneCount(); ++i) {
        const LQUiDockingPane* pane = frame.GetPaneManager().GetPaneAt(i);
        EXPECT_EQ(pane->GetOptions(), 7u);
        EXPECT_EQ(pane->GetDockWidget()->features(), QDockWidget::NoDockWidgetFeatures) << pane->GetID();
    }
    for (const LQUiToolBar* bar : {frame.m_pStandardBar, frame.m_pAlignBar}) {
        EXPECT_FALSE(frame.IsBarClosable(bar));
        EXPECT_EQ(frame.GetBarStyle(bar) & CGVLMainFrameWnd::kLockedBarStyles, 0u);
    }
    EXPECT_FALSE(frame.IsMenuBarClosable());
    EXPECT_FALSE(frame.m_pDiagramWnd->AreToolBarsUnlocked());
    for (UINT id : {35001u, 1360u, 1365u, 1375u})
        EXPECT_EQ(Update(frame, id).enabled, FALSE) << id;
    // A toggle still runs when sent, as the design's handler does; the lock works through the update.
    frame.ApplyWindowLayoutLock(TRUE);
    EXPECT_TRUE(frame.IsBarClosable(frame.m_pStandardBar));
    EXPECT_TRUE(frame.IsMenuBarClosable());
    EXPECT_TRUE(frame.m_pDiagramWnd->AreToolBarsUnlocked());
    EXPECT_EQ(frame.GetBarStyle(frame.m_pStandardBar) & CGVLMainFrameWnd::kLockedBarStyles,
              CGVLMainFrameWnd::kLockedBarStyles);
    EXPECT_TRUE(frame.GetPaneManager().FindPane(130)->GetDockWidget()->features() &
                QDockWidget::DockWidgetClosable);
}

TEST_F(Layouts, TheLockRuleDecidesCustomizeAndTheToggles)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    struct
    {
        int authenticated;
        int lockType; // -1: no lock 0
        int use;
        int enabled; // -1: left as it was
    } const cases[] = {{0, 0, 1, TRUE}, {1, 0, 1, FALSE}, {1, 0, 0, TRUE}, {1, 2, 1, -1}};
    for (const auto& c : cases) {
        CLQAdminInfoManager& admin = LQF_AdminInfoManager();
        admin.RemoveAll();
        admin.SetAuthenticated(c.authenticated);
        admin.AddAdminLockProperty(new CLQAdminLockProperty(c.lockType, c.use));
        for (UINT id : {35001u, 1361u, 1367u})
            EXPECT_EQ(Update(frame, id).enabled, c.enabled)
                << id << " case " << c.authenticated << c.lockType << c.use;
    }
}

TEST_F(Layouts, TogglesShowAndHideTheirBars)
{
    // The diagram's "Construct" bar holds the shown construction tools, as at start-up.
    CGEConstructToolManager& constructs = GetGEConstructToolManager();
    constructs.SetCmdIDRange(LQRange<unsigned int>(1670, 1699));
    constructs.CGEToolManager::RemoveAll();
    constructs.Initialize();
    CGVLMainFrameWnd& frame = MakeFrame();
    struct
    {
        UINT id;
        LQUiToolBar* bar;
    } const cases[] = {{1360, frame.m_pStandardBar},
                       {1365, frame.m_pCalibrationBar},
                       {1372, frame.m_pAlignBar},
                       {1375, frame.m_pDiagramWnd->GetToolBar(0)},
                       {1376, frame.m_pDiagramWnd->GetToolBar(1)}};
    for (const auto& c : cases) {
        ASSERT_NE(c.bar, nullptr) << c.id;
        const BOOL before = c.bar->IsVisible();
        EXPECT_EQ(Update(frame, c.id).checked, before ? 1 : 0) << c.id;
        frame.SendMessage(WM_COMMAND, c.id);
        EXPECT_NE(c.bar->IsVisible(), before) << c.id;
        EXPECT_EQ(Update(frame, c.id).checked, before ? 0 : 1) << c.id;
    }
    // Ids without a bar get no check and change nothing.
    for (UINT id : {1367u, 1373u}) {
        EXPECT_EQ(Update(frame, id).checked, -1) << id;
        frame.SendMessage(WM_COMMAND, id);
    }
}

TEST_F(Layouts, TheHistoryLockClosesTheHistoryPane)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    frame.ApplyHistoryLock();
    EXPECT_FALSE(frame.GetPaneManager().FindPane(142)->IsClosed());
    Lock(1, 1);
    frame.ApplyHistoryLock();
    EXPECT_TRUE(frame.GetPaneManager().FindPane(142)->IsClosed());
}

TEST_F(Layouts, FullScreenAndBackRestoresBarsPanesAndPlacement)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    frame.SendMessage(WM_COMMAND, 1363); // View off
    frame.SendMessage(WM_COMMAND, 1372); // Align on
    frame.GetPaneManager().ClosePane(frame.GetPaneManager().FindPane(141));
    frame.MoveWindow(40, 30, 700, 500);
    const std::set<UINT> closedBefore = ClosedPanes(frame);
    std::vector<BOOL> shownBefore;
    for (LQUiToolBar* bar :
         {frame.m_pStandardBar, frame.m_pViewBar, frame.m_pAlignBar, frame.m_pCalibrationBar})
        shownBefore.push_back(bar->IsVisible());
    RECT before{};
    frame.GetWindowRect(&before);

    frame.EnterFullScreenLayout();
    EXPECT_TRUE(frame.IsFullScreenLayout());
    EXPECT_EQ(ClosedPanes(frame).size(), 15u);
    EXPECT_FALSE(frame.IsMenuBarVisible());
    for (int i = 0; i < frame.GetCommandBars().GetCount(); ++i)
        EXPECT_FALSE(frame.GetCommandBars().GetAt(i)->IsVisible());
    EXPECT_EQ(frame.GetStyle() & WS_SYSMENU, 0u);

    frame.LeaveFullScreenLayout();
    EXPECT_FALSE(frame.IsFullScreenLayout());
    EXPECT_EQ(ClosedPanes(frame), closedBefore);
    std::vector<BOOL> shownAfter;
    for (LQUiToolBar* bar :
         {frame.m_pStandardBar, frame.m_pViewBar, frame.m_pAlignBar, frame.m_pCalibrationBar})
        shownAfter.push_back(bar->IsVisible());
    EXPECT_EQ(shownAfter, shownBefore);
    EXPECT_TRUE(frame.IsMenuBarVisible());
    EXPECT_NE(frame.GetStyle() & WS_SYSMENU, 0u);
    RECT after{};
    frame.GetWindowRect(&after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right, before.right);
    EXPECT_EQ(after.bottom, before.bottom);
}

// A maximised frame was restored and maximised again through its stored placement on the way back, which a
// window manager holding it maximised ignores: it stays maximised, its normal size kept for later.
TEST_F(Layouts, AMaximisedFrameStaysMaximisedThroughTheFullScreenLayout)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    frame.MoveWindow(40, 30, 700, 500);
    frame.showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(frame.isMaximized());
    const QRect normal = frame.normalGeometry();
    frame.EnterFullScreenLayout();
    frame.LeaveFullScreenLayout();
    QApplication::processEvents();
    EXPECT_TRUE(frame.isMaximized());
    EXPECT_TRUE(frame.IsMenuBarVisible());
    EXPECT_EQ(frame.normalGeometry(), normal);
}

TEST_F(Layouts, TheAlignTextButtonAsksForAPopupOfTheNineAlignments)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    struct
    {
        BOOL popup;
        UINT id;
        LRESULT answer;
    } const cases[] = {{TRUE, 1290, 1}, {FALSE, 1290, 0}, {TRUE, 1291, 0}};
    for (const auto& c : cases) {
        CGVLCreateBarRecord record;
        record.bPopup = c.popup;
        record.nID = c.id;
        EXPECT_EQ(
            frame.SendMessage(CGVLMainFrameWnd::kCreatePopupBarMessage, 0, reinterpret_cast<LPARAM>(&record)),
            c.answer);
        std::unique_ptr<LQUiToolBar> bar(record.pCommandBar);
        EXPECT_EQ(bar != nullptr, c.answer == 1);
        if (!bar)
            continue;
        ASSERT_EQ(bar->GetControlCount(), 9);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(bar->GetControl(i)->GetID(), static_cast<UINT>(1340 + i));
        EXPECT_EQ(bar->width(), 69);
    }
}

} // namespace
