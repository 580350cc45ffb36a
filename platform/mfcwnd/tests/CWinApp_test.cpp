// The program's application object: a FALSE start still shuts down, idle time goes to OnIdle until it
// answers FALSE, and a key the frame's accelerators take reaches no later pre-translation.

#include <mfcwnd/CWinApp.h>

#include <mfcwnd/Accelerator.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/CFrameWnd.h>
#include <mfcwnd/PreTranslate.h>

#include <testsupport/TestApp.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class TestApp : public CWinApp
{
public:
    std::function<BOOL()> init = [] { return TRUE; };
    std::vector<std::string> calls;
    std::vector<LONG> idleCounts;
    // Counts below which the framework still wants idle time.
    LONG busyUntil = 1;
    std::vector<UINT> lateKeys;

    BOOL InitInstance() override
    {
        calls.push_back("InitInstance");
        return init();
    }
    int ExitInstance() override
    {
        calls.push_back("ExitInstance");
        return CWinApp::ExitInstance() + 7;
    }
    int Run() override
    {
        calls.push_back("Run");
        return CWinApp::Run();
    }
    BOOL OnIdle(LONG count) override
    {
        idleCounts.push_back(count);
        if (CWinApp::OnIdle(count) || count < busyUntil)
            return TRUE;
        return FALSE;
    }
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (CWinApp::PreTranslateMessage(msg))
            return TRUE;
        lateKeys.push_back(msg->wParam);
        return FALSE;
    }
};

class Frame : public CFrameWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Accelerators send code 1; the edit's own notifications are not of interest here.
        if (message == WM_COMMAND && HIWORD(wParam) == 1)
            commands.push_back(LOWORD(wParam));
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> commands;
};

TEST(CWinApp, AFalseStartEndsWithExitInstanceAndNoLoop)
{
    lqtest::TestApp();
    TestApp app;
    app.init = [] { return FALSE; };
    EXPECT_EQ(AfxWinMain(app), 7);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"InitInstance", "ExitInstance"}));
    EXPECT_EQ(AfxGetApp(), &app);
}

TEST(CWinApp, IdleCountsRunUntilTheFirstFalse)
{
    lqtest::TestApp();
    {
        TestApp app;
        app.busyUntil = 3;
        app.init = [] {
            QTimer::singleShot(50, [] { QCoreApplication::exit(3); });
            return TRUE;
        };
        EXPECT_EQ(AfxWinMain(app), 3 + 7);
        EXPECT_EQ(app.calls, (std::vector<std::string>{"InitInstance", "Run", "ExitInstance"}));
        ASSERT_GE(app.idleCounts.size(), 4u);
        // Every pass counts up from 0 and stops at the first count the handler declines.
        for (std::size_t i = 0; i < app.idleCounts.size(); ++i) {
            if (app.idleCounts[i] == 0 && i > 0) {
                EXPECT_EQ(app.idleCounts[i - 1], 3);
            }
            EXPECT_LE(app.idleCounts[i], 3);
        }
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
}

TEST(CWinApp, AnAcceleratorKeyReachesNoLaterHook)
{
    lqtest::TestApp();
    TestApp app;
    Frame frame;
    CEdit edit;
    app.init = [&] {
        AfxInstallPreTranslate();
        EXPECT_TRUE(frame.Create(nullptr, "main", WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, 300, 200}));
        EXPECT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, RECT{5, 5, 100, 25}, &frame, 77));
        const ACCEL entries[] = {{FVIRTKEY | FCONTROL, 'O', 0x101}};
        frame.SetAccelTable(CreateAcceleratorTableA(entries, 1));
        QLineEdit* target = edit.GetLineEdit();
        target->setFocus();
        QTest::keyClick(target, Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_A);
        return FALSE;
    };
    AfxWinMain(app);
    EXPECT_EQ(frame.commands, (std::vector<UINT>{0x101}));
    // The Ctrl key itself goes on too; the O it makes a command of does not.
    EXPECT_EQ(std::count(app.lateKeys.begin(), app.lateKeys.end(), 'O'), 0);
    EXPECT_EQ(std::count(app.lateKeys.begin(), app.lateKeys.end(), 'A'), 1);
}

} // namespace
