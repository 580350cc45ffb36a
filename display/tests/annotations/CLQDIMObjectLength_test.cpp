/*
 * Checks the length annotation both attached to a line and standing alone. The fixture lets the
 * manager create the annotation on the line, which supplies the pivots and nests it there; moving
 * or reshaping the line then lays the annotation out again, while dragging a handle changes only
 * the stand-off. The standalone tests feed records straight to SetDIMData to see which pivots each
 * style needs and which way it stands off. Y runs downwards, so negative Y lies above the line.
 */
#include <lqdisplay/CLQDIMObjectLength.h>

#include <lqdisplay/CLQGraphicObjectLine.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

namespace {

// A manager holding a line from a to b with a style-51 length annotation of stand-off 20 on it.
struct LengthOnLine : ::testing::Test
{
    void SetUp() override
    {
        lqtest::TestApp();
        // The tests never delete the line or the annotation; TearDown empties the manager that
        // holds them.
        line = new CLQGraphicObjectLine(&manager);
        line->AddPoint(LQPointF(0, 0));
        line->AddPoint(LQPointF(100, 0));
        manager.AddObject(line);
        CLQDIMBaseData data(LQDIM_LENGTH_ALIGNED, 20.0f, 0.0f);
        // The record has no pivots yet: they come from the line passed in. A null result survives
        // the static_cast as null, so the check below still catches it.
        length = static_cast<CLQDIMObjectLength*>(manager.CreateDIMObject(line, LQGUID_DIM_LENGTH, data));
        ASSERT_NE(length, nullptr);
    }
    void TearDown() override { manager.RemoveAll(); }

