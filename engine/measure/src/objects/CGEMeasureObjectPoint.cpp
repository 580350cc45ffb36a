/*
 * Implements the measured point: a group of device points is reduced to one point, which is stored
 * as a result, converted to the measure system and drawn. The class joins a graphic shape and a
 * CGEMeasureBase, so assignment and cloning have to serve both halves. Calculate() adds the raw
 * point to the base class's result points; Calculate(flags) reads it back at index 0, fills the
 * point and polar results and rebuilds the drawing. Dimensions are driven by a one-row table, and
 * archive, DXF and nominal work goes to shared helpers.
 */
#include <gaugeengine/CGEMeasureObjectPoint.h>

#include <gaugeengine/GEMeasureDXF.h>

#include "CGEMeasureObjectHelper.h"

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureArchive.h>
#include <gaugeengine/CGEMeasureDIMGroups.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasureNominalForms.h>
#include <gaugeengine/CGEMeasureObjectPropertyManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEMeasureResults.h>
#include <gaugeengine/CGEMeasureSystem.h>
#include <gaugeengine/CGEResultPoint.h>
#include <gaugeengine/CGEResultPolar.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEMeasureStringIDs.h>
#include <gaugeengine/GEResources.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQDIMStyle.h>
#include <lqmath/GeometryConstruct.h>
#include <lqmath/GeometryFit.h>

namespace {

// Constructing this object during static initialisation registers the creator, which is how the
// kind becomes available to CGEMeasureObjectManager::CreateObject without that code naming the
// class.
GEMeasureCreatorRegistration registration(GEID_MEASURE_POINT, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEMeasureObjectPoint(manager));
});

} // namespace

CGEMeasureObjectPoint::CGEMeasureObjectPoint()
{
    SetShape(CLQGUID(GEID_MEASURE_POINT));
    SetGraphicObject(this);
    CGEMeasureObjectPoint::Initialize();
}

