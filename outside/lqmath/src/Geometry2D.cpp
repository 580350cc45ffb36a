#include <lqmath/Geometry2D.h>

#include <Eigen/Dense>

#include <cmath>
#include <numbers>

namespace {

using Vec = Eigen::Vector2d;

Vec toVec(LQPointF p) { return Vec(p.X, p.Y); }
LQPointF toPoint(const Vec& v) { return LQPointF(static_cast<float>(v.x()), static_cast<float>(v.y())); }

// Angle of v in [0, 2 pi).
double positiveAngle(const Vec& v)
{
    double a = std::atan2(v.y(), v.x());
    if (a < 0)
        a += 2 * std::numbers::pi;
    return a >= 2 * std::numbers::pi ? 0.0 : a;
}

} // namespace

float GetDistance(LQPointF a, LQPointF b) { return static_cast<float>((toVec(b) - toVec(a)).norm()); }

float GetLineRAD(LQPointF a, LQPointF b)
{
    const Vec d = toVec(b) - toVec(a);
    return static_cast<float>(std::atan2(d.y(), d.x()));
}

LQPointF GetDisplacementPoint(LQPointF p, float angle, float distance)
{
    const double a = angle;
    return toPoint(toVec(p) + static_cast<double>(distance) * Vec(std::cos(a), std::sin(a)));
}

int GetLineEquation(LQPointF a, LQPointF b, float& m, float& c)
{
    if (a.X == b.X && a.Y == b.Y)
        return LQLF_NONE;
    if (a.X == b.X)
        return LQLF_VERTICAL;
    const double slope = (double(b.Y) - a.Y) / (double(b.X) - a.X);
    m = static_cast<float>(slope);
    c = static_cast<float>(a.Y - slope * a.X);
    return LQLF_SLOPE;
}

int GetLineInterceptX(LQPointF a, LQPointF b, float& x)
{
    if (a.Y == b.Y)
        return 0;
    // Interpolate from a towards b in double, exact at both ends.
    const double t = -double(a.Y) / (double(b.Y) - a.Y);
    x = static_cast<float>(a.X + t * (double(b.X) - a.X));
    return 1;
}

int GetPerpendicularPoint(LQPointF a, LQPointF b, LQPointF p, LQPointF& foot)
{
    const Vec va = toVec(a);
    const Vec d = toVec(b) - va;
    const double len2 = d.squaredNorm();
    if (len2 == 0) {
        foot = a;
        return 0;
    }
    foot = toPoint(va + d * (d.dot(toVec(p) - va) / len2));
    return 1;
}

float GetPerpendicularDistance(LQPointF a, LQPointF b, LQPointF p, LQPointF* foot)
{
    const Vec va = toVec(a);
    const Vec d = toVec(b) - va;
    const Vec ap = toVec(p) - va;
    const double len = d.norm();
    if (foot)
        GetPerpendicularPoint(a, b, p, *foot);
    if (len == 0)
        return static_cast<float>(ap.norm());
    return static_cast<float>(std::abs(d.x() * ap.y() - d.y() * ap.x()) / len);
}

int GetArcFrom3Points(LQPointF p0, LQPointF p1, LQPointF p2, LQPointF& centre, float& radius, LQPointF& first,
                      float& startAngle, LQPointF& second, float& endAngle, float& sweepAngle)
{
    const Vec a = toVec(p0), b = toVec(p1), c = toVec(p2);
    // The centre is equidistant from the three points: two perpendicular-bisector equations.
    Eigen::Matrix2d m;
    m.row(0) = 2 * (b - a).transpose();
    m.row(1) = 2 * (c - a).transpose();
    const Eigen::Vector2d rhs(b.squaredNorm() - a.squaredNorm(), c.squaredNorm() - a.squaredNorm());
    const double scale = std::max({(b - a).squaredNorm(), (c - a).squaredNorm(), (c - b).squaredNorm()});
    if (scale == 0 || std::abs(m.determinant()) <= 1e-12 * scale)
        return 0;
    const Vec o = m.partialPivLu().solve(rhs);

    const double twoPi = 2 * std::numbers::pi;
    const double a0 = positiveAngle(a - o), a1 = positiveAngle(b - o), a2 = positiveAngle(c - o);
    auto ccw = [&](double from, double to) { return std::fmod(to - from + twoPi, twoPi); };
    // Going up in angle from p0, p1 comes before p2 exactly when the arc p0-p1-p2 runs that way.
    const bool increasing = ccw(a0, a1) < ccw(a0, a2);
    centre = toPoint(o);
    radius = static_cast<float>((a - o).norm());
    first = increasing ? p0 : p2;
    second = increasing ? p2 : p0;
    startAngle = static_cast<float>(increasing ? a0 : a2);
    endAngle = static_cast<float>(increasing ? a2 : a0);
    sweepAngle = static_cast<float>(increasing ? ccw(a0, a2) : ccw(a2, a0));
    return 1;
}
