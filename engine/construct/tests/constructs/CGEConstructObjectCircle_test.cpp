/*
 * Checks circles built from points, lines, a polygon or a rectangle, and gage circles set between
 * two lines, against geometry worked out separately in the tests. A selection test maps a set of
 * measures to an option and writes it to a record; the construct then takes that record with the
 * measures, and IsCalcFailed is asserted to be 0 before results are read. The pseudo-random cases
 * use fixed seeds, so their input repeats from run to run. The last test gathers input that has to
 * end in a failed construct.
 */
#include <gaugeengine/CGEConstructObjectCircle.h>

#include "ConstructTestView.h"

#include <gaugeengine/CGEConstructObjectGageCircle.h>
#include <gaugeengine/CGEMeasureObjectPolygon.h>
#include <gaugeengine/CGEMeasureObjectRectangle.h>
#include <gaugeengine/CGEOptionDataGage.h>

#include <numbers>
#include <vector>

namespace {

using CircleConstructs = ConstructTestView;
using C = CGEConstructObjectCircle;

// Result point 0 of a circle is its centre. The qualified call selects the base class's indexed
// version.
LQPoint3D centreOf(CGEMeasureBase* m) { return m->CGEMeasureBase::GetResultPoint(0); }

// Sets the option alone; a test that fits more than three points has to switch multi mode on
// afterwards.
CGEOptionDataBase recordOf(unsigned long option)
{
    CGEOptionDataBase record;
    record.SetOption(option);
    return record;
}

TEST_F(CircleConstructs, SelectionTests)
{
    auto* polygon = create<CGEMeasureObjectPolygon>(GEID_MEASURE_POLYGON);
    feed(*polygon, {P(0, 0), P(4, 0), P(4, 4), P(0, 4)});
    polygon->FinishMultiMode();
    struct Case
    {
        std::vector<CGEMeasureBase*> refs;
        // The answer is expected twice, as the return value and as the option left in the record;
        // multi is the flag expected beside it.
        int answer, multi;
    };
    const Case cases[] = {
        {{point(0, 0), point(1, 0), point(0, 1)}, C::kFit, 0},
        {{point(0, 0), point(1, 0), point(0, 1), point(1, 1)}, C::kFit, 1},
        {{polygon}, C::kFit, 1},
        {{line(P(0, 0), P(1, 0)), line(P(0, 0), P(0, 1)), line(P(1, 0), P(0, 1))}, 17891600, 0},
        {{line(P(0, 0), P(1, 0)), line(P(0, 0), P(0, 1)), line(P(1, 0), P(0, 1)), line(P(1, 1), P(0, 1))},
         C::kLargestInscribed,
         0},
        // Circles are neither points nor lines; two measures are never enough.
        {{circle(0, 0, 1), circle(5, 0, 1), circle(0, 5, 1)}, 0, 0},
        {{point(0, 0), point(1, 0)}, 0, 0},
        {{point(0, 0), point(1, 0), line(P(0, 0), P(0, 1))}, 0, 0},
    };
    for (const Case& c : cases) {
        CGEMeasurePtrArray s;
        for (CGEMeasureBase* m : c.refs)
            s.Add(m);
        // A fresh record for each row, so an option or multi flag left by an earlier row cannot
        // make a later one pass.
        CGEOptionDataBase record;
        EXPECT_EQ(C::QueryCanConstruct(s, &record), c.answer);
        EXPECT_EQ(record.GetOption(), static_cast<unsigned long>(c.answer));
        EXPECT_EQ(record.IsMultiModes(), c.multi);
    }
}

TEST_F(CircleConstructs, FittedAndThreeLineCircles)
{
    // Three points: one group without multi mode; four: a fit with profile.
    CGEOptionDataBase fit = recordOf(C::kFit);
    auto* three = construct<C>(GEID_CONSTRUCT_CIRCLE, &fit, {point(3, 0), point(0, 3), point(-3, 0)});
    ASSERT_EQ(three->IsCalcFailed(), 0);
    EXPECT_TRUE(Near9(centreOf(three), P(0, 0)));
    EXPECT_TRUE(Near9(three->GetResultRadius(), 3.0));
    // The same record is used again, now with multi mode on, since four points are one more than
    // the plain fit above was given.
    fit.SetMultiModes(1);
    auto* four =
        construct<C>(GEID_CONSTRUCT_CIRCLE, &fit, {point(1, 0), point(0, 1.1), point(-1, 0), point(0, -1)});
    ASSERT_EQ(four->IsCalcFailed(), 0);
    EXPECT_EQ(four->GetDevicePointCount(0), 4);
    EXPECT_EQ(four->HasProfileOption(), 1);
    // Three of the points lie on the unit circle and (0, 1.1) does not, so no circle passes
    // through all four and the deviation must be above zero.
    EXPECT_GT(four->GetResultCircularity(), 0.0);

    // Random triangles, sides as measured lines: line 1 = BC, 2 = CA, 3 = AB.
    unsigned seed = 2024u;
    // Unsigned overflow wraps by definition, so the sequence is well defined. The shift drops the
    // low bits, which vary least in this kind of generator. Values run from -50 to 49.995 in steps
    // of 0.005.
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) % 20000u) / 200.0 - 50.0;
    };
    for (int round = 0; round < 12; ++round) {
        const LQPoint3D A = P(next(), next()), B = P(next(), next()), Cc = P(next(), next());
        const double a = std::hypot(B.X - Cc.X, B.Y - Cc.Y), b = std::hypot(Cc.X - A.X, Cc.Y - A.Y),
                     c = std::hypot(A.X - B.X, A.Y - B.Y);
        // The absolute value makes the area independent of whether A, B, C run clockwise or not.
        const double area = 0.5 * std::fabs((B.X - A.X) * (Cc.Y - A.Y) - (B.Y - A.Y) * (Cc.X - A.X));
        // Flat triangles are skipped: s - a, s - b or s - c goes towards zero there, and the
        // escribed radii divide by them.
        if (area < 10.0)
            continue;
        const double s = (a + b + c) / 2.0;
        // Weighted mean of the corners. Dividing by the sum lets callers pass unscaled weights,
        // even a negative one: for (-a, b, c) the sum b + c - a stays positive by the triangle
        // inequality.
        auto bary = [&](double wa, double wb, double wc) {
            const double w = wa + wb + wc;
            return P((wa * A.X + wb * B.X + wc * Cc.X) / w, (wa * A.Y + wb * B.Y + wc * Cc.Y) / w);
        };
        const double a2 = a * a, b2 = b * b, c2 = c * c;
        struct Expect
        {
            unsigned long option;
            LQPoint3D centre;
            double r;
        };
        // For sides 6, 8 and 10 the area is 24 and s is 12, which gives a circumscribed radius of
        // 480 / 96 = 5, an inscribed radius of 2 and escribed radii of 4, 6 and 12.
        const Expect expects[] = {
            {C::kCircumscribed, bary(a2 * (b2 + c2 - a2), b2 * (c2 + a2 - b2), c2 * (a2 + b2 - c2)),
             a * b * c / (4.0 * area)},
            {C::kInscribed, bary(a, b, c), area / s},
            {C::kEscribed1, bary(-a, b, c), area / (s - a)},
            {C::kEscribed2, bary(a, -b, c), area / (s - b)},
            {C::kEscribed3, bary(a, b, -c), area / (s - c)},
        };
        CGEMeasureBase* l1 = line(B, Cc);
        CGEMeasureBase* l2 = line(Cc, A);
        CGEMeasureBase* l3 = line(A, B);
        for (const Expect& e : expects) {
            // Adds the option to a failure message, as five options share the same checks.
            SCOPED_TRACE(e.option);
            CGEOptionDataBase record = recordOf(e.option);
            auto* made = construct<C>(GEID_CONSTRUCT_CIRCLE, &record, {l1, l2, l3});
            ASSERT_EQ(made->IsCalcFailed(), 0);
            EXPECT_TRUE(Near9(centreOf(made), e.centre));
            EXPECT_TRUE(Near9(made->GetResultRadius(), e.r));
            EXPECT_TRUE(Near9(made->GetResultDiameter(), 2.0 * e.r));
            EXPECT_TRUE(Near9(made->GetResultArea(), std::numbers::pi * e.r * e.r));
            EXPECT_TRUE(Near9(made->GetResultCircumference(), 2.0 * std::numbers::pi * e.r));
        }
    }
}

