/*
 * Checks how edit objects are made, stored and copied. The manager turns a kind into a shape with
 * its edit object but does not list it, so the caller owns the result until it is added. An array
 * of zones can be written to an archive element and read back as new objects, which the array's
 * user then has to delete. Since zones may belong to different managers, the order of the clean-up
 * matters.
 */
#include <gaugeengine/CGEEditObjectManager.h>

#include "EditZoneFixture.h"

#include <gaugeengine/CGEEditObjectArc.h>
#include <gaugeengine/CGEEditObjectCircle.h>
#include <gaugeengine/CGEEditObjectLine.h>
#include <gaugeengine/CGEEditPtrArray.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqdisplay/CLQGraphicObjectLine.h>

#include <lqdata/CLQArchiveElement.h>

#include <memory>

namespace {

using EditManager = EditZoneFixture;

TEST_F(EditManager, MakesTheFourEditKindsAndNothingElse)
{
    // For each kind the links are followed both ways, from shape to edit object and back, and to
    // the manager that made it.
    for (const GUID& kind : {GEID_EDIT_LINE, GEID_EDIT_CIRCLE, GEID_EDIT_ARC, GEID_EDIT_INPUT_POINT}) {
        std::unique_ptr<CLQGraphicObjectBase> shape(manager.CreateObject(CLQGUID(kind)));
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->GetShape(), CLQGUID(kind));
        EXPECT_EQ(shape->GetGraphicManager(), &manager);
        CGEEditBase* edit = manager.GetEdit(shape.get());
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->GetGraphicObject(), shape.get());
    }
    // Creating does not list: the four shapes above were owned and deleted by their pointers, and
    // the manager holds none.
    EXPECT_EQ(manager.GetObjectCount(1), 0);
    EXPECT_EQ(manager.CreateObject(CLQGUID(GEID_MEASURE_CIRCLE)), nullptr);
    EXPECT_EQ(manager.CreateEdit(CLQGUID(GEID_MEASURE_CIRCLE)), nullptr);
    CLQGraphicObjectLine plain;
    // An ordinary line shape has no edit object behind it, so the answer is null and not a wrong
    // cast.
    EXPECT_EQ(manager.GetEdit(&plain), nullptr);
}

TEST_F(EditManager, StoredZonesComeBackThroughTheProcessManager)
{
    CGEEditPtrArray zones;
    const std::vector<LQPoint3D> round = ring(LQPoint3D(0, 0, 0), 10, 11, 8, 0, 90);
    ASSERT_EQ(build(GEID_EDIT_ARC, roundRecord(LQPoint3D(0, 0, 0), 10.0, 300.0, -90.0), round), 1);
    // Moves the zone onto the fit through points of radius 10 and 11, so the stored numbers are
    // computed ones and not just the round values of the record.
    ASSERT_EQ(zone->ResetDefault(), 1);
    zones.Add(zone);
    CGEEditObjectManager second;
    auto* line = dynamic_cast<CGEEditObjectLine*>(second.CreateEdit(CLQGUID(GEID_EDIT_LINE)));
    // Creating alone leaves the line unlisted; from here on it belongs to the second manager.
    second.AddObject(line);
    CGEBestFitInfo record = lineRecord(LQPoint3D(0, 0, 0), LQPoint3D(10, 0, 0));
    line->SetBestFitInfo(&record);
    CGEDevicePointRefArray element;
    element.Add(CGEDevicePoint(LQPoint3D(0, 1, 0), 1));
    element.Add(CGEDevicePoint(LQPoint3D(10, 2, 0), 1));
    ASSERT_EQ(line->Calculate(element), 1);
    zones.Add(line);

    CLQArchiveElement stored;
    ASSERT_EQ(zones.Write(&stored), 1);
    CGEEditPtrArray back;
    ASSERT_EQ(back.Read(&stored), 1);
    ASSERT_EQ(back.GetSize(), 2);
    auto* arc = dynamic_cast<CGEEditObjectArc*>(back[0]);
    auto* written = dynamic_cast<CGEEditObjectArc*>(zone);
    ASSERT_NE(arc, nullptr);
    for (int i = 0; i < 2; ++i) {
        // Compared for equality and not within a tolerance: the archive has to keep doubles to the
        // last bit.
        EXPECT_EQ(arc->GetRadius(i), written->GetRadius(i));
        EXPECT_EQ(arc->GetStartAngle(i), written->GetStartAngle(i));
        EXPECT_EQ(arc->GetSweepAngle(i), written->GetSweepAngle(i));
        EXPECT_EQ(arc->GetDevicePoint(i).GetPoint(), written->GetDevicePoint(i).GetPoint());
    }
    auto* lineBack = dynamic_cast<CGEEditObjectLine*>(back[1]);
    ASSERT_NE(lineBack, nullptr);
    ASSERT_EQ(lineBack->GetDevicePointCount(), CGEEditObjectLine::kZonePoints);
    for (int i = 0; i < CGEEditObjectLine::kZonePoints; ++i)
        EXPECT_EQ(lineBack->GetDevicePoint(i).GetPoint(), line->GetDevicePoint(i).GetPoint());
    // The record is not stored.
    EXPECT_EQ(arc->GetBestFitInfo(), nullptr);
    // The objects in back were made by Read and have no other owner, so they are deleted. Those in
    // zones belong to the managers, so the array just lets go of them, and does so before the line
    // is destroyed below.
    back.DeleteAll();
    zones.RemoveAll();
    // The line and its input points are listed in the second manager, which leaves them to their owner.
    second.DeleteAllObjects();
}

TEST_F(EditManager, AClonedZoneIsAWholeCopy)
{
    ASSERT_EQ(
        build(GEID_EDIT_CIRCLE, roundRecord(LQPoint3D(5, 5, 0), 4.0), ring(LQPoint3D(5, 5, 0), 4, 4, 6)), 1);
    std::unique_ptr<CLQGraphicObjectBase> clone(zone->GetGraphicObject()->GetClone());
    auto* copy = dynamic_cast<CGEEditObjectCircle*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetShape(), CLQGUID(GEID_EDIT_CIRCLE));
    EXPECT_EQ(copy->GetGraphicManager(), &manager);
    EXPECT_EQ(copy->GetRadius(0), 4.0);
    ASSERT_NE(copy->GetBestFitInfo(), nullptr);
    // The copy needs a record of its own; with a shared one, a refit of either zone would change
    // the other.
    EXPECT_NE(copy->GetBestFitInfo(), zone->GetBestFitInfo());
    EXPECT_EQ(copy->GetDevicePoint(0).GetPoint(), LQPoint3D(5, 5, 0));
    EXPECT_NE(copy->GetPen1(), nullptr);
}

} // namespace
