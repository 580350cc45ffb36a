#pragma once
// The exposure sliders' scale: 50 us steps below 1 ms, 5 ms steps below 1 s, 1 s steps below 1 min and
// 1 min steps above. Monotonic, and each position's time maps back to that position.

#include <lquimanager/lquimanager_export.h>

#include <cstdint>

// Times in microseconds; a negative time is position 0.
LQUIMANAGER_EXPORT int LQF_ExposurePosition(std::int64_t microseconds);
// A negative position is time 0.
LQUIMANAGER_EXPORT std::int64_t LQF_ExposureTime(int position);
