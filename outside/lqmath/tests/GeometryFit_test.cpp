/*
 * Checks the geometry fits (point, line, circle, arc, ellipse, rectangle, slot and plane) by
 * comparing their results with values obtained in another way: known shapes, long double sums, or
 * exhaustive searches over candidates. Each test builds a vector of points, turns it into the
 * library's array type with arrayOf, calls one fit, and compares what comes back through the
 * reference arguments. A fit answers 1 when it succeeds and 0 when the points do not define the
 * shape. Random points come from fixed seeds. The one state shared between tests is the
 * instruction set chosen for the vector sums, which forEachTarget resets when its loop ends.
 */
#include <lqmath/GeometryFit.h>

#include <Eigen/Dense>
#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <tuple>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// Keeps the order of the points. That matters to the callers: the direction of a line and the
// start and sweep of an arc are taken from the order, and deviations are read back by index.
LQPoint3DArray arrayOf(const std::vector<LQPoint3D>& points)
{
    LQPoint3DArray a;
    for (const LQPoint3D& p : points)
        a.Add(p);
    return a;
}

// The angle runs counter-clockwise from the x axis. Centre, radius and cosine or sine are combined
// in long double and rounded to double once, at the end.
LQPoint3D onCircle(double cx, double cy, double r, double degrees)
{
    // Long double so that the test's points are the circle's to the last bit.
    const long double t = static_cast<long double>(degrees) * std::numbers::pi_v<long double> / 180.0L;
    return LQPoint3D(static_cast<double>(cx + r * std::cos(t)), static_cast<double>(cy + r * std::sin(t)),
                     0.0);
}

std::vector<LQPoint3D> arcPoints(double cx, double cy, double r, double from, double sweep, int n)
{
    std::vector<LQPoint3D> points;
    for (int i = 0; i < n; ++i)
        points.push_back(onCircle(cx, cy, r, from + sweep * i / (n - 1)));
    return points;
}

// The tolerance is relative for expected values above 1 in size and absolute below. With 1e-9, an
// expected 400 may be off by 4e-7, but an expected 0.02 still by 1e-9, which is 5e-8 of its value.
void expectRelative(double actual, double expected, double tolerance, const char* what)
{
    EXPECT_NEAR(actual, expected, tolerance * std::max(1.0, std::fabs(expected))) << what;
}

// Noisy points of an ellipse: n points from `from` over `sweep` degrees, each moved along x and y by
// up to +-noise (a fixed integer sequence, the same on every platform).
std::vector<LQPoint3D> noisyEllipse(double cx, double cy, double a, double b, double angle, double from,
                                    double sweep, int n, double noise)
{
    // The state starts afresh in each call, so equal arguments give equal points. The fitted
    // values written out in NoisyEllipsesKeepTheirFits belong to exactly this sequence; changing
    // the constants or the order of the draws makes them wrong.
    std::uint64_t state = 0x2545F4914F6CDD1Dull;
    const auto jitter = [&] {
        // Unsigned arithmetic wraps modulo 2^64, which the sequence relies on.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The top 53 bits, as many as a double holds, are scaled to [0, 1), then shifted and
        // stretched to [-noise, noise).
        return (static_cast<double>(state >> 11) * 0x1p-53 - 0.5) * 2.0 * noise;
    };
    const double ca = std::cos(angle * kPi / 180), sa = std::sin(angle * kPi / 180);
    std::vector<LQPoint3D> points;
    for (int i = 0; i < n; ++i) {
        // Dividing by n leaves out the end of the sweep, so a full turn of 360 degrees does not
        // repeat its first point.
        const double t = (from + sweep * i / n) * kPi / 180;
        const double u = a * std::cos(t), v = b * std::sin(t);
        // x is computed in its own statement so that its jitter is drawn before y's. With both
        // draws in one argument list, the compiler could choose their order.
        const double x = cx + ca * u - sa * v + jitter();
        points.emplace_back(x, cy + sa * u + ca * v + jitter(), 0.0);
    }
    return points;
}

// The reference line of the test: principal axis of the centred points in long double, pointing from the
// first point towards the last, with the outermost projections along it.
struct ReferenceLine
{
    // lo and hi start at the infinities so that the first projection replaces both. (mx, my) is
    // the mean and (ux, uy) the unit direction; z plays no part.
    long double mx = 0, my = 0, ux = 0, uy = 0, lo = INFINITY, hi = -INFINITY;

    long double along(const LQPoint3D& p) const { return (p.X - mx) * ux + (p.Y - my) * uy; }
    // The cross product of the direction with the offset from the mean: positive for points to the
    // left of the direction, negative to the right. Turning the direction round changes the sign
    // of all deviations.
    long double deviation(const LQPoint3D& p) const { return (p.Y - my) * ux - (p.X - mx) * uy; }
};

// Takes one pass for the mean, one for the second moments about it and one for the extent. The
// mean has to be complete before the moments, or points far from the origin would swamp them. The
// points must not be empty.
ReferenceLine referenceLine(const std::vector<LQPoint3D>& points)
{
    ReferenceLine r;
    for (const LQPoint3D& p : points) {
        r.mx += p.X;
        r.my += p.Y;
    }
    r.mx /= points.size();
    r.my /= points.size();
    long double sxx = 0, sxy = 0, syy = 0;
    for (const LQPoint3D& p : points) {
        const long double dx = p.X - r.mx, dy = p.Y - r.my;
        sxx += dx * dx;
        sxy += dx * dy;
        syy += dy * dy;
    }
    // Half the angle of (sxx - syy, 2 sxy) is the direction of greatest spread. Points on y = x
    // have sxx = syy and sxy > 0, so atan2 gives 90 degrees and the axis 45; points on a vertical
    // line give 180 and 90. No slope is formed, so vertical lines need no case of their own.
    const long double angle = 0.5L * std::atan2(2.0L * sxy, sxx - syy);
    r.ux = std::cos(angle);
    r.uy = std::sin(angle);
    // An axis has no sense of its own, so it is turned to run from the first point towards the
    // last. This must come before lo and hi are gathered, since along() uses the direction and a
    // later turn would swap the ends.
    if ((points.back().X - points.front().X) * r.ux + (points.back().Y - points.front().Y) * r.uy < 0)
        r.ux = -r.ux, r.uy = -r.uy;
    for (const LQPoint3D& p : points) {
        r.lo = std::min(r.lo, r.along(p));
        r.hi = std::max(r.hi, r.along(p));
    }
    return r;
}

// Runs check once for every instruction set of the vector sums that this processor runs.
template <class F> void forEachTarget(const F& check)
{
    // Each pass limits Highway's dynamic dispatch to a single target, and the trace adds its name
    // to any failure. A failing ASSERT inside check returns from check alone, so the loop goes on
    // and the call with 0 after it still gives the choice back to the processor detection.
    for (const std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
        hwy::SetSupportedTargetsForTest(target);
        SCOPED_TRACE(hwy::TargetName(target));
        check();
    }
    hwy::SetSupportedTargetsForTest(0);
}

TEST(GeometryFit, PointIsTheMean)
{
    LQPoint3D p;
    // The means (1 + 3) / 2 = 2, (2 + 6) / 2 = 4 and (3 - 3) / 2 = 0 are exact in binary, so they
    // are compared for equality.
    ASSERT_EQ(GetPointFromMultiPoints(arrayOf({{1.0, 2.0, 3.0}, {3.0, 6.0, -3.0}}), p), 1);
    EXPECT_EQ(p.X, 2.0);
    EXPECT_EQ(p.Y, 4.0);
    EXPECT_EQ(p.Z, 0.0);
    ASSERT_EQ(GetPointFromMultiPoints(arrayOf({{7.5, -1.0, 2.0}}), p), 1);
    EXPECT_EQ(p.X, 7.5);
}

