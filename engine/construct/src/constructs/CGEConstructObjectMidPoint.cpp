/*
 * Builds a point halfway between two existing measures. QueryCanConstruct accepts the pair,
 * AddMeasures reduces each measure to one representative point, and Calculate takes the middle of
 * the two stored points.
 */
#include <gaugeengine/CGEConstructObjectMidPoint.h>

#include "GEConstructFrame.h"

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/GeometryConstruct.h>

namespace {

GEMeasureCreatorRegistration registration(GEID_CONSTRUCT_MID_POINT, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEConstructObjectMidPoint(manager));
});

} // namespace

CGEConstructObjectMidPoint::CGEConstructObjectMidPoint()
{
    SetShape(CLQGUID(GEID_CONSTRUCT_MID_POINT));
    CGEConstructObjectMidPoint::Initialize();
}

CGEConstructObjectMidPoint::CGEConstructObjectMidPoint(CLQGraphicObjectManager* manager)
    : CGEMeasureObjectPoint(manager)
{
    SetShape(CLQGUID(GEID_CONSTRUCT_MID_POINT));
    CGEConstructObjectMidPoint::Initialize();
}

CGEConstructObjectMidPoint::CGEConstructObjectMidPoint(CGEConstructObjectMidPoint& other)
    : CGEConstructObjectMidPoint(other.GetGraphicManager())
{
    // Comes after the delegated constructor, so the copied state replaces the defaults set by
    // Initialize.
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

int CGEConstructObjectMidPoint::Initialize()
{
    SetDeviceMinCount(2, 0);
    GEConstructFrame::InitializePointOfKind(*this, GEID_CONSTRUCT_MID_POINT);
    return 1;
}

int CGEConstructObjectMidPoint::QueryCanConstruct(CGEMeasurePtrArray& measures)
{
    if (measures.GetSize() != 2)
        return 0;
    for (CGEMeasureBase* m : measures) {
        if (!m)
            return 0;
        const GEObjectType type = CGEHelper::GetObjectType(m);
        // The range test depends on the order of the enum: GEOBJECT_DISTANCE_EX and every value
        // after it are refused.
        if (type == GEOBJECT_NONE || type == GEOBJECT_PLANE || type >= GEOBJECT_DISTANCE_EX)
            return 0;
    }
    return 1;
}

void CGEConstructObjectMidPoint::AddMeasures(CGEMeasurePtrArray& measures)
{
    // Null entries and types without a case add nothing, so the object can end up short of its two
    // points.
    for (CGEMeasureBase* m : measures) {
        if (!m)
            continue;
        LQPoint3D p;
        int found = 0;
        switch (CGEHelper::GetObjectType(m)) {
        case GEOBJECT_POINT:
            found = m->GetConstructPoint(&p);
            break;
        case GEOBJECT_LINE:
        case GEOBJECT_DISTANCE:
            // The factor 0.5 picks the middle of the segment; for ends at 0 and 10 that is 5.
            found = m->GetConstructSegmentPoint(&p, 0.5);
            break;
        case GEOBJECT_CIRCLE:
        case GEOBJECT_ELLIPSE:
        case GEOBJECT_RECTANGLE:
        case GEOBJECT_SLOT:
        case GEOBJECT_ARC:
        case GEOBJECT_POLYLINE:
        case GEOBJECT_POLYGON:
            found = m->GetConstructCenterPoint(&p);
            break;
        default:
            break;
        }
        // Once the object is finished, further measures are ignored instead of overfilling the
        // group.
        if (found && !IsFinished())
            GEConstructFrame::AddPoint(*this, p);
    }
    if (!IsFinished())
        GEConstructFrame::Fail(*this);
}

int CGEConstructObjectMidPoint::Calculate()
{
    CGEMeasureBase::Calculate();
    LQPoint3DArray* group = GetDevicePointArray(-1);
    LQPoint3DArray points;
    // Both the group and two usable points are required before the elements 0 and 1 are read
    // below.
    if (!group || !GEConstructFrame::PlanePoints(*this, -1, 2, points))
        return GEConstructFrame::Fail(*this);
    SetCalcFailed(0);
    // Takes the stored group points rather than the local array; (0,0,0) and (10,4,0) give
    // (5,2,0).
    AddResultPoint(GetMiddlePoint((*group)[0], (*group)[1]));
    return 1;
}

// Returns a new heap object, created through the copy constructor with the same graphic manager.
CLQGraphicObjectBase* CGEConstructObjectMidPoint::GetClone() { return new CGEConstructObjectMidPoint(*this); }
