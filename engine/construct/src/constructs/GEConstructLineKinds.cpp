#include "GEConstructLineKinds.h"

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureDIMGroups.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasureObjectPropertyManager.h>
#include <gaugeengine/CGEMeasureSystem.h>
#include <gaugeengine/GEDXF.h>

#include <lqdisplay/CLQDXFEntity.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectLineProperty.h>
#include <lqmath/GeometryIntersect.h>

#include <algorithm>

namespace GEConstructLineKinds {

namespace {
// 64 in each 16-bit half: the arrow heads at both ends.
constexpr int kArrowBothEnds = 4194368;
} // namespace

void InitializeShape(CLQGraphicObjectBase& shape, bool dashed, bool arrows)
{
    shape.SetControlHandleCount(0);
    if (auto* line = dynamic_cast<CLQGraphicObjectLineProperty*>(shape.GetObjectProperty())) {
        if (dashed)
            line->SetDashStyle(static_cast<LQDashStyle>(1));
        if (arrows)
            line->SetArrowStyle(static_cast<LQArrowStyle>(kArrowBothEnds));
    }
    SetMeasureSelectionStyle(shape.GetObjectProperty());
}

void ResetDrawPoints(CGEMeasureBase& measure, int count)
{
    CLQGraphicObjectBase* shape = measure.GetGraphicObject();
    if (!shape)
        return;
    shape->ResetPoints();
    LQPoint3DArray points;
    for (int i = 0; i < std::min(count, measure.GetResultPointCount()); ++i)
        points.Add(measure.GetResultPoint(i));
    auto* view = dynamic_cast<CGEMeasureObjectManager*>(shape->GetGraphicManager());
    CGEHelper::ConvertToGraphicPoint(points, shape->GetPointArray(), view, 1);
    shape->PrepareDrawPath();
    shape->MoveNestedObjects();
}

CLQGraphicObjectBase* GraphicClone(CGEMeasureBase& measure, CLQGraphicObjectBase* clone, int count,
                                   CLQGraphicObjectManager* target)
{
    if (!target || measure.GetResultPointCount() < count) {
        delete clone;
        return nullptr;
    }
    LQPoint3DArray points;
    for (int i = 0; i < count; ++i)
        points.Add(measure.GetResultPoint(i));
    return CGEMeasureDIMGroups::FinishGraphicClone(measure, clone, points, target);
}

void SetGroupPoints(CGEMeasureBase& measure, const LQPoint3DArray& points)
{
    measure.ResetDevicePoints(-2);
    for (int i = 0; i < static_cast<int>(points.GetSize()) && i < measure.GetMeasureStep(); ++i)
        if (LQPoint3DArray* group = measure.GetDevicePointArray(i))
            group->Add(points[i]);
}

void* WriteLineDXF(CGEMeasureBase& measure, void* model, void* layer, const char* name, int colour,
                   bool keepZ)
{
    if (!model || !layer || measure.GetResultPointCount() < 2)
        return nullptr;
    LQPoint3DArray ends;
    ends.Add(measure.GetResultPoint(0));
    ends.Add(measure.GetResultPoint(1));
    GEConvertDXFPoints(measure, ends);
    if (!keepZ)
        return GEWriteDXFLineBlock(model, layer, name, ends[0], ends[1], colour);
    void* block = GENewDXFBlock(model, name);
    auto* line = new CLQDXFEntity("LINE");
    line->AddPoint(10, ends[0].X, ends[0].Y, ends[0].Z);
    line->AddPoint(11, ends[1].X, ends[1].Y, ends[1].Z);
    GEAddDXFEntity(model, layer, block, line, colour, 1);
    return block;
}

void FlatResultPoints(CGEMeasureBase& measure, int count, LQPoint3DArray& points)
{
    for (int i = 0; i < std::min(count, measure.GetResultPointCount()); ++i) {
        const LQPoint3D p = measure.GetResultPoint(i);
        points.Add(LQPoint3D(double(static_cast<float>(p.X)), double(static_cast<float>(p.Y)), 0.0));
    }
}

void FinishDistanceCalculate(CGEMeasureBase& measure, int flags, bool flat)
{
    if ((flags & GEMCALC_FIT) && measure.GetResultPointCount() >= 2) {
        const LQPoint3D p0 = CGEMeasureSystem::ToMeasureSystem(measure, measure.GetResultPoint(0));
        const LQPoint3D p1 = CGEMeasureSystem::ToMeasureSystem(measure, measure.GetResultPoint(1));
        measure.SetResultDistanceDiff(flat ? GetDifferenceXY(p0, p1)
                                           : LQSize3D(p0.X - p1.X, p0.Y - p1.Y, p0.Z - p1.Z));
    }
    if (flags & GEMCALC_CHECK)
        measure.ResetDrawPoints();
}

} // namespace GEConstructLineKinds