namespace {

void lineMatchesLongDoubleReference()
{
    // Seeded inside the function, which runs once for each instruction set, so that all of them
    // fit the same points.
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, 0.01);
    struct Case
    {
        // sigma scales a noise of standard deviation 0.01, so 0 gives an exact line, 1 a scatter
        // of 0.01 and 1e-3 one of 1e-5. degrees is the direction in which the points advance from
        // (x0, y0).
        double x0, y0, degrees, length, sigma;
        int count = 25;
    };
    const Case cases[] = {{0, 0, 0, 10, 0},
                          {5, -3, 30, 20, 0},
                          {1e6, 1e6, 123.4, 2, 0},
                          {-2, 7, 90, 4, 0},
                          {0, 0, 17, 50, 1},
                          {3e5, -4e5, 271, 7, 1},
                          {2e6, -7e5, 41, 3, 1, 3001},
                          {-5e4, 9e4, 200, 1e-3, 1e-3, 1539}};
    for (const Case& c : cases) {
        std::vector<LQPoint3D> points;
        const double ux = std::cos(c.degrees * kPi / 180), uy = std::sin(c.degrees * kPi / 180);
        for (int i = 0; i < c.count; ++i) {
            // The noise is drawn even when sigma is 0, so a case's sigma does not shift the random
            // numbers of the cases after it.
            const double t = c.length * i / (c.count - 1.0), e = c.sigma * noise(random);
            // The scatter e is applied at right angles to the line, so the first and last points
            // stay the outermost ones. The z of 0.5 * i differs from point to point, which lets
            // the checks of s.Z and e.Z below tell which point an end was taken from.
            points.emplace_back(c.x0 + t * ux - e * uy, c.y0 + t * uy + e * ux, 0.5 * i);
        }
        LQPoint3D s, e;
        CLQDoubleArray deviations;
        ASSERT_EQ(GetLineFromMultiPoints(arrayOf(points), s, e, &deviations, LQOL_LEAST_SQUARES), 1);
        const ReferenceLine r = referenceLine(points);
        // The reference axis points from the first point to the last, so its lowest projection
        // belongs to the start and its highest to the end.
        for (const auto& [fit, t] : {std::pair{s, r.lo}, std::pair{e, r.hi}}) {
            expectRelative(fit.X, static_cast<double>(r.mx + t * r.ux), 1e-9, "x");
            expectRelative(fit.Y, static_cast<double>(r.my + t * r.uy), 1e-9, "y");
        }
        EXPECT_EQ(s.Z, points.front().Z);
        EXPECT_EQ(e.Z, points.back().Z);
        ASSERT_EQ(deviations.GetSize(), c.count);
    }
}

} // namespace

// Exact and scattered lines against the test's own principal axis; the ends are the outermost
// projections. The long ones, far from the origin, span several blocks of the sums and a partial one;
// all run once for every instruction set of the vector sums that this processor runs.
TEST(GeometryFit, LineMatchesLongDoubleReference) { forEachTarget(lineMatchesLongDoubleReference); }

// Float points take the vector sums (lanes, tails and blocks of every length), double 3-D points the
// block sums: on every instruction set both fit the same points as the long double reference does, the
// ends found wherever the points lie in the array. The coordinates are multiples of 2^-11 below 2^11, so
// float and double hold the very same points whatever the compiler does with the conversions.
TEST(GeometryFit, LineOfFloatPointsMatchesDoublePoints)
{
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0.0, 0.2);
    // Below 2^11 with steps of 2^-11 a coordinate needs at most 22 significant bits, and a float
    // holds 24. Here x runs from about 1000 to 1240 and y from about -2000 to -1820.
    const auto grid = [](double v) { return std::round(v * 2048.0) / 2048.0; };
    // The shuffle below leaves the first and last points in place, because they decide the
    // direction of both the fit and the reference. For 2 points its range is empty; a count of 1
    // would make the range invalid.
    for (const int n : {2, 3, 9, 17, 511, 513, 1027, 4099}) {
        std::vector<LQPoint3D> points;
        for (int i = 0; i < n; ++i) {
            const double t = 300.0 * i / n;
            // x drawn first: the order of a call's arguments is not fixed.
            const double x = grid(1e3 + t * 0.8 + noise(random));
            points.emplace_back(x, grid(-2e3 + t * 0.6 + noise(random)), 0.0);
        }
        // The extremes in the middle of the array, away from any block's start.
        std::shuffle(points.begin() + 1, points.end() - 1, random);
        LQPointFArray floats;
        for (const LQPoint3D& p : points)
            floats.Add(LQPointF(static_cast<float>(p.X), static_cast<float>(p.Y)));
        // One reference serves both the double and the float arrays, since they hold the same
        // points, and it is computed once, outside the loop over the instruction sets.
        const ReferenceLine r = referenceLine(points);
        forEachTarget([&] {
            LQPoint3D s, e;
            LQPointF fs, fe;
            CLQDoubleArray dd, fd;
            ASSERT_EQ(GetLineFromMultiPoints(arrayOf(points), s, e, &dd, LQOL_LEAST_SQUARES), 1) << n;
            ASSERT_EQ(GetLineFromMultiPoints(floats, fs, fe, &fd, LQOL_LEAST_SQUARES), 1) << n;
            for (const auto& [d, f, t] : {std::tuple{s, fs, r.lo}, std::tuple{e, fe, r.hi}}) {
                const double x = static_cast<double>(r.mx + t * r.ux),
                             y = static_cast<double>(r.my + t * r.uy);
                // For an x near 1000 this allows about 1e-9. The float ends get 2^-23 of the
                // value, about 1.2e-4, which is twice the largest relative error of rounding to
                // the nearest float.
                EXPECT_NEAR(d.X, x, 1e-12 * std::fabs(x)) << n;
                EXPECT_NEAR(d.Y, y, 1e-12 * std::fabs(y)) << n;
                // The float ends are the exact ones rounded to float.
                EXPECT_NEAR(f.X, x, 0x1p-23 * std::fabs(x)) << n;
                EXPECT_NEAR(f.Y, y, 0x1p-23 * std::fabs(y)) << n;
            }
            ASSERT_EQ(dd.GetSize(), n);
            ASSERT_EQ(fd.GetSize(), n);
            // Only the worst difference is compared, giving one expectation per count instead of
            // thousands. The deviations are signed and stand in the order of the input points, so
            // a flipped direction or a changed order shows up here too.
            double worstDouble = 0.0, worstFloat = 0.0;
            for (int i = 0; i < n; ++i) {
                const double deviation =
                    static_cast<double>(r.deviation(points[static_cast<std::size_t>(i)]));
                worstDouble = std::max(worstDouble, std::fabs(dd[i] - deviation));
                worstFloat = std::max(worstFloat, std::fabs(fd[i] - deviation));
            }
            EXPECT_LT(worstDouble, 1e-10) << n;
            EXPECT_LT(worstFloat, 1e-10) << n;
        });
    }
}

// Points in any order: the ends are the outermost projections (with their points' z), the line runs
// from the first point's side to the last's, the deviations keep their side. The first point alone used
// to fix the start, so (0,0), (2,0), (1,0) measured 1 long instead of 2.
TEST(GeometryFit, LineSpansUnorderedPoints)
{
    struct Case
    {
        std::vector<LQPoint3D> points;
        LQPoint3D start, end;
    };
    // In the second case the first point is at x = 1 and the last at x = 0, so the line runs
    // towards -x: it starts at (2, 0) and ends at (0, 0). In the fourth it runs from (3, 3)
    // towards (2, 2), so (4, 4) with z 3 is the start and (0, 0) with z 2 the end.
    const Case cases[] = {
        {{{0.0, 0.0, 0.0}, {2.0, 0.0, 0.0}, {1.0, 0.0, 0.0}}, {0.0, 0.0, 0.0}, {2.0, 0.0, 0.0}},
        {{{1.0, 0.0, 0.0}, {2.0, 0.0, 0.0}, {0.0, 0.0, 0.0}}, {2.0, 0.0, 0.0}, {0.0, 0.0, 0.0}},
        {{{0.0, 1.0, 0.0}, {0.0, 5.0, 7.0}, {0.0, -3.0, 4.0}, {0.0, 2.0, 0.0}},
         {0.0, -3.0, 4.0},
         {0.0, 5.0, 7.0}},
        {{{3.0, 3.0, 1.0}, {0.0, 0.0, 2.0}, {4.0, 4.0, 3.0}, {1.0, 1.0, 4.0}, {2.0, 2.0, 5.0}},
         {4.0, 4.0, 3.0},
         {0.0, 0.0, 2.0}},
    };
    for (const Case& c : cases) {
        LQPoint3D s, e;
        ASSERT_EQ(GetLineFromMultiPoints(arrayOf(c.points), s, e, nullptr, LQOL_LEAST_SQUARES), 1);
        EXPECT_NEAR(s.X, c.start.X, 1e-12);
        EXPECT_NEAR(s.Y, c.start.Y, 1e-12);
        EXPECT_EQ(s.Z, c.start.Z);
        EXPECT_NEAR(e.X, c.end.X, 1e-12);
        EXPECT_NEAR(e.Y, c.end.Y, 1e-12);
        EXPECT_EQ(e.Z, c.end.Z);
    }
    // A point left of start -> end deviates positively whatever the order.
    CLQDoubleArray deviations;
    LQPoint3D s, e;
    ASSERT_EQ(
        GetLineFromMultiPoints(arrayOf({{1.0, 0.0, 0.0}, {0.0, 0.5, 0.0}, {2.0, 0.0, 0.0}, {3.0, 0.0, 0.0}}),
                               s, e, &deviations, LQOL_LEAST_SQUARES),
        1);
    // The first point has x = 1 and the last x = 3, so the line runs towards +x, and (0, 0.5), the
    // second point, lies to its left. That point tilts the line down by about 9 degrees, which
    // makes the span in x about 3.01 and explains the wide tolerance.
    EXPECT_LT(s.X, e.X);
    EXPECT_GT(deviations[1], 0.0);
    EXPECT_NEAR(e.X - s.X, 3.0, 0.2);
}

