#pragma once
// Selection of one rank out of n values by a fixed network of min/max exchanges, applied to a block of
// lanes at once so that every exchange is a few vector instructions. The network is Batcher's odd-even
// merge sort padded to a power of two, with the padding (+infinity) folded away and every exchange that
// cannot reach the wanted rank removed.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace lqip {

struct Exchange
{
    std::uint8_t low;  // gets the smaller value
    std::uint8_t high; // gets the larger value
    std::uint8_t keep; // kKeepLow, kKeepHigh or both
};

inline constexpr std::uint8_t kKeepLow = 1;
inline constexpr std::uint8_t kKeepHigh = 2;

struct SelectionNetwork
{
    std::vector<Exchange> steps;
    int result = 0; // the slot holding the selected value after the steps
};

// For 1 <= n <= 256: after the steps, slot `result` of n slots holds the value of rank `rank` (0 the
// smallest) of the n values the slots held before.
constexpr SelectionNetwork MakeSelectionNetwork(int n, int rank)
{
    SelectionNetwork net;
    int size = 1;
    while (size < n)
        size <<= 1;
    // Network positions are mapped to slots; a padding position holds +infinity, so an exchange with it is
    // a no-op or a renaming of two positions, never work.
    // Vectors grow by push_back only: clang's constant evaluator rejects the fill of a sized constructor.
    std::vector<int> slot;
    std::vector<char> infinite;
    for (int i = 0; i < size; ++i) {
        slot.push_back(i);
        infinite.push_back(i >= n);
    }
    auto compare = [&](int a, int b) {
        if (infinite[b])
            return;
        if (infinite[a]) {
            std::swap(slot[a], slot[b]);
            infinite[a] = false;
            infinite[b] = true;
            return;
        }
        net.steps.push_back(
            {static_cast<std::uint8_t>(slot[a]), static_cast<std::uint8_t>(slot[b]), kKeepLow | kKeepHigh});
    };
    for (int p = 1; p < size; p <<= 1)
        for (int k = p; k >= 1; k >>= 1)
            for (int j = k % p; j + k < size; j += 2 * k)
                for (int i = 0; i < std::min(k, size - j - k); ++i)
                    if ((i + j) / (2 * p) == (i + j + k) / (2 * p))
                        compare(i + j, i + j + k);
    net.result = slot[rank];
    // Backwards from the result: keep only the outputs of an exchange that a later step or the result reads.
    std::vector<char> needed;
    for (int i = 0; i < n; ++i)
        needed.push_back(i == net.result);
    std::vector<Exchange> kept;
    for (auto it = net.steps.rbegin(); it != net.steps.rend(); ++it) {
        std::uint8_t keep = (needed[it->low] ? kKeepLow : 0) | (needed[it->high] ? kKeepHigh : 0);
        if (!keep)
            continue;
        kept.push_back({it->low, it->high, keep});
        needed[it->low] = needed[it->high] = true;
    }
    net.steps.clear();
    for (auto it = kept.rbegin(); it != kept.rend(); ++it)
        net.steps.push_back(*it);
    return net;
}

// The network for n values and one rank, built at compile time for kernels that unroll it.
template <std::size_t MaxSteps> struct FixedSelectionNetwork
{
    std::array<Exchange, MaxSteps> steps{};
    std::size_t count = 0;
    int result = 0;
};

template <int N, int Rank, std::size_t MaxSteps = 256>
constexpr FixedSelectionNetwork<MaxSteps> MakeFixedSelectionNetwork()
{
    const SelectionNetwork net = MakeSelectionNetwork(N, Rank);
    FixedSelectionNetwork<MaxSteps> fixed;
    if (net.steps.size() > MaxSteps)
        throw "too many steps"; // not a constant expression: the build fails
    for (const Exchange& e : net.steps)
        fixed.steps[fixed.count++] = e;
    fixed.result = net.result;
    return fixed;
}

namespace detail {
template <class T, int B> inline void exchange(T* __restrict a, T* __restrict b, std::uint8_t keep)
{
    if (keep == (kKeepLow | kKeepHigh)) {
        for (int i = 0; i < B; ++i) {
            const T lo = std::min(a[i], b[i]), hi = std::max(a[i], b[i]);
            a[i] = lo;
            b[i] = hi;
        }
    } else if (keep == kKeepLow) {
        for (int i = 0; i < B; ++i)
            a[i] = std::min(a[i], b[i]);
    } else {
        for (int i = 0; i < B; ++i)
            b[i] = std::max(a[i], b[i]);
    }
}
} // namespace detail

// Runs the network on B lanes: slots[k][i] is value k of lane i; returns the result slot's lanes.
template <class T, int B> const T* ApplySelectionNetwork(const SelectionNetwork& net, T (*slots)[B])
{
    for (const Exchange& e : net.steps)
        detail::exchange<T, B>(slots[e.low], slots[e.high], e.keep);
    return slots[net.result];
}

} // namespace lqip
