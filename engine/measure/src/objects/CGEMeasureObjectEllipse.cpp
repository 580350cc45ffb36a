/*
 * Fits an ellipse to device points, derives its axes, foci, area and angle, and draws it.
 * Calculate() stores centre and foci as result points 0, 1 and 2 and keeps the fitted orientation
 * in m_angle; Calculate(int) then converts those points to the measure system and rebuilds the
 * canvas points. Drawing and cloning recompute the apex points from centre, both radii and
 * m_angle, so these must come from the same fit. Setup and centre conversion are shared with the
 * circle through its static helpers, and the nominal hooks keep radius, diameter and area
 * consistent.
 */
#include <gaugeengine/CGEMeasureObjectEllipse.h>

#include <gaugeengine/GEMeasureDXF.h>

#include "CGEMeasureObjectHelper.h"

#include <gaugeengine/CGEMeasureArchive.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasureNominalForms.h>
#include <gaugeengine/CGEMeasureObjectCircle.h>
#include <gaugeengine/CGEMeasureObjectPropertyManager.h>
#include <gaugeengine/CGEMeasureResults.h>
#include <gaugeengine/CGEMeasureSystem.h>
#include <gaugeengine/CGEMeasureUnit.h>
#include <gaugeengine/GEMeasureShapeCopy.h>
#include <gaugeengine/GEMeasureStringIDs.h>

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEResultAngle.h>
#include <gaugeengine/CGEResultArea.h>
#include <gaugeengine/CGEResultCMILArea.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/CGEResultLength.h>
#include <gaugeengine/CGEResultPoint.h>
#include <gaugeengine/CGEResultPolar.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResources.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqmath/CLQGeometryObject.h>
#include <lqmath/GeometryConstruct.h>
#include <lqmath/GeometryFit.h>

#include <lqdata/CLQArchiveElement.h>

#include <cmath>

using R = CGEMeasureResults;

namespace {

// Used for reading and writing alike; the element stored under it also carries the Angle
// attribute.
constexpr char kArchiveName[] = "Measure Object Ellipse Ver.2";
// The number of points that describe the ellipse to the graphic shape. It sizes the arrays in
// GetResultPoints() and ResetDrawPoints() and is the least GetGraphicClone() accepts.
constexpr int kApexCount = 6;

// Runs during static initialization and ties the ellipse kind id to a factory that returns the
// object as its graphic base.
const GEMeasureCreatorRegistration
kRegistration(GEID_MEASURE_ELLIPSE, [](CLQGraphicObjectManager* manager) -> CLQGraphicObjectBase* {
    return new CGEMeasureObjectEllipse(manager);
});

// Kept in the same order as the entries of DIMGroups(), from the centre point down to the angle.
enum DIMRow
{
    ROW_POINT,
    ROW_FOCUS_1,
    ROW_FOCUS_2,
    ROW_DISTANCE,
    ROW_MAJOR_RADIUS,
    ROW_MINOR_RADIUS,
    ROW_MAJOR_DIAMETER,
    ROW_MINOR_DIAMETER,
    ROW_AREA,
    ROW_ANGLE,
};

// Each focus result's X, Y and Z carry their own ids.
void giveFocusIds(CGEMeasureBase& measure, int result, const GUID& x, const GUID& y, const GUID& z)
{
    // The array order matches the element indexes 0, 1 and 2 for X, Y and Z. Separate ids let
    // DIMGroups() tell a focus coordinate from the centre's, although all three points use the
    // same result class.
    const GUID ids[] = {x, y, z};
    for (int i = 0; i < 3; ++i)
        if (CGEResultElement* row = measure.GetMeasureResultElement(result, i))
            row->SetResultID(CLQGUID(ids[i]));
    // The foci do not use the position value, unlike the centre, whose position belongs to the
    // first dimension group. The cast gives null if the result is absent or of another type, and
    // the step is then skipped.
    if (auto* point = dynamic_cast<CGEResultPoint*>(measure.GetMeasureResult(result)))
        point->SetUsePosition(0);
}

} // namespace