// The least-squares circle of these six points, from 50-digit arithmetic.
// Equal outermost points far apart in a long array (blocks of it searched apart): each end takes the z of
// the first of them.
TEST(GeometryFit, LineEndTakesTheFirstOfEqualOutermostPoints)
{
    std::vector<LQPoint3D> points;
    for (int i = 0; i < 1500; ++i)
        points.emplace_back(1.0 + (i * 37 % 1000) * 0.001, 0.5, 0.0);
    // The other points have x from 1.0 to 1.999, so these four are the outermost: two at x = 3 and
    // two at x = -1, told apart only by z. With every y at 0.5 the line is horizontal, and equal x
    // means equal projection.
    points[100] = LQPoint3D(3.0, 0.5, 1.0);
    points[1300] = LQPoint3D(3.0, 0.5, 2.0);
    points[700] = LQPoint3D(-1.0, 0.5, 3.0);
    points[1400] = LQPoint3D(-1.0, 0.5, 4.0);
    LQPoint3D s, e;
    ASSERT_EQ(GetLineFromMultiPoints(arrayOf(points), s, e, nullptr, LQOL_LEAST_SQUARES), 1);
    EXPECT_DOUBLE_EQ(std::max(s.X, e.X), 3.0);
    EXPECT_DOUBLE_EQ(std::min(s.X, e.X), -1.0);
    // The ends are picked by their x, so the check does not depend on which way the line runs. The
    // point at index 100 comes before 1300 and gives z 1; index 700 comes before 1400 and gives z
    // 3.
    EXPECT_EQ((s.X > e.X ? s : e).Z, 1.0);
    EXPECT_EQ((s.X > e.X ? e : s).Z, 3.0);
}

TEST(GeometryFit, LeastSquaresCircleOfSixPoints)
{
    // The fit minimises distances to the circle, so its radius is the mean distance of the points
    // from the centre: 5.488, 4.075, 5.023, 4.609, 4.713 and 4.377 average to 4.714.
    const LQPoint3DArray points = arrayOf({{1, 7, 0}, {2, 6, 0}, {5, 8, 0}, {7, 7, 0}, {9, 5, 0}, {3, 7, 0}});
    LQPoint3D c;
    double r = 0;
    ASSERT_EQ(GetCircleFromMultiPoints(points, c, r, LQOC_LEAST_SQUARES), 1);
    expectRelative(c.X, 4.739782410906074, 1e-12, "cx");
    expectRelative(c.Y, 2.983532699292475, 1e-12, "cy");
    expectRelative(r, 4.714226037792110, 1e-12, "r");
}

// The orthogonal-distance ellipse of those points and two more, from 50-digit arithmetic.
TEST(GeometryFit, EllipseOfEightPoints)
{
    const LQPoint3DArray points =
        arrayOf({{1, 7, 0}, {2, 6, 0}, {5, 8, 0}, {7, 7, 0}, {9, 5, 0}, {3, 7, 0}, {6, 2, 0}, {8, 4, 0}});
    LQPoint3D c, f1, f2;
    double a = 0, b = 0, angle = 0;
    ASSERT_EQ(GetEllipseFromMultiPoints(points, c, f1, f2, a, b, angle), 1);
    expectRelative(c.X, 2.699612187941200, 1e-9, "cx");
    expectRelative(c.Y, 3.815956645939116, 1e-9, "cy");
    expectRelative(a, 6.518722302526588, 1e-9, "a");
    expectRelative(b, 3.031886001736263, 1e-9, "b");
    expectRelative(angle, 20.60495294114954, 1e-9, "angle");
    // Foci on the major axis, focus 2 - focus 1 along its direction.
    const double f = std::sqrt(a * a - b * b);
    // With a = 6.5187 and b = 3.0319, f is about 5.771, so the foci lie about 11.54 apart. The
    // signed differences also settle which focus is the first, and they need the angle in degrees.
    EXPECT_NEAR(f2.X - f1.X, 2 * f * std::cos(angle * kPi / 180), 1e-9);
    EXPECT_NEAR(f2.Y - f1.Y, 2 * f * std::sin(angle * kPi / 180), 1e-9);
    EXPECT_NEAR(0.5 * (f1.X + f2.X), c.X, 1e-12);
}

TEST(GeometryFit, ExactEllipsesGiveTheirValues)
{
    struct Case
    {
        // a and b are the semi-axes; angle, from and sweep are in degrees. from and sweep count
        // the parameter of the ellipse from its own major axis, not the direction as seen from the
        // centre.
        double cx, cy, a, b, angle, from, sweep;
    };
    const Case cases[] = {{0, 0, 5, 3, 0, 0, 360},
                          {10, -4, 8, 2, 37, 0, 360},
                          {1e4, 2e4, 3, 1, 150, 10, 200},
                          {-2, 3, 4, 3.9, 95, 0, 300}};
    for (const Case& c : cases) {
        std::vector<LQPoint3D> points;
        const long double ca = std::cos(c.angle * std::numbers::pi_v<long double> / 180),
                          sa = std::sin(c.angle * std::numbers::pi_v<long double> / 180);
        for (int i = 0; i < 40; ++i) {
            const long double t = (c.from + c.sweep * i / 40.0L) * std::numbers::pi_v<long double> / 180;
            const long double u = c.a * std::cos(t), v = c.b * std::sin(t);
            // Turned and shifted in long double and rounded once, so that the points miss the
            // ellipse by no more than the last bit of their coordinates.
            points.emplace_back(static_cast<double>(c.cx + ca * u - sa * v),
                                static_cast<double>(c.cy + sa * u + ca * v), 0.0);
        }
        LQPoint3D centre, f1, f2;
        double a = 0, b = 0, angle = 0;
        ASSERT_EQ(GetEllipseFromMultiPoints(arrayOf(points), centre, f1, f2, a, b, angle), 1) << c.angle;
        expectRelative(centre.X, c.cx, 1e-9, "cx");
        expectRelative(centre.Y, c.cy, 1e-9, "cy");
        expectRelative(a, c.a, 1e-9, "a");
        expectRelative(b, c.b, 1e-9, "b");
        // The axis of an ellipse repeats every 180 degrees. The difference is not wrapped, so for
        // the case with angle 0 a result just below 180 would fail. The tolerance is absolute
        // because the expected angle can be 0.
        EXPECT_NEAR(angle, std::fmod(c.angle, 180.0), 1e-7) << c.angle;
    }
}

// Noisy points: the geometric fits found by the plain point-by-point loop, kept to 1e-9. Counts that no
// vector width divides, a short arc, a nearly round ellipse (its angle barely fixed) and a tiny far-off
// one.
TEST(GeometryFit, NoisyEllipsesKeepTheirFits)
{
    struct Case
    {
        const char* name;
        double cx, cy, a, b, angle, from, sweep;
        int n;
        double noise;
        // The expected result for the noisy points, not the ellipse they were made from; the two
        // differ by the effect of the noise.
        double fit[5]; // cx, cy, a, b, angle
    };
    // The nearly round case shows how loosely its angle is held: the ellipse is made with angle 0,
    // and the noise turns the fit to 178.77 degrees, which is the same axis as -1.23.
    const Case cases[] = {
        {"full",
         400,
         300,
         60,
         25,
         30,
         0,
         360,
         1003,
         0.1,
         {400.00233750571238, 300.00100428210186, 59.995654773186814, 25.00185737753165, 29.996492362698859}},
        {"arc 120 degrees",
         -7,
         12,
         8,
         3,
         110,
         20,
         120,
         301,
         0.01,
         {-7.0295755153290278, 12.000251212450159, 7.9703006532414014, 2.9712164593161421,
          109.95879352537838}},
        {"nearly round",
         0.5,
         -0.25,
         5,
         4.99,
         0,
         0,
         360,
         517,
         0.02,
         {0.50078375201659808, -0.24967842882011446, 5.0002527196873068, 4.9894178652198322,
          178.7706361868153}},
        {"tiny, far off",
         1e4,
         -3e4,
         0.02,
         0.005,
         75,
         0,
         270,
         2000,
         1e-5,
         {9999.9999996343231, -30000.00000024878, 0.019999401339168069, 0.0050000810885818883,
          74.999734606670813}},
    };
    for (const Case& c : cases) {
        const LQPoint3DArray points =
            arrayOf(noisyEllipse(c.cx, c.cy, c.a, c.b, c.angle, c.from, c.sweep, c.n, c.noise));
        LQPoint3D centre, f1, f2;
        double a = 0, b = 0, angle = 0;
        ASSERT_EQ(GetEllipseFromMultiPoints(points, centre, f1, f2, a, b, angle), 1) << c.name;
        const double got[5] = {centre.X, centre.Y, a, b, angle};
        // Relative to the value itself, without the floor of 1 that expectRelative has. For the
        // tiny ellipse b = 0.005 is therefore held to 5e-12, where expectRelative would allow
        // 1e-9.
        for (int k = 0; k < 5; ++k)
            EXPECT_NEAR(got[k], c.fit[k], 1e-9 * std::fabs(c.fit[k])) << c.name << " value " << k;
    }
}

