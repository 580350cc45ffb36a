/*
 * Fits a circle to device points, derives its sizes and form deviation, draws it and attaches
 * dimensions to it. Calculate() keeps the fitted centre as result point 0 and stores the radius;
 * Calculate(int) then converts the centre to the measure system and rebuilds the canvas points
 * from that same centre and radius. Drawing, hit testing and bounds read the canvas points as two
 * opposite corners of a square, so they follow a new fit once ResetDrawPoints() has run. Static
 * helpers take the measure or shape as an argument, which lets other kinds such as the ellipse
 * share them.
 */
#include <gaugeengine/CGEMeasureObjectCircle.h>

#include <gaugeengine/GEMeasureDXF.h>

#include "CGEMeasureObjectHelper.h"

#include <gaugeengine/CGEMeasureArchive.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasureObjectPropertyManager.h>
#include <gaugeengine/CGEMeasureResults.h>
#include <gaugeengine/CGEMeasureSystem.h>
#include <gaugeengine/CGEMeasureUnit.h>
#include <gaugeengine/GEMeasureShapeCopy.h>
#include <gaugeengine/GEMeasureStringIDs.h>

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEResultArea.h>
#include <gaugeengine/CGEResultCMILArea.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/CGEResultLength.h>
#include <gaugeengine/CGEResultPoint.h>
#include <gaugeengine/CGEResultPolar.h>
#include <gaugeengine/CGEResultProfile.h>
#include <gaugeengine/CGEResultTolerance.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResources.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/CLQGraphicObjectFillProperty.h>
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqmath/CLQGeometryHitTest.h>
#include <lqmath/CLQGeometryObject.h>
#include <lqmath/GeometryConstruct.h>
#include <lqmath/GeometryFit.h>
#include <lqmath/GeometryForm.h>

#include <lqdata/CLQArchiveElement.h>

#include <algorithm>
#include <cmath>

using R = CGEMeasureResults;

namespace {

// Read() and Write() both pass this name, so it belongs to the stored format and a change affects
// reading and writing together.
constexpr char kArchiveName[] = "Measure Object Circle Ver.2";

// Constructed during static initialization, so the kind id is tied to its factory without any
// explicit call. The lambda spells out its return type because the factory hands back the graphic
// base, not the concrete class.
const GEMeasureCreatorRegistration
kRegistration(GEID_MEASURE_CIRCLE, [](CLQGraphicObjectManager* manager) -> CLQGraphicObjectBase* {
    return new CGEMeasureObjectCircle(manager);
});

// The values follow the order of the entries in DIMGroups(); a new row has to take the same place
// in both.
enum DIMRow
{
    ROW_POINT,
    ROW_CIRCLE,
    ROW_RADIUS,
    ROW_DIAMETER,
    ROW_CIRCULARITY,
    ROW_PROFILE_PLUS,
    ROW_PROFILE_MINUS,
};

// Accepts the corners in either order and yields a non-negative size: (10, 2) and (4, 8) give X 4,
// Y 2, width 6, height 6.
LQRectF squareOf(const LQPointF& a, const LQPointF& b)
{
    return LQRectF(std::min(a.X, b.X), std::min(a.Y, b.Y), std::fabs(b.X - a.X), std::fabs(b.Y - a.Y));
}

// A shape without a property object counts as weight 1, which adds no growth in GetBoundRect().
float lineWeight(const CLQGraphicObjectBase& shape)
{
    return shape.GetObjectProperty() ? shape.GetObjectProperty()->GetLineWeight() : 1.0f;
}

} // namespace

// The object is a graphic shape and a measure at once; SetGraphicObject(this) links the measure
// half to its shape. Initialize() is called with its class name because a constructor does not
// dispatch to a derived override anyway.
CGEMeasureObjectCircle::CGEMeasureObjectCircle()
{
    SetShape(CLQGUID(GEID_MEASURE_CIRCLE));
    SetGraphicObject(this);
    CGEMeasureObjectCircle::Initialize();
}

