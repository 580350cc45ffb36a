/*
 * Checks the hit tests of a small rectangle against figures. The first test draws random figures,
 * samples each outline densely and compares every answer with the brute-force distance from the
 * samples to the rectangle. Each figure's make function leaves its defining values in a shared
 * vector that its test function reads, so make has to run first in each trial. The second test
 * covers slots, rectangles and drawing paths with hand-placed squares, along with degenerate and
 * non-finite input.
 */
#include <lqmath/CLQGeometryHitTest.h>

#include <lqmath/Geometry2D.h>

#include <gtest/gtest.h>

#include <QPolygonF>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Distance from a point to the rectangle (0 inside).
double boxDistance(const LQRectF& r, double x, double y)
{
    // At most one of the outer terms is positive for a rectangle of non-negative size. For a 10 by
    // 10 box at (0, 0) the point (13, 14) gives 3 and 4, so the distance to the corner is 5.
    const double dx = std::max({double(r.X) - x, 0.0, x - double(r.X + r.Width)});
    const double dy = std::max({double(r.Y) - y, 0.0, y - double(r.Y + r.Height)});
    return std::hypot(dx, dy);
}

struct Figure
{
    const char* name;
    std::function<std::vector<QPointF>(std::mt19937&)> make; // a dense sampling of the outline
    bool closed;
    std::function<int(const LQRectF&, const std::vector<QPointF>&, float, int)> test;
};

std::vector<QPointF> sampleSegments(const std::vector<QPointF>& corners, bool closed)
{
    std::vector<QPointF> out;
    const std::size_t n = corners.size();
    // A closed outline gets one more edge, from the last corner back to the first: five corners
    // give five edges, while an open line of four gives three.
    for (std::size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i) {
        const QPointF a = corners[i], b = corners[(i + 1) % n];
        for (int k = 0; k <= 2000; ++k)
            out.push_back(a + (b - a) * (k / 2000.0));
    }
    return out;
}

