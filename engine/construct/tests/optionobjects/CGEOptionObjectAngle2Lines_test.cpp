/*
 * Feeds two lines as four device points to the angle, bisector and attach previews and checks the
 * angles, points and drawing paths that come back. A test creates a preview, feeds it and
 * calculates; where drawing matters it then sets option bits and calls PrepareDrawPath before
 * counting path points. The selection tests need no preview object and run on the measures
 * gathered in Lines. What the cases vary is above all where the two carrier lines cross: inside
 * both segments, on an extension, or nowhere.
 */
#include <gaugeengine/CGEOptionObjectAngle2Lines.h>

#include "../../../core/tests/bases/GETestMeasure.h"
#include "GEOptionPreviewFixture.h"

#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionObjectAttachLine.h>
#include <gaugeengine/CGEOptionObjectBisectorLine.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using TwoLines = GEOptionPreview;

LQPointF Direction(float degrees, float length)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return LQPointF(static_cast<float>(length * std::cos(a)), static_cast<float>(length * std::sin(a)));
}

// Line measures with two device points each, as the attach test reads them.
struct Lines
{
    // Owns the measures that selected points to. The unique_ptr keeps each address fixed while the
    // vector grows, and selected, declared later, is destroyed first.
    std::vector<std::unique_ptr<GETestMeasure>> owned;
    CGEMeasurePtrArray selected;

    void Add(LQPoint3D a, LQPoint3D b, const CLQGUID& kind = GEID_MEASURE_LINE)
    {
        owned.push_back(std::make_unique<GETestMeasure>(kind, 1, 0));
        owned.back()->GetDevicePointArray(0)->Add(a);
        owned.back()->GetDevicePointArray(0)->Add(b);
        selected.Add(owned.back().get());
    }
};

} // namespace

// The segments cross at their common middle (0, 0), so both sweeps are 90 and neither is the
// smaller. The tie goes by a fixed rule, the second sweep as acute and the first as obtuse, and a
// changed comparison would show here.
TEST_F(TwoLines, RightAnglesInsideBothSegmentsGiveNinetyTwiceAndTheAcuteIsTheSecond)
{
    auto* angle = Create<CGEOptionObjectAngle2Lines>(GEID_OPTION_ANGLE_2LINES);
    Feed(*angle, {{-10, 0}, {10, 0}, {0, -10}, {0, 10}});
    ASSERT_EQ(angle->Calculate(), 1);
    EXPECT_NEAR(std::fabs(angle->GetSweepAngle1()), 90.0f, 1e-3);
    EXPECT_NEAR(std::fabs(angle->GetSweepAngle2()), 90.0f, 1e-3);
    EXPECT_EQ(angle->GetAcuteSweepAngle(), angle->GetSweepAngle2());
    EXPECT_EQ(angle->GetObtuseSweepAngle(), angle->GetSweepAngle1());
    EXPECT_EQ(angle->GetResultPointCount(0), 16);
    EXPECT_EQ(angle->GetGuidePointCount(), 6);
}

TEST_F(TwoLines, CrossingOutsideBothUsesTheNearerMiddleAsRadius)
{
    auto* angle = Create<CGEOptionObjectAngle2Lines>(GEID_OPTION_ANGLE_2LINES);
    // The carriers x = 0 and y = 0 meet at (0, 0), which lies on neither segment. The middles are
    // 6 and 4 away from it.
    Feed(*angle, {{0, 3}, {0, 9}, {2, 0}, {6, 0}});
    ASSERT_EQ(angle->Calculate(), 1);
    float r = 0;
    ASSERT_EQ(angle->GetRadius(r), 1);
    EXPECT_NEAR(r, 4.0f, 1e-4); // the second line's middle (4, 0) is nearer than (0, 6)
    EXPECT_NEAR(Dist(angle->GetResultPoint(0, 0), LQPointF(0, 0)), 0.0f, 1e-4);
}