CGEMeasureObjectCircle::CGEMeasureObjectCircle(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectCircle(manager)
{
    SetShape(CLQGUID(GEID_MEASURE_CIRCLE));
    SetGraphicObject(this);
    CGEMeasureObjectCircle::Initialize();
}

// The link to the graphic object must name the copy, not the source. Initialize() is left out on
// purpose of the copy: it would delete the result list and put the calculation method back to 0.
CGEMeasureObjectCircle::CGEMeasureObjectCircle(CGEMeasureObjectCircle& other)
    : CLQGraphicObjectCircle(other), CGEMeasureBase(other)
{
    SetGraphicObject(this);
}

// AddCircleResults() has to run before AddFormResults(), because the latter looks up the diameter
// result by its index. The method set to 0 here is what Calculate() later hands to FitCircle().
int CGEMeasureObjectCircle::Initialize()
{
    BeginInitialize(*this, *this, kMinCount);
    AddCircleResults(*this);
    AddFormResults(*this, RESULT_DIAMETER);
    SetMeasureTool(GetGEMeasureProgramToolManager().FindTool(CLQGUID(GEID_MEASURE_CIRCLE)));
    SetCalcMethod(0);
    return 1;
}

// Shape and measure come in as separate references, since a measure object derives from both and
// other kinds call this too. Emptying the list first lets Initialize() run again without
// duplicating results; the returned reference is that empty list, ready for the caller's
// additions.
CGEResultPtrArray& CGEMeasureObjectCircle::BeginInitialize(CLQGraphicObjectBase& shape,
                                                           CGEMeasureBase& measure, int minCount)
{
    shape.SetControlHandleCount(0);
    SetMeasureSelectionStyle(shape.GetObjectProperty());
    measure.SetMeasureStep(1);
    measure.SetDeviceMinCount(minCount, 0);
    CGEResultPtrArray& results = measure.GetResults();
    results.DeleteAll();
    return results;
}

// The order of the additions decides each result's index, and the RESULT_* constants address
// results by index. Inserting a result in the middle shifts the ones after it, including the
// diameter index given to AddFormResults().
void CGEMeasureObjectCircle::AddCircleResults(CGEMeasureBase& measure)
{
    CGEResultPtrArray& results = measure.GetResults();
    results.Add(new CGEResultPoint(CLQGUID(GEID_RESULT_POINT), &measure, GEMC_NONE));
    results.Add(new CGEResultPolar(CLQGUID(GEID_RESULT_POLAR_POINT), &measure));
    results.Add(new CGEResultLength(CLQGUID(GEID_RESULT_RADIUS), &measure));
    results.Add(new CGEResultLength(CLQGUID(GEID_RESULT_DIAMETER), &measure));
    results.Add(new CGEResultArea(CLQGUID(GEID_RESULT_AREA), &measure));
    results.Add(new CGEResultLength(CLQGUID(GEID_RESULT_CIRCUMFERENCE), &measure));
}

// The caller passes the index of its diameter result because the position depends on what it added
// before. If no element is found there, the bonus setting is skipped and the form results are
// still added.
void CGEMeasureObjectCircle::AddFormResults(CGEMeasureBase& measure, int diameter)
{
    CGEResultPtrArray& results = measure.GetResults();
    results.Add(new CGEResultTolerance(CLQGUID(GEID_RESULT_CIRCULARITY), &measure, GEMC_NOT_SET));
    results.Add(new CGEResultProfile(CLQGUID(GEID_RESULT_PROFILE), &measure, GEMC_NOT_SET));
    results.Add(new CGEResultCMILArea(CLQGUID(GEID_RESULT_CIRCULAR_MIL), &measure));
    if (CGEResultElement* row = measure.GetMeasureResultElement(diameter, 0))
        row->SetUseBonus(1);
}

// A circle through the bare minimum of points leaves no deviation to judge, so equality is not
// enough. With a minimum of 3, three points give 0 and four give 1.
int CGEMeasureObjectCircle::HasExtraPoints(CGEMeasureBase& measure)
{
    return measure.GetDevicePointCount(-1) > measure.GetDeviceMinCount(-1) ? 1 : 0;
}

// Needs result point 0, so it runs after a successful fit. The polar value is computed from the
// converted centre, not the machine one, so that both results refer to the same measure system;
// the unused third polar component is 0.
void CGEMeasureObjectCircle::SetCentreResults(CGEMeasureBase& measure)
{
    const LQPoint3D centre = CGEMeasureSystem::ToMeasureSystem(measure, measure.GetResultPoint(0));
    measure.SetResultCenterPoint(centre);
    const LQPointD polar = GetPolarCoordinate(centre);
    measure.SetResultCenterPolar(LQPoint3D(polar.X, polar.Y, 0.0));
}

// A null point turns the call into a question: it still returns 1 when a fitted centre exists and
// writes nothing. The radius is an argument because the result point holds the centre alone.
int CGEMeasureObjectCircle::GetCirclePoint(CGEMeasureBase& measure, double radius, LQPoint3D* point,
                                           double angle)
{
    if (measure.GetResultPointCount() < 1)
        return 0;
    if (point)
        *point = GetPointFromCircle(measure.GetResultPoint(0), radius, angle);
    return 1;
}

// ---- shape --------------------------------------------------------------------------------------------

int CGEMeasureObjectCircle::GetSquare(CLQGraphicObjectBase& shape, LQPointF& centre, float& radius)
{
    // The outputs stay untouched when there are fewer than two points, so a caller must check the
    // return value before using them.
    if (shape.GetPointCount() < 2)
        return 0;
    const LQPointF a = shape.GetPoint(0);
    const LQPointF b = shape.GetPoint(1);
    centre = LQPointF((a.X + b.X) * 0.5f, (a.Y + b.Y) * 0.5f);
    // Width alone is enough because the two points span a square. Corners (10, 20) and (30, 40)
    // give centre (20, 30) and radius 10; fabs keeps the radius positive when the corners are
    // swapped.
    radius = std::fabs(a.X - b.X) * 0.5f;
    return 1;
}

// Covers the styles DIMGroups() assigns to the circle, plus 102 and 132. For example 104 and 203
// pass, while 105 and 133 do not.
int CGEMeasureObjectCircle::IsRoundStyle(int style)
{
    return (style >= 101 && style <= 104) || style == 131 || style == 132 || (style >= 201 && style <= 203);
}

void CGEMeasureObjectCircle::PrepareDrawPath()
{
    // Emptied canvas points (a failed fit) draw nothing rather than the old figure.
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    if (GetPointCount() < 2)
        return;
    LQPointFArray points;
    // Two scaled points are needed for a square. squareOf() puts them in order, so swapped corners
    // still give the path a valid rectangle.
    if (PrepareDrawPoints(points, GetDisplayScale()) > 1)
        CLQGeometryObject::GetCirclePath(path, squareOf(points[0], points[1]), 0.0f, 1.0f);
}

// Works on the same scaled points as PrepareDrawPath(), so the area that reacts matches the figure
// on screen. An unfinished circle is never hit.
int CGEMeasureObjectCircle::HitTest(LQRectF rect)
{
    LQPointFArray points;
    if (!IsCreatingComplete() || PrepareDrawPoints(points, GetDisplayScale()) < 2)
        return 0;
    const LQPointF centre((points[0].X + points[1].X) * 0.5f, (points[0].Y + points[1].Y) * 0.5f);
    const float radius = std::fabs(points[0].X - points[1].X) * 0.5f;
    // The cast yields null for a missing property or one without fill support; the inner test is
    // then off and 0 is passed for the interior.
    auto* fill = dynamic_cast<CLQGraphicObjectFillProperty*>(GetObjectProperty());
    return CLQGeometryHitTest::HitTestCircle(rect, centre, radius, lineWeight(*this),
                                             fill ? fill->IsHitTestInner() : 0);
}

// Until creation is complete the bounds come from the device points, as the two square corners are
// not yet settled. The rectangle is assigned at the end, after line weight and nested objects have
// been added.
int CGEMeasureObjectCircle::GetBoundRect(LQRectF& rect, int nested)
{
    if (!IsCreatingComplete())
        return GetDeviceBoundRect(rect);
    LQRectF r = squareOf(GetPoint(0), GetPoint(1));
    if (const float weight = lineWeight(*this); weight > 1.0f) {
        // The growth is half of the weight beyond 1, on each side: weight 3 moves every edge out
        // by 1 and adds 2 to width and height.
        const float grow = (weight - 1.0f) * 0.5f;
        r = LQRectF(r.X - grow, r.Y - grow, r.Width + 2 * grow, r.Height + 2 * grow);
    }
    if (nested)
        UniteNestedBounds(*this, r);
    rect = r;
    return 1;
}

// Enlarges r in place to cover the nested objects. Null entries, the shape itself and objects that
// report no bounds are skipped; passing 0 to GetBoundRect() asks each one for its own bounds
// without its nested objects, which keeps the walk one level deep.
void CGEMeasureObjectCircle::UniteNestedBounds(CLQGraphicObjectBase& shape, LQRectF& r)
{
    CLQGraphicObjectPtrArray& nested = shape.GetNestedObjects();
    for (INT_PTR i = 0; i < nested.GetSize(); ++i) {
        LQRectF n;
        if (nested[i] && nested[i] != &shape && nested[i]->GetBoundRect(n, 0)) {
            // The far edges are computed before r is replaced. (0, 0, 10, 10) joined with (5, -5,
            // 10, 10) becomes (0, -5, 15, 15).
            const float x0 = std::min(r.X, n.X), y0 = std::min(r.Y, n.Y);
            const float x1 = std::max(r.X + r.Width, n.X + n.Width);
            const float y1 = std::max(r.Y + r.Height, n.Y + n.Height);
            r = LQRectF(x0, y0, x1 - x0, y1 - y0);
        }
    }
}

// Fills in what a dimension needs to attach to this circle: the radius as pivot length and the
// centre as the single pivot point.
int CGEMeasureObjectCircle::GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId)
{
    LQPointF centre;
    float radius = 0.0f;
    if (!IsCreatingComplete() || !GetSquare(*this, centre, radius))
        return 0;
    CGEMeasureDIMGroups::CopyNestedData(*this, data, dimensionId);
    data.SetPivotLength(radius);
    // A style that is not round returns 0 with the nested data and pivot length already written,
    // so data may have changed even when the call reports failure.
    if (!IsRoundStyle(data.GetStyle()))
        return 0;
    LQPointFArray pivots;
    pivots.Add(centre);
    data.SetPivotPoints(pivots);
    return 1;
}

