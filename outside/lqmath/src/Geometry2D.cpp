/*
 * Plane geometry on float points: distances, angles, perpendiculars, circles, arcs, centroids and
 * rotations. Inputs are widened to double vectors by toVec, worked on mainly in double, and
 * narrowed again by toPoint. GetLineRAD, GetDisplacementPoint and the GetArcFrom3Points overload
 * that returns the end points use radians; the other public functions with angles use degrees.
 * Functions that return a status leave their outputs unwritten on a degenerate input, except
 * GetPerpendicularPoint, which still sets the foot.
 */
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
    // A tiny negative angle plus 2 pi can round to 2 pi itself; it becomes 0 so that the range
    // stays half open.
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
    // Only exactly equal X values count as vertical; m and c are then left unwritten.
    if (a.X == b.X)
        return LQLF_NONE;
    // c below uses this double slope, not the rounded m. For (1, 2) and (3, 6) the slope is 4 / 2
    // = 2 and c = 2 - 2 * 1 = 0.
    const double slope = (double(b.Y) - a.Y) / (double(b.X) - a.X);
    m = static_cast<float>(slope);
    c = static_cast<float>(a.Y - slope * a.X);
    return LQLF_SLOPE;
}

int GetLineInterceptX(LQPointF a, LQPointF b, float& x)
{
    // A horizontal line is refused even when it lies on the X axis, since no single x could be
    // given.
    if (a.Y == b.Y)
        return 0;
    // Interpolate from a towards b in double, exact at both ends.
    const double t = -double(a.Y) / (double(b.Y) - a.Y);
    // For a = (0, 1) and b = (2, -1), t = -1 / -2 = 0.5 and x = 1. t is not limited to [0, 1], so
    // the crossing may lie beyond either point.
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
    // d is not normalised, so dividing the dot product by the squared length gives the foot's
    // position as a fraction of the way from a to b.
    foot = toPoint(va + d * (d.dot(toVec(p) - va) / len2));
    return 1;
}

float GetPerpendicularDistance(LQPointF a, LQPointF b, LQPointF p, LQPointF* foot)
{
    const Vec va = toVec(a);
    const Vec d = toVec(b) - va;
    const Vec ap = toVec(p) - va;
    const double len = d.norm();
    // When a and b coincide this call sets the foot to a, which agrees with the distance to a
    // returned below.
    if (foot)
        GetPerpendicularPoint(a, b, p, *foot);
    if (len == 0)
        return static_cast<float>(ap.norm());
    // The cross product is the area of the parallelogram on d and ap; dividing by its base length
    // leaves the height.
    return static_cast<float>(std::abs(d.x() * ap.y() - d.y() * ap.x()) / len);
}

namespace {

constexpr double kDegPerRad = 180.0 / std::numbers::pi;

// Angle of v in [0, 360) degrees.
double positiveDegrees(const Vec& v)
{
    const double a = positiveAngle(v) * kDegPerRad;
    return a >= 360.0 ? 0.0 : a;
}

// Centre of the circle through a, b and c; false when they are collinear or two coincide.
bool circleCentre(const Vec& a, const Vec& b, const Vec& c, Vec& o)
{
    // The centre is equidistant from the three points: two perpendicular-bisector equations.
    Eigen::Matrix2d m;
    m.row(0) = 2 * (b - a).transpose();
    m.row(1) = 2 * (c - a).transpose();
    const Eigen::Vector2d rhs(b.squaredNorm() - a.squaredNorm(), c.squaredNorm() - a.squaredNorm());
    const double scale = std::max({(b - a).squaredNorm(), (c - a).squaredNorm(), (c - b).squaredNorm()});
    // The determinant is four times the cross product of two sides, so measuring it against a
    // squared side length makes the test independent of the triangle's size. The negated
    // comparisons also turn NaN away.
    if (!(scale > 0) || !(std::abs(m.determinant()) > 1e-12 * scale))
        return false;
    o = m.partialPivLu().solve(rhs);
    return o.allFinite();
}

struct Arc
{
    Vec centre;
    double radius;
    double a0, a2; // angles of p0 and p2 in [0, 2 pi)
    double sweep;  // signed, from p0 through p1 to p2
};

// Takes the direction of the arc from the middle point. With p0, p1 and p2 at 0, 90 and 180
// degrees the sweep is +180 degrees; with p1 at 270 instead it is -180.
bool arcFrom3Points(LQPointF p0, LQPointF p1, LQPointF p2, Arc& arc)
{
    const Vec a = toVec(p0), b = toVec(p1), c = toVec(p2);
    if (!circleCentre(a, b, c, arc.centre))
        return false;
    const double twoPi = 2 * std::numbers::pi;
    const Vec& o = arc.centre;
    arc.a0 = positiveAngle(a - o);
    arc.a2 = positiveAngle(c - o);
    const double a1 = positiveAngle(b - o);
    // The counter-clockwise way between two angles, in [0, 2 pi). Both angles lie in that range,
    // so adding twoPi keeps the argument of fmod from going negative.
    auto ccw = [&](double from, double to) { return std::fmod(to - from + twoPi, twoPi); };
    // Going up in angle from p0, p1 comes before p2 exactly when the arc p0-p1-p2 runs that way.
    arc.sweep = ccw(arc.a0, a1) < ccw(arc.a0, arc.a2) ? ccw(arc.a0, arc.a2) : -ccw(arc.a2, arc.a0);
    arc.radius = (a - o).norm();
    return true;
}

} // namespace

