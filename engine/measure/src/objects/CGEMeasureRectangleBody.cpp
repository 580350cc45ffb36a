/*
 * Does the measuring work that rectangle and slot share. A calculation takes four point groups,
 * lets the derived class fit them, and stores seven fitted points followed by the centre; the
 * sizes, the axis angle, the drawn outline, the construction helpers and the plain graphic copy
 * are then read from that list by fixed index. The layout passed in at construction tells where
 * each result sits, and a negative radius entry marks a figure without a radius. One static table
 * of dimension groups per figure drives the adding, showing and hiding of dimensions.
 */
#include <gaugeengine/CGEMeasureRectangleBody.h>

#include "CGEMeasureObjectHelper.h"

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureNominalForms.h>
#include <gaugeengine/CGEMeasureObjectPropertyManager.h>
#include <gaugeengine/CGEMeasureResults.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEMeasureSystem.h>
#include <gaugeengine/CGEMeasureUnit.h>
#include <gaugeengine/CGENominal.h>
#include <gaugeengine/CGEResultAngle.h>
#include <gaugeengine/CGEResultArea.h>
#include <gaugeengine/CGEResultCMILArea.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/CGEResultLength.h>
#include <gaugeengine/CGEResultPoint.h>
#include <gaugeengine/CGEResultPolar.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEMeasureStringIDs.h>
#include <gaugeengine/GEResources.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqmath/GeometryConstruct.h>

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQDIMObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQDIMStyle.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQPointF.h>
#include <lqdata/LQPointFArray.h>

#include <algorithm>
#include <cmath>

namespace {

using DIMGroup = GEMeasureDIMGroup<CGEMeasureRectangleBody>;

} // namespace

void CGEMeasureRectangleBody::InitializeFigure(const CLQGUID& kind)
{
    if (CLQGraphicObjectBase* shape = GetGraphicObject()) {
        shape->SetControlHandleCount(0);
        SetMeasureSelectionStyle(shape->GetObjectProperty());
    }
    SetMeasureStep(4);
    // Five points are the least that fix a rectangle of free size, place and angle: two give the
    // direction of one side, and one each places the other three.
    SetDeviceMinCount(2, 0);
    for (int group = 1; group < 4; ++group)
        SetDeviceMinCount(1, group);

    CGEResultPtrArray& results = GetResults();
    // Emptied first, so running the initialisation again does not add a second set of results.
    results.DeleteAll();
    // The order counts: the nominal handlers address the point as 0 and the polar point as 1, and
    // the optional radius pushes the area from 4 to 5, so m_layout has to agree with this
    // sequence.
    results.Add(new CGEResultPoint(CLQGUID(GEID_RESULT_POINT), this, GEMC_NOT_SET));
    results.Add(new CGEResultPolar(CLQGUID(GEID_RESULT_POLAR_POINT), this));
    results.Add(new CGEResultLength(CLQGUID(GEID_RESULT_WIDTH), this));
    results.Add(new CGEResultLength(CLQGUID(GEID_RESULT_HEIGHT), this));
    if (m_layout.radius >= 0)
        results.Add(new CGEResultLength(CLQGUID(GEID_RESULT_RADIUS), this));
    results.Add(new CGEResultArea(CLQGUID(GEID_RESULT_AREA), this));
    results.Add(new CGEResultAngle(CLQGUID(GEID_RESULT_ANGLE), this));
    results.Add(new CGEResultCMILArea(CLQGUID(GEID_RESULT_CIRCULAR_MIL), this));

    SetMeasureTool(GetGEMeasureProgramToolManager().FindTool(kind));
}

void CGEMeasureRectangleBody::GetResultPoints(LQPoint3DArray& points)
{
    const int count = std::min(GetResultPointCount(), 4);
    for (int i = 0; i < count; ++i) {
        const LQPoint3D p = GetResultPoint(i);
        // Passing through float rounds the values, so 100000.01 comes out as 100000.0078125. Z is
        // dropped, and the corners are appended to what the array already holds.
        const LQPointF flat(static_cast<float>(p.X), static_cast<float>(p.Y));
        points.Add(LQPoint3D(static_cast<double>(flat.X), static_cast<double>(flat.Y), 0.0));
    }
}

