/*
 * Places a circle of a given gauge diameter against two lines and reports its centre and radius.
 * AddMeasures stores the line points, and Calculate reads four of them, two per line, and takes
 * the diameter from the option data. If points, option or geometry do not fit, the object is
 * marked as failed.
 */
#include <gaugeengine/CGEConstructObjectGageCircle.h>

#include "GEConstructFrame.h"

#include <gaugeengine/CGEConstructObjectCircle.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataGage.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/GeometryConstruct.h>

#include <cmath>

namespace {

GEMeasureCreatorRegistration registration(GEID_CONSTRUCT_GAGE_CIRCLE, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEConstructObjectGageCircle(manager));
});

} // namespace

CGEConstructObjectGageCircle::CGEConstructObjectGageCircle()
{
    SetShape(CLQGUID(GEID_CONSTRUCT_GAGE_CIRCLE));
    CGEConstructObjectGageCircle::Initialize();
}

CGEConstructObjectGageCircle::CGEConstructObjectGageCircle(CLQGraphicObjectManager* manager)
    : CGEMeasureObjectCircle(manager)
{
    SetShape(CLQGUID(GEID_CONSTRUCT_GAGE_CIRCLE));
    CGEConstructObjectGageCircle::Initialize();
}

CGEConstructObjectGageCircle::CGEConstructObjectGageCircle(CGEConstructObjectGageCircle& other)
    : CGEConstructObjectGageCircle(other.GetGraphicManager())
{
    // Assigning through the graphic base brings over the other object's state after the defaults
    // have been set.
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

int CGEConstructObjectGageCircle::Initialize()
{
    CGEOptionDataGage record;
    SetOptionData(record);
    GEConstructFrame::Initialize(*this, GEID_CONSTRUCT_GAGE_CIRCLE, false);
    return 1;
}

void CGEConstructObjectGageCircle::AddMeasures(CGEMeasurePtrArray& measures)
{
    GEConstructFrame::AddLinePoints(*this, measures);
    // Two lines must have completed the object by now; a selection that gave too few points ends
    // as a failure.
    if (!IsFinished())
        GEConstructFrame::Fail(*this);
}

int CGEConstructObjectGageCircle::Calculate()
{
    CGEMeasureBase::Calculate();
    auto* option = dynamic_cast<CGEOptionDataGage*>(GetOptionData());
    LQPoint3DArray p;
    if (!option || !GEConstructFrame::PlanePoints(*this, 0, 4, p))
        return GEConstructFrame::Fail(*this);
    // The gauge distance is a diameter, so a distance of 10 gives a radius of 5.
    const double r = option->GetGageDistance() / 2.0;
    LQPoint3D centre;
    // An infinite or NaN radius is stopped before it reaches the geometry routine, whose result
    // must be positive to count.
    if (!std::isfinite(r) || GetGageCircleFrom2Lines(p[0], p[1], p[2], p[3], r, centre) <= 0)
        return GEConstructFrame::Fail(*this);
    SetCalcFailed(0);
    // The centre is added before the radius results are set, and both happen after the last check
    // that can fail.
    AddResultPoint(centre);
    CGEConstructObjectCircle::SetCircleResults(*this, r, LQSizeD(0.0, 0.0));
    return 1;
}

CLQGraphicObjectBase* CGEConstructObjectGageCircle::GetClone()
{
    return new CGEConstructObjectGageCircle(*this);
}
