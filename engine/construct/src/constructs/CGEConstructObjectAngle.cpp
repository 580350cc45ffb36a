/*
 * Constructs the angle between two lines, from their four end points to the drawn figure,
 * dimension, DXF entities and archive values. Calculate runs Solve, which fills the angle fields
 * and the result points; ResetDrawPoints turns those points into canvas points, from which the
 * path, hit test, bounds and dimension data are taken. Crossing lines give an arc about their
 * vertex, parallel lines a connector with a mark across each end, and a radius of 0 tells every
 * later step that the parallel layout is in use. The option chooses which of the solved sweeps
 * counts. The order of result points and canvas points is a contract between these methods, so a
 * change in Solve must be followed in drawing, hit testing and DXF output.
 */
#include <gaugeengine/CGEConstructObjectAngle.h>

#include "GEConstructFrame.h"

#include <gaugeengine/CGEGraphicObjectAngleEx.h>
#include <gaugeengine/CGEMeasureArchive.h>
#include <gaugeengine/CGEMeasureDIMGroups.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasureSystem.h>
#include <gaugeengine/GEDXF.h>

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/CGEResultAngle.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEConstructKinds.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResources.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQDXFEntity.h>
#include <lqdisplay/CLQGraphicObjectArc.h>
#include <lqdisplay/CLQGraphicObjectDrawUtil.h>
#include <lqdisplay/CLQGraphicObjectLineProperty.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryHitTest.h>
#include <lqmath/CLQGeometryObject.h>
#include <lqmath/GeometryConstruct.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQGUIDArray.h>
#include <lqdata/LQPointFArray.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A namespace-scope object, so its constructor runs during static initialisation and hands over
// the kind id together with the factory for it.
GEMeasureCreatorRegistration registration(GEID_CONSTRUCT_ANGLE, [](CLQGraphicObjectManager* manager) {
    return static_cast<CLQGraphicObjectBase*>(new CGEConstructObjectAngle(manager));
});

constexpr UINT kStringAngle = 18707;
constexpr float kDIMLength = 20.0f;
// Canvas points: the arc's square, then the marks of result points 6 to 15.
constexpr int kArcDrawPoints = 12;
// The connector's two ends, then the two ends of each mark. Result points and canvas points share
// this order in the parallel layout, so drawing, hit testing and DXF output can all walk them in
// pairs.
constexpr int kParallelPoints = 6;
constexpr const char* kSectionKey = "Section Mode";

// Archive attribute names, matched by position with the value arrays in Read and Write: all three
// must keep the same order. With a changed name, a value stored under the old one is no longer
// found and is read as 0.
const char* const kValueKeys[] = {
    "Radius",           "Start Angle",   "End Angle 1",   "End Angle 2",       "Acute End Angle",
    "Obtuse End Angle", "Sweep Angle 1", "Sweep Angle 2", "Acute Sweep Angle", "Obtuse Sweep Angle"};

// Drops the height and narrows to float, the form in which PtInLine gets its points here.
LQPointF flat(const LQPoint3D& p) { return LQPointF(static_cast<float>(p.X), static_cast<float>(p.Y)); }

// Into (-180, 180].
double wrapSweep(double sweep)
{
    // Ends at 350 and 10 differ by 340, which becomes -20: the short way round. Exactly -180
    // becomes 180, so a straight angle has a single form.
    while (sweep > 180.0)
        sweep -= 360.0;
    while (sweep <= -180.0)
        sweep += 360.0;
    return sweep;
}

LQPoint3D along(const LQPoint3D& p, const LQPoint3D& unit, double length)
{
    // The second argument must have length 1, or the distance moved is scaled by its length. A
    // negative length moves the other way; the height is dropped.
    return LQPoint3D(p.X + unit.X * length, p.Y + unit.Y * length, 0.0);
}

// Of the crossings of the circle about x with the line a-b, the one nearer to `near`; 0 without one.
int markPoint(const LQPoint3D& x, double radius, const LQPoint3D& a, const LQPoint3D& b,
              const LQPoint3D& near, LQPoint3D& out)
{
    LQPoint3D q0, q1;
    // A radius of 0 or less counts as no crossing and is not passed to the intersection routine.
    const int n = radius > 0.0 ? GetIntersectingPointFromCircleLine(x, radius, a, b, q0, q1) : 0;
    if (n < 1)
        return 0;
    // The second crossing is looked at when there are two of them; with a single one, q0 is taken
    // whatever its distance.
    out = n > 1 && GetDistance(q1, near) < GetDistance(q0, near) ? q1 : q0;
    return 1;
}

