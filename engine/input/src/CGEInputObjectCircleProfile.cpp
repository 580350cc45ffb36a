/*
 * Lays a ring-shaped scan band over the image, collects profile points across it and fits a circle
 * to them. Points 0 and 1 are the ends of a diameter that fixes the centre; points 2 and 3 lie on
 * the radius-1 edge, with partners 4 and 5 on the radius-2 edge. Clicks or a Hough search place
 * the band, the profile manager scans it, and the fit turns the found points into a centre and
 * radius. Drawing and hit testing work on canvas points, where four guide points follow the six
 * control points.
 */
#include <gaugeengine/CGEInputObjectCircleProfile.h>

#include "GEInputArchive.h"
#include "GEProfileBand.h"

#include <gaugeengine/CGEInputObjectCircleProfileProperty.h>

#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqip/CLQImageTracker.h>
#include <lqip/CLQProfileManager.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqmath/CLQGeometryHitTest.h>
#include <lqmath/CLQGeometryObject.h>
#include <lqmath/CLQOptimumCircle.h>
#include <lqmath/Geometry2D.h>
#include <lqmath/GeometryConstruct.h>
#include <lqmath/GeometryFit.h>

#include <lqdata/CLQArchiveElement.h>

#include <gdi/GdiplusPen.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kElement = "Input Object Circle Profile";
constexpr unsigned int kCreateCursor = 18413;
constexpr float kCrossSize = 8.0f;
// The Hough search of the automatic range: smoothing aperture, no minimum radius, edge and vote
// thresholds.
constexpr int kHoughAperture = 3;
constexpr int kHoughMinRadius = 0;
constexpr int kHoughEdgeThreshold = 100;
constexpr int kHoughVotes = 50;

// The partner a size handle drags against.
int Partner(int handle)
{
    // The table is its own inverse: 0 pairs with 1, 2 with 4 and 3 with 5, so Partner(Partner(i))
    // is i. The handle must lie in 0 to 5.
    static constexpr int kPartner[6] = {1, 0, 4, 5, 2, 3};
    return kPartner[handle];
}

} // namespace

CGEInputObjectCircleProfile::CGEInputObjectCircleProfile() : CGEInputObjectCircleProfile(nullptr) {}

CGEInputObjectCircleProfile::CGEInputObjectCircleProfile(CLQGraphicObjectManager* manager)
    : CGEInputBandProfileBase(manager, 2, 3, 5)
{
    SetShape(CLQGUID(GEID_INPUT_CIRCLE_PROFILE));
    CGEInputObjectCircleProfile::Initialize();
}

// Delegating first gives the copy a fully initialised band on the same manager, and only then is
// the other object's state assigned.
CGEInputObjectCircleProfile::CGEInputObjectCircleProfile(CGEInputObjectCircleProfile& other)
    : CGEInputObjectCircleProfile(other.GetGraphicManager())
{
    *this = other;
}

int CGEInputObjectCircleProfile::Initialize()
{
    CGEInputObjectCircleProfileProperty style;
    InitializeBand(style);
    return 1;
}

// ---- geometry ----------------------------------------------------------------------------------------

int CGEInputObjectCircleProfile::BandOfPoints(float& R)
{
    // Coincident ends give no circle; R and m_centre then keep their former values.
    if (GetPointCount() < 2 || GetPoint(0) == GetPoint(1))
        return 0;
    m_centre = GetMiddlePoint(GetPoint(0), GetPoint(1));
    // Ends at (10, 20) and (50, 20) give the centre (30, 20) and R = 20.
    R = GetDistance(m_centre, GetPoint(0));
    return 1;
}

void CGEInputObjectCircleProfile::PrepareGuidePoints(LQPointFArray& points)
{
    // Turns points 2 to 5 a quarter round the centre and appends them as 6 to 9. Each guide point
    // sits four places after its source, so "partner is two further" holds for 6 and 7 as it does
    // for 2 and 3.
    if (points.GetSize() < 6)
        return;
    const LQPointF centre = GetMiddlePoint(points[0], points[1]);
    for (int k = 2; k < 6; ++k) {
        // A copy is turned, so the control point itself stays where it is.
        LQPointF p = points[k];
        RotatePoint(centre, 90.0f, p);
        points.Add(p);
    }
}