int CGEMeasureObjectCircle::Read(CLQArchiveElement* element)
{
    return CGEMeasureArchive::Read(*this, *this, element, kArchiveName) ? 1 : 0;
}

void* CGEMeasureObjectCircle::WriteDXF(void* model, void* layer)
{
    return GEWriteDXFCircle(*this, model, layer);
}

int CGEMeasureObjectCircle::Write(CLQArchiveElement* element)
{
    return CGEMeasureArchive::Write(*this, *this, element, kArchiveName) ? 1 : 0;
}

// Chosen when the source is typed as a graphic object; the next overload serves a source typed as
// a measure, and the last one copies both halves.
CLQGraphicObjectBase& CGEMeasureObjectCircle::operator=(CLQGraphicObjectBase& other)
{
    return GEAssignShape(*this, other);
}

CGEMeasureBase& CGEMeasureObjectCircle::operator=(CGEMeasureBase& other)
{
    return CGEMeasureBase::operator=(other);
}

// The identity test keeps self-assignment from copying the parts onto themselves.
CGEMeasureObjectCircle& CGEMeasureObjectCircle::operator=(CGEMeasureObjectCircle& other)
{
    if (this != &other)
        GEAssignParts(*this, other);
    return *this;
}

CLQGraphicObjectBase* CGEMeasureObjectCircle::GetClone() { return GECloneMeasure(*this); }

