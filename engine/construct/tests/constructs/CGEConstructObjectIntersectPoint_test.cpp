/*
 * Checks the intersection routines against a separate numerical model and against closed forms,
 * then the construct built on them. A Shape holds one figure twice: as the arguments the routines
 * take, and as an outline, an implicit function and a distance function for judging the answer.
 * Random pairs pass through run into O::Calculate; the number of points must match denseCount, and
 * every point must lie on both shapes. The later tests cover the order of the points, the dispatch
 * by type, the choice of a candidate by index, and the archive.
 */
#include <gaugeengine/CGEConstructObjectIntersectPoint.h>

#include "ConstructTestView.h"

#include <gaugeengine/CGEOptionDataIntersectPoint.h>
#include <gaugeengine/GEConstructKinds.h>

#include <lqdata/CLQArchiveElement.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

namespace {

using O = CGEConstructObjectIntersectPoint;
using Intersections = ConstructTestView;
using LD = long double;

LQPoint3DArray pts(std::initializer_list<LQPoint3D> list)
{
    LQPoint3DArray a;
    for (const LQPoint3D& p : list)
        a.Add(p);
    return a;
}

// A shape for the routines: its type, construct points and values, its outline as a dense polygon (long
// double), and the distance of a point from it.
struct Shape
{
    // The values from here to angle feed O::Calculate. Those a kind does not use stay 0.
    GEObjectType type = GEOBJECT_NONE;
    LQPoint3DArray points;
    double radius = 0, major = 0, minor = 0, angle = 0;
    std::vector<std::pair<LD, LD>> outline;
    // Tells denseCount to join the last outline point to the first; an open polyline or a line has
    // no such edge.
    bool closed = false;
    // Signed implicit value (a curve's) for walking another outline; null for straight-sided shapes.
    std::function<LD(LD, LD)> implicit;
    // Takes the point in double, as the routines return it, and gives an unsigned distance.
    std::function<double(const LQPoint3D&)> distance;
};

// Points per curved outline. At radius 6 a step is about 0.0004 long and the chord leaves the
// curve by about 3e-9; a coarser polygon could step over two close crossings.
constexpr int kDense = 100000;

double segDistance(const LQPoint3D& p, const LQPoint3D& a, const LQPoint3D& b)
{
    // Projects p onto the line through a and b and clamps the parameter, so beyond an end the end
    // itself is nearest. For p = (5, 3) and the segment (0, 0) to (4, 0), t = 1.25 becomes 1 and
    // the distance is hypot(1, 3). The points a and b must differ, because their squared distance
    // is the divisor.
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double t = std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.X - a.X - t * dx, p.Y - a.Y - t * dy);
}

Shape chainShape(GEObjectType type, const LQPoint3DArray& p, bool closed)
{
    // The corners are the exact outline, so no implicit function is set. Such a shape has to be
    // counted through the segment branch of denseCount.
    Shape s;
    s.type = type;
    s.points.Copy(p);
    s.closed = closed;
    for (INT_PTR i = 0; i < p.GetSize(); ++i)
        s.outline.push_back({p[i].X, p[i].Y});
    // The lambda outlives this call while p is only borrowed, so it captures an array of its own.
    LQPoint3DArray copy;
    copy.Copy(p);
    s.distance = [copy, closed](const LQPoint3D& q) {
        double d = 1e300;
        const INT_PTR n = copy.GetSize();
        for (INT_PTR i = 0; i + 1 < n; ++i)
            d = std::min(d, segDistance(q, copy[i], copy[i + 1]));
        if (closed)
            d = std::min(d, segDistance(q, copy[n - 1], copy[0]));
        return d;
    };
    return s;
}

Shape lineShape(const LQPoint3D& a, const LQPoint3D& b)
{
    // The routines treat a line as endless and use the two points only for its position and
    // direction, so all three reference descriptions do the same.
    Shape s;
    s.type = GEOBJECT_LINE;
    s.points = pts({a, b});
    const LD dx = b.X - a.X, dy = b.Y - a.Y;
    // Reaches 1000 times the length of the segment in both directions, so crossings far outside
    // the two given points are still counted.
    s.outline = {{a.X - 1000 * dx, a.Y - 1000 * dy}, {a.X + 1000 * dx, a.Y + 1000 * dy}};
    // Cross product with the direction: zero on the line and of opposite sign on its two sides.
    s.implicit = [a, dx, dy](LD x, LD y) { return (x - a.X) * dy - (y - a.Y) * dx; };
    s.distance = [a, b](const LQPoint3D& q) {
        const double dx = b.X - a.X, dy = b.Y - a.Y;
        return std::fabs((q.X - a.X) * dy - (q.Y - a.Y) * dx) / std::hypot(dx, dy);
    };
    return s;
}

