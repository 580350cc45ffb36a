/*
 * Checks tangent lines at two levels. The static routine gets bare centres and radii and is
 * compared with plain geometry; after that, whole constructs are built from measured elements
 * through the bench's view. On the construct path a query on the selection comes first and fills
 * the option record, the test then picks one tangent in that record, and the construct calculates
 * from its own copy. The last test applies the same query-then-construct pattern to the height
 * difference of two points.
 */
#include <gaugeengine/CGEConstructObjectTangentLine.h>

#include "ConstructTestView.h"

#include <gaugeengine/CGEConstructObjectIntersectPoint.h>
#include <gaugeengine/CGEConstructObjectZDiff.h>
#include <gaugeengine/CGEOptionDataIntersectPoint.h>
#include <gaugeengine/CGEOptionDataTangentLine.h>

#include <cmath>
#include <utility>

namespace {

using T = CGEConstructObjectTangentLine;
using Tangents = ConstructTestView;

// Distance from c to the infinite line through a and b: the cross product of c - a and b - a over
// the length of ab. For a (0,0), b (4,0), c (1,3) that is |1*0 - 3*4| / 4 = 3. The points a and b
// must differ, or the division is 0/0.
double lineDistance(const LQPoint3D& a, const LQPoint3D& b, const LQPoint3D& c)
{
    return std::fabs((c.X - a.X) * (b.Y - a.Y) - (c.Y - a.Y) * (b.X - a.X)) /
           std::hypot(b.X - a.X, b.Y - a.Y);
}

TEST(TangentLineRoutines, FamiliesOfTwoCircles)
{
    struct Case
    {
        double d, r1, r2;
        int answer;
        int lines;
    };
    // The count follows from d against r1 + r2 and |r1 - r2|. With radii 2 and 3, d = 10 exceeds 5
    // and gives four lines, d = 5 merges the two internal ones into one, and d = 4 leaves the
    // external pair. With 1 and 3, d = 2 equals the difference and one line remains.
    const Case cases[] = {
        {10, 2, 3, T::kTwoCircles, 4},                                            // disjoint
        {4, 2, 3, T::kExternalFirst | T::kExternalSecond, 2},                     // crossing: external only
        {0.5, 1, 5, 0, 0},                                                        // nested
        {5, 2, 3, T::kInternalFirst | T::kExternalFirst | T::kExternalSecond, 3}, // touching outside
        {2, 1, 3, T::kExternalFirst, 1},                                          // touching inside
        {10, 2, 2, T::kTwoCircles, 4},                                            // equal radii
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        LQPoint3DArray a, b, out;
        a.Add(P(0, 0));
        b.Add(P(c.d, 0));
        const double radius[] = {c.r1, c.r2};
        EXPECT_EQ(T::Calculate(a, b, GEOBJECT_CIRCLE, GEOBJECT_CIRCLE, out, radius, T::kTwoCircles),
                  c.answer);
        // The output is flat, two points to a line: line i occupies entries 2i and 2i + 1.
        ASSERT_EQ(out.GetSize(), 2 * c.lines);
        for (int i = 0; i < c.lines; ++i) {
            // The touching lines' points are no contacts; the others touch both circles.
            if (c.lines == 4 || c.lines == 2) {
                EXPECT_TRUE(Near9(lineDistance(out[2 * i], out[2 * i + 1], P(0, 0)), c.r1));
                EXPECT_TRUE(Near9(lineDistance(out[2 * i], out[2 * i + 1], P(c.d, 0)), c.r2));
                // The radius is perpendicular to the line at the contact.
                const LQPoint3D q = out[2 * i], e = out[2 * i + 1];
                // The first centre is the origin, so q itself is the radius vector. Together with
                // the distance check above, a zero dot product puts q exactly on the first circle.
                EXPECT_NEAR(q.X * (e.X - q.X) + q.Y * (e.Y - q.Y), 0, 1e-9);
            }
        }
    }
}

TEST_F(Tangents, PointAndCircleGiveTwoSegments)
{
    CGEMeasureBase* c = circle(0, 0, 5);
    // The radius is read back from the measure, so the expected lengths follow its calculated
    // result and not the nominal 5.
    const double r = c->GetResultRadius();
    CGEMeasureBase* p = point(0, -10);
    CGEMeasurePtrArray s;
    select(s, {p, c});
    CGEOptionDataTangentLine record;
    ASSERT_EQ(T::QueryCanConstruct(s, &record), T::kPointCircle);
    EXPECT_EQ(record.GetCount(), 2);
    // The count the query wrote stays in the record; each round changes just the option bit and
    // the index, which have to name the same tangent.
    for (int index : {0, 1}) {
        record.SetOption(index ? T::kPointSecond : T::kPointFirst);
        record.SetIndex(index);
        auto* made = construct<T>(GEID_CONSTRUCT_TANGENT_LINE, &record, {p, c});
        ASSERT_EQ(made->IsCalcFailed(), 0);
        const LQPoint3D from = made->CGEMeasureBase::GetResultPoint(0),
                        touch = made->CGEMeasureBase::GetResultPoint(1);
        EXPECT_TRUE(Near9(from, P(0, -10)));
        EXPECT_TRUE(Near9(std::hypot(touch.X, touch.Y), r));
        // Pythagoras with the point 10 from the centre: for r = 5 the tangent is sqrt(100 - 25),
        // about 8.66 long.
        EXPECT_TRUE(Near9(made->GetResultDistance(), std::sqrt(100 - r * r)));
    }
    // An index beyond the lines found fails; so does a point inside.
    record.SetIndex(2);
    EXPECT_TRUE(Failed(construct<T>(GEID_CONSTRUCT_TANGENT_LINE, &record, {p, c})));
    select(s, {point(1, 1), c});
    // (1,1) is about 1.41 from the centre, well within the circle, so the query already turns the
    // pair down before a construct is made.
    EXPECT_EQ(T::QueryCanConstruct(s, &record), 0);
    select(s, {point(1, 1), point(2, 2)});
    EXPECT_EQ(T::QueryCanConstruct(s, nullptr), 0);
}

TEST_F(Tangents, HeightDifferenceOfMeasuredPoints)
{
    auto* a = create<CGEMeasureObjectPoint>(GEID_MEASURE_POINT);
    feed(*a, {LQPoint3D(0.0, 0.0, 1.5)});
    auto* b = create<CGEMeasureObjectPoint>(GEID_MEASURE_POINT);
    feed(*b, {LQPoint3D(3.0, 4.0, 1.2)});
    CGEMeasurePtrArray s;
    select(s, {a, b});
    EXPECT_EQ(CGEConstructObjectZDiff::QueryCanConstruct(s), 1);
    // Both orders expect +0.3 from 1.5 and 1.2, so the result is a magnitude. The 3-4-5 offset in
    // the plane must not enter it.
    for (auto order : {std::pair<CGEMeasureBase*, CGEMeasureBase*>{a, b}, {b, a}}) {
        auto* z =
            construct<CGEConstructObjectZDiff>(GEID_CONSTRUCT_ZDIFF, nullptr, {order.first, order.second});
        ASSERT_EQ(z->IsCalcFailed(), 0);
        EXPECT_TRUE(Near9(z->GetResultZDiff(), 0.3));
    }
    // A constructed point carries no stage height of its own: with a measured point, either way, none.
    CGEOptionDataIntersectPoint crossing;
    // The lines cross at (2,0), beyond the end of the first one at x = 1, so they are taken as
    // infinite.
    auto* x = construct<CGEConstructObjectIntersectPoint>(GEID_CONSTRUCT_INTERSECT_POINT, &crossing,
                                                          {line(P(0, 0), P(1, 0)), line(P(2, -1), P(2, 1))});
    ASSERT_EQ(x->IsCalcFailed(), 0);
    ASSERT_NE(x->GetConstructPoint(nullptr), 0);
    for (auto pair : {std::pair<CGEMeasureBase*, CGEMeasureBase*>{x, a}, {a, x}}) {
        select(s, {pair.first, pair.second});
        EXPECT_EQ(CGEConstructObjectZDiff::QueryCanConstruct(s), 0);
    }
}

} // namespace
