/*
 * Runs command bars on real windows and checks geometry, control state and the commands that reach
 * the site. Two site classes play the application: one decides the state of a menu item, the other
 * also answers requests for controls, and both record commands. The site is owned by the test, and
 * some tests delete it before the bars to see that the bars forget the windows that went with it.
 * Tests that make windows call TestApp first.
 */
#include <lqui/LQUiCommandBars.h>
#include <lqui/LQUiControlComboBox.h>

#include <mfcwnd/CCmdUI.h>
#include <mfcwnd/CFrameWnd.h>

#include <mfc/CMenu.h>

#include <gdi/DeviceContext.h>
#include <gdi/Text.h>

#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>
#include <memory>
#include <vector>

namespace {

// A site that disables and checks 0x102 at each update request and leaves other ids undecided. It
// notes a command before passing it to the base class.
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
    // The order matters below, where action 0 is Open, 1 the separator and 2 Save.
    file.AppendMenu(MF_STRING, 0x101, "&Open");
    file.AppendMenu(MF_SEPARATOR);
    file.AppendMenu(MF_STRING | MF_GRAYED, 0x102, "&Save");
    CMenu menu;
    menu.CreateMenu();
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(file.GetSafeHmenu()), "&File");

    LQUiCommandBars bars(site.get());
    // An address that is no menu handle has to be refused.
    EXPECT_FALSE(bars.SetMenu(reinterpret_cast<HMENU>(&bars)));
    ASSERT_TRUE(bars.SetMenu(menu.GetSafeHmenu()));
    LQUiToolBar* top = bars.Add("Standard", 0xE800);
    top->AddControl(std::make_unique<LQUiControl>());
    bars.RecalcFrameLayout();
    QMenuBar* bar = bars.GetMenuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry().top(), 0);
    // QRect's bottom is the last row inside it, so the next bar starts at bottom + 1.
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
    // Enabled by hand first, so that only the update handler can be the reason it is disabled
    // afterwards.
    items[2]->setEnabled(true);
    // The signal alone starts the update pass, so the menu need not be shown.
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
    // Another row on the same edge puts this bar below the first one.
    second->SetRow(1);
    LQUiToolBar* left = bars.Add("Left", 0xE802, LQUI_BAR_LEFT);
    for (LQUiToolBar* bar : {top, second, left}) {
        auto button = std::make_unique<LQUiControl>();
        button->SetID(bar->GetBarID());
        button->SetWidth(40);
        bar->AddControl(std::move(button));
    }
    // One button 40 pixels wide could leave the bar wider than it is high; two more below it make
    // the height comparison meaningful.
    left->AddControl(std::make_unique<LQUiControl>());
    left->AddControl(std::make_unique<LQUiControl>());
    bars.RecalcFrameLayout();
    EXPECT_EQ(top->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(second->geometry().top(), top->geometry().bottom() + 1);
    EXPECT_EQ(left->geometry().top(), second->geometry().bottom() + 1);
    EXPECT_GT(left->height(), left->width()) << "a left bar runs its controls down";
    // No group starts here, so the controls touch without a separator between them.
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
    // The empty caption must keep the set width of 23, while longer texts must widen their
    // buttons.
    const char* captions[] = {"Open...", "", "Send to Excel (Basic)", "Cut"};
    for (LQUiToolBar* bar : {top, left})
        for (const char* caption : captions) {
            auto button = std::make_unique<LQUiControl>();
            button->SetCaption(caption);
            button->SetWidth(23);
            bar->AddControl(std::move(button));
        }
    bars.RecalcFrameLayout();
    // A memory DC like the one the layout measures with, so the widths can be compared exactly.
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
                // Compared with >= because the order is what counts here, not the size of a gap.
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
    // TrackPopupMenu returns only after a choice, so the user's part is queued before the call and
    // runs in the event loop of the open menu.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (const QAction* action : menu->actions())
            shown << action->text();
        // Read while the menu is open, which shows that the update handlers ran before the user
        // could choose.
        disabled = !menu->actions().at(1)->isEnabled();
        // The first Down marks the first item and Return picks it, so 0x101 is the expected
        // answer.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // LQUI_TPM_RETURNCMD makes the result the command's id. The later call without flags gets TRUE
    // and has the command sent instead.
    const UINT flags = LQUI_TPM_RETURNCMD | LQUI_TPM_NONOTIFY | LQUI_TPM_RIGHTBUTTON;
    EXPECT_EQ(LQUiCommandBars::TrackPopupMenu(&popup, flags, 10, 10, site.get()), 0x101u);
    EXPECT_EQ(shown, (QStringList{"&Property", "&Delete"}));
    EXPECT_TRUE(disabled);
    EXPECT_TRUE(site->commands.empty()) << "a returned command is not sent";

    // The tests' hook answers for the user.
    std::vector<UINT> seen;
    // The hook gives the answer in place of the user, so this call needs no queued keys.
    const auto previous = LQUiCommandBars::SetPopupMenuHook([&seen](const CMenu& menu) -> UINT {
        for (int i = 0; i < menu.GetMenuItemCount(); ++i)
            seen.push_back(menu.GetMenuItemID(i));
        return 0x102;
    });
    EXPECT_EQ(LQUiCommandBars::TrackPopupMenu(&popup, 0, 0, 0, site.get()), static_cast<UINT>(TRUE));
    EXPECT_EQ(site->commands, (std::vector<UINT>{0x102}));
    EXPECT_EQ(seen, (std::vector<UINT>{0x101, 0x102}));
    // No menu gives 0 even though the hook would answer 0x102.
    EXPECT_EQ(LQUiCommandBars::TrackPopupMenu(nullptr, flags, 0, 0, site.get()), 0u);
    // The hook holds a reference to seen, so it must be taken out before the test ends.
    LQUiCommandBars::SetPopupMenuHook(previous);
}