TEST(CLQGeometryHitTest, AgreesWithADenseSamplingOfEachFigure)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(20.f, 80.f), size(5.f, 30.f), ang(0.f, 360.f);
    // Each figure keeps its defining values in `params` for the test call.
    std::vector<float> params;
    const Figure figures[] = {
        {"polygon",
         [&](std::mt19937&) {
             std::vector<QPointF> c;
             params.clear();
             for (int i = 0; i < 5; ++i) {
                 c.emplace_back(pos(rng), pos(rng));
                 // The coordinates were drawn as floats, so this cast loses nothing and the call
                 // sees the same corners as the samples.
                 params.push_back(float(c.back().x()));
                 params.push_back(float(c.back().y()));
             }
             return sampleSegments(c, true);
         },
         true,
         [&](const LQRectF& r, const std::vector<QPointF>&, float tol, int inner) {
             std::vector<LQPointF> p;
             for (std::size_t i = 0; i < params.size(); i += 2)
                 p.emplace_back(params[i], params[i + 1]);
             return CLQGeometryHitTest::HitTestPolygon(r, p.data(), int(p.size()), tol, inner);
         }},
        {"polyline",
         [&](std::mt19937&) {
             std::vector<QPointF> c;
             params.clear();
             for (int i = 0; i < 4; ++i) {
                 c.emplace_back(pos(rng), pos(rng));
                 params.push_back(float(c.back().x()));
                 params.push_back(float(c.back().y()));
             }
             return sampleSegments(c, false);
         },
         false,
         [&](const LQRectF& r, const std::vector<QPointF>&, float tol, int) {
             std::vector<LQPointF> p;
             for (std::size_t i = 0; i < params.size(); i += 2)
                 p.emplace_back(params[i], params[i + 1]);
             return CLQGeometryHitTest::HitTestPolyline(r, p.data(), int(p.size()), tol);
         }},
        {"circle",
         [&](std::mt19937&) {
             params = {pos(rng), pos(rng), size(rng)};
             std::vector<QPointF> s;
             for (int k = 0; k < 20000; ++k)
                 s.emplace_back(params[0] + params[2] * std::cos(2 * kPi * k / 20000),
                                params[1] + params[2] * std::sin(2 * kPi * k / 20000));
             return s;
         },
         true,
         [&](const LQRectF& r, const std::vector<QPointF>&, float tol, int inner) {
             return CLQGeometryHitTest::HitTestCircle(r, LQPointF(params[0], params[1]), params[2], tol,
                                                      inner);
         }},
        {"arc",
         [&](std::mt19937&) {
             // Centre, radius, start angle and sweep, in degrees. The sweep runs from -180 to 180,
             // so arcs in both directions occur. Drawing inside braces fixes the order of the
             // draws.
             params = {pos(rng), pos(rng), size(rng), ang(rng), ang(rng) - 180.f};
             std::vector<QPointF> s;
             for (int k = 0; k <= 20000; ++k) {
                 const double t = (params[3] + params[4] * k / 20000.0) * kPi / 180;
                 s.emplace_back(params[0] + params[2] * std::cos(t), params[1] + params[2] * std::sin(t));
             }
             return s;
         },
         false,
         [&](const LQRectF& r, const std::vector<QPointF>&, float tol, int) {
             return CLQGeometryHitTest::HitTestArc(r, LQPointF(params[0], params[1]), params[2], params[3],
                                                   params[4], tol);
         }},
        {"ellipse",
         [&](std::mt19937&) {
             params = {pos(rng), pos(rng), size(rng), size(rng), ang(rng)};
             std::vector<QPointF> s;
             const double c = std::cos(params[4] * kPi / 180), sn = std::sin(params[4] * kPi / 180);
             for (int k = 0; k < 20000; ++k) {
                 const double t = 2 * kPi * k / 20000, x = params[2] * std::cos(t),
                              y = params[3] * std::sin(t);
                 // The point of the upright ellipse is turned by the angle first and then moved to
                 // the centre.
                 s.emplace_back(params[0] + c * x - sn * y, params[1] + sn * x + c * y);
             }
             return s;
         },
         true,
         [&](const LQRectF& r, const std::vector<QPointF>&, float tol, int inner) {
             return CLQGeometryHitTest::HitTestEllipse(r, LQPointF(params[0], params[1]), params[2],
                                                       params[3], params[4], tol, inner);
         }},
    };
    for (const Figure& f : figures) {
        int hits = 0, misses = 0;
        for (int trial = 0; trial < 300; ++trial) {
            const std::vector<QPointF> outline = f.make(rng);
            QPolygonF poly;
            for (const QPointF& p : outline)
                poly << p;
            // The rectangle's centre falls in the same 20 to 80 range as the figures' points, so
            // hits and misses both come up often.
            const LQRectF hit(pos(rng) - 5.f, pos(rng) - 5.f, 10.f, 10.f);
            const float tol = 2.f;
            double d = 1e9;
            for (const QPointF& p : outline)
                d = std::min(d, boxDistance(hit, p.x(), p.y()));
            // Samples can only overstate the distance, by at most half a step. The longest edge is
            // about 85 units in 2000 steps, so the error is near 0.02, within this margin.
            if (std::abs(d - tol) < 0.05)
                continue; // too close to call with a sampled outline
            const int expectOutline = d <= tol;
            EXPECT_EQ(f.test(hit, outline, tol, 0), expectOutline) << f.name << " trial " << trial;
            if (f.closed) {
                const QPointF centre(hit.X + 5.0, hit.Y + 5.0);
                // If the outline is out of reach, the rectangle lies wholly on one side of it, so
                // testing its centre is enough. The random pentagon may cross itself, and the
                // odd-even rule decides which parts then count as inside.
                const int expectInner = expectOutline || poly.containsPoint(centre, Qt::OddEvenFill);
                EXPECT_EQ(f.test(hit, outline, tol, 1), expectInner) << f.name << " inner, trial " << trial;
            }
            (expectOutline ? hits : misses)++;
        }
        // Guards the test itself: a figure that was nearly always hit or nearly always missed
        // would prove little.
        EXPECT_GT(hits, 10) << f.name;
        EXPECT_GT(misses, 10) << f.name;
    }
}

