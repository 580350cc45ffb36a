/*
 * Checks how an arc grows into a full circle and which pivots it hands to dimension annotations.
 * The tests share one half circle, entered as three points, marked finished and turned into a path
 * by PrepareDrawPath. Whether the circle joins that path depends on the HasCircleInfo override or
 * on annotations nested under the arc in a manager, so the path is prepared again after either
 * changes. Hits, bounds, drawn pixels and dimension records are then compared with values worked
 * out from centre (50, 50) and radius 40.
 */
#include <lqdisplay/CLQGraphicObjectArc.h>

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQDIMObjectBase.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectLineProperty.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <testsupport/MemoryDc.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

namespace {

// The upper half of the circle about (50, 50) of radius 40, from (10, 50) over (50, 10) to (90, 50).
struct Arc : CLQGraphicObjectArc
{
    // Returned by HasCircleInfo: 1 adds the whole circle to the path, 0 leaves the arc alone. A
    // change shows only after PrepareDrawPath runs again.
    int circleInfo = 0;
    Arc()
    {
        for (const LQPointF p : {LQPointF(10, 50), LQPointF(50, 10), LQPointF(90, 50)})
            AddPoint_Manual(p);
        SetFinished(1);
        PrepareDrawPath();
    }
    int HasCircleInfo() override { return circleInfo; }
    // Counts the separate figures in the prepared path, which tells the arc alone (1) from the arc
    // plus its circle (2).
    int Subpaths() { return Gdiplus::GraphicsPathIterator(m_figurePath).GetSubpathCount(); }
};

TEST(CLQGraphicObjectArc, WithACircleDimensionTheFullCircleShowsDashedAndHits)
{
    lqtest::TestApp();
    Arc arc;
    arc.GetObjectProperty()->SetLineColor(Gdiplus::Color(255, 255, 0, 0));
    EXPECT_EQ(arc.GetShape(), CLQGUID(LQGUID_GRAPHIC_ARC));
    ASSERT_NE(dynamic_cast<CLQGraphicObjectLineProperty*>(arc.GetObjectProperty()), nullptr);
    const LQRectF lowerHalf(45, 85, 10, 10); // around (50, 90)
    const LQRectF upperHalf(45, 5, 10, 10);  // around (50, 10)
    LQRectF bounds;
    for (const int info : {0, 1}) {
        arc.circleInfo = info;
        arc.PrepareDrawPath();
        EXPECT_EQ(arc.Subpaths(), 1 + info);
        EXPECT_EQ(arc.HitTest(upperHalf), 1) << info;
        EXPECT_EQ(arc.HitTest(lowerHalf), info) << info;
        ASSERT_EQ(arc.GetBoundRect(bounds, 0), 1);
        // The half circle ends at its centre line, y = 50, while the full circle reaches 50 + 40 =
        // 90. The tolerance leaves room for curve approximation.
        EXPECT_NEAR(bounds.Y + bounds.Height, info ? 90.0f : 50.0f, 0.6f) << info;

        MemoryDc mem(100, 100);
        {
            // The inner scope ends the Graphics before the pixels are read from the same DC.
            Gdiplus::Graphics g(mem.dc);
            arc.Draw(g, 1.0f);
        }
        // The lower half is drawn only with the circle, and dashed: along it some pixels stay empty.
        int drawn = 0, empty = 0;
        for (int x = 30; x <= 70; ++x) {
            // Row of the lower half at this column, rounded: x = 50 gives 90, x = 30 gives 50 +
            // 34.64, so 85.
            const int y = static_cast<int>(50 + std::sqrt(1600.0 - (x - 50) * (x - 50)) + 0.5);
            bool ink = false;
            // One row of slack either way absorbs rounding; a column counts as empty only if all
            // three pixels are zero.
            for (int dy = -1; dy <= 1; ++dy)
                ink = ink || mem.At(x, y + dy) != 0;
            (ink ? drawn : empty) += 1;
        }
        if (info) {
            EXPECT_GT(drawn, 10);
            EXPECT_GT(empty, 3);
        } else {
            EXPECT_EQ(drawn, 0);
        }
    }
}

TEST(CLQGraphicObjectArc, NestedAnnotationsDecideTheFullCircle)
{
    lqtest::TestApp();
    struct Case
    {
        GUID kind;
        LQDIMStyle style;
        int circle;
    };
    // Radius and diameter styles bring in the circle. The third case has the same kind as the
    // first but another style, so the kind alone does not decide.
    const Case cases[] = {{LQGUID_DIM_RADIUS, LQDIM_RADIUS, 1},
                          {LQGUID_DIM_DIAMETER, LQDIM_DIAMETER, 1},
                          {LQGUID_DIM_RADIUS, LQDIM_RADIUS_TO_CENTER, 0},
                          {LQGUID_DIM_ANGLE, LQDIM_ARC_ANGLE, 0}};
    for (const Case& c : cases) {
        CLQGraphicObjectManager manager;
        auto* arc = static_cast<CLQGraphicObjectArc*>(manager.CreateObject(LQGUID_GRAPHIC_ARC));
        for (const LQPointF p : {LQPointF(10, 50), LQPointF(50, 10), LQPointF(90, 50)})
            arc->AddPoint_Manual(p);
        arc->SetFinished(1);
        manager.AddObject(arc);
        CLQDIMBaseData data(c.style, 30.0f, 45.0f);
        CLQDIMObjectBase* annotation = manager.CreateDIMObject(arc, c.kind, data);
        ASSERT_NE(annotation, nullptr) << c.style;
        // The annotation was nested after the arc was added, so the path has to be rebuilt before
        // the hit test can see the circle.
        arc->PrepareDrawPath();
        EXPECT_EQ(arc->HitTest(LQRectF(45, 85, 10, 10)), c.circle) << c.style;
        // Asked for one of its annotations, the arc starts from that annotation's record.
        CLQDIMBaseData asked(LQDIM_LENGTH_X, 0.0f, 0.0f);
        // The record goes in with a length style and comes back with the annotation's own style
        // and angle.
        EXPECT_EQ(arc->GetDIMData(asked, annotation->GetID()), 1) << c.style;
        EXPECT_EQ(asked.GetStyle(), c.style);
        EXPECT_FLOAT_EQ(asked.GetAngle(), annotation->GetDIMData().GetAngle());
        manager.RemoveAll();
    }
}

TEST(CLQGraphicObjectArc, DimensionPivotsFromTheArc)
{
    Arc arc;
    CLQDIMBaseData radius(LQDIM_RADIUS, 0.0f, 0.0f);
    ASSERT_EQ(arc.GetDIMData(radius, CLQGUID()), 1);
    EXPECT_NEAR(radius.GetPivotPoints()[0].X, 50.0f, 1e-3);
    EXPECT_NEAR(radius.GetPivotPoints()[0].Y, 50.0f, 1e-3);
    EXPECT_NEAR(radius.GetPivotLength(), 40.0f, 1e-3);

    CLQDIMBaseData angle(LQDIM_ARC_ANGLE, 0.0f, 0.0f);
    ASSERT_EQ(arc.GetDIMData(angle, CLQGUID()), 1);
    ASSERT_EQ(angle.GetPivotPoints().GetSize(), 2);
    // The second pivot is not a position on the arc: its X holds the radius, 40.
    EXPECT_NEAR(angle.GetPivotPoints()[1].X, 40.0f, 1e-3);
    EXPECT_NEAR(angle.GetPivotAngle(), 180.0f, 1e-3); // starts at (10, 50)
    // Only the size of the sweep is checked; its sign, the direction, is left open.
    EXPECT_NEAR(std::fabs(angle.GetAngle()), 180.0f, 1e-3);

    struct Case
    {
        LQDIMStyle style;
        LQPointF at;
    };
    for (const Case c : {Case{LQDIM_TEXT_ARC_START, {10, 50}}, Case{LQDIM_TEXT_ARC_END, {90, 50}}}) {
        CLQDIMBaseData end(c.style, 0.0f, 0.0f);
        ASSERT_EQ(arc.GetDIMData(end, CLQGUID()), 1);
        EXPECT_NEAR(end.GetPivotPoints()[0].X, c.at.X, 1e-3);
        EXPECT_NEAR(end.GetPivotPoints()[0].Y, c.at.Y, 1e-3);
        EXPECT_FLOAT_EQ(end.GetPivotLength(), 20.0f);
    }
    CLQDIMBaseData other(LQDIM_LENGTH_X, 0.0f, 0.0f);
    // A length style has no pivots on an arc, so without a matching annotation the request is
    // answered with 0.
    EXPECT_EQ(arc.GetDIMData(other, CLQGUID()), 0);
}

} // namespace