    CLQGraphicObjectManager manager;
    CLQGraphicObjectLine* line = nullptr;
    CLQDIMObjectLength* length = nullptr;
};

TEST_F(LengthOnLine, LaysOutBesideTheLineAndNestsInIt)
{
    EXPECT_EQ(length->IsFinished(), 1);
    EXPECT_EQ(length->GetParentID(), line->GetID());
    EXPECT_EQ(length->GetNestedIndex(), 0);
    ASSERT_EQ(line->GetNestedObjects().GetCount(), 1);
    EXPECT_EQ(line->GetNestedObjects()[0], length);
    EXPECT_EQ(manager.GetDIMObject(length), length);
    // The lookup finds annotations only; the line's own ID gives null.
    EXPECT_EQ(manager.GetDIMObject(line), nullptr);
    // -90 degrees points up, which puts the stand-off of 20 at y = -20.
    EXPECT_FLOAT_EQ(length->GetDIMData().GetPivotAngle(), -90.0f);
    ASSERT_EQ(length->GetPointCount(), 10);
    // The dimension line on y = -20, the extension lines 16 beyond it.
    EXPECT_EQ(length->GetPoint(2), LQPointF(0, -20));
    EXPECT_EQ(length->GetPoint(3), LQPointF(100, -20));
    EXPECT_EQ(length->GetPoint(4), LQPointF(0, -36));
    EXPECT_EQ(length->GetPoint(5), LQPointF(100, -36));
    // The text anchor lies halfway along the line, x = 50, and halfway between the dimension line
    // and the extension ends: (-20 - 36) / 2 = -28.
    EXPECT_EQ(length->GetPoint(9), LQPointF(50, -28));
    EXPECT_EQ(length->GetControlHandleCount(), 2);
}

TEST_F(LengthOnLine, HandleDragsChangeTheStandOffButNeverCrossTheLine)
{
    length->MoveControlHandleOffset(0, LQPointF(3, 30)); // past the line to y = 10
    // The drag is refused as a whole, not cut short at the line, so the width stays 20 and not 0.
    EXPECT_FLOAT_EQ(length->GetDIMData().GetLength().Width, 20.0f);
    EXPECT_EQ(length->GetPoint(2), LQPointF(0, -20));
    length->MoveControlHandleOffset(1, LQPointF(7, -10)); // along the extension line only
    // The sideways 7 is dropped and the upward 10 is added: 20 + 10 = 30. Either handle moves both
    // ends of the dimension line.
    EXPECT_FLOAT_EQ(length->GetDIMData().GetLength().Width, 30.0f);
    EXPECT_EQ(length->GetPoint(2), LQPointF(0, -30));
    EXPECT_EQ(length->GetPoint(3), LQPointF(100, -30));
}

TEST_F(LengthOnLine, FollowsItsShapeKeepingLengthAndAngle)
{
    // Widens the stand-off to 30 first, so the checks below can tell a kept length from the
    // initial 20.
    length->MoveControlHandleOffset(0, LQPointF(0, -10));
    line->MoveOffset(LQPointF(5, 7));
    EXPECT_EQ(length->GetPoint(0), LQPointF(5, 7));
    // The line now lies on y = 7, and 7 - 30 = -23.
    EXPECT_EQ(length->GetPoint(2), LQPointF(5, -23));
    // Reshaping re-lays it out from the shape's new pivots.
    line->MoveControlHandleOffset(1, LQPointF(0, 100));
    EXPECT_FLOAT_EQ(length->GetDIMData().GetLength().Width, 30.0f);
    EXPECT_FLOAT_EQ(length->GetDIMData().GetAngle(), 0.0f);
    // The line's second end went from (105, 7) down by 100, and the annotation's second point went
    // with it.
    EXPECT_EQ(length->GetPoint(1), LQPointF(105, 107));
    // An annotation is never dragged on its own.
    length->MoveOffset(LQPointF(50, 50));
    EXPECT_EQ(length->GetPoint(0), LQPointF(5, 7));
}

TEST_F(LengthOnLine, WithoutTextOnlyTheLinesAreHit)
{
    // Covers y from -45 to -35 around x = 50: clear of the dimension line at -20 and of the
    // extension lines at x = 0 and x = 100, so only text can be hit there.
    const LQRectF onText(45, -45, 10, 10);   // over the middle, above the arrows
    const LQRectF onLine(20, -25, 10, 10);   // on the dimension line
    const LQRectF farAway(300, 300, 10, 10); // nothing
    EXPECT_TRUE(length->HitTest(onLine));
    EXPECT_FALSE(length->HitTest(onText));
    LQRectF bare;
    ASSERT_TRUE(length->GetBoundRect(bare, 0));

    CLQStringArray infos;
    infos.Add(CString("L = 100.0"));
    // A copy of the current record keeps the line's pivots; a new record would have none and leave
    // no figure.
    CLQDIMBaseData data(length->GetDIMData());
    data.SetInfos(infos);
    length->SetDIMData(data);
    EXPECT_TRUE(length->HitTest(onText));
    EXPECT_FALSE(length->HitTest(farAway));
    LQRectF withText;
    ASSERT_TRUE(length->GetBoundRect(withText, 0));
    EXPECT_LT(withText.Y, bare.Y); // the text stands above the extension lines' ends

    // Emptying the list changes this copy only; the annotation follows when the record is set
    // again.
    data.GetInfos().RemoveAll();
    length->SetDIMData(data);
    EXPECT_FALSE(length->HitTest(onText));
    EXPECT_TRUE(length->HitTest(onLine));
}

// A record the object cannot draw must leave it empty, without points or hits. The three cases are
// a style of another annotation, one pivot where the aligned style needs two, and three where a
// side style needs all four corners.
TEST(CLQDIMObjectLength, RecordsOfOtherStylesOrTooFewPivotsLeaveNoFigure)
{
    lqtest::TestApp();
    struct Case
    {
        LQDIMStyle style;
        int pivots;
    };
    for (const Case c :
         {Case{LQDIM_RADIUS, 2}, Case{LQDIM_LENGTH_ALIGNED, 1}, Case{LQDIM_LENGTH_FIRST_SIDE, 3}}) {
        CLQDIMObjectLength length;
        CLQDIMBaseData data(c.style, 10.0f, 0.0f);
        LQPointFArray pivots;
        for (int i = 0; i < c.pivots; ++i)
            pivots.Add(LQPointF(10.0f * i, 5.0f * i));
        data.SetPivotData(pivots, 0.0f, -90.0f);
        length.SetDIMData(data);
        EXPECT_EQ(length.GetPointCount(), 0) << c.style;
        // The rectangle surrounds the first pivot (0, 0), so a leftover line starting there would
        // be hit.
        EXPECT_FALSE(length.HitTest(LQRectF(-5, -5, 10, 10))) << c.style;
    }
}

// The corners form a rectangle centred on (20, 10). The first side is the lower edge, y = 20, and
// stands off to 20 + 10 = 30; the second is the right edge, x = 40, and stands off to 50.
TEST(CLQDIMObjectLength, SidesOfFourCornersStandOffOutwards)
{
    lqtest::TestApp();
    LQPointFArray corners;
    for (const LQPointF& p : {LQPointF(0, 0), LQPointF(40, 0), LQPointF(40, 20), LQPointF(0, 20)})
        corners.Add(p);
    struct Case
    {
        LQDIMStyle style;
        LQPointF a, b, standOff; // measured ends and where the dimension line's first end lands
    };
    for (const Case c : {Case{LQDIM_LENGTH_FIRST_SIDE, {0, 20}, {40, 20}, {0, 30}},
                         Case{LQDIM_LENGTH_SECOND_SIDE, {40, 0}, {40, 20}, {50, 0}}}) {
        CLQDIMObjectLength length;
        CLQDIMBaseData data(c.style, 10.0f, 0.0f);
        // The pivot angle is 0 for both styles although they stand off in different directions, so
        // the direction has to come from the corners.
        data.SetPivotData(corners, 0.0f, 0.0f);
        length.SetDIMData(data);
        ASSERT_EQ(length.GetPointCount(), 10) << c.style;
        EXPECT_EQ(length.GetPoint(0), c.a) << c.style;
        EXPECT_EQ(length.GetPoint(1), c.b) << c.style;
        // The stand-off is compared with a tolerance for float rounding, the measured corners
        // above exactly.
        EXPECT_NEAR(length.GetPoint(2).X, c.standOff.X, 1e-4) << c.style;
        EXPECT_NEAR(length.GetPoint(2).Y, c.standOff.Y, 1e-4) << c.style;
    }
}

} // namespace
