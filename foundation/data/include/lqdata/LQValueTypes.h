#pragma once
// The point and size value family: 2-D and 3-D points and sizes in int32, float and double.
// Components lie consecutively (X, Y[, Z] or Width, Height[, Depth]) so the int and float 2-D types share
// the layouts of POINT/SIZE and the GDI+ structures. Every operator accepts any member of the family.
//
// Rounding: constructing, assigning or converting a floating value into an int component rounds to
// nearest with ties away from zero; += / -= / *= / /= on an int type with a floating operand truncate
// toward zero. Comparisons are exact (no tolerance; NaN never equal).

#include <lqdata/lqdata_export.h>

#include <lqdata/LQNumeric.h>

#include <gdi/GdiplusTypes.h>
#include <mfc/CPoint.h>
#include <mfc/CSize.h>
#include <win32/Types.h>

#include <algorithm>
#include <type_traits>

class LQPoint;
class LQPointF;
class LQPointD;
class LQPoint3;
class LQPoint3F;
class LQPoint3D;
class LQSize;
class LQSizeF;
class LQSizeD;
class LQSize3;
class LQSize3F;
class LQSize3D;

namespace lq {

enum class Kind
{
    Point,
    Size
};

template <class E, int N, Kind K> struct ValueClassOf;
// clang-format off
template <> struct ValueClassOf<int, 2, Kind::Point> { using type = LQPoint; };
template <> struct ValueClassOf<float, 2, Kind::Point> { using type = LQPointF; };
template <> struct ValueClassOf<double, 2, Kind::Point> { using type = LQPointD; };
template <> struct ValueClassOf<int, 3, Kind::Point> { using type = LQPoint3; };
template <> struct ValueClassOf<float, 3, Kind::Point> { using type = LQPoint3F; };
template <> struct ValueClassOf<double, 3, Kind::Point> { using type = LQPoint3D; };
template <> struct ValueClassOf<int, 2, Kind::Size> { using type = LQSize; };
template <> struct ValueClassOf<float, 2, Kind::Size> { using type = LQSizeF; };
template <> struct ValueClassOf<double, 2, Kind::Size> { using type = LQSizeD; };
template <> struct ValueClassOf<int, 3, Kind::Size> { using type = LQSize3; };
template <> struct ValueClassOf<float, 3, Kind::Size> { using type = LQSize3F; };
template <> struct ValueClassOf<double, 3, Kind::Size> { using type = LQSize3D; };
// clang-format on

template <class E, int N, Kind K> using ValueClass = typename ValueClassOf<E, N, K>::type;

template <class E, int N, Kind K> struct ValueStorage;

template <class E> struct ValueStorage<E, 2, Kind::Point>
{
    E X{};
    E Y{};
    E& Component(int i) { return i == 0 ? X : Y; }
    E Component(int i) const { return i == 0 ? X : Y; }
};
template <class E> struct ValueStorage<E, 3, Kind::Point>
{
    E X{};
    E Y{};
    E Z{};
    E& Component(int i) { return i == 0 ? X : (i == 1 ? Y : Z); }
    E Component(int i) const { return i == 0 ? X : (i == 1 ? Y : Z); }
};
template <class E> struct ValueStorage<E, 2, Kind::Size>
{
    E Width{};
    E Height{};
    E& Component(int i) { return i == 0 ? Width : Height; }
    E Component(int i) const { return i == 0 ? Width : Height; }
};
template <class E> struct ValueStorage<E, 3, Kind::Size>
{
    E Width{};
    E Height{};
    E Depth{};
    E& Component(int i) { return i == 0 ? Width : (i == 1 ? Height : Depth); }
    E Component(int i) const { return i == 0 ? Width : (i == 1 ? Height : Depth); }
};

template <class V>
concept AnyValue = requires
{
    typename V::LQValueElement;
    V::kDimension;
    V::kKind;
};

// Component i of v in type R, 0 where v has no such component.
template <class R, AnyValue V> R ComponentOr0(const V& v, int i)
{
    return i < V::kDimension ? static_cast<R>(v.Component(i)) : R(0);
}

template <class Derived, class E, int N, Kind K> class ValueBase : public ValueStorage<E, N, K>
{
public:
    using LQValueElement = E;
    static constexpr int kDimension = N;
    static constexpr Kind kKind = K;
    using ValueStorage<E, N, K>::Component;

    ValueBase() = default;
    template <Scalar A>
    requires(N == 2) ValueBase(A a, A b) { set(a, b, A(0)); }
    template <Scalar A>
    requires(N == 3) ValueBase(A a, A b, A c) { set(a, b, c); }
    // Any point or size: a missing third component becomes 0, a surplus one is dropped.
    template <AnyValue V> ValueBase(const V& v) { assign(v); }
    ValueBase(const Gdiplus::Point& p) { set(p.X, p.Y, 0); }
    ValueBase(const Gdiplus::PointF& p) { set(p.X, p.Y, 0.0f); }
    ValueBase(const Gdiplus::Size& s) { set(s.Width, s.Height, 0); }
    ValueBase(const Gdiplus::SizeF& s) { set(s.Width, s.Height, 0.0f); }
    ValueBase(const POINT& p) requires(K == Kind::Point) { set(p.x, p.y, 0); }
    ValueBase(const SIZE& s) requires(K == Kind::Size) { set(s.cx, s.cy, 0); }

    template <AnyValue V> void operator=(const V& v) { assign(v); }
    void operator=(const Gdiplus::Point& p) { set(p.X, p.Y, 0); }
    void operator=(const Gdiplus::PointF& p) { set(p.X, p.Y, 0.0f); }
    void operator=(const Gdiplus::Size& s) { set(s.Width, s.Height, 0); }
    void operator=(const Gdiplus::SizeF& s) { set(s.Width, s.Height, 0.0f); }
    void operator=(const POINT& p) { set(p.x, p.y, 0); }
    void operator=(const SIZE& s) { set(s.cx, s.cy, 0); }

    template <Scalar A>
    requires(K == Kind::Point && N == 2) void SetPoint(A a, A b) { set(a, b, A(0)); }
    template <Scalar A>
    requires(K == Kind::Point && N == 3) void SetPoint(A a, A b, A c) { set(a, b, c); }
    template <Scalar A>
    requires(K == Kind::Size && N == 2) void SetSize(A a, A b) { set(a, b, A(0)); }
    template <Scalar A>
    requires(K == Kind::Size && N == 3) void SetSize(A a, A b, A c) { set(a, b, c); }

    void Offset(E dx, E dy) requires(K == Kind::Point && N == 2) { *this += Derived(dx, dy); }
    void Offset(E dx, E dy, E dz) requires(K == Kind::Point && N == 3) { *this += Derived(dx, dy, dz); }
    // By the class itself or by the size of the same element and dimension.
    template <class V>
    requires(K == Kind::Point && (std::is_same_v<V, Derived> ||
                                  std::is_same_v<V, ValueClass<E, N, Kind::Size>>)) void Offset(const V& d)
    {
        *this += d;
    }

    Derived operator-() const
    {
        Derived r;
        for (int i = 0; i < N; ++i)
            r.Component(i) = Sub<E>(E(0), Component(i));
        return r;
    }

    // Only the components both operands have take part.
    template <AnyValue V> void operator+=(const V& v)
    {
        for (int i = 0; i < std::min(N, V::kDimension); ++i)
            Component(i) = addComponent(Component(i), v.Component(i), false);
    }
    template <AnyValue V> void operator-=(const V& v)
    {
        for (int i = 0; i < std::min(N, V::kDimension); ++i)
            Component(i) = addComponent(Component(i), v.Component(i), true);
    }

    template <Scalar S> void operator*=(S s)
    {
        using SE = ElementOf<S>;
        for (int i = 0; i < N; ++i) {
            E& c = Component(i);
            if constexpr (std::is_integral_v<E> && std::is_integral_v<SE>)
                c = WrapMul(c, static_cast<int>(s));
            else if constexpr (std::is_integral_v<E>)
                c = TowardZero(static_cast<double>(c) * static_cast<double>(s));
            else
                c = static_cast<E>(static_cast<Wider<E, SE>>(c) * static_cast<Wider<E, SE>>(s));
        }
    }
    // An int type divided by int 0 keeps its value (the callers never do it).
    template <Scalar S> void operator/=(S s)
    {
        using SE = ElementOf<S>;
        for (int i = 0; i < N; ++i) {
            E& c = Component(i);
            if constexpr (std::is_integral_v<E> && std::is_integral_v<SE>)
                c = SafeDiv(c, static_cast<int>(s));
            else if constexpr (std::is_integral_v<E>)
                c = TowardZero(static_cast<double>(c) / static_cast<double>(s));
            else
                c = static_cast<E>(static_cast<Wider<E, SE>>(c) / static_cast<Wider<E, SE>>(s));
        }
    }

    // The first two components, rounded to nearest.
    operator CPoint() const requires(K == Kind::Point)
    {
        return CPoint(Convert<int>(Component(0)), Convert<int>(Component(1)));
    }
    operator CSize() const requires(K == Kind::Size)
    {
        return CSize(Convert<int>(Component(0)), Convert<int>(Component(1)));
    }

private:
    template <class A> void set(A a, A b, A c)
    {
        Component(0) = Convert<E>(a);
        Component(1) = Convert<E>(b);
        if constexpr (N == 3)
            Component(2) = Convert<E>(c);
    }
    template <AnyValue V> void assign(const V& v)
    {
        for (int i = 0; i < N; ++i)
            Component(i) = i < V::kDimension ? Convert<E>(v.Component(i)) : E(0);
    }
    template <class VE> static E addComponent(E a, VE b, bool subtract)
    {
        if constexpr (std::is_integral_v<E>) {
            const int d = ConvertTruncating<int>(b);
            return subtract ? WrapSub(a, d) : WrapAdd(a, d);
        } else {
            using W = Wider<E, VE>;
            return static_cast<E>(subtract ? W(a) - W(b) : W(a) + W(b));
        }
    }
};

// Sum and difference: a point when either operand is a point, the larger dimension, the wider element.
template <AnyValue A, AnyValue B>
using SumClass = ValueClass<Wider<typename A::LQValueElement, typename B::LQValueElement>,
                            std::max(A::kDimension, B::kDimension),
                            (A::kKind == Kind::Point || B::kKind == Kind::Point) ? Kind::Point : Kind::Size>;

} // namespace lq