int CGEInputObjectCircleProfile::PrepareDrawPoints(LQPointFArray& points, float scale)
{
    CLQGraphicObjectCircle::PrepareDrawPoints(points, scale);
    // Guide points need all six control points. Callers take a canvas count of ten as the sign
    // that the whole ring can be drawn.
    if (GetPointCount() > 5)
        PrepareGuidePoints(points);
    return static_cast<int>(points.GetSize());
}

void CGEInputObjectCircleProfile::AddPoint(const LQPointF& point)
{
    auto* style = dynamic_cast<CGEInputObjectProfileBaseProperty*>(GetObjectProperty());
    if (!style || IsFinished())
        return;
    const int count = GetPointCount();
    // The first click stores the point twice: point 0 stays as the fixed end, while handle 1 drags
    // the other end of the diameter.
    if (count == 0) {
        AddPoint_Manual(point);
        AddPoint_Manual(point);
        SetSelectedControlHandle(1);
    } else if (count == 2) {
        const LQPointF p0 = GetPoint(0), p1 = GetPoint(1);
        // A second click on the starting spot would make a circle of no size, so it is ignored and
        // the drag goes on.
        if (p1 == p0)
            return;
        // The order gives 2 = p0, 3 = p1, 4 = p0 and 5 = p1. Both ring edges therefore start on
        // the drawn circle, and each partner pair has zero length.
        for (const LQPointF& p : {p0, p1, p0, p1})
            AddPoint_Manual(p);
        // In this mode the second click ends the creation, with no separate step for dragging the
        // band width.
        if (style->GetProfileManagerInfo().GetScanLDUse()) {
            SetFinished(1);
            return;
        }
        PrepareDrawPath();
        // The next drag moves handle 3 and so opens the band.
        SetSelectedControlHandle(3);
    } else if (count >= 6) {
        // Point 3 still on point 1 means the band has not been opened, so the click does not
        // finish the object.
        if (GetPoint(3) == GetPoint(1))
            return;
        SetFinished(1);
        PrepareDrawPath();
    }
}

void CGEInputObjectCircleProfile::MoveEndWhileCreating(int handle)
{
    // While the diameter is dragged both edges share one radius: ends 40 apart give 20 for both.
    // The other handles are not treated here.
    if (handle == 1)
        m_radius1 = m_radius2 = GetDistance(GetPoint(0), GetPoint(1)) * 0.5f;
}

// ---- scan and fit ------------------------------------------------------------------------------------

int CGEInputObjectCircleProfile::AutoRange()
{
    // Replaces the band by one around the circle found in the gray image. Every failure returns
    // before the first write, so the former band survives.
    auto* style = dynamic_cast<CGEInputObjectProfileBaseProperty*>(GetObjectProperty());
    if (!style || GetPointCount() < 6)
        return 0;
    CLQOptimumCircle hough;
    if (!hough.CalculateHough(LQF_GetImageTracker().GetGrayImage(), kHoughAperture, kHoughMinRadius,
                              kHoughEdgeThreshold, kHoughVotes, nullptr))
        return 0;
    const LQPointF centre = hough.GetCenter();
    const float R = hough.GetRadius();
    const float L = static_cast<float>(style->GetProfileManagerInfo().GetScanLength());
    m_centre = centre;
    // The inner radius is held at zero, which also narrows the band: R = 5 and L = 8 give radii 0
    // and 13, and a half width of 6.5 instead of 8.
    m_radius1 = std::max(R - L, 0.0f);
    m_radius2 = R + L;
    m_halfWidth = (m_radius2 - m_radius1) * 0.5f;
    // The ends are set level with the centre, so that their middle point gives the found centre
    // again wherever it is derived from points 0 and 1.
    SetPoint(LQPointF(centre.X - R, centre.Y), 0);
    SetPoint(LQPointF(centre.X + R, centre.Y), 1);
    // Runs last, when the centre, radii, half width and diameter ends already agree.
    PlaceBand();
    return 1;
}

