/*
 * Drives the stage thread base class through a small subclass: start, refused second start, timed
 * wait, stop, and restart after an exception. StopThread only asks for the end, so the tests
 * follow it with WaitForEndThread.
 */
#include <lqstagemanager/CLQStageThread.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Counts its rounds until asked to stop; may throw in its first round.
class CountingThread : public CLQStageThread
{
public:
    // Joins here because the running body uses this class's members, which are gone once the base
    // destructor runs.
    ~CountingThread() override { Join(); }
    std::atomic<int> rounds{0};
    bool fail = false;

protected:
    unsigned ThreadMain() override
    {
        // A plain bool will do, as the test sets it only while no thread runs.
        if (fail)
            throw std::runtime_error("driver fault");
        while (!CheckStop(GetInterval()))
            rounds.fetch_add(1);
        return 0;
    }
};

TEST(CLQStageThread, StartsOnceStopsPromptlyAndSurvivesAThrowingBody)
{
    CountingThread thread;
    EXPECT_EQ(thread.CheckAlive(), 0);
    EXPECT_EQ(thread.WaitForEndThread(0), 1);
    ASSERT_EQ(thread.StartThread(nullptr, 1), 1);
    EXPECT_EQ(thread.StartThread(nullptr, 1), 0);
    while (thread.rounds.load() < 3)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(thread.CheckAlive(), 1);
    // Nobody has asked for a stop yet, so the wait runs out and returns 0.
    EXPECT_EQ(thread.WaitForEndThread(20), 0);
    EXPECT_EQ(thread.StopThread(), 1);
    EXPECT_EQ(thread.WaitForEndThread(1000), 1);
    EXPECT_EQ(thread.CheckAlive(), 0);

    // A long interval does not delay the stop.
    ASSERT_EQ(thread.StartThread(nullptr, 60000), 1);
    const auto start = std::chrono::steady_clock::now();
    thread.StopThread();
    EXPECT_EQ(thread.WaitForEndThread(1000), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);

    thread.fail = true;
    ASSERT_EQ(thread.StartThread(nullptr, 1), 1);
    EXPECT_EQ(thread.WaitForEndThread(1000), 1);
    // The flag is still set, so this run throws too; the destructor joins it.
    EXPECT_EQ(thread.StartThread(nullptr, 1), 1); // restartable after the fault
}

} // namespace