// Exact circles and arcs, and the ill-conditioned cases: short arcs, far-off centres, a huge radius.
TEST(GeometryFit, ExactAndIllConditionedCircles)
{
    struct Case
    {
        const char* name;
        std::vector<LQPoint3D> points;
        double cx, cy, r, tolerance; // relative, or absolute when absolute is set
        bool absolute;
    };
    // For the huge radius, three points span a chord of 2 with a rise h of 1e-9. The radius is (1
    // + h * h) / (2 * h) = 5e8 + 0.5e-9, and the centre lies that far below the middle point, at y
    // = 1e-9 - 5e8. An arc of 1 degree with radius 10 rises by only about 4e-4, hence its looser
    // tolerance.
    const Case cases[] = {
        {"full circle", arcPoints(3, -4, 5, 0, 360, 13), 3, -4, 5, 1e-12, false},
        {"arc 90", arcPoints(-7, 2, 12, 20, 90, 9), -7, 2, 12, 1e-12, false},
        {"arc 200 clockwise", arcPoints(0.5, 0.25, 0.01, 300, -200, 11), 0.5, 0.25, 0.01, 1e-11, false},
        {"arc 1 degree", arcPoints(0, 0, 10, 45, 1, 15), 0, 0, 10, 1e-9, false},
        {"radius 1 far off", arcPoints(1e6, -1e6, 1, 0, 360, 12), 1e6, -1e6, 1, 1e-8, true},
        {"1 degree far off", arcPoints(1e6, 1e6, 10, 10, 1, 15), 1e6, 1e6, 10, 1e-6, false},
        {"huge radius",
         {{0.0, 0.0, 0.0}, {1.0, 1e-9, 0.0}, {2.0, 0.0, 0.0}},
         1,
         1e-9 - 5e8,
         5e8 + 0.5e-9,
         1e-6,
         false},
    };
    for (const Case& c : cases) {
        LQPoint3D centre;
        double r = 0;
        ASSERT_EQ(GetCircleFromMultiPoints(arrayOf(c.points), centre, r, LQOC_LEAST_SQUARES), 1) << c.name;
        // Needed for the circle of radius 1 about (1e6, -1e6): scaled by its coordinates, a
        // tolerance of 1e-8 would let the centre be off by 0.01.
        if (c.absolute) {
            EXPECT_NEAR(centre.X, c.cx, c.tolerance) << c.name;
            EXPECT_NEAR(centre.Y, c.cy, c.tolerance) << c.name;
            EXPECT_NEAR(r, c.r, c.tolerance) << c.name;
        } else {
            EXPECT_NEAR(r, c.r, c.tolerance * c.r) << c.name;
            // The centre is measured against the larger of the radius and its own coordinate,
            // since coordinates of 1e6 carry larger rounding errors than the radius of 10. For the
            // 1 degree arc far off, this allows 1 in the centre but 1e-5 in the radius.
            EXPECT_NEAR(centre.X, c.cx, c.tolerance * std::max(c.r, std::fabs(c.cx))) << c.name;
            EXPECT_NEAR(centre.Y, c.cy, c.tolerance * std::max(c.r, std::fabs(c.cy))) << c.name;
        }
    }
}

TEST(GeometryFit, ArcStartsAtFirstPointAndSweepsAsTheyTravel)
{
    struct Case
    {
        double from, sweep;
    };
    // The sweep of 350 degrees cannot be told from the ends alone, which would also suit -10; it
    // has to be followed through the points in between, here about 39 degrees apart. Negative
    // sweeps travel clockwise.
    const Case cases[] = {{10, 90}, {350, 40}, {300, -200}, {0, 350}, {180, -90}};
    for (const Case& c : cases) {
        LQPoint3D centre, start, end;
        double r = 0, a0 = 0, a1 = 0, sweep = 0;
        ASSERT_EQ(GetArcFromMultiPoints(arrayOf(arcPoints(2, 3, 4, c.from, c.sweep, 10)), centre, r, start,
                                        a0, end, a1, sweep, LQOC_LEAST_SQUARES, nullptr),
                  1);
        // The sweep keeps its sign, while the start and end angles are brought into [0, 360).
        EXPECT_NEAR(sweep, c.sweep, 1e-9) << c.from;
        EXPECT_NEAR(a0, std::fmod(c.from + 360, 360), 1e-9);
        // Adding 720 keeps the argument of fmod positive for these cases: 300 - 200 + 720 = 820
        // gives 100, and 350 + 40 + 720 = 1110 gives 30.
        EXPECT_NEAR(a1, std::fmod(c.from + c.sweep + 720, 360), 1e-9);
        EXPECT_GE(a0, 0.0);
        EXPECT_LT(a1, 360.0);
        EXPECT_NEAR(start.X, onCircle(2, 3, 4, c.from).X, 1e-12);
        EXPECT_NEAR(end.Y, onCircle(2, 3, 4, c.from + c.sweep).Y, 1e-12);
    }
}

// --- Methods 1-3 against references written here -----------------------------------------------------

struct C2
{
    // Centre and radius of a circle. inscribedReference starts with a radius of -1, which stands
    // for no circle found yet.
    double x, y, r;
};

double distanceTo(const C2& c, const LQPoint3D& p) { return std::hypot(p.X - c.x, p.Y - c.y); }

// The smallest circle through two points has them as the ends of a diameter.
C2 circleOn(const LQPoint3D& a, const LQPoint3D& b)
{
    return {(a.X + b.X) / 2, (a.Y + b.Y) / 2, std::hypot(a.X - b.X, a.Y - b.Y) / 2};
}

bool circumcentre(const LQPoint3D& a, const LQPoint3D& b, const LQPoint3D& c, double& x, double& y)
{
    // Works with offsets from a, so that points far from the origin do not lose their digits in
    // the squares. For (0, 0), (2, 0) and (0, 2), d is 8 and both coordinates come out as 2 * 4 /
    // 8 = 1.
    const double bx = b.X - a.X, by = b.Y - a.Y, cx = c.X - a.X, cy = c.Y - a.Y, d = 2 * (bx * cy - by * cx);
    // d is zero when the three points are collinear; x and y are then left as they were. Points
    // that are merely close to collinear pass and give a centre far away.
    if (std::fabs(d) < 1e-300)
        return false;
    x = a.X + (cy * (bx * bx + by * by) - by * (cx * cx + cy * cy)) / d;
    y = a.Y + (bx * (cx * cx + cy * cy) - cx * (bx * bx + by * by)) / d;
    return true;
}

// Randomised incremental smallest enclosing circle.
C2 enclosingReference(std::vector<LQPoint3D> p, std::mt19937& random)
{
    // The random order keeps the expected time proportional to the number of points, where an
    // unlucky order could make the three nested loops run in full. p is a copy, so the caller's
    // points keep their order. It must hold at least one point.
    std::shuffle(p.begin(), p.end(), random);
    // The slack keeps the points that define the circle, which lie on it only up to rounding, from
    // being counted as outside.
    auto inside = [](const C2& c, const LQPoint3D& q) { return distanceTo(c, q) <= c.r * (1 + 1e-12); };
    C2 c{p[0].X, p[0].Y, 0};
    for (std::size_t i = 1; i < p.size(); ++i) {
        if (inside(c, p[i]))
            continue;
        // A point outside the smallest circle of the points before it must lie on the rim of the
        // new one, so the circle is rebuilt through p[i]; the inner loops fix a second and a third
        // rim point in the same way. Taking (0, 0), (2, 0), (1, 0.5) in that order, the second
        // point leads to centre (1, 0) and radius 1, and the third is already inside.
        c = {p[i].X, p[i].Y, 0};
        for (std::size_t j = 0; j < i; ++j) {
            if (inside(c, p[j]))
                continue;
            c = circleOn(p[i], p[j]);
            for (std::size_t k = 0; k < j; ++k)
                if (!inside(c, p[k])) {
                    double x = 0, y = 0;
                    circumcentre(p[i], p[j], p[k], x, y);
                    c = {x, y, std::hypot(p[i].X - x, p[i].Y - y)};
                }
        }
    }
    return c;
}

