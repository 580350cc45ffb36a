#pragma once
// The rectangle value family: origin and extent (X, Y, Width, Height) in int32, float and double.
// Edges: left X, top Y, right X + Width, bottom Y + Height; a point is inside when X <= x < right and
// Y <= y < bottom. Normal form has Width >= 0 and Height >= 0; constructors with arguments (the copy
// constructor included), SetRect, conversions, Inflate/DeflateRect and every operator returning a new
// rectangle normalise. Same-class assignment, moves, CopyRect, offsets, *= and /=, and the in-place
// intersection, union and subtraction keep what they compute.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQNumeric.h>
#include <lqdata/LQValueTypes.h>

#include <gdi/GdiplusTypes.h>
#include <mfc/CRect.h>
#include <win32/Types.h>

#include <algorithm>
#include <cfloat>
#include <initializer_list>
#include <type_traits>

class LQRect;
class LQRectF;
class LQRectD;

namespace lq {

template <class E> struct RectClassOf;
template <> struct RectClassOf<int>
{
    using type = LQRect;
};
template <> struct RectClassOf<float>
{
    using type = LQRectF;
};
template <> struct RectClassOf<double>
{
    using type = LQRectD;
};
template <class E> using RectClass = typename RectClassOf<E>::type;

template <class R>
concept AnyRect = requires
{
    typename R::LQRectElement;
};

// Extents must exceed this for an intersection or union to count as non-empty.
template <class E> constexpr E kRectEpsilon = E(0);
template <> inline constexpr float kRectEpsilon<float> = FLT_EPSILON;
template <> inline constexpr double kRectEpsilon<double> = DBL_EPSILON;

template <class Derived, class E> class RectBase
{
public:
    using LQRectElement = E;
    using P = ValueClass<E, 2, Kind::Point>;
    using S = ValueClass<E, 2, Kind::Size>;

    E X{};
    E Y{};
    E Width{};
    E Height{};

    RectBase() = default;
    RectBase(const RectBase& r) : X(r.X), Y(r.Y), Width(r.Width), Height(r.Height) { NormalizeRect(); }
    RectBase(RectBase&&) noexcept = default;
    RectBase& operator=(const RectBase&) = default;
    RectBase& operator=(RectBase&&) noexcept = default;

    // Into the int class a floating origin's fraction goes into the extent: x 1.6, width 2.0 gives
    // X 2 and Width 3.
    template <Scalar A> RectBase(A x, A y, A width, A height) { SetRect(x, y, width, height); }
    RectBase(const P& origin, const S& extent) { SetRect(origin, extent); }
    RectBase(const P& corner1, const P& corner2) { SetRect(corner1, corner2); }
    template <AnyRect Q>
    requires(!std::is_base_of_v<Derived, Q>) RectBase(const Q& q) { SetRect(q.X, q.Y, q.Width, q.Height); }
    RectBase(const Gdiplus::Rect& r) { SetRect(r.X, r.Y, r.Width, r.Height); }
    RectBase(const Gdiplus::RectF& r) { SetRect(r.X, r.Y, r.Width, r.Height); }
    RectBase(const RECT& r) { setFromRECT(r); }

    template <AnyRect Q>
    requires(!std::is_base_of_v<Derived, Q>) void operator=(const Q& q)
    {
        SetRect(q.X, q.Y, q.Width, q.Height);
    }
    void operator=(const Gdiplus::Rect& r) { SetRect(r.X, r.Y, r.Width, r.Height); }
    void operator=(const Gdiplus::RectF& r) { SetRect(r.X, r.Y, r.Width, r.Height); }
    void operator=(const RECT& r) { setFromRECT(r); }

    template <Scalar A> void SetRect(A x, A y, A width, A height)
    {
        if constexpr (std::is_integral_v<E> && std::is_floating_point_v<A>) {
            const double dx = x, dy = y;
            X = Nearest(dx);
            Y = Nearest(dy);
            Width = Nearest((dx - std::trunc(dx)) + static_cast<double>(width));
            Height = Nearest((dy - std::trunc(dy)) + static_cast<double>(height));
        } else {
            X = Convert<E>(x);
            Y = Convert<E>(y);
            Width = Convert<E>(width);
            Height = Convert<E>(height);
        }
        NormalizeRect();
    }
    void SetRect(const P& origin, const S& extent)
    {
        setRaw(origin.X, origin.Y, extent.Width, extent.Height);
        NormalizeRect();
    }
    void SetRect(const P& corner1, const P& corner2)
    {
        setRaw(corner1.X, corner1.Y, Sub(corner2.X, corner1.X), Sub(corner2.Y, corner1.Y));
        NormalizeRect();
    }
    void SetRect(const Derived& r)
    {
        CopyRect(r);
        NormalizeRect();
    }
    void CopyRect(const Derived& r) { setRaw(r.X, r.Y, r.Width, r.Height); }
    void SetRectEmpty() { setRaw(E(0), E(0), E(0), E(0)); }
    void NormalizeRect()
    {
        if (Width < 0) {
            X = Add(X, Width);
            Width = Sub(E(0), Width);
        }
        if (Height < 0) {
            Y = Add(Y, Height);
            Height = Sub(E(0), Height);
        }
    }
    void MoveToXY(E x, E y)
    {
        X = x;
        Y = y;
    }
    void MoveToXY(const P& p) { MoveToXY(p.X, p.Y); }

    P GetLocation() const { return P(X, Y); }
    P GetStart() const { return GetLocation(); }
    P GetTopLeft() const { return GetLocation(); }
    P GetTopRight() const { return P(right(), Y); }
    P GetBottomRight() const { return P(right(), bottom()); }
    P GetEnd() const { return GetBottomRight(); }
    P GetBottomLeft() const { return P(X, bottom()); }
    // LQRect: X + Width / 2 in integer division; the floating classes: X + Width * 0.5.
    P GetCenter() const
    {
        if constexpr (std::is_integral_v<E>)
            return P(Add(X, Width / 2), Add(Y, Height / 2));
        else
            return P(static_cast<E>(X + Width * 0.5), static_cast<E>(Y + Height * 0.5));
    }
    S GetSize() const { return S(Width, Height); }
    E GetWidth() const requires std::is_floating_point_v<E> { return Width; }
    E GetHeight() const requires std::is_floating_point_v<E> { return Height; }

    // Only both extents exactly 0 count as empty: a 0 x 5 rectangle is not empty.
    int IsRectEmpty() const { return Width == 0 && Height == 0; }
    int IsRectNull() const { return X == 0 && Y == 0 && Width == 0 && Height == 0; }
    int PtInRect(const P& p) const
    {
        return X <= p.X && static_cast<double>(p.X) < static_cast<double>(X) + static_cast<double>(Width) &&
               Y <= p.Y && static_cast<double>(p.Y) < static_cast<double>(Y) + static_cast<double>(Height);
    }
    // Circle about the centre with radius Width / 2 (the height only gates the empty case); boundary inside.
    int PtInCircle(const P& p) const
    {
        if (Width == 0 || Height == 0)
            return 0;
        const P c = GetCenter();
        const double r = static_cast<double>(Width) * 0.5;
        const double dx = static_cast<double>(p.X) - static_cast<double>(c.X);
        const double dy = static_cast<double>(p.Y) - static_cast<double>(c.Y);
        return r * r - dx * dx - dy * dy >= 0.0;
    }
    // Inscribed ellipse, boundary inside. LQRect takes the half-axes in integer division, so a
    // rectangle under 2 wide or high contains no point.
    int PtInEllipse(const P& p) const
    {
        if (Width == 0 || Height == 0)
            return 0;
        double a, b;
        if constexpr (std::is_integral_v<E>) {
            a = Width / 2;
            b = Height / 2;
        } else {
            a = static_cast<double>(Width) * 0.5;
            b = static_cast<double>(Height) * 0.5;
        }
        if (a == 0.0 || b == 0.0)
            return 0;
        const P c = GetCenter();
        const double dx = static_cast<double>(p.X) - static_cast<double>(c.X);
        const double dy = static_cast<double>(p.Y) - static_cast<double>(c.Y);
        return dy * dy / (b * b) + dx * dx / (a * a) <= 1.0;
    }

    void OffsetRect(E dx, E dy)
    {
        X = Add(X, dx);
        Y = Add(Y, dy);
    }
    void OffsetRect(const P& p) { OffsetRect(p.X, p.Y); }
    void OffsetRect(const S& s) { OffsetRect(s.Width, s.Height); }
    // Moves by the first two components; on LQRect a floating operand is truncated toward zero.
    template <AnyValue V> void operator+=(const V& v)
    {
        X = moveComponent(X, v.Component(0), false);
        Y = moveComponent(Y, v.Component(1), false);
    }
    template <AnyValue V> void operator-=(const V& v)
    {
        X = moveComponent(X, v.Component(0), true);
        Y = moveComponent(Y, v.Component(1), true);
    }

    void InflateRect(E dx, E dy) { inflate(dx, dy, Add(dx, dx), Add(dy, dy)); }
    void InflateRect(const S& s) { InflateRect(s.Width, s.Height); }
    void InflateRect(E l, E t, E r, E b) { inflate(l, t, Add(l, r), Add(t, b)); }
    // Margins are the rectangle's edges: left M.X, top M.Y, right M.X + M.Width, bottom M.Y + M.Height.
    void InflateRect(const Derived& m) { applyMargin(m, false); }
    void DeflateRect(E dx, E dy) { InflateRect(Sub(E(0), dx), Sub(E(0), dy)); }
    void DeflateRect(const S& s) { DeflateRect(s.Width, s.Height); }
    void DeflateRect(E l, E t, E r, E b)
    {
        InflateRect(Sub(E(0), l), Sub(E(0), t), Sub(E(0), r), Sub(E(0), b));
    }
    void DeflateRect(const Derived& m) { applyMargin(m, true); }
    template <AnyRect Q> void operator+=(const Q& m) { applyMargin(m, false); }
    template <AnyRect Q> void operator-=(const Q& m) { applyMargin(m, true); }

    // Stored even when empty (disjoint operands give a negative extent). Nonzero when both extents
    // exceed 0 (LQRect), FLT_EPSILON (LQRectF) or DBL_EPSILON (LQRectD).
    int IntersectRect(const Derived& b) { return IntersectRect(self(), b); }
    int IntersectRect(const Derived& a, const Derived& b)
    {
        const E x = std::max(a.X, b.X), y = std::max(a.Y, b.Y);
        const E r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
        setRaw(x, y, Sub(r, x), Sub(btm, y));
        return nonEmpty();
    }
    // An empty operand is not skipped: the union with the all-zero rectangle includes the origin.
    int UnionRect(const Derived& b) { return UnionRect(self(), b); }
    int UnionRect(const Derived& a, const Derived& b)
    {
        const E x = std::min(a.X, b.X), y = std::min(a.Y, b.Y);
        const E r = std::max(a.right(), b.right()), btm = std::max(a.bottom(), b.bottom());
        setRaw(x, y, Sub(r, x), Sub(btm, y));
        return nonEmpty();
    }
    // 1 when the rectangle is unchanged or shortened by a strip spanning its full height or width,
    // 0 when b covers it entirely (it becomes all zero).
    int SubtractRect(const Derived& b)
    {
        Derived i;
        if (!i.IntersectRect(self(), b))
            return 1;
        if (i.X == X && i.Y == Y && i.Width == Width && i.Height == Height) {
            SetRectEmpty();
            return 0;
        }
        if (i.Y == Y && i.Height == Height) {
            if (i.X == X)
                X = Add(X, i.Width);
            Width = Sub(Width, i.Width);
        } else if (i.X == X && i.Width == Width) {
            if (i.Y == Y)
                Y = Add(Y, i.Height);
            Height = Sub(Height, i.Height);
        }
        return 1;
    }
    int SubtractRect(const Derived& a, const Derived& b)
    {
        Derived cut; // b may be this rectangle
        cut.CopyRect(b);
        CopyRect(a);
        return SubtractRect(cut);
    }

    void operator&=(const Derived& r) { IntersectRect(r); }
    void operator|=(const Derived& r) { UnionRect(r); }
    Derived operator&(const Derived& r) const
    {
        Derived t(self());
        t.IntersectRect(r);
        return Derived(t);
    }
    Derived operator|(const Derived& r) const
    {
        Derived t(self());
        t.UnionRect(r);
        return Derived(t);
    }

    // Moved by a point or size; the class of the wider element.
    template <AnyValue V> RectClass<Wider<E, typename V::LQValueElement>> operator+(const V& v) const
    {
        RectClass<Wider<E, typename V::LQValueElement>> r(self());
        r += v;
        return r;
    }
    template <AnyValue V> RectClass<Wider<E, typename V::LQValueElement>> operator-(const V& v) const
    {
        RectClass<Wider<E, typename V::LQValueElement>> r(self());
        r -= v;
        return r;
    }
    // Inflated or deflated by a margin rectangle; the class of the wider element.
    template <AnyRect Q> RectClass<Wider<E, typename Q::LQRectElement>> operator+(const Q& m) const
    {
        RectClass<Wider<E, typename Q::LQRectElement>> r(self());
        r += m;
        return r;
    }
    template <AnyRect Q> RectClass<Wider<E, typename Q::LQRectElement>> operator-(const Q& m) const
    {
        RectClass<Wider<E, typename Q::LQRectElement>> r(self());
        r -= m;
        return r;
    }

    // All four components scaled, normalised: a negative factor mirrors the rectangle.
    template <Scalar T> RectClass<Wider<E, ElementOf<T>>> operator*(T s) const
    {
        using W = Wider<E, ElementOf<T>>;
        const W k = static_cast<W>(s);
        return RectClass<W>(Mul<W>(W(X), k), Mul<W>(W(Y), k), Mul<W>(W(Width), k), Mul<W>(W(Height), k));
    }
    // LQRect divided by anything gives an LQRectD.
    template <Scalar T> auto operator/(T s) const
    {
        using SE = ElementOf<T>;
        using W = std::conditional_t<std::is_integral_v<E>, double, Wider<E, SE>>;
        if constexpr (std::is_integral_v<E> && !std::is_same_v<SE, double>) {
            const double d = static_cast<SE>(s);
            return RectClass<W>(X / d, Y / d, Width / d, Height / d);
        } else {
            const W k = W(1) / static_cast<W>(static_cast<SE>(s));
            return RectClass<W>(W(X) * k, W(Y) * k, W(Width) * k, W(Height) * k);
        }
    }
    // In place, not normalised. On LQRect a floating factor gives the exact product truncated toward zero.
    template <Scalar T> void operator*=(T s) { scaleAll(s, false); }
    template <Scalar T> void operator/=(T s) { scaleAll(s, true); }
    // Each component v becomes nearest(m * (v / d)), an integer in every class; unchanged when m == d.
    template <Scalar A> Derived MulDiv(A m, A d) const
    {
        if (m == d)
            return Derived(self());
        const auto f = [&](E v) {
            return Nearest(static_cast<double>(m) * (static_cast<double>(v) / static_cast<double>(d)));
        };
        return Derived(f(X), f(Y), f(Width), f(Height));
    }

    int EqualRect(const Derived& r) const { return *this == r; }

    // left X, top Y, right X + Width, bottom Y + Height; the floating classes round each edge to nearest
    // (the sums formed first), which can differ by one from the extent rule of the int class.
    operator CRect() const
    {
        if constexpr (std::is_integral_v<E>)
            return CRect(X, Y, right(), bottom());
        else
            return CRect(Nearest(X), Nearest(Y), Nearest(static_cast<double>(X) + Width),
                         Nearest(static_cast<double>(Y) + Height));
    }

protected:
    E right() const { return Add(X, Width); }
    E bottom() const { return Add(Y, Height); }
    const Derived& self() const { return static_cast<const Derived&>(*this); }
    void setRaw(E x, E y, E w, E h)
    {
        X = x;
        Y = y;
        Width = w;
        Height = h;
    }
    int nonEmpty() const { return Width > kRectEpsilon<E> && Height > kRectEpsilon<E>; }

private:
    void setFromRECT(const RECT& r)
    {
        setRaw(Convert<E>(r.left), Convert<E>(r.top), Convert<E>(WrapSub(r.right, r.left)),
               Convert<E>(WrapSub(r.bottom, r.top)));
        NormalizeRect();
    }
    template <class VE> static E moveComponent(E a, VE b, bool subtract)
    {
        if constexpr (std::is_integral_v<E>) {
            const int d = ConvertTruncating<int>(b);
            return subtract ? WrapSub(a, d) : WrapAdd(a, d);
        } else {
            using W = Wider<E, VE>;
            return static_cast<E>(subtract ? W(a) - W(b) : W(a) + W(b));
        }
    }
    void inflate(E dx, E dy, E dw, E dh)
    {
        X = Sub(X, dx);
        Y = Sub(Y, dy);
        Width = Add(Width, dw);
        Height = Add(Height, dh);
        NormalizeRect();
    }
    template <AnyRect Q> void applyMargin(const Q& m, bool deflate)
    {
        using QE = typename Q::LQRectElement;
        E dx, dy, dw, dh;
        if constexpr (std::is_integral_v<E> && std::is_floating_point_v<QE>) {
            dx = Nearest(m.X);
            dy = Nearest(m.Y);
            dw = Nearest(2.0 * m.X + m.Width);
            dh = Nearest(2.0 * m.Y + m.Height);
        } else if constexpr (std::is_same_v<E, QE>) {
            dx = m.X;
            dy = m.Y;
            dw = Add(Add(m.X, m.X), m.Width);
            dh = Add(Add(m.Y, m.Y), m.Height);
        } else {
            const Derived c(m); // converted into this class, normalised
            dx = c.X;
            dy = c.Y;
            dw = Add(Add(c.X, c.X), c.Width);
            dh = Add(Add(c.Y, c.Y), c.Height);
        }
        if (deflate)
            inflate(Sub(E(0), dx), Sub(E(0), dy), Sub(E(0), dw), Sub(E(0), dh));
        else
            inflate(dx, dy, dw, dh);
    }
    template <Scalar T> void scaleAll(T s, bool divide)
    {
        using SE = ElementOf<T>;
        for (E* c : {&X, &Y, &Width, &Height}) {
            if constexpr (std::is_integral_v<E> && std::is_integral_v<SE>)
                *c = divide ? SafeDiv(*c, static_cast<int>(s)) : WrapMul(*c, static_cast<int>(s));
            else if constexpr (std::is_integral_v<E>)
                *c = TowardZero(divide ? static_cast<double>(*c) / static_cast<double>(s)
                                       : static_cast<double>(*c) * static_cast<double>(s));
            else {
                using W = Wider<E, SE>;
                *c = static_cast<E>(divide ? W(*c) / static_cast<W>(s) : W(*c) * static_cast<W>(s));
            }
        }
    }
};

// Exact comparison of all four components in the wider element type. Free functions, so that a == b
// between two rectangle classes has one best candidate in C++20 (no member object conversion).
template <AnyRect A, AnyRect B> int operator==(const A& a, const B& b)
{
    using W = Wider<typename A::LQRectElement, typename B::LQRectElement>;
    return W(a.X) == W(b.X) && W(a.Y) == W(b.Y) && W(a.Width) == W(b.Width) && W(a.Height) == W(b.Height);
}
template <AnyRect A, AnyRect B> int operator!=(const A& a, const B& b) { return !(a == b); }

} // namespace lq