TEST_F(TwoLines, SweepsTurnTheShortWayAcrossZero)
{
    auto* angle = Create<CGEOptionObjectAngle2Lines>(GEID_OPTION_ANGLE_2LINES);
    // Both lines start at the origin, which is therefore the crossing. Plain subtraction would
    // give 10 - 350 = -340; the expected sweep is the short turn of +20 that starts at 350.
    const LQPointF a = Direction(350, 10), b = Direction(10, 10);
    Feed(*angle, {{0, 0}, a, {0, 0}, b});
    ASSERT_EQ(angle->Calculate(), 1);
    EXPECT_NEAR(angle->GetStartAngle(), 350.0f, 1e-3);
    EXPECT_NEAR(angle->GetSweepAngle2(), 20.0f, 1e-3);
    EXPECT_NEAR(angle->GetAcuteSweepAngle(), 20.0f, 1e-3);
}

TEST_F(TwoLines, OptionZeroCalculatesButPreparesNeitherGuideNorResult)
{
    auto* angle = Create<CGEOptionObjectAngle2Lines>(GEID_OPTION_ANGLE_2LINES);
    Feed(*angle, {{-10, 0}, {10, 0}, {0, -10}, {0, 10}});
    SetBits(*angle, 0);
    // No Calculate call is made in this test: feeding the points and setting the bits must leave
    // the preview calculated, even when no bit is set.
    ASSERT_TRUE(angle->IsCalculated());
    angle->PrepareDrawPath();
    EXPECT_EQ(GuidePoints(*angle), 0);
    EXPECT_EQ(ResultPoints(*angle), 0);
    EXPECT_GT(InputPoints(*angle), 0);
    SetBits(*angle, CGEOptionObjectAngle2Lines::kAcute);
    angle->PrepareDrawPath();
    EXPECT_GT(PathPoints(angle->GetGuidePath(3)), 0); // R0-R4
    EXPECT_EQ(PathPoints(angle->GetGuidePath(1)), 0);
    EXPECT_GT(PathPoints(angle->GetResultPath(6)), 0); // the acute arc
    EXPECT_EQ(PathPoints(angle->GetResultPath(0)), 0);
}

TEST_F(TwoLines, ParallelLinesFailEveryPreviewAndTheAttachTest)
{
    const std::initializer_list<LQPointF> parallel = {{0, 0}, {10, 0}, {0, 5}, {10, 5}};
    auto* angle = Create<CGEOptionObjectAngle2Lines>(GEID_OPTION_ANGLE_2LINES);
    auto* bisector = Create<CGEOptionObjectBisectorLine>(GEID_OPTION_BISECTOR_LINE);
    auto* attach = Create<CGEOptionObjectAttachLine>(GEID_OPTION_ATTACH_LINE);
    for (CGEOptionBase* option : std::initializer_list<CGEOptionBase*>{angle, bisector, attach}) {
        Feed(*option, parallel);
        EXPECT_EQ(option->Calculate(), 0);
        EXPECT_FALSE(option->IsCalculated());
    }
    Lines lines;
    lines.Add({0, 0, 0}, {10, 0, 0});
    lines.Add({0, 5, 0}, {10, 5, 0});
    EXPECT_EQ(CGEOptionObjectAttachLine::QueryCanConstruct(lines.selected), 0);
    // The same parallel pair gets two answers: attach looks at the geometry and refuses, angle
    // accepts. A 1 from the angle's test is thus no promise that Calculate will succeed.
    EXPECT_EQ(CGEOptionObjectAngle2Lines::QueryCanConstruct(lines.selected), 1);
}

TEST_F(TwoLines, TheAttachTestWantsACrossingOutsideASegment)
{
    struct Case
    {
        LQPoint3D a0, a1, b0, b1;
        int expected;
    };
    // Every row has its crossing at (0, 0); only the starts of the segments move. One segment that
    // stops short is enough for a 1: in the second row the first line begins 2 away while the
    // other runs through the crossing.
    const Case cases[] = {
        {{-10, 0, 0}, {10, 0, 0}, {0, -10, 0}, {0, 10, 0}, 0}, // crossing inside both
        {{2, 0, 0}, {10, 0, 0}, {0, -10, 0}, {0, 10, 0}, 1},   // on the first line's extension
        {{2, 0, 0}, {10, 0, 0}, {0, 3, 0}, {0, 10, 0}, 1},     // outside both
    };
    for (const Case& c : cases) {
        Lines lines;
        lines.Add(c.a0, c.a1);
        lines.Add(c.b0, c.b1);
        EXPECT_EQ(CGEOptionObjectAttachLine::QueryCanConstruct(lines.selected), c.expected);
    }
    Lines wrong;
    wrong.Add({0, 0, 0}, {10, 0, 0});
    wrong.Add({0, 0, 0}, {0, 10, 0}, GEID_MEASURE_CIRCLE);
    EXPECT_EQ(CGEOptionObjectAttachLine::QueryCanConstruct(wrong.selected), 0);
    EXPECT_EQ(CGEOptionObjectBisectorLine::QueryCanConstruct(wrong.selected), 0);
}

