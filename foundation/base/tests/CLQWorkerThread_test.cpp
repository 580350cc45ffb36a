/*
 * Exercises the worker thread base class through small subclasses whose bodies count passes,
 * throw, delete themselves or send a window message. A test starts a body, the body polls IsStop
 * or ends by itself, and its progress comes back through atomics that the test polls with waitFor
 * under a time limit. Stop serves both as the request to end and as the wait for the end, so the
 * checks that follow it need no polling. Objects that delete themselves report through atomics
 * outside the object, because the object may be gone before the test looks.
 */
#include <lqbase/CLQWorkerThread.h>

#include <mfcwnd/MessageBox.h>
#include <win32/Message.h>
#include <win32/Thread.h>

#include <testsupport/TestApp.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The predicate is tried before the clock, so a condition that already holds succeeds whatever the
// limit. False means that the limit passed.
template <class Pred> bool waitFor(Pred pred, std::chrono::milliseconds limit = 5s)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Counts its passes until asked to stop; `once` returns after the first pass.
class Counter : public CLQWorkerThread
{
public:
    explicit Counter(bool once = false) : m_once(once) {}
    // Stop has to run while the counters still exist; a body still running after this destructor
    // would touch dead members.
    ~Counter() override { Stop(); }

    DWORD DoWork(void*) override
    {
        // Counted before the first IsStop, so the number shows how often a body was entered, even
        // one that is stopped or held at once.
        m_runs.fetch_add(1);
        while (!IsStop()) {
            m_passes.fetch_add(1);
            if (m_once)
                return 7;
            std::this_thread::sleep_for(1ms);
        }
        return 3;
    }

    std::atomic<int> m_runs{0};
    std::atomic<int> m_passes{0};
    bool m_once;
};

TEST(CLQWorkerThread, StopOnRequestEndsTheBodyAndStartTwiceRunsOneThread)
{
    Counter t;
    // The flag reads as raised before the first Start but as lowered after a finished run, so
    // IsStop does not tell whether a thread is running; IsAlive does.
    EXPECT_EQ(t.IsStop(), 1);
    EXPECT_EQ(t.IsAlive(), 0);
    t.Stop(); // never started: returns at once

    t.Start();
    t.Start();
    ASSERT_TRUE(waitFor([&] { return t.m_passes.load() > 2; }));
    EXPECT_EQ(t.IsAlive(), 1);
    EXPECT_EQ(t.IsStop(), 0);
    t.Stop();
    EXPECT_EQ(t.IsAlive(), 0);
    EXPECT_EQ(t.m_runs.load(), 1);
    EXPECT_EQ(t.IsStop(), 0); // the finished state: the start routine lowered the flag
}

TEST(CLQWorkerThread, ShortBodyEndsBeforeTheOwnerLooksAndCanRunAgain)
{
    Counter t(true);
    for (int round = 1; round <= 50; ++round) {
        t.Start();
        // No Stop stands between the rounds: once IsAlive is 0, the next Start must launch a new
        // thread. One run per round keeps m_runs equal to round.
        ASSERT_TRUE(waitFor([&] { return t.IsAlive() == 0; }));
        EXPECT_EQ(t.IsStop(), 0);
        EXPECT_EQ(t.m_runs.load(), round);
    }
    t.Stop();
}

TEST(CLQWorkerThread, CreatedSuspendedRunsOnlyAfterResume)
{
    Counter t;
    t.Start(nullptr, CREATE_SUSPENDED);
    // Gives a thread that wrongly ignores CREATE_SUSPENDED time to show itself. A suspended thread
    // already counts as alive.
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(t.IsAlive(), 1);
    EXPECT_EQ(t.m_runs.load(), 0);
    t.Resume();
    ASSERT_TRUE(waitFor([&] { return t.m_passes.load() > 0; }));
    t.Stop();
    EXPECT_EQ(t.IsAlive(), 0);
}

TEST(CLQWorkerThread, SuspendHoldsTheBodyUntilResumeAndStopReleasesIt)
{
    Counter t;
    t.Start();
    ASSERT_TRUE(waitFor([&] { return t.m_passes.load() > 0; }));
    t.Suspend();
    std::this_thread::sleep_for(20ms); // let the body reach its next IsStop
    // Sampled only after the pause, since a pass under way when Suspend was called may still be
    // counted.
    const int held = t.m_passes.load();
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(t.m_passes.load(), held);
    EXPECT_EQ(t.IsAlive(), 1);
    t.Resume();
    ASSERT_TRUE(waitFor([&] { return t.m_passes.load() > held; }));

    // Two suspensions without a Resume: if Stop undid just one of them, it would wait for ever.
    t.Suspend();
    t.Suspend();
    t.Stop(); // a held body could never see the flag
    EXPECT_EQ(t.IsAlive(), 0);
}

class Thrower : public CLQWorkerThread
{
public:
    explicit Thrower(std::atomic<bool>* deleted) : m_deleted(deleted) {}
    // The flag is set last and belongs to the caller, so it can be read after the object is gone.
    // It is null for the object on the stack.
    ~Thrower() override
    {
        Stop();
        if (m_deleted)
            m_deleted->store(true);
    }
    DWORD DoWork(void*) override { throw std::runtime_error("body failed"); }
    // For objects made with new, and to be called before Start, since the body fails at once.
    void setAutoDelete() { m_bAutoDelete = TRUE; }

