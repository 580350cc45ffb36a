/*
 * Measures an arc: it fits the device points, derives radius, area, arc length, angles and form
 * deviations, and shows, dimensions and archives the outcome. Calculate() stores the fit, with the
 * angles and end points as fitted kept in members and the other values as results. Calculate(int)
 * adds the results that depend on the measurement system and refreshes the draw points. Drawing,
 * hit testing and bounds work from two canvas points, the opposite corners of the circle's square,
 * plus the start and sweep angles. Much of the work is shared with the circle through static
 * helpers of CGEMeasureObjectCircle.
 */
#include <gaugeengine/CGEMeasureObjectArc.h>

#include <gaugeengine/GEMeasureDXF.h>

#include "CGEMeasureObjectHelper.h"

#include <gaugeengine/CGEMeasureArchive.h>
#include <gaugeengine/CGEMeasureKindTable.h>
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
#include <gaugeengine/CGEResultProfile.h>
#include <gaugeengine/CGEResultTolerance.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResources.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqmath/CLQGeometryHitTest.h>
#include <lqmath/CLQGeometryObject.h>
#include <lqmath/Geometry2D.h>
#include <lqmath/GeometryConstruct.h>
#include <lqmath/GeometryFit.h>
#include <lqmath/GeometryForm.h>

#include <lqdata/CLQArchiveElement.h>

#include <algorithm>
#include <cmath>

using R = CGEMeasureResults;

namespace {

// Read looks for the child element under this name and Write creates it, so changing the text
// makes existing archives unreadable for this class.
constexpr char kArchiveName[] = "Measure Object Arc Ver.2";
// One divided by 360; it turns an angle in degrees into a fraction of the full circle.
constexpr double kInverse360 = 0.002777777777777778;

// Constructed during static initialisation, so the creator for this kind is handed over without
// any explicit call.
const GEMeasureCreatorRegistration
kRegistration(GEID_MEASURE_ARC, [](CLQGraphicObjectManager* manager) -> CLQGraphicObjectBase* {
    return new CGEMeasureObjectArc(manager);
});

// The rows follow the entries of DIMGroups one for one: ROW_SWEEP is 4, and entry 4 there is the
// sweep group. Adding or moving a row means changing both places.
enum DIMRow
{
    ROW_POINT,
    ROW_RADIUS,
    ROW_DIAMETER,
    ROW_AREA,
    ROW_SWEEP,
    ROW_START,
    ROW_END,
    ROW_CIRCULARITY,
    ROW_PROFILE_PLUS,
    ROW_PROFILE_MINUS,
};

// DIMGroups assigns these styles and GetDIMData picks the pivot points by them, so both have to
// use the same constants.
constexpr int kStyleSweep = 151;
constexpr int kStyleStart = 183;
constexpr int kStyleEnd = 184;

// A shape without a property object counts as having a line weight of 1.
float lineWeight(const CLQGraphicObjectBase& shape)
{
    return shape.GetObjectProperty() ? shape.GetObjectProperty()->GetLineWeight() : 1.0f;
}

// The two corners may come in any order: (10, 2) and (4, 8) give a rectangle at (4, 2) with sides
// of 6.
LQRectF squareOf(const LQPointF& a, const LQPointF& b)
{
    return LQRectF(std::min(a.X, b.X), std::min(a.Y, b.Y), std::fabs(b.X - a.X), std::fabs(b.Y - a.Y));
}

// Passing through float drops the digits a float can't hold, so 0.1 comes back as about
// 0.1000000015. Z is set to 0.
LQPoint3D flat(const LQPointD& p)
{
    return LQPoint3D(static_cast<double>(static_cast<float>(p.X)),
                     static_cast<double>(static_cast<float>(p.Y)), 0.0);
}

} // namespace

CGEMeasureObjectArc::CGEMeasureObjectArc()
{
    SetShape(CLQGUID(GEID_MEASURE_ARC));
    SetGraphicObject(this);
    CGEMeasureObjectArc::Initialize();
}