// Reports the arc so that it runs with increasing angle: for a negative sweep the ends trade
// places and sweepAngle comes out positive. endAngle can be smaller than startAngle when the arc
// passes angle 0.
int GetArcFrom3Points(LQPointF p0, LQPointF p1, LQPointF p2, LQPointF& centre, float& radius, LQPointF& first,
                      float& startAngle, LQPointF& second, float& endAngle, float& sweepAngle)
{
    Arc arc;
    if (!arcFrom3Points(p0, p1, p2, arc))
        return 0;
    const bool increasing = arc.sweep > 0;
    centre = toPoint(arc.centre);
    radius = static_cast<float>(arc.radius);
    first = increasing ? p0 : p2;
    second = increasing ? p2 : p0;
    startAngle = static_cast<float>(increasing ? arc.a0 : arc.a2);
    endAngle = static_cast<float>(increasing ? arc.a2 : arc.a0);
    sweepAngle = static_cast<float>(std::abs(arc.sweep));
    return 1;
}

// Keeps the caller's order of points, unlike the overload above: startAngle belongs to p0,
// endAngle to p2, and the sign of sweepAngle gives the direction.
int GetArcFrom3Points(LQPointF p0, LQPointF p1, LQPointF p2, LQPointF& centre, float& radius,
                      float& startAngle, float& endAngle, float& sweepAngle)
{
    Arc arc;
    if (!arcFrom3Points(p0, p1, p2, arc))
        return 0;
    auto degrees = [](double rad) {
        const double d = rad * kDegPerRad;
        return static_cast<float>(d >= 360.0 ? 0.0 : d);
    };
    centre = toPoint(arc.centre);
    radius = static_cast<float>(arc.radius);
    startAngle = degrees(arc.a0);
    endAngle = degrees(arc.a2);
    sweepAngle = static_cast<float>(arc.sweep * kDegPerRad);
    return 1;
}

LQPointF GetMiddlePoint(LQPointF a, LQPointF b) { return toPoint((toVec(a) + toVec(b)) * 0.5); }

float GetLineAngle(LQPointF a, LQPointF b)
{
    const Vec d = toVec(b) - toVec(a);
    if (d.x() == 0 && d.y() == 0)
        return 0.0f;
    const double deg = std::atan2(d.y(), d.x()) * kDegPerRad;
    // atan2 gives -180 for a step left with y = -0; the range is open there.
    return static_cast<float>(deg <= -180.0 ? 180.0 : deg);
}

int GetIntersectingAngleXAxis(LQPointF a, LQPointF b, float& angle)
{
    const Vec d = toVec(b) - toVec(a);
    if (d.x() == 0 && d.y() == 0)
        return 0;
    angle = static_cast<float>(positiveDegrees(d));
    // An angle just under 360 in double can round up to 360 in float, so the range is checked
    // again after the cast.
    if (angle >= 360.0f)
        angle = 0.0f;
    return 1;
}

int GetIntersectingAngleXAxis(const LQPoint3F& a, const LQPoint3F& b, float& angle)
{
    return GetIntersectingAngleXAxis(LQPointF(a.X, a.Y), LQPointF(b.X, b.Y), angle);
}

