/*
 * Builds lines, bisectors, tangents, circles and centroids from points, and measures angles
 * between lines. Templates in the unnamed namespaces hold the shared work for float and double
 * points, and the public overloads pass their arguments on to them. The constructions run in
 * double on XY pairs, with Z merely carried along or set to 0, and crossings are sought on
 * infinite lines rather than between the given points. The templates finish their results in
 * locals and write outputs only once the checks have passed; commonTangents, which also fills its
 * outputs when no tangent exists, is the exception.
 */
#include <lqmath/GeometryConstruct.h>

#include "GeometryCore.h"
#include "SmallSimplex.h"

#include <algorithm>

using namespace lqm;

namespace {

template <class P> bool finitePoint(const P& p) { return finite(xyOf(p)) && std::isfinite(zOf(p)); }

// ok is only ever cleared here, never set again, so a caller starts it as true, builds several
// points and tests it once at the end.
template <class P> P makeChecked(V2 v, double z, bool& ok)
{
    ok = ok && finite(v) && std::isfinite(z);
    return makePoint<P>(v, z);
}

template <class P> std::optional<Line2> lineOf(const P& a, const P& b)
{
    return lineThrough(xyOf(a), xyOf(b));
}

// The crossing may lie outside both segments: (0, 0)-(1, 0) and (3, 1)-(3, 2) meet at (3, 0). Z is
// taken from a0 alone, and a Z that is not finite makes the call fail.
template <class P> int intersecting(const P& a0, const P& a1, const P& b0, const P& b1, P& out)
{
    const std::optional<Line2> a = lineOf(a0, a1), b = lineOf(b0, b1);
    if (!a || !b)
        return 0;
    const std::optional<V2> x = crossing(*a, *b);
    if (!x)
        return 0;
    bool ok = std::isfinite(zOf(a0));
    const P p = makeChecked<P>(*x, zOf(a0), ok);
    if (!ok)
        return 0;
    out = p;
    return 1;
}

// Moves both a and b by the perpendicular step from the line to the given point, so the result
// keeps their spacing and direction. For (0, 0)-(4, 0) and the point (1, 3) the step is (0, 3),
// giving (0, 3)-(4, 3).
template <class P> int parallelLines(const P& a, const P& b, const P& through, P& out0, P& out1)
{
    const std::optional<Line2> l = lineOf(a, b);
    const V2 t = xyOf(through);
    if (!l || !finite(t))
        return 0;
    const V2 offset = t - foot(*l, t);
    bool ok = true;
    const P p0 = makeChecked<P>(xyOf(a) + offset, zOf(through), ok);
    const P p1 = makeChecked<P>(xyOf(b) + offset, zOf(through), ok);
    if (!ok)
        return 0;
    // Both points are complete before either output is written, so an output may be the same
    // object as an input.
    out0 = p0;
    out1 = p1;
    return 1;
}

// The segment is centred on the foot of the given point, not on the point itself, and reaches
// length to each side, so it is 2 * length long.
template <class P, class R>
int perpendicularLines(const P& a, const P& b, const P& through, R length, P& out0, P& out1)
{
    const std::optional<Line2> l = lineOf(a, b);
    const V2 t = xyOf(through);
    // !(length > 0) is also true for NaN, so zero, negative and NaN lengths all end here.
    if (!l || !finite(t) || !(length > 0) || !std::isfinite(static_cast<double>(length)))
        return 0;
    const V2 f = foot(*l, t), n = perp(l->d);
    bool ok = true;
    const P p0 = makeChecked<P>(f + n * static_cast<double>(length), zOf(a), ok);
    const P p1 = makeChecked<P>(f - n * static_cast<double>(length), zOf(a), ok);
    if (!ok)
        return 0;
    out0 = p0;
    out1 = p1;
    return 1;
}

// x is written only when the result is LQBLT_CROSSING; for the other two results the caller's
// value stays.
template <class P> int bisectorType(const P& a0, const P& a1, const P& b0, const P& b1, P& x)
{
    const std::optional<Line2> a = lineOf(a0, a1), b = lineOf(b0, b1);
    if (!a || !b)
        return LQBLT_NONE;
    if (intersecting(a0, a1, b0, b1, x))
        return LQBLT_CROSSING;
    return LQBLT_PARALLEL;
}

// Crossing lines: fartherEnds bisects the angle holding the rays from the crossing to each segment's
// farther end, else the angle between the directions a0 -> a1 and b0 -> b1.
template <class P>
int bisector(const P& a0, const P& a1, const P& b0, const P& b1, P& p, P& q, int which, bool fartherEnds)
{
    const std::optional<Line2> a = lineOf(a0, a1), b = lineOf(b0, b1);
    if (!a || !b)
        return 0;
    // The mean of the two segment lengths sets how far the bisector of crossing lines is drawn
    // from the crossing.
    const double length = 0.5 * (norm(xyOf(a1) - xyOf(a0)) + norm(xyOf(b1) - xyOf(b0)));
    V2 from, to;
    if (const std::optional<V2> x = crossing(*a, *b)) {
        V2 da = a->d, db = b->d;
        if (fartherEnds) {
            // A segment's ends lie on one line through x, so the farther end fixes the side.
            if (dot(xyOf(a0) - *x, da) + dot(xyOf(a1) - *x, da) < 0.0)
                da = da * -1.0;
            // The sum is twice the position of the segment's middle, measured from the crossing.
            // Ends at -5 and 1 give -4, so the direction is reversed to point at the end at -5.
            if (dot(xyOf(b0) - *x, db) + dot(xyOf(b1) - *x, db) < 0.0)
                db = db * -1.0;
        }
        // The sum of two unit vectors of equal length lies midway between them: (1, 0) and (0, 1)
        // give (1, 1), the 45 degree line.
        V2 d = da + db;
        // Nearly opposite directions cancel and leave nothing to normalise; the bisector of a
        // straight angle is its normal.
        if (norm(d) < 1e-12)
            d = perp(da);
        d = unit(d);
        // The bisectors of the two neighbouring angles are at right angles, so the second one
        // needs no calculation of its own.
        if (which != 0)
            d = perp(d);
        from = *x;
        to = *x + d * length;
    } else {
        // The middle line from the first to the last projection of the four ends onto it.
        const V2 offset = (foot(*b, xyOf(a0)) - xyOf(a0)) * 0.5;
        // Half the step across from line a to line b puts this line at equal distance from both.
        const Line2 mid{a->p + offset, a->d};
        double lo = 0.0, hi = 0.0;
        bool first = true;
        for (const V2 e : {xyOf(a0), xyOf(a1), xyOf(b0), xyOf(b1)}) {
            // For (0, 0)-(4, 0) and (2, 2)-(8, 2) the middle line is y = 1 and the ends project to
            // 0, 4, 2 and 8, so the result runs from (0, 1) to (8, 1).
            const double t = dot(e - mid.p, mid.d);
            lo = first ? t : std::min(lo, t);
            hi = first ? t : std::max(hi, t);
            first = false;
        }
        const V2 m0 = mid.p + mid.d * lo, m1 = mid.p + mid.d * hi;
        from = m0;
        to = m1;
        // The other choice for parallel lines is the normal through the middle of that stretch,
        // equally long: in the same example, between (4, -3) and (4, 5).
        if (which != 0) {
            const V2 centre = (m0 + m1) * 0.5, n = perp(a->d) * (0.5 * norm(m1 - m0));
            from = centre - n;
            to = centre + n;
        }
    }
    bool ok = true;
    const P pp = makeChecked<P>(from, zOf(a0), ok), qq = makeChecked<P>(to, zOf(a0), ok);
    if (!ok)
        return 0;
    p = pp;
    q = qq;
    return 1;
}

// Returns the number of distinct points, 0, 1 or 2, and fills both outputs whenever it is not 0.
// The points are ordered along the line's direction and take their Z from a.
template <class P, class R>
int circleLine(const P& centre, R radius, const P& a, const P& b, P& out0, P& out1)
{
    const std::optional<Line2> l = lineOf(a, b);
    const V2 c = xyOf(centre);
    const double r = static_cast<double>(radius);
    if (!l || !finite(c) || !(r > 0.0) || !std::isfinite(r))
        return 0;
    const V2 f = foot(*l, c);
    const double d = norm(f - c);
    // A distance above the radius by no more than rounding still counts as touching, so a tangent
    // line is not lost to the last digits.
    if (d > r * (1.0 + 1e-12))
        return 0;
    // Half the chord, by Pythagoras: r = 5 and d = 3 give sqrt(2 * 8) = 4. The product form loses
    // fewer digits than r * r - d * d when the line nearly touches, and d >= r is caught first so
    // that the root never gets a negative value.
    const double h = d >= r ? 0.0 : std::sqrt((r - d) * (r + d));
    bool ok = true;
    const P p0 = makeChecked<P>(f - l->d * h, zOf(a), ok), p1 = makeChecked<P>(f + l->d * h, zOf(a), ok);
    if (!ok)
        return 0;
    out0 = p0;
    out1 = p1;
    // With h = 0 both outputs hold the same touching point, hence the count of 1.
    return h > 0.0 ? 2 : 1;
}

// Triangle of three lines: corner opposite each line.
struct Triangle
{
    V2 opposite[3]; // opposite[k]: the corner not on line k
};

// Needs three lines that cross pairwise. Parallel lines have no crossing, and three lines through
// one point enclose no area; both give an empty result.
template <class P>
std::optional<Triangle> triangleOf(const P& a0, const P& a1, const P& b0, const P& b1, const P& c0,
                                   const P& c1)
{
    const std::optional<Line2> l[3] = {lineOf(a0, a1), lineOf(b0, b1), lineOf(c0, c1)};
    if (!l[0] || !l[1] || !l[2])
        return std::nullopt;
    const std::optional<V2> x12 = crossing(*l[1], *l[2]), x02 = crossing(*l[0], *l[2]),
                            x01 = crossing(*l[0], *l[1]);
    if (!x12 || !x02 || !x01)
        return std::nullopt;
    Triangle t{{*x12, *x02, *x01}};
    const double extent = std::max({norm(*x12 - *x02), norm(*x02 - *x01), norm(*x01 - *x12)});
    // An area is compared with a squared length, which keeps the limit relative to the triangle's
    // size.
    if (!(std::fabs(cross(*x02 - *x12, *x01 - *x12)) > 1e-12 * extent * extent))
        return std::nullopt;
    return t;
}

// Weighted corner centre: sum w_k corner_k / sum w_k with w_k = sign_k * side length opposite corner k.
template <class P, class R>
int triangleCentre(const std::optional<Triangle>& t, int excircle, P& centre, R& radius)
{
    if (!t)
        return 0;
    // a, b and c below are the side lengths opposite A, B and C, so side a lies on the first line
    // passed by the caller.
    const V2 A = t->opposite[0], B = t->opposite[1], C = t->opposite[2];
    const double a = norm(B - C), b = norm(C - A), c = norm(A - B);
    const double s = 0.5 * (a + b + c), area = 0.5 * std::fabs(cross(B - A, C - A));
    // A negative weight for A moves the centre across side a, which gives the excircle that
    // touches the first line from outside the triangle.
    const double wa = excircle ? -a : a;
    const double denominator = wa + b + c;
    // For sides a = 3, b = 4, c = 5, s = 6 and the area is 6: the incircle has radius 6 / 6 = 1
    // and the excircle at side a has 6 / (6 - 3) = 2.
    const double radial = excircle ? s - a : s;
    if (!(std::fabs(denominator) > 0.0) || !(radial > 0.0))
        return 0;
    const V2 o = (A * wa + B * b + C * c) * (1.0 / denominator);
    const double r = area / radial;
    // The radius is tested after conversion to R, so one that becomes infinite as a float is
    // refused.
    if (!finite(o) || !std::isfinite(static_cast<R>(r)) || !(r > 0.0))
        return 0;
    centre = makePoint<P>(o);
    radius = static_cast<R>(r);
    return 1;
}

// The circle passes through the three corners where the lines cross, not through the points that
// define the lines.
template <class P, class R>
int circumCircle(const P& a0, const P& a1, const P& b0, const P& b1, const P& c0, const P& c1, P& centre,
                 R& radius)
{
    const std::optional<Triangle> t = triangleOf(a0, a1, b0, b1, c0, c1);
    if (!t)
        return 0;
    const std::optional<Circle2> c = circleThrough(t->opposite[0], t->opposite[1], t->opposite[2]);
    if (!c || !std::isfinite(static_cast<R>(c->r)))
        return 0;
    centre = makePoint<P>(c->c);
    radius = static_cast<R>(c->r);
    return 1;
}

// Centre of the circle of given radius that touches both lines, inside the angle between the rays
// from the crossing towards a1 and b1. Swapping the ends of a segment can therefore move the
// circle to another angle.
template <class P, class R>
int gageCircle(const P& a0, const P& a1, const P& b0, const P& b1, R radius, P& centre)
{
    P xp;
    if (!(radius > 0) || !std::isfinite(radius) || bisectorType(a0, a1, b0, b1, xp) != LQBLT_CROSSING)
        return 0;
    const V2 x = xyOf(xp);
    // When p1 is the crossing itself there is no ray to it, and the direction from p0 to p1
    // carries on past the crossing instead.
    auto away = [&](const P& p0, const P& p1) {
        const V2 d = xyOf(p1) - x;
        return norm(d) > 0.0 ? unit(d) : unit(xyOf(p1) - xyOf(p0));
    };
    const V2 u = away(a0, a1), w = away(b0, b1);
    // sin(t / 2) = sqrt((1 - cos t) / 2), with cos t from the dot product; max guards against a
    // dot product rounded above 1.
    const double sinHalf = std::sqrt(std::max(0.0, 0.5 * (1.0 - dot(u, w))));
    const V2 bis = u + w;
    // Refuses rays that coincide, where the centre would be infinitely far away, and rays that are
    // opposite, where the sum has no direction.
    if (!(sinHalf > 1e-12) || !(norm(bis) > 1e-12))
        return 0;
    bool ok = true;
    // The centre lies radius / sin(half angle) from the crossing. For a right angle at the origin
    // along +x and +y and radius 10, that is 10 / 0.7071 = 14.142 along the diagonal, at (10, 10).
    const P c = makeChecked<P>(x + unit(bis) * (static_cast<double>(radius) / sinHalf), 0.0, ok);
    if (!ok)
        return 0;
    centre = c;
    return 1;
}

// Orders each pair so that its first point is the one nearer the crossing; equal distances keep
// their order. Both lines are checked before the first swap, so a failure leaves all four points
// as they were.
template <class P> int alignLinePoints(const P& crossing, P& a0, P& a1, P& b0, P& b1)
{
    const V2 x = xyOf(crossing);
    if (!finite(x) || !lineOf(a0, a1) || !lineOf(b0, b1))
        return 0;
    if (norm(xyOf(a0) - x) > norm(xyOf(a1) - x))
        std::swap(a0, a1);
    if (norm(xyOf(b0) - x) > norm(xyOf(b1) - x))
        std::swap(b0, b1);
    return 1;
}

template <class P, class R>
int intersectingAngle(const P& a0, const P& a1, const P& b0, const P& b1, R& angle)
{
    const std::optional<Line2> a = lineOf(a0, a1), b = lineOf(b0, b1);
    if (!a || !b)
        return 0;
    // The result lies in [0, 180] and depends on the point order: directions (1, 0) and (-1, 1)
    // give 135, while reversing one of them gives 45. atan2 stays accurate near 0 and 180, where
    // acos of the dot product would not.
    angle = static_cast<R>(std::atan2(std::fabs(cross(a->d, b->d)), dot(a->d, b->d)) * kDegPerRad);
    return 1;
}

} // namespace