Shape ellipseShape(GEObjectType type, double cx, double cy, double major, double minor, double degrees)
{
    // A circle comes through here too, with equal axes and no turn. The radius is filled for both
    // kinds, since the circle routines read it rather than the axes.
    Shape s;
    s.type = type;
    s.points = pts({P(cx, cy)});
    s.radius = major;
    s.major = major;
    s.minor = minor;
    s.angle = degrees;
    s.closed = true;
    const LD a = degrees * std::numbers::pi_v<long double> / 180;
    const LD ux = std::cos(a), uy = std::sin(a);
    for (int i = 0; i < kDense; ++i) {
        const LD t = 2 * std::numbers::pi_v<long double> * i / kDense;
        // The curve parameter t runs in the ellipse's own axes; (ux, uy) is the direction of the
        // major axis and (-uy, ux) that of the minor one.
        s.outline.push_back({cx + major * std::cos(t) * ux - minor * std::sin(t) * uy,
                             cy + major * std::cos(t) * uy + minor * std::sin(t) * ux});
    }
    // Turns the offset into the ellipse's axes and scales it: -1 at the centre, 0 on the curve and
    // positive outside. The sign is what denseCount reads.
    s.implicit = [=](LD x, LD y) {
        const LD dx = x - cx, dy = y - cy, p = (dx * ux + dy * uy) / major, q = (-dx * uy + dy * ux) / minor;
        return p * p + q * q - 1;
    };
    s.distance = [=](const LQPoint3D& q) {
        // Near the curve the algebraic value over its gradient is the distance to first order.
        const double dx = q.X - cx, dy = q.Y - cy, p = (dx * double(ux) + dy * double(uy)),
                     r = (-dx * double(uy) + dy * double(ux));
        // For a circle of radius 5 and a point 5.001 from the centre, f is 0.00040004 and g is
        // 0.40008, giving 0.0009999 for a true distance of 0.001. At the centre g is 0, so this is
        // only meaningful near the curve.
        const double f = p * p / (major * major) + r * r / (minor * minor) - 1;
        const double g = 2 * std::hypot(p / (major * major), r / (minor * minor));
        return std::fabs(f) / g;
    };
    return s;
}

// Slot about (cx, cy): axis of half length h along the angle, radius r; corners P0..P3 as measured.
Shape slotShape(double cx, double cy, double h, double r, double degrees)
{
    Shape s;
    s.type = GEOBJECT_SLOT;
    s.radius = r;
    s.closed = true;
    const double a = degrees * std::numbers::pi / 180, ux = std::cos(a), uy = std::sin(a);
    // Maps a position along and across the slot's axis to the plane, so everything below is
    // written as if the slot lay flat at the origin.
    auto at = [&](double along, double across) {
        return P(cx + along * ux - across * uy, cy + along * uy + across * ux);
    };
    s.points = pts({at(-h, -r), at(h, -r), at(h, r), at(-h, r)});
    // Sides walked densely too: a curve may cross one twice.
    const int half = kDense / 4;
    for (int i = 0; i < half; ++i) {
        const LQPoint3D p = at(-h + 2 * h * i / half, -r);
        s.outline.push_back({p.X, p.Y});
    }
    // Both ends are included: the cap runs from corner P1 through the tip at h + r to corner P2.
    for (int i = 0; i <= half; ++i) {
        const double t = -std::numbers::pi / 2 + std::numbers::pi * i / half;
        const LQPoint3D p = at(h + r * std::cos(t), r * std::sin(t));
        s.outline.push_back({p.X, p.Y});
    }
    // Skips both ends because the caps already contribute those corners.
    for (int i = 1; i < half; ++i) {
        const LQPoint3D p = at(h - 2 * h * i / half, r);
        s.outline.push_back({p.X, p.Y});
    }
    for (int i = 0; i <= half; ++i) {
        const double t = std::numbers::pi / 2 + std::numbers::pi * i / half;
        const LQPoint3D p = at(-h + r * std::cos(t), r * std::sin(t));
        s.outline.push_back({p.X, p.Y});
    }
    const LQPoint3D e0 = at(-h, 0), e1 = at(h, 0);
    // The boundary is the set of points at distance r from the axis segment e0 e1, which covers
    // sides and caps with one formula.
    s.distance = [=](const LQPoint3D& q) { return std::fabs(segDistance(q, e0, e1) - r); };
    // The same measure with its sign kept, negative inside: for r = 1, a point 0.5 from the axis
    // gives -0.5.
    s.implicit = [=](LD x, LD y) { return LD(segDistance(P(double(x), double(y)), e0, e1)) - r; };
    return s;
}