CGEMeasureObjectArc::CGEMeasureObjectArc(CLQGraphicObjectManager* manager) : CLQGraphicObjectArc(manager)
{
    SetShape(CLQGUID(GEID_MEASURE_ARC));
    SetGraphicObject(this);
    CGEMeasureObjectArc::Initialize();
}

// Initialize is not called here, since it would set the angles and end points just copied back to
// zero. The graphic object is set again so that the measure part refers to this shape and not to
// the source.
CGEMeasureObjectArc::CGEMeasureObjectArc(CGEMeasureObjectArc& other)
    : CLQGraphicObjectArc(other), CGEMeasureBase(other), m_startAngle(other.m_startAngle),
      m_endAngle(other.m_endAngle), m_startPoint(other.m_startPoint), m_endPoint(other.m_endPoint)
{
    SetGraphicObject(this);
}

int CGEMeasureObjectArc::Initialize()
{
    // The Add calls fix the order of the results: circle results first, then start, end and sweep
    // angle, then the form results. The RESULT_ constants used by the accessors have to stay in
    // step with it.
    CGEResultPtrArray& results = CGEMeasureObjectCircle::BeginInitialize(*this, *this, kMinCount);
    CGEMeasureObjectCircle::AddCircleResults(*this);
    results.Add(new CGEResultAngle(CLQGUID(GEID_RESULT_START_ANGLE), this));
    results.Add(new CGEResultAngle(CLQGUID(GEID_RESULT_END_ANGLE), this));
    results.Add(new CGEResultAngle(CLQGUID(GEID_RESULT_SWEEP_ANGLE), this));
    CGEMeasureObjectCircle::AddFormResults(*this, RESULT_DIAMETER);
    m_startAngle = m_endAngle = 0.0;
    m_startPoint = m_endPoint = LQPointD();
    SetMeasureTool(GetGEMeasureProgramToolManager().FindTool(CLQGUID(GEID_MEASURE_ARC)));
    return 1;
}

// ---- shape --------------------------------------------------------------------------------------------

int CGEMeasureObjectArc::PreparedSquare(LQPointF& centre, float& radius, LQRectF& square)
{
    LQPointFArray points;
    // Fewer than two draw points means there is no figure, and the output arguments are left as
    // they were.
    if (PrepareDrawPoints(points, GetDisplayScale()) < 2)
        return 0;
    // The two points are opposite corners of the circle's bounding square, so their midpoint is
    // the centre and half the X distance is the radius. Corners (10, 10) and (30, 30) give centre
    // (20, 20) and radius 10.
    centre = LQPointF((points[0].X + points[1].X) * 0.5f, (points[0].Y + points[1].Y) * 0.5f);
    radius = std::fabs(points[0].X - points[1].X) * 0.5f;
    square = squareOf(points[0], points[1]);
    return 1;
}

// Draws the arc and, when circle info is on, the full circle as well. A start of 30 with a sweep
// of 90 is passed on as 330 and -90, so it ends at 240, the mirror image of 120.
void CGEMeasureObjectArc::PrepareDrawPath()
{
    // Emptied canvas points (a failed fit) draw nothing rather than the old figure.
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    LQPointF centre;
    float radius = 0.0f;
    LQRectF square;
    if (GetPointCount() < 1 || !PreparedSquare(centre, radius, square))
        return;
    if (HasCircleInfo())
        CLQGeometryObject::GetCirclePath(path, square, 0.0f, 1.0f);
    // The canvas Y axis points down: angles are mirrored.
    CLQGeometryObject::GetArcPath(path, square, static_cast<float>(360.0 - GetStartAngle()),
                                  static_cast<float>(-GetResultSweepAngle()), 1.0f);
}