LQPoint3D GetMiddlePoint(const LQPoint3D& a, const LQPoint3D& b)
{
    return LQPoint3D(0.5 * (a.X + b.X), 0.5 * (a.Y + b.Y), 0.5 * (a.Z + b.Z));
}

LQPointD GetMiddlePoint(const LQPointD& a, const LQPointD& b)
{
    return LQPointD(0.5 * (a.X + b.X), 0.5 * (a.Y + b.Y));
}

// ratio is not limited: 0 gives a, 1 gives b, 0.25 a quarter of the way, and values outside [0, 1]
// extend the line beyond the ends.
LQPoint3D GetSegmentPoint(const LQPoint3D& a, const LQPoint3D& b, double ratio)
{
    return LQPoint3D(a.X + ratio * (b.X - a.X), a.Y + ratio * (b.Y - a.Y), a.Z + ratio * (b.Z - a.Z));
}

LQPointF GetSegmentPoint(const LQPointF& a, const LQPointF& b, float ratio)
{
    return LQPointF(a.X + ratio * (b.X - a.X), a.Y + ratio * (b.Y - a.Y));
}

double GetDistance(const LQPoint3D& a, const LQPoint3D& b)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y, dz = b.Z - a.Z;
    // hypot avoids overflow and underflow in the squares, which a plain root of the sum would
    // risk.
    return std::hypot(std::hypot(dx, dy), dz);
}