// Links the measure half to the shape half of the same object before Initialize() builds the
// results.
CGEMeasureObjectEllipse::CGEMeasureObjectEllipse()
{
    SetShape(CLQGUID(GEID_MEASURE_ELLIPSE));
    SetGraphicObject(this);
    CGEMeasureObjectEllipse::Initialize();
}

CGEMeasureObjectEllipse::CGEMeasureObjectEllipse(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectEllipse(manager)
{
    SetShape(CLQGUID(GEID_MEASURE_ELLIPSE));
    SetGraphicObject(this);
    CGEMeasureObjectEllipse::Initialize();
}

// m_angle is declared in this class, so the base copies cannot carry it and it needs its own
// initializer. The graphic link is set again so that it names the copy; Initialize() is not run,
// as it would empty the results and reset the angle.
CGEMeasureObjectEllipse::CGEMeasureObjectEllipse(CGEMeasureObjectEllipse& other)
    : CLQGraphicObjectEllipse(other), CGEMeasureBase(other), m_angle(other.m_angle)
{
    SetGraphicObject(this);
}

// The additions must keep the order of the RESULT_* constants, because the accessors below address
// results by index. No calculation method is set, since the ellipse fit takes none.
int CGEMeasureObjectEllipse::Initialize()
{
    CGEResultPtrArray& results = CGEMeasureObjectCircle::BeginInitialize(*this, *this, kMinCount);
    results.Add(new CGEResultPoint(CLQGUID(GEID_RESULT_POINT), this, GEMC_NOT_SET));
    results.Add(new CGEResultPolar(CLQGUID(GEID_RESULT_POLAR_POINT), this));
    results.Add(new CGEResultPoint(CLQGUID(GEID_RESULT_FOCUS_POINT_1), this, GEMC_NOT_SET));
    results.Add(new CGEResultPoint(CLQGUID(GEID_RESULT_FOCUS_POINT_2), this, GEMC_NOT_SET));
    results.Add(new CGEResultLength(CLQGUID(GEID_RESULT_FOCUS_DISTANCE), this));
    results.Add(new CGEResultLength(CLQGUID(GEID_RESULT_MAJOR_RADIUS), this));
    results.Add(new CGEResultLength(CLQGUID(GEID_RESULT_MINOR_RADIUS), this));
    results.Add(new CGEResultLength(CLQGUID(GEID_RESULT_MAJOR_DIAMETER), this));
    results.Add(new CGEResultLength(CLQGUID(GEID_RESULT_MINOR_DIAMETER), this));
    results.Add(new CGEResultArea(CLQGUID(GEID_RESULT_AREA), this));
    results.Add(new CGEResultAngle(CLQGUID(GEID_RESULT_ANGLE), this));
    results.Add(new CGEResultCMILArea(CLQGUID(GEID_RESULT_CIRCULAR_MIL), this));
    // Has to follow the additions: it looks the focus results up by index and silently skips
    // elements it cannot find.
    giveFocusIds(*this, RESULT_FOCUS_1, GEID_RESULT_FOCUS_1_X, GEID_RESULT_FOCUS_1_Y, GEID_RESULT_FOCUS_1_Z);
    giveFocusIds(*this, RESULT_FOCUS_2, GEID_RESULT_FOCUS_2_X, GEID_RESULT_FOCUS_2_Y, GEID_RESULT_FOCUS_2_Z);
    // Initialize() can run on an object that already holds a fit, so the orientation is cleared
    // along with the results.
    m_angle = 0.0;
    SetMeasureTool(GetGEMeasureProgramToolManager().FindTool(CLQGUID(GEID_MEASURE_ELLIPSE)));
    return 1;
}

// ---- shape --------------------------------------------------------------------------------------------

int CGEMeasureObjectEllipse::GetBoundRect(LQRectF& rect, int nested)
{
    // During creation the bounds come from the device points; afterwards the graphic base computes
    // them from the canvas points.
    if (!IsCreatingComplete())
        return GetDeviceBoundRect(rect);
    return CLQGraphicObjectEllipse::GetBoundRect(rect, nested);
}

// The shared reader returns the element it read, or null on failure, in which case m_angle keeps
// its value.
int CGEMeasureObjectEllipse::Read(CLQArchiveElement* element)
{
    CLQArchiveElement* child = CGEMeasureArchive::Read(*this, *this, element, kArchiveName);
    if (!child)
        return 0;
    // The fitted orientation is no entry in the result list, so it is stored on its own.
    // GetResultAngle() could not replace it, as that angle is expressed in the measure system.
    ReadArchiveAttribute(child, "Angle", m_angle);
    return 1;
}

void* CGEMeasureObjectEllipse::WriteDXF(void* model, void* layer)
{
    return GEWriteDXFEllipse(*this, model, layer);
}

int CGEMeasureObjectEllipse::Write(CLQArchiveElement* element)
{
    CLQArchiveElement* child = CGEMeasureArchive::Write(*this, *this, element, kArchiveName);
    if (!child)
        return 0;
    // The attribute name must match the one in Read(), or the orientation would not come back with
    // the ellipse.
    WriteArchiveAttribute(child, "Angle", m_angle);
    return 1;
}

CLQGraphicObjectBase& CGEMeasureObjectEllipse::operator=(CLQGraphicObjectBase& other)
{
    return GEAssignShape(*this, other);
}

CGEMeasureBase& CGEMeasureObjectEllipse::operator=(CGEMeasureBase& other)
{
    return CGEMeasureBase::operator=(other);
}

// Copies both base halves and then the orientation; without that last step the target would
// combine the new radii with its old angle when it is redrawn.
CGEMeasureObjectEllipse& CGEMeasureObjectEllipse::operator=(CGEMeasureObjectEllipse& other)
{
    if (this != &other) {
        GEAssignParts(*this, other);
        m_angle = other.m_angle;
    }
    return *this;
}

CLQGraphicObjectBase* CGEMeasureObjectEllipse::GetClone() { return GECloneMeasure(*this); }

// ---- dimensions ---------------------------------------------------------------------------------------

const std::vector<GEMeasureDIMGroup<CGEMeasureObjectEllipse>>& CGEMeasureObjectEllipse::DIMGroups()
{
    using C = CGEMeasureObjectEllipse;
    // No row prepares the path after its dimension is deleted.
    // clang-format off
    static const std::vector<GEMeasureDIMGroup<C>> groups = {
        {{CLQGUID(GEID_RESULT_X), CLQGUID(GEID_RESULT_Y), CLQGUID(GEID_RESULT_POSITION),
          CLQGUID(GEID_RESULT_POLAR_RADIUS), CLQGUID(GEID_RESULT_POLAR_AZIMUTH)},
            &C::AddDIMPoint, 0, GEID_DIM_LINE, 3, 40.0f, -135.0f, 1, IDS_GE_DIM_CENTER_POINT},
        {{CLQGUID(GEID_RESULT_FOCUS_1_X), CLQGUID(GEID_RESULT_FOCUS_1_Y)},
            &C::AddDIMFocus1, 0, GEID_DIM_LINE, 6, 40.0f, 135.0f, 1, IDS_GE_DIM_FOCUS_POINT_1},
        {{CLQGUID(GEID_RESULT_FOCUS_2_X), CLQGUID(GEID_RESULT_FOCUS_2_Y)},
            &C::AddDIMFocus2, 0, GEID_DIM_LINE, 7, 40.0f, 45.0f, 1, IDS_GE_DIM_FOCUS_POINT_2},
        {{CLQGUID(GEID_RESULT_FOCUS_DISTANCE)},
            &C::AddDIMDistance, 0, GEID_DIM_LENGTH, 51, 20.0f, 0.0f, 1, IDS_GE_DIM_FOCUS_DISTANCE},
        {{CLQGUID(GEID_RESULT_MAJOR_RADIUS)},
            &C::AddDIMMajorRadius, 0, GEID_DIM_RADIUS, 106, 40.0f, 0.0f, 1, IDS_GE_DIM_MAJOR_RADIUS},
        {{CLQGUID(GEID_RESULT_MINOR_RADIUS)},
            &C::AddDIMMinorRadius, 0, GEID_DIM_RADIUS, 108, 40.0f, 0.0f, 1, IDS_GE_DIM_MINOR_RADIUS},
        {{CLQGUID(GEID_RESULT_MAJOR_DIAMETER)},
            &C::AddDIMMajorDiameter, 0, GEID_DIM_DIAMETER, 133, 40.0f, 0.0f, 1, IDS_GE_DIM_MAJOR_DIAMETER},
        {{CLQGUID(GEID_RESULT_MINOR_DIAMETER)},
            &C::AddDIMMinorDiameter, 0, GEID_DIM_DIAMETER, 135, 40.0f, 0.0f, 1, IDS_GE_DIM_MINOR_DIAMETER},
        {{CLQGUID(GEID_RESULT_AREA), CLQGUID(GEID_RESULT_CIRCULAR_MIL)},
            &C::AddDIMArea, 0, GEID_DIM_LINE, 5, 40.0f, -45.0f, 0, IDS_GE_DIM_AREA},
        {{CLQGUID(GEID_RESULT_ANGLE)},
            &C::AddDIMAngle, 0, GEID_DIM_TEXT, 182, 0.0f, 0.0f, 0, IDS_GE_DIM_ANGLE},
    };
    // clang-format on
    return groups;
}

// These rows supply the AddDIM members that DIMGroups() refers to. Unlike the circle there are no
// profile rows, because the ellipse has no form results.
GE_DEFINE_DIM_ROW(CGEMeasureObjectEllipse, Point, ROW_POINT)
GE_DEFINE_DIM_ROW(CGEMeasureObjectEllipse, Focus1, ROW_FOCUS_1)
GE_DEFINE_DIM_ROW(CGEMeasureObjectEllipse, Focus2, ROW_FOCUS_2)
GE_DEFINE_DIM_ROW(CGEMeasureObjectEllipse, Distance, ROW_DISTANCE)
GE_DEFINE_DIM_ROW(CGEMeasureObjectEllipse, MajorRadius, ROW_MAJOR_RADIUS)
GE_DEFINE_DIM_ROW(CGEMeasureObjectEllipse, MinorRadius, ROW_MINOR_RADIUS)
GE_DEFINE_DIM_ROW(CGEMeasureObjectEllipse, MajorDiameter, ROW_MAJOR_DIAMETER)
GE_DEFINE_DIM_ROW(CGEMeasureObjectEllipse, MinorDiameter, ROW_MINOR_DIAMETER)
GE_DEFINE_DIM_ROW(CGEMeasureObjectEllipse, Area, ROW_AREA)
GE_DEFINE_DIM_ROW(CGEMeasureObjectEllipse, Angle, ROW_ANGLE)

GE_DEFINE_DIM_GROUP_HOOKS(CGEMeasureObjectEllipse)

// ---- measure ------------------------------------------------------------------------------------------

void CGEMeasureObjectEllipse::GetResultPoints(LQPoint3DArray& points)
{
    // Adds either the full set of apex points or nothing, so a caller can judge by the count
    // whether an ellipse is available.
    if (GetResultPointCount() < 1)
        return;
    const LQPoint3D centre = GetResultPoint(0);
    LQPointD apex[kApexCount];
    if (!CLQGeometryObject::GetEllipseApexPoints(apex, kApexCount, LQPointD(centre.X, centre.Y),
                                                 GetResultMajorRadius(), GetResultMinorRadius(), m_angle))
        return;
    // The coordinates are rounded to float and widened again, the same precision the circle gives
    // its result points.
    for (const LQPointD& p : apex)
        points.Add(LQPoint3D(static_cast<double>(static_cast<float>(p.X)),
                             static_cast<double>(static_cast<float>(p.Y)), 0.0));
}

// Overwrites group 0 of the device points; a later Calculate() is needed before the results
// reflect them.
void CGEMeasureObjectEllipse::SetDevicePoints(LQPoint3DArray& points)
{
    CGEMeasureObjectHelper::OverwriteGroup(*this, 0, points);
}

// Checks every fitted value before storing one, so a failed fit leaves result points, sizes and
// m_angle as they stood after the base call. The flag set on failure is cleared again by the next
// successful fit.
int CGEMeasureObjectEllipse::Calculate()
{
    CGEMeasureBase::Calculate();
    LQPoint3DArray* points = GetDevicePointArray(-1);
    if (!points)
        return 0;
    // Prepares the stored device points themselves, since points refers to the measure's own
    // array.
    CGEHelper::Prepare2DPoints(*points);
    LQPoint3D centre, focus1, focus2;
    double a = 0.0, b = 0.0, angle = 0.0;
    // A damaged point (NaN, infinity) fails the fit instead of spreading into the results; the
    // orientation keeps its value on failure.
    if (GetEllipseFromMultiPoints(*points, centre, focus1, focus2, a, b, angle) <= 0 ||
        !CGEMeasureObjectHelper::IsFinite(centre) || !CGEMeasureObjectHelper::IsFinite(focus1) ||
        !CGEMeasureObjectHelper::IsFinite(focus2) || !std::isfinite(a) || !std::isfinite(b) ||
        !std::isfinite(angle)) {
        SetCalcFailed(1);
        return 0;
    }
    // The order matters: centre, first focus and second focus become indexes 0, 1 and 2, which
    // Calculate(int) and GetConstructLine() rely on.
    ResetResultPoints();
    AddResultPoint(centre);
    AddResultPoint(focus1);
    AddResultPoint(focus2);
    SetCalcFailed(0);
    m_angle = angle;
    // Distance between the two foci, not from the centre to one of them. Radii 5 and 3 put the
    // foci 4 from the centre, so the result is 8.
    SetResultFocusDistance(GetDistance(focus1, focus2));
    SetResultMajorRadius(a);
    SetResultMinorRadius(b);
    SetResultMajorDiameter(2.0 * a);
    SetResultMinorDiameter(2.0 * b);
    // Radii 5 and 3 give pi * 15 = 47.12; with equal radii this becomes the area of a circle.
    SetResultArea(CGEMeasureUnit::kPi * a * b);
    // Each radius is converted on its own, so the product contains the unit factor twice, as an
    // area requires. Converting the finished area once would leave it short by that factor.
    SetResultCMILArea(CGEMeasureUnit::GetCMILArea(CGEMeasureUnit::kPi * CGEMeasureUnit::ToMillimetre(a) *
                                                  CGEMeasureUnit::ToMillimetre(b)));
    return 1;
}

// The base calculation comes first because the steps below read its result points and radii. The
// fit and check bits are handled separately, and a failed base calculation skips both.
int CGEMeasureObjectEllipse::Calculate(int flags)
{
    if (!CGEMeasureBase::Calculate(flags))
        return 0;
    if (flags & GEMCALC_FIT) {
        CGEMeasureObjectCircle::SetCentreResults(*this);
        // Result points 1 and 2 stay in the machine system for drawing and constructions; the
        // converted copies go to the displayed results.
        const LQPoint3D focus1 = CGEMeasureSystem::ToMeasureSystem(*this, GetResultPoint(1));
        const LQPoint3D focus2 = CGEMeasureSystem::ToMeasureSystem(*this, GetResultPoint(2));
        double angle = 0.0;
        // The direction runs from the first converted focus to the second, so the angle shown
        // includes any rotation of the measure system. m_angle keeps the orientation in the
        // machine system, which the apex computation needs.
        GetPolarAngle(focus1, focus2, angle);
        SetResultFocusPoint1(focus1);
        SetResultFocusPoint2(focus2);
        SetResultAngle(angle);
    }
    if (flags & GEMCALC_CHECK)
        ResetDrawPoints();
    return 1;
}

// Old points are removed before new ones are added, otherwise the shape would collect points with
// each calculation. The result count is tested first, so point 0 is requested only when it exists.
void CGEMeasureObjectEllipse::ResetDrawPoints()
{
    ResetPoints();
    LQPoint3D apex[kApexCount];
    // The apex points are found in the machine system and transformed once, so the drawn major axis stays
    // on the line through the drawn foci.
    if (GetResultPointCount() > 0 &&
        CLQGeometryObject::GetEllipseApexPoints(apex, kApexCount, GetResultPoint(0), GetResultMajorRadius(),
                                                GetResultMinorRadius(), m_angle)) {
        LQPoint3DArray device;
        for (const LQPoint3D& p : apex)
            device.Add(p);
        // The points are converted as one array and added in the order of the apex points, the
        // order the graphic ellipse receives from a clone as well.
        LQPointFArray canvas;
        CGEHelper::ConvertToGraphicPoint(device, canvas, CGEMeasureSystem::GetMeasureView(*this), 1);
        for (INT_PTR i = 0; i < canvas.GetSize(); ++i)
            AddPoint_Manual(canvas[i]);
    }
    // Runs even if no points were added, so that the path and the nested objects follow the
    // emptied shape.
    PrepareDrawPath();
    MoveNestedObjects();
}

int CGEMeasureObjectEllipse::GetConstructCenterPoint(LQPoint3D* point)
{
    return R::OfferResultPoint(*this, 0, point);
}

// The major axis is offered as the line through both foci. Three result points are required
// because the foci sit behind the centre; a null array just asks whether the line exists, and a
// given array is appended to, not cleared.
int CGEMeasureObjectEllipse::GetConstructLine(LQPoint3DArray* points)
{
    if (GetResultPointCount() < 3)
        return 0;
    if (points) {
        points->Add(GetResultPoint(1));
        points->Add(GetResultPoint(2));
    }
    return 1;
}

// The points that define the construction line are the foci, so the same pair is returned under
// the same conditions.
int CGEMeasureObjectEllipse::GetConstructFocusPoints(LQPoint3DArray* points)
{
    return GetConstructLine(points);
}

// Target and point count are checked before the new shape is allocated, so a refusal leaves
// nothing to clean up. The clone is a plain graphic ellipse built from the apex points, without
// results of its own.
CLQGraphicObjectBase* CGEMeasureObjectEllipse::GetGraphicClone(CLQGraphicObjectManager* target)
{
    LQPoint3DArray points;
    GetResultPoints(points);
    if (!target || points.GetSize() < kApexCount)
        return nullptr;
    return CGEMeasureDIMGroups::FinishGraphicClone(*this, new CLQGraphicObjectEllipse(target), points,
                                                   target);
}

// ---- results ------------------------------------------------------------------------------------------

void CGEMeasureObjectEllipse::SetResultCenterPoint(const LQPoint3D& p)
{
    // The accessors in this section bind a name to a result index and leave storage to the shared
    // result functions. Each setter and its getter must use the same index.
    R::SetPoint(*this, RESULT_POINT, p);
}
LQPoint3D CGEMeasureObjectEllipse::GetResultCenterPoint() { return R::GetPoint(*this, RESULT_POINT); }
void CGEMeasureObjectEllipse::SetResultCenterPolar(const LQPoint3D& p)
{
    R::SetPolar(*this, RESULT_POLAR, p);
}
LQPoint3D CGEMeasureObjectEllipse::GetResultCenterPolar() { return R::GetPolar(*this, RESULT_POLAR); }
void CGEMeasureObjectEllipse::SetResultFocusPoint1(const LQPoint3D& p)
{
    R::SetPoint(*this, RESULT_FOCUS_1, p);
}
LQPoint3D CGEMeasureObjectEllipse::GetResultFocusPoint1() { return R::GetPoint(*this, RESULT_FOCUS_1); }
void CGEMeasureObjectEllipse::SetResultFocusPoint2(const LQPoint3D& p)
{
    R::SetPoint(*this, RESULT_FOCUS_2, p);
}
LQPoint3D CGEMeasureObjectEllipse::GetResultFocusPoint2() { return R::GetPoint(*this, RESULT_FOCUS_2); }
void CGEMeasureObjectEllipse::SetResultFocusDistance(const double& v)
{
    R::SetLength(*this, RESULT_FOCUS_DISTANCE, v);
}
double CGEMeasureObjectEllipse::GetResultFocusDistance()
{
    return R::GetLength(*this, RESULT_FOCUS_DISTANCE);
}
// Both radii are read back by GetResultPoints() and ResetDrawPoints(), so they have to be stored
// before the ellipse is drawn or cloned.
void CGEMeasureObjectEllipse::SetResultMajorRadius(const double& v)
{
    R::SetLength(*this, RESULT_MAJOR_RADIUS, v);
}
double CGEMeasureObjectEllipse::GetResultMajorRadius() { return R::GetLength(*this, RESULT_MAJOR_RADIUS); }
void CGEMeasureObjectEllipse::SetResultMinorRadius(const double& v)
{
    R::SetLength(*this, RESULT_MINOR_RADIUS, v);
}
double CGEMeasureObjectEllipse::GetResultMinorRadius() { return R::GetLength(*this, RESULT_MINOR_RADIUS); }
void CGEMeasureObjectEllipse::SetResultMajorDiameter(const double& v)
{
    R::SetLength(*this, RESULT_MAJOR_DIAMETER, v);
}
double CGEMeasureObjectEllipse::GetResultMajorDiameter()
{
    return R::GetLength(*this, RESULT_MAJOR_DIAMETER);
}
void CGEMeasureObjectEllipse::SetResultMinorDiameter(const double& v)
{
    R::SetLength(*this, RESULT_MINOR_DIAMETER, v);
}
double CGEMeasureObjectEllipse::GetResultMinorDiameter()
{
    return R::GetLength(*this, RESULT_MINOR_DIAMETER);
}
void CGEMeasureObjectEllipse::SetResultArea(const double& v) { R::SetArea(*this, RESULT_AREA, v); }
double CGEMeasureObjectEllipse::GetResultArea() { return R::GetArea(*this, RESULT_AREA); }
// Holds the angle in the measure system. Setting it does not turn the drawn ellipse, which depends
// on m_angle.
void CGEMeasureObjectEllipse::SetResultAngle(const double& v) { R::SetAngle(*this, RESULT_ANGLE, v); }
double CGEMeasureObjectEllipse::GetResultAngle() { return R::GetAngle(*this, RESULT_ANGLE); }
void CGEMeasureObjectEllipse::SetResultCMILArea(const double& v)
{
    R::SetCMILArea(*this, RESULT_CMIL_AREA, v);
}
double CGEMeasureObjectEllipse::GetResultCMILArea() { return R::GetCMILArea(*this, RESULT_CMIL_AREA); }
// Reads the position from the centre's point result, so it has no index of its own.
double CGEMeasureObjectEllipse::GetResultPosition() { return R::GetPosition(*this, RESULT_POINT); }

// ---- nominals -----------------------------------------------------------------------------------------

void CGEMeasureObjectEllipse::AxisChanged(int radius, int diameter, int fromDiameter, int mode, double x)
{
    using F = CGEMeasureNominalForms;
    // Picks the size that was not edited: editing the diameter updates the radius, and editing the
    // radius updates the diameter.
    const int changed = fromDiameter ? radius : diameter;
    // A diameter of 12 gives a radius of 6, and a radius of 6 gives a diameter of 12. The same
    // factor serves nominals and tolerances, since the relation is linear.
    const double value = fromDiameter ? x / 2.0 : 2.0 * x;
    if (mode == 0) {
        F::SetNominal(*this, changed, value);
        // Must follow the update above, because an edited diameter reaches the area through the
        // radius just written. With a minor radius of 3, changing the major diameter to 12 gives
        // pi * 6 * 3 = 56.55.
        F::SetNominal(*this, RESULT_AREA,
                      CGEMeasureUnit::kPi * F::GetNominal(*this, RESULT_MAJOR_RADIUS) *
                          F::GetNominal(*this, RESULT_MINOR_RADIUS));
        return;
    }
    // Mode 1 is the upper tolerance and mode 2 the lower one; nominals, mode 0, have already
    // returned.
    const int upper = mode == 1;
    F::SetTolerance(*this, changed, value, upper);
    // The area depends on both axes, so its tolerance is formed from both radii. For an edited
    // diameter the matching radius tolerance has just been set, which is why this comes last.
    F::SetProductTolerance(*this, RESULT_AREA, CGEMeasureUnit::kPi, RESULT_MAJOR_RADIUS, RESULT_MINOR_RADIUS,
                           upper);
}

// Name, the axis's radius and diameter results, whether the hook's size is the diameter.
#define GE_ELLIPSE_AXIS_HOOKS(Name, radius, diameter, fromDiameter)                                          \
    void CGEMeasureObjectEllipse::Changed##Name##Nominal(double x)                                           \
    {                                                                                                        \
        AxisChanged(radius, diameter, fromDiameter, 0, x);                                                   \
    }                                                                                                        \
    void CGEMeasureObjectEllipse::Changed##Name##UpperTolerance(double x)                                    \
    {                                                                                                        \
        AxisChanged(radius, diameter, fromDiameter, 1, x);                                                   \
    }                                                                                                        \
    void CGEMeasureObjectEllipse::Changed##Name##LowerTolerance(double x)                                    \
    {                                                                                                        \
        AxisChanged(radius, diameter, fromDiameter, 2, x);                                                   \
    }

// Each line defines the nominal, upper and lower hooks of one size. The radius result comes before
// the diameter result in every line, whichever was edited; the final 0 or 1 tells AxisChanged()
// which of the two x belongs to.
GE_ELLIPSE_AXIS_HOOKS(MajorRadius, RESULT_MAJOR_RADIUS, RESULT_MAJOR_DIAMETER, 0)
GE_ELLIPSE_AXIS_HOOKS(MinorRadius, RESULT_MINOR_RADIUS, RESULT_MINOR_DIAMETER, 0)
GE_ELLIPSE_AXIS_HOOKS(MajorDiameter, RESULT_MAJOR_RADIUS, RESULT_MAJOR_DIAMETER, 1)
GE_ELLIPSE_AXIS_HOOKS(MinorDiameter, RESULT_MINOR_RADIUS, RESULT_MINOR_DIAMETER, 1)

#undef GE_ELLIPSE_AXIS_HOOKS

void CGEMeasureObjectEllipse::ChangedPointNominal(LQPointD point)
{
    // Carries an edited centre nominal over to the polar result, so both describe the same place.
    CGEMeasureNominalForms::PointToPolar(*this, RESULT_POLAR, point, 0);
}

void CGEMeasureObjectEllipse::ChangedPolarNominal(LQPointD polar)
{
    // The opposite direction: an edited polar nominal updates the centre's X and Y.
    CGEMeasureNominalForms::PolarToPoint(*this, RESULT_POINT, polar, 0);
}