int CGEMeasureRectangleBody::Calculate()
{
    CGEMeasureBase::Calculate();
    LQPoint3DArray* groups[4];
    for (int i = 0; i < 4; ++i) {
        groups[i] = GetDevicePointArray(i);
        if (!groups[i] || !CGEMeasureObjectHelper::IsFinite(*groups[i])) {
            SetCalcFailed(1);
            return 0;
        }
        CGEHelper::Prepare2DPoints(*groups[i]);
    }
    LQPoint3D centre;
    LQPoint3DArray points;
    double radius = 0.0;
    // A fit that answers anything but seven finite points is a failure: nothing of it is kept.
    if (FitFigure(groups, centre, points, radius) <= 0 || points.GetSize() != kCenterPoint ||
        !CGEMeasureObjectHelper::IsFinite(centre) || !CGEMeasureObjectHelper::IsFinite(points) ||
        !std::isfinite(radius)) {
        SetCalcFailed(1);
        return 0;
    }
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        AddResultPoint(points[i]);
    // The fit's points take indices 0 to 6, so the centre lands on 7, which is kCenterPoint.
    // Adding it earlier would shift the corners and the axis points that other methods look up by
    // index.
    AddResultPoint(centre);

    // Corners run in sequence round the figure, so 0 to 1 is the width and 1 to 2 the height.
    const double width = GetDistance(GetResultPoint(0), GetResultPoint(1));
    const double height = GetDistance(GetResultPoint(1), GetResultPoint(2));
    CGEMeasureResults::SetLength(*this, m_layout.radius, radius);
    SetResultWidth(width);
    SetResultHeight(height);
    SetResultArea(CGEMeasureUnit::kPi * radius * radius + width * height);
    // Lengths are converted before they are multiplied. Applying a length factor to the finished
    // area would be wrong, as a factor of 1000 on each side is 1000000 on the area.
    const double r = CGEMeasureUnit::ToMillimetre(radius);
    const double w = CGEMeasureUnit::ToMillimetre(width);
    const double h = CGEMeasureUnit::ToMillimetre(height);
    SetResultCMILArea(CGEMeasureUnit::GetCMILArea(CGEMeasureUnit::kPi * r * r + w * h));
    return 1;
}

int CGEMeasureRectangleBody::Calculate(int flags)
{
    if (!CGEMeasureBase::Calculate(flags))
        return 0;
    // The stored points stay as they are; converted copies give the centre, polar and angle
    // results in the measure system. Distances are left alone here because Calculate() has set
    // them.
    if ((flags & GEMCALC_FIT) && GetResultPointCount() >= kResultPointCount) {
        const LQPoint3D centre = CGEMeasureSystem::ToMeasureSystem(*this, GetResultPoint(kCenterPoint));
        const LQPoint3D a = CGEMeasureSystem::ToMeasureSystem(*this, GetResultPoint(kAxisStart));
        const LQPoint3D b = CGEMeasureSystem::ToMeasureSystem(*this, GetResultPoint(kAxisEnd));
        double angle = 0.0;
        GetPolarAngle(a, b, angle);
        SetResultCenterPoint(centre);
        const LQPointD polar = GetPolarCoordinate(centre);
        SetResultCenterPolar(LQPoint3D(polar.X, polar.Y, 0.0));
        SetResultAngle(angle);
    }
    if (flags & GEMCALC_CHECK)
        ResetDrawPoints();
    return 1;
}

void CGEMeasureRectangleBody::ResetDrawPoints()
{
    CLQGraphicObjectBase* shape = GetGraphicObject();
    if (!shape)
        return;
    // Old points go first, so a figure with fewer than four corners is left without an outline
    // rather than with a stale one. The draw path and the nested objects come last since they
    // depend on the new points.
    shape->ResetPoints();
    if (GetResultPointCount() >= 4) {
        LQPoint3DArray outline;
        for (int i = 0; i < 4; ++i)
            outline.Add(GetResultPoint(i));
        CGEHelper::ConvertToGraphicPoint(outline, shape->GetPointArray(),
                                         CGEMeasureSystem::GetMeasureView(*this), 1);
    }
    shape->PrepareDrawPath();
    shape->MoveNestedObjects();
}

