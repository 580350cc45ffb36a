#pragma once
// Row kernels of the nearest-neighbour resize of 8-bit images: a destination row takes source bytes at the
// columns of a precomputed index table. The vector kernels give the same bytes as the plain loop.

#include "LQHwyGather.h"

#include <win32/Types.h>

#include <cstdint>
#include <vector>

namespace lqip {

// d[x] = s[col[x]] for x < n.
inline void GatherRowScalar(const BYTE* s, const int* col, BYTE* d, int n)
{
    for (int x = 0; x < n; ++x)
        d[x] = s[col[x]];
}

// True when col[x] = col[0] + 2 x for all x < n.
inline bool IsHalfTable(const int* col, int n)
{
    for (int x = 1; x < n; ++x)
        if (col[x] != col[0] + 2 * x)
            return false;
    return true;
}

// d[x] = s[2 x] for x < n, where s has `readable` bytes.
inline void GatherRowHalf(const BYTE* s, int readable, BYTE* d, int n)
{
    GatherEvenBytes(s, static_cast<std::size_t>(readable), d, static_cast<std::size_t>(n));
}

// A gather of 16 outputs from at most 32 source bytes starting at a column: two byte shuffles, a lane of
// 0x80 giving zero, so that the two results combine by an or.
struct GatherPlan
{
    // base: first source column read, -1 when the group is gathered one byte at a time; loads: 1 or 2
    // blocks of 16 bytes.
    using Group = ShuffleGroup16;
    std::vector<Group> groups; // one per 16 outputs; the last outputs past a whole group are scalar
};

// Plans the gather of n outputs from col, for source rows of `width` readable bytes.
inline GatherPlan MakeGatherPlan(const int* col, int n, int width)
{
    GatherPlan plan;
    plan.groups.resize(static_cast<std::size_t>(n / 16));
    for (int g = 0; g < n / 16; ++g) {
        GatherPlan::Group& G = plan.groups[static_cast<std::size_t>(g)];
        const int* c = col + 16 * g;
        int lo = c[0], hi = c[0];
        for (int i = 1; i < 16; ++i) {
            lo = c[i] < lo ? c[i] : lo;
            hi = c[i] > hi ? c[i] : hi;
        }
        const int span = hi - lo + 1;
        G.loads = span <= 16 ? 1 : 2;
        G.base = span <= 32 && lo >= 0 && lo + 16 * G.loads <= width ? lo : -1;
        for (int i = 0; i < 16; ++i) {
            const int k = c[i] - lo;
            G.shuffle[0][i] = static_cast<std::int8_t>(k < 16 ? k : 0x80);
            G.shuffle[1][i] = static_cast<std::int8_t>(k >= 16 && k < 32 ? k - 16 : 0x80);
        }
    }
    return plan;
}

// d[x] = s[col[x]] for x < n by the plan made for col and n.
inline void GatherRowShuffle(const BYTE* s, const int* col, const GatherPlan& plan, BYTE* d, int n)
{
    const int groups = static_cast<int>(plan.groups.size());
    GatherShuffleGroups(s, plan.groups.data(), plan.groups.size(), d);
    for (int g = 0; g < groups; ++g)
        if (plan.groups[static_cast<std::size_t>(g)].base < 0)
            GatherRowScalar(s, col + 16 * g, d + 16 * g, 16);
    GatherRowScalar(s, col + 16 * groups, d + 16 * groups, n - 16 * groups);
}

} // namespace lqip