namespace {

// Answers the create-control request: a combo for 0x201, a changed style for 0x202, nothing else.
class ControlSite : public CFrameWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == LQUI_WM_CREATECONTROL) {
            auto* record = reinterpret_cast<LQUICONTROLCREATE*>(lParam);
            asked.push_back(record->nID);
            if (record->nID == 0x201) {
                // The bar becomes the owner. The pointer kept here is for comparing and is
                // replaced at the next request for 0x201.
                combo = new LQUiControlComboBox;
                record->pControl = combo;
                return 1;
            }
            if (record->nID == 0x202) {
                // Answering 1 without pControl asks the bar to keep its own control with this
                // style and type.
                record->buttonStyle = LQUI_BUTTON_ICONANDCAPTION;
                record->controlType = LQUI_CONTROL_BUTTONPOPUP;
                return 1;
            }
            // Zero leaves the choice to the bar, yet the id has been noted in asked.
            return 0;
        }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override
    {
        if (code == CN_UPDATE_COMMAND_UI && id == 0x203) {
            static_cast<CCmdUI*>(extra)->Enable(FALSE);
            return TRUE;
        }
        if (code == CN_UPDATE_COMMAND_UI && id == 0x202) {
            static_cast<CCmdUI*>(extra)->SetCheck(checked);
            return TRUE;
        }
        if (code == CN_COMMAND)
            commands.push_back(id);
        return CFrameWnd::OnCmdMsg(id, code, extra, info);
    }
    std::vector<UINT> asked;
    std::vector<UINT> commands;
    LQUiControlComboBox* combo = nullptr;
    // What the update handler answers for 0x202; the test changes it to see whether the idle pass
    // picks it up.
    int checked = 1;
};

// The layout goes to a registry of the test's own.
class ControlBars : public lqtest::TempRegistry
{
};

} // namespace

