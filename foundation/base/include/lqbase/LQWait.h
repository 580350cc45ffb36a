#pragma once
// Waits of the device pollers and commands on the calling thread.

#include <lqbase/lqbase_export.h>

#include <win32/Types.h>

namespace LQWait {

// factor x interval ms, at least 1 ms and never overflowing.
LQBASE_EXPORT DWORD Multiple(int interval, int factor);

// Sleeps ms while letting through what other threads send to this thread's windows and, on the UI
// thread, the pending events other than user input.
LQBASE_EXPORT void SleepHandlingEvents(DWORD ms);

} // namespace LQWait
