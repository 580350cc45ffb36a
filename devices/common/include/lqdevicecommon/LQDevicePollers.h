#pragma once
// Stopping a device's per-axis pollers.

#include <win32/Types.h>

namespace LQDevicePollers {

// Asks the poller of `axis` (every one for the code `all`; none for a code outside the pollers) to end,
// and then, with wait, waits up to ms for each: all are asked before the first wait.
template <class Pollers> void Stop(Pollers& pollers, int axis, int all, bool wait, DWORD ms)
{
    const int count = static_cast<int>(pollers.size());
    for (int i = 0; i < count; ++i)
        if (axis == all || axis == i)
            pollers[i].StopThread();
    for (int i = 0; i < count && wait; ++i)
        if (axis == all || axis == i)
            pollers[i].WaitForEndThread(ms);
}

} // namespace LQDevicePollers