TEST_F(TwoLines, AttachExtendsEachLineFromItsNearerEnd)
{
    auto* attach = Create<CGEOptionObjectAttachLine>(GEID_OPTION_ATTACH_LINE);
    // Each line is given far end first, so the end nearer to the crossing (0, 0) is its second
    // one: (2, 0) at 2 against 10, and (0, 3) at 3 against 8.
    Feed(*attach, {{10, 0}, {2, 0}, {0, 8}, {0, 3}});
    ASSERT_EQ(attach->Calculate(), 1);
    EXPECT_EQ(attach->GetDrawGuide(), 2);
    EXPECT_NEAR(Dist(attach->GetResultPoint(0, 1), LQPointF(2, 0)), 0.0f, 1e-5);
    EXPECT_NEAR(Dist(attach->GetResultPoint(0, 3), LQPointF(0, 3)), 0.0f, 1e-5);
    SetBits(*attach, CGEOptionObjectAttachLine::kLine2);
    attach->PrepareDrawPath();
    EXPECT_EQ(PathPoints(attach->GetResultPath(0)), 0);
    EXPECT_GT(PathPoints(attach->GetResultPath(1)), 0);
}

TEST_F(TwoLines, BisectorGuidesFollowWhereTheCrossingLies)
{
    auto* inside = Create<CGEOptionObjectBisectorLine>(GEID_OPTION_BISECTOR_LINE);
    Feed(*inside, {{-10, 0}, {10, 0}, {0, -10}, {0, 10}});
    ASSERT_EQ(inside->Calculate(), 1);
    EXPECT_EQ(inside->GetDrawGuide(), 0);
    EXPECT_EQ(inside->GetResultPointCount(0), 4);
    inside->PrepareDrawPath();
    EXPECT_EQ(GuidePoints(*inside), 0);

    auto* outside = Create<CGEOptionObjectBisectorLine>(GEID_OPTION_BISECTOR_LINE);
    Feed(*outside, {{2, 0}, {10, 0}, {0, 3}, {0, 10}});
    ASSERT_EQ(outside->Calculate(), 1);
    EXPECT_EQ(outside->GetDrawGuide(), 1);
    outside->PrepareDrawPath();
    EXPECT_GT(GuidePoints(*outside), 0);
    // The first bisector of the right angle runs at 45 degrees through the crossing.
    const LQPointF p = outside->GetResultPoint(0, 0), q = outside->GetResultPoint(0, 1);
    EXPECT_NEAR(std::fabs(q.X - p.X), std::fabs(q.Y - p.Y), 1e-3);
}

TEST_F(TwoLines, AngleDrawsTheArcsRedWithTheirMarks)
{
    auto* angle = Create<CGEOptionObjectAngle2Lines>(GEID_OPTION_ANGLE_2LINES);
    // Both lines are 36 long from the shared corner (2, 2), so their middles are 18 away, which
    // gives the radius. The far ends at 38 still fit the 40 by 40 surface.
    Feed(*angle, {{2, 2}, {38, 2}, {2, 2}, {2, 38}});
    ASSERT_EQ(angle->Calculate(), 1);
    angle->PrepareDrawPath();
    MemoryDc dc(40, 40);
    Render(*angle, dc);
    // The arc of radius 18 about (2, 2) passes the 45 degree point.
    const int x = static_cast<int>(2 + 18 * std::cos(std::numbers::pi / 4));
    // 2 + 18 * 0.7071 is 14.73, cut to 14. Searching the neighbouring pixels absorbs that
    // rounding, and x serves for both coordinates because the point lies on the diagonal.
    bool red = false;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            red = red || dc.At(x + dx, x + dy) == 0xFF0000u;
    EXPECT_TRUE(red);
}
