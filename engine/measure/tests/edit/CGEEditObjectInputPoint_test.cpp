/*
 * Checks the small shape that stands for one measured point of an edit zone: its colour, its
 * picking and its storage. The fixture builds a circle zone from a record and a list of points,
 * and the zone makes one input point for each of them, in the same order. An input point holds two
 * device points, the measured one and its projection on the reference circle, and the include
 * state lives in the first. State, colours and drawing therefore have to agree after each
 * SetInclude.
 */
#include <gaugeengine/CGEEditObjectInputPoint.h>

#include "EditZoneFixture.h"

#include <gaugeengine/GEKindIDs.h>

#include <lqdisplay/CLQGraphicObjectFillProperty.h>

#include <lqdata/CLQArchiveElement.h>

#include <testsupport/MemoryDc.h>

#include <memory>

namespace {

struct InputPointTest : public EditZoneFixture
{
    // The input points of a circle zone about (50, 50) of radius 10 over the element's points.
    std::vector<CGEEditBase*> scene(const std::vector<LQPoint3D>& points)
    {
        // A fatal assertion cannot stand in a function that returns a value, so this one only
        // records the failure; the first test checks the count again.
        EXPECT_EQ(build(GEID_EDIT_CIRCLE, roundRecord(LQPoint3D(50, 50, 0), 10.0), points), 1);
        return inputs();
    }
    static CLQGraphicObjectFillProperty* style(CGEEditBase* point)
    {
        return dynamic_cast<CLQGraphicObjectFillProperty*>(point->GetGraphicObject()->GetObjectProperty());
    }
};

TEST_F(InputPointTest, IncludedPointsAreBlueAndExcludedOnesRed)
{
    const std::vector<CGEEditBase*> points =
        scene({LQPoint3D(60, 50, 0), LQPoint3D(50, 62, 0), LQPoint3D(40, 50, 0), LQPoint3D(50, 40, 0)});
    ASSERT_EQ(points.size(), 4u);
    CGEEditBase* p = points[0];
    // Switches off and on again, so a colour that changes in one direction only would show.
    for (int include : {1, 0, 1}) {
        p->SetInclude(include);
        EXPECT_EQ(p->IsInclude(), include);
        EXPECT_EQ(p->GetDevicePoint(0).IsInclude(), include);
        const Gdiplus::ARGB colour = include ? 0xFF0000FFu : 0xFFFF0000u;
        EXPECT_EQ(style(p)->GetLineColor().GetValue(), colour);
        EXPECT_EQ(style(p)->GetFillColor().GetValue(), colour);
    }
    // Drawn so: the circle about the point filled in the state's colour.
    for (int include : {1, 0}) {
        p->SetInclude(include);
        p->GetGraphicObject()->PrepareDrawPath();
        MemoryDc dc(100, 100);
        {
            // The Graphics object ends before the pixel is read, so its drawing has reached the
            // bitmap by then.
            Gdiplus::Graphics g(dc.dc);
            p->GetGraphicObject()->Draw(g, 1.0f);
        }
        EXPECT_EQ(dc.At(60, 50), include ? 0x0000FFu : 0xFF0000u);
    }
    // Device point 1 is the projection on the reference circle, the shape the same two points.
    EXPECT_EQ(points[1]->GetDevicePoint(1).GetPoint(), LQPoint3D(50, 60, 0));
    EXPECT_EQ(points[1]->GetGraphicObject()->GetPoint(1), LQPointF(50, 60));
    // Without device points there is no state to show.
    CGEEditObjectInputPoint empty(&manager);
    // The state is kept in device point 0, so without one the call has nothing to set and the
    // answer stays 0.
    empty.SetInclude(1);
    EXPECT_EQ(empty.IsInclude(), 0);
}

TEST_F(InputPointTest, ItIsPickedOnItsCircleOrLineAndNeverMoved)
{
    const std::vector<CGEEditBase*> points =
        scene({LQPoint3D(70, 50, 0), LQPoint3D(50, 62, 0), LQPoint3D(40, 50, 0), LQPoint3D(50, 40, 0)});
    CLQGraphicObjectBase* shape = points[0]->GetGraphicObject();
    // The display scale is 1 without a window: canvas pixels are image pixels.
    EXPECT_EQ(shape->HitTest(LQRectF(69, 49, 2, 2)), 1);
    // The point is at (70, 50) and its projection at (60, 50). This rectangle covers the middle of
    // the line between them; the next one lies 9 pixels above it and misses.
    EXPECT_EQ(shape->HitTest(LQRectF(64.5f, 49.5f, 1.0f, 1.0f)), 1);
    EXPECT_EQ(shape->HitTest(LQRectF(64.5f, 40.0f, 1.0f, 1.0f)), 0);
    shape->MoveOffset(LQPointF(5, 5));
    EXPECT_EQ(shape->GetPoint(0), LQPointF(70, 50));
    LQRectF bound;
    ASSERT_EQ(shape->GetBoundRect(bound, 0), 1);
    // Spans from the projection to the point. The line is level, so the height is 0.
    EXPECT_EQ(bound, LQRectF(60, 50, 10, 0));
}

TEST_F(InputPointTest, TheArchiveKeepsThePointsAndTheState)
{
    const std::vector<CGEEditBase*> points =
        scene({LQPoint3D(70, 50, 0), LQPoint3D(50, 62, 0), LQPoint3D(40, 50, 0), LQPoint3D(50, 40, 0)});
    points[0]->SetInclude(0);
    CLQArchiveElement element;
    ASSERT_EQ(points[0]->GetGraphicObject()->Write(&element), 1);
    // The new object has no device points yet; both points and the state below come from the
    // archive.
    std::unique_ptr<CGEEditBase> back(GetGEEditObjectManager().CreateEdit(CGEEditBase::EditInputPointKind()));
    ASSERT_EQ(back->GetGraphicObject()->Read(&element), 1);
    ASSERT_EQ(back->GetDevicePointCount(), 2);
    EXPECT_EQ(back->GetDevicePoint(0).GetPoint(), LQPoint3D(70, 50, 0));
    EXPECT_EQ(back->GetDevicePoint(1).GetPoint(), LQPoint3D(60, 50, 0));
    EXPECT_EQ(back->IsInclude(), 0);
    EXPECT_EQ(style(back.get())->GetLineColor().GetValue(), 0xFFFF0000u);
    // A clone is a whole copy.
    std::unique_ptr<CLQGraphicObjectBase> clone(points[1]->GetGraphicObject()->GetClone());
    // The clone is owned by the pointer above. The manager merely finds the edit object that
    // belongs to the shape.
    CGEEditBase* copy = manager.GetEdit(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetGraphicObject(), clone.get());
    EXPECT_EQ(copy->GetDevicePoint(1).GetPoint(), LQPoint3D(50, 60, 0));
    // Another kind's element lacks the child.
    CLQArchiveElement zoneElement;
    zone->GetGraphicObject()->Write(&zoneElement);
    CGEEditObjectInputPoint wrong;
    // Read has to report the missing child with 0 instead of leaving an empty point that looks
    // valid.
    EXPECT_EQ(wrong.Read(&zoneElement), 0);
}

} // namespace
