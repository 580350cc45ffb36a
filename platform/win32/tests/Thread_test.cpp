/*
 * Checks events, handle closing, suspended threads and interlocked exchange through the layer's
 * Win32 calls. Waits of zero or a few milliseconds probe a state without blocking for long, and
 * g_ran shows whether the thread body has run yet.
 */
#include <win32/Handle.h>
#include <win32/LastError.h>
#include <win32/Thread.h>

#include <gtest/gtest.h>

#include <atomic>

namespace {

TEST(Win32Thread, ManualEventStaysSetAutoEventWakesOneWaiter)
{
    // The second argument picks manual reset and the third the first state: manual starts unset,
    // autoReset starts set.
    HANDLE manual = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE autoReset = CreateEventA(nullptr, FALSE, TRUE, nullptr);
    ASSERT_TRUE(manual && autoReset);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
    SetEvent(manual);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
    // A wait does not use up a manual event, so the second one succeeds too.
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
    ResetEvent(manual);
    EXPECT_EQ(WaitForSingleObject(manual, 10), WAIT_TIMEOUT);

    EXPECT_EQ(WaitForSingleObject(autoReset, 0), WAIT_OBJECT_0);
    // The wait before took the signal, so an automatic event is unset again.
    EXPECT_EQ(WaitForSingleObject(autoReset, 0), WAIT_TIMEOUT);
    EXPECT_TRUE(CloseHandle(manual));
    EXPECT_TRUE(CloseHandle(autoReset));
}

TEST(Win32Thread, StaleHandlesAreRefused)
{
    HANDLE e = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ASSERT_TRUE(CloseHandle(e));
    EXPECT_FALSE(CloseHandle(e));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_FALSE(SetEvent(e));
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_FAILED);
    EXPECT_EQ(ResumeThread(e), static_cast<DWORD>(-1));
}

std::atomic<int> g_ran{0};

DWORD WINAPI body(LPVOID p)
{
    g_ran.fetch_add(1);
    return *static_cast<DWORD*>(p);
}

TEST(Win32Thread, SuspendedThreadStartsOnResumeAndReportsItsExitCode)
{
    DWORD code = 17;
    DWORD id = 0;
    HANDLE t = CreateThread(nullptr, 0, &body, &code, CREATE_SUSPENDED, &id);
    ASSERT_TRUE(t);
    EXPECT_EQ(GetThreadId(t), id);
    EXPECT_NE(id, GetCurrentThreadId());
    EXPECT_EQ(WaitForSingleObject(t, 20), WAIT_TIMEOUT);
    DWORD exit = 0;
    ASSERT_TRUE(GetExitCodeThread(t, &exit));
    EXPECT_EQ(exit, STILL_ACTIVE);
    EXPECT_EQ(g_ran.load(), 0);
    // The suspend count starts at 1. SuspendThread returns that 1 and makes it 2; the first resume
    // returns 2 and leaves 1, so the thread still waits; the second returns 1, reaches 0 and lets
    // it run.
    EXPECT_EQ(SuspendThread(t), 1u);
    EXPECT_EQ(ResumeThread(t), 2u);
    EXPECT_EQ(WaitForSingleObject(t, 20), WAIT_TIMEOUT);
    EXPECT_EQ(ResumeThread(t), 1u);
    EXPECT_EQ(WaitForSingleObject(t, 5000), WAIT_OBJECT_0);
    ASSERT_TRUE(GetExitCodeThread(t, &exit));
    EXPECT_EQ(exit, 17u);
    EXPECT_EQ(g_ran.load(), 1);
    CloseHandle(t);
}

TEST(Win32Thread, InterlockedExchangeReturnsThePreviousValue)
{
    LONG volatile v = 1;
    EXPECT_EQ(InterlockedExchange(&v, 5), 1);
    // The comparand 4 differs from 5, so nothing is stored.
    EXPECT_EQ(InterlockedCompareExchange(&v, 9, 4), 5);
    EXPECT_EQ(v, 5);
    EXPECT_EQ(InterlockedCompareExchange(&v, 9, 5), 5);
    EXPECT_EQ(v, 9);
}

} // namespace