int CGEMeasureObjectArc::HitTest(LQRectF rect)
{
    LQPointF centre;
    float radius = 0.0f;
    LQRectF square;
    if (!IsCreatingComplete() || !PreparedSquare(centre, radius, square))
        return 0;
    // The line weight serves as tolerance, so a thick line can be hit across more of its width.
    const float tolerance = lineWeight(*this);
    // With circle info the full circle is on display, so all of it reacts; otherwise the arc is
    // tested with the same mirrored angles that PrepareDrawPath uses.
    if (HasCircleInfo())
        return CLQGeometryHitTest::HitTestCircle(rect, centre, radius, tolerance, 0);
    return CLQGeometryHitTest::HitTestArc(rect, centre, radius, static_cast<float>(360.0 - GetStartAngle()),
                                          static_cast<float>(-GetResultSweepAngle()), tolerance);
}

int CGEMeasureObjectArc::PrepareBoundPath(Gdiplus::GraphicsPath& path)
{
    path.Reset();
    if (!IsCreatingComplete())
        return 0;
    // Uses the canvas points as stored, without the display scale that PreparedSquare applies.
    return CLQGeometryObject::GetArcPath(path, squareOf(GetPoint(0), GetPoint(1)),
                                         static_cast<float>(360.0 - GetStartAngle()),
                                         static_cast<float>(-GetResultSweepAngle()), lineWeight(*this));
}

// Three cases: an unfinished arc is bounded by its device points, a plain arc by the base class,
// and an arc shown with its circle by the whole square, since the circle reaches beyond the arc.
int CGEMeasureObjectArc::GetBoundRect(LQRectF& rect, int nested)
{
    if (!IsCreatingComplete())
        return GetDeviceBoundRect(rect);
    if (!HasCircleInfo())
        return CLQGraphicObjectBase::GetBoundRect(rect, nested);
    LQRectF r = squareOf(GetPoint(0), GetPoint(1));
    if (nested)
        CGEMeasureObjectCircle::UniteNestedBounds(*this, r);
    rect = r;
    return 1;
}

// Supplies the pivot points and angles a dimension needs to attach itself to the arc. Angles are
// mirrored as in PrepareDrawPath, so an end angle of 120 becomes 240.
int CGEMeasureObjectArc::GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId)
{
    LQPointF c;
    float rc = 0.0f;
    if (!IsCreatingComplete() || !CGEMeasureObjectCircle::GetSquare(*this, c, rc))
        return 0;
    CGEMeasureDIMGroups::CopyNestedData(*this, data, dimensionId);
    const float s = static_cast<float>(360.0 - GetStartAngle());
    const float e = static_cast<float>(360.0 - GetEndAngle());
    LQPointFArray pivots;
    // Read only after CopyNestedData has run on the data, because the style decides which pivots
    // are set below.
    const int style = data.GetStyle();
    if (CGEMeasureObjectCircle::IsRoundStyle(style)) {
        pivots.Add(c);
        data.SetPivotLength(rc);
    } else if (style == kStyleSweep) {
        pivots.Add(c);
        // Not a position: the second pivot carries the radius in both coordinates.
        pivots.Add(LQPointF(rc, rc));
        data.SetPivotAngle(s);
        data.SetAngle(static_cast<float>(-GetResultSweepAngle()));
    } else if (style == kStyleStart || style == kStyleEnd) {
        const float angle = style == kStyleStart ? s : e;
        // The start and end texts attach to the point of the circle at that angle, not to the
        // centre.
        pivots.Add(GetPointFromCircle(c, rc, angle));
        data.SetPivotLength(20.0f);
        data.SetPivotAngle(angle);
    } else {
        // An unknown style is refused before any pivots are set, although CopyNestedData has
        // already worked on the data.
        return 0;
    }
    data.SetPivotPoints(pivots);
    return 1;
}

// The angles and end points are members of this class and not part of the shape and measure bases
// given to the archive helper, so they are read here. If the child is missing they keep their
// values. The attribute names have to match those in Write.
int CGEMeasureObjectArc::Read(CLQArchiveElement* element)
{
    CLQArchiveElement* child = CGEMeasureArchive::Read(*this, *this, element, kArchiveName);
    if (!child)
        return 0;
    ReadArchiveAttribute(child, "Start Angle", m_startAngle);
    ReadArchiveAttribute(child, "End Angle", m_endAngle);
    ReadArchiveAttribute(child, "Start Point", m_startPoint);
    ReadArchiveAttribute(child, "End Point", m_endPoint);
    return 1;
}

