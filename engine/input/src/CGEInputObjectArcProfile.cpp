/*
 * Implements a profile input shaped as an arc band: clicks build it, a scan searches between its
 * two edges, and an arc is fitted to the points found. Points 0-2 define the centre arc, 3-5 one
 * edge and 6-8 the other, with equal positions in each triple joined by a radial line.
 * BandOfPoints turns the centre arc into centre, radius and angles, which ScanBand then uses.
 * PrepareDrawPath converts the points to canvas coordinates and caches the edge rectangles, end
 * points and direction that XOR drawing reads later.
 */
#include <gaugeengine/CGEInputObjectArcProfile.h>

#include "GEInputArchive.h"
#include "GEProfileBand.h"

#include <gaugeengine/CGEInputObjectArcProfileProperty.h>

#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqip/CLQImageTracker.h>
#include <lqip/CLQProfileManager.h>

#include <lqmath/CLQGeometryHitTest.h>
#include <lqmath/CLQGeometryObject.h>
#include <lqmath/Geometry2D.h>
#include <lqmath/GeometryFit.h>

#include <lqdata/CLQArchiveElement.h>

#include <gdi/GdiplusPen.h>

#include <cmath>

namespace {

constexpr const char* kElement = "Input Object Arc Profile";
// Creation cursor of the engine.
constexpr unsigned int kCreateCursor = 18414;
// Creation cross marks, canvas pixels at zoom 1.
constexpr float kCrossSize = 8.0f;

// The cross product divided by both lengths is the sine of the turn at p1, so the limit does not
// depend on the size of the arc. For (0, 0), (1, 0), (1, 1) the cross product is 1 and so is the
// product of the lengths, a right angle. Coinciding neighbours give 0 <= 0 and count as collinear.
bool Collinear(const LQPointF& p0, const LQPointF& p1, const LQPointF& p2)
{
    const double ax = p1.X - p0.X, ay = p1.Y - p0.Y;
    const double bx = p2.X - p1.X, by = p2.Y - p1.Y;
    const double cross = ax * by - ay * bx;
    return std::fabs(cross) <= CGEInputObjectArcProfile::kCollinear * std::hypot(ax, ay) * std::hypot(bx, by);
}

} // namespace

CGEInputObjectArcProfile::CGEInputObjectArcProfile() : CGEInputObjectArcProfile(nullptr) {}

CGEInputObjectArcProfile::CGEInputObjectArcProfile(CLQGraphicObjectManager* manager)
    : CGEInputBandProfileBase(manager, 3, 3, 6)
{
    // The shape is set first, so that it is already known while Initialize sets up the band.
    SetShape(CLQGUID(GEID_INPUT_ARC_PROFILE));
    CGEInputObjectArcProfile::Initialize();
}

// Delegating first gives the new object its own defaults and the same manager; the assignment then
// picks the overload for this type.
CGEInputObjectArcProfile::CGEInputObjectArcProfile(CGEInputObjectArcProfile& other)
    : CGEInputObjectArcProfile(other.GetGraphicManager())
{
    *this = other;
}

int CGEInputObjectArcProfile::Initialize()
{
    CGEInputObjectArcProfileProperty style;
    InitializeBand(style);
    for (LQPointF& p : m_edgePoints)
        p = LQPointF();
    // 2 stands for a positive sweep and 1 for any other, as AddBandPath sets it.
    m_arcDirection = 2;
    m_startAngle = m_sweepAngle = 0.0f;
    return 1;
}

// ---- geometry ----------------------------------------------------------------------------------------

int CGEInputObjectArcProfile::BandOfPoints(float& R)
{
    if (GetPointCount() < 3)
        return 0;
    LQPointF centre;
    float r = 0.0f, start = 0.0f, end = 0.0f, sweep = 0.0f;
    if (GetArcFrom3Points(GetPoint(0), GetPoint(1), GetPoint(2), centre, r, start, end, sweep) <= 0)
        return 0;
    m_centre = centre;
    m_startAngle = start;
    m_sweepAngle = sweep;
    R = r;
    return 1;
}