// Crossings of two outlines: straight-sided against the other's segments exactly, curves by the sign
// changes of one's equation along the other's dense polygon.
int denseCount(const Shape& a, const Shape& b)
{
    // Lists the edges as x0, y0, x1, y1, with the closing edge only for a closed outline.
    auto segments = [](const Shape& s) {
        std::vector<std::array<LD, 4>> out;
        const size_t n = s.outline.size();
        for (size_t i = 0; i + 1 < n; ++i)
            out.push_back(
                {s.outline[i].first, s.outline[i].second, s.outline[i + 1].first, s.outline[i + 1].second});
        if (s.closed)
            out.push_back(
                {s.outline[n - 1].first, s.outline[n - 1].second, s.outline[0].first, s.outline[0].second});
        return out;
    };
    const auto sa = segments(a), sb = segments(b);
    const auto& few = sa.size() <= sb.size() ? sa : sb;
    const auto& many = sa.size() <= sb.size() ? sb : sa;
    // True as soon as one shape is straight-sided, as those have at most five edges here.
    // Comparing each edge with each is then about half a million steps at worst; for two dense
    // curves it would be about ten thousand million.
    if (few.size() <= 64) {
        int count = 0;
        for (const auto& p : few)
            for (const auto& q : many) {
                const LD d1x = p[2] - p[0], d1y = p[3] - p[1], d2x = q[2] - q[0], d2y = q[3] - q[1];
                // Zero for parallel edges, and also for an edge of no length; both are skipped
                // before the division.
                const LD den = d1x * d2y - d1y * d2x;
                if (den == 0)
                    continue;
                const LD wx = q[0] - p[0], wy = q[1] - p[1];
                // Solves p0 + s d1 = q0 + t d2, so s is the position along the first edge and t
                // along the second.
                const LD s = (wx * d2y - wy * d2x) / den, t = (wx * d1y - wy * d1x) / den;
                // The ranges include 0 and exclude 1, so a crossing exactly at a shared corner
                // belongs only to the edge that starts there and is counted once.
                count += s >= 0 && s < 1 && t >= 0 && t < 1;
            }
        return count;
    }
    // Only circles, ellipses and slots get this far, and all of them have an implicit function;
    // one is walked while the other judges the sign.
    const Shape& walked = a.implicit ? b : a;
    const Shape& judged = a.implicit ? a : b;
    int count = 0;
    const size_t n = walked.outline.size();
    for (size_t i = 0; i < n; ++i) {
        const auto& p = walked.outline[i];
        const auto& q = walked.outline[(i + 1) % n];
        // Adds 1 whenever two neighbouring points lie on different sides. The modulo closes the
        // loop, so the total is even.
        count += (judged.implicit(p.first, p.second) < 0) != (judged.implicit(q.first, q.second) < 0);
    }
    return count;
}

int run(const Shape& a, const Shape& b, LQPoint3DArray& out)
{
    // The routine takes one array per value, with index 0 for the first shape and 1 for the
    // second. No Shape is a partial arc, so the start, end and sweep arrays are zero.
    const double radius[] = {a.radius, b.radius}, major[] = {a.major, b.major}, minor[] = {a.minor, b.minor},
                 angle[] = {a.angle, b.angle}, zero[] = {0, 0};
    return O::Calculate(a.points, b.points, a.type, b.type, out, radius, major, minor, angle, zero, zero,
                        zero);
}