template <lq::AnyValue A, lq::AnyValue B> lq::SumClass<A, B> operator+(const A& a, const B& b)
{
    using R = lq::SumClass<A, B>;
    using E = typename R::LQValueElement;
    R r;
    for (int i = 0; i < R::kDimension; ++i)
        r.Component(i) = lq::Add<E>(lq::ComponentOr0<E>(a, i), lq::ComponentOr0<E>(b, i));
    return r;
}

template <lq::AnyValue A, lq::AnyValue B> lq::SumClass<A, B> operator-(const A& a, const B& b)
{
    using R = lq::SumClass<A, B>;
    using E = typename R::LQValueElement;
    R r;
    for (int i = 0; i < R::kDimension; ++i)
        r.Component(i) = lq::Sub<E>(lq::ComponentOr0<E>(a, i), lq::ComponentOr0<E>(b, i));
    return r;
}

// The wider of the element and the scalar type: LQPoint * float is an LQPointF.
template <lq::AnyValue A, lq::Scalar S> auto operator*(const A& a, S s)
{
    using E = lq::Wider<typename A::LQValueElement, lq::ElementOf<S>>;
    lq::ValueClass<E, A::kDimension, A::kKind> r;
    for (int i = 0; i < A::kDimension; ++i)
        r.Component(i) = lq::Mul<E>(static_cast<E>(a.Component(i)), static_cast<E>(s));
    return r;
}

