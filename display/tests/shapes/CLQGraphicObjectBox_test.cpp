/*
 * Tests the box from its creation by two clicks through resizing and rotating to dimension pivots
 * and cursors. The Box helper repeats the user's steps, using the handle that the first click
 * selects, and its Drag turns a target position into the offset the shape expects. A box keeps
 * four corners in order around the outline, with handles 0 to 3 on the corners, 4 to 7 on the
 * sides and 8 for rotation. Resizing must keep its angles right.
 */
#include <lqdisplay/CLQGraphicObjectBox.h>

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectFillProperty.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQDisplayResources.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <testsupport/TestApp.h>

#include <mfcwnd/Cursor.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

struct Box : CLQGraphicObjectBox
{
    using CLQGraphicObjectBase::GetSelectedControlHandle;
    using CLQGraphicObjectBox::GetControlHandlePoint;
    // Click at a, drag the corner to b, click.
    Box(LQPointF a, LQPointF b)
    {
        AddPoint(a);
        // The first click has just selected the corner to drag. That selection is static, so it
        // has to be read before another object changes it.
        MoveControlHandleOffset(GetSelectedControlHandle(), LQPointF(b.X - a.X, b.Y - a.Y));
        AddPoint(b);
    }
    LQPointF Handle(int i)
    {
        // The preset (-1, -1) stays visible if the handle index gets no answer.
        LQPointF p(-1, -1);
        GetControlHandlePoint(i, p, nullptr);
        return p;
    }
    void Drag(int handle, LQPointF to)
    {
        const LQPointF from = Handle(handle);
        MoveControlHandleOffset(handle, LQPointF(to.X - from.X, to.Y - from.Y));
    }
};

// Scalar product of the two sides that meet at o; it is zero when they form a right angle.
float dot(LQPointF o, LQPointF a, LQPointF b)
{
    return (a.X - o.X) * (b.X - o.X) + (a.Y - o.Y) * (b.Y - o.Y);
}

