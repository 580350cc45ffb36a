#include <mfcwnd/CDialog.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/CButton.h>
#include <mfcwnd/CStatic.h>
#include <mfcwnd/DialogPlaceholder.h>
#include <mfcwnd/IdlePass.h>
#include <mfcwnd/WindowFunctions.h>

#include <win32/Resource.h>

#include <testsupport/TestApp.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr UINT kDialog = 31001;
constexpr UINT kLabelText = 31002;

DialogTemplate TwoButtons()
{
    DialogTemplate d;
    d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
    d.cx = 160;
    d.cy = 80;
    d.caption = "Two buttons";
    d.faceName = "MS Sans Serif";
    d.items = {
        {1001, SS_LEFT, 8, 8, 100, 10, "STATIC", "", kLabelText},
        {IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 20, 50, 50, 14, "BUTTON", "OK", 0},
        {IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 90, 50, 50, 14, "BUTTON", "Cancel", 0},
    };
    return d;
}

void RegisterProgramResources()
{
    const auto bytes = BuildDialogTemplate(TwoButtons());
    AddModuleResource(nullptr, RT_DIALOG, kDialog, bytes.data(), bytes.size());
    AddModuleResource(nullptr, RT_STRING, kLabelText, "From the table", 14);
}

// Runs `step` once the modal loop of the dialog is up.
void WhenShown(CDialog& dialog, std::function<void()> step)
{
    QTimer::singleShot(0, &dialog, std::move(step));
}

} // namespace

TEST(DialogTemplate, RoundTripAndDamagedBytes)
{
    const DialogTemplate d = TwoButtons();
    const auto bytes = BuildDialogTemplate(d);
    DialogTemplate back;
    ASSERT_TRUE(ParseDialogTemplate(bytes.data(), bytes.size(), &back));
    EXPECT_EQ(back.caption, "Two buttons");
    ASSERT_EQ(back.items.size(), 3u);
    EXPECT_EQ(back.items[0].textId, kLabelText);
    EXPECT_EQ(back.items[2].text, "Cancel");
    EXPECT_EQ(back.items[2].x, 90);
    for (std::size_t cut : {std::size_t(0), std::size_t(3), bytes.size() / 2, bytes.size() - 1})
        EXPECT_FALSE(ParseDialogTemplate(bytes.data(), cut, &back)) << cut;
}