// As *, except that an int type gives the double type with exact quotients: LQPoint(3, 4) / 2 is
// LQPointD(1.5, 2.0).
template <lq::AnyValue A, lq::Scalar S> auto operator/(const A& a, S s)
{
    using AE = typename A::LQValueElement;
    using SE = lq::ElementOf<S>;
    using E = std::conditional_t<std::is_integral_v<AE>, double, lq::Wider<AE, SE>>;
    lq::ValueClass<E, A::kDimension, A::kKind> r;
    if constexpr (std::is_integral_v<AE> && !std::is_same_v<SE, double>) {
        for (int i = 0; i < A::kDimension; ++i)
            r.Component(i) = static_cast<double>(a.Component(i)) / static_cast<double>(static_cast<SE>(s));
    } else {
        const E reciprocal = E(1) / static_cast<E>(static_cast<SE>(s));
        for (int i = 0; i < A::kDimension; ++i)
            r.Component(i) = static_cast<E>(a.Component(i)) * reciprocal;
    }
    return r;
}

// Points compare with points and sizes with sizes; a 2-D and a 3-D value compare X and Y only.
template <lq::AnyValue A, lq::AnyValue B>
requires(A::kKind == B::kKind) int operator==(const A& a, const B& b)
{
    using W = lq::Wider<typename A::LQValueElement, typename B::LQValueElement>;
    for (int i = 0; i < std::min(A::kDimension, B::kDimension); ++i)
        if (!(static_cast<W>(a.Component(i)) == static_cast<W>(b.Component(i))))
            return 0;
    return 1;
}

