#pragma once
// Waits of the stage devices on the calling thread.

#include <win32/Types.h>

namespace StageWait {

// factor x interval ms, at least 1 ms and never overflowing.
DWORD Multiple(int interval, int factor);

// Sleeps ms while letting through what other threads send to this thread's windows and, on the UI
// thread, the pending events other than user input.
void SleepHandlingEvents(DWORD ms);

} // namespace StageWait
