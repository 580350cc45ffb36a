/*
 * Stateless helpers with which the zones fill and update their scene. SetInputPoints creates the
 * input points, GetIncludedPoints collects the ones a refit may use, and UpdateStatistics gives
 * them new projections and writes the deviations to the best-fit record. The loops over the
 * manager's object list begin at index 1, because index 0 is the zone itself. The geometry comes
 * in as a callback, so the same code serves zones of different form.
 */
#include "CGEEditZone.h"

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/CGEEditBase.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectPtrArray.h>

#include <lqmath/Geometry3D.h>
#include <lqmath/GeometryConstruct.h>

#include <lqdata/CLQGUID.h>

#include <cmath>

CLQGraphicObjectManager* CGEEditZone::GetManager(const CGEEditBase& zone)
{
    CLQGraphicObjectBase* shape = zone.GetGraphicObject();
    return shape ? shape->GetGraphicManager() : nullptr;
}

std::vector<CGEEditBase*> CGEEditZone::GetInputPoints(CLQGraphicObjectManager& manager)
{
    std::vector<CGEEditBase*> points;
    CLQGraphicObjectPtrArray& objects = manager.GetObjectList();
    // Null entries and objects that are not edits fail the cast and are left out, so a position in
    // the result need not equal the list index minus one.
    for (INT_PTR i = 1; i < objects.GetSize(); ++i)
        if (auto* edit = dynamic_cast<CGEEditBase*>(objects[i]))
            points.push_back(edit);
    return points;
}

LQPoint3DArray CGEEditZone::GetIncludedPoints(CLQGraphicObjectManager& manager)
{
    LQPoint3DArray included;
    // An edit without device points is passed over before point 0 is read.
    for (CGEEditBase* edit : GetInputPoints(manager))
        if (edit->GetDevicePointCount() > 0 && edit->GetDevicePoint(0).IsInclude())
            included.Add(edit->GetDevicePoint(0).GetPoint());
    return included;
}

void CGEEditZone::SetInputPoints(CLQGraphicObjectManager& manager, const CGEDevicePointRefArray& points,
                                 const std::function<LQPoint3D(const LQPoint3D&)>& project)
{
    // A second scene replaces the first instead of stacking another set of points onto it.
    std::vector<CLQGUID> old;
    // The IDs are gathered first and the objects deleted afterwards, because deleting during the
    // walk could shift the list under the index. Objects of other kinds stay.
    CLQGraphicObjectPtrArray& objects = manager.GetObjectList();
    for (INT_PTR i = 1; i < objects.GetSize(); ++i)
        if (objects[i] && objects[i]->GetShape() == CGEEditBase::EditInputPointKind())
            old.push_back(objects[i]->GetID());
    for (const CLQGUID& id : old)
        manager.DeleteObject(id);

    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        CLQGraphicObjectBase* shape = manager.CreateObject(CGEEditBase::EditInputPointKind());
        auto* edit = dynamic_cast<CGEEditBase*>(shape);
        // A shape that is not an edit was never given to the manager, so it is deleted here. The
        // loop goes on, and the scene may end up with fewer input points than the element has
        // points.
        if (!edit) {
            delete shape;
            continue;
        }
        CGEDevicePoint measured = points[i];
        const LQPoint3D projection = project(measured.GetPoint());
        edit->ResetDevicePoints();
        edit->AddDevicePoint(measured);
        edit->AddDevicePoint(projection);
        edit->SetInclude(measured.IsInclude());
        // The display points are derived from the device points, so this has to follow the two
        // AddDevicePoint calls. The object joins the manager only after it is complete.
        SetShapePoints(*edit);
        shape->SetFinished(1);
        manager.AddObject(shape);
    }
}

LQPoint3D CGEEditZone::ProjectOnCircle(const LQPoint3D& centre, double radius, const LQPoint3D& p)
{
    LQPoint3D first, second;
    // A point at the centre gives no direction for the line, so it takes the fallback below, as
    // does a failed intersection or a NaN distance. For centre (0, 0), radius 5 and p (6, 8) the
    // crossings (3, 4) and (-3, -4) lie 5 and 15 away, and the first is returned.
    if (GetDistanceXY(centre, p) > 0.0 &&
        GetIntersectingPointFromCircleLine(centre, radius, centre, p, first, second))
        return GetDistanceXY(first, p) < GetDistanceXY(second, p) ? first : second;
    return LQPoint3D(centre.X + radius, centre.Y, centre.Z);
}

void CGEEditZone::UpdateStatistics(CLQGraphicObjectManager& manager, CGEBestFitInfo& info,
                                   const std::function<double(const LQPoint3D&, LQPoint3D&)>& deviation)
{
    std::vector<double> deviations;
    for (CGEEditBase* edit : GetInputPoints(manager)) {
        // Without a device point 1 there is no projection to replace, and the point is left out of
        // the statistics too.
        if (edit->GetDevicePointCount() < 2)
            continue;
        LQPoint3D projection;
        deviations.push_back(deviation(edit->GetDevicePoint(0).GetPoint(), projection));
        edit->SetDevicePoint(CGEDevicePoint(projection, 1), 1);
        SetShapePoints(*edit);
    }
    // The maximum starts at 0, so the callback has to return deviations without sign. Deviations
    // of 1 and 3 give a maximum of 3, a mean of 2 and a sigma of 1; with no points at all, every
    // value written is 0.
    double largest = 0.0, sum = 0.0;
    for (double d : deviations) {
        largest = std::max(largest, d);
        sum += d;
    }
    double sigma = 0.0;
    if (!deviations.empty()) {
        const double mean = sum / static_cast<double>(deviations.size());
        double squares = 0.0;
        for (double d : deviations)
            squares += (d - mean) * (d - mean);
        sigma = std::sqrt(squares / static_cast<double>(deviations.size()));
    }
    info.SetDistanceMax(largest);
    info.SetDistanceSigma(sigma);
    info.SetDistance(largest);
}

void CGEEditZone::SetShapePoints(CGEEditBase& zone)
{
    CLQGraphicObjectBase* shape = zone.GetGraphicObject();
    if (!shape)
        return;
    LQPointFArray& points = shape->GetPointArray();
    // Emptied first, so repeated calls replace the points instead of appending, and shape point i
    // stays the copy of device point i.
    points.RemoveAll();
    for (int i = 0; i < zone.GetDevicePointCount(); ++i) {
        const LQPoint3D p = zone.GetDevicePoint(i).GetPoint();
        points.Add(LQPointF(static_cast<float>(p.X), static_cast<float>(p.Y)));
    }
}

double CGEEditZone::NormalizeAngle(double degrees)
{
    const double a = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input: 725 gives 5, while -90 stays -90 and becomes 270. A tiny
    // negative angle such as -1e-20 would round to exactly 360 when 360 is added, so that case
    // returns 0 and keeps the upper bound open.
    return a < 0.0 ? (a + 360.0 >= 360.0 ? 0.0 : a + 360.0) : a;
}