TEST(IntersectPointRoutines, RandomPairsAgreeWithADensePolygon)
{
    // The engine's sequence is fixed by the C++ standard, but the distributions are left to the
    // library, so the same seed can give other shapes with another standard library.
    std::mt19937 rng(20240917);
    std::uniform_real_distribution<double> pos(-6, 6), size(1.5, 6), turn(0, 360), unit(0.2, 0.9);
    const GEObjectType kinds[] = {GEOBJECT_LINE, GEOBJECT_CIRCLE,   GEOBJECT_ELLIPSE, GEOBJECT_RECTANGLE,
                                  GEOBJECT_SLOT, GEOBJECT_POLYLINE, GEOBJECT_POLYGON};
    auto make = [&](GEObjectType type) {
        switch (type) {
        case GEOBJECT_LINE:
            return lineShape(P(pos(rng), pos(rng)), P(pos(rng), pos(rng)));
        case GEOBJECT_CIRCLE: {
            const double r = size(rng);
            return ellipseShape(GEOBJECT_CIRCLE, pos(rng), pos(rng), r, r, 0);
        }
        case GEOBJECT_ELLIPSE: {
            const double m = size(rng);
            return ellipseShape(GEOBJECT_ELLIPSE, pos(rng), pos(rng), m, m * unit(rng), turn(rng));
        }
        case GEOBJECT_RECTANGLE: {
            const double cx = pos(rng), cy = pos(rng), w = size(rng), h = size(rng);
            // The sizes w and h are half extents; the corners are turned about the centre and
            // listed in order around the rectangle.
            const double a = turn(rng) * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
            LQPoint3DArray corners;
            for (const auto& [x, y] :
                 std::initializer_list<std::pair<double, double>>{{-w, -h}, {w, -h}, {w, h}, {-w, h}})
                corners.Add(P(cx + x * c - y * s, cy + x * s + y * c));
            return chainShape(GEOBJECT_RECTANGLE, corners, true);
        }
        case GEOBJECT_SLOT:
            return slotShape(pos(rng), pos(rng), size(rng), size(rng) * 0.5, turn(rng));
        default: {
            // Five random points may cross themselves, which is allowed; only the polygon gets the
            // closing edge.
            LQPoint3DArray p;
            for (int i = 0; i < 5; ++i)
                p.Add(P(pos(rng), pos(rng)));
            return chainShape(type, p, type == GEOBJECT_POLYGON);
        }
        }
    };
    int pairs = 0, found = 0;
    // Starting k at i takes each unordered pair of kinds once, a kind with itself included: 7 * 8
    // / 2 = 28 pairs, with 8 trials each.
    for (size_t i = 0; i < std::size(kinds); ++i)
        for (size_t k = i; k < std::size(kinds); ++k)
            for (int trial = 0; trial < 8; ++trial) {
                ++pairs;
                const Shape a = make(kinds[i]), b = make(kinds[k]);
                SCOPED_TRACE(testing::Message() << kinds[i] << " with " << kinds[k] << ", trial " << trial);
                LQPoint3DArray out;
                const int answer = run(a, b, out);
                ASSERT_EQ(out.GetSize(), denseCount(a, b));
                // The return value must agree with the array: nonzero exactly when there is at
                // least one point.
                EXPECT_EQ(answer != 0, out.GetSize() > 0);
                for (INT_PTR p = 0; p < out.GetSize(); ++p) {
                    // The count alone could match with wrong points, so each one must also lie
                    // within 2e-8 of both shapes.
                    EXPECT_LT(a.distance(out[p]), 1e-9 * 20) << p;
                    EXPECT_LT(b.distance(out[p]), 1e-9 * 20) << p;
                }
                // Either order of selection gives the same points (the later kind is swapped first).
                LQPoint3DArray swapped;
                // Only the number of points is compared here; the coordinates were checked for the
                // first order.
                run(b, a, swapped);
                EXPECT_EQ(swapped.GetSize(), out.GetSize());
                found += static_cast<int>(out.GetSize());
            }
    EXPECT_EQ(pairs, 28 * 8);
    // Guards against a run in which few shapes meet and the checks above compare zero with zero.
    EXPECT_GT(found, pairs); // the pairs do cross, mostly
}