TEST_F(CircleConstructs, LargestInscribedRectangleAndGageCircles)
{
    CGEOptionDataBase largest = recordOf(C::kLargestInscribed);
    // A square's four lines, in no particular order: its centre and half the side.
    auto* square = construct<C>(
        GEID_CONSTRUCT_CIRCLE, &largest,
        {line(P(0, 0), P(6, 0)), line(P(0, 6), P(6, 6)), line(P(6, 0), P(6, 6)), line(P(0, 6), P(0, 0))});
    ASSERT_EQ(square->IsCalcFailed(), 0);
    EXPECT_TRUE(Near9(centreOf(square), P(3, 3)));
    EXPECT_TRUE(Near9(square->GetResultRadius(), 3.0));
    // Random convex polygons of five to seven sides: every side at least r from the centre, the nearest
    // at exactly r, and no grid centre farther from all sides.
    unsigned seed = 5u;
    for (int round = 0; round < 4; ++round) {
        // Gives 5, 6, 7 and again 5 sides over the four rounds.
        const int n = 5 + round % 3;
        std::vector<LQPoint3D> v;
        for (int k = 0; k < n; ++k) {
            seed = seed * 1103515245u + 12345u;
            // The random part stays below 0.7 of a step, so the angles strictly increase. With
            // five sides a step is 72 degrees and vertex 1 falls between 72 and 122.4. Points
            // taken in this order on an ellipse form a convex, counter-clockwise polygon, which
            // the sign in inner relies on.
            const double t =
                (k + 0.7 * static_cast<double>((seed >> 8) % 1000u) / 1000.0) * 2.0 * std::numbers::pi / n;
            v.push_back(P(12.0 * std::cos(t), 7.0 * std::sin(t)));
        }
        CGEMeasurePtrArray s;
        for (int k = 0; k < n; ++k)
            s.Add(line(v[size_t(k)], v[size_t((k + 1) % n)]));
        // The option goes in before the measures. No separate calculation is requested: the result
        // is read straight after AddMeasures.
        auto* made = create<C>(GEID_CONSTRUCT_CIRCLE);
        made->SetOptionData(largest);
        made->AddMeasures(s);
        ASSERT_EQ(made->IsCalcFailed(), 0);
        // Both end points of each line are kept in group 0, so five lines give ten points.
        EXPECT_EQ(made->GetDevicePointCount(0), 2 * n);
        // Smallest signed distance from (x, y) to the side lines. The cross product is positive to
        // the left of a counter-clockwise edge, so a point inside gives a positive value and a
        // point outside a negative one.
        auto inner = [&](double x, double y) {
            double m = 1e300;
            for (int k = 0; k < n; ++k) {
                const LQPoint3D &p = v[size_t(k)], &q = v[size_t((k + 1) % n)];
                m = std::min(m, ((q.X - p.X) * (y - p.Y) - (q.Y - p.Y) * (x - p.X)) /
                                    std::hypot(q.X - p.X, q.Y - p.Y));
            }
            return m;
        };
        const double r = made->GetResultRadius();
        EXPECT_TRUE(Near9(inner(centreOf(made).X, centreOf(made).Y), r));
        // Tries 49 by 29 centres over the bounding box of the ellipse. Centres outside the polygon
        // give negative values and pass trivially; the 1e-9 leaves room for rounding.
        for (double x = -12; x <= 12; x += 0.5)
            for (double y = -7; y <= 7; y += 0.5)
                EXPECT_LE(inner(x, y), r + 1e-9);
    }

    // The circle through a rectangle's corners: diameter = diagonal, circularity 0.
    auto* rectangle = create<CGEMeasureObjectRectangle>(GEID_MEASURE_RECTANGLE);
    // Two points lie on y = 0, then one each on x = 20, y = 10 and x = 0. That makes a 20 by 10
    // rectangle with centre (10, 5) and diagonal sqrt(500).
    for (const LQPoint3D& p : {P(2, 0), P(15, 0), P(20, 4), P(7, 10), P(0, 6)})
        rectangle->AddDevicePoint(p, -1);
    ASSERT_EQ(rectangle->IsCalcFailed(), 0);
    CGEMeasurePtrArray s;
    s.Add(rectangle);
    CGEOptionDataBase corners;
    // This query also writes the option into the record, so it has to run before the construct
    // that uses it.
    ASSERT_EQ(C::QueryCanConstruct(s, &corners), C::kRectangle);
    auto* through = construct<C>(GEID_CONSTRUCT_CIRCLE, &corners, {rectangle});
    ASSERT_EQ(through->IsCalcFailed(), 0);
    EXPECT_TRUE(Near9(centreOf(through), P(10, 5)));
    EXPECT_TRUE(Near9(through->GetResultDiameter(), std::sqrt(500.0)));
    EXPECT_EQ(through->GetResultCircularity(), 0.0);

    // A gage pin of diameter 2 in a right angle: its centre at sqrt(2) on the bisector.
    CGEOptionDataGage gage;
    // The gage distance is the diameter: 2 gives the radius of 1 checked below.
    gage.SetGageDistance(2.0);
    // The segments do not touch. Their extensions meet at the origin, and the pin sits in the
    // quadrant the segments occupy, not in one of the other three.
    auto* pin = construct<CGEConstructObjectGageCircle>(GEID_CONSTRUCT_GAGE_CIRCLE, &gage,
                                                        {line(P(1, 0), P(5, 0)), line(P(0, 1), P(0, 5))});
    ASSERT_EQ(pin->IsCalcFailed(), 0);
    EXPECT_TRUE(Near9(centreOf(pin), P(1, 1)));
    EXPECT_TRUE(Near9(pin->GetResultRadius(), 1.0));
    EXPECT_TRUE(Near9(pin->GetResultArea(), std::numbers::pi));
    EXPECT_EQ(pin->GetDXFColor(), 1);
}

