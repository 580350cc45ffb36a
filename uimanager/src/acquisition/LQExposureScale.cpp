#include <lquimanager/LQExposureScale.h>

namespace {

struct Segment
{
    int position;      // first position
    std::int64_t time; // its time
    std::int64_t step; // time per position
    std::int64_t end;  // first time past the segment
};

constexpr std::int64_t kMs = 1000;
constexpr std::int64_t kS = 1000 * kMs;
constexpr std::int64_t kMin = 60 * kS;

// The 5 ms segment starts at 1 ms, so it ends at 996 ms, one step short of 1 s.
constexpr Segment kSegments[] = {
    {0, 0, 50, kMs},
    {20, kMs, 5 * kMs, kS},
    {220, kS, kS, kMin},
    {279, kMin, kMin, INT64_MAX},
};

} // namespace

int LQF_ExposurePosition(std::int64_t microseconds)
{
    if (microseconds <= 0)
        return 0;
    for (const Segment& s : kSegments)
        if (microseconds < s.end)
            return s.position + static_cast<int>((microseconds - s.time) / s.step);
    return 0;
}

std::int64_t LQF_ExposureTime(int position)
{
    if (position <= 0)
        return 0;
    const Segment* found = &kSegments[0];
    for (const Segment& s : kSegments)
        if (position >= s.position)
            found = &s;
    return found->time + static_cast<std::int64_t>(position - found->position) * found->step;
}