    std::atomic<bool>* m_deleted;
};

TEST(CLQWorkerThread, ExceptionInTheBodyStillRunsTheCleanUp)
{
    lqtest::TestApp();
    std::vector<MessageBoxRequest> boxes;
    std::vector<std::thread::id> boxThreads;
    SetMessageBoxHook([&](const MessageBoxRequest& r) {
        boxes.push_back(r);
        boxThreads.push_back(std::this_thread::get_id());
        return IDOK;
    });
    Thrower t(nullptr);
    t.Start();
    ASSERT_TRUE(waitFor([&] { return t.IsAlive() == 0; }));
    EXPECT_EQ(t.IsStop(), 0);
    t.Start(); // may run again
    t.Stop();
    EXPECT_EQ(t.IsAlive(), 0);

    std::atomic<bool> deleted{false};
    auto* self = new Thrower(&deleted);
    self->setAutoDelete();
    self->Start();
    EXPECT_TRUE(waitFor([&] { return deleted.load(); }));

    // Each failure reaches the user through the application's message box on the UI thread.
    const auto end = std::chrono::steady_clock::now() + 5s;
    // Three boxes are due: two from the runs of t and one from self. They arrive on this thread,
    // so its events must be processed here.
    while (boxes.size() < 3 && std::chrono::steady_clock::now() < end)
        QCoreApplication::processEvents();
    // The hook holds references to local vectors, so it is taken out before they go.
    SetMessageBoxHook({});
    ASSERT_EQ(boxes.size(), 3u);
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].text, "Critical Error!");
        EXPECT_EQ(boxes[i].type & MB_TYPEMASK, MB_OK);
        EXPECT_EQ(boxThreads[i], std::this_thread::get_id());
    }
}

class AutoDeleting : public CLQWorkerThread
{
public:
    AutoDeleting(std::atomic<bool>* deleted, std::atomic<DWORD>* deleterThread)
        : m_deleted(deleted), m_deleterThread(deleterThread)
    {
        m_bAutoDelete = TRUE;
    }
    ~AutoDeleting() override
    {
        // Runs on the worker thread itself here, so Stop must not wait for that thread to end.
        Stop();
        // Stored before the deleted flag, so a test that sees the flag also sees this id.
        m_deleterThread->store(GetCurrentThreadId());
        m_deleted->store(true);
    }
    DWORD DoWork(void*) override
    {
        m_bodyThread = GetCurrentThreadId();
        return 0;
    }
    // Static because the test reads it after the object has been deleted.
    static inline std::atomic<DWORD> m_bodyThread{0};

    std::atomic<bool>* m_deleted;
    std::atomic<DWORD>* m_deleterThread;
};

TEST(CLQWorkerThread, AutoDeleteDeletesTheObjectOnTheWorkerThread)
{
    std::atomic<bool> deleted{false};
    std::atomic<DWORD> deleter{0};
    (new AutoDeleting(&deleted, &deleter))->Start();
    ASSERT_TRUE(waitFor([&] { return deleted.load(); }));
    EXPECT_EQ(deleter.load(), AutoDeleting::m_bodyThread.load());
    EXPECT_NE(deleter.load(), GetCurrentThreadId());
}

// A window of the owner's thread that answers a sent message with its argument plus one.
struct Answerer : MessageTarget
{
    std::atomic<std::thread::id> thread{};
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM) override
    {
        if (message != WM_USER + 7)
            return 0;
        thread = std::this_thread::get_id();
        return static_cast<LRESULT>(wParam) + 1;
    }
};

// Sends to that window once the stop flag is up, so the owner is inside Stop when the message arrives.
class Sender : public CLQWorkerThread
{
public:
    explicit Sender(HWND target) : m_target(target) {}
    ~Sender() override { Stop(); }
    DWORD DoWork(void*) override
    {
        while (!IsStop())
            std::this_thread::sleep_for(1ms);
        // Blocks until the window's thread has handled the message, so the body can end only if
        // Stop lets sent messages in. The argument 41 comes back as 42.
        m_answer = SendMessageA(m_target, WM_USER + 7, 41, 0);
        return 0;
    }

    HWND m_target;
    std::atomic<LRESULT> m_answer{0};
};

TEST(CLQWorkerThread, StopLetsMessagesSentByTheBodyThrough)
{
    lqtest::TestApp();
    Answerer window;
    HWND h = CreateMessageHandle(&window, HWND_MESSAGE);
    ASSERT_TRUE(h);
    // Without the pump the two threads would wait for each other for ever.
    std::atomic<bool> stopped{false};
    // A deadlock would keep the test from ever reaching an expectation, so a second thread ends
    // the process after 10 seconds. The flag must be set before the join, or the join would run
    // into that limit.
    std::thread watchdog([&] {
        if (!waitFor([&] { return stopped.load(); }, 10s)) {
            std::fputs("Stop and SendMessage locked each other\n", stderr);
            std::_Exit(1);
        }
    });
    Sender t(h);
    t.Start();
    ASSERT_TRUE(waitFor([&] { return t.IsAlive() == 1; }));
    t.Stop();
    stopped = true;
    watchdog.join();
    EXPECT_EQ(t.m_answer.load(), 42);
    EXPECT_EQ(window.thread.load(), std::this_thread::get_id());
    EXPECT_EQ(t.IsAlive(), 0);
    DestroyWindow(h);
}

} // namespace