double GetPolyLength(const LQPoint3DArray& points, int closed)
{
    const INT_PTR n = points.GetSize();
    double length = 0.0;
    for (INT_PTR i = 1; i < n; ++i)
        length += GetDistance(points[i - 1], points[i]);
    // With two points the closing edge would count the same segment twice, so closing needs at
    // least three.
    if (closed && n > 2)
        length += GetDistance(points[n - 1], points[0]);
    return length;
}

int GetPolyCentroid(const LQPoint3DArray& points, LQPoint3D& centroid, double* area)
{
    const INT_PTR n = points.GetSize();
    if (n < 3)
        return 0;
    // About the first point, so that far-off polygons keep their digits.
    const V2 o = xyOf(points[0]);
    double twiceArea = 0.0, z = 0.0;
    V2 sum;
    for (INT_PTR i = 0; i < n; ++i) {
        const V2 p = xyOf(points[i]) - o, q = xyOf(points[(i + 1) % n]) - o;
        const double w = cross(p, q);
        twiceArea += w;
        sum = sum + (p + q) * w;
        // Z is averaged over the vertices, whereas X and Y are weighted by area; extra vertices
        // along one edge therefore shift Z but not X and Y.
        z += points[i].Z;
    }
    if (!std::isfinite(twiceArea) || !(std::fabs(twiceArea) > 0.0))
        return 0;
    // Numerator and twiceArea change sign together when the winding is reversed, so only the
    // reported area needs fabs.
    const V2 c = o + sum * (1.0 / (3.0 * twiceArea));
    z /= static_cast<double>(n);
    if (!finite(c) || !std::isfinite(z))
        return 0;
    centroid = LQPoint3D(c.x, c.y, z);
    if (area)
        *area = 0.5 * std::fabs(twiceArea);
    return 1;
}