struct Spread
{
    double inner, outer;
};

Spread spreadAbout(const std::vector<LQPoint3D>& p, double x, double y)
{
    // The infinity makes the first distance the smallest so far. outer - inner is the width of the
    // ring about (x, y) that holds all the points, and inner is the radius of the largest circle
    // there with no point inside.
    Spread s{std::numeric_limits<double>::infinity(), 0};
    for (const LQPoint3D& q : p) {
        const double d = std::hypot(q.X - x, q.Y - y);
        s.inner = std::min(s.inner, d);
        s.outer = std::max(s.outer, d);
    }
    return s;
}

// Convex hull of the points, counter-clockwise without collinear vertices (gift wrapping).
std::vector<LQPoint3D> hullOf(const std::vector<LQPoint3D>& p)
{
    // Positive when c lies to the left of the line from a to b, zero when the three are collinear.
    auto turn = [](const LQPoint3D& a, const LQPoint3D& b, const LQPoint3D& c) {
        return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
    };
    // The leftmost point, the lowest of them on a tie, is certain to be a corner of the hull.
    std::size_t start = 0;
    for (std::size_t i = 1; i < p.size(); ++i)
        if (p[i].X < p[start].X || (p[i].X == p[start].X && p[i].Y < p[start].Y))
            start = i;
    std::vector<LQPoint3D> hull;
    std::size_t current = start;
    // Walks from corner to corner until it is back at the start. The limit on the hull's size ends
    // the walk even if rounding keeps it from returning.
    do {
        hull.push_back(p[current]);
        // Any point other than the current one will do as a first guess, so at least two points
        // are needed.
        std::size_t next = current == 0 ? 1 : 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const double c = turn(p[current], p[next], p[i]);
            const double further = std::hypot(p[i].X - p[current].X, p[i].Y - p[current].Y) -
                                   std::hypot(p[next].X - p[current].X, p[next].Y - p[current].Y);
            // A point to the right of the line to next replaces it, so in the end no point lies to
            // the right and the hull runs counter-clockwise. Among collinear points the farthest
            // wins, which keeps points in the middle of a side out of the hull.
            if (c < 0 || (c == 0 && further > 0))
                next = i;
        }
        current = next;
    } while (current != start && hull.size() <= p.size());
    return hull;
}

bool insideHull(const std::vector<LQPoint3D>& hull, double x, double y, double slack)
{
    for (std::size_t k = 0; k < hull.size(); ++k) {
        const LQPoint3D &a = hull[k], &b = hull[(k + 1) % hull.size()];
        // The cross product is the side's length times the signed distance from it, so slack is
        // multiplied by the length to act as a distance. It admits centres that lie on a side but
        // fall just outside by rounding.
        if ((b.X - a.X) * (y - a.Y) - (b.Y - a.Y) * (x - a.X) < -slack * std::hypot(b.X - a.X, b.Y - a.Y))
            return false;
    }
    return true;
}

// Exhaustive largest empty circle with its centre in the hull: every circumcentre of three points inside
// the hull and every crossing of a bisector of two points with a hull side, each with its nearest point.
C2 inscribedReference(const std::vector<LQPoint3D>& p)
{
    const std::vector<LQPoint3D> hull = hullOf(p);
    // The largest distance from the first point gives the slack of the hull test a scale that fits
    // the data.
    double extent = 0;
    for (const LQPoint3D& q : p)
        extent = std::max(extent, std::hypot(q.X - p[0].X, q.Y - p[0].Y));
    C2 best{0, 0, -1};
    // The radius is the distance to the nearest of all points, so whichever candidate is tried,
    // its circle has no point inside. A wrong candidate can lose but never give too large a
    // circle.
    auto consider = [&](double x, double y) {
        const double r = spreadAbout(p, x, y).inner;
        if (r > best.r)
            best = {x, y, r};
    };
    const std::size_t n = p.size();
    // Away from the hull's sides, the distance to the nearest point peaks where three points are
    // equally near; on a side, where two are. Trying every triple and pair against all points
    // costs about n^4 steps, so the tests pass it some 30 points at most.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            for (std::size_t k = j + 1; k < n; ++k) {
                double x = 0, y = 0;
                if (circumcentre(p[i], p[j], p[k], x, y) && insideHull(hull, x, y, 1e-12 * extent))
                    consider(x, y);
            }
            for (std::size_t k = 0; k < hull.size(); ++k) {
                // a + t (b - a) equidistant from p[i] and p[j].
                const LQPoint3D &a = hull[k], &b = hull[(k + 1) % hull.size()];
                const double dx = b.X - a.X, dy = b.Y - a.Y,
                             g = dx * (p[j].X - p[i].X) + dy * (p[j].Y - p[i].Y);
                // g is zero when the bisector runs parallel to the side, so there is no single
                // crossing.
                if (g == 0)
                    continue;
                // For the side (0, 0)-(2, 0) and the points (0, 0) and (1, 0.5), g is 2 and t is
                // 1.25 / 4 = 0.3125, which gives the centre (0.625, 0) expected by the case named
                // "centre on a hull side".
                const double t = (std::pow(a.X - p[j].X, 2) + std::pow(a.Y - p[j].Y, 2) -
                                  std::pow(a.X - p[i].X, 2) - std::pow(a.Y - p[i].Y, 2)) /
                                 (2 * g);
                // Outside 0 to 1 the crossing lies on the side's extension, beyond the hull.
                if (t >= 0 && t <= 1)
                    consider(a.X + t * dx, a.Y + t * dy);
            }
        }
    return best;
}

// Brute force over candidate centres for the thinnest zone: crossings of the bisectors of two point
// pairs.
double zoneReference(const std::vector<LQPoint3D>& p)
{
    double bestZone = std::numeric_limits<double>::infinity();
    const std::size_t n = p.size();
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            pairs.emplace_back(i, j);
    // Every candidate centre gives a ring that holds all the points, so the minimum can never fall
    // below the true optimum. For 40 points there are 780 pairs and 303,810 crossings, each
    // measured against every point, which limits the counts the test can use.
    for (std::size_t a = 0; a < pairs.size(); ++a)
        for (std::size_t b = a + 1; b < pairs.size(); ++b) {
            // Bisector of (i, j): (pj - pi).x = (|pj|^2 - |pi|^2) / 2.
            const LQPoint3D &pi = p[pairs[a].first], &pj = p[pairs[a].second];
            const LQPoint3D &pk = p[pairs[b].first], &pl = p[pairs[b].second];
            const double a1 = pj.X - pi.X, b1 = pj.Y - pi.Y,
                         c1 = (pj.X * pj.X + pj.Y * pj.Y - pi.X * pi.X - pi.Y * pi.Y) / 2;
            const double a2 = pl.X - pk.X, b2 = pl.Y - pk.Y,
                         c2 = (pl.X * pl.X + pl.Y * pl.Y - pk.X * pk.X - pk.Y * pk.Y) / 2;
            // The determinant of the two bisector equations. Near zero, the bisectors are parallel
            // or the same and have no single crossing; otherwise Cramer's rule gives it.
            const double det = a1 * b2 - a2 * b1;
            if (std::fabs(det) < 1e-12)
                continue;
            const double x = (c1 * b2 - c2 * b1) / det, y = (a1 * c2 - a2 * c1) / det;
            const Spread s = spreadAbout(p, x, y);
            bestZone = std::min(bestZone, s.outer - s.inner);
        }
    return bestZone;
}