TEST(IntersectPointRoutines, ClosedFormsAndOrder)
{
    LQPoint3DArray out;
    // Short segments: the crossing of their extensions.
    ASSERT_TRUE(O::CalculateLineLine(pts({P(0, 0), P(1, 1)}), pts({P(10, 0), P(9, 1)}), out));
    // The lines are y = x and x + y = 10; the crossing lies well outside both given segments.
    EXPECT_TRUE(Near9(out[0], P(5, 5)));
    // Line and circle: (+-4, 3) on the circle of radius 5, in the line's order.
    out.RemoveAll();
    ASSERT_TRUE(O::CalculateLineCircle(pts({P(10, 3), P(-10, 3)}), pts({P(0, 0)}), 5, out));
    ASSERT_EQ(out.GetSize(), 2);
    // Half the chord is sqrt(25 - 9) = 4. The line runs from x = 10 to x = -10, so the positive
    // side comes first.
    EXPECT_TRUE(Near9(out[0], P(4, 3)));
    EXPECT_TRUE(Near9(out[1], P(-4, 3)));
    // Circles of radius 5 at distance 8.
    out.RemoveAll();
    ASSERT_TRUE(O::CalculateCircleCircle(pts({P(0, 0)}), 5, pts({P(8, 0)}), 5, out));
    // The chord crosses the centre line halfway, at 4, with half height sqrt(25 - 16) = 3. The
    // order is checked because a candidate is later picked by its index.
    EXPECT_TRUE(Near9(out[0], P(4, 3)));
    EXPECT_TRUE(Near9(out[1], P(4, -3)));
    // A line and the ellipse 5 x 3 turned by 90 degrees: y = 4 meets x^2/9 + y^2/25 = 1 at x = +-9/5.
    out.RemoveAll();
    ASSERT_TRUE(O::CalculateLineEllipse(pts({P(-10, 4), P(10, 4)}), pts({P(0, 0)}), 5, 3, 90, out));
    // At y = 4, x^2 = 9 * (1 - 16 / 25) = 81 / 25, so x is 1.8 on either side. The line runs to
    // the right and meets the negative one first.
    EXPECT_TRUE(Near9(out[0], P(-1.8, 4)));
    EXPECT_TRUE(Near9(out[1], P(1.8, 4)));
    // Rectangles overlapping at a corner: the first's edge x = 2 before its edge y = 2.
    out.RemoveAll();
    ASSERT_TRUE(O::CalculateRectangleRectangle(pts({P(0, 0), P(2, 0), P(2, 2), P(0, 2)}),
                                               pts({P(1, 1), P(3, 1), P(3, 3), P(1, 3)}), out));
    ASSERT_EQ(out.GetSize(), 2);
    EXPECT_TRUE(Near9(out[0], P(2, 1)));
    EXPECT_TRUE(Near9(out[1], P(1, 2)));
    // Disjoint circles: nothing.
    out.RemoveAll();
    // The centres are 5 apart while the radii add up to only 2.
    EXPECT_FALSE(O::CalculateCircleCircle(pts({P(0, 0)}), 1, pts({P(5, 0)}), 1, out));
    EXPECT_EQ(out.GetSize(), 0);
}

TEST(IntersectPointRoutines, DispatchTreatsArcsAsCirclesAndPolygonsAfterPolylines)
{
    const double zero[] = {0, 0};
    // An arc of radius 2 from 0 to 90 degrees, crossed by y = -1 outside its range: both points.
    const double radius[] = {0, 2}, start[] = {0, 0}, end[] = {0, 90}, sweep[] = {0, 90};
    LQPoint3DArray out;
    ASSERT_TRUE(O::Calculate(pts({P(-5, -1), P(5, -1)}), pts({P(0, 0)}), GEOBJECT_LINE, GEOBJECT_ARC, out,
                             radius, zero, zero, zero, start, end, sweep));
    // The line meets the full circle at x = +-sqrt(3), at 210 and 330 degrees. Both are outside
    // the arc's 0 to 90, so the count shows that the angles are not applied here.
    EXPECT_EQ(out.GetSize(), 2);
    // Polygon selected first gives what the polyline first gives.
    const LQPoint3DArray polygon = pts({P(0, 0), P(4, 0), P(4, 4), P(0, 4)});
    // Each of the two legs crosses the square from side x = 0 to side x = 4 or back, which makes
    // four points.
    const LQPoint3DArray polyline = pts({P(-1, 1), P(5, 2), P(-1, 3)});
    LQPoint3DArray first, second;
    ASSERT_TRUE(O::Calculate(polygon, polyline, GEOBJECT_POLYGON, GEOBJECT_POLYLINE, first, zero, zero, zero,
                             zero, zero, zero, zero));
    ASSERT_TRUE(O::Calculate(polyline, polygon, GEOBJECT_POLYLINE, GEOBJECT_POLYGON, second, zero, zero, zero,
                             zero, zero, zero, zero));
    ASSERT_EQ(first.GetSize(), 4);
    ASSERT_EQ(second.GetSize(), 4);
    // Compares point by point, so the order has to agree as well as the set.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Near9(first[i], second[i]));
    // Points, planes and too few points: nothing.
    const double r[] = {1, 1};
    EXPECT_FALSE(O::Calculate(pts({P(0, 0)}), pts({P(0, 0)}), GEOBJECT_POINT, GEOBJECT_CIRCLE, out, r, zero,
                              zero, zero, zero, zero, zero));
    EXPECT_FALSE(O::Calculate(pts({P(0, 0)}), pts({P(0, 0), P(1, 0)}), GEOBJECT_POLYGON, GEOBJECT_LINE, out,
                              r, zero, zero, zero, zero, zero, zero));
}