void CGEInputObjectArcProfile::AddPoint(const LQPointF& point)
{
    if (!GetObjectProperty() || IsFinished())
        return;
    // The point count is the creation stage: 0, 2, 3 and then 9. Until the last stage, the newest
    // point is a copy of an earlier one, waiting to be moved.
    const int count = GetPointCount();
    if (count == 0) {
        AddPoint_Manual(point);
        AddPoint_Manual(point);
        PrepareDrawPath();
        SetSelectedControlHandle(1);
    } else if (count == 2) {
        // Two equal points span no chord, so the click is ignored and the stage stays open.
        if (GetPoint(1) == GetPoint(0))
            return;
        AddPoint_Manual(GetPoint(1));
        PrepareDrawPath();
        SetSelectedControlHandle(2);
    } else if (count == 3) {
        const LQPointF p0 = GetPoint(0), p1 = GetPoint(1), p2 = GetPoint(2);
        if (p2 == p0 || p2 == p1)
            return;
        auto* style = dynamic_cast<CGEInputObjectProfileBaseProperty*>(GetObjectProperty());
        // When this setting is on, the collinearity test is skipped and the band is finished
        // without a click for its width.
        const int ld = style && style->GetProfileManagerInfo().GetScanLDUse();
        // Three points on a line (a vertical chord included) give no arc.
        if (!ld && Collinear(p0, p1, p2))
            return;
        // Both edges start as copies of the centre arc, filling points 3-5 and 6-8, so the band
        // has zero width at first.
        for (int copy = 0; copy < 2; ++copy)
            for (const LQPointF& p : {p0, p1, p2})
                AddPoint_Manual(p);
        if (ld) {
            SetFinished(1);
            return;
        }
        PrepareDrawPath();
        SetSelectedControlHandle(5);
    } else if (count >= 9) {
        // Point 5 still lying on point 2 means that the band has not been opened, so it cannot be
        // finished yet.
        if (GetPoint(5) == GetPoint(2))
            return;
        SetFinished(1);
        PrepareDrawPath();
    }
}

// ---- scan and fit ------------------------------------------------------------------------------------

void CGEInputObjectArcProfile::FitBandToImage(CLQProfileManager& profiles, CLQProfileManagerInfo& info)
{
    profiles.FindProfileArcInfo(m_centre, m_radius1, m_radius2, GetPointArray(), &info);
}

// Expects m_startAngle to hold the angle taken from the points on entry. The stored angle is
// changed at the end, so a second call without a refresh would subtract the orientation twice.
int CGEInputObjectArcProfile::ScanBand(CLQProfileManager& profiles, CLQProfileManagerInfo& info, float d3,
                                       float d6, LQPointFArray& found)
{
    if (!IsWideEnough(m_radius1, m_radius2))
        return 0;
    // Either edge may be the outer one, so the radii are put in order, and the flag carries the
    // direction that this ordering loses: d3 = 40 with d6 = 60 gives 1, the reverse gives 0.
    profiles.FindProfileArc(found, m_centre, std::min(m_radius1, m_radius2), std::max(m_radius1, m_radius2),
                            m_startAngle, m_sweepAngle, d6 > d3 ? 1 : 0, &info);
    // The search needs the angle as it lies in the image, so the calibration orientation comes off
    // only afterwards: a start of 30 with an orientation of 5 is kept as 25.
    m_startAngle -= static_cast<float>(GECalibrationOrientationDegrees());
    return 1;
}

int CGEInputObjectArcProfile::UpdateBestFit(int includedOnly)
{
    // The callback does only the fitting. It fills the record after a successful fit, with the
    // centre as point 0 and radius, start angle and sweep as values 0 to 2; on failure it returns
    // 0 and leaves the record as it was.
    return FitProfileElement(includedOnly,
                             [](const LQPoint3DArray& points, int method, CGEBestFitInfo& record) {
                                 LQPoint3D centre, start, end;
                                 double radius = 0.0, startAngle = 0.0, endAngle = 0.0, sweep = 0.0;
                                 if (GetArcFromMultiPoints(points, centre, radius, start, startAngle, end,
                                                           endAngle, sweep, method, nullptr) <= 0)
                                     return 0;
                                 record.SetPoint(centre, 0);
                                 record.SetValue(radius, 0);
                                 // Stored relative to the calibration orientation, like the start
                                 // angle in ScanBand.
                                 record.SetValue(startAngle - GECalibrationOrientationDegrees(), 1);
                                 record.SetValue(sweep, 2);
                                 return 1;
                             });
}

// ---- drawing -----------------------------------------------------------------------------------------

int CGEInputObjectArcProfile::AddBandPath(Gdiplus::GraphicsPath& path, const LQPointFArray& canvas, int keep)
{
    if (canvas.GetSize() < 9)
        return 0;
    // The edge through points 3-5 first, then the one through 6-8, whose angles are kept.
    for (int edge = 0; edge < 2; ++edge) {
        // Edge 0 starts at index 3 and edge 1 at index 6.
        const int k = 3 + 3 * edge;
        LQPointF centre;
        float r = 0.0f, start = 0.0f, end = 0.0f, sweep = 0.0f;
        // An edge whose points give no arc is left out; the other edge and the radial lines are
        // still added.
        if (GetArcFrom3Points(canvas[k], canvas[k + 1], canvas[k + 2], centre, r, start, end, sweep) <= 0)
            continue;
        LQRectF box;
        CLQGeometryObject::GetCircleRect(box, centre, r);
        path.StartFigure();
        CLQGeometryObject::GetArcPath(path, box, start, sweep, 1.0f);
        if (!keep)
            continue;
        (edge == 0 ? m_rect1 : m_rect2) = box;
        // Ends of the first edge go to slots 0 and 1, those of the second to slots 2 and 3, the
        // order in which GetBandXORArcs reads them.
        m_edgePoints[2 * edge] = canvas[k];
        m_edgePoints[2 * edge + 1] = canvas[k + 2];
        if (edge == 1) {
            m_startAngle = start;
            m_sweepAngle = sweep;
            m_arcDirection = sweep > 0.0f ? 2 : 1;
        }
    }
    for (int k = 3; k <= 5; ++k)
        CLQGeometryObject::GetLinePath(path, canvas[k], canvas[k + 3], 1.0f);
    return path.GetPointCount() > 0;
}