TEST(CDialog, ModalDialogFromATemplateResource)
{
    lqtest::TestApp();
    RegisterProgramResources();
    CDialog dialog(kDialog);
    int shownButtons = 0;
    CString label;
    WhenShown(dialog, [&] {
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_EQ(dialog.windowTitle(), "Two buttons");
        for (int id : {IDOK, IDCANCEL})
            shownButtons += dynamic_cast<CButton*>(dialog.GetDlgItem(id)) != nullptr;
        label = GetWindowTextString(::GetDlgItem(dialog.m_hWnd, 1001));
        EXPECT_EQ(dialog.GetDefID(), static_cast<DWORD>(MAKELONG(IDOK, DC_HASDEFID)));
        RECT r{90, 50, 140, 64};
        dialog.MapDialogRect(&r);
        const QRect g = dialog.GetDlgItem(IDCANCEL)->geometry();
        EXPECT_EQ(g.left(), r.left);
        EXPECT_EQ(g.width(), r.right - r.left);
        static_cast<CButton*>(dialog.GetDlgItem(IDCANCEL))->GetButtonWidget()->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(shownButtons, 2);
    EXPECT_EQ(label, "From the table");
    EXPECT_EQ(dialog.m_hWnd, nullptr);

    CDialog missing(kDialog + 50);
    EXPECT_EQ(missing.DoModal(), -1);
    const BYTE damaged[] = {1, 2, 3};
    AddModuleResource(nullptr, RT_DIALOG, kDialog + 51, damaged, sizeof damaged);
    CDialog broken(kDialog + 51);
    EXPECT_EQ(broken.DoModal(), -1);
}

// Keys on a focused button once stayed with the button: Escape never cancelled a dialog whose focus was on
// one of its controls.
TEST(CDialog, EscapeAndEnterOnAFocusedButtonReachTheDialog)
{
    lqtest::TestApp();
    RegisterProgramResources();
    struct Case
    {
        int focus;
        Qt::Key key;
        INT_PTR result;
    };
    for (const Case c : {Case{IDOK, Qt::Key_Escape, IDCANCEL}, Case{IDCANCEL, Qt::Key_Escape, IDCANCEL},
                         Case{IDOK, Qt::Key_Return, IDOK}, Case{IDCANCEL, Qt::Key_Return, IDCANCEL}}) {
        SCOPED_TRACE(c.focus);
        CDialog dialog(kDialog);
        WhenShown(dialog, [&] {
            QWidget* button = static_cast<CButton*>(dialog.GetDlgItem(c.focus))->GetButtonWidget();
            button->setFocus();
            QTest::keyClick(button, c.key);
        });
        EXPECT_EQ(dialog.DoModal(), c.result);
    }
}

TEST(CDialog, CommandAndNotifyHandlersByIdAndCode)
{
    lqtest::TestApp();
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(TwoButtons()));
    int clicks = 0;
    dialog.OnCommand(IDOK, BN_CLICKED, [&] { ++clicks; });
    dialog.OnNotify(1001, 5, [](NMHDR*, LRESULT* result) { *result = 77; });
    static_cast<CButton*>(dialog.GetDlgItem(IDOK))->GetButtonWidget()->click();
    EXPECT_EQ(clicks, 1) << "the handler replaces OnOK";
    NMHDR header{nullptr, 1001, 5};
    EXPECT_EQ(dialog.SendMessage(WM_NOTIFY, 1001, reinterpret_cast<LPARAM>(&header)), 77);
    NMHDR other{nullptr, 1001, 6};
    EXPECT_EQ(dialog.SendMessage(WM_NOTIFY, 1001, reinterpret_cast<LPARAM>(&other)), 0);
    dialog.DestroyWindow();
    EXPECT_EQ(dialog.GetDlgItem(IDOK), nullptr);
}

TEST(LQTakePlaceholder, RectangleInTheParentAndWhatBecomesOfTheControl)
{
    lqtest::TestApp();
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(TwoButtons()));
    RECT expected{8, 8, 108, 18};
    dialog.MapDialogRect(&expected);
    const struct
    {
        LQPlaceholderUse use;
        bool visible;
        bool exists;
    } cases[] = {{LQPlaceholderUse::Keep, true, true},
                 {LQPlaceholderUse::Hide, false, true},
                 {LQPlaceholderUse::Remove, false, false}};
    for (const auto& c : cases) {
        dialog.DestroyWindow();
        ASSERT_TRUE(dialog.CreateIndirect(TwoButtons()));
        dialog.ShowWindow(SW_SHOW);
        dialog.GetDlgItem(1001)->ShowWindow(SW_SHOW);
        CRect rect;
        ASSERT_TRUE(LQTakePlaceholder(&dialog, 1001, rect, c.use));
        EXPECT_EQ(rect, CRect(expected));
        CWnd* label = dialog.GetDlgItem(1001);
        EXPECT_EQ(label != nullptr, c.exists);
        if (label)
            EXPECT_EQ(label->IsWindowVisible() != FALSE, c.visible);
    }
    CRect rect(1, 2, 3, 4);
    EXPECT_FALSE(LQTakePlaceholder(&dialog, 4242, rect, LQPlaceholderUse::Hide));
    EXPECT_EQ(rect, CRect(0, 0, 0, 0));
    EXPECT_FALSE(LQTakePlaceholder(nullptr, 1001, rect, LQPlaceholderUse::Keep));
    dialog.DestroyWindow();
}

TEST(AfxFindResourceHandle, ResourceModuleThenLibrariesThenProgram)
{
    auto* first = reinterpret_cast<HINSTANCE>(0x5001);
    auto* second = reinterpret_cast<HINSTANCE>(0x5002);
    AddModuleResource(first, RT_STRING, 900, "first", 5);
    AddModuleResource(second, RT_STRING, 900, "second", 6);
    AddModuleResource(second, RT_STRING, 901, "only second", 11);
    AddModuleResource(nullptr, RT_STRING, 902, "program", 7);
    CString s;
    {
        CDynLinkLibrary a(first, first);
        CDynLinkLibrary b(second, second);
        ASSERT_TRUE(s.LoadString(900));
        EXPECT_EQ(s, "first");
        AfxGetModuleState()->m_hCurrentResourceHandle = second;
        ASSERT_TRUE(s.LoadString(900));
        EXPECT_EQ(s, "second");
        AfxGetModuleState()->m_hCurrentResourceHandle = nullptr;
        ASSERT_TRUE(s.LoadString(901));
        EXPECT_EQ(s, "only second");
        ASSERT_TRUE(s.LoadString(902));
        EXPECT_EQ(s, "program");
    }
    s = "kept";
    EXPECT_FALSE(s.LoadString(901));
    EXPECT_EQ(s, "kept");
    UnregisterModuleResources(first);
    UnregisterModuleResources(second);
}

