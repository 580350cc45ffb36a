/*
 * Builds a point at the centre of another measure. QueryCanConstruct accepts a selection in which
 * every measure can supply a centre, and AddMeasures feeds the centre of the first one to the
 * object as its point. The start-up code shared by the centre and mid point tools is defined here
 * as well.
 */
#include <gaugeengine/CGEConstructObjectCenterPoint.h>

#include "GEConstructFrame.h"

#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEResultPoint.h>
#include <gaugeengine/GEKindIDs.h>

namespace {

GEMeasureCreatorRegistration registration(GEID_CONSTRUCT_CENTER_POINT, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEConstructObjectCenterPoint(manager));
});

} // namespace

namespace GEConstructFrame {

// The centre and mid point start alike: X and Y shown, not Z; the names of the tool kept.
void InitializePointOfKind(CGEMeasureBase& construct, const GUID& kind)
{
    CGEResultPtrArray& results = construct.GetResults();
    // The display flags are set only if the first result exists and is a point result; with an
    // empty result list the cast receives null and the step is skipped.
    if (auto* point = dynamic_cast<CGEResultPoint*>(results.GetSize() > 0 ? results[0] : nullptr))
        point->SetUse(1, 1, 0);
    Initialize(construct, kind, true);
}

} // namespace GEConstructFrame

CGEConstructObjectCenterPoint::CGEConstructObjectCenterPoint()
{
    SetShape(CLQGUID(GEID_CONSTRUCT_CENTER_POINT));
    CGEConstructObjectCenterPoint::Initialize();
}

CGEConstructObjectCenterPoint::CGEConstructObjectCenterPoint(CLQGraphicObjectManager* manager)
    : CGEMeasureObjectPoint(manager)
{
    SetShape(CLQGUID(GEID_CONSTRUCT_CENTER_POINT));
    CGEConstructObjectCenterPoint::Initialize();
}

CGEConstructObjectCenterPoint::CGEConstructObjectCenterPoint(CGEConstructObjectCenterPoint& other)
    : CGEConstructObjectCenterPoint(other.GetGraphicManager())
{
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

int CGEConstructObjectCenterPoint::Initialize()
{
    GEConstructFrame::InitializePointOfKind(*this, GEID_CONSTRUCT_CENTER_POINT);
    return 1;
}

int CGEConstructObjectCenterPoint::QueryCanConstruct(CGEMeasurePtrArray& measures)
{
    if (measures.IsEmpty())
        return 0;
    // Passing null asks only whether a centre exists, without fetching it. One null entry or one
    // measure without a centre rejects the whole selection.
    for (CGEMeasureBase* m : measures)
        if (!m || !m->GetConstructCenterPoint(nullptr))
            return 0;
    return 1;
}

void CGEConstructObjectCenterPoint::AddMeasures(CGEMeasurePtrArray& measures)
{
    LQPoint3D centre;
    // One centre is enough: of three selected circles only the first gives the point. Without a
    // first measure, or when it yields no centre, nothing is added and the check below fails the
    // construct.
    if (CGEMeasureBase* first = GEConstructFrame::FirstMeasure(measures))
        if (first->GetConstructCenterPoint(&centre))
            GEConstructFrame::AddPoint(*this, centre);
    if (!IsFinished())
        GEConstructFrame::Fail(*this);
}

CLQGraphicObjectBase* CGEConstructObjectCenterPoint::GetClone()
{
    return new CGEConstructObjectCenterPoint(*this);
}
