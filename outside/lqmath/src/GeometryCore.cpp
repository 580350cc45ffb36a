#include "GeometryCore.h"

#include <algorithm>
#include <array>

namespace lqm {

double normalizeDegrees(double degrees)
{
    double a = std::fmod(degrees, 360.0);
    if (a < 0.0)
        a += 360.0;
    // A tiny negative angle rounds up to 360 itself.
    return a >= 360.0 ? 0.0 : a;
}

double angleOf(V2 v) { return normalizeDegrees(std::atan2(v.y, v.x) * kDegPerRad); }

V2 unitOf(double degrees)
{
    const double quarter = degrees / 90.0;
    if (std::isfinite(quarter) && quarter == std::floor(quarter)) {
        static const std::array<V2, 4> kAxes = {V2{1.0, 0.0}, V2{0.0, 1.0}, V2{-1.0, 0.0}, V2{0.0, -1.0}};
        const double k = std::fmod(quarter, 4.0);
        return kAxes[static_cast<std::size_t>(k < 0 ? k + 4.0 : k)];
    }
    const double r = degrees / kDegPerRad;
    return {std::cos(r), std::sin(r)};
}

std::optional<Line2> lineThrough(V2 a, V2 b)
{
    const V2 d = b - a;
    const double n = norm(d);
    if (!finite(a) || !finite(b) || !(n > 0.0) || !std::isfinite(n))
        return std::nullopt;
    return Line2{a, d * (1.0 / n)};
}

std::optional<V2> crossing(const Line2& a, const Line2& b)
{
    const double s = cross(a.d, b.d);
    if (!(std::fabs(s) > 1e-12))
        return std::nullopt;
    const double t = cross(b.p - a.p, b.d) / s;
    const V2 x = a.p + a.d * t;
    if (!finite(x))
        return std::nullopt;
    return x;
}

std::optional<Circle2> circleThrough(V2 a, V2 b, V2 c)
{
    if (!finite(a) || !finite(b) || !finite(c))
        return std::nullopt;
    // Relative to a, so that far-off points keep their digits.
    const V2 u = b - a, v = c - a;
    const double d = 2.0 * cross(u, v);
    const double extent = std::max({norm(u), norm(v), norm(c - b)});
    if (!(extent > 0.0) || !(std::fabs(d) > 1e-24 * extent * extent) || norm(u) == 0.0 || norm(v) == 0.0 ||
        norm(c - b) == 0.0)
        return std::nullopt;
    const double uu = dot(u, u), vv = dot(v, v);
    const V2 o{(v.y * uu - u.y * vv) / d, (u.x * vv - v.x * uu) / d};
    const Circle2 circle{a + o, norm(o)};
    if (!finite(circle.c) || !std::isfinite(circle.r))
        return std::nullopt;
    return circle;
}

Normalised::Normalised(const std::vector<V2>& points)
{
    for (V2 p : points)
        mean = mean + p;
    if (!points.empty())
        mean = mean * (1.0 / static_cast<double>(points.size()));
    double sum = 0.0;
    for (V2 p : points)
        sum += dot(p - mean, p - mean);
    scale = points.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(points.size()));
    if (!(scale > 0.0))
        scale = 1.0;
    q.reserve(points.size());
    for (V2 p : points)
        q.push_back((p - mean) * (1.0 / scale));
}

bool allFinite(const std::vector<V2>& points)
{
    return std::all_of(points.begin(), points.end(), [](V2 p) { return finite(p); });
}

bool collinear(const std::vector<V2>& points)
{
    if (points.size() < 3)
        return true;
    V2 mean;
    for (V2 p : points)
        mean = mean + p;
    mean = mean * (1.0 / static_cast<double>(points.size()));
    double sxx = 0.0, sxy = 0.0, syy = 0.0, extent2 = 0.0;
    for (V2 p : points) {
        const V2 q = p - mean;
        sxx += q.x * q.x;
        sxy += q.x * q.y;
        syy += q.y * q.y;
        // The largest square, one root at the end.
        extent2 = std::max(extent2, q.x * q.x + q.y * q.y);
    }
    const double extent = std::sqrt(extent2);
    if (!(extent > 0.0))
        return true;
    const double angle = 0.5 * std::atan2(2.0 * sxy, sxx - syy);
    const V2 n{-std::sin(angle), std::cos(angle)};
    double largest = 0.0;
    for (V2 p : points)
        largest = std::max(largest, std::fabs(dot(p - mean, n)));
    return largest <= 1e-12 * extent;
}

} // namespace lqm
