#include "CLQWorkerThread.h"

#include <win32/Thread.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;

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
    ~Counter() override { Stop(); }

    DWORD DoWork(void*) override
    {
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
    const int held = t.m_passes.load();
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(t.m_passes.load(), held);
    EXPECT_EQ(t.IsAlive(), 1);
    t.Resume();
    ASSERT_TRUE(waitFor([&] { return t.m_passes.load() > held; }));

    t.Suspend();
    t.Suspend();
    t.Stop(); // a held body could never see the flag
    EXPECT_EQ(t.IsAlive(), 0);
}

class Thrower : public CLQWorkerThread
{
public:
    explicit Thrower(std::atomic<bool>* deleted) : m_deleted(deleted) {}
    ~Thrower() override
    {
        Stop();
        if (m_deleted)
            m_deleted->store(true);
    }
    DWORD DoWork(void*) override { throw std::runtime_error("body failed"); }
    void setAutoDelete() { m_bAutoDelete = TRUE; }

    std::atomic<bool>* m_deleted;
};

TEST(CLQWorkerThread, ExceptionInTheBodyStillRunsTheCleanUp)
{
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
        Stop();
        m_deleterThread->store(GetCurrentThreadId());
        m_deleted->store(true);
    }
    DWORD DoWork(void*) override
    {
        m_bodyThread = GetCurrentThreadId();
        return 0;
    }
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

// A body that sends to a window of the owner's thread and waits for the answer; the owner answers only
// from its message pump, which Stop runs while it waits.
std::atomic<int> g_request{0};
std::atomic<int> g_answer{0};

void answerSentMessages()
{
    if (int r = g_request.exchange(0))
        g_answer.store(r + 1);
}

class Sender : public CLQWorkerThread
{
public:
    ~Sender() override { Stop(); }
    DWORD DoWork(void*) override
    {
        while (!IsStop())
            std::this_thread::sleep_for(1ms);
        g_request.store(41);
        while (g_answer.load() == 0)
            std::this_thread::sleep_for(1ms);
        return 0;
    }
};

TEST(CLQWorkerThread, StopLetsMessagesSentByTheBodyThrough)
{
    SetSentMessagePump(&answerSentMessages);
    Sender t;
    t.Start();
    ASSERT_TRUE(waitFor([&] { return t.IsAlive() == 1; }));
    t.Stop();
    SetSentMessagePump(nullptr);
    EXPECT_EQ(g_answer.load(), 42);
    EXPECT_EQ(t.IsAlive(), 0);
}

} // namespace