int GetPolarAngle(LQPointF centre, LQPointF p, float& angle)
{
    return GetIntersectingAngleXAxis(centre, p, angle);
}

LQPointF GetUnitDirection(float degrees)
{
    const double d = degrees;
    const double quarter = d / 90.0;
    // Quarter turns come from a table, because cos and sin of a rounded multiple of pi / 2 leave
    // tiny parts where 0 belongs.
    if (std::isfinite(quarter) && quarter == std::floor(quarter)) {
        static const LQPointF kAxes[4] = {LQPointF(1.0f, 0.0f), LQPointF(0.0f, 1.0f), LQPointF(-1.0f, 0.0f),
                                          LQPointF(0.0f, -1.0f)};
        // For -90 degrees quarter is -1, fmod keeps -1, and adding 4 gives index 3, the direction
        // (0, -1).
        const double k = std::fmod(quarter, 4.0);
        return kAxes[static_cast<int>(k < 0 ? k + 4.0 : k)];
    }
    const double r = d / kDegPerRad;
    return toPoint(Vec(std::cos(r), std::sin(r)));
}

LQPointF GetPointFromCircle(LQPointF centre, float radius, float angle)
{
    const LQPointF u = GetUnitDirection(angle);
    return toPoint(toVec(centre) + static_cast<double>(radius) * toVec(u));
}

int GetCircleFrom2Points(LQPointF p0, LQPointF p1, LQPointF& centre, float& radius)
{
    if (p0.X == p1.X && p0.Y == p1.Y)
        return 0;
    centre = GetMiddlePoint(p0, p1);
    radius = GetDistance(p0, p1) * 0.5f;
    return 1;
}

int GetCircleFrom3Points(LQPointF p0, LQPointF p1, LQPointF p2, LQPointF& centre, float& radius)
{
    Vec o;
    if (!circleCentre(toVec(p0), toVec(p1), toVec(p2), o))
        return 0;
    centre = toPoint(o);
    radius = static_cast<float>((toVec(p0) - o).norm());
    return 1;
}

int GetPolyCentroid(const LQPointF* points, int count, LQPointF& centroid, float* area)
{
    if (!points || count < 3)
        return 0;
    // Shoelace sums about the first point keep the products small for far-off polygons.
    const Vec origin = toVec(points[0]);
    double twiceArea = 0, cx = 0, cy = 0;
    for (int i = 0; i < count; ++i) {
        const Vec p = toVec(points[i]) - origin;
        const Vec q = toVec(points[(i + 1) % count]) - origin;
        const double cross = p.x() * q.y() - q.x() * p.y();
        twiceArea += cross;
        cx += (p.x() + q.x()) * cross;
        cy += (p.y() + q.y()) * cross;
    }
    // Collinear points enclose no area, and the division below would fail for them.
    if (!std::isfinite(twiceArea) || twiceArea == 0)
        return 0;
    // The unit square from (0, 0) gives twiceArea = 2 and cx = 3, so x = 3 / 6 = 0.5. The sums
    // share the sign of twiceArea, so either winding gives the same centroid.
    centroid = toPoint(origin + Vec(cx, cy) / (3.0 * twiceArea));
    if (area)
        *area = static_cast<float>(std::abs(twiceArea) * 0.5);
    return 1;
}

int GetPolyCentroid(const LQPointFArray& points, LQPointF& centroid, float* area)
{
    return GetPolyCentroid(points.GetData(), static_cast<int>(points.GetSize()), centroid, area);
}

void RotatePoints(LQPointF* points, int count, LQPointF centre, float angle)
{
    if (!points)
        return;
    // One direction serves the whole array, and multiples of 90 degrees turn the points without
    // error from cos or sin.
    const LQPointF u = GetUnitDirection(angle);
    const double c = u.X, s = u.Y;
    const Vec o = toVec(centre);
    for (int i = 0; i < count; ++i) {
        const Vec d = toVec(points[i]) - o;
        points[i] = toPoint(o + Vec(c * d.x() - s * d.y(), s * d.x() + c * d.y()));
    }
}

void RotatePoints(LQPointFArray& points, LQPointF centre, float angle)
{
    RotatePoints(points.GetData(), static_cast<int>(points.GetSize()), centre, angle);
}
