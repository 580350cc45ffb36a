#pragma once
// A closed range of values: first and last inclusive.

template <class T> struct LQRange
{
    T first{};
    T last{};

    constexpr LQRange() = default;
    constexpr LQRange(T f, T l) : first(f), last(l) {}
    constexpr bool Contains(T v) const { return first <= v && v <= last; }
    // Values in the range; 0 for an inverted one.
    constexpr T Size() const { return last < first ? T{} : T(last - first + 1); }
    constexpr bool operator==(const LQRange&) const = default;
};
