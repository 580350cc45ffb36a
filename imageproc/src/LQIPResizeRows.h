#pragma once
// Row kernels of the nearest-neighbour resize of 8-bit images: a destination row takes source bytes at the
// columns of a precomputed index table. The vector kernels give the same bytes as the plain loop.

#include <win32/Types.h>

#include <cstdint>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#define LQIP_HAVE_GATHER_PATHS 1
#include <immintrin.h>
#else
#define LQIP_HAVE_GATHER_PATHS 0
#endif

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

#if LQIP_HAVE_GATHER_PATHS
// d[x] = s[2 x] for x < n, where s has `readable` bytes: the even bytes of 32 with a pack.
inline void GatherRowHalf(const BYTE* s, int readable, BYTE* d, int n)
{
    const __m128i low = _mm_set1_epi16(0x00FF);
    int x = 0;
    for (; x + 16 <= n && 2 * x + 32 <= readable; x += 16) {
        const __m128i a = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 2 * x)), low);
        const __m128i b =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 2 * x + 16)), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(a, b));
    }
    for (; x < n; ++x)
        d[x] = s[2 * x];
}
#endif

// A gather of 16 outputs from at most 32 source bytes starting at a column: two byte shuffles, a lane of
// 0x80 giving zero, so that the two results combine by an or.
struct GatherPlan
{
    struct Group
    {
        int base;  // first source column read; -1: the group is gathered one byte at a time
        int loads; // 1 or 2 blocks of 16 bytes
        alignas(16) std::int8_t shuffle[2][16];
    };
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

#if LQIP_HAVE_GATHER_PATHS
// d[x] = s[col[x]] for x < n by the plan made for col and n.
__attribute__((target("ssse3"))) inline void GatherRowShuffle(const BYTE* s, const int* col,
                                                              const GatherPlan& plan, BYTE* d, int n)
{
    const int groups = static_cast<int>(plan.groups.size());
    const GatherPlan::Group* G = plan.groups.data();
    for (int g = 0; g < groups; ++g, ++G) {
        BYTE* out = d + 16 * g;
        if (G->base < 0) {
            GatherRowScalar(s, col + 16 * g, out, 16);
            continue;
        }
        const BYTE* p = s + G->base;
        __m128i v = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
                                     _mm_load_si128(reinterpret_cast<const __m128i*>(G->shuffle[0])));
        if (G->loads == 2)
            v = _mm_or_si128(
                v, _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16)),
                                    _mm_load_si128(reinterpret_cast<const __m128i*>(G->shuffle[1]))));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
    }
    GatherRowScalar(s, col + 16 * groups, d + 16 * groups, n - 16 * groups);
}
#endif

} // namespace lqip