// A point or size plus a rectangle is the rectangle moved by it; minus moves it by the negated operand.
template <lq::AnyValue V, lq::AnyRect R> auto operator+(const V& v, const R& r) { return r + v; }
template <lq::AnyValue V, lq::AnyRect R> auto operator-(const V& v, const R& r) { return r - v; }

class LQDATA_EXPORT LQRect : public lq::RectBase<LQRect, int>
{
public:
    using RectBase::RectBase;
    using RectBase::operator=;
};

class LQDATA_EXPORT LQRectF : public lq::RectBase<LQRectF, float>
{
public:
    using RectBase::RectBase;
    using RectBase::operator=;
};

// The double rectangle also carries the GDI+ rectangle's names.
class LQDATA_EXPORT LQRectD : public lq::RectBase<LQRectD, double>
{
public:
    using RectBase::RectBase;
    using RectBase::operator=;

    void MoveToX(double x) { X = x; }
    void MoveToY(double y) { Y = y; }
    double GetLeft() const { return X; }
    double GetTop() const { return Y; }
    double GetRight() const { return X + Width; }
    double GetBottom() const { return Y + Height; }
    void GetBounds(LQRectD* out) const
    {
        if (out)
            out->CopyRect(*this);
    }
    // Either extent at most DBL_EPSILON.
    int IsEmptyArea() const { return Width <= DBL_EPSILON || Height <= DBL_EPSILON; }
    int Contains(double x, double y) const { return PtInRect(LQPointD(x, y)); }
    int Contains(const LQPointD& p) const { return PtInRect(p); }
    // The edges may coincide.
    int Contains(const LQRectD& r) const
    {
        return X <= r.X && X + Width >= r.X + r.Width && Y <= r.Y && Y + Height >= r.Y + r.Height;
    }
    // Rectangles that only touch do not intersect.
    int IntersectsWith(const LQRectD& r) const
    {
        return r.X + r.Width > X && r.Y + r.Height > Y && r.X < X + Width && r.Y < Y + Height;
    }
    void Offset(double dx, double dy) { OffsetRect(dx, dy); }
    void Offset(const LQPointD& p) { OffsetRect(p); }
    // Grows by dx, dy on every side without normalising.
    void Inflate(double dx, double dy)
    {
        X -= dx;
        Y -= dy;
        Width += 2 * dx;
        Height += 2 * dy;
    }
    void Inflate(const LQPointD& p) { Inflate(p.X, p.Y); }
    int Intersect(const LQRectD& r) { return IntersectRect(r); }
    static int Intersect(LQRectD& out, const LQRectD& a, const LQRectD& b) { return out.IntersectRect(a, b); }
    static int Union(LQRectD& out, const LQRectD& a, const LQRectD& b) { return out.UnionRect(a, b); }
    int Equals(const LQRectD& r) const { return EqualRect(r); }
    // A new rectangle on the heap, owned by the caller.
    LQRectD* Clone() const { return new LQRectD(X, Y, Width, Height); }
};

static_assert(sizeof(LQRect) == sizeof(Gdiplus::Rect) && sizeof(LQRect) == 16);
static_assert(sizeof(LQRectF) == sizeof(Gdiplus::RectF) && sizeof(LQRectD) == 32);
static_assert(std::is_standard_layout_v<LQRect> && std::is_standard_layout_v<LQRectF>);
static_assert(std::is_standard_layout_v<LQRectD>);
static_assert(offsetof(LQRect, Y) == offsetof(Gdiplus::Rect, Y) &&
              offsetof(LQRect, Width) == offsetof(Gdiplus::Rect, Width) &&
              offsetof(LQRect, Height) == offsetof(Gdiplus::Rect, Height));
static_assert(offsetof(LQRectF, Y) == offsetof(Gdiplus::RectF, Y) &&
              offsetof(LQRectF, Width) == offsetof(Gdiplus::RectF, Width) &&
              offsetof(LQRectF, Height) == offsetof(Gdiplus::RectF, Height));
static_assert(offsetof(LQRectD, Height) == 24);
static_assert(std::is_trivially_copy_assignable_v<LQRect> && std::is_trivially_destructible_v<LQRect>);