// The section coordinates of the four line ends: signed distance along the section from the first point
// towards the farthest of the others, and the height.
void sectionPoints(const LQPoint3DArray& p, LQPoint3DArray& out)
{
    // The output is emptied before the input is read, so the two arrays must be different objects.
    out.RemoveAll();
    // The direction stays zero if all the points share one X and Y; every section coordinate is
    // then 0 and just the heights differ. Otherwise, with the first point at (0, 0) and the
    // farthest at (3, 4) with height 7, the direction is (0.6, 0.8) and the farthest point becomes
    // (5, 7).
    LQPoint3D u(0.0, 0.0, 0.0);
    double farthest = 0.0;
    for (INT_PTR i = 1; i < p.GetSize(); ++i) {
        const double d = std::hypot(p[i].X - p[0].X, p[i].Y - p[0].Y);
        if (d > farthest)
            farthest = d, u = LQPoint3D((p[i].X - p[0].X) / d, (p[i].Y - p[0].Y) / d, 0.0);
    }
    for (INT_PTR i = 0; i < p.GetSize(); ++i)
        out.Add(LQPoint3D((p[i].X - p[0].X) * u.X + (p[i].Y - p[0].Y) * u.Y, p[i].Z, 0.0));
}

} // namespace

CGEConstructObjectAngle::CGEConstructObjectAngle() : CGEConstructObjectAngle(nullptr) {}