// ---- dimensions ---------------------------------------------------------------------------------------

const std::vector<GEMeasureDIMGroup<CGEMeasureObjectCircle>>& CGEMeasureObjectCircle::DIMGroups()
{
    using C = CGEMeasureObjectCircle;
    // clang-format off
    static const std::vector<GEMeasureDIMGroup<C>> groups = {
        {{CLQGUID(GEID_RESULT_X), CLQGUID(GEID_RESULT_Y), CLQGUID(GEID_RESULT_POSITION),
          CLQGUID(GEID_RESULT_POLAR_RADIUS), CLQGUID(GEID_RESULT_POLAR_AZIMUTH)},
            &C::AddDIMPoint, 0, GEID_DIM_RADIUS, 104, 20.0f, 45.0f, 1, IDS_GE_DIM_CENTER_POINT},
        {{CLQGUID(GEID_RESULT_AREA), CLQGUID(GEID_RESULT_CIRCULAR_MIL), CLQGUID(GEID_RESULT_CIRCUMFERENCE)},
            &C::AddDIMCircle, 1, GEID_DIM_RADIUS, 103, 20.0f, 135.0f, 0, IDS_GE_DIM_CIRCULAR_INFO},
        {{CLQGUID(GEID_RESULT_RADIUS)},
            &C::AddDIMRadius, 1, GEID_DIM_RADIUS, 101, 20.0f, 225.0f, 1, IDS_GE_DIM_RADIUS},
        {{CLQGUID(GEID_RESULT_DIAMETER)},
            &C::AddDIMDiameter, 1, GEID_DIM_DIAMETER, 131, 20.0f, 315.0f, 1, IDS_GE_DIM_DIAMETER},
        {{CLQGUID(GEID_RESULT_CIRCULARITY)},
            &C::AddDIMCircularity, 1, GEID_DIM_CIRCULARITY, 201, 0.0f, 90.0f, 0, IDS_GE_DIM_CIRCULARITY},
        {{CLQGUID(GEID_RESULT_PROFILE_PLUS)},
            &C::AddDIMProfilePlus, 1, GEID_DIM_CIRCULARITY, 202, 0.0f, 0.0f, 0, IDS_GE_DIM_PROFILE_PLUS},
        {{CLQGUID(GEID_RESULT_PROFILE_MINUS)},
            &C::AddDIMProfileMinus, 1, GEID_DIM_CIRCULARITY, 203, 0.0f, 180.0f, 0, IDS_GE_DIM_PROFILE_MINUS},
    };
    // clang-format on
    return groups;
}