void CGEInputObjectCircleProfile::FitBandToImage(CLQProfileManager& profiles, CLQProfileManagerInfo& info)
{
    // The search must come before the call below, which takes the centre and radii it sets. Its
    // result is not needed: after a failed search the band is used as it stood.
    if (info.GetScanAutoRange())
        AutoRange();
    profiles.FindProfileCircleInfo(m_centre, m_radius1, m_radius2, GetPointArray(), &info);
}

int CGEInputObjectCircleProfile::ScanBand(CLQProfileManager& profiles, CLQProfileManagerInfo& info, float d3,
                                          float d5, LQPointFArray& found)
{
    // Too narrow a band is not scanned; 0 is returned and found is left alone.
    if (!IsWideEnough(d3, d5))
        return 0;
    // The radii go in sorted, and the flag keeps the direction that sorting loses: d3 = 30 and d5
    // = 20 are passed as 20, 30 and 1.
    profiles.FindProfileCircle(found, m_centre, std::min(d3, d5), std::max(d3, d5), d3 > d5 ? 1 : 0, &info);
    return 1;
}

int CGEInputObjectCircleProfile::UpdateBestFit(int includedOnly)
{
    // FitProfileElement takes the circle fit as a callback. The record is written only when the
    // fit succeeds, with the centre in point slot 0 and the radius in value slot 0.
    return FitProfileElement(includedOnly,
                             [](const LQPoint3DArray& points, int method, CGEBestFitInfo& record) {
                                 LQPoint3D centre;
                                 double radius = 0.0;
                                 if (GetCircleFromMultiPoints(points, centre, radius, method, nullptr) <= 0)
                                     return 0;
                                 record.SetPoint(centre, 0);
                                 record.SetValue(radius, 0);
                                 return 1;
                             });
}

// ---- drawing -----------------------------------------------------------------------------------------

void CGEInputObjectCircleProfile::PrepareDrawPath()
{
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    LQPointFArray canvas;
    const float scale = GetDisplayScale();
    // Both branches below read canvas points 0 and 1. With fewer, the path stays as
    // ResetFigurePath left it.
    if (PrepareDrawPoints(canvas, scale) < 2)
        return;
    // The ring branch reads up to index 7 + 2 = 9, hence the ten points. It also stores the two
    // rectangles that DrawBandEdges and GetBandXORArcs use, so a changed band must pass through
    // here before those show it.
    if (IsCreatingComplete() && canvas.GetSize() >= 10) {
        const LQPointF centre = GetMiddlePoint(canvas[0], canvas[1]);
        CLQGeometryObject::GetCircleRect(m_rect1, centre, m_radius1 * scale);
        CLQGeometryObject::GetCircleRect(m_rect2, centre, m_radius2 * scale);
        path.AddEllipse(Gdiplus::RectF(m_rect1.X, m_rect1.Y, m_rect1.Width, m_rect1.Height));
        path.AddEllipse(Gdiplus::RectF(m_rect2.X, m_rect2.Y, m_rect2.Width, m_rect2.Height));
        // Control points 2, 3 and guide points 6, 7 on the radius-1 edge, their partners two further.
        for (int k : {2, 3, 6, 7})
            CLQGeometryObject::GetLinePath(path, canvas[k], canvas[k + 2], 1.0f);
    } else {
        CLQGeometryObject::GetCrossHairPath(path, canvas[0], kCrossSize * scale, 1.0f);
        CLQGeometryObject::GetCrossHairPath(path, canvas[1], kCrossSize * scale, 1.0f);
        // The two cross hairs are enough while the ends coincide, as there is no circle yet.
        if (canvas[0] != canvas[1])
            CLQGeometryObject::GetCirclePath(path, canvas.GetData(), 2, 0.0f, 1.0f);
    }
    PrepareResultPath();
}

