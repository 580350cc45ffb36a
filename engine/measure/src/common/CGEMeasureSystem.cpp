/*
 * Converts points and angles into the coordinate system of a measure's alignment or of the active
 * one, and finds the object manager that shows a measure.
 */
#include <gaugeengine/CGEMeasureSystem.h>

#include <gaugeengine/CGEAlignBase.h>
#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lqmath/CLQGeometryDatum.h>

namespace {

// A null measure, or an align ID that finds nothing, falls back to the active alignment. Callers
// dereference the result directly, so an active alignment must exist.
CGEAlignBase* systemOf(const CGEMeasureBase* measure)
{
    CGEAlignManager& aligns = GetGEAlignManager();
    CGEAlignBase* align = measure ? aligns.GetAlign(measure->GetAlignID()) : nullptr;
    return align ? align : aligns.GetActiveAlign();
}

} // namespace

// The transform works in place on the by-value copy, so the caller's point is unchanged.
LQPoint3D CGEMeasureSystem::ToMeasureSystem(const CGEMeasureBase& measure, LQPoint3D point)
{
    systemOf(&measure)->GetGeometryDatum().TransformPoint(point);
    return point;
}

double CGEMeasureSystem::ToMeasureSystem(const CGEMeasureBase& measure, double angle)
{
    systemOf(&measure)->GetGeometryDatum().TransformAngle(angle);
    return angle;
}

LQPoint3D CGEMeasureSystem::ToActiveSystem(LQPoint3D point)
{
    systemOf(nullptr)->GetGeometryDatum().TransformPoint(point);
    return point;
}

double CGEMeasureSystem::ToActiveSystem(double angle)
{
    systemOf(nullptr)->GetGeometryDatum().TransformAngle(angle);
    return angle;
}

// The global manager stands in when the measure has no shape or its shape belongs to no measure
// object manager.
CGEMeasureObjectManager* CGEMeasureSystem::GetMeasureView(const CGEMeasureBase& measure)
{
    CLQGraphicObjectBase* shape = measure.GetGraphicObject();
    if (auto* view = shape ? dynamic_cast<CGEMeasureObjectManager*>(shape->GetGraphicManager()) : nullptr)
        return view;
    return &GetGEMeasureObjectManager();
}
