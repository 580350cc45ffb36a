#pragma once
// The clock of the camera plug-ins' fixed waits and of the simulated cameras' call records. It runs in real
// time until a test makes it manual: then a wait passes at once and moves the clock on by its length, and
// the test reads (or moves on) the clock itself, so no test sleeps for a camera's pause. Thread-safe.

#include <lqsimframe/lqsimframe_export.h>

#include <cstdint>

class LQSIMFRAME_EXPORT LqSimClock
{
public:
    // Manual from now on, starting at 0 ms; false: real time again.
    static void SetManual(bool manual);
    static bool IsManual();
    // Milliseconds: since the clock became manual, or of a steady real clock.
    static std::int64_t NowMs();
    // Waits the time (milliseconds) or, when manual, moves the clock on by it.
    static void Sleep(std::int64_t milliseconds);
    // Moves a manual clock on; nothing in real time.
    static void Advance(std::int64_t milliseconds);
};
