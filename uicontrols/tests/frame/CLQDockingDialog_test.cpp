/*
 * Checks that a docking pane works as a child of the main frame, both as a dialog pane built from
 * a resource template and as a plain docking frame. Keys typed into an edit control inside the
 * pane must reach that control, Ctrl+O from the pane's accelerator table must become a command,
 * and prompts sent to a pane must show in the first pane of the main frame's status bar. The
 * fixture names its frame as main window and clears that global again after each test.
 */
#include <lquiex/CLQDockingDialog.h>

#include <lquiex/CLQDockingFrame.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/CStatusBar.h>
#include <mfcwnd/DialogTemplate.h>

#include <win32/Resource.h>

#include <testsupport/TestApp.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UINT kPaneTemplate = 0x7F31;
constexpr WORD kOpenCommand = 0x7F32;

// A pane template in the program's resources: a popup with a default OK button, as pane templates are.
void AddPaneTemplate()
{
    DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_CAPTION;
    dialog.cx = 120;
    dialog.cy = 60;
    dialog.caption = "pane";
    DialogItemTemplate ok;
    ok.id = IDOK;
    // Enter in an ordinary dialog presses the default button, and IDOK closes the dialog, so this
    // item gives the Return check below something to catch.
    ok.style = WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
    ok.x = 10;
    ok.y = 40;
    ok.cx = 40;
    ok.cy = 14;
    ok.className = "BUTTON";
    ok.text = "OK";
    dialog.items.push_back(ok);
    const std::vector<BYTE> bytes = BuildDialogTemplate(dialog);
    AddModuleResource(nullptr, RT_DIALOG, kPaneTemplate, bytes.data(), bytes.size());
}

class CharEdit : public CEdit
{
public:
    std::vector<UINT> chars;

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override
    {
        chars.push_back(nChar);
        CEdit::OnChar(nChar, nRepCnt, nFlags);
    }
};

class Pane : public CLQDockingDialog
{
public:
    Pane() : CLQDockingDialog(kPaneTemplate, nullptr)
    {
        const ACCEL open{FVIRTKEY | FCONTROL, 'O', kOpenCommand};
        // One entry, Ctrl+O; the pane owns the table and destroys it in its own destructor.
        m_hAccel = CreateAcceleratorTableA(&open, 1);
        OnCommand(kOpenCommand, CN_COMMAND, [this] { ++opens; });
    }
    ~Pane() override { DestroyAcceleratorTable(m_hAccel); }
    int opens = 0;
};

class MainFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        ASSERT_TRUE(m_main.Create(nullptr, "main", WS_OVERLAPPED, RECT{0, 0, 400, 300}));
        ASSERT_TRUE(m_status.Create(&m_main));
        const UINT panes[] = {ID_SEPARATOR};
        m_status.SetIndicators(panes, 1);
        AfxSetMainWnd(&m_main);
        m_main.show();
    }
    // Clears the global pointer while m_main still exists, since the members are destroyed after
    // TearDown.
    void TearDown() override { AfxSetMainWnd(nullptr); }

    // Members are built in the order of declaration and before SetUp runs, so the application has
    // to be a member ahead of the window members.
    struct App
    {
        App() { lqtest::TestApp(); }
    } m_app;
    CFrameWnd m_main;
    CStatusBar m_status;
};

} // namespace

TEST_F(MainFrame, EnterAndEscapeStayInThePaneAndAcceleratorsBecomeCommands)
{
    AddPaneTemplate();
    Pane pane;
    CWnd* made = pane.CreatePane(&m_main);
    ASSERT_EQ(made, &pane);
    const HWND first = pane.m_hWnd;
    // A second call returns the same pane and keeps its window.
    EXPECT_EQ(pane.CreatePane(&m_main), &pane);
    EXPECT_EQ(pane.m_hWnd, first);
    // The template asks for WS_POPUP, but the pane ends up as a child window.
    EXPECT_TRUE(pane.GetStyle() & WS_CHILD);
    pane.ShowWindow(SW_SHOWNORMAL);

    CharEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_TABSTOP, RECT{5, 5, 100, 25}, &pane, 77));
    QLineEdit* line = edit.GetLineEdit();
    line->setFocus();
    QTest::keyClick(line, Qt::Key_Return);
    QTest::keyClick(line, Qt::Key_Escape);
    EXPECT_EQ(edit.chars, (std::vector<UINT>{'\r', 0x1B}));
    EXPECT_TRUE(pane.IsWindowVisible());
    EXPECT_NE(pane.m_hWnd, nullptr);

    QTest::keyClick(line, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(pane.opens, 1);
    // Without Ctrl the key does not match the FCONTROL entry, so the count stays at 1.
    QTest::keyClick(line, Qt::Key_O);
    EXPECT_EQ(pane.opens, 1);
}

TEST_F(MainFrame, PromptsFromPanesShowInTheMainStatusBar)
{
    CLQDockingFrame frame;
    ASSERT_EQ(frame.CreatePane(&m_main), &frame);
    EXPECT_EQ(frame.CreatePane(&m_main), &frame);
    CWnd control;
    ASSERT_TRUE(control.Create(nullptr, "control", WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, &frame, 5));
    const char prompt[] = "Opens an image";
    frame.SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(prompt));
    EXPECT_EQ(m_status.GetPaneText(0), prompt);
    // Popping with the idle id puts the idle text back in place of the prompt.
    frame.SendMessage(WM_POPMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
    EXPECT_EQ(m_status.GetPaneText(0), AfxLoadIdleMessage());

    AddPaneTemplate();
    Pane pane;
    ASSERT_NE(pane.CreatePane(&m_main), nullptr);
    pane.SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>("From a dialog"));
    EXPECT_EQ(m_status.GetPaneText(0), "From a dialog");
    // Without a main window the prompt goes nowhere.
    AfxSetMainWnd(nullptr);
    EXPECT_EQ(pane.SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>("lost")), 0);
    EXPECT_EQ(m_status.GetPaneText(0), "From a dialog");
}