CGEConstructObjectAngle::CGEConstructObjectAngle(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectLine(manager)
{
    SetShape(CLQGUID(GEID_CONSTRUCT_ANGLE));
    SetGraphicObject(this);
    // The qualified name states that this class's own version runs, as a virtual call from a
    // constructor could not reach a derived one anyway.
    CGEConstructObjectAngle::Initialize();
}

// The delegated constructor has already run Initialize, so the result row exists before the values
// of the other object are assigned over the defaults.
CGEConstructObjectAngle::CGEConstructObjectAngle(CGEConstructObjectAngle& other)
    : CGEConstructObjectAngle(other.GetGraphicManager())
{
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

int CGEConstructObjectAngle::Initialize()
{
    CLQGraphicObjectLine::Initialize();
    if (auto* style = dynamic_cast<CLQGraphicObjectLineProperty*>(m_property)) {
        // Detached while it changes, so the changes do not mark the manager modified.
        style->SetOwner(nullptr);
        style->SetDashStyle(LQDS_DASH);
        style->SetArrowStyle(static_cast<LQArrowStyle>(LQAS_START_ARROW_LINE | LQAS_END_ARROW_LINE));
        style->SetOwner(this);
    }
    SetMeasureStep(1);
    SetDeviceMinCount(4, 0);
    // Guarded so that a repeated Initialize does not add a second angle row; SetResultAngle and
    // GetResultAngle both use row 0.
    if (GetMeasureResultCount() == 0)
        GetResults().Add(new CGEResultAngle(CLQGUID(GEID_RESULT_ANGLE), this));
    m_radius = m_startAngle = m_endAngle1 = m_endAngle2 = m_acuteEndAngle = m_obtuseEndAngle = 0.0;
    m_sweep1 = m_sweep2 = m_acuteSweep = m_obtuseSweep = 0.0;
    GEConstructFrame::Initialize(*this, GEID_CONSTRUCT_ANGLE, false);
    return 1;
}

// Returns the options these measures allow as a bit mask, 0 when no angle can be built. The
// measures must yield exactly two points each, since the code below relies on four points in the
// order line one, line two.
unsigned long CGEConstructObjectAngle::QueryCanConstruct(CGEMeasurePtrArray& measures)
{
    if (!GEConstructFrame::IsTwoLines(measures))
        return 0;
    LQPoint3DArray p;
    for (CGEMeasureBase* m : measures) {
        LQPoint3DArray ends;
        if (!m->GetConstructLine(&ends) || ends.GetSize() != 2)
            return 0;
        p.Append(ends);
    }
    // A section candidate has its ends at several heights, unless two lines lie at one height each.
    int heights = 0, ofFirst = 0;
    // Counts the distinct heights and how many ends share the first one, by exact comparison.
    // Heights 0, 0, 5, 5 give 2 and 2, which is no section; 0, 0, 0, 5 give 2 and 3, which is one.
    // This must come before Prepare2DPoints, which is given the same array to change.
    for (INT_PTR i = 0; i < 4; ++i) {
        bool seen = false;
        for (INT_PTR j = 0; j < i; ++j)
            seen = seen || p[j].Z == p[i].Z;
        heights += seen ? 0 : 1;
        ofFirst += p[i].Z == p[0].Z ? 1 : 0;
    }
    const bool section = heights > 1 && !(heights == 2 && ofFirst == 2);
    CGEHelper::Prepare2DPoints(p);
    LQPoint3D x;
    switch (GetAngleBisectorLineType(p[0], p[1], p[2], p[3], x)) {
    case LQBLT_PARALLEL:
        return section ? kSection : kParallel;
    case LQBLT_CROSSING: {
        // The vertex lies on neither segment, so the lines merely point at each other. If they
        // also meet at less than kNarrowAngle, the choice shrinks to the section or the first
        // angle.
        if (!PtInLine(flat(x), flat(p[0]), flat(p[1])) && !PtInLine(flat(x), flat(p[2]), flat(p[3]))) {
            double angle = 0.0;
            if (AlignLinePoints(x, p[0], p[1], p[2], p[3]) &&
                GetIntersectingAngle(p[0], p[1], p[2], p[3], angle) && angle < kNarrowAngle)
                return section ? kSection : kAngle1;
        }
        // Lines that really cross, or meet at a wide enough angle, offer the four plane angles;
        // the heights play no part here.
        return kAcute | kObtuse | kAngle1 | kAngle2;
    }
    default:
        return section ? static_cast<unsigned long>(kSection) : 0ul;
    }
}

void CGEConstructObjectAngle::AddMeasures(CGEMeasurePtrArray& measures)
{
    GEConstructFrame::AddLinePoints(*this, measures);
    if (!IsFinished())
        GEConstructFrame::Fail(*this);
}

// The option bit in force, or 0 without option data. The const_cast is needed because
// GetOptionData is not a const method.
unsigned long CGEConstructObjectAngle::Option() const
{
    CGEOptionDataBase* option = const_cast<CGEConstructObjectAngle*>(this)->GetOptionData();
    return option ? option->GetOption() : 0;
}

// The signed sweep from the start angle to the chosen end. Any option outside the named cases
// falls back to the first sweep, as the switch in Calculate does.
double CGEConstructObjectAngle::GetChosenSweep() const
{
    switch (Option()) {
    case kAcute:
        return m_acuteSweep;
    case kObtuse:
        return m_obtuseSweep;
    case kAngle2:
        return m_sweep2;
    default:
        return m_sweep1;
    }
}

double CGEConstructObjectAngle::GetChosenEnd() const
{
    switch (Option()) {
    case kAcute:
        return m_acuteEndAngle;
    case kObtuse:
        return m_obtuseEndAngle;
    case kAngle2:
        return m_endAngle2;
    default:
        return m_endAngle1;
    }
}

// Canvas index of the first point of the chosen end's mark. Canvas points 0 and 1 are the corners
// of the arc's square and result points 6 to 15 follow, so a canvas index is the result index less
// 4: the mark at result points 8 and 9 is found at 4 and 5. With -1 the callers produce no arc
// figure.
int CGEConstructObjectAngle::ChosenMark() const
{
    switch (Option()) {
    case kAngle1:
        return 4;
    case kAngle2:
        return 6;
    case kAcute:
        return 8;
    case kObtuse:
        return 10;
    default:
        return -1;
    }
}

// Solves both layouts from four points, the two ends of line one and then of line two. Returns 0
// on failure; the result points and the radius are set after the last step that can fail, so a
// failed solve leaves no new points and a radius of 0. Calculate may run it twice, and each run
// overwrites all angle fields.
int CGEConstructObjectAngle::Solve(const LQPoint3DArray& points)
{
    ResetResultPoints();
    m_radius = m_startAngle = m_endAngle1 = m_endAngle2 = m_acuteEndAngle = m_obtuseEndAngle = 0.0;
    m_sweep1 = m_sweep2 = m_acuteSweep = m_obtuseSweep = 0.0;
    LQPoint3D p0 = points[0], p1 = points[1], p2 = points[2], p3 = points[3];
    LQPoint3D x;
    const int type = GetAngleBisectorLineType(p0, p1, p2, p3, x);
    if (type == LQBLT_PARALLEL) {
        // The shorter line becomes the first. The connector then starts at its middle and drops
        // onto the longer line, and the marks are sized by it: for lengths 10 and 30, each mark
        // reaches 1 to either side.
        if (GetDistance(p2, p3) < GetDistance(p0, p1))
            std::swap(p0, p2), std::swap(p1, p3);
        const double half = 0.1 * GetDistance(p0, p1);
        const LQPoint3D r0 = GetMiddlePoint(p0, p1);
        LQPoint3D r1;
        // Rejecting a shorter line of no length also protects the division below, because the
        // second line is at least as long.
        if (half <= 0.0 || !GetPerpendicularPoint(p2, p3, r0, r1))
            return 0;
        // The connector stands on the second line, so marks across it run along that line (also when the
        // lines coincide and the connector has no length).
        const double length = GetDistance(p2, p3);
        const LQPoint3D u((p3.X - p2.X) / length, (p3.Y - p2.Y) / length, 0.0);
        for (const LQPoint3D& q :
             {r0, r1, along(r0, u, half), along(r0, u, -half), along(r1, u, half), along(r1, u, -half)})
            AddResultPoint(q);
        return 1;
    }
    if (type != LQBLT_CROSSING || !AlignLinePoints(x, p0, p1, p2, p3))
        return 0;
    // If the vertex lies on a segment, the middle of the whole segment could be the vertex itself
    // or lie beyond it, so the arm is taken halfway from the vertex to the line's far end instead.
    const bool onSegment = PtInLine(flat(x), flat(p0), flat(p1)) || PtInLine(flat(x), flat(p2), flat(p3));
    LQPoint3D arm1 = onSegment ? GetMiddlePoint(x, p1) : GetMiddlePoint(p0, p1);
    LQPoint3D arm2 = onSegment ? GetMiddlePoint(x, p3) : GetMiddlePoint(p2, p3);
    // The nearer arm sets the radius. A line running from 2 to 6 away from the vertex has its arm
    // at 4, one from 10 to 20 at 15, so the radius is 4 and the first line becomes the start of
    // the arc. Ends and arms must be swapped together.
    if (GetDistance(x, arm1) > GetDistance(x, arm2)) {
        std::swap(p0, p2), std::swap(p1, p3);
        std::swap(arm1, arm2);
    }
    const double radius = GetDistance(x, arm1);
    // Result point layout: 0 the vertex, 1 the arc's start, 2 and 3 its ends on either side of the
    // vertex, 4 and 5 the acute and obtuse ends, 6 to 11 the marks at points 1, 2 and 3, 12 to 15
    // the acute and obtuse marks again. ChosenMark and WriteDXF depend on these positions.
    LQPoint3D q[16];
    if (!(radius > 0.0) || GetIntersectingPointFromCircleLine(x, radius, p2, p3, q[2], q[3]) < 2)
        return 0;
    // Point 2 on the ray from the vertex towards the second line's farther end.
    if ((q[2].X - x.X) * (p3.X - x.X) + (q[2].Y - x.Y) * (p3.Y - x.Y) <= 0.0)
        std::swap(q[2], q[3]);
    q[0] = x;
    q[1] = arm1;
    if (!GetIntersectingAngleXAxis(x, q[1], m_startAngle) ||
        !GetIntersectingAngleXAxis(x, q[2], m_endAngle1) || !GetIntersectingAngleXAxis(x, q[3], m_endAngle2))
        return 0;
    // With a start of 30 and ends at 90 and 270, the sweeps are 60 and 240, the latter wrapped to
    // -120. The sign keeps the turning direction for drawing; Calculate reports the magnitude.
    m_sweep1 = wrapSweep(m_endAngle1 - m_startAngle);
    m_sweep2 = wrapSweep(m_endAngle2 - m_startAngle);
    // Each mark reaches a tenth of the shorter line inside and outside the arc.
    const double d = 0.1 * std::min(GetDistance(p0, p1), GetDistance(p2, p3));
    const struct
    {
        int at;
        const LQPoint3D* a;
        const LQPoint3D* b;
    } marks[] = {{1, &p0, &p1}, {2, &p2, &p3}, {3, &p2, &p3}};
    // Each mark takes two slots, the inner point first, so the three marks fill 6 to 11. The
    // nearness test in markPoint keeps both points on the same side of the vertex as the arc point
    // they belong to.
    int slot = 6;
    for (const auto& m : marks) {
        if (!markPoint(x, radius - d, *m.a, *m.b, q[m.at], q[slot]) ||
            !markPoint(x, radius + d, *m.a, *m.b, q[m.at], q[slot + 1]))
            return 0;
        slot += 2;
    }
    // The comparison is strict, so at a right angle, with sweeps of 90 and -90, the second end
    // takes the acute role and the first the obtuse one.
    const bool firstAcute = std::fabs(m_sweep1) < std::fabs(m_sweep2);
    m_acuteEndAngle = firstAcute ? m_endAngle1 : m_endAngle2;
    m_obtuseEndAngle = firstAcute ? m_endAngle2 : m_endAngle1;
    m_acuteSweep = firstAcute ? m_sweep1 : m_sweep2;
    m_obtuseSweep = firstAcute ? m_sweep2 : m_sweep1;
    q[4] = firstAcute ? q[2] : q[3];
    q[5] = firstAcute ? q[3] : q[2];
    // Copying the marks into fixed acute and obtuse slots lets ChosenMark depend on the option
    // alone, without knowing which end turned out acute.
    const int acute = firstAcute ? 8 : 10, obtuse = firstAcute ? 10 : 8;
    q[12] = q[acute], q[13] = q[acute + 1], q[14] = q[obtuse], q[15] = q[obtuse + 1];
    m_radius = radius;
    for (const LQPoint3D& point : q)
        AddResultPoint(point);
    return 1;
}

// Without option data, device points or four plane points the construction fails before any field
// is touched by Solve.
int CGEConstructObjectAngle::Calculate()
{
    CGEMeasureBase::Calculate();
    LQPoint3DArray* device = GetDevicePointArray(0);
    LQPoint3DArray plane;
    if (!GetOptionData() || !device || !GEConstructFrame::PlanePoints(*this, 0, 4, plane))
        return GEConstructFrame::Fail(*this);
    m_sectionPoints.RemoveAll();
    if (m_sectionMode) {
        sectionPoints(*device, m_sectionPoints);
        if (!Solve(m_sectionPoints))
            return GEConstructFrame::Fail(*this);
    } else if (!Solve(plane))
        return GEConstructFrame::Fail(*this);
    // The angle is picked before the second Solve below, which replaces the sweeps in section mode
    // with those of the image plane. For parallel lines all sweeps are 0, and so is the result.
    double angle = 0.0;
    switch (Option()) {
    case kAcute:
        angle = m_acuteSweep;
        break;
    case kObtuse:
        angle = m_obtuseSweep;
        break;
    case kAngle2:
        angle = m_sweep2;
        break;
    default:
        angle = m_sweep1;
    }
    // The section gives the angle; the drawing comes from the image plane.
    if (m_sectionMode && !Solve(plane))
        return GEConstructFrame::Fail(*this);
    SetCalcFailed(0);
    SetResultAngle(std::fabs(angle));
    return 1;
}

int CGEConstructObjectAngle::Calculate(int flags)
{
    const int done = CGEMeasureBase::Calculate(flags);
    // Canvas points are rebuilt after a successful calculation that carries the check flag; other
    // calls leave them as they were.
    if (done && (flags & GEMCALC_CHECK))
        ResetDrawPoints();
    return done;
}

// Appends to the array without emptying it, and adds nothing while there are too few result
// points. An arc is given by its start, middle and end: a start of 30 with a sweep of -120 gives
// points at 30, -30 and -90.
void CGEConstructObjectAngle::GetResultPoints(LQPoint3DArray& points)
{
    if (GetResultPointCount() < GetResultMinCount())
        return;
    if (m_radius == 0.0) {
        for (int i = 0; i < kParallelPoints; ++i)
            points.Add(GetResultPoint(i));
        return;
    }
    const LQPoint3D x = GetResultPoint(0);
    const double sweep = GetChosenSweep();
    for (double a : {m_startAngle, m_startAngle + sweep / 2.0, m_startAngle + sweep})
        points.Add(GetPointFromCircle(x, m_radius, a));
}

// Rebuilds the canvas points from the result points, through the view. Without enough result
// points the list stays empty, and the path is still rebuilt so that it does not show the former
// figure.
void CGEConstructObjectAngle::ResetDrawPoints()
{
    ResetPoints();
    CGEMeasureObjectManager* view = CGEMeasureSystem::GetMeasureView(*this);
    if (GetResultPointCount() >= GetResultMinCount()) {
        LQPoint3DArray device;
        LQPointFArray canvas;
        if (m_radius == 0.0) {
            for (int i = 0; i < kParallelPoints; ++i)
                device.Add(GetResultPoint(i));
        } else {
            // The centre and radius become the corners of the arc's square, which must come first;
            // result points 0 to 5 get no canvas points of their own in this layout.
            CGEHelper::ConvertToGraphicPoint(GetResultPoint(0), m_radius, canvas, view, 1);
            for (int i = 6; i < 16; ++i)
                device.Add(GetResultPoint(i));
        }
        LQPointFArray rest;
        CGEHelper::ConvertToGraphicPoint(device, rest, view, 1);
        canvas.Append(rest);
        for (INT_PTR i = 0; i < canvas.GetSize(); ++i)
            AddPoint_Manual(canvas[i]);
    }
    PrepareDrawPath();
    MoveNestedObjects();
}

int CGEConstructObjectAngle::IsCreatingComplete()
{
    return GetPointCount() >= (m_radius != 0.0 ? kArcDrawPoints : kParallelPoints) ? 1 : 0;
}

// Adds the arc or connector first and the marks after it, one subpath each. Draw tells them apart
// by this order alone. The factor is 1 for the drawn path and the line weight for the bound path.
void CGEConstructObjectAngle::BuildFigures(Gdiplus::GraphicsPath& path, float factor)
{
    LQPointFArray p;
    if (PrepareDrawPoints(p, GetDisplayScale()) < kParallelPoints)
        return;
    if (m_radius == 0.0) {
        for (int i = 0; i < kParallelPoints; i += 2)
            CLQGeometryObject::GetLinePath(path, p[i], p[i + 1], factor);
        return;
    }
    const int mark = ChosenMark();
    if (mark < 0 || p.GetSize() < mark + 2)
        return;
    const LQRectF square(std::min(p[0].X, p[1].X), std::min(p[0].Y, p[1].Y), std::fabs(p[1].X - p[0].X),
                         std::fabs(p[1].Y - p[0].Y));
    // The canvas Y axis points down: angles are mirrored.
    CLQGeometryObject::GetArcPath(path, square,
                                  static_cast<float>(360.0 - CGEMeasureSystem::ToActiveSystem(m_startAngle)),
                                  static_cast<float>(-GetChosenSweep()), factor);
    CLQGeometryObject::GetLinePath(path, p[2], p[3], factor);
    CLQGeometryObject::GetLinePath(path, p[mark], p[mark + 1], factor);
}

void CGEConstructObjectAngle::PrepareDrawPath() { BuildFigures(ResetFigurePath(), 1.0f); }

void CGEConstructObjectAngle::Draw(Gdiplus::Graphics& g, float)
{
    if (!m_property || !m_figurePath)
        return;
    Gdiplus::Pen* pen = m_property->GetPen();
    if (!pen)
        return;
    Gdiplus::GraphicsPathIterator figures(m_figurePath);
    Gdiplus::GraphicsPath figure;
    BOOL closed = FALSE;
    for (int i = 0; figures.NextSubpath(&figure, &closed) > 0; ++i) {
        // The first subpath keeps the property's dashes and arrows. From the second on, the marks
        // are drawn solid and without arrow heads; the pen stays changed, so setting it once is
        // enough.
        if (i == 1) {
            CLQGraphicObjectDrawUtil::SetDashStyle(*pen, LQDS_SOLID);
            CLQGraphicObjectDrawUtil::SetArrowStyle(*pen, LQAS_DEFAULT);
        }
        g.DrawPath(pen, &figure);
    }
    // The pen from GetPen is handed back to the property here, so a return added after it was
    // obtained must do the same.
    m_property->DeletePen(pen);
}

// Tests the same figures that BuildFigures draws, from the same canvas points and mirrored angles;
// a change to one has to be made in the other too.
int CGEConstructObjectAngle::HitTest(LQRectF rect)
{
    LQPointFArray p;
    if (!IsCreatingComplete() || PrepareDrawPoints(p, GetDisplayScale()) < kParallelPoints)
        return 0;
    const float tolerance = m_property ? m_property->GetLineWeight() : 1.0f;
    if (m_radius == 0.0) {
        for (int i = 0; i < kParallelPoints; i += 2)
            if (CLQGeometryHitTest::HitTestLine(rect, p[i], p[i + 1], tolerance))
                return 1;
        return 0;
    }
    const int mark = ChosenMark();
    if (mark < 0 || p.GetSize() < mark + 2)
        return 0;
    // The circle is recovered from the square's corners: (10, 20) and (50, 60) give the centre
    // (30, 40) and a radius of 20.
    const LQPointF centre((p[0].X + p[1].X) * 0.5f, (p[0].Y + p[1].Y) * 0.5f);
    const float radius = std::fabs(p[1].X - p[0].X) * 0.5f;
    return CLQGeometryHitTest::HitTestArc(
               rect, centre, radius,
               static_cast<float>(360.0 - CGEMeasureSystem::ToActiveSystem(m_startAngle)),
               static_cast<float>(-GetChosenSweep()), tolerance) ||
                   CLQGeometryHitTest::HitTestLine(rect, p[2], p[3], tolerance) ||
                   CLQGeometryHitTest::HitTestLine(rect, p[mark], p[mark + 1], tolerance)
               ? 1
               : 0;
}

int CGEConstructObjectAngle::PrepareBoundPath(Gdiplus::GraphicsPath& path)
{
    path.Reset();
    if (!IsCreatingComplete())
        return 0;
    BuildFigures(path, m_property ? m_property->GetLineWeight() : 1.0f);
    return 1;
}

int CGEConstructObjectAngle::GetBoundRect(LQRectF& rect, int nested)
{
    // Until all canvas points exist there is no figure to measure, so the bounds come from the
    // device points.
    return IsCreatingComplete() ? CLQGraphicObjectBase::GetBoundRect(rect, nested) : GetDeviceBoundRect(rect);
}

int CGEConstructObjectAngle::GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId)
{
    if (!IsCreatingComplete())
        return 0;
    CGEMeasureDIMGroups::CopyNestedData(*this, data, dimensionId);
    if (data.GetStyle() != kStyleArc || m_radius == 0.0)
        // The parallel lines' length stands on their connector, the line's two first points.
        return CLQGraphicObjectLine::GetDIMData(data, dimensionId);
    const LQPointF a = GetPoint(0), b = GetPoint(1);
    const float r = std::fabs(b.X - a.X) * 0.5f;
    LQPointFArray pivots;
    pivots.Add(LQPointF((a.X + b.X) * 0.5f, (a.Y + b.Y) * 0.5f));
    // The second pivot carries the radius on both axes and is not a position.
    pivots.Add(LQPointF(r, r));
    data.SetPivotPoints(pivots);
    data.SetPivotAngle(static_cast<float>(360.0 - CGEMeasureSystem::ToActiveSystem(m_startAngle)));
    data.SetAngle(static_cast<float>(-GetChosenSweep()));
    return 1;
}

// The dimension's style and kind follow the layout: an angle on the arc, or a length on the
// connector for parallel lines. Both are tied to the angle result.
void CGEConstructObjectAngle::AddDIMAngle(CLQGraphicObjectBase* target)
{
    CLQGUIDArray ids;
    ids.Add(CLQGUID(GEID_RESULT_ANGLE));
    const bool arc = m_radius != 0.0;
    CLQDIMBaseData data(static_cast<LQDIMStyle>(arc ? kStyleArc : kStyleParallel), kDIMLength, 0.0f);
    AddDIMObject(ids, CLQGUID(arc ? LQGUID_DIM_ANGLE : LQGUID_DIM_LENGTH), data, target,
                 GELoadString(kStringAngle));
}

void CGEConstructObjectAngle::AddDIMObjects(CLQGraphicObjectBase* target)
{
    AddDIMAngle(target);
    // The canvas is repainted here just for a call without a target, which is how ShowDIMObject
    // calls it.
    if (!target)
        CGEMeasureDIMGroups::RepaintCanvas(*this);
}

void CGEConstructObjectAngle::ShowDIMObject(const CLQGUID& element)
{
    if (element == CLQGUID(GEID_RESULT_ANGLE))
        AddDIMObjects(nullptr);
}

void CGEConstructObjectAngle::HideDIMObject(const CLQGUID& element, const CLQGUID& dim)
{
    if (element != CLQGUID(GEID_RESULT_ANGLE))
        return;
    if (GetGraphicManager())
        GetGraphicManager()->DeleteObject(dim);
    // Clearing the row's id keeps it from naming a dimension that has just been deleted.
    if (CGEResultElement* row = GetMeasureResultElement(element))
        row->SetDIMID(CLQGUID());
}

void CGEConstructObjectAngle::SetResultAngle(const double& value)
{
    if (auto* result = dynamic_cast<CGEResultAngle*>(GetMeasureResult(0)))
        result->SetAngle(value);
}

double CGEConstructObjectAngle::GetResultAngle()
{
    const auto* result = dynamic_cast<const CGEResultAngle*>(GetMeasureResult(0));
    return result ? result->GetAngle() : 0.0;
}

CLQGraphicObjectBase* CGEConstructObjectAngle::GetGraphicClone(CLQGraphicObjectManager* manager)
{
    LQPoint3DArray points;
    GetResultPoints(points);
    if (!manager || points.IsEmpty())
        return nullptr;
    // The two clone kinds match what GetResultPoints delivers: six points for the parallel figure,
    // three for the arc.
    CLQGraphicObjectBase* clone =
        m_radius == 0.0 ? static_cast<CLQGraphicObjectBase*>(new CGEGraphicObjectAngleEx(manager))
                        : new CLQGraphicObjectArc(manager);
    return CGEMeasureDIMGroups::FinishGraphicClone(*this, clone, points, manager);
}

void* CGEConstructObjectAngle::WriteDXF(void* model, void* layer)
{
    if (!model || !layer || GetResultPointCount() < GetResultMinCount())
        return nullptr;
    // Parallel lines need no chosen mark, and 0 lets them past the test below; for an arc, an
    // option without a mark writes nothing.
    const int mark = m_radius == 0.0 ? 0 : ChosenMark();
    if (mark < 0)
        return nullptr;
    LQPoint3DArray p;
    for (int i = 0; i < GetResultPointCount(); ++i)
        p.Add(GetResultPoint(i));
    GEConvertDXFPoints(*this, p);
    void* block = GENewDXFBlock(model, "Angle");
    const auto add = [&](CLQDXFEntity* entity) {
        GEAddDXFEntity(model, layer, block, static_cast<dimeEntity*>(entity), GetDXFColor(), 1);
    };
    if (m_radius == 0.0) {
        for (int i = 0; i < kParallelPoints; i += 2)
            add(GENewDXFLine(p[i], p[i + 1]));
        return block;
    }
    const double theta = GEGetDXFTheta(*this);
    double start = CGEMeasureSystem::ToActiveSystem(m_startAngle) + theta;
    // The sweep's sign settles the order of the two angles. A start of 30 and an end of 270 with a
    // sweep of -120 are swapped, as counter-clockwise from 270 to 30 covers those same 120
    // degrees; unswapped, the arc would cover the other 240.
    double end = CGEMeasureSystem::ToActiveSystem(GetChosenEnd()) + theta;
    // DXF arcs run counter-clockwise.
    if (GetChosenSweep() < 0.0)
        std::swap(start, end);
    auto* arc = new CLQDXFEntity("ARC");
    arc->AddPoint(10, p[0].X, p[0].Y, 0.0);
    arc->AddReal(40, GEToDXFLength(m_radius));
    arc->AddString(100, "AcDbArc");
    arc->AddReal(50, start);
    arc->AddReal(51, end);
    add(arc);
    // The chosen end's mark: result points 8, 10, 12 or 14 (the canvas index plus four).
    add(GENewDXFLine(p[6], p[7]));
    add(GENewDXFLine(p[mark + 4], p[mark + 5]));
    return block;
}

int CGEConstructObjectAngle::Read(CLQArchiveElement* element)
{
    CLQArchiveElement* child = CGEMeasureArchive::Read(*this, *this, element, GE_ARCHIVE_CONSTRUCT_ANGLE);
    if (!child)
        return 0;
    // Same order as kValueKeys. A missing or non-finite value is read as 0, and for the radius
    // that means the parallel layout.
    double* values[] = {&m_radius,         &m_startAngle, &m_endAngle1, &m_endAngle2,  &m_acuteEndAngle,
                        &m_obtuseEndAngle, &m_sweep1,     &m_sweep2,    &m_acuteSweep, &m_obtuseSweep};
    for (size_t i = 0; i < std::size(values); ++i) {
        double value = 0.0;
        *values[i] = ReadArchiveAttribute(child, kValueKeys[i], value) && std::isfinite(value) ? value : 0.0;
    }
    int section = 0;
    m_sectionMode = ReadArchiveAttribute(child, kSectionKey, section) && section ? 1 : 0;
    return 1;
}

int CGEConstructObjectAngle::Write(CLQArchiveElement* element)
{
    // The section points are not stored; Calculate derives them again from the device points.
    CLQArchiveElement* child = CGEMeasureArchive::Write(*this, *this, element, GE_ARCHIVE_CONSTRUCT_ANGLE);
    if (!child)
        return 0;
    const double values[] = {m_radius,         m_startAngle, m_endAngle1, m_endAngle2,  m_acuteEndAngle,
                             m_obtuseEndAngle, m_sweep1,     m_sweep2,    m_acuteSweep, m_obtuseSweep};
    for (size_t i = 0; i < std::size(values); ++i)
        WriteArchiveAttribute(child, kValueKeys[i], values[i]);
    WriteArchiveAttribute(child, kSectionKey, m_sectionMode);
    return 1;
}

// Every field of this class that the assignments must carry over is listed by hand, so a new field
// has to be added here or clones will lack it.
void CGEConstructObjectAngle::CopyValues(const CGEConstructObjectAngle& other)
{
    m_radius = other.m_radius;
    m_startAngle = other.m_startAngle;
    m_endAngle1 = other.m_endAngle1;
    m_endAngle2 = other.m_endAngle2;
    m_acuteEndAngle = other.m_acuteEndAngle;
    m_obtuseEndAngle = other.m_obtuseEndAngle;
    m_sweep1 = other.m_sweep1;
    m_sweep2 = other.m_sweep2;
    m_acuteSweep = other.m_acuteSweep;
    m_obtuseSweep = other.m_obtuseSweep;
    m_sectionMode = other.m_sectionMode;
    m_sectionPoints.Copy(other.m_sectionPoints);
}

// Copies the graphic part first, then passes a measure on to the overload below, which adds the
// measure part and, for an object of this class, its own values. Self-assignment returns early.
CLQGraphicObjectBase& CGEConstructObjectAngle::operator=(CLQGraphicObjectBase& other)
{
    if (&other == this)
        return *this;
    CLQGraphicObjectBase::operator=(other);
    if (auto* measure = dynamic_cast<CGEMeasureBase*>(&other))
        CGEConstructObjectAngle::operator=(*measure);
    return *this;
}

CGEMeasureBase& CGEConstructObjectAngle::operator=(CGEMeasureBase& other)
{
    if (&other == this)
        return *this;
    CGEMeasureBase::operator=(other);
    if (auto* same = dynamic_cast<CGEConstructObjectAngle*>(&other))
        CopyValues(*same);
    return *this;
}

CLQGraphicObjectBase* CGEConstructObjectAngle::GetClone() { return new CGEConstructObjectAngle(*this); }