TEST(GeometryFit, ZoneMethodsReachTheOptimaOfReferences)
{
    for (unsigned seed = 1; seed <= 5; ++seed) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> jitter(-0.02, 0.02), phase(0, 360);
        const double radius = 5.0 + seed, cx = 100.0 * seed, cy = -50.0;
        const int n = 20 + 5 * static_cast<int>(seed % 5);
        std::vector<LQPoint3D> points;
        for (int i = 0; i < n; ++i) {
            // One point falls in each n-th part of the turn, so the points surround the centre
            // whatever the seed.
            const double t = (phase(random) / 360.0 + i) * 2 * kPi / n;
            const double r = radius * (1 + jitter(random));
            points.emplace_back(cx + r * std::cos(t), cy + r * std::sin(t), 0.0);
        }
        const LQPoint3DArray array = arrayOf(points);
        const double tolerance = 1e-7 * radius;

        LQPoint3D c;
        double r = 0;
        ASSERT_EQ(GetCircleFromMultiPoints(array, c, r, LQOC_MIN_CIRCUMSCRIBED), 1);
        const C2 mec = enclosingReference(points, random);
        EXPECT_NEAR(r, mec.r, tolerance) << seed;
        EXPECT_NEAR(c.X, mec.x, 1e-6 * radius) << seed;
        EXPECT_LE(spreadAbout(points, c.X, c.Y).outer, r + tolerance);

        const double bestZone = zoneReference(points);

        ASSERT_EQ(GetCircleFromMultiPoints(array, c, r, LQOC_MIN_ZONE), 1);
        const Spread zone = spreadAbout(points, c.X, c.Y);
        // Only the width of the zone is compared, not its centre. The width is measured again from
        // the returned centre instead of being taken from the fit.
        EXPECT_NEAR(zone.outer - zone.inner, bestZone, tolerance) << seed;
        // The radius for the minimum zone lies midway between the two circles that bound it.
        EXPECT_NEAR(r, 0.5 * (zone.outer + zone.inner), tolerance);

        // The zone is never wider than the circularity about the least-squares circle.
        ASSERT_EQ(GetCircleFromMultiPoints(array, c, r, LQOC_LEAST_SQUARES), 1);
        const Spread ls = spreadAbout(points, c.X, c.Y);
        EXPECT_LE(bestZone, ls.outer - ls.inner + tolerance);
    }
}

// Sets larger than the first sample of the enclosing circle, which grows by the points left outside: a
// filled disk, circle points in order (every point on the hull), a far-off cluster with one outlier, each
// in its own order, reversed and shuffled, give the reference circle, the same to rounding each time.
TEST(GeometryFit, EnclosingCircleOfLargeSetsIgnoresTheirOrder)
{
    std::mt19937 random(91);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<std::vector<LQPoint3D>> sets(3);
    for (int i = 0; i < 20000; ++i) {
        // The square root spreads the points evenly over the disk; without it they would crowd
        // around the centre.
        const double r = 7.0 * std::sqrt(unit(random)), t = 2 * kPi * unit(random);
        sets[0].emplace_back(3.0 + r * std::cos(t), -2.0 + r * std::sin(t), 0.0);
    }
    // The radius ripples by 1e-4 of 25, that is 0.0025, so all the points lie close to the circle
    // but only a few can decide it.
    for (int i = 0; i < 5000; ++i)
        sets[1].push_back(onCircle(-40.0, 12.0, 25.0 * (1 + 1e-4 * std::sin(i * 0.7)), 360.0 * i / 5000));
    // The compiler may choose which of the two draws becomes x. The test does not depend on that,
    // because the reference is computed from the same points.
    for (int i = 0; i < 3000; ++i)
        sets[2].emplace_back(1e6 + unit(random), -1e6 + unit(random), 0.0);
    // The outlier lies about 40 away from a cluster of size 1, so the circle cannot be right
    // without it, and it stands in the middle of the array.
    sets[2][1777] = LQPoint3D(1e6 + 40.0, -1e6 - 3.0, 0.0);
    for (const std::vector<LQPoint3D>& set : sets) {
        const C2 mec = enclosingReference(set, random);
        std::vector<LQPoint3D> order = set;
        for (int variant = 0; variant < 3; ++variant) {
            // The changes build on each other: variant 0 is the original order, 1 its reverse and
            // 2 a shuffle of the reverse. The set of points stays the same, so a single reference
            // serves all three.
            if (variant == 1)
                std::reverse(order.begin(), order.end());
            if (variant == 2)
                std::shuffle(order.begin(), order.end(), random);
            LQPoint3D c;
            double r = 0;
            ASSERT_EQ(GetCircleFromMultiPoints(arrayOf(order), c, r, LQOC_MIN_CIRCUMSCRIBED), 1);
            expectRelative(r, mec.r, 1e-9, "radius");
            EXPECT_NEAR(c.X, mec.x, 1e-9 * mec.r) << variant;
            EXPECT_NEAR(c.Y, mec.y, 1e-9 * mec.r) << variant;
            // Far off, the centre itself holds only so many digits.
            EXPECT_LE(spreadAbout(set, c.X, c.Y).outer, r + 1e-12 * (r + std::fabs(c.X) + std::fabs(c.Y)))
                << variant;
        }
    }
}

// The points 0..4 along each side of the square (0, 0) - (4, 4).
std::vector<LQPoint3D> squareOutline()
{
    // Each pass adds one point per side, beginning at that side's first corner and stopping short
    // of its last, so the 16 points hold each corner once.
    std::vector<LQPoint3D> points;
    for (double i = 0; i < 4; ++i) {
        points.emplace_back(i, 0.0, 0.0);
        points.emplace_back(4.0, i, 0.0);
        points.emplace_back(4.0 - i, 4.0, 0.0);
        points.emplace_back(0.0, 4.0 - i, 0.0);
    }
    return points;
}

// The largest empty circle with its centre in the hull. A local search from the least-squares centre
// used to stop at smaller circles: centre (1, 0) r 0.5 for the three points, r 9.599554 for the profile,
// r 1e-9 for the nearly collinear points.
TEST(GeometryFit, MaxInscribedCircleIsTheLargestEmptyOne)
{
    // Marks a coordinate that is not checked because several circles of the same size exist. It
    // has to be tested with isnan, as a comparison with NaN would always fail.
    const double any = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* name;
        std::vector<LQPoint3D> points;
        double cx, cy, r, tolerance;
    };
    // For the nearly collinear points 0, 1 and 3, the largest gap runs from 1 to 3, giving centre
    // 2 and radius 1; with 0, 1 and 2 the two gaps tie, so x is left open. The square with its
    // centre has four equal answers, such as (2, 0), which is 2 away from (0, 0), (4, 0) and (2,
    // 2).
    const Case cases[] = {
        {"centre on a hull side",
         {{0.0, 0.0, 0.0}, {1.0, 0.5, 0.0}, {2.0, 0.0, 0.0}},
         0.625,
         0,
         0.625,
         1e-12},
        {"six-point profile",
         {{10.1, 0.0, 0.0},
          {5.0, 8.66, 0.0},
          {-4.8, 8.31, 0.0},
          {-10.3, 0.0, 0.0},
          {-4.9, -8.49, 0.0},
          {4.8, -8.31, 0.0}},
         0.39489,
         0.22809,
         9.607500,
         1e-5},
        {"nearly collinear", {{0.0, 0.0, 0.0}, {1.0, 1e-9, 0.0}, {2.0, 0.0, 0.0}}, any, 0, 0.5, 1e-9},
        {"nearly collinear, uneven", {{0.0, 0.0, 0.0}, {1.0, 1e-9, 0.0}, {3.0, 0.0, 0.0}}, 2, 0, 1, 1e-9},
        {"square and its centre",
         {{0.0, 0.0, 0.0}, {4.0, 0.0, 0.0}, {4.0, 4.0, 0.0}, {0.0, 4.0, 0.0}, {2.0, 2.0, 0.0}},
         any,
         any,
         2,
         1e-12},
        // Cocircular and collinear points on every side.
        {"square outline", squareOutline(), 2, 2, 2, 1e-12},
    };
    for (const Case& c : cases) {
        LQPoint3D centre;
        double r = 0;
        ASSERT_EQ(GetCircleFromMultiPoints(arrayOf(c.points), centre, r, LQOC_MAX_INSCRIBED), 1) << c.name;
        EXPECT_NEAR(r, c.r, c.tolerance) << c.name;
        if (!std::isnan(c.cx)) {
            EXPECT_NEAR(centre.X, c.cx, c.tolerance) << c.name;
        }
        if (!std::isnan(c.cy)) {
            EXPECT_NEAR(centre.Y, c.cy, c.tolerance) << c.name;
        }
    }
}