TEST_F(ControlBars, BarsAskTheSiteForControlsAndRunAndUpdateThem)
{
    lqtest::TestApp();
    auto site = std::make_unique<ControlSite>();
    ASSERT_TRUE(site->Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 400, 300}));
    LQUiCommandBars bars(site.get());
    LQUiToolBar* bar = bars.Add("Bar", 0x300);
    ASSERT_NE(bar, nullptr);
    auto fallback = std::make_unique<LQUiControl>();
    // The site's combo comes without a caption, so this text must pass over to it.
    fallback->SetCaption("Zoom");
    LQUiControl* combo = bar->AddControl(bar->RequestControl(0x201, std::move(fallback)));
    LQUiControl* styled = bar->AddControl(bar->RequestControl(0x202));
    LQUiControl* plain = bar->AddControl(bar->RequestControl(0x203));
    EXPECT_EQ(site->asked, (std::vector<UINT>{0x201, 0x202, 0x203}));
    // The answered control, with the bar's caption; a changed style and type; the default.
    EXPECT_EQ(combo, site->combo);
    EXPECT_EQ(combo->GetID(), 0x201u);
    EXPECT_EQ(combo->GetCaption(), "Zoom");
    EXPECT_EQ(styled->GetStyle(), LQUI_BUTTON_ICONANDCAPTION);
    EXPECT_EQ(styled->GetType(), LQUI_CONTROL_BUTTONPOPUP);
    // Compares the exact type, which a derived control would not match.
    EXPECT_EQ(typeid(*plain), typeid(LQUiControl));
    EXPECT_EQ(plain->GetStyle(), LQUI_BUTTON_AUTOMATIC);

    // A click runs the command, then the site's update handlers decide the controls.
    bar->RecalcLayout();
    const CPoint at = styled->GetRect().CenterPoint();
    // 0x202 is a button popup, but it has no command bar to open, so the click runs its command.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(at.x, at.y));
    EXPECT_EQ(site->commands, std::vector<UINT>{0x202});
    EXPECT_TRUE(styled->GetChecked());
    // 0x203 was not clicked; the update after the command goes through all controls with an id.
    EXPECT_FALSE(plain->GetEnabled());
    // A disabled control runs nothing.
    bar->ExecuteControl(plain);
    EXPECT_EQ(site->commands, std::vector<UINT>{0x202});
    // The idle pass updates the bar as well.
    site->checked = 0;
    // No command is sent this time, so the idle message alone must clear the mark.
    bar->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_FALSE(styled->GetChecked());

    // A loaded layout asks again, and the site's new control is the one on the bar; the separator
    // before a control stays.
    plain->SetBeginGroup(TRUE);
    // Loading makes the site create another combo and overwrite its pointer, so the old address is
    // kept for comparison. It must not be dereferenced afterwards.
    LQUiControlComboBox* before = site->combo;
    ASSERT_TRUE(bars.SaveCommandBars("SOFTWARE\\LqUiTest", "Controls"));
    ASSERT_TRUE(bars.LoadCommandBars("SOFTWARE\\LqUiTest", "Controls"));
    EXPECT_NE(site->combo, before);
    // The loaded bar holds new controls, so they are fetched by index and the earlier pointers are
    // no longer used.
    EXPECT_EQ(bar->GetControl(0), site->combo);
    EXPECT_EQ(bar->GetControl(1)->GetStyle(), LQUI_BUTTON_ICONANDCAPTION);
    EXPECT_FALSE(bar->GetControl(1)->GetBeginGroup());
    EXPECT_TRUE(bar->GetControl(2)->GetBeginGroup());
}

TEST(LQUiCommandBars, TheSizeComboShowsTwipsAsPoints)
{
    LQUiControlSizeComboBox size;
    EXPECT_TRUE(size.GetDropDownListStyle());
    // Each case gives the twips set, the text shown, whether a list entry is selected and the
    // twips read back. With 20 twips to a point, 210 shows as 10.5, which the list lacks, so it
    // appears as text without a selection. Both 0 and -1 clear the text and read back as -1.
    struct
    {
        LONG twips;
        const char* text;
        bool listed;
        LONG back;
    } const cases[] = {{240, "12", true, 240},
                       {210, "10.5", false, 210},
                       {-1, "", false, -1},
                       {0, "", false, -1},
                       {1440, "72", true, 1440}};
    for (const auto& c : cases) {
        size.SetTwipSize(c.twips);
        EXPECT_EQ(size.GetEditText(), c.text) << c.twips;
        EXPECT_EQ(size.GetCurSel() >= 0, c.listed) << c.twips;
        EXPECT_EQ(size.GetTwipSize(), c.back) << c.twips;
    }
    // The whole text has to be a usable size: "12pt" must not pass as 12, and neither a sign nor
    // an exponent is accepted.
    for (const char* bad : {"abc", "12pt", "-3", "1e9"}) {
        size.SetEditText(bad);
        EXPECT_EQ(size.GetTwipSize(), -1) << bad;
    }
}
