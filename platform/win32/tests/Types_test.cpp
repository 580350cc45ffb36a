/*
 * Checks the word macros, the last error of each thread and the mapping from errno.
 */
#include <win32/LastError.h>
#include <win32/Types.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <thread>

TEST(Win32Types, MacrosPackAndUnpackWords)
{
    EXPECT_EQ(MAKELONG(0x1234, 0xABCD), static_cast<LONG>(0xABCD1234u));
    EXPECT_EQ(LOWORD(0xABCD1234u), 0x1234);
    EXPECT_EQ(HIWORD(0xABCD1234u), 0xABCD);
    // Red takes the lowest byte, blue the third.
    EXPECT_EQ(RGB(1, 2, 3), 0x00030201u);
    EXPECT_EQ(GetBValue(RGB(1, 2, 3)), 3);
}

TEST(Win32Types, LastErrorIsPerThread)
{
    SetLastError(ERROR_ACCESS_DENIED);
    std::thread([] {
        // A new thread starts without an error, and what it sets stays its own.
        EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
        SetLastError(ERROR_TIMEOUT);
    }).join();
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(Win32ErrorFromErrno(ENOENT), ERROR_FILE_NOT_FOUND);
}
