#pragma once
// a * b / c in 64-bit arithmetic, rounded half away from zero; -1 when c is 0 or the result does not fit
// in 32 bits.

#include <win32/Types.h>

#include <cstdint>
#include <limits>

constexpr int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const std::int64_t p = static_cast<std::int64_t>(a) * b;
    const bool negative = (p < 0) != (c < 0);
    const std::uint64_t up = p < 0 ? static_cast<std::uint64_t>(-p) : static_cast<std::uint64_t>(p);
    const std::uint64_t uc =
        c < 0 ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(c)) : std::uint64_t(c);
    const std::uint64_t q = (up + uc / 2) / uc;
    if (q > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) + (negative ? 1u : 0u))
        return -1;
    return negative ? static_cast<int>(-static_cast<std::int64_t>(q)) : static_cast<int>(q);
}