TEST_F(CircleConstructs, DegenerateInputFails)
{
    CGEOptionDataBase in = recordOf(C::kInscribed);
    // Three lines through one point; two parallel lines.
    EXPECT_TRUE(
        Failed(construct<C>(GEID_CONSTRUCT_CIRCLE, &in,
                            {line(P(-1, 0), P(1, 0)), line(P(0, -1), P(0, 1)), line(P(-1, -1), P(1, 1))})));
    EXPECT_TRUE(
        Failed(construct<C>(GEID_CONSTRUCT_CIRCLE, &in,
                            {line(P(0, 0), P(4, 0)), line(P(0, 2), P(4, 2)), line(P(0, 0), P(0, 3))})));
    // Collinear points fit no circle.
    CGEOptionDataBase fit = recordOf(C::kFit);
    // All three points lie on y = x.
    EXPECT_TRUE(Failed(construct<C>(GEID_CONSTRUCT_CIRCLE, &fit, {point(0, 0), point(1, 1), point(2, 2)})));
    // Lines whose sorted polygon is not convex: no circle rather than a wrong one.
    CGEOptionDataBase largest = recordOf(C::kLargestInscribed);
    // The corner (1, 1) lies inside the triangle of the other three corners, which makes the
    // outline bend inwards there.
    EXPECT_TRUE(Failed(construct<C>(
        GEID_CONSTRUCT_CIRCLE, &largest,
        {line(P(0, 0), P(4, 0)), line(P(4, 0), P(1, 1)), line(P(1, 1), P(0, 4)), line(P(0, 4), P(0, 0))})));
    // Too few lines for the polygon; an unknown option.
    EXPECT_TRUE(
        Failed(construct<C>(GEID_CONSTRUCT_CIRCLE, &largest,
                            {line(P(0, 0), P(4, 0)), line(P(4, 0), P(0, 4)), line(P(0, 4), P(0, 0))})));
    // These points succeed with the fit option in an earlier test, so the option alone causes the
    // failure.
    CGEOptionDataBase unknown = recordOf(0x2);
    EXPECT_TRUE(
        Failed(construct<C>(GEID_CONSTRUCT_CIRCLE, &unknown, {point(3, 0), point(0, 3), point(-3, 0)})));
    // Gage between parallel lines, and a NaN gage distance.
    CGEOptionDataGage gage;
    gage.SetGageDistance(2.0);
    EXPECT_TRUE(Failed(construct<CGEConstructObjectGageCircle>(
        GEID_CONSTRUCT_GAGE_CIRCLE, &gage, {line(P(0, 0), P(5, 0)), line(P(0, 3), P(5, 3))})));
    // Ordered comparisons with NaN are false, so a plain test for a value that is too small would
    // let it through. The lines are the pair that works with a distance of 2.
    gage.SetGageDistance(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(Failed(construct<CGEConstructObjectGageCircle>(
        GEID_CONSTRUCT_GAGE_CIRCLE, &gage, {line(P(1, 0), P(5, 0)), line(P(0, 1), P(0, 5))})));
}

} // namespace