CGEMeasureObjectPoint::CGEMeasureObjectPoint(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectPoint(manager)
{
    SetShape(CLQGUID(GEID_MEASURE_POINT));
    SetGraphicObject(this);
    CGEMeasureObjectPoint::Initialize();
}

CGEMeasureObjectPoint::~CGEMeasureObjectPoint() = default;

int CGEMeasureObjectPoint::Initialize()
{
    SetControlHandleCount(0);
    SetMeasureSelectionStyle(GetObjectProperty());

    // One step means one group of device points, group 0, and the next line asks for at least one
    // point in it.
    SetMeasureStep(1);
    SetDeviceMinCount(1, 0);

    auto* point = new CGEResultPoint(CLQGUID(GEID_RESULT_POINT), this, GEMC_NOT_SET);
    // The measured point is the one whose height is reported.
    point->SetUse(1, 1, 1);
    GetResults().Add(point);
    GetResults().Add(new CGEResultPolar(CLQGUID(GEID_RESULT_POLAR_POINT), this));

    SetMeasureTool(GetGEMeasureProgramToolManager().FindTool(CLQGUID(GEID_MEASURE_POINT)));
    return 1;
}

int CGEMeasureObjectPoint::GetBoundRect(LQRectF& rect, int nested)
{
    // Until creation is complete the extent comes from the device points, and nested is ignored on
    // that path. Afterwards the general graphic bound applies.
    if (!IsCreatingComplete())
        return GetDeviceBoundRect(rect);
    return CLQGraphicObjectBase::GetBoundRect(rect, nested);
}

int CGEMeasureObjectPoint::Read(CLQArchiveElement* element)
{
    return CGEMeasureArchive::Read(*this, *this, element, kArchiveName) ? 1 : 0;
}

void* CGEMeasureObjectPoint::WriteDXF(void* model, void* layer)
{
    return GEWriteDXFPoint(*this, model, layer);
}

int CGEMeasureObjectPoint::Write(CLQArchiveElement* element)
{
    return CGEMeasureArchive::Write(*this, *this, element, kArchiveName) ? 1 : 0;
}

CLQGraphicObjectBase& CGEMeasureObjectPoint::operator=(CLQGraphicObjectBase& other)
{
    // The source arrives as one half and the other half is found by a cast. If the source is a
    // plain graphic object, Assign receives a null measure.
    CGEMeasureObjectHelper::Assign<CLQGraphicObjectPoint>(*this, &other,
                                                          dynamic_cast<CGEMeasureBase*>(&other));
    return *this;
}

CGEMeasureBase& CGEMeasureObjectPoint::operator=(CGEMeasureBase& other)
{
    CGEMeasureObjectHelper::Assign<CLQGraphicObjectPoint>(*this, dynamic_cast<CLQGraphicObjectBase*>(&other),
                                                          &other);
    return *this;
}

CLQGraphicObjectBase* CGEMeasureObjectPoint::GetClone()
{
    auto* clone = new CGEMeasureObjectPoint(GetGraphicManager());
    // The cast selects the assignment that takes a CLQGraphicObjectBase; a bare assignment between
    // two objects of this class would pick the implicit copy assignment instead.
    static_cast<CLQGraphicObjectBase&>(*clone) = *this;
    return clone;
}

LQPoint3D CGEMeasureObjectPoint::GetResultPoint() { return CGEMeasureResults::GetPoint(*this, kPoint); }

void CGEMeasureObjectPoint::GetResultPoints(LQPoint3DArray& points)
{
    // The base class is named because this class's own GetResultPoint, which takes no index, hides
    // the indexed one.
    if (GetResultPointCount() >= 1)
        points.Add(CGEMeasureObjectHelper::To2DPoint(CGEMeasureBase::GetResultPoint(0)));
}

void CGEMeasureObjectPoint::SetDevicePoints(LQPoint3DArray& points)
{
    CGEMeasureObjectHelper::OverwriteGroup(*this, 0, points);
}

int CGEMeasureObjectPoint::Calculate()
{
    CGEMeasureBase::Calculate();
    LQPoint3DArray* group = GetDevicePointArray(-1);
    LQPoint3D point;
    // Coordinates that are not finite are turned away before the fit, since a single NaN would
    // spread into the result. On failure no result point is added and the failed flag is set.
    if (!group || !CGEMeasureObjectHelper::IsFinite(*group) || GetPointFromMultiPoints(*group, point) < 1) {
        SetCalcFailed(1);
        return 0;
    }
    SetCalcFailed(0);
    AddResultPoint(point);
    return 1;
}

int CGEMeasureObjectPoint::Calculate(int flags)
{
    // If the base step fails, the results and the drawn points are left as they were.
    if (!CGEMeasureBase::Calculate(flags))
        return 0;
    if (flags & GEMCALC_FIT) {
        // The base class's list keeps the point as it was calculated, while the result objects
        // receive it in the measure system. Polar values are derived from the converted point, so
        // both results refer to the same origin and axes.
        const LQPoint3D p = CGEMeasureSystem::ToMeasureSystem(*this, CGEMeasureBase::GetResultPoint(0));
        const LQPointD polar = GetPolarCoordinate(p);
        SetResultPoint(p);
        SetResultPolar(LQPoint3D(polar.X, polar.Y, 0.0));
    }
    if (flags & GEMCALC_CHECK)
        ResetDrawPoints();
    return 1;
}

// Rebuilds the drawn shape from the result point, not from the device points. The path is prepared
// after the new graphic points are in place, and nested objects are moved last so that they follow
// the new position.
void CGEMeasureObjectPoint::ResetDrawPoints()
{
    ResetPoints();
    LQPoint3DArray points;
    // First and last index are both included, so 0, 0 takes exactly one point.
    CGEMeasureObjectHelper::AppendResultPoints(*this, points, 0, 0);
    CGEHelper::ConvertToGraphicPoint(points, GetPointArray(), CGEMeasureSystem::GetMeasureView(*this), 1);
    PrepareDrawPath();
    MoveNestedObjects();
}

int CGEMeasureObjectPoint::GetConstructPoint(LQPoint3D* point)
{
    return CGEMeasureResults::OfferResultPoint(*this, 0, point);
}

// ---- dimensions --------------------------------------------------------------------------------------

const std::vector<GEMeasureDIMGroup<CGEMeasureObjectPoint>>& CGEMeasureObjectPoint::GetDIMGroups()
{
    // Built once on the first call and shared by all points. The row ties the result elements
    // shown together to the method that builds their dimension and to its layout data.
    static const std::vector<GEMeasureDIMGroup<CGEMeasureObjectPoint>> groups = {
        {{CLQGUID(GEID_RESULT_X), CLQGUID(GEID_RESULT_Y), CLQGUID(GEID_RESULT_Z),
          CLQGUID(GEID_RESULT_POSITION), CLQGUID(GEID_RESULT_POLAR_RADIUS),
          CLQGUID(GEID_RESULT_POLAR_AZIMUTH)},
         &CGEMeasureObjectPoint::AddDIMPoint,
         0,
         GEID_DIM_LINE,
         LQDIM_LABEL_POINT,
         40.0f,
         225.0f,
         0,
         IDS_GE_DIM_POINT},
    };
    return groups;
}

void CGEMeasureObjectPoint::AddDIMPoint(CLQGraphicObjectBase* target)
{
    // Reads row 0 by position, so a row inserted ahead of it would give this dimension the wrong
    // elements and caption.
    const GEMeasureDIMGroup<CGEMeasureObjectPoint>& group = GetDIMGroups()[0];
    CLQGUIDArray elements = group.Group();
    CLQDIMBaseData data = group.Data();
    AddDIMObject(elements, CLQGUID(group.kind), data, target, GELoadString(group.caption));
}

void CGEMeasureObjectPoint::AddDIMObjects(CLQGraphicObjectBase* target)
{
    GEBuildDIMGroups(*this, GetDIMGroups(), target);
}

void CGEMeasureObjectPoint::ShowDIMObject(const CLQGUID& elementId)
{
    GEShowDIMGroup(*this, GetDIMGroups(), elementId, &CGEMeasureObjectPoint::ResetDIMObject);
}

void CGEMeasureObjectPoint::HideDIMObject(const CLQGUID& elementId, const CLQGUID& dimensionId)
{
    GEHideDIMGroup(*this, GetDIMGroups(), elementId, dimensionId, &CGEMeasureObjectPoint::ResetDIMObject);
}

// ---- results -----------------------------------------------------------------------------------------

void CGEMeasureObjectPoint::SetResultPoint(const LQPoint3D& point)
{
    CGEMeasureResults::SetPoint(*this, kPoint, point);
}

void CGEMeasureObjectPoint::SetResultPolar(const LQPoint3D& polar)
{
    CGEMeasureResults::SetPolar(*this, kPolar, polar);
}

LQPoint3D CGEMeasureObjectPoint::GetResultPolar() { return CGEMeasureResults::GetPolar(*this, kPolar); }

double CGEMeasureObjectPoint::GetResultPosition() { return CGEMeasureResults::GetPosition(*this, kPoint); }

void CGEMeasureObjectPoint::ChangedPointNominal(LQPointD nominal)
{
    // A nominal entered as X and Y is carried over to the polar result; ChangedPolarNominal does
    // the reverse, which keeps the two forms in step.
    CGEMeasureNominalForms::PointToPolar(*this, kPolar, nominal, 0);
}

void CGEMeasureObjectPoint::ChangedPolarNominal(LQPointD nominal)
{
    CGEMeasureNominalForms::PolarToPoint(*this, kPoint, nominal, 0);
}

CLQGraphicObjectBase* CGEMeasureObjectPoint::GetGraphicClone(CLQGraphicObjectManager* target)
{
    // A null return makes annotate skip the measure. Otherwise the copy is a plain graphic point
    // belonging to target, without any measuring behaviour.
    if (!target || GetResultPointCount() < 1)
        return nullptr;
    LQPoint3DArray point;
    CGEMeasureObjectHelper::AppendResultPoints(*this, point, 0, 0);
    return CGEMeasureDIMGroups::FinishGraphicClone(*this, new CLQGraphicObjectPoint(target), point, target);
}
