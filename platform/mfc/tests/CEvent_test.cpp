/*
 * Checks how CEvent waits behave under automatic reset, manual reset, a signal from another
 * thread, and a timeout. Lock(0) polls the state without blocking.
 */
#include <mfc/CEvent.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TEST(CEvent, AutomaticResetHandsOneSignalToOneWait)
{
    CEvent event;
    EXPECT_FALSE(event.Lock(0));
    event.SetEvent();
    EXPECT_TRUE(event.Lock(0));
    EXPECT_FALSE(event.Lock(0)) << "the first wait took the signal";
}

TEST(CEvent, ManualResetStaysSignalledUntilReset)
{
    // Starts signalled and with manual reset, so a successful Lock leaves the signal in place.
    CEvent event(TRUE, TRUE);
    EXPECT_TRUE(event.Lock(0));
    EXPECT_TRUE(event.Lock(0));
    event.ResetEvent();
    EXPECT_FALSE(event.Lock(0));
}

TEST(CEvent, WaitEndsWhenAnotherThreadSignals)
{
    CEvent event;
    std::thread setter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        event.SetEvent();
    });
    // The 5000 ms only bound a failing run; the signal normally ends the wait much sooner.
    EXPECT_TRUE(event.Lock(5000));
    // The thread uses event by reference, so it must finish before event is destroyed.
    setter.join();
}

TEST(CEvent, TimeoutWaitsAtLeastItsTime)
{
    CEvent event;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(event.Lock(20));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}