TEST(CLQGraphicObjectBox, TwoCornersAndAxisParallelResizing)
{
    Box box(LQPointF(10, 10), LQPointF(50, 30));
    ASSERT_EQ(box.IsFinished(), 1);
    EXPECT_EQ(box.GetShape(), CLQGUID(LQGUID_GRAPHIC_BOX));
    EXPECT_EQ(box.GetControlHandleCount(), 9);
    ASSERT_EQ(box.GetPointCount(), 4);
    const LQPointF corners[4] = {{10, 10}, {50, 10}, {50, 30}, {10, 30}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(box.GetPoint(i), corners[i]) << i;
    EXPECT_EQ(box.Handle(5), LQPointF(30, 30));
    EXPECT_EQ(box.Handle(7), LQPointF(10, 20));

    // A side handle moves only across its side: y goes from 30 to 40, and the 3 units in x are
    // ignored.
    box.Drag(5, LQPointF(33, 40));
    EXPECT_EQ(box.GetPoint(2), LQPointF(50, 40));
    EXPECT_EQ(box.GetPoint(3), LQPointF(10, 40));
    EXPECT_EQ(box.GetPoint(0), LQPointF(10, 10));
    // The corner opposite, (50, 40), stays put while the two neighbours each take one coordinate:
    // (50, 5) and (0, 40).
    box.Drag(0, LQPointF(0, 5));
    const LQPointF moved[4] = {{0, 5}, {50, 5}, {50, 40}, {0, 40}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(box.GetPoint(i), moved[i]) << i;
}

TEST(CLQGraphicObjectBox, DegenerateClicksAreIgnored)
{
    CLQGraphicObjectBox flat;
    flat.AddPoint(LQPointF(10, 10));
    flat.AddPoint(LQPointF(10, 30)); // no width
    EXPECT_EQ(flat.IsFinished(), 0);
    // The first corner (10, 10) survives the refused clicks, so the last click still completes a
    // box of 30 by 20.
    flat.AddPoint(LQPointF(40, 10)); // no height
    EXPECT_EQ(flat.IsFinished(), 0);
    flat.AddPoint(LQPointF(40, 30));
    EXPECT_EQ(flat.IsFinished(), 1);
}

TEST(CLQGraphicObjectBox, RotatedBoxKeepsRightAnglesWhenResized)
{
    Box box(LQPointF(0, 0), LQPointF(40, 20));
    const LQPointF handle = box.Handle(8);
    EXPECT_EQ(handle, LQPointF(20, -20)); // 20 off the middle of the top side
    // A quarter turn about the centre (20, 10).
    box.Drag(8, LQPointF(50, 10));
    // From straight above the centre to its right is a quarter turn. Corner 0 lies at (-20, -10)
    // from the centre and turns to (10, -20), which gives (30, -10).
    EXPECT_NEAR(box.GetPoint(0).X, 30.0f, 1e-4);
    EXPECT_NEAR(box.GetPoint(0).Y, -10.0f, 1e-4);
    for (const int handleIndex : {4, 3, 0}) {
        // The offset (7, 3) runs parallel to no side of the turned box, so moving a corner without
        // projecting onto the sides would skew it.
        box.Drag(handleIndex, LQPointF(box.Handle(handleIndex).X + 7, box.Handle(handleIndex).Y + 3));
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(dot(box.GetPoint(i), box.GetPoint((i + 1) % 4), box.GetPoint((i + 3) % 4)), 0.0f,
                        1e-2)
                << handleIndex << " corner " << i;
    }
}

TEST(CLQGraphicObjectBox, DimensionPivotsOnTheCorners)
{
    Box box(LQPointF(0, 0), LQPointF(40, 20));
    struct Case
    {
        LQDIMStyle style;
        float length;
    };
    for (const Case c : {Case{LQDIM_LABEL_CENTER, 10.0f * std::sqrt(2.0f)},
                         Case{LQDIM_LENGTH_FIRST_SIDE, -1.0f}, Case{LQDIM_TEXT_SIDE, 4.0f}}) {
        CLQDIMBaseData data(c.style, 0.0f, 0.0f);
        // The preset -1 shows which styles set a length: the first-side style leaves it untouched,
        // the other two overwrite it.
        data.SetPivotLength(-1.0f);
        ASSERT_EQ(box.GetDIMData(data, CLQGUID()), 1) << c.style;
        ASSERT_EQ(data.GetPivotPoints().GetSize(), 4);
        EXPECT_EQ(data.GetPivotPoints()[2], LQPointF(40, 20));
        EXPECT_NEAR(data.GetPivotLength(), c.length, 1e-4) << c.style;
    }
    CLQDIMBaseData radius(LQDIM_RADIUS, 0.0f, 0.0f);
    EXPECT_EQ(box.GetDIMData(radius, CLQGUID()), 0);
}

TEST(CLQGraphicObjectBox, CursorsOverTheHandles)
{
    lqtest::TestApp();
    CLQGraphicObjectManager manager;
    std::unique_ptr<CLQGraphicObjectBase> made(manager.CreateObject(LQGUID_GRAPHIC_BOX));
    ASSERT_NE(dynamic_cast<CLQGraphicObjectBox*>(made.get()), nullptr);
    // The new object has no points yet, so it answers with the cursor for creating a rectangle
    // rather than one for a handle.
    made->OnSetCursor(LQPointF(0, 0));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_LQ_CREATE_RECTANGLE));
    Box box(LQPointF(0, 0), LQPointF(40, 20));
    struct Case
    {
        LQPointF at;
        UINT cursor;
    };
    // Positions on the 40 by 20 box: right side, bottom side, two corners on different diagonals,
    // and the rotation handle 20 above the top side.
    for (const Case c :
         {Case{{40, 10}, IDC_LQ_SIZE_WE}, Case{{20, 20}, IDC_LQ_SIZE_NS}, Case{{40, 20}, IDC_LQ_SIZE_NWSE},
          Case{{40, 0}, IDC_LQ_SIZE_NESW}, Case{{20, -20}, IDC_LQ_SELECT_ROTATE}}) {
        EXPECT_EQ(box.OnSetCursor(c.at), 1);
        EXPECT_EQ(GetCursor(), LoadCursor(nullptr, c.cursor)) << c.at.X << ", " << c.at.Y;
    }
}

} // namespace