TEST_F(Intersections, CandidateIndexSelectionTestAndArchive)
{
    // The same geometry as the closed form above, so the candidates are known to be (4, 3) and
    // then (4, -3).
    CGEMeasureBase* a = circle(0, 0, 5);
    CGEMeasureBase* b = circle(8, 0, 5);
    CGEMeasurePtrArray s;
    select(s, {a, b});
    CGEOptionDataIntersectPoint record;
    // Besides answering, the query fills the record with the number and types of the selected
    // measures; the constructs below reuse it and change only the index.
    ASSERT_EQ(O::QueryCanConstruct(s, &record), 1);
    EXPECT_EQ(record.GetCount(), 2);
    EXPECT_EQ(record.GetObjectType(1), GEOBJECT_CIRCLE);

    struct Case
    {
        int index;
        bool ok;
        LQPoint3D point;
    };
    // Covers both candidates, one index past the last and one below the first.
    for (const Case& c : {Case{0, true, P(4, 3)}, Case{1, true, P(4, -3)}, Case{2, false, P(0, 0)},
                          Case{-1, false, P(0, 0)}}) {
        SCOPED_TRACE(c.index);
        record.SetIndex(c.index);
        auto* made = construct<O>(GEID_CONSTRUCT_INTERSECT_POINT, &record, {a, b});
        if (!c.ok) {
            EXPECT_TRUE(Failed(made));
            continue;
        }
        ASSERT_EQ(made->IsCalcFailed(), 0);
        EXPECT_TRUE(Near9(made->CGEMeasureBase::GetResultPoint(0), c.point));
        EXPECT_TRUE(Near9(made->GetValue(O::kRadius, 1), 5));
    }

    // Disjoint circles, a point with a line: no construction.
    select(s, {circle(0, 0, 1), circle(9, 0, 1)});
    EXPECT_EQ(O::QueryCanConstruct(s, &record), 0);
    // Without a record the kinds alone decide, so two circles pass; with one, the missing crossing
    // turns the answer to 0.
    EXPECT_EQ(O::QueryCanConstruct(s, nullptr), 1);
    select(s, {point(0, 0), line(P(0, 0), P(1, 1))});
    EXPECT_EQ(O::QueryCanConstruct(s, nullptr), 0);

    // Saved and read back: the same class, candidates and values; a missing child fails.
    record.SetIndex(1);
    auto* made = construct<O>(GEID_CONSTRUCT_INTERSECT_POINT, &record, {a, b});
    CLQArchiveElement element;
    ASSERT_EQ(made->Write(&element), 1);
    ASSERT_NE(element.GetChild(GE_ARCHIVE_CONSTRUCT_INTERSECT_POINT), nullptr);
    auto* back = create<O>(GEID_CONSTRUCT_INTERSECT_POINT);
    ASSERT_EQ(back->Read(&element), 1);
    EXPECT_TRUE(Near9(back->GetValue(O::kRadius, 0), 5));
    // Recalculates from what was read. Index 0 would give (4, 3), so the result below shows that
    // the chosen index was restored too.
    back->Calculate(GEMCALC_ALL);
    EXPECT_TRUE(Near9(back->CGEMeasureBase::GetResultPoint(0), P(4, -3)));
    CLQArchiveElement bare;
    // The qualified call writes only the point part of the object, without the child element that
    // its own Write adds, so Read has to refuse it.
    made->CGEMeasureObjectPoint::Write(&bare);
    EXPECT_EQ(back->Read(&bare), 0);
}

} // namespace
