#pragma once
// Plane vectors in double and the point-type glue shared by the fits and constructions. Every operation
// is written once on V2 and reaches the caller's point type through xyOf / makePoint.

#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3F.h>
#include <lqdata/LQPointD.h>
#include <lqdata/LQPointF.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace lqm {

constexpr double kPi = std::numbers::pi;
constexpr double kDegPerRad = 180.0 / kPi;

struct V2
{
    double x = 0.0;
    double y = 0.0;
};

inline V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline V2 operator*(V2 a, double s) { return {a.x * s, a.y * s}; }
inline V2 operator*(double s, V2 a) { return {a.x * s, a.y * s}; }
inline double dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
inline double cross(V2 a, V2 b) { return a.x * b.y - a.y * b.x; }
inline double norm(V2 a) { return std::hypot(a.x, a.y); }
// a turned by +90 degrees (from +x towards +y): the left normal of a direction.
inline V2 perp(V2 a) { return {-a.y, a.x}; }
inline bool finite(V2 a) { return std::isfinite(a.x) && std::isfinite(a.y); }
inline V2 unit(V2 a)
{
    const double n = norm(a);
    return {a.x / n, a.y / n};
}

// Direction of v in degrees, in [0, 360).
double angleOf(V2 v);
// Degrees into [0, 360).
double normalizeDegrees(double degrees);
// (cos, sin) of degrees, exact at multiples of 90.
V2 unitOf(double degrees);

// A straight line: point and unit direction.
struct Line2
{
    V2 p;
    V2 d;
};

// The line through a and b; none when they coincide or are not finite.
std::optional<Line2> lineThrough(V2 a, V2 b);
// Crossing of two lines; none when they are parallel (within a relative 1e-12 of the sine).
std::optional<V2> crossing(const Line2& a, const Line2& b);
inline V2 foot(const Line2& l, V2 p) { return l.p + l.d * dot(p - l.p, l.d); }

struct Circle2
{
    V2 c;
    double r = 0.0;
};

// Circle through three points; none when they are collinear or two coincide.
std::optional<Circle2> circleThrough(V2 a, V2 b, V2 c);

// Points moved to their centroid and scaled to unit RMS distance, so that far-off or tiny figures keep
// their digits in the fits; back() undoes it.
struct Normalised
{
    std::vector<V2> q;
    V2 mean;
    double scale = 1.0;

    explicit Normalised(const std::vector<V2>& points);
    V2 back(V2 v) const { return mean + v * scale; }
    Circle2 back(const Circle2& c) const { return {back(c.c), c.r * scale}; }
};

// Points collinear within 1e-12 of their extent (also true for fewer than three distinct points).
bool collinear(const std::vector<V2>& points);
bool allFinite(const std::vector<V2>& points);

template <class P> V2 xyOf(const P& p) { return {static_cast<double>(p.X), static_cast<double>(p.Y)}; }
template <class P> double zOf(const P& p)
{
    if constexpr (P::kDimension == 3)
        return static_cast<double>(p.Z);
    else
        return 0.0;
}
template <class P> P makePoint(V2 v, double z = 0.0)
{
    using E = typename P::LQValueElement;
    P p;
    p.X = static_cast<E>(v.x);
    p.Y = static_cast<E>(v.y);
    if constexpr (P::kDimension == 3)
        p.Z = static_cast<E>(z);
    return p;
}
template <class A> std::vector<V2> xyOfArray(const A& points)
{
    std::vector<V2> out;
    out.reserve(static_cast<std::size_t>(points.GetSize()));
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        out.push_back(xyOf(points.GetData()[i]));
    return out;
}

} // namespace lqm