void CGEInputObjectArcProfile::PrepareDrawPath()
{
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    LQPointFArray canvas;
    const float scale = GetDisplayScale();
    const int count = PrepareDrawPoints(canvas, scale);
    if (count < 2)
        return;
    if (IsCreatingComplete()) {
        AddBandPath(path, canvas, 1);
    } else {
        // An unfinished arc shows crosses at its first two points, and the arc itself once a third
        // point exists. The mark size is multiplied by the scale to keep pace with the canvas
        // points.
        CLQGeometryObject::GetCrossHairPath(path, canvas[0], kCrossSize * scale, 1.0f);
        CLQGeometryObject::GetCrossHairPath(path, canvas[1], kCrossSize * scale, 1.0f);
        if (count >= 3) {
            path.StartFigure();
            CLQGeometryObject::GetArcPath(path, canvas.GetData(), 3, 1.0f);
        }
    }
    PrepareResultPath();
}

void CGEInputObjectArcProfile::PrepareResultPath()
{
    LQPoint3DArray included;
    Gdiplus::GraphicsPath* result = BeginResultPath(&included);
    if (!result)
        return;
    const float scale = GetDisplayScale();
    LQPoint3D centre, start, end;
    double radius = 0.0, startAngle = 0.0, endAngle = 0.0, sweep = 0.0;
    // Fits the included points afresh with method 0 instead of reading the best-fit record, so
    // this path does not depend on UpdateBestFit having run.
    if (!included.IsEmpty() && GetArcFromMultiPoints(included, centre, radius, start, startAngle, end,
                                                     endAngle, sweep, 0, nullptr) > 0) {
        // Device angles turn the other way on the image (y flipped): take the start from the converted
        // points and negate the sweep.
        const LQPointF c = PixelOf(centre), s = PixelOf(start);
        const float r = static_cast<float>(PixelLengthOf(radius)) * scale;
        float imageStart = 0.0f;
        // Centre and start may both stay unscaled here, because a uniform zoom does not change the
        // angle between them. Radius and centre do need the scale for the rectangle below.
        GetPolarAngle(c, s, imageStart);
        LQRectF box;
        CLQGeometryObject::GetCircleRect(box, LQPointF(c.X * scale, c.Y * scale), r);
        CLQGeometryObject::GetArcPath(*result, box, imageStart, static_cast<float>(-sweep), 1.0f);
        return;
    }
    // With no fitted arc, the centre arc through points 0-2 stands in for the result.
    LQPointFArray canvas;
    if (PrepareDrawPoints(canvas, scale) >= 3)
        CLQGeometryObject::GetArcPath(*result, canvas.GetData(), 3, 1.0f);
}

int CGEInputObjectArcProfile::PrepareBoundPath(Gdiplus::GraphicsPath& path)
{
    path.Reset();
    // Uses the stored points without display scaling, hence keep = 0.
    return IsCreatingComplete() && AddBandPath(path, m_points, 0);
}

// Appends three start/end pairs to radial without clearing it first.
int CGEInputObjectArcProfile::GetBandRadials(const LQPointFArray& canvas, LQPointFArray& radial)
{
    if (canvas.GetSize() < 9)
        return 0;
    // Profiles run from the edge through p6-p8 to the one through p3-p5: the arrows point that way.
    for (int k = 3; k <= 5; ++k) {
        radial.Add(canvas[k + 3]);
        radial.Add(canvas[k]);
    }
    return 1;
}

std::vector<GEXORArc> CGEInputObjectArcProfile::GetBandXORArcs() const
{
    // GDI+ counts positive sweeps as clockwise, which is what direction 2 records.
    const int clockwise = m_arcDirection == 2 ? 1 : 0;
    return {GEXORArc{m_rect1, m_edgePoints[0], m_edgePoints[1], clockwise},
            GEXORArc{m_rect2, m_edgePoints[2], m_edgePoints[3], clockwise}};
}