TEST(IdlePass, MainWindowAndDescendantsGetUpdateRequestsWhenTheQueueRunsEmpty)
{
    lqtest::TestApp();
    struct Counting : CWnd
    {
        int updates = 0;
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_IDLEUPDATECMDUI)
                ++updates;
            return CWnd::WindowProc(message, wParam, lParam);
        }
    };
    Counting main, child, owned, ownedChild, stranger;
    ASSERT_TRUE(main.Create(nullptr, "main", WS_POPUP, RECT{0, 0, 100, 100}, nullptr, 0));
    ASSERT_TRUE(child.Create(nullptr, "child", WS_CHILD, RECT{0, 0, 10, 10}, &main, 1));
    // A floating pane: a window of its own that the main window owns, as a dock widget is when it floats.
    ASSERT_TRUE(owned.Create(nullptr, "owned", WS_CHILD, RECT{0, 0, 50, 50}, &main, 2));
    ASSERT_TRUE(ownedChild.Create(nullptr, "bar", WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, &owned, 1));
    owned.setWindowFlags(Qt::Tool);
    owned.show();
    ASSERT_TRUE(owned.isWindow());
    ASSERT_TRUE(stranger.Create(nullptr, "stranger", WS_POPUP | WS_VISIBLE, RECT{0, 0, 50, 50}, nullptr, 0));
    AfxSetMainWnd(&main);
    AfxStartIdlePass();
    QEventLoop loop;
    QTimer::singleShot(30, &loop, &QEventLoop::quit);
    loop.exec();
    AfxStopIdlePass();
    AfxSetMainWnd(nullptr);
    EXPECT_GT(main.updates, 0);
    EXPECT_GT(child.updates, 0);
    EXPECT_GT(owned.updates, 0);
    EXPECT_GT(ownedChild.updates, 0) << "the bar of a floating pane";
    EXPECT_EQ(stranger.updates, 0) << "a window the main window does not own";
    EXPECT_LT(main.updates, 10) << "one pass between wake-ups, not a busy loop";
}

namespace {

// Moves itself in OnInitDialog when asked, as a dialog with a saved placement does.
class PlacingDialog : public CDialog
{
public:
    explicit PlacingDialog(CWnd* parent, bool place) : m_place(place)
    {
        InitModalIndirect(TwoButtons(), parent);
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (m_place)
            MoveWindow(5, 7, width(), height());
        return TRUE;
    }
    bool m_place;
};

int CentreGap(const QRect& a, const QRect& b) { return (a.center() - b.center()).manhattanLength(); }

} // namespace

TEST(CDialog, OpensCentredOnItsOwnerOrTheMainWindowUnlessItPlacesItself)
{
    lqtest::TestApp();
    CWnd main;
    ASSERT_TRUE(
        main.Create(nullptr, "Main", WS_OVERLAPPED | WS_CAPTION, RECT{100, 80, 700, 480}, nullptr, 0));
    main.show();
    CWnd owner;
    ASSERT_TRUE(
        owner.Create(nullptr, "Owner", WS_OVERLAPPED | WS_CAPTION, RECT{20, 300, 320, 560}, nullptr, 0));
    owner.show();
    AfxSetMainWnd(&main);
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    struct
    {
        const char* name;
        CWnd* parent;
        bool places;
        QRect around;
    } const cases[] = {
        {"unowned: on the main window", nullptr, false, main.frameGeometry()},
        {"owned: on its owner", &owner, false, owner.frameGeometry()},
        {"saved placement kept", nullptr, true, QRect()},
    };
    for (const auto& c : cases) {
        PlacingDialog dialog(c.parent, c.places);
        QRect opened;
        WhenShown(dialog, [&] {
            opened = dialog.geometry();
            dialog.EndDialog(IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.name;
        if (c.places)
            EXPECT_EQ(opened.topLeft(), QPoint(5, 7)) << c.name;
        else
            EXPECT_LE(CentreGap(opened, c.around), 6) << c.name;
        EXPECT_TRUE(screen.contains(opened)) << c.name;
    }
    // Nothing to centre on: the screen's work area.
    main.hide();
    {
        PlacingDialog dialog(nullptr, false);
        QRect opened;
        WhenShown(dialog, [&] {
            opened = dialog.geometry();
            dialog.EndDialog(IDOK);
        });
        dialog.DoModal();
        EXPECT_LE(CentreGap(opened, screen), 6);
    }
    // A modeless window beside an owner that works on keeps its place from the template.
    {
        CDialog modeless;
        ASSERT_TRUE(modeless.CreateIndirect(TwoButtons(), &owner));
        EXPECT_EQ(modeless.geometry().topLeft(), owner.geometry().topLeft());
        modeless.DestroyWindow();
    }
    AfxSetMainWnd(nullptr);
    owner.DestroyWindow();
    main.DestroyWindow();
}