void CGEInputObjectCircleProfile::PrepareResultPath()
{
    LQPoint3DArray included;
    Gdiplus::GraphicsPath* result = BeginResultPath(&included);
    if (!result)
        return;
    const float scale = GetDisplayScale();
    const CGEBestFitInfo* record = GetBestFitInfo();
    LQPoint3D centre;
    double radius = 0.0;
    // A circle fitted to the included points is preferred. With no record the fit uses method 0;
    // with no points or a failed fit, the circle on points 0 and 1 is drawn instead.
    if (!included.IsEmpty() &&
        GetCircleFromMultiPoints(included, centre, radius, record ? record->GetBestFitMethod() : 0, nullptr) >
            0) {
        // The fit is in measuring units, so centre and radius are converted to pixels first and
        // then scaled to the canvas.
        const LQPointF c = PixelOf(centre);
        CLQGeometryObject::GetCirclePath(*result, LQPointF(c.X * scale, c.Y * scale),
                                         static_cast<float>(PixelLengthOf(radius)) * scale, 1.0f);
        return;
    }
    LQPointFArray canvas;
    if (PrepareDrawPoints(canvas, scale) >= 2 && canvas[0] != canvas[1])
        CLQGeometryObject::GetCirclePath(*result, canvas.GetData(), 2, 0.0f, 1.0f);
}

int CGEInputObjectCircleProfile::GetBandRadials(const LQPointFArray& canvas, LQPointFArray& radial)
{
    // Index 9 is the highest read below, so an unfinished ring yields no arrows.
    if (canvas.GetSize() < 10)
        return 0;
    // Profiles run from the radius-1 edge (p2, p3) to the radius-2 edge (p4, p5): so do the arrows.
    for (int k : {2, 3, 6, 7}) {
        radial.Add(canvas[k]);
        radial.Add(canvas[k + 2]);
    }
    return 1;
}

std::vector<GEXORArc> CGEInputObjectCircleProfile::GetBandXORArcs() const
{
    // Start equal to end: the whole circle.
    const LQPointF right1(m_rect1.X + m_rect1.Width, m_rect1.Y + m_rect1.Height * 0.5f);
    // The arc point is the right end of the ellipse at half height: x = 10, y = 0 and a 40 by 40
    // rectangle give (50, 20).
    const LQPointF right2(m_rect2.X + m_rect2.Width, m_rect2.Y + m_rect2.Height * 0.5f);
    return {GEXORArc{m_rect1, right1, right1, 0}, GEXORArc{m_rect2, right2, right2, 0}};
}

void CGEInputObjectCircleProfile::DrawBandEdges(Gdiplus::Graphics& g, Gdiplus::Pen* pen, const LQPointFArray&)
{
    g.DrawEllipse(pen, Gdiplus::RectF(m_rect1.X, m_rect1.Y, m_rect1.Width, m_rect1.Height));
    g.DrawEllipse(pen, Gdiplus::RectF(m_rect2.X, m_rect2.Y, m_rect2.Width, m_rect2.Height));
}

int CGEInputObjectCircleProfile::GetMenuHandle() const { return 4; }

int CGEInputObjectCircleProfile::HitTest(LQRectF rect)
{
    LQPointFArray canvas;
    if (!IsCreatingComplete() || PrepareDrawPoints(canvas, GetDisplayScale()) < 10)
        return 0;
    const float scale = GetDisplayScale();
    // The hit tolerance follows the line weight, so thicker lines are easier to pick; without a
    // style it is 1.
    const float tolerance = GetObjectProperty() ? GetObjectProperty()->GetLineWeight() : 1.0f;
    const LQPointF centre = GetMiddlePoint(canvas[0], canvas[1]);
    // Only the two edges and the four radial lines count as hits, not the area between them. The
    // canvas points are already scaled, while the radii still need the factor.
    for (float r : {m_radius1, m_radius2})
        if (CLQGeometryHitTest::HitTestCircle(rect, centre, r * scale, tolerance, 0))
            return 1;
    for (int k : {2, 3, 6, 7})
        if (CLQGeometryHitTest::HitTestLine(rect, canvas[k], canvas[k + 2], tolerance))
            return 1;
    return 0;
}

int CGEInputObjectCircleProfile::GetCircle(LQPointF& centre, float& radius)
{
    if (GetPointCount() < 2 || GetPoint(0) == GetPoint(1))
        return 0;
    centre = GetMiddlePoint(GetPoint(0), GetPoint(1));
    // Either radius may be the larger one, as ScanBand also allows for, so the outer edge is
    // chosen by value and not by name.
    radius = std::max(m_radius1, m_radius2);
    return 1;
}