// Needs at least nine canvas points, as the second edge is read from indexes 6 to 8.
void CGEInputObjectArcProfile::DrawBandEdges(Gdiplus::Graphics& g, Gdiplus::Pen* pen,
                                             const LQPointFArray& canvas)
{
    Gdiplus::GraphicsPath edges;
    for (int k : {3, 6}) {
        edges.StartFigure();
        CLQGeometryObject::GetArcPath(edges, canvas.GetData() + k, 3, 1.0f);
    }
    g.DrawPath(pen, &edges);
}

int CGEInputObjectArcProfile::GetMenuHandle() const { return 5; }

int CGEInputObjectArcProfile::HitTest(LQRectF rect)
{
    LQPointFArray canvas;
    if (!IsCreatingComplete() || PrepareDrawPoints(canvas, GetDisplayScale()) <= 8)
        return 0;
    // Without a property, a line weight of 1 is assumed. Only the edges and radial lines respond;
    // the centre arc and the area inside the band do not.
    const float tolerance = GetObjectProperty() ? GetObjectProperty()->GetLineWeight() : 1.0f;
    if (CLQGeometryHitTest::HitTestArc(rect, canvas[3], canvas[4], canvas[5], tolerance) ||
        CLQGeometryHitTest::HitTestArc(rect, canvas[6], canvas[7], canvas[8], tolerance))
        return 1;
    for (int k = 3; k <= 5; ++k)
        if (CLQGeometryHitTest::HitTestLine(rect, canvas[k], canvas[k + 3], tolerance))
            return 1;
    return 0;
}

unsigned int CGEInputObjectArcProfile::GetCreationCursor() const { return kCreateCursor; }

int CGEInputObjectArcProfile::SetHandleCursor(int i)
{
    // Handles 0-2 lie on the centre arc and move the figure; the others lie on the edges and get a
    // sizing cursor aligned with the line to the centre.
    return i < 3 ? SetMovingCursor() : SetSizeCursor(GetPoint(i), m_centre);
}

// ---- events, archive and copies ---------------------------------------------------------------------

int CGEInputObjectArcProfile::OnPreCreate() { return ProfilePreCreate(); }

const char* CGEInputObjectArcProfile::GetBandElement() const { return kElement; }

void CGEInputObjectArcProfile::WriteOwnKeys(CLQArchiveElement* own)
{
    WriteArchiveAttribute(own, "Start Angle", m_startAngle);
    WriteArchiveAttribute(own, "Sweep Angle", m_sweepAngle);
}

void CGEInputObjectArcProfile::ReadOwnKeys(CLQArchiveElement* own)
{
    ReadArchiveAttribute(own, "Start Angle", m_startAngle);
    ReadArchiveAttribute(own, "Sweep Angle", m_sweepAngle);
    // The half width has no key of its own here and is derived from the two radii, which must
    // therefore be read earlier. Radii of 40 and 60 give 10.
    m_halfWidth = std::fabs(m_radius2 - m_radius1) * 0.5f;
}

CGEInputObjectArcProfile& CGEInputObjectArcProfile::operator=(CGEInputObjectArcProfile& other)
{
    // The callback copies the cached edge geometry along with the band, so the copy can supply its
    // XOR arcs without rebuilding the path.
    return GEAssignInputObject(*this, other, [&] {
        m_rect1 = other.m_rect1;
        m_rect2 = other.m_rect2;
        for (int i = 0; i < 4; ++i)
            m_edgePoints[i] = other.m_edgePoints[i];
        m_arcDirection = other.m_arcDirection;
        CopyBand(other);
        m_startAngle = other.m_startAngle;
        m_sweepAngle = other.m_sweepAngle;
    });
}

CGEInputBase& CGEInputObjectArcProfile::operator=(CGEInputBase& other) { return GEAssignInput(*this, other); }

CLQGraphicObjectBase& CGEInputObjectArcProfile::operator=(CLQGraphicObjectBase& other)
{
    // A source of another type can only share the general graphic part. From another arc, the band
    // shape and angles are taken over and the half width is derived again.
    auto* arc = dynamic_cast<CGEInputObjectArcProfile*>(&other);
    if (!arc)
        return CLQGraphicObjectBase::operator=(other);
    if (arc != this) {
        AssignBandShape(*arc);
        m_startAngle = arc->m_startAngle;
        m_sweepAngle = arc->m_sweepAngle;
        m_halfWidth = std::fabs(m_radius2 - m_radius1) * 0.5f;
    }
    return *this;
}

CLQGraphicObjectBase* CGEInputObjectArcProfile::GetClone()
{
    auto* clone = new CGEInputObjectArcProfile(GetGraphicManager());
    // The cast selects the graphic-object assignment, which copies the band shape, and not the
    // overload for this type. The caller owns the new object.
    static_cast<CLQGraphicObjectBase&>(*clone) = *this;
    return clone;
}
