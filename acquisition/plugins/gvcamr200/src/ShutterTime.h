#pragma once
// The control's shutter values and the exposure times of the settings. The two are inverse over the
// shutter values 1 to 3323 (times 1 to 65000000); times beyond that range take its nearest end.

namespace ShutterTime {

inline int ToTime(int s)
{
    if (s < 1)
        return 1;
    if (s <= 500)
        return s;
    if (s <= 1000)
        return 10 * (s - 450);
    if (s <= 1705)
        return 100 * (s - 945);
    if (s <= 2399)
        return 1000 * (s - 1629);
    if (s <= 2902)
        return 10000 * (s - 2322);
    if (s <= 3304)
        return 100000 * (s - 2844);
    return 1000000 * (s - 3258);
}

// Single-precision steps, truncated toward zero, as the control's range tables were made.
inline int ToShutter(int time)
{
    const float t = static_cast<float>(time);
    if (t < 1.0f)
        return 1;
    if (t <= 500.0f)
        return static_cast<int>(t);
    if (t <= 5500.0f)
        return static_cast<int>((t - 500.0f) * 0.1f + 500.0f);
    if (t <= 76000.0f)
        return static_cast<int>((t - 5500.0f) * 0.01f + 1000.0f);
    if (t <= 770000.0f)
        return static_cast<int>(t * 0.001f - 76.0f + 1705.0f);
    if (t <= 5800000.0f)
        return static_cast<int>((t * 0.001f - 770.0f) * 0.1f + 2399.0f);
    if (t <= 46000000.0f)
        return static_cast<int>((t * 0.001f - 5800.0f) * 0.01f + 2902.0f);
    if (t <= 65000000.0f)
        return static_cast<int>((t * 0.001f - 46000.0f) * 0.001f + 3304.0f);
    return 3323;
}

} // namespace ShutterTime