LQPointD GetPolarCoordinate(double x, double y)
{
    const double r = std::hypot(x, y);
    // The origin has no direction and gets angle 0; NaN or infinite input also gives (0, 0), so
    // the result alone does not tell these cases apart.
    if (!(r > 0.0) || !std::isfinite(r))
        return LQPointD(std::isfinite(r) ? r : 0.0, 0.0);
    return LQPointD(r, angleOf({x, y}));
}

LQPointD GetPolarCoordinate(const LQPointD& point) { return GetPolarCoordinate(point.X, point.Y); }

LQPointD GetPolarCoordinate(const LQPoint3D& point) { return GetPolarCoordinate(point.X, point.Y); }

LQPointD GetCartesianCoordinate(double radius, double azimuth)
{
    const V2 p = unitOf(azimuth) * radius;
    // A result that is not finite is replaced by the origin, as there is no status to return.
    return finite(p) ? LQPointD(p.x, p.y) : LQPointD(0.0, 0.0);
}

int GetPolarAngle(const LQPoint3D& a, const LQPoint3D& b, double& angle)
{
    const V2 d = xyOf(b) - xyOf(a);
    // Points with the same X and Y give no angle even when their Z differs; angle is then left
    // unwritten.
    if (!finite(d) || (d.x == 0.0 && d.y == 0.0))
        return 0;
    angle = angleOf(d);
    return 1;
}

LQPoint3D GetPointFromCircle(const LQPoint3D& centre, double radius, double angle)
{
    const V2 p = xyOf(centre) + unitOf(angle) * radius;
    return LQPoint3D(p.x, p.y, centre.Z);
}

void RotatePoint(const LQPointF& centre, float degrees, LQPointF& point)
{
    // The offset d is taken before point is overwritten, so both new coordinates are built from
    // the old ones.
    const V2 c = xyOf(centre), d = xyOf(point) - c, u = unitOf(degrees);
    point = makePoint<LQPointF>(c + V2{u.x * d.x - u.y * d.y, u.y * d.x + u.x * d.y});
}

int GetPerpendicularPoint(const LQPoint3D& a, const LQPoint3D& b, const LQPoint3D& p, LQPoint3D& foot)
{
    const std::optional<Line2> l = lineOf(a, b);
    if (!l || !finitePoint(p))
        return 0;
    // The parameter named foot hides the function of that name, hence the full qualification. The
    // foot takes its Z from a, not from p.
    foot = makePoint<LQPoint3D>(::lqm::foot(*l, xyOf(p)), a.Z);
    return 1;
}

double GetPerpendicularDistanceXY(const LQPoint3D& a, const LQPoint3D& b, const LQPoint3D& p, LQPoint3D* foot)
{
    const std::optional<Line2> l = lineOf(a, b);
    // Without a valid line the distance is measured to a, so coinciding a and b still give a
    // usable result.
    const V2 f = l ? ::lqm::foot(*l, xyOf(p)) : xyOf(a);
    const double d = norm(xyOf(p) - f);
    // The foot is left unwritten on this path, and the returned 0 looks the same as that of a
    // point on the line.
    if (!finite(f) || !std::isfinite(d))
        return 0.0;
    if (foot)
        *foot = makePoint<LQPoint3D>(f, a.Z);
    return d;
}

double GetPerpendicularDistance(const LQPoint3D& a, const LQPoint3D& b, const LQPoint3D& p, LQPoint3D* foot)
{
    // Z does not enter this distance, whatever the name suggests beside the XY version.
    return GetPerpendicularDistanceXY(a, b, p, foot);
}