// These rows supply the AddDIM members that DIMGroups() points to, so the names must agree. The
// last argument of the profile rows matches side in ProfileDIMData(): 0 for both deviations, 1 for
// plus, -1 for minus.
GE_DEFINE_DIM_ROW(CGEMeasureObjectCircle, Point, ROW_POINT)
GE_DEFINE_DIM_ROW(CGEMeasureObjectCircle, Circle, ROW_CIRCLE)
GE_DEFINE_DIM_ROW(CGEMeasureObjectCircle, Radius, ROW_RADIUS)
GE_DEFINE_DIM_ROW(CGEMeasureObjectCircle, Diameter, ROW_DIAMETER)
GE_DEFINE_DIM_PROFILE_ROW(CGEMeasureObjectCircle, Circularity, ROW_CIRCULARITY, 0)
GE_DEFINE_DIM_PROFILE_ROW(CGEMeasureObjectCircle, ProfilePlus, ROW_PROFILE_PLUS, 1)
GE_DEFINE_DIM_PROFILE_ROW(CGEMeasureObjectCircle, ProfileMinus, ROW_PROFILE_MINUS, -1)

CLQDIMBaseData CGEMeasureObjectCircle::ProfileDIMData(CLQDIMBaseData data, CLQGraphicObjectBase* target,
                                                      const LQSizeD& profile, int side)
{
    // A clone's dimension carries the values it shows; the measure's own reads them from the results.
    if (!target)
        return data;
    // Circularity passes both deviations as a pair, while each profile row passes one: Width for
    // plus, Height for minus. A profile of (0.03, -0.02) gives 0.03 for side 1 and -0.02 for side
    // -1.
    if (side == 0)
        data.SetLength(LQSizeF(static_cast<float>(profile.Width), static_cast<float>(profile.Height)));
    else
        data.SetLength(static_cast<float>(side > 0 ? profile.Width : profile.Height));
    return data;
}

GE_DEFINE_DIM_GROUP_HOOKS(CGEMeasureObjectCircle)

// ---- measure ------------------------------------------------------------------------------------------

void CGEMeasureObjectCircle::GetResultPoints(LQPoint3DArray& points)
{
    // Without a fitted centre nothing is added, which GetGraphicClone() detects by the point
    // count.
    if (GetResultPointCount() < 1)
        return;
    const LQPoint3D centre = GetResultPoint(0);
    const double r = GetResultRadius();
    // The sums are made in double and rounded to float once, then widened again, so the points
    // hold float precision. Centre (10, 5) with radius 2 yields (8, 5) and (12, 5), the ends of
    // the horizontal diameter.
    const double y = static_cast<float>(centre.Y);
    const double left = static_cast<float>(centre.X - r);
    const double right = static_cast<float>(centre.X + r);
    points.Add(LQPoint3D(left, y, 0.0));
    points.Add(LQPoint3D(right, y, 0.0));
}