int CGEMeasureRectangleBody::GetConstructCenterPoint(LQPoint3D* out)
{
    return CGEMeasureResults::OfferResultPoint(*this, kCenterPoint, out);
}

int CGEMeasureRectangleBody::GetConstructLine(LQPoint3DArray* out)
{
    if (GetResultPointCount() < kAxisEnd + 1)
        return 0;
    // A null out asks only whether the line exists; otherwise both ends are appended.
    if (out) {
        out->Add(GetResultPoint(kAxisStart));
        out->Add(GetResultPoint(kAxisEnd));
    }
    return 1;
}

int CGEMeasureRectangleBody::GetConstructRectangle(LQPoint3DArray* out)
{
    if (GetResultPointCount() < 4)
        return 0;
    if (out)
        for (int i = 0; i < 4; ++i)
            out->Add(GetResultPoint(i));
    return 1;
}

void CGEMeasureRectangleBody::ChangedPointNominal(LQPointD point)
{
    CGEMeasureNominalForms::PointToPolar(*this, 1, point, 0);
}

void CGEMeasureRectangleBody::ChangedPolarNominal(LQPointD polar)
{
    CGEMeasureNominalForms::PolarToPoint(*this, 0, polar, 0);
}

CLQGraphicObjectBase* CGEMeasureRectangleBody::GetGraphicClone(CLQGraphicObjectManager* target)
{
    // Tested before CreatePlainFigure, so nothing is allocated for a figure that has no outline
    // yet.
    if (!target || GetResultPointCount() < 4)
        return nullptr;
    CLQGraphicObjectBase* clone = CreatePlainFigure(target);
    if (!clone)
        return nullptr;
    LQPoint3DArray outline;
    for (int i = 0; i < 4; ++i)
        outline.Add(GetResultPoint(i));
    return CGEMeasureDIMGroups::FinishGraphicClone(*this, clone, outline, target);
}

void CGEMeasureRectangleBody::AssignFigure(CLQGraphicObjectBase& other)
{
    // The qualified call runs the base assignment itself. A virtual one could arrive back in the
    // derived operator= that called AssignFigure and never end.
    if (CLQGraphicObjectBase* shape = GetGraphicObject())
        shape->CLQGraphicObjectBase::operator=(other);
    // A plain graphic source has no measure part, and then only the shape is copied.
    if (auto* measure = dynamic_cast<CGEMeasureBase*>(&other))
        static_cast<CGEMeasureBase&>(*this) = *measure;
}

void CGEMeasureRectangleBody::AddDIMRow(const CLQGUID& element, CLQGraphicObjectBase* target)
{
    // The first row containing the element is used as a whole, so X also brings Y, the position
    // and both polar values. An element in no row adds nothing.
    for (const DIMGroup& group : GetDIMGroups())
        if (group.Contains(element)) {
            CLQGUIDArray ids = group.Group();
            CLQDIMBaseData data = group.Data();
            AddDIMObject(ids, CLQGUID(group.kind), data, target, GELoadString(group.caption));
            return;
        }
}

void CGEMeasureRectangleBody::AddDIMPoint(CLQGraphicObjectBase* target)
{
    AddDIMRow(CLQGUID(GEID_RESULT_X), target);
}

void CGEMeasureRectangleBody::AddDIMWidth(CLQGraphicObjectBase* target)
{
    AddDIMRow(CLQGUID(GEID_RESULT_WIDTH), target);
}

void CGEMeasureRectangleBody::AddDIMHeight(CLQGraphicObjectBase* target)
{
    AddDIMRow(CLQGUID(GEID_RESULT_HEIGHT), target);
}

void CGEMeasureRectangleBody::AddDIMRadius(CLQGraphicObjectBase* target)
{
    // A rectangle's table has no radius row, so there this call does nothing.
    AddDIMRow(CLQGUID(GEID_RESULT_RADIUS), target);
}