int CGEInputObjectCircleProfile::GetBoundRect(LQRectF& rect, int nested)
{
    return GetCircleBoundRect(rect, nested);
}

unsigned int CGEInputObjectCircleProfile::GetCreationCursor() const { return kCreateCursor; }

int CGEInputObjectCircleProfile::SetHandleCursor(int i)
{
    // The cursor direction comes from the line between the handle and its partner.
    return SetSizeCursor(GetPoint(i), GetPoint(Partner(i)));
}

// ---- events ------------------------------------------------------------------------------------------

int CGEInputObjectCircleProfile::OnPreCreate()
{
    auto* style = dynamic_cast<CGEInputObjectProfileBaseProperty*>(GetObjectProperty());
    if (!style)
        return 0;
    ProfilePreCreate();
    CLQProfileManagerInfo& info = style->GetProfileManagerInfo();
    // A manager that starts the next creation when one finishes would come back here at once: the
    // probe it starts then waits for clicks instead of finishing again, without end.
    static int finishing = 0;
    // The counter is static and so shared by all objects of this class: the probe that must not
    // finish at once is a different object from the one finishing now.
    if (info.GetScanLDUse() && info.GetScanAutoRange() && !finishing) {
        // The circle comes from the image: no click is needed.
        ResetPoints();
        // Six placeholders satisfy the point count that AutoRange demands and give SetPoint slots
        // to overwrite.
        for (int i = 0; i < 6; ++i)
            AddPoint_Manual(LQPointF(0.0f, 0.0f));
        SetFinished(1);
        if (CLQGraphicObjectManager* manager = GetGraphicManager()) {
            // The counter is raised only around the manager call, so a later, separate creation
            // can again finish by itself.
            ++finishing;
            manager->FinishCreatingObject(this);
            --finishing;
        }
    }
    return 1;
}

// ---- archive and copies ------------------------------------------------------------------------------

const char* CGEInputObjectCircleProfile::GetBandElement() const { return kElement; }

void CGEInputObjectCircleProfile::WriteOwnKeys(CLQArchiveElement* own)
{
    // The key holds half the band width, not the full width. ReadOwnKeys uses the same name, so
    // the two must change together.
    WriteArchiveAttribute(own, "Distance", m_halfWidth);
}

void CGEInputObjectCircleProfile::ReadOwnKeys(CLQArchiveElement* own)
{
    ReadArchiveAttribute(own, "Distance", m_halfWidth);
}

CGEInputObjectCircleProfile& CGEInputObjectCircleProfile::operator=(CGEInputObjectCircleProfile& other)
{
    return GEAssignInputObject(*this, other, [&] {
        // The rectangles are otherwise set only in PrepareDrawPath, so copying them lets the copy
        // show the same ring before its path is rebuilt.
        m_rect1 = other.m_rect1;
        m_rect2 = other.m_rect2;
        CopyBand(other);
    });
}

CGEInputBase& CGEInputObjectCircleProfile::operator=(CGEInputBase& other)
{
    return GEAssignInput(*this, other);
}

CLQGraphicObjectBase& CGEInputObjectCircleProfile::operator=(CLQGraphicObjectBase& other)
{
    // Another circle profile hands over its band shape; any other kind of object goes to the plain
    // graphic assignment.
    auto* circle = dynamic_cast<CGEInputObjectCircleProfile*>(&other);
    if (!circle)
        return CLQGraphicObjectBase::operator=(other);
    if (circle != this) {
        AssignBandShape(*circle);
    }
    return *this;
}

CLQGraphicObjectBase* CGEInputObjectCircleProfile::GetClone()
{
    auto* clone = new CGEInputObjectCircleProfile(GetGraphicManager());
    // The cast selects the overload for graphic objects, which copies through AssignBandShape.
    // Without it the overload for this class would run and copy through GEAssignInputObject.
    static_cast<CLQGraphicObjectBase&>(*clone) = *this;
    return clone;
}