// Writes to group 0, the same group Calculate() fits.
void CGEMeasureObjectCircle::SetDevicePoints(LQPoint3DArray& points)
{
    CGEMeasureObjectHelper::OverwriteGroup(*this, 0, points);
}

int CGEMeasureObjectCircle::HasProfileOption() { return HasExtraPoints(*this); }

// On failure the calculation is flagged as failed while radius and the result points are left as
// they were on entry. The points are prepared in the caller's array, not in a copy, so Calculate()
// later derives the profile from the prepared points.
int CGEMeasureObjectCircle::FitCircle(CGEMeasureBase& measure, LQPoint3DArray& points, int method,
                                      double& radius)
{
    CGEHelper::Prepare2DPoints(points);
    LQPoint3D centre;
    double r = 0.0;
    // A damaged point (NaN, infinity) fails the fit instead of spreading into the results.
    if (GetCircleFromMultiPoints(points, centre, r, method, nullptr) < 1 ||
        !CGEMeasureObjectHelper::IsFinite(centre) || !std::isfinite(r)) {
        measure.SetCalcFailed(1);
        return 0;
    }
    // Clearing first makes the centre index 0, where SetCentreResults(), GetCirclePoint() and the
    // drawing code look for it.
    measure.ResetResultPoints();
    measure.AddResultPoint(centre);
    measure.SetCalcFailed(0);
    radius = r;
    return 1;
}

// Returns 0 without fitting when option data or the point group is missing. The sizes are stored
// only after a successful fit; a radius of 3 gives diameter 6, area 28.27 and circumference 18.85.
int CGEMeasureObjectCircle::Calculate()
{
    CGEMeasureBase::Calculate();
    LQPoint3DArray* points = GetDevicePointArray(0);
    if (!GetOptionData() || !points)
        return 0;
    double r = 0.0;
    if (!FitCircle(*this, *points, GetCalcMethod(), r))
        return 0;
    SetResultRadius(r);
    SetResultDiameter(2.0 * r);
    SetResultArea(CGEMeasureUnit::kPi * r * r);
    SetResultCircumference(CGEMeasureUnit::kTwoPi * r);
    // The radius is converted before it is squared, since an area scales with the square of the
    // unit factor. With a factor of 25.4, radius 1 gives an area of pi * 645.16, not pi * 25.4.
    const double rmm = CGEMeasureUnit::ToMillimetre(r);
    SetResultCMILArea(CGEMeasureUnit::GetCMILArea(CGEMeasureUnit::kPi * rmm * rmm));
    const LQSizeD profile = GetCircleProfile(GetResultPoint(0), r, *points, nullptr, nullptr);
    // Circularity is the spread between the two deviations: 0.03 and -0.02 give 0.05. The profile
    // needs the new centre and radius, so it is computed after the fit.
    SetResultCircularity(profile.Width - profile.Height);
    SetResultCircleProfile(profile);
    return 1;
}

// The two flags are independent bits, so one call may convert the centre, redraw, or do both. If
// the base calculation fails, neither step runs here.
int CGEMeasureObjectCircle::Calculate(int flags)
{
    if (!CGEMeasureBase::Calculate(flags))
        return 0;
    if (flags & GEMCALC_FIT)
        SetCentreResults(*this);
    if (flags & GEMCALC_CHECK)
        ResetDrawPoints();
    return 1;
}

// The old points go first, then new ones are added, then the path is built from them, and nested
// objects move last to follow the finished shape. Without a result point the shape stays empty,
// and rebuilding the path still removes the previous figure.
void CGEMeasureObjectCircle::ResetCircleDrawPoints(CGEMeasureBase& measure, CLQGraphicObjectBase& shape,
                                                   double radius)
{
    shape.ResetPoints();
    if (measure.GetResultPointCount() > 0) {
        LQPointFArray corners;
        CGEHelper::ConvertToGraphicPoint(measure.GetResultPoint(0), radius, corners,
                                         CGEMeasureSystem::GetMeasureView(measure), 1);
        for (INT_PTR i = 0; i < corners.GetSize(); ++i)
            shape.AddPoint_Manual(corners[i]);
    }
    shape.PrepareDrawPath();
    shape.MoveNestedObjects();
}

