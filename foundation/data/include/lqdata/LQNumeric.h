#pragma once
// Conversion and integer rules shared by the point, size and rectangle types.
// A floating value becomes an int32 either to nearest with ties away from zero (construction and
// conversion) or toward zero (compound arithmetic on the int types). Values outside the int32 range
// saturate and NaN gives 0, so no conversion is undefined. Int arithmetic wraps in two's complement.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace lq {

template <class S>
concept Scalar = std::is_arithmetic_v<S> && !std::is_same_v<S, bool>;

// The three element types: integral operands act as int, float as float, other floating types as double.
template <class S>
using ElementOf = std::conditional_t<std::is_integral_v<S>, int,
                                     std::conditional_t<std::is_same_v<S, float>, float, double>>;

// The wider of two element types, ordered int, float, double.
template <class A, class B> using Wider = std::common_type_t<A, B>;

inline int SaturateToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (v <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// 2.5 -> 3, -2.5 -> -3, -0.4 -> 0.
inline int Nearest(double v) { return SaturateToInt(std::round(v)); }

// 2.7 -> 2, -2.7 -> -2.
inline int TowardZero(double v) { return SaturateToInt(std::trunc(v)); }

inline int WrapAdd(int a, int b)
{
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline int WrapSub(int a, int b)
{
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
inline int WrapMul(int a, int b)
{
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
// Truncating division; a zero divisor leaves the dividend (the callers never divide by 0).
inline int SafeDiv(int a, int b)
{
    if (b == 0)
        return a;
    if (b == -1)
        return WrapSub(0, a);
    return a / b;
}

// Element conversion with the nearest rule into int, nearest float, exact double.
template <class To, class From> To Convert(From v)
{
    if constexpr (std::is_integral_v<To> && std::is_floating_point_v<From>)
        return static_cast<To>(Nearest(static_cast<double>(v)));
    else
        return static_cast<To>(v);
}

// Element conversion with the toward-zero rule into int.
template <class To, class From> To ConvertTruncating(From v)
{
    if constexpr (std::is_integral_v<To> && std::is_floating_point_v<From>)
        return static_cast<To>(TowardZero(static_cast<double>(v)));
    else
        return static_cast<To>(v);
}

// a + b and a - b in the element type E, wrapping for int.
template <class E> E Add(E a, E b)
{
    if constexpr (std::is_integral_v<E>)
        return WrapAdd(a, b);
    else
        return a + b;
}
template <class E> E Sub(E a, E b)
{
    if constexpr (std::is_integral_v<E>)
        return WrapSub(a, b);
    else
        return a - b;
}
template <class E> E Mul(E a, E b)
{
    if constexpr (std::is_integral_v<E>)
        return WrapMul(a, b);
    else
        return a * b;
}

// Digits of the integer part of |value| (0.5 -> 1, 12.3 -> 2, -999 -> 3); 0 for a value that is not finite.
inline int IntegerLength(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double whole = std::floor(std::fabs(value));
    // Powers of ten up to 1e22 are exact doubles; above, each is the double nearest to it, which is also
    // where the integer parts with one more digit begin.
    int digits = 1;
    double bound = 10.0;
    while (digits < 309 && whole >= bound) {
        ++digits;
        bound *= 10.0;
    }
    return digits;
}

} // namespace lq