template <lq::AnyValue A, lq::AnyValue B>
requires(A::kKind == B::kKind) int operator!=(const A& a, const B& b) { return !(a == b); }

#define LQ_VALUE_CLASS(Name, E, N, K)                                                                        \
    class LQDATA_EXPORT Name : public lq::ValueBase<Name, E, N, lq::Kind::K>                                 \
    {                                                                                                        \
    public:                                                                                                  \
        using ValueBase::ValueBase;                                                                          \
        using ValueBase::operator=;                                                                          \
    }

LQ_VALUE_CLASS(LQPoint, int, 2, Point);
LQ_VALUE_CLASS(LQPointF, float, 2, Point);
LQ_VALUE_CLASS(LQPointD, double, 2, Point);
LQ_VALUE_CLASS(LQPoint3, int, 3, Point);
LQ_VALUE_CLASS(LQPoint3F, float, 3, Point);
LQ_VALUE_CLASS(LQPoint3D, double, 3, Point);
LQ_VALUE_CLASS(LQSize, int, 2, Size);
LQ_VALUE_CLASS(LQSizeF, float, 2, Size);
LQ_VALUE_CLASS(LQSize3, int, 3, Size);
LQ_VALUE_CLASS(LQSize3F, float, 3, Size);
LQ_VALUE_CLASS(LQSize3D, double, 3, Size);

#undef LQ_VALUE_CLASS

class LQDATA_EXPORT LQSizeD : public lq::ValueBase<LQSizeD, double, 2, lq::Kind::Size>
{
public:
    using ValueBase::ValueBase;
    using ValueBase::operator=;
    // Nonzero when both extents are exactly 0.
    int Empty() const { return Width == 0.0 && Height == 0.0; }
};

static_assert(sizeof(LQPoint) == sizeof(POINT) && sizeof(LQPoint) == sizeof(Gdiplus::Point));
static_assert(sizeof(LQSize) == sizeof(SIZE) && sizeof(LQSize) == sizeof(Gdiplus::Size));
static_assert(sizeof(LQPointF) == sizeof(Gdiplus::PointF) && sizeof(LQSizeF) == sizeof(Gdiplus::SizeF));
static_assert(sizeof(LQPointD) == 16 && sizeof(LQSizeD) == 16);
static_assert(sizeof(LQPoint3) == 12 && sizeof(LQPoint3F) == 12 && sizeof(LQPoint3D) == 24);
static_assert(sizeof(LQSize3) == 12 && sizeof(LQSize3F) == 12 && sizeof(LQSize3D) == 24);
static_assert(std::is_standard_layout_v<LQPoint> && std::is_trivially_copyable_v<LQPoint>);
static_assert(std::is_standard_layout_v<LQPointF> && std::is_trivially_copyable_v<LQPointF>);
static_assert(std::is_standard_layout_v<LQPoint3D> && std::is_trivially_copyable_v<LQPoint3D>);
static_assert(std::is_standard_layout_v<LQSize3> && std::is_trivially_copyable_v<LQSize3>);
static_assert(offsetof(LQPoint, Y) == offsetof(POINT, y) && offsetof(LQSize, Height) == offsetof(SIZE, cy));
static_assert(offsetof(LQPointF, Y) == offsetof(Gdiplus::PointF, Y));
static_assert(offsetof(LQSizeF, Height) == offsetof(Gdiplus::SizeF, Height));
static_assert(offsetof(LQPoint3D, Z) == 16 && offsetof(LQSize3F, Depth) == 8);