TEST(CLQGeometryHitTest, SlotRectangleAndDegenerateFigures)
{
    // A horizontal slot on the rectangle (0, 0)-(100, 20): ends are half-circles of radius 10 about (0, 10)
    // and (100, 10).
    const LQPointF corners[4] = {{0.f, 0.f}, {100.f, 0.f}, {100.f, 20.f}, {0.f, 20.f}};
    // A square of side 2 centred on the given point.
    auto square = [](float x, float y) { return LQRectF(x - 1.f, y - 1.f, 2.f, 2.f); };
    EXPECT_EQ(CLQGeometryHitTest::HitTestSlot(square(50.f, 0.f), corners, 0.5f, 0), 1);
    EXPECT_EQ(CLQGeometryHitTest::HitTestSlot(square(-10.f, 10.f), corners, 0.5f, 0), 1); // the end's apex
    EXPECT_EQ(CLQGeometryHitTest::HitTestSlot(square(110.f, 10.f), corners, 0.5f, 0), 1);
    // The corner nearest the end's centre (0, 10) is (-7, 2), about 10.63 away. That is 0.63
    // beyond the arc, more than the tolerance of 0.5.
    EXPECT_EQ(CLQGeometryHitTest::HitTestSlot(square(-8.f, 1.f), corners, 0.5f, 0), 0); // outside the end
    EXPECT_EQ(CLQGeometryHitTest::HitTestSlot(square(0.f, 10.f), corners, 0.5f, 0), 0); // no line across
    EXPECT_EQ(CLQGeometryHitTest::HitTestSlot(square(50.f, 10.f), corners, 0.5f, 0), 0);
    // The same square as in the line before, 9 units from either side: only the inner flag turns
    // it into a hit.
    EXPECT_EQ(CLQGeometryHitTest::HitTestSlot(square(50.f, 10.f), corners, 0.5f, 1), 1);
    EXPECT_EQ(CLQGeometryHitTest::HitTestRect(square(50.f, 10.f), LQRectF(0.f, 0.f, 100.f, 20.f), 0.5f, 1),
              1);
    EXPECT_EQ(CLQGeometryHitTest::HitTestRect(square(1.f, 1.f), LQRectF(0.f, 0.f, 100.f, 20.f), 0.5f, 0), 1);

    // The three points lie on one line, so no circle passes through them; the answer is 0 although
    // the square covers the middle point and the inner flag is set.
    EXPECT_EQ(CLQGeometryHitTest::HitTestCircle(square(1.f, 1.f), {0.f, 0.f}, {1.f, 1.f}, {2.f, 2.f}, 1.f, 1),
              0);
    // A null array is answered with 0 even though the count says 3.
    EXPECT_EQ(CLQGeometryHitTest::HitTestPolygon(square(1.f, 1.f), nullptr, 3, 1.f, 1), 0);
    EXPECT_EQ(CLQGeometryHitTest::HitTestPoint(LQRectF(std::nanf(""), 0.f, 2.f, 2.f), {0.f, 0.f}, 5.f), 0);
    // Axes from a damaged file: far too large or not numbers; answered without overflow.
    for (const float axis : {1e30f, std::nanf("")})
        CLQGeometryHitTest::HitTestEllipse(square(1.f, 1.f), {0.f, 0.f}, axis, axis, 0.f, 1.f, 0);

    Gdiplus::GraphicsPath path;
    path.AddEllipse(0, 0, 40, 40);
    // The path is a circle of radius 20 about (20, 20), so a square at its centre hits by the
    // filled area, not by the outline.
    EXPECT_EQ(CLQGeometryHitTest::HitTest(square(20.f, 20.f), path, 0.f), 1);
    EXPECT_EQ(CLQGeometryHitTest::HitTest(square(45.f, 45.f), path, 0.f), 0);
}

} // namespace