void CGEMeasureObjectCircle::ResetDrawPoints() { ResetCircleDrawPoints(*this, *this, GetResultRadius()); }

int CGEMeasureObjectCircle::GetConstructSegmentPoint(LQPoint3D* point, double angle)
{
    return GetCirclePoint(*this, GetResultRadius(), point, angle);
}

int CGEMeasureObjectCircle::GetConstructCenterPoint(LQPoint3D* point)
{
    return R::OfferResultPoint(*this, 0, point);
}

// The checks come before the allocation, so a missing target or fit creates nothing. The clone is
// a plain graphic circle, not a measure object.
CLQGraphicObjectBase* CGEMeasureObjectCircle::GetGraphicClone(CLQGraphicObjectManager* target)
{
    LQPoint3DArray points;
    GetResultPoints(points);
    if (!target || points.GetSize() < 2)
        return nullptr;
    return CGEMeasureDIMGroups::FinishGraphicClone(*this, new CLQGraphicObjectCircle(target), points, target);
}

// ---- results ------------------------------------------------------------------------------------------

GE_DEFINE_CIRCLE_RESULTS(CGEMeasureObjectCircle)

// ---- nominals -----------------------------------------------------------------------------------------

std::vector<GEClosedForm> CGEMeasureObjectCircle::CircleForms(int radius, int diameter, int area,
                                                              int circumference, double circumferenceShare)
{
    // A share of 0.5 gives c = 3.1416 and an inverse of 0.3183. The share must not be 0, because
    // the inverse divides by c; the exact comparison works since Forms() passes the literal 1.0.
    const double c = CGEMeasureUnit::kTwoPi * circumferenceShare;
    // The whole circle keeps the literal 1 / (2 pi); a share of it has no literal.
    const double inverseC = circumferenceShare == 1.0 ? CGEMeasureUnit::kInverseTwoPi : 1.0 / c;
    // Each row relates a size to the radius by a factor, its inverse and a power. Radius 3 gives
    // area pi * 9 = 28.27; back again, 28.27 / pi = 9, whose root is 3.
    return {
        {radius, 1.0, 1.0, 1, 1},
        {diameter, 2.0, 0.5, 1, 1},
        {area, CGEMeasureUnit::kPi, CGEMeasureUnit::kInversePi, 2, 0},
        {circumference, c, inverseC, 1, 0},
    };
}

std::vector<GEClosedForm> CGEMeasureObjectCircle::Forms() const
{
    return CircleForms(RESULT_RADIUS, RESULT_DIAMETER, RESULT_AREA, RESULT_CIRCUMFERENCE, 1.0);
}

// Each name is paired with the form of the same size, and a mismatch would apply the wrong factor
// and power.
GE_DEFINE_SIZE_HOOKS(CGEMeasureObjectCircle, Radius, FORM_RADIUS)
GE_DEFINE_SIZE_HOOKS(CGEMeasureObjectCircle, Diameter, FORM_DIAMETER)
GE_DEFINE_SIZE_HOOKS(CGEMeasureObjectCircle, Area, FORM_AREA)
GE_DEFINE_SIZE_HOOKS(CGEMeasureObjectCircle, Circumference, FORM_CIRCUMFERENCE)

void CGEMeasureObjectCircle::ChangedPointNominal(LQPointD point)
{
    // Keeps the polar nominal in step with an edited X/Y nominal; ChangedPolarNominal() does the
    // reverse.
    CGEMeasureNominalForms::PointToPolar(*this, RESULT_POLAR, point, 1);
}

void CGEMeasureObjectCircle::ChangedPolarNominal(LQPointD polar)
{
    CGEMeasureNominalForms::PolarToPoint(*this, RESULT_POINT, polar, 1);
}

// Differs from the LMC hook only in the last argument, 1 here and 0 there, which keeps the two
// bonuses apart.
void CGEMeasureObjectCircle::ChangedMMCBonus(double value)
{
    CGEMeasureNominalForms::SetPositionBonus(*this, RESULT_POINT, 3, value, 1);
}

void CGEMeasureObjectCircle::ChangedLMCBonus(double value)
{
    CGEMeasureNominalForms::SetPositionBonus(*this, RESULT_POINT, 3, value, 0);
}
