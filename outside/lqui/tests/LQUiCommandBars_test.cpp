#include <lqui/LQUiCommandBars.h>

#include <mfcwnd/CCmdUI.h>
#include <mfcwnd/CFrameWnd.h>

#include <mfc/CMenu.h>

#include <gdi/DeviceContext.h>
#include <gdi/Text.h>

#include <testsupport/TestApp.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

class MenuSite : public CFrameWnd
{
public:
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override
    {
        if (code == CN_UPDATE_COMMAND_UI && id == 0x102) {
            static_cast<CCmdUI*>(extra)->Enable(FALSE);
            static_cast<CCmdUI*>(extra)->SetCheck(1);
            return TRUE;
        }
        if (code == CN_COMMAND)
            commands.push_back(id);
        return CFrameWnd::OnCmdMsg(id, code, extra, info);
    }
    std::vector<UINT> commands;
};

} // namespace

TEST(LQUiCommandBars, TheMenuBarSendsCommandsAndAsksTheUpdateHandlers)
{
    lqtest::TestApp();
    auto site = std::make_unique<MenuSite>();
    ASSERT_TRUE(site->Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 400, 300}));
    CMenu file;
    file.CreatePopupMenu();
    file.AppendMenu(MF_STRING, 0x101, "&Open");
    file.AppendMenu(MF_SEPARATOR);
    file.AppendMenu(MF_STRING | MF_GRAYED, 0x102, "&Save");
    CMenu menu;
    menu.CreateMenu();
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(file.GetSafeHmenu()), "&File");

    LQUiCommandBars bars(site.get());
    EXPECT_FALSE(bars.SetMenu(reinterpret_cast<HMENU>(&bars)));
    ASSERT_TRUE(bars.SetMenu(menu.GetSafeHmenu()));
    LQUiToolBar* top = bars.Add("Standard", 0xE800);
    top->AddControl(std::make_unique<LQUiControl>());
    bars.RecalcFrameLayout();
    QMenuBar* bar = bars.GetMenuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry().top(), 0);
    EXPECT_EQ(top->geometry().top(), bar->geometry().bottom() + 1) << "the menu bar comes above the bars";
    ASSERT_EQ(bar->actions().size(), 1);
    QMenu* popup = bar->actions()[0]->menu();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title(), "&File");
    const QList<QAction*> items = popup->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_FALSE(items[2]->isEnabled());

    items[0]->trigger();
    EXPECT_EQ(site->commands, (std::vector<UINT>{0x101}));
    items[2]->setEnabled(true);
    Q_EMIT popup->aboutToShow();
    EXPECT_FALSE(items[2]->isEnabled());
    EXPECT_TRUE(items[2]->isChecked());
    EXPECT_TRUE(items[0]->isEnabled()) << "an item no handler decides keeps its state";

    // The site takes its menu bar with it.
    site.reset();
    EXPECT_EQ(bars.GetMenuBar(), nullptr);
}

TEST(LQUiCommandBars, BarsFollowTheirEdgesAndGoWithTheirSite)
{
    lqtest::TestApp();
    auto site = std::make_unique<CWnd>();
    ASSERT_TRUE(site->Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 400, 300}, nullptr, 0));
    LQUiCommandBars bars(site.get());
    LQUiToolBar* top = bars.Add("Standard", 0xE800);
    LQUiToolBar* second = bars.Add("Second row", 0xE801);
    second->SetRow(1);
    LQUiToolBar* left = bars.Add("Left", 0xE802, LQUI_BAR_LEFT);
    for (LQUiToolBar* bar : {top, second, left}) {
        auto button = std::make_unique<LQUiControl>();
        button->SetID(bar->GetBarID());
        button->SetWidth(40);
        bar->AddControl(std::move(button));
    }
    left->AddControl(std::make_unique<LQUiControl>());
    left->AddControl(std::make_unique<LQUiControl>());
    bars.RecalcFrameLayout();
    EXPECT_EQ(top->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(second->geometry().top(), top->geometry().bottom() + 1);
    EXPECT_EQ(left->geometry().top(), second->geometry().bottom() + 1);
    EXPECT_GT(left->height(), left->width()) << "a left bar runs its controls down";
    EXPECT_EQ(left->GetControl(1)->GetRect().top, left->GetControl(0)->GetRect().bottom);
    EXPECT_TRUE(left->GetControl(0)->IsVerticalBar());
    bars.Remove(second);
    EXPECT_EQ(bars.GetCount(), 2);
    EXPECT_EQ(bars.GetToolBar(0xE801), nullptr);
    // The site takes its child bars with it; the command bars forget them instead of deleting them again.
    site.reset();
    EXPECT_EQ(bars.GetCount(), 0);
}