int GetIntersectingAngleXAxis(const LQPoint3D& a, const LQPoint3D& b, double& angle)
{
    return GetPolarAngle(a, b, angle);
}

int GetIntersectingPoint(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0, const LQPointF& b1,
                         LQPointF& crossing)
{
    return intersecting(a0, a1, b0, b1, crossing);
}

int GetIntersectingPoint(const LQPoint3F& a0, const LQPoint3F& a1, const LQPoint3F& b0, const LQPoint3F& b1,
                         LQPoint3F& crossing)
{
    return intersecting(a0, a1, b0, b1, crossing);
}

int GetIntersectingPoint(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0, const LQPoint3D& b1,
                         LQPoint3D& crossing)
{
    return intersecting(a0, a1, b0, b1, crossing);
}

int GetIntersectingAngle(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0, const LQPointF& b1,
                         float& angle)
{
    return intersectingAngle(a0, a1, b0, b1, angle);
}

int GetIntersectingAngle(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0, const LQPoint3D& b1,
                         double& angle)
{
    return intersectingAngle(a0, a1, b0, b1, angle);
}

int GetParallelLines(const LQPointF& a, const LQPointF& b, const LQPointF& through, LQPointF& out0,
                     LQPointF& out1)
{
    return parallelLines(a, b, through, out0, out1);
}

int GetParallelLines(const LQPoint3F& a, const LQPoint3F& b, const LQPoint3F& through, LQPoint3F& out0,
                     LQPoint3F& out1)
{
    return parallelLines(a, b, through, out0, out1);
}

int GetParallelLines(const LQPoint3D& a, const LQPoint3D& b, const LQPoint3D& through, LQPoint3D& out0,
                     LQPoint3D& out1)
{
    return parallelLines(a, b, through, out0, out1);
}

int GetPerpendicularLines(const LQPointF& a, const LQPointF& b, const LQPointF& through, float length,
                          LQPointF& out0, LQPointF& out1)
{
    return perpendicularLines(a, b, through, length, out0, out1);
}

int GetPerpendicularLines(const LQPoint3D& a, const LQPoint3D& b, const LQPoint3D& through, double length,
                          LQPoint3D& out0, LQPoint3D& out1)
{
    return perpendicularLines(a, b, through, length, out0, out1);
}

int PtInLine(const LQPointF& p, const LQPointF& a, const LQPointF& b)
{
    const std::optional<Line2> l = lineOf(a, b);
    const V2 q = xyOf(p);
    if (!l || !finite(q))
        return 0;
    const double length = norm(xyOf(b) - xyOf(a)), t = dot(q - l->p, l->d);
    // The tolerance grows with the segment and applies both across the line and past its ends: a
    // segment 100 long accepts points within 0.0001.
    const double tolerance = 1e-6 * length;
    return std::fabs(cross(l->d, q - l->p)) <= tolerance && t >= -tolerance && t <= length + tolerance;
}

int GetAngleBisectorLineType(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0, const LQPointF& b1,
                             LQPointF& crossing)
{
    return bisectorType(a0, a1, b0, b1, crossing);
}

int GetAngleBisectorLineType(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0,
                             const LQPoint3D& b1, LQPoint3D& crossing)
{
    return bisectorType(a0, a1, b0, b1, crossing);
}

int GetAngleBisectorLine(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0, const LQPoint3D& b1,
                         LQPoint3D& p, LQPoint3D& q)
{
    return bisector(a0, a1, b0, b1, p, q, 0, true);
}

int GetAngleBisectorLine(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0, const LQPoint3D& b1,
                         LQPoint3D& p, LQPoint3D& q, int which)
{
    return bisector(a0, a1, b0, b1, p, q, which, true);
}

int GetAngleBisectorLine(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0, const LQPointF& b1,
                         LQPointF& p, LQPointF& q, int which)
{
    return bisector(a0, a1, b0, b1, p, q, which, true);
}

// Gives both bisector directions as points one unit away from the passed crossing: u0 along the
// bisector and u1 along its normal. They follow the directions a0 to a1 and b0 to b1, not the
// farther ends, so the point order decides which bisector is u0.
int GetAngleBisectorLine(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0, const LQPointF& b1,
                         const LQPointF& crossing, LQPointF& u0, LQPointF& u1)
{
    LQPointF x, p, q;
    if (bisectorType(a0, a1, b0, b1, x) != LQBLT_CROSSING || !finitePoint(crossing) ||
        !bisector(a0, a1, b0, b1, p, q, 0, false))
        return 0;
    const V2 d = unit(xyOf(q) - xyOf(p));
    u0 = makePoint<LQPointF>(xyOf(crossing) + d);
    u1 = makePoint<LQPointF>(xyOf(crossing) + perp(d));
    return 2;
}