// Against the exhaustive search on noisy full circles, arcs of 90-290 degrees and short arcs; the arc fit
// answers the same circle.
TEST(GeometryFit, MaxInscribedCircleAgreesWithExhaustiveSearch)
{
    struct Kind
    {
        const char* name;
        // The sweeps are in degrees; jitter is the largest change of the radius as a fraction of
        // it.
        double minSweep, maxSweep, jitter;
    };
    const Kind kinds[] = {{"full", 360, 360, 0.02}, {"arc", 90, 290, 0.01}, {"short arc", 3, 30, 0.002}};
    const unsigned seeds[] = {1, 2, 3, 5, 8, 13, 21, 34, 55, 89};
    for (const Kind& kind : kinds)
        for (unsigned seed : seeds) {
            SCOPED_TRACE(testing::Message() << kind.name << " seed " << seed);
            std::mt19937 random(seed);
            std::uniform_real_distribution<double> unit(0, 1);
            // The declarations in one statement are evaluated from left to right, so radius, cx
            // and cy take their random numbers in a fixed order.
            const double radius = 1 + 20 * unit(random), cx = 200 * unit(random) - 100,
                         cy = 200 * unit(random) - 100;
            const double sweep = kind.minSweep + (kind.maxSweep - kind.minSweep) * unit(random),
                         from = 360 * unit(random);
            const int n = 8 + static_cast<int>(25 * unit(random));
            std::vector<LQPoint3D> points;
            for (int i = 0; i < n; ++i) {
                // Each point stays in the first 80 percent of its n-th part of the sweep, so
                // neighbours are never closer than a fifth of a step and no two points coincide.
                const double t = (from + sweep * (i + 0.8 * unit(random)) / n) * kPi / 180;
                const double r = radius * (1 + kind.jitter * (2 * unit(random) - 1));
                points.emplace_back(cx + r * std::cos(t), cy + r * std::sin(t), 0.0);
            }
            const C2 reference = inscribedReference(points);
            LQPoint3D c;
            double r = 0;
            ASSERT_EQ(GetCircleFromMultiPoints(arrayOf(points), c, r, LQOC_MAX_INSCRIBED), 1);
            EXPECT_NEAR(r, reference.r, 1e-9 * radius);
            EXPECT_NEAR(c.X, reference.x, 1e-7 * radius);
            EXPECT_NEAR(c.Y, reference.y, 1e-7 * radius);
            // No point inside, to the rounding of coordinates of size 100.
            EXPECT_GE(spreadAbout(points, c.X, c.Y).inner, r - 1e-13);
            EXPECT_TRUE(insideHull(hullOf(points), c.X, c.Y, 1e-12 * radius));

            LQPoint3D arcCentre, s, e;
            double arcR = 0, a0 = 0, a1 = 0, arcSweep = 0;
            ASSERT_EQ(GetArcFromMultiPoints(arrayOf(points), arcCentre, arcR, s, a0, e, a1, arcSweep,
                                            LQOC_MAX_INSCRIBED, nullptr),
                      1);
            // Compared for equality, not within a tolerance: the arc fit must give the very same
            // radius and centre as the circle fit.
            EXPECT_EQ(arcR, r);
            EXPECT_EQ(arcCentre.X, c.X);
        }
}

TEST(GeometryFit, RectangleFromSidesGivesCornersInOrderAndAxis)
{
    // Rectangle of width 8 along 30 degrees and height 3, corner 0 at (1, 2).
    const double t = 30 * kPi / 180;
    // u runs along the width and v is u turned by 90 degrees to the left, so at(s, h) takes
    // positions in the rectangle's own frame.
    const LQPointD u(std::cos(t), std::sin(t)), v(-std::sin(t), std::cos(t));
    auto at = [&](double s, double h) {
        return LQPoint3D(1 + s * u.X + h * v.X, 2 + s * u.Y + h * v.Y, 0.0);
    };
    const LQPoint3D corners[4] = {at(0, 0), at(8, 0), at(8, 3), at(0, 3)};
    // The sides go round counter-clockwise from the bottom one. The points within a side may run
    // either way, as side 2 shows, and side 3 can do with one point because the other sides
    // already fix the direction.
    const LQPoint3DArray sides[4] = {arrayOf({at(1, 0), at(4, 0), at(7, 0)}), arrayOf({at(8, 1), at(8, 2)}),
                                     arrayOf({at(6, 3), at(2, 3)}), arrayOf({at(0, 1.5)})};
    LQPoint3D centre;
    LQPoint3DArray points;
    // Starts at -1 so that the 0 expected for points lying exactly on the rectangle proves that
    // the fit has written it.
    double value = -1;
    ASSERT_EQ(GetRectangleFromMultiPoints(sides[0], sides[1], sides[2], sides[3], centre, points, value), 1);
    ASSERT_EQ(points.GetSize(), 6);
    // Corner k joins sides k-1 and k: corner 0 on sides 3 and 0, corner 1 on sides 0 and 1.
    const LQPoint3D expected[6] = {corners[0], corners[1], corners[2], corners[3], at(0, 1.5), at(8, 1.5)};
    // After the four corners come the ends of the axis: the middle of side 3 and then the middle
    // of side 1.
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(points[k].X, expected[k].X, 1e-12) << k;
        EXPECT_NEAR(points[k].Y, expected[k].Y, 1e-12) << k;
    }
    EXPECT_NEAR(centre.X, at(4, 1.5).X, 1e-12);
    EXPECT_NEAR(value, 0.0, 1e-12);

    // The five-point form, 2 + 1 + 1 + 1.
    LQPoint3DArray five;
    ASSERT_EQ(GetRectangleFrom5Points(at(1, 0), at(5, 0), at(8, 2), at(3, 3), at(0, 1), centre, five, value),
              1);
    ASSERT_EQ(five.GetSize(), 6);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(five[k].Y, expected[k].Y, 1e-12) << k;
}

TEST(GeometryFit, SlotFromSidesAndArcs)
{
    // The slot of sides (0, 0)-(20, 0) and (20, 10)-(0, 10), arc centres (0, 5) and (20, 5), turned by 25
    // degrees about the origin and moved.
    const double t = 25 * kPi / 180;
    // Turns a point of the slot's own frame by 25 degrees and then shifts it by (300, -40), so
    // that no side is parallel to an axis.
    auto at = [&](double x, double y) {
        return LQPoint3D(300 + x * std::cos(t) - y * std::sin(t), -40 + x * std::sin(t) + y * std::cos(t),
                         0.0);
    };
    // A point on the end arc of radius 5 about (cx, 5), the angle being counted in the slot's own
    // frame. The arc at cx = 0 covers 90 to 270 degrees and the one at cx = 20 covers -90 to 90.
    auto arc = [&](double cx, double degrees) {
        return at(cx + 5 * std::cos(degrees * kPi / 180), 5 + 5 * std::sin(degrees * kPi / 180));
    };
    const LQPoint3D expected[6] = {at(0, 0), at(20, 0), at(20, 10), at(0, 10), at(0, 5), at(20, 5)};
    struct Case
    {
        const char* name;
        LQPoint3DArray g[4];
    };
    // The groups are ordered side, arc, side, arc, and the first arc is the one at the start of
    // side 0. This differs from the rectangle above, where group 1 is the side at the far end of
    // side 0.
    const Case cases[] = {
        {"many",
         {arrayOf({at(2, 0), at(9, 0), at(17, 0)}), arrayOf({arc(0, 200), arc(0, 180), arc(0, 135)}),
          arrayOf({at(15, 10), at(4, 10)}), arrayOf({arc(20, -60), arc(20, 10), arc(20, 80)})}},
        {"2+1+1+1",
         {arrayOf({at(2, 0), at(17, 0)}), arrayOf({arc(0, 160)}), arrayOf({at(11, 10)}),
          arrayOf({arc(20, -30)})}},
    };
    for (const Case& c : cases) {
        LQPoint3D centre;
        LQPoint3DArray points;
        double radius = 0, value = -1;
        ASSERT_EQ(GetSlotFromMultiPoints(c.g[0], c.g[1], c.g[2], c.g[3], centre, points, radius, value), 1)
            << c.name;
        ASSERT_EQ(points.GetSize(), 6);
        for (int k = 0; k < 6; ++k) {
            EXPECT_NEAR(points[k].X, expected[k].X, 1e-9) << c.name << k;
            EXPECT_NEAR(points[k].Y, expected[k].Y, 1e-9) << c.name << k;
        }
        EXPECT_NEAR(radius, 5.0, 1e-9) << c.name;
        EXPECT_NEAR(centre.X, at(10, 5).X, 1e-9);
        EXPECT_NEAR(value, 0.0, 1e-9);
    }
    LQPoint3DArray points;
    LQPoint3D centre;
    double radius = 0, value = 0;
    // The order is two points of side 0, one of the arc at its start, one of the opposite side and
    // one of the other arc.
    ASSERT_EQ(GetSlotFrom5Points(at(1, 0), at(12, 0), arc(0, 225), at(8, 10), arc(20, 0), centre, points,
                                 radius, value),
              1);
    EXPECT_NEAR(radius, 5.0, 1e-9);
}