TEST(LQUiCommandBars, TextButtonsAreAsWideAsTheirCaptionsAndDoNotOverlap)
{
    lqtest::TestApp();
    auto site = std::make_unique<CWnd>();
    ASSERT_TRUE(site->Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 800, 300}, nullptr, 0));
    LQUiCommandBars bars(site.get());
    LQUiToolBar* top = bars.Add("Standard", 0xE800);
    LQUiToolBar* left = bars.Add("Left", 0xE801, LQUI_BAR_LEFT);
    const char* captions[] = {"Open...", "", "Send to Excel (Basic)", "Cut"};
    for (LQUiToolBar* bar : {top, left})
        for (const char* caption : captions) {
            auto button = std::make_unique<LQUiControl>();
            button->SetCaption(caption);
            button->SetWidth(23);
            bar->AddControl(std::move(button));
        }
    bars.RecalcFrameLayout();
    HDC dc = CreateCompatibleDC(nullptr);
    for (LQUiToolBar* bar : {top, left}) {
        const bool vertical = bar == left;
        for (int i = 0; i < bar->GetControlCount(); ++i) {
            const LQUiControl* control = bar->GetControl(i);
            SIZE text{0, 0};
            GetTextExtentPoint32A(dc, control->GetCaption(), control->GetCaption().GetLength(), &text);
            const CRect r = control->GetRect();
            const int expected =
                control->GetCaption().IsEmpty() ? 23 : text.cx + LQUiControl::kCaptionPadding;
            EXPECT_EQ(r.Width(), std::max<int>(23, expected)) << vertical << " " << control->GetCaption();
            EXPECT_LE(vertical ? r.bottom : r.right, vertical ? bar->height() : bar->width());
            if (i > 0) {
                const CRect before = bar->GetControl(i - 1)->GetRect();
                EXPECT_GE(vertical ? r.top : r.left, vertical ? before.bottom : before.right) << i;
            }
        }
    }
    DeleteDC(dc);
}

TEST(LQUiCommandBars, APopupAnswersTheChosenCommandOrSendsIt)
{
    lqtest::TestApp();
    auto site = std::make_unique<MenuSite>();
    ASSERT_TRUE(site->Create(nullptr, "frame", WS_POPUP | WS_VISIBLE, RECT{0, 0, 400, 300}));
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, 0x101, "&Property");
    popup.AppendMenu(MF_STRING, 0x102, "&Delete");

    // Shown for real: the owner's update handler disables 0x102, the keyboard picks the first item.
    QStringList shown;
    bool disabled = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (const QAction* action : menu->actions())
            shown << action->text();
        disabled = !menu->actions().at(1)->isEnabled();
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    const UINT flags = LQUI_TPM_RETURNCMD | LQUI_TPM_NONOTIFY | LQUI_TPM_RIGHTBUTTON;
    EXPECT_EQ(LQUiCommandBars::TrackPopupMenu(&popup, flags, 10, 10, site.get()), 0x101u);
    EXPECT_EQ(shown, (QStringList{"&Property", "&Delete"}));
    EXPECT_TRUE(disabled);
    EXPECT_TRUE(site->commands.empty()) << "a returned command is not sent";

    // The tests' hook answers for the user.
    std::vector<UINT> seen;
    const auto previous = LQUiCommandBars::SetPopupMenuHook([&seen](const CMenu& menu) -> UINT {
        for (int i = 0; i < menu.GetMenuItemCount(); ++i)
            seen.push_back(menu.GetMenuItemID(i));
        return 0x102;
    });
    EXPECT_EQ(LQUiCommandBars::TrackPopupMenu(&popup, 0, 0, 0, site.get()), static_cast<UINT>(TRUE));
    EXPECT_EQ(site->commands, (std::vector<UINT>{0x102}));
    EXPECT_EQ(seen, (std::vector<UINT>{0x101, 0x102}));
    EXPECT_EQ(LQUiCommandBars::TrackPopupMenu(nullptr, flags, 0, 0, site.get()), 0u);
    LQUiCommandBars::SetPopupMenuHook(previous);
}