void* CGEMeasureObjectArc::WriteDXF(void* model, void* layer) { return GEWriteDXFArc(*this, model, layer); }

int CGEMeasureObjectArc::Write(CLQArchiveElement* element)
{
    CLQArchiveElement* child = CGEMeasureArchive::Write(*this, *this, element, kArchiveName);
    if (!child)
        return 0;
    WriteArchiveAttribute(child, "Start Angle", m_startAngle);
    WriteArchiveAttribute(child, "End Angle", m_endAngle);
    WriteArchiveAttribute(child, "Start Point", m_startPoint);
    WriteArchiveAttribute(child, "End Point", m_endPoint);
    return 1;
}

CLQGraphicObjectBase& CGEMeasureObjectArc::operator=(CLQGraphicObjectBase& other)
{
    return GEAssignShape(*this, other);
}

// Passes the measure part to the base; the arc's own angles and end points are copied by the
// overload below.
CGEMeasureBase& CGEMeasureObjectArc::operator=(CGEMeasureBase& other)
{
    return CGEMeasureBase::operator=(other);
}

CGEMeasureObjectArc& CGEMeasureObjectArc::operator=(CGEMeasureObjectArc& other)
{
    // Assigning an arc to itself does nothing. Otherwise the shared parts go first, and then the
    // four members that exist only in the arc.
    if (this != &other) {
        GEAssignParts(*this, other);
        m_startAngle = other.m_startAngle;
        m_endAngle = other.m_endAngle;
        m_startPoint = other.m_startPoint;
        m_endPoint = other.m_endPoint;
    }
    return *this;
}

CLQGraphicObjectBase* CGEMeasureObjectArc::GetClone() { return GECloneMeasure(*this); }

// ---- dimensions ---------------------------------------------------------------------------------------