namespace {

// At equal distances p1 wins, so the choice does not depend on anything but the point order.
V2 fartherEnd(V2 x, V2 p0, V2 p1) { return norm(p1 - x) >= norm(p0 - x) ? p1 : p0; }

// Draws the bisector through the two points the caller passes, typically the crossing and one of
// the points made by GetAngleBisectorLine. p is the passed crossing; q lies on the side the
// segments reach towards.
int selectBisector(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0, const LQPointF& b1,
                   const LQPointF& crossing, const LQPointF& through, LQPointF& p, LQPointF& q)
{
    LQPointF x0;
    const V2 x = xyOf(crossing);
    const std::optional<Line2> bis = lineThrough(x, xyOf(through));
    // x0 only receives the calculated crossing for this test; the construction goes on from the
    // caller's own. The lines must cross, and the two points that fix the bisector must define a
    // line.
    if (bisectorType(a0, a1, b0, b1, x0) != LQBLT_CROSSING || !bis)
        return 0;
    // The sum of the vectors to the two farther ends points into the angle the segments span. A
    // negative dot product means the bisector points away from it and has to be reversed.
    const V2 spread = (fartherEnd(x, xyOf(a0), xyOf(a1)) - x) + (fartherEnd(x, xyOf(b0), xyOf(b1)) - x);
    const V2 d = dot(spread, bis->d) < 0.0 ? bis->d * -1.0 : bis->d;
    // The longer segment sets the length here, where bisector uses the mean of the two.
    const double length = std::max(norm(xyOf(a1) - xyOf(a0)), norm(xyOf(b1) - xyOf(b0)));
    bool ok = true;
    const LQPointF pp = makeChecked<LQPointF>(x, 0.0, ok),
                   qq = makeChecked<LQPointF>(x + d * length, 0.0, ok);
    if (!ok)
        return 0;
    p = pp;
    q = qq;
    return 1;
}

} // namespace

// Besides drawing the bisector, tells where the crossing lies: 2 on both segments, 1 on just one
// of them, 3 on neither, and 0 when nothing was drawn. The order of these codes is not a ranking,
// so callers have to compare exact values.
int SelectAngleBisectorLine1(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0, const LQPointF& b1,
                             const LQPointF& crossing, const LQPointF& u0, const LQPointF& /*u1*/,
                             LQPointF& p, LQPointF& q)
{
    if (!selectBisector(a0, a1, b0, b1, crossing, u0, p, q))
        return 0;
    const int onA = PtInLine(crossing, a0, a1), onB = PtInLine(crossing, b0, b1);
    return onA && onB ? 2 : (onA || onB ? 1 : 3);
}

// Follows the second bisector and reports plain success or failure, without the position codes of
// SelectAngleBisectorLine1.
int SelectAngleBisectorLine2(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0, const LQPointF& b1,
                             const LQPointF& crossing, const LQPointF& /*u0*/, const LQPointF& u1,
                             LQPointF& p, LQPointF& q)
{
    return selectBisector(a0, a1, b0, b1, crossing, u1, p, q);
}

int AlignLinePoints(const LQPointF& crossing, LQPointF& a0, LQPointF& a1, LQPointF& b0, LQPointF& b1)
{
    return alignLinePoints(crossing, a0, a1, b0, b1);
}

int AlignLinePoints(const LQPoint3D& crossing, LQPoint3D& a0, LQPoint3D& a1, LQPoint3D& b0, LQPoint3D& b1)
{
    return alignLinePoints(crossing, a0, a1, b0, b1);
}

int GetIntersectingPointFromCircleLine(const LQPointF& centre, float radius, const LQPointF& a,
                                       const LQPointF& b, LQPointF& out0, LQPointF& out1)
{
    return circleLine(centre, radius, a, b, out0, out1);
}

int GetIntersectingPointFromCircleLine(const LQPoint3D& centre, double radius, const LQPoint3D& a,
                                       const LQPoint3D& b, LQPoint3D& out0, LQPoint3D& out1)
{
    return circleLine(centre, radius, a, b, out0, out1);
}

namespace {

// Returns 0 for a point inside the circle, 1 for a point on it and 2 for a point outside. For 2
// the outputs are the contact points, each forming a tangent together with t; for 1 they are both
// ends of the single tangent.
template <class P, class R> int tangentLines(const P& centre, R radius, const P& t, P& e0, P& e1)
{
    const V2 c = xyOf(centre), p = xyOf(t);
    const double r = radius, d = norm(p - c);
    // Passing this test also means that d is above 0, which the unit vectors below rely on.
    if (!finite(c) || !finite(p) || !(r > 0.0) || !std::isfinite(r) || d < r * (1.0 - 1e-6))
        return 0;
    bool ok = true;
    P p0, p1;
    int count = 1;
    // Within a millionth of the radius the point counts as lying on the circle. The tangent is
    // then drawn through t at right angles to the radius, r to each side.
    if (d <= r * (1.0 + 1e-6)) {
        const V2 along = perp(unit(p - c)) * r;
        p0 = makeChecked<P>(p - along, 0.0, ok);
        p1 = makeChecked<P>(p + along, 0.0, ok);
    } else {
        // Contact points: seen from the centre, at acos(r / d) either side of the direction to t.
        const V2 u = unit(p - c);
        // For radius 3 and t five units away along +x, cosA = 0.6 and sinA = 0.8, so the contacts
        // are (1.8, 2.4) and (1.8, -2.4) from the centre. The product form keeps its digits when t
        // is close to the circle.
        const double cosA = r / d, sinA = std::sqrt((1.0 - cosA) * (1.0 + cosA));
        p0 = makeChecked<P>(c + V2{u.x * cosA - u.y * sinA, u.y * cosA + u.x * sinA} * r, 0.0, ok);
        p1 = makeChecked<P>(c + V2{u.x * cosA + u.y * sinA, u.y * cosA - u.x * sinA} * r, 0.0, ok);
        count = 2;
    }
    if (!ok)
        return 0;
    e0 = p0;
    e1 = p1;
    return count;
}

} // namespace

int GetTangentLinesFromCircle(const LQPointF& centre, float radius, const LQPointF& t, LQPointF& e0,
                              LQPointF& e1)
{
    return tangentLines(centre, radius, t, e0, e1);
}

int GetTangentLinesFromCircle(const LQPoint3D& centre, double radius, const LQPoint3D& t, LQPoint3D& e0,
                              LQPoint3D& e1)
{
    return tangentLines(centre, radius, t, e0, e1);
}

