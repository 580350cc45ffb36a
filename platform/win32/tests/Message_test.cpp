#include <win32/Message.h>

#include <win32/LastError.h>
#include <win32/Thread.h>

#include <testsupport/TestApp.h>

#include <QApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

struct Recorder : MessageTarget
{
    struct Call
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        std::thread::id thread;
    };
    std::vector<Call> calls;
    LRESULT answer = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        calls.push_back({message, wParam, lParam, std::this_thread::get_id()});
        return message == WM_DESTROY || message == WM_NCDESTROY ? 0 : answer;
    }
};

} // namespace

TEST(Message, SendRunsTheProcedureSynchronouslyWithPointerSizedArguments)
{
    Recorder r;
    r.answer = 0x123456789LL;
    HWND h = CreateMessageHandle(&r, nullptr);
    ASSERT_TRUE(h);
    EXPECT_TRUE(IsWindow(h));
    const char* text = "pointer";
    EXPECT_EQ(SendMessageA(h, WM_USER + 1, reinterpret_cast<WPARAM>(text), -5), 0x123456789LL);
    ASSERT_EQ(r.calls.size(), 1u);
    EXPECT_EQ(reinterpret_cast<const char*>(r.calls[0].wParam), text);
    EXPECT_EQ(r.calls[0].lParam, -5);
    EXPECT_TRUE(DestroyWindow(h));
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(r.calls.back().message, WM_NCDESTROY);
    EXPECT_EQ(SendMessageA(h, WM_USER, 0, 0), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    EXPECT_FALSE(PostMessageA(h, WM_USER, 0, 0));
    EXPECT_FALSE(DestroyWindow(h));
}

TEST(Message, SendFromAWorkerRunsOnTheOwnerThreadAndWaitsForTheAnswer)
{
    lqtest::TestApp();
    Recorder r;
    r.answer = 42;
    HWND h = CreateMessageHandle(&r, nullptr);
    std::atomic<LRESULT> got{-1};
    std::thread worker([&] {
        got = SendMessageA(h, WM_USER + 2, 7, 8);
        QMetaObject::invokeMethod(
            &lqtest::TestApp(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });
    QCoreApplication::exec();
    worker.join();
    EXPECT_EQ(got.load(), 42);
    ASSERT_EQ(r.calls.size(), 1u);
    EXPECT_EQ(r.calls[0].thread, std::this_thread::get_id());
    DestroyWindow(h);
}

TEST(Message, SendToAThreadWithoutEventLoopFailsInsteadOfHanging)
{
    Recorder r;
    HWND h = nullptr;
    std::thread owner([&] { h = CreateMessageHandle(&r, nullptr); });
    owner.join();
    EXPECT_EQ(SendMessageA(h, WM_USER, 0, 0), 0);
    EXPECT_TRUE(r.calls.empty());
    EXPECT_FALSE(DestroyWindow(h)); // only the owner thread may destroy it
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST(Message, PostIsQueuedOnTheEventLoopAndDroppedWhenTheWindowIsGone)
{
    lqtest::TestApp();
    Recorder r, gone;
    HWND h = CreateMessageHandle(&r, nullptr);
    HWND g = CreateMessageHandle(&gone, nullptr);
    EXPECT_TRUE(PostMessageA(h, WM_USER + 3, 1, 2));
    EXPECT_TRUE(PostMessageA(g, WM_USER + 3, 1, 2));
    EXPECT_TRUE(r.calls.empty());
    DestroyWindow(g);
    const size_t afterDestroy = gone.calls.size();
    QCoreApplication::processEvents();
    ASSERT_EQ(r.calls.size(), 1u);
    EXPECT_EQ(r.calls[0].message, WM_USER + 3u);
    EXPECT_EQ(gone.calls.size(), afterDestroy);
    DestroyWindow(h);
}

TEST(Message, SendNotifyRunsAtOnceOnTheOwnerAndIsQueuedFromOtherThreads)
{
    lqtest::TestApp();
    Recorder r;
    HWND h = CreateMessageHandle(&r, nullptr);
    EXPECT_TRUE(SendNotifyMessageA(h, WM_USER + 4, 1, 0));
    ASSERT_EQ(r.calls.size(), 1u);
    // The worker returns before the owner ran anything: nothing waits for the answer.
    BOOL sent = FALSE;
    std::thread([&] { sent = SendNotifyMessageA(h, WM_USER + 5, 2, 0); }).join();
    EXPECT_TRUE(sent);
    EXPECT_EQ(r.calls.size(), 1u);
    QCoreApplication::processEvents();
    ASSERT_EQ(r.calls.size(), 2u);
    EXPECT_EQ(r.calls[1].message, WM_USER + 5u);
    EXPECT_EQ(r.calls[1].thread, std::this_thread::get_id());
    DestroyWindow(h);
    EXPECT_FALSE(SendNotifyMessageA(h, WM_USER, 0, 0));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST(Message, MessageOnlyWindowsAreHiddenAndMissBroadcasts)
{
    lqtest::TestApp();
    struct Shown : Recorder
    {
        bool IsTargetVisible() const override { return true; }
        HWND lastParent = nullptr;
        void ParentChanged(HWND p) override { lastParent = p; }
    } top, msgOnly;
    HWND t = CreateMessageHandle(&top, GetDesktopWindow());
    HWND m = CreateMessageHandle(&msgOnly, GetDesktopWindow());
    EXPECT_TRUE(IsWindowVisible(m));
    EXPECT_EQ(SetParent(m, HWND_MESSAGE), GetDesktopWindow());
    EXPECT_EQ(msgOnly.lastParent, HWND_MESSAGE);
    EXPECT_EQ(GetParent(m), HWND_MESSAGE);
    EXPECT_FALSE(IsWindowVisible(m));
    EXPECT_TRUE(PostMessageA(HWND_BROADCAST, WM_USER + 9, 0, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(top.calls.size(), 1u);
    EXPECT_TRUE(msgOnly.calls.empty());
    EXPECT_EQ(SendMessageA(m, WM_NULL, 0, 0), 0);
    EXPECT_EQ(msgOnly.calls.size(), 1u);
    DestroyWindow(t);
    DestroyWindow(m);
}

TEST(Message, DestroyingAParentDestroysItsChildren)
{
    Recorder parent, child;
    HWND p = CreateMessageHandle(&parent, nullptr);
    HWND c = CreateMessageHandle(&child, p);
    EXPECT_EQ(CreateMessageHandle(&child, reinterpret_cast<HWND>(0x7)), nullptr);
    EXPECT_TRUE(DestroyWindow(p));
    EXPECT_FALSE(IsWindow(c));
    ASSERT_FALSE(child.calls.empty());
    EXPECT_EQ(child.calls.front().message, WM_DESTROY);
}

TEST(Message, RegisteredMessagesKeepTheirIdPerName)
{
    const UINT a = RegisterWindowMessageA("CLQSerialWnd_DefaultComMsg");
    const UINT b = RegisterWindowMessageA("Another message");
    EXPECT_GE(a, 0xC000u);
    EXPECT_LE(a, 0xFFFFu);
    EXPECT_NE(a, b);
    EXPECT_EQ(RegisterWindowMessageA("clqserialwnd_defaultcommsg"), a);
    EXPECT_EQ(RegisterWindowMessage("CLQSerialWnd_DefaultComMsg"), a);
    EXPECT_EQ(RegisterWindowMessageA(""), 0u);
    EXPECT_EQ(RegisterWindowMessageA(nullptr), 0u);
}

TEST(Message, ThreadsThatSendToEachOtherAnswerWhileTheyWait)
{
    lqtest::TestApp();
    Recorder mainWindow;
    mainWindow.answer = 100;
    HWND m = CreateMessageHandle(&mainWindow, nullptr);

    // A window on a second thread that asks the main thread's window before it answers.
    struct Relay : MessageTarget
    {
        HWND back = nullptr;
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM) override
        {
            if (message != WM_USER + 4)
                return 0;
            return SendMessageA(back, WM_USER + 5, wParam, 0) + static_cast<LRESULT>(wParam);
        }
    } relay;
    relay.back = m;
    QThread thread;
    thread.start();
    QObject onThread;
    onThread.moveToThread(&thread);
    HWND r = nullptr;
    QMetaObject::invokeMethod(
        &onThread, [&] { r = CreateMessageHandle(&relay, nullptr); }, Qt::BlockingQueuedConnection);
    ASSERT_TRUE(r);

    // The main thread runs no event loop here: only its wait inside SendMessage can answer the relay.
    EXPECT_EQ(SendMessageA(r, WM_USER + 4, 3, 0), 103);
    ASSERT_EQ(mainWindow.calls.size(), 1u);
    EXPECT_EQ(mainWindow.calls[0].message, WM_USER + 5u);
    EXPECT_EQ(mainWindow.calls[0].thread, std::this_thread::get_id());

    // A pump answers what is waiting and leaves posted messages queued.
    std::atomic<LRESULT> got{0};
    std::thread sender([&] { got = SendMessageA(m, WM_USER + 6, 0, 0); });
    EXPECT_TRUE(PostMessageA(m, WM_USER + 7, 0, 0));
    while (got.load() == 0)
        PumpSentMessages();
    sender.join();
    EXPECT_EQ(got.load(), 100);
    EXPECT_EQ(mainWindow.calls.back().message, WM_USER + 6u);
    QCoreApplication::processEvents();
    EXPECT_EQ(mainWindow.calls.back().message, WM_USER + 7u);

    QMetaObject::invokeMethod(
        &onThread, [&] { DestroyWindow(r); }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    DestroyWindow(m);
}