// Planes against the long-double SVD of the centred points.
TEST(GeometryFit, PlaneMatchesLongDoubleReference)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<double> spread(-10, 10), noise(-0.05, 0.05);
    for (int trial = 0; trial < 4; ++trial) {
        // Odd trials get noise, while even ones lie on the plane up to rounding. Each trial moves
        // the points farther out, up to x near 3e4 and z0 at 3000 in the last, where sums not
        // taken about the mean would lose digits.
        const double a = 0.3 * trial, b = -0.2, z0 = 1e3 * trial;
        std::vector<LQPoint3D> points;
        for (int i = 0; i < 30; ++i) {
            const double x = spread(random) + 1e4 * trial, y = spread(random);
            points.emplace_back(x, y, z0 + a * x + b * y + (trial % 2 ? noise(random) : 0.0));
        }
        using M = Eigen::Matrix<long double, 3, 3>;
        Eigen::Matrix<long double, 3, 1> mean = Eigen::Matrix<long double, 3, 1>::Zero();
        for (const LQPoint3D& p : points)
            mean += Eigen::Matrix<long double, 3, 1>(p.X, p.Y, p.Z);
        mean /= points.size();
        // Not divided by the number of points, since that scales the eigenvalues but leaves the
        // eigenvectors as they are.
        M cov = M::Zero();
        for (const LQPoint3D& p : points) {
            const Eigen::Matrix<long double, 3, 1> d = Eigen::Matrix<long double, 3, 1>(p.X, p.Y, p.Z) - mean;
            cov += d * d.transpose();
        }
        // Eigen sorts the eigenvalues of a self-adjoint matrix in increasing order, so column 0 is
        // the direction of least spread, the normal of the plane.
        Eigen::Matrix<long double, 3, 1> n = Eigen::SelfAdjointEigenSolver<M>(cov).eigenvectors().col(0);
        // An eigenvector's sign is arbitrary. The reference is turned to point towards +z, which
        // is the side the fit is expected to answer.
        if (n(2) < 0)
            n = -n;
        long double lo = 1e300, hi = -1e300;
        for (const LQPoint3D& p : points) {
            const long double d = (Eigen::Matrix<long double, 3, 1>(p.X, p.Y, p.Z) - mean).dot(n);
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        LQPoint3D centroid, normal;
        double flatness = -1;
        ASSERT_EQ(GetPlaneFromMultiPoints(arrayOf(points), centroid, normal, flatness), 1);
        EXPECT_NEAR(normal.X, static_cast<double>(n(0)), 1e-9);
        EXPECT_NEAR(normal.Y, static_cast<double>(n(1)), 1e-9);
        EXPECT_NEAR(normal.Z, static_cast<double>(n(2)), 1e-9);
        expectRelative(centroid.Z, static_cast<double>(mean(2)), 1e-12, "z");
        // The flatness is the distance between the two parallel planes that enclose the points,
        // from the lowest signed distance to the highest.
        EXPECT_NEAR(flatness, static_cast<double>(hi - lo), 1e-9);
    }
}

// Too few, duplicate, collinear and non-finite points fail and leave every output alone.
TEST(GeometryFit, DegenerateInputFailsAndLeavesOutputs)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    // By index: no points, one point, six times the same point, collinear points, a NaN and an
    // infinity. The last two sets would otherwise be good enough for a fit.
    const std::vector<std::vector<LQPoint3D>> bad = {
        {},
        {{1, 1, 0}},
        {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}},
        {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}, {5, 5, 0}},
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {nan, 2.0, 0.0}, {3, 1, 0}, {2, 5, 0}},
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {3.0, inf, 0.0}, {3, 1, 0}, {2, 5, 0}},
    };
    // No fit of these points would give -7 by chance, so an output that still holds it was not
    // written.
    const LQPoint3D sentinel(-7, -7, -7);
    for (std::size_t k = 0; k < bad.size(); ++k) {
        const LQPoint3DArray points = arrayOf(bad[k]);
        LQPoint3D c = sentinel, s = sentinel, e = sentinel;
        double r = -7, a0 = -7, a1 = -7, sweep = -7, a = -7, b = -7, angle = -7;
        for (int method = 0; method < 4; ++method) {
            EXPECT_EQ(GetCircleFromMultiPoints(points, c, r, method), 0) << k << " " << method;
            EXPECT_EQ(GetArcFromMultiPoints(points, c, r, s, a0, e, a1, sweep, method, nullptr), 0) << k;
        }
        EXPECT_EQ(GetEllipseFromMultiPoints(points, c, s, e, a, b, angle), 0) << k;
        LQPoint3D n = sentinel;
        EXPECT_EQ(GetPlaneFromMultiPoints(points, c, n, a), 0) << k;
        // Set 3 is collinear and makes a valid line, which would also overwrite s and e and spoil
        // the checks after it. It is fitted on its own below.
        if (k != 3) {
            EXPECT_EQ(GetLineFromMultiPoints(points, s, e, nullptr, 0), 0) << k;
        }
        // The outputs are shared by all the calls above, so one look at the end covers them
        // together: c is passed to the circle, arc, ellipse and plane fits, and s to the arc,
        // ellipse and line fits.
        EXPECT_EQ(c.X, -7.0);
        EXPECT_EQ(s.Y, -7.0);
        EXPECT_EQ(r, -7.0);
        EXPECT_EQ(a, -7.0);
    }
    // Collinear points make a line.
    LQPoint3D s, e;
    EXPECT_EQ(GetLineFromMultiPoints(arrayOf(bad[3]), s, e, nullptr, 0), 1);
    EXPECT_NEAR(e.X, 5.0, 1e-12);

    // Rectangle and slot: an empty group, a side of no length, and two points of one place on side 0.
    const LQPoint3DArray empty, one = arrayOf({{5, 5, 0}}), side = arrayOf({{0, 0, 0}, {4, 0, 0}});
    LQPoint3DArray out;
    LQPoint3D centre = sentinel;
    double value = -7, radius = -7;
    EXPECT_EQ(GetRectangleFromMultiPoints(side, one, empty, one, centre, out, value), 0);
    // Side 0 lies on y = 0, and the points of sides 1 and 3 both have x = 4, so those two sides
    // fall on one line and the rectangle has no width.
    EXPECT_EQ(GetRectangleFromMultiPoints(side, arrayOf({{4, 1, 0}}), arrayOf({{2, 3, 0}}),
                                          arrayOf({{4, 2, 0}}), centre, out, value),
              0);
    // Both points of side 0 are (1, 1), so nothing gives the direction of the rectangle.
    EXPECT_EQ(
        GetRectangleFrom5Points({1, 1, 0}, {1, 1, 0}, {4, 1, 0}, {2, 3, 0}, {0, 2, 0}, centre, out, value),
        0);
    EXPECT_EQ(GetSlotFromMultiPoints(side, one, empty, one, centre, out, radius, value), 0);
    // The point (2, 0) of the opposite side lies on the line of side 0, so the slot would have no
    // height.
    EXPECT_EQ(GetSlotFromMultiPoints(side, one, arrayOf({{2, 0, 0}}), one, centre, out, radius, value), 0);
    EXPECT_EQ(out.GetSize(), 0);
    EXPECT_EQ(centre.X, -7.0);
    EXPECT_EQ(radius, -7.0);
}

TEST(GeometryFit, FloatFormsAgreeWithDouble)
{
    LQPointFArray points;
    // Half a circle about (40, 30) from (60, 30) to (20, 30). The tolerances of 1e-4 leave room
    // for the rounding to float, whose step near 40 is about 4e-6.
    for (const LQPoint3D& p : arcPoints(40, 30, 20, 0, 180, 9))
        points.Add(LQPointF(static_cast<float>(p.X), static_cast<float>(p.Y)));
    LQPointF c, s, e;
    float r = 0, a0 = 0, a1 = 0, sweep = 0;
    ASSERT_EQ(GetArcFromMultiPoints(points, c, r, s, a0, e, a1, sweep, LQOC_LEAST_SQUARES, nullptr), 1);
    EXPECT_NEAR(c.X, 40.0f, 1e-4);
    EXPECT_NEAR(r, 20.0f, 1e-4);
    EXPECT_NEAR(sweep, 180.0f, 1e-3);
    ASSERT_EQ(GetLineFromMultiPoints(points, s, e, nullptr, 0), 1);
    // The points are symmetric about x = 40 and spread more in x than in y, so their line is
    // horizontal. It runs from the first point's side to the last's, hence a start at 60 and not
    // at 20.
    EXPECT_NEAR(s.X, 60.0f, 1e-3);
}

} // namespace