namespace {

// Common tangents of two circles; sign +1 for exterior, -1 for internal ones. A tangent with unit normal
// n satisfies n.c1 - k1 = r1 and n.c2 - k2 = sign r2 for one offset: n.(c2 - c1) = sign r2 - r1.
template <class P, class R>
int commonTangents(const P& c1f, R r1f, const P& c2f, R r2f, double sign, P& q0, P& q1, P& q2, P& q3)
{
    const V2 c1 = xyOf(c1f), c2 = xyOf(c2f);
    const double r1 = r1f, r2 = r2f;
    if (!finite(c1) || !finite(c2) || !(r1 > 0.0) || !(r2 > 0.0) || !std::isfinite(r1) || !std::isfinite(r2))
        return 0;
    const V2 v = c2 - c1;
    const double d = norm(v);
    // Concentric circles leave no direction to measure the normal from; the outputs are not
    // touched here.
    if (!(d > 0.0))
        return 0;
    const double k = (sign * r2 - r1) / d; // cos of the angle between the normal and v
    // A missing line holds the centres.
    P centre1 = c1f, centre2 = c2f;
    // The centres stand in for missing lines, so their Z is set to 0 like that of the tangent
    // points. The test is made at compile time because it depends on the point type.
    if constexpr (P::kDimension == 3)
        centre1.Z = centre2.Z = 0.0;
    // No such tangent exists: for exterior ones a circle lies inside the other, for internal ones
    // the circles overlap. All four outputs still receive the centres although the result is 0.
    if (std::fabs(k) > 1.0 + 1e-9) {
        q0 = q2 = centre1;
        q1 = q3 = centre2;
        return 0;
    }
    // A k beyond 1 by rounding alone is pulled back, which keeps the root real and treats the
    // circles as touching.
    const double kk = std::clamp(k, -1.0, 1.0), h = std::sqrt((1.0 - kk) * (1.0 + kk));
    const V2 u = v * (1.0 / d), w = perp(u);
    bool ok = true;
    if (!(h > 1e-12)) {
        // Touching circles: one line, through the touching point along w; both contacts are that point, so
        // the pair lies the smaller radius either way along the line, which keeps it beside both circles.
        const V2 p = c1 - u * (kk * r1);
        const double half = std::min(r1, r2);
        const P a = makeChecked<P>(p + w * half, 0.0, ok), b = makeChecked<P>(p - w * half, 0.0, ok);
        if (!ok)
            return 0;
        // The one real tangent goes into the first pair, and the second pair falls back to the
        // centres.
        q0 = a;
        q1 = b;
        q2 = centre1;
        q3 = centre2;
        return 1;
    }
    // Normals pointing from each contact towards its circle centre's side: contact = centre - r n.
    const V2 n0 = u * kk + w * h, n1 = u * kk - w * h;
    // Two internal circles of radius 1 with centres 4 apart give k = -2 / 4 = -0.5 and h = 0.866;
    // the first tangent then touches at (0.5, -0.866) and (3.5, 0.866), and crosses the centre
    // line halfway.
    const P a = makeChecked<P>(c1 - n0 * r1, 0.0, ok);
    const P b = makeChecked<P>(c2 - n0 * (sign * r2), 0.0, ok);
    const P c = makeChecked<P>(c1 - n1 * r1, 0.0, ok);
    const P e = makeChecked<P>(c2 - n1 * (sign * r2), 0.0, ok);
    if (!ok)
        return 0;
    // q0 and q1 form one tangent, q2 and q3 the other; q0 and q2 lie on the first circle, q1 and
    // q3 on the second.
    q0 = a;
    q1 = b;
    q2 = c;
    q3 = e;
    return 2;
}

} // namespace

int GetInternalTangentLinesFromTwoCircles(const LQPointF& c1, float r1, const LQPointF& c2, float r2,
                                          LQPointF& q0, LQPointF& q1, LQPointF& q2, LQPointF& q3)
{
    return commonTangents(c1, r1, c2, r2, -1.0, q0, q1, q2, q3);
}

int GetExteriorTangentLinesFromTwoCircles(const LQPointF& c1, float r1, const LQPointF& c2, float r2,
                                          LQPointF& q0, LQPointF& q1, LQPointF& q2, LQPointF& q3)
{
    return commonTangents(c1, r1, c2, r2, 1.0, q0, q1, q2, q3);
}

int GetInternalTangentLinesFromTwoCircles(const LQPoint3D& c1, double r1, const LQPoint3D& c2, double r2,
                                          LQPoint3D& q0, LQPoint3D& q1, LQPoint3D& q2, LQPoint3D& q3)
{
    return commonTangents(c1, r1, c2, r2, -1.0, q0, q1, q2, q3);
}

int GetExteriorTangentLinesFromTwoCircles(const LQPoint3D& c1, double r1, const LQPoint3D& c2, double r2,
                                          LQPoint3D& q0, LQPoint3D& q1, LQPoint3D& q2, LQPoint3D& q3)
{
    return commonTangents(c1, r1, c2, r2, 1.0, q0, q1, q2, q3);
}

int GetCircumCircleFrom3Lines(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0, const LQPointF& b1,
                              const LQPointF& c0, const LQPointF& c1, LQPointF& centre, float& radius)
{
    return circumCircle(a0, a1, b0, b1, c0, c1, centre, radius);
}

int GetCircumCircleFrom3Lines(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0,
                              const LQPoint3D& b1, const LQPoint3D& c0, const LQPoint3D& c1,
                              LQPoint3D& centre, double& radius)
{
    return circumCircle(a0, a1, b0, b1, c0, c1, centre, radius);
}