void CGEMeasureRectangleBody::AddDIMArea(CLQGraphicObjectBase* target)
{
    AddDIMRow(CLQGUID(GEID_RESULT_AREA), target);
}

void CGEMeasureRectangleBody::AddDIMAngle(CLQGraphicObjectBase* target)
{
    AddDIMRow(CLQGUID(GEID_RESULT_ANGLE), target);
}

// clang-format off
const std::vector<DIMGroup>& CGEMeasureRectangleBody::GetDIMGroups() const
{
    using B = CGEMeasureRectangleBody;
    // Both tables are built once, at the first call, and then shared. The rectangle's copies rows
    // 0, 1, 2, 4 and 5 by position, so a row added or moved here changes what it picks up.
    static const std::vector<DIMGroup> slot{
        {{CLQGUID(GEID_RESULT_X), CLQGUID(GEID_RESULT_Y), CLQGUID(GEID_RESULT_POSITION),
          CLQGUID(GEID_RESULT_POLAR_RADIUS), CLQGUID(GEID_RESULT_POLAR_AZIMUTH)},
         &B::AddDIMPoint, 0, GEID_DIM_LINE, LQDIM_LABEL_CENTER, 40.0f, -135.0f, 1, IDS_GE_DIM_CENTER_POINT},
        {{CLQGUID(GEID_RESULT_WIDTH)}, &B::AddDIMWidth, 0, GEID_DIM_LENGTH, LQDIM_LENGTH_FIRST_SIDE,
         20.0f, 0.0f, 0, IDS_GE_DIM_WIDTH},
        {{CLQGUID(GEID_RESULT_HEIGHT)}, &B::AddDIMHeight, 0, GEID_DIM_LENGTH, LQDIM_LENGTH_SECOND_SIDE,
         20.0f, 0.0f, 0, IDS_GE_DIM_HEIGHT},
        // The slot draws its end circle while a radius dimension is nested.
        {{CLQGUID(GEID_RESULT_RADIUS)}, &B::AddDIMRadius, 1, GEID_DIM_RADIUS, LQDIM_RADIUS,
         20.0f, -135.0f, 1, IDS_GE_DIM_RADIUS},
        {{CLQGUID(GEID_RESULT_AREA), CLQGUID(GEID_RESULT_CIRCULAR_MIL)}, &B::AddDIMArea, 0, GEID_DIM_LINE,
         LQDIM_LABEL_FOURTH_SIDE, 40.0f, 90.0f, 0, IDS_GE_DIM_AREA},
        {{CLQGUID(GEID_RESULT_ANGLE)}, &B::AddDIMAngle, 0, GEID_DIM_TEXT, LQDIM_TEXT_SIDE,
         0.0f, 0.0f, 0, IDS_GE_DIM_ANGLE}};
    // The rectangle's: the slot's without the radius.
    static const std::vector<DIMGroup> rectangle{slot[0], slot[1], slot[2], slot[4], slot[5]};
    return m_layout.radius >= 0 ? slot : rectangle;
}
// clang-format on

void CGEMeasureRectangleBody::AddDIMObjects(CLQGraphicObjectBase* target)
{
    GEBuildDIMGroups(*this, GetDIMGroups(), target);
}

// The show call stands first in the condition so that it runs whatever the element is; the path is
// rebuilt only if it succeeds and the element is the radius.
void CGEMeasureRectangleBody::ShowDIMObject(const CLQGUID& element)
{
    // The slot draws its end circle while a radius dimension is nested.
    if (GEShowDIMGroup(*this, GetDIMGroups(), element, &CGEMeasureRectangleBody::ResetDIMObject) &&
        element == CLQGUID(GEID_RESULT_RADIUS) && GetGraphicObject())
        GetGraphicObject()->PrepareDrawPath();
}

void CGEMeasureRectangleBody::HideDIMObject(const CLQGUID& element, const CLQGUID& dim)
{
    GEHideDIMGroup(*this, GetDIMGroups(), element, dim, &CGEMeasureRectangleBody::ResetDIMObject);
}