const std::vector<GEMeasureDIMGroup<CGEMeasureObjectArc>>& CGEMeasureObjectArc::DIMGroups()
{
    using C = CGEMeasureObjectArc;
    // clang-format off
    static const std::vector<GEMeasureDIMGroup<C>> groups = {
        {{CLQGUID(GEID_RESULT_X), CLQGUID(GEID_RESULT_Y), CLQGUID(GEID_RESULT_POSITION),
          CLQGUID(GEID_RESULT_POLAR_RADIUS), CLQGUID(GEID_RESULT_POLAR_AZIMUTH)},
            &C::AddDIMPoint, 0, GEID_DIM_RADIUS, 104, 20.0f, 45.0f, 1, IDS_GE_DIM_CENTER_POINT},
        {{CLQGUID(GEID_RESULT_RADIUS)},
            &C::AddDIMRadius, 1, GEID_DIM_RADIUS, 101, 20.0f, 225.0f, 1, IDS_GE_DIM_RADIUS},
        {{CLQGUID(GEID_RESULT_DIAMETER)},
            &C::AddDIMDiameter, 1, GEID_DIM_DIAMETER, 131, 20.0f, 315.0f, 1, IDS_GE_DIM_DIAMETER},
        {{CLQGUID(GEID_RESULT_AREA), CLQGUID(GEID_RESULT_CIRCULAR_MIL)},
            &C::AddDIMArea, 1, GEID_DIM_RADIUS, 103, 20.0f, 90.0f, 0, IDS_GE_DIM_AREA},
        {{CLQGUID(GEID_RESULT_SWEEP_ANGLE), CLQGUID(GEID_RESULT_CIRCUMFERENCE)},
            &C::AddDIMSweep, 1, GEID_DIM_ANGLE, kStyleSweep, 20.0f, 0.0f, 0, IDS_GE_DIM_ARCUATE_INFO},
        {{CLQGUID(GEID_RESULT_START_ANGLE)},
            &C::AddDIMStart, 1, GEID_DIM_TEXT, kStyleStart, 0.0f, 0.0f, 0, IDS_GE_DIM_START_ANGLE},
        {{CLQGUID(GEID_RESULT_END_ANGLE)},
            &C::AddDIMEnd, 1, GEID_DIM_TEXT, kStyleEnd, 0.0f, 0.0f, 0, IDS_GE_DIM_END_ANGLE},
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

// Each line connects a dimension hook to its row of the enum. The three form rows carry one more
// argument that tells them apart: 0 for circularity, 1 for profile plus and -1 for profile minus.
GE_DEFINE_DIM_ROW(CGEMeasureObjectArc, Point, ROW_POINT)
GE_DEFINE_DIM_ROW(CGEMeasureObjectArc, Radius, ROW_RADIUS)
GE_DEFINE_DIM_ROW(CGEMeasureObjectArc, Diameter, ROW_DIAMETER)
GE_DEFINE_DIM_ROW(CGEMeasureObjectArc, Area, ROW_AREA)
GE_DEFINE_DIM_ROW(CGEMeasureObjectArc, Sweep, ROW_SWEEP)
GE_DEFINE_DIM_ROW(CGEMeasureObjectArc, Start, ROW_START)
GE_DEFINE_DIM_ROW(CGEMeasureObjectArc, End, ROW_END)
GE_DEFINE_DIM_PROFILE_ROW(CGEMeasureObjectArc, Circularity, ROW_CIRCULARITY, 0)
GE_DEFINE_DIM_PROFILE_ROW(CGEMeasureObjectArc, ProfilePlus, ROW_PROFILE_PLUS, 1)
GE_DEFINE_DIM_PROFILE_ROW(CGEMeasureObjectArc, ProfileMinus, ROW_PROFILE_MINUS, -1)

GE_DEFINE_DIM_GROUP_HOOKS(CGEMeasureObjectArc)

// ---- measure ------------------------------------------------------------------------------------------

void CGEMeasureObjectArc::GetResultPoints(LQPoint3DArray& points)
{
    // Without a centre in result point 0 nothing is added; GetGraphicClone relies on this and
    // takes fewer than three points as having no result.
    if (GetResultPointCount() < 1)
        return;
    // The middle is found from the start angle and half the sweep, not by averaging the two end
    // angles. An arc from 350 to 10 with a sweep of 20 has its middle at 360, while the average
    // would give 180, on the opposite side.
    const LQPoint3D middle =
        GetPointFromCircle(GetResultPoint(0), GetResultRadius(), m_startAngle + GetResultSweepAngle() / 2.0);
    // Start, middle and end in this order determine the arc and its direction, which the two end
    // points alone could not.
    points.Add(flat(m_startPoint));
    points.Add(flat(LQPointD(middle.X, middle.Y)));
    points.Add(flat(m_endPoint));
}

void CGEMeasureObjectArc::SetDevicePoints(LQPoint3DArray& points)
{
    CGEMeasureObjectHelper::OverwriteGroup(*this, 0, points);
}

int CGEMeasureObjectArc::HasProfileOption() { return CGEMeasureObjectCircle::HasExtraPoints(*this); }

// Fits the arc to the device points and stores what follows from it. When the fit fails, the angle
// and end point members keep what they held before, so the failed flag has to be consulted.
int CGEMeasureObjectArc::Calculate()
{
    CGEMeasureBase::Calculate();
    LQPoint3DArray* points = GetDevicePointArray(-1);
    if (!points)
        return 0;
    // Has to come before the fit, and the profile computed further down uses the same prepared
    // points.
    CGEHelper::Prepare2DPoints(*points);
    LQPoint3D centre, start, end;
    double r = 0.0, startAngle = 0.0, endAngle = 0.0, sweep = 0.0;
    // A damaged point (NaN, infinity) fails the fit instead of spreading into the results.
    if (GetArcFromMultiPoints(*points, centre, r, start, startAngle, end, endAngle, sweep, 0, nullptr) < 1 ||
        !CGEMeasureObjectHelper::IsFinite(centre) || !std::isfinite(r) || !std::isfinite(sweep) ||
        !std::isfinite(startAngle) || !std::isfinite(endAngle)) {
        SetCalcFailed(1);
        return 0;
    }
    // Cleared first so that the centre becomes result point 0, the index GetResultPoints and
    // GetConstructCenterPoint read.
    ResetResultPoints();
    AddResultPoint(centre);
    SetCalcFailed(0);
    m_startAngle = startAngle;
    m_endAngle = endAngle;
    m_startPoint = LQPointD(start.X, start.Y);
    m_endPoint = LQPointD(end.X, end.Y);
    SetResultRadius(r);
    SetResultDiameter(2.0 * r);
    // The area of the full circle, not of the sector: a radius of 2 gives about 12.57 whatever the
    // sweep.
    SetResultArea(CGEMeasureUnit::kPi * r * r);
    // The arc length, not the full circumference. The sweep carries a sign, hence the absolute
    // value: -90 degrees at radius 10 is a quarter of 62.83, about 15.71.
    SetResultCircumference(std::fabs(sweep * kInverse360) * CGEMeasureUnit::kTwoPi * r);
    SetResultSweepAngle(sweep);
    // The radius is converted before it is squared, since a length conversion applied to the
    // finished area would be off by one factor.
    const double rmm = CGEMeasureUnit::ToMillimetre(r);
    SetResultCMILArea(CGEMeasureUnit::GetCMILArea(CGEMeasureUnit::kPi * rmm * rmm));
    const LQSizeD profile = GetCircleProfile(centre, r, *points, nullptr, nullptr);
    // The width and height of the profile are its two limits, and circularity is the span between
    // them: 0.03 and -0.02 give 0.05.
    SetResultCircularity(profile.Width - profile.Height);
    SetResultCircleProfile(profile);
    return 1;
}

// The base calculation runs first, and if it returns 0 neither the angle results nor the draw
// points are touched.
int CGEMeasureObjectArc::Calculate(int flags)
{
    if (!CGEMeasureBase::Calculate(flags))
        return 0;
    if (flags & GEMCALC_FIT) {
        CGEMeasureObjectCircle::SetCentreResults(*this);
        // Only the results are converted to the measurement system. The members keep the fitted
        // angles, from which GetStartAngle and GetEndAngle work.
        SetResultStartAngle(CGEMeasureSystem::ToMeasureSystem(*this, m_startAngle));
        SetResultEndAngle(CGEMeasureSystem::ToMeasureSystem(*this, m_endAngle));
    }
    // The draw points are rebuilt from the result radius, so this belongs after the fit part.
    if (flags & GEMCALC_CHECK)
        ResetDrawPoints();
    return 1;
}

void CGEMeasureObjectArc::ResetDrawPoints()
{
    CGEMeasureObjectCircle::ResetCircleDrawPoints(*this, *this, GetResultRadius());
}

int CGEMeasureObjectArc::GetConstructSegmentPoint(LQPoint3D* point, double angle)
{
    // The point is taken from the full circle of the result radius; the ends and the sweep of the
    // arc are not passed along.
    return CGEMeasureObjectCircle::GetCirclePoint(*this, GetResultRadius(), point, angle);
}

int CGEMeasureObjectArc::GetConstructCenterPoint(LQPoint3D* point)
{
    return R::OfferResultPoint(*this, 0, point);
}

// Makes a plain graphic arc, without measurements, from start, middle and end. The check comes
// before the allocation, so nothing has to be released when the target is missing or there is no
// result.
CLQGraphicObjectBase* CGEMeasureObjectArc::GetGraphicClone(CLQGraphicObjectManager* target)
{
    LQPoint3DArray points;
    GetResultPoints(points);
    if (!target || points.GetSize() < 3)
        return nullptr;
    return CGEMeasureDIMGroups::FinishGraphicClone(*this, new CLQGraphicObjectArc(target), points, target);
}

// Converted to the active system at each call, so the value follows a change of that system
// without a new fit. GetResultStartAngle instead returns the value stored by the last calculation.
double CGEMeasureObjectArc::GetStartAngle() { return CGEMeasureSystem::ToActiveSystem(m_startAngle); }

double CGEMeasureObjectArc::GetEndAngle() { return CGEMeasureSystem::ToActiveSystem(m_endAngle); }

// ---- results ------------------------------------------------------------------------------------------

GE_DEFINE_CIRCLE_RESULTS(CGEMeasureObjectArc)

void CGEMeasureObjectArc::SetResultStartAngle(const double& value)
{
    R::SetAngle(*this, RESULT_START_ANGLE, value);
}
double CGEMeasureObjectArc::GetResultStartAngle() { return R::GetAngle(*this, RESULT_START_ANGLE); }
void CGEMeasureObjectArc::SetResultEndAngle(const double& value)
{
    R::SetAngle(*this, RESULT_END_ANGLE, value);
}
double CGEMeasureObjectArc::GetResultEndAngle() { return R::GetAngle(*this, RESULT_END_ANGLE); }
void CGEMeasureObjectArc::SetResultSweepAngle(const double& value)
{
    R::SetAngle(*this, RESULT_SWEEP_ANGLE, value);
}
double CGEMeasureObjectArc::GetResultSweepAngle() { return R::GetAngle(*this, RESULT_SWEEP_ANGLE); }

// ---- nominals -----------------------------------------------------------------------------------------

std::vector<GEClosedForm> CGEMeasureObjectArc::Forms() const
{
    const double sweep = R::GetAngle(*this, RESULT_SWEEP_ANGLE);
    // The last argument is the fraction of the full circle the arc covers, so circumference
    // relates to radius through the arc length: a sweep of -90 gives 0.25. The pop_back below
    // removes the circumference form and therefore depends on that form being last in the list.
    std::vector<GEClosedForm> forms = CGEMeasureObjectCircle::CircleForms(
        RESULT_RADIUS, RESULT_DIAMETER, RESULT_AREA, RESULT_CIRCUMFERENCE, std::fabs(sweep * kInverse360));
    // No sweep, no arc length to relate to the radius.
    if (sweep == 0.0 || !std::isfinite(sweep))
        forms.pop_back();
    return forms;
}

using C = CGEMeasureObjectCircle;
// C stands for the circle class here, whereas inside DIMGroups the same letter is a local name for
// the arc class.
GE_DEFINE_SIZE_HOOKS(CGEMeasureObjectArc, Radius, C::FORM_RADIUS)
GE_DEFINE_SIZE_HOOKS(CGEMeasureObjectArc, Diameter, C::FORM_DIAMETER)
GE_DEFINE_SIZE_HOOKS(CGEMeasureObjectArc, Area, C::FORM_AREA)
GE_DEFINE_SIZE_HOOKS(CGEMeasureObjectArc, Circumference, C::FORM_CIRCUMFERENCE)

void CGEMeasureObjectArc::ChangedPointNominal(LQPointD point)
{
    // The nominal centre exists both as X/Y and in polar form. A change to one is carried over to
    // the other, here from point to polar and in the next method the other way round.
    CGEMeasureNominalForms::PointToPolar(*this, RESULT_POLAR, point, 0);
}

void CGEMeasureObjectArc::ChangedPolarNominal(LQPointD polar)
{
    CGEMeasureNominalForms::PolarToPoint(*this, RESULT_POINT, polar, 0);
}

void CGEMeasureObjectArc::ChangedMMCBonus(double value)
{
    // The MMC and LMC bonus go through the same call on the point result and differ only in the
    // last argument, 1 for MMC and 0 for LMC.
    CGEMeasureNominalForms::SetPositionBonus(*this, RESULT_POINT, 3, value, 1);
}

void CGEMeasureObjectArc::ChangedLMCBonus(double value)
{
    CGEMeasureNominalForms::SetPositionBonus(*this, RESULT_POINT, 3, value, 0);
}