int GetInCircleFrom3Lines(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0, const LQPointF& b1,
                          const LQPointF& c0, const LQPointF& c1, LQPointF& centre, float& radius)
{
    return triangleCentre(triangleOf(a0, a1, b0, b1, c0, c1), 0, centre, radius);
}

int GetInCircleFrom3Lines(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0, const LQPoint3D& b1,
                          const LQPoint3D& c0, const LQPoint3D& c1, LQPoint3D& centre, double& radius)
{
    return triangleCentre(triangleOf(a0, a1, b0, b1, c0, c1), 0, centre, radius);
}

int GetExCircleFrom3Lines(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0, const LQPointF& b1,
                          const LQPointF& c0, const LQPointF& c1, LQPointF& centre, float& radius)
{
    // Only the excircle beside the line a0-a1 is given; to get one of the other two, pass its line
    // first.
    return triangleCentre(triangleOf(a0, a1, b0, b1, c0, c1), 1, centre, radius);
}

int GetExCircleFrom3Lines(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0, const LQPoint3D& b1,
                          const LQPoint3D& c0, const LQPoint3D& c1, LQPoint3D& centre, double& radius)
{
    return triangleCentre(triangleOf(a0, a1, b0, b1, c0, c1), 1, centre, radius);
}

int GetGageCircleFrom2Lines(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0, const LQPointF& b1,
                            float radius, LQPointF& centre)
{
    return gageCircle(a0, a1, b0, b1, radius, centre);
}

int GetGageCircleFrom2Lines(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0,
                            const LQPoint3D& b1, double radius, LQPoint3D& centre)
{
    return gageCircle(a0, a1, b0, b1, radius, centre);
}

int GetIntersectingAngleX(const LQPoint3D& point, double& angle)
{
    // The angle of the direction from the origin to the point; a point with X and Y both 0 gives 0
    // and leaves angle unwritten.
    return GetIntersectingAngleXAxis(LQPoint3D(0.0, 0.0, 0.0), point, angle);
}

// Largest circle inside a strictly convex polygon, found as a linear programme: the centre must
// keep at least the radius from every edge, and the radius is maximised. Any other outline is
// refused with 0. Z of the vertices is ignored and the centre gets Z = 0.
int GetMaximumInCircleFromPoly(const LQPoint3DArray& vertices, LQPoint3D& centre, double& radius)
{
    const std::vector<V2> v = xyOfArray(vertices);
    const size_t n = v.size();
    if (n < 3)
        return 0;
    for (const V2& p : v)
        if (!finite(p))
            return 0;
    // Convex and simple: every turn the same way and the boundary goes round once.
    double extent = 0.0;
    for (size_t i = 0; i < n; ++i)
        extent = std::max(extent, norm(v[(i + 1) % n] - v[i]));
    if (!(extent > 0.0))
        return 0;
    int sense = 0;
    double turning = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const V2 d0 = v[(i + 1) % n] - v[i], d1 = v[(i + 2) % n] - v[(i + 1) % n];
        // Repeated vertices have no edge direction. This also refuses a polygon whose last point
        // repeats the first, since the closing edge is implied.
        if (!(norm(d0) > 1e-12 * extent))
            return 0;
        const double c = cross(d0, d1);
        // Three vertices in a line fail as well, so a square with an extra point in the middle of
        // a side is not accepted.
        if (std::fabs(c) <= 1e-12 * extent * extent)
            return 0;
        const int s = c > 0.0 ? 1 : -1;
        if (sense && s != sense)
            return 0;
        sense = s;
        turning += std::atan2(c, dot(d0, d1));
    }
    // One trip round a simple outline turns by 2 pi in total. A five-pointed star drawn in one
    // stroke also turns the same way at each corner, but adds up to 4 pi, and is refused here.
    if (std::fabs(std::fabs(turning) - 2.0 * kPi) > 1e-6)
        return 0;
    // Largest circle: maximise r with n_k . (c - v_k) + r <= 0 for the inward normals' opposite; the
    // centre is written as g + (dx+ - dx-, dy+ - dy-) about the vertex mean g, which lies inside.
    V2 g{0.0, 0.0};
    for (const V2& p : v)
        g = g + p;
    g = g * (1.0 / static_cast<double>(n));
    SmallSimplex lp(5);
    for (size_t i = 0; i < n; ++i) {
        const V2 d = unit(v[(i + 1) % n] - v[i]);
        // The edge direction turned to the outside, depending on the winding: counter-clockwise, a
        // bottom edge (1, 0) gives (0, -1).
        const V2 outward = sense > 0 ? V2{d.y, -d.x} : V2{-d.y, d.x};
        const double b = dot(outward, v[i] - g);
        // Each row says that the centre's distance along the outward normal plus the radius stays
        // within the edge. g lies inside, so b can only go below 0 by rounding; clamping keeps the
        // all-zero point valid for each row. A square of side 2 gives b = 1 four times, hence
        // radius 1 at g.
        lp.AddRow({outward.x, -outward.x, outward.y, -outward.y, 1.0}, std::max(0.0, b));
    }
    // Only the radius counts in the objective. In a 4 by 2 rectangle it is 1 for many centres
    // along the middle, so the radius is fixed but the centre is whichever the solver reaches.
    const std::optional<std::vector<double>> x = lp.Maximise({0.0, 0.0, 0.0, 0.0, 1.0});
    if (!x || !((*x)[4] > 0.0))
        return 0;
    bool ok = true;
    const LQPoint3D c = makeChecked<LQPoint3D>(g + V2{(*x)[0] - (*x)[1], (*x)[2] - (*x)[3]}, 0.0, ok);
    if (!ok || !std::isfinite((*x)[4]))
        return 0;
    centre = c;
    radius = (*x)[4];
    return 1;
}
