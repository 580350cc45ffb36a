/*
 * Reduces a set of points to a single result point, either as one point computed from the whole
 * set or as the member with the largest or smallest X, Y, distance or angle. QueryCanConstruct
 * decides whether a selection fits, AddMeasures copies its coordinates into the device points and
 * closes the open-ended input, and Calculate works from those stored points and the option value.
 * Selection runs on coordinates converted to the measure system, while the stored result is the
 * unconverted device point.
 */
#include <gaugeengine/CGEConstructObjectPoint.h>

#include "GEConstructFrame.h"

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasureSystem.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/CGEResultPoint.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/Geometry3D.h>
#include <lqmath/GeometryConstruct.h>
#include <lqmath/GeometryFit.h>

#include <cmath>

namespace {

GEMeasureCreatorRegistration registration(GEID_CONSTRUCT_POINT, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEConstructObjectPoint(manager));
});

using O = CGEConstructObjectPoint;

// The criterion's value of a point in the construct's system; false when it has none (angle at origin).
bool criterion(unsigned long by, const LQPoint3D& p, double& value)
{
    // A value that matches no case gives false, so Calculate skips all points and ends in failure
    // instead of picking an arbitrary one.
    switch (by) {
    case O::kByX:
        value = p.X;
        return true;
    case O::kByY:
        value = p.Y;
        return true;
    case O::kByDistance:
        value = GetDistanceXY(LQPoint3D(0.0, 0.0, 0.0), p);
        return true;
    case O::kByAngle:
        return GetIntersectingAngleX(p, value) > 0;
    default:
        return false;
    }
}

} // namespace

CGEConstructObjectPoint::CGEConstructObjectPoint()
{
    SetShape(CLQGUID(GEID_CONSTRUCT_POINT));
    CGEConstructObjectPoint::Initialize();
}

CGEConstructObjectPoint::CGEConstructObjectPoint(CLQGraphicObjectManager* manager)
    : CGEMeasureObjectPoint(manager)
{
    SetShape(CLQGUID(GEID_CONSTRUCT_POINT));
    CGEConstructObjectPoint::Initialize();
}

CGEConstructObjectPoint::CGEConstructObjectPoint(CGEConstructObjectPoint& other)
    : CGEConstructObjectPoint(other.GetGraphicManager())
{
    // The delegated constructor has already set the shape and defaults, so the assignment
    // overwrites a fully initialised object.
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

int CGEConstructObjectPoint::Initialize()
{
    // With an empty result list the cast receives a null pointer and yields null, so SetUse is
    // skipped.
    if (auto* point = dynamic_cast<CGEResultPoint*>(GetResults().GetSize() > 0 ? GetResults()[0] : nullptr))
        point->SetUse(1, 1, 0);
    SetMultiModes(1);
    GEConstructFrame::Initialize(*this, GEID_CONSTRUCT_POINT, false);
    return 1;
}

int CGEConstructObjectPoint::QueryCanConstruct(CGEMeasurePtrArray& measures)
{
    // One polyline or polygon is enough because it supplies several vertices; a single point falls
    // through to the size test and is refused.
    if (measures.GetSize() == 1 && measures[0] &&
        (CGEHelper::IsPolylineObject(measures[0]) || CGEHelper::IsPolygonObject(measures[0])))
        return 1;
    if (measures.GetSize() < 2)
        return 0;
    for (CGEMeasureBase* m : measures)
        if (!m || !CGEHelper::IsPointObject(m))
            return 0;
    return 1;
}

void CGEConstructObjectPoint::AddMeasures(CGEMeasurePtrArray& measures)
{
    LQPoint3D p;
    if (measures.GetSize() == 1) {
        LQPoint3DArray points;
        // A polyline or polygon that yields no vertices adds nothing, and the IsFinished test
        // below then decides on failure.
        if (measures[0] && measures[0]->GetConstructPolyPoints(&points))
            for (INT_PTR i = 0; i < points.GetSize(); ++i)
                GEConstructFrame::AddPoint(*this, points[i]);
    } else {
        for (CGEMeasureBase* m : measures)
            if (m && m->GetConstructPoint(&p))
                GEConstructFrame::AddPoint(*this, p);
    }
    // The number of points is not fixed in advance, so the input has to be closed explicitly after
    // the last one is added.
    FinishMultiMode();
    if (!IsFinished())
        GEConstructFrame::Fail(*this);
}

int CGEConstructObjectPoint::Calculate()
{
    CGEMeasureBase::Calculate();
    CGEOptionDataBase* option = GetOptionData();
    LQPoint3DArray* group = GetDevicePointArray(-1);
    LQPoint3DArray points;
    // The array filled by PlanePoints is not read again; the call acts as a gate, and the choice
    // below is made on the raw group.
    if (!option || !group || !GEConstructFrame::PlanePoints(*this, -1, 1, points))
        return GEConstructFrame::Fail(*this);
    const unsigned long value = option->GetOption();
    if (value == kOptimum) {
        LQPoint3D p;
        if (GetPointFromMultiPoints(*group, p) < 1)
            return GEConstructFrame::Fail(*this);
        SetCalcFailed(0);
        AddResultPoint(p);
        return 1;
    }
    // The option combines a direction with a criterion. For example, kMinimum | kByX splits into
    // extreme = kMinimum and by = kByX. Having both directions set, or neither, fails.
    const unsigned long extreme = value & (kMaximum | kMinimum);
    const unsigned long by = value & ~(kMaximum | kMinimum);
    if (extreme != kMaximum && extreme != kMinimum)
        return GEConstructFrame::Fail(*this);
    int best = -1;
    double bestValue = 0.0;
    for (INT_PTR i = 0; i < group->GetSize(); ++i) {
        // In the system the results are given in: an id the manager no longer holds means the active one.
        const LQPoint3D p = CGEMeasureSystem::ToMeasureSystem(*this, (*group)[i]);
        double v = 0.0;
        if (!criterion(by, p, v))
            continue;
        // The first usable point is taken unconditionally, and the strict comparison keeps the
        // earliest of equal values. With kMaximum and kByX, X values 3, 7, 7 leave best at index
        // 1.
        if (best < 0 || (extreme == kMaximum ? v > bestValue : v < bestValue)) {
            best = static_cast<int>(i);
            bestValue = v;
        }
    }
    if (best < 0)
        return GEConstructFrame::Fail(*this);
    SetCalcFailed(0);
    // The index was kept rather than the converted point, so the result stays in the same
    // coordinates as the device points.
    AddResultPoint((*group)[best]);
    return 1;
}

CLQGraphicObjectBase* CGEConstructObjectPoint::GetClone() { return new CGEConstructObjectPoint(*this); }
