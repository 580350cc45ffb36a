/*
 * Checks the tooltips of a toolbar and the tabbed client area for document windows. The toolbar
 * test asks for tips at fixed points and compares text and command id, first without and then with
 * shortcuts added from the shortcut manager. The client test attaches to a frame, adds two windows
 * and turns tab groups on.
 */
#include <lquiex/CLQToolBarEx.h>

#include <lquiex/CLQTabClientWnd.h>

#include <lqui/LQUiShortcutManager.h>

#include <testsupport/TestApp.h>

#include <QLabel>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr UINT ID_FILE_OPEN = 0xE101;
constexpr UINT ID_FILE_SAVE = 0xE103;

// The tip of the point, freed as the framework frees it.
CString Tip(const CLQToolBarEx& bar, CPoint point, INT_PTR* id)
{
    LQUITOOLINFO info;
    *id = bar.OnToolHitTest(point, &info);
    // The hit test hands over text that the caller frees with delete[], so it is copied first; a
    // null pointer may be deleted too.
    CString tip = info.lpszText ? info.lpszText : "";
    delete[] info.lpszText;
    return tip;
}

} // namespace

TEST(CLQToolBarEx, AcceleratorTipsEndInTheShortcut)
{
    lqtest::TestApp();
    CWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 300, 100}, nullptr, 0));
    CLQToolBarEx bar;
    ASSERT_TRUE(bar.Create(&frame, 0xE800));
    LQUiShortcutManager shortcuts;
    shortcuts.SetAccelerators({{FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN}});
    bar.SetShortcutManager(&shortcuts);
    // Three controls of width 30 in a row: x 5, 40 and 70 fall on Open, Save and the one without a
    // command, and 200 lies past them all.
    for (UINT id : {ID_FILE_OPEN, ID_FILE_SAVE, 0u}) {
        auto button = std::make_unique<LQUiControl>();
        button->SetID(id);
        button->SetWidth(30);
        button->SetTooltip(id == ID_FILE_OPEN ? "Open" : id == ID_FILE_SAVE ? "Save" : "Nothing");
        bar.AddControl(std::move(button));
    }
    INT_PTR id = 0;
    EXPECT_EQ(Tip(bar, CPoint(5, 10), &id), "Open");
    EXPECT_EQ(id, static_cast<INT_PTR>(ID_FILE_OPEN));
    bar.SetAccelTips(TRUE);
    EXPECT_EQ(Tip(bar, CPoint(5, 10), &id), "Open (Ctrl+O)");
    // Save has no accelerator, so its tip gets no suffix even with accelerator tips on.
    EXPECT_EQ(Tip(bar, CPoint(40, 10), &id), "Save");
    EXPECT_EQ(id, static_cast<INT_PTR>(ID_FILE_SAVE));
    // A control without a command gives no tip id; outside every control there is no tip.
    Tip(bar, CPoint(70, 10), &id);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(Tip(bar, CPoint(200, 10), &id), "");
    EXPECT_EQ(id, -1);
    // A record too small for the text pointer is left alone.
    LQUITOOLINFO small;
    small.cbSize = 36;
    EXPECT_EQ(bar.OnToolHitTest(CPoint(5, 10), &small), static_cast<INT_PTR>(ID_FILE_OPEN));
    EXPECT_EQ(small.lpszText, nullptr);
    EXPECT_EQ(LQUiShortcutManager::Format({FVIRTKEY | FCONTROL | FSHIFT, VK_F1 + 1, 1}), "Ctrl+Shift+F2");
}

TEST(CLQTabClientWnd, DocumentWindowsBecomeTabsAndGroupsAreASwitch)
{
    lqtest::TestApp();
    CWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 300, 200}, nullptr, 0));
    CLQTabClientWnd client;
    QLabel kept("kept");
    // Before Attach the client takes no window, so kept stays with the test, which has it on the
    // stack.
    EXPECT_EQ(client.AddWindow(&kept), nullptr);
    ASSERT_TRUE(client.Attach(&frame));
    EXPECT_FALSE(client.Attach(&frame));
    EXPECT_EQ(client.GetMdiArea()->viewMode(), QMdiArea::TabbedView);
    client.AddWindow(new QLabel("one"));
    client.AddWindow(new QLabel("two"));
    EXPECT_EQ(client.GetItemCount(), 2);
    EXPECT_FALSE(client.IsGroupsEnabled());
    client.SetEnableGroups(TRUE);
    EXPECT_TRUE(client.IsGroupsEnabled());
}
