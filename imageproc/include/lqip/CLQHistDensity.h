#pragma once
// One peak or valley of a histogram curve with its neighbours: for a peak the valleys around it, for a
// valley the peaks around it. Fields without a neighbour hold -1.

#include <lqip/lqip_export.h>

#include <mfc/CArray.h>

#include <cstdlib>

class LQIP_EXPORT CLQHistDensity
{
public:
    CLQHistDensity() = default;
    CLQHistDensity(int position, int density) : m_pos(position), m_density(density) {}
    CLQHistDensity(const CLQHistDensity& other) = default;
    CLQHistDensity& operator=(const CLQHistDensity& other) = default;

    // Depth of the peak or valley: |previous - density| + |next - density|, saturated at 2147483647
    // (an empty valley range carries that value as its density).
    int GetDensityDiff() const { return saturate(absDiff(m_prevDensity) + absDiff(m_nextDensity)); }
    int GetPrevDensityDiff() const { return saturate(absDiff(m_prevDensity)); }
    int GetNextDensityDiff() const { return saturate(absDiff(m_nextDensity)); }

    int m_pos = -1;
    int m_density = -1;
    int m_prevPos = -1;
    int m_prevDensity = -1;
    int m_nextPos = -1;
    int m_nextDensity = -1;

private:
    long long absDiff(int other) const { return std::llabs(static_cast<long long>(other) - m_density); }
    static int saturate(long long v) { return v > 2147483647LL ? 2147483647 : static_cast<int>(v); }
};

// Elements are owned by whoever fills the array (the histogram for its own arrays).
using CLQHistDensityArray = CArray<CLQHistDensity*, CLQHistDensity*>;
