/*
 * Measures how far points or lines depart from their ideal form or position: line and circle
 * profile, parallelism, perpendicularity, angularity, concentricity and flatness. The two profiles
 * share one routine that takes the distance rule as a function, and the orientation measures
 * reduce two lines to unit directions and scale a sine or cosine by a length. All but flatness
 * work in XY. Input that cannot be measured gives 0, which a caller cannot tell from a perfect
 * result.
 */
#include <lqmath/GeometryForm.h>

#include "ConvexHull3.h"
#include "GeometryCore.h"

#include <lqmath/GeometryFit.h>

#include <algorithm>

using namespace lqm;

namespace {

// Deviation of each point by dev(p); the pair and the optional outputs.
template <class Dev>
LQSizeD profile(const LQPoint3DArray& points, CLQDoubleArray* deviations, LQPoint3DArray* extremes, Dev dev)
{
    // Values are gathered before an output is touched, so a non-finite deviation returns zeros and
    // leaves both arrays as they were.
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(points.GetSize()));
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const double d = dev(xyOf(points[i]));
        if (!std::isfinite(d))
            return LQSizeD(0.0, 0.0);
        values.push_back(d);
    }
    double plus = 0.0, minus = 0.0;
    INT_PTR plusAt = -1, minusAt = -1;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (plusAt < 0 || values[i] > values[static_cast<std::size_t>(plusAt)])
            plusAt = static_cast<INT_PTR>(i);
        if (minusAt < 0 || values[i] < values[static_cast<std::size_t>(minusAt)])
            minusAt = static_cast<INT_PTR>(i);
    }
    if (plusAt >= 0) {
        // The pair always encloses 0: deviations 0.1 and 0.3 give (0.3, 0.0), not (0.3, 0.1).
        plus = std::max(0.0, values[static_cast<std::size_t>(plusAt)]);
        minus = std::min(0.0, values[static_cast<std::size_t>(minusAt)]);
    }
    if (deviations) {
        deviations->RemoveAll();
        for (double v : values)
            deviations->Add(v);
    }
    if (extremes) {
        extremes->RemoveAll();
        // Greatest deviation first, then the least, whatever their signs. A single point is added
        // twice; no points leave the array empty.
        if (plusAt >= 0) {
            extremes->Add(points[plusAt]);
            extremes->Add(points[minusAt]);
        }
    }
    return LQSizeD(plus, minus);
}

// Unit directions of two lines and the length of the second; none for a line of no length.
struct TwoLines
{
    V2 a, b;
    double lengthB = 0.0;
};

template <class P> std::optional<TwoLines> twoLines(const P& a0, const P& a1, const P& b0, const P& b1)
{
    const std::optional<Line2> a = lineThrough(xyOf(a0), xyOf(a1)), b = lineThrough(xyOf(b0), xyOf(b1));
    if (!a || !b)
        return std::nullopt;
    return TwoLines{a->d, b->d, norm(xyOf(b1) - xyOf(b0))};
}

double lengthOf(const TwoLines& l, double datumLength)
{
    // A datum length that is zero, negative or not finite selects the measured length of the
    // second line.
    return datumLength > 0.0 && std::isfinite(datumLength) ? datumLength : l.lengthB;
}

template <class P> double parallelism(const P& a0, const P& a1, const P& b0, const P& b1, double datumLength)
{
    const std::optional<TwoLines> l = twoLines(a0, a1, b0, b1);
    // Length times the sine of the angle between the lines, so the direction in which either line
    // was drawn does not matter. Over a length of 10, a tilt of 0.01 radians gives about 0.1.
    return l ? lengthOf(*l, datumLength) * std::fabs(cross(l->a, l->b)) : 0.0;
}

} // namespace

LQSizeD GetLineProfile(const LQPoint3D& start, const LQPoint3D& end, const LQPoint3DArray& points,
                       CLQDoubleArray* deviations, LQPoint3DArray* extremes)
{
    const std::optional<Line2> line = lineThrough(xyOf(start), xyOf(end));
    if (!line)
        return LQSizeD(0.0, 0.0);
    // Signed distance from the unbounded line, so points beyond start or end are measured as well.
    return profile(points, deviations, extremes, [&](V2 p) { return dot(p - line->p, perp(line->d)); });
}

LQSizeD GetCircleProfile(const LQPoint3D& centre, double radius, const LQPoint3DArray& points,
                         CLQDoubleArray* deviations, LQPoint3DArray* extremes)
{
    const V2 c = xyOf(centre);
    if (!finite(c) || !(radius > 0.0) || !std::isfinite(radius))
        return LQSizeD(0.0, 0.0);
    return profile(points, deviations, extremes, [&](V2 p) { return norm(p - c) - radius; });
}

double GetParallelism(const LQPointF& a0, const LQPointF& a1, const LQPointF& b0, const LQPointF& b1,
                      double datumLength)
{
    return parallelism(a0, a1, b0, b1, datumLength);
}

double GetParallelism(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0, const LQPoint3D& b1,
                      double datumLength)
{
    return parallelism(a0, a1, b0, b1, datumLength);
}

double GetPerpendicularity(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0, const LQPoint3D& b1,
                           double datumLength)
{
    const std::optional<TwoLines> l = twoLines(a0, a1, b0, b1);
    // The cosine vanishes at a right angle: a second line of length 10 at 89 degrees gives 10 *
    // 0.01745, about 0.175.
    return l ? lengthOf(*l, datumLength) * std::fabs(dot(l->a, l->b)) : 0.0;
}

double GetAngularity(const LQPoint3D& a0, const LQPoint3D& a1, const LQPoint3D& b0, const LQPoint3D& b1,
                     double& datumAngle, double datumLength)
{
    const std::optional<TwoLines> l = twoLines(a0, a1, b0, b1);
    if (!l || !std::isfinite(datumAngle))
        return 0.0;
    // sin(d - t) with d the angle from A to B: the cross product of A turned by t with B.
    const V2 u = unitOf(datumAngle);
    const V2 turned{l->a.x * u.x - l->a.y * u.y, l->a.x * u.y + l->a.y * u.x};
    return lengthOf(*l, datumLength) * std::fabs(cross(turned, l->b));
}

double GetConcentricity(const LQPoint3D& a, const LQPoint3D& b)
{
    // Twice the offset of the centres, a zone diameter: an offset of (3, 4) gives 10.
    const double d = 2.0 * norm(xyOf(b) - xyOf(a));
    return std::isfinite(d) ? d : 0.0;
}

// Looks for the thinnest slab that holds the points, using their convex hull, since interior
// points cannot affect it.
double GetFlatness(const LQPoint3DArray& points)
{
    std::vector<Eigen::Vector3d> p;
    p.reserve(static_cast<std::size_t>(points.GetSize()));
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const LQPoint3D& q = points[i];
        if (!std::isfinite(q.X) || !std::isfinite(q.Y) || !std::isfinite(q.Z))
            return 0.0;
        p.emplace_back(q.X, q.Y, q.Z);
    }
    Hull3 hull;
    if (!buildHull3(p, hull))
        return 0.0;
    const double width = hullWidth(hull);
    // The zone about the least-squares plane holds all points too, so it bounds the width from above.
    LQPoint3D centroid, normal;
    double pv = 0.0;
    // Taking the smaller value keeps a hull width that came out too large from being reported. The
    // plane fit may fail without harm, as the hull width then stands.
    if (GetPlaneFromMultiPoints(points, centroid, normal, pv) >= 1 && pv < width)
        return pv;
    return std::isfinite(width) ? width : 0.0;
}
