#include <gaugeengine/CGEInputObjectArcProfile.h>

#include "GEInputArchive.h"
#include "GEProfileBand.h"

#include <gaugeengine/CGEInputObjectArcProfileProperty.h>

#include <gaugeengine/CGEInputToolManager.h>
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
// The band must be this wide (pixels) to be scanned.
constexpr float kMinBandWidth = 5.0f;

bool Collinear(const LQPointF& p0, const LQPointF& p1, const LQPointF& p2)
{
    const double ax = p1.X - p0.X, ay = p1.Y - p0.Y;
    const double bx = p2.X - p1.X, by = p2.Y - p1.Y;
    const double cross = ax * by - ay * bx;
    return std::fabs(cross) <= CGEInputObjectArcProfile::kCollinear * std::hypot(ax, ay) * std::hypot(bx, by);
}

Gdiplus::PointF ToPointF(const LQPointF& p) { return Gdiplus::PointF(p.X, p.Y); }

} // namespace

CGEInputObjectArcProfile::CGEInputObjectArcProfile() : CGEInputObjectArcProfile(nullptr) {}

CGEInputObjectArcProfile::CGEInputObjectArcProfile(CLQGraphicObjectManager* manager)
    : CGEInputProfileBase(), CLQGraphicObjectArc(manager)
{
    SetShape(CLQGUID(GEID_INPUT_ARC_PROFILE));
    SetGraphicObject(this);
    CGEInputObjectArcProfile::Initialize();
}

CGEInputObjectArcProfile::CGEInputObjectArcProfile(CGEInputObjectArcProfile& other)
    : CGEInputObjectArcProfile(other.GetGraphicManager())
{
    *this = other;
}

int CGEInputObjectArcProfile::Initialize()
{
    CGEInputObjectArcProfileProperty style;
    SetObjectProperty(&style);
    m_rect1 = m_rect2 = LQRectF();
    for (LQPointF& p : m_edgePoints)
        p = LQPointF();
    m_arcDirection = 2;
    m_centre = LQPointF();
    m_radius1 = m_radius2 = m_halfWidth = m_startAngle = m_sweepAngle = 0.0f;
    SetControlHandleCount(9);
    CreateResultPath();
    CreateIncludePath();
    CreateExcludePath();
    CreateTextPath();
    CreateBestFitInfo();
    SetInputTool(GetGEInputToolManager().FindTool(GetShape()));
    return 1;
}

// ---- geometry ----------------------------------------------------------------------------------------

int CGEInputObjectArcProfile::ArcOfPoints(float& radius)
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
    radius = r;
    return 1;
}

void CGEInputObjectArcProfile::PlaceBand()
{
    if (GetPointCount() < 9)
        return;
    const float R = GetDistance(m_centre, GetPoint(0));
    for (int k = 0; k < 3; ++k) {
        const LQPointF p = GetPoint(k);
        SetPoint(GEPointAtRadius(m_centre, p, m_radius1, R), 3 + k);
        SetPoint(GEPointAtRadius(m_centre, p, m_radius2, R), 6 + k);
    }
}

void CGEInputObjectArcProfile::MovePositionControlHandle()
{
    float R = 0.0f;
    if (!ArcOfPoints(R))
        return;
    GEKeepBand(R, m_halfWidth, m_radius1, m_radius2);
    PlaceBand();
}

void CGEInputObjectArcProfile::MoveSizeControlHandle(int handle, LQPointF position)
{
    float R = 0.0f;
    if (!ArcOfPoints(R))
        return;
    const float d = GetDistance(m_centre, position);
    if (handle >= 3 && handle <= 5)
        GEDragBandEdge(R, d, m_radius1, m_radius2, m_halfWidth);
    else if (handle >= 6 && handle <= 8)
        GEDragBandEdge(R, d, m_radius2, m_radius1, m_halfWidth);
    PlaceBand();
}

void CGEInputObjectArcProfile::AddPoint(const LQPointF& point)
{
    if (!GetObjectProperty() || IsFinished())
        return;
    const int count = GetPointCount();
    if (count == 0) {
        AddPoint_Manual(point);
        AddPoint_Manual(point);
        PrepareDrawPath();
        SetSelectedControlHandle(1);
    } else if (count == 2) {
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
        const int ld = style && style->GetProfileManagerInfo().GetScanLDUse();
        // Three points on a line (a vertical chord included) give no arc.
        if (!ld && Collinear(p0, p1, p2))
            return;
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
        if (GetPoint(5) == GetPoint(2))
            return;
        SetFinished(1);
        PrepareDrawPath();
    }
}

void CGEInputObjectArcProfile::MoveControlHandleOffset(int handle, LQPointF offset)
{
    if (handle < 0 || handle > 8 || handle >= GetPointCount())
        return;
    const LQPointF at = GetPoint(handle);
    const LQPointF position(at.X + offset.X, at.Y + offset.Y);
    const int complete = IsCreatingComplete();
    if (handle == 0) {
        SetPoint(position, 0);
        if (complete)
            MovePositionControlHandle();
    } else if (handle == 1 || handle == 2) {
        SetPoint(position, handle);
        if (complete)
            MovePositionControlHandle();
    } else if (handle == 5 && !IsFinished()) {
        float R = 0.0f;
        if (ArcOfPoints(R)) {
            GEOpenBand(R, GetDistance(m_centre, position), m_radius1, m_radius2, m_halfWidth);
            PlaceBand();
        }
    } else {
        MoveSizeControlHandle(handle, position);
    }
    OnSetCursor(position);
    PrepareDrawPath();
}

int CGEInputObjectArcProfile::ChangeDirection()
{
    if (!IsCreatingComplete())
        return 0;
    for (int k = 3; k <= 5; ++k) {
        const LQPointF p = GetPoint(k);
        SetPoint(GetPoint(k + 3), k);
        SetPoint(p, k + 3);
    }
    // The edge through p3-p5 stays the radius-1 edge, so a later move keeps the reversed direction.
    std::swap(m_radius1, m_radius2);
    return 1;
}

void CGEInputObjectArcProfile::MoveOffset(LQPointF offset)
{
    CLQGraphicObjectArc::MoveOffset(offset);
    m_centre = LQPointF(m_centre.X + offset.X, m_centre.Y + offset.Y);
}

// ---- scan and fit ------------------------------------------------------------------------------------

int CGEInputObjectArcProfile::Process()
{
    CGEInputObjectProfileBaseProperty* style = BeginProfileScan(IsCreatingComplete());
    if (!style)
        return 0;
    CLQProfileManagerInfo& info = style->GetProfileManagerInfo();
    CLQProfileManager& profiles = LQF_GetImageTracker().GetProfileManager();
    if (info.GetScanLDUse()) {
        profiles.FindProfileArcInfo(m_centre, m_radius1, m_radius2, GetPointArray(), &info);
        m_halfWidth = std::fabs(m_radius2 - m_radius1) * 0.5f;
        PrepareDrawPath();
    }
    // The scan's angles come from the arc as it is now, whatever an earlier scan left in them.
    float R = 0.0f;
    if (!ArcOfPoints(R))
        return 0;
    const float d3 = GetDistance(m_centre, GetPoint(3));
    const float d6 = GetDistance(m_centre, GetPoint(6));
    if (d3 == d6)
        return 0;
    const float rmin = std::min(m_radius1, m_radius2), rmax = std::max(m_radius1, m_radius2);
    if (rmax - rmin < kMinBandWidth)
        return 0;
    LQPointFArray found;
    profiles.FindProfileArc(found, m_centre, rmin, rmax, m_startAngle, m_sweepAngle, d6 > d3 ? 1 : 0, &info);
    AddProfilePoints(found);
    m_startAngle -= static_cast<float>(GECalibrationOrientationDegrees());
    FitProfilePoints(info);
    PrepareProfileMenu(*style, m_textPath);
    return 1;
}

int CGEInputObjectArcProfile::UpdateBestFit(int includedOnly)
{
    auto* style = dynamic_cast<CGEInputObjectProfileBaseProperty*>(GetObjectProperty());
    CGEBestFitInfo* record = GetBestFitInfo();
    if (!style || !record)
        return 0;
    const int method = style->GetProfileManagerInfo().GetOptimumMethod();
    record->SetBestFitMethod(method);
    LQPoint3DArray points;
    GetResultPointArray().GetDevicePointArray(points, includedOnly);
    LQPoint3D centre, start, end;
    double radius = 0.0, startAngle = 0.0, endAngle = 0.0, sweep = 0.0;
    if (GetArcFromMultiPoints(points, centre, radius, start, startAngle, end, endAngle, sweep, method,
                              nullptr) <= 0) {
        record->SetFound(0);
        return 0;
    }
    record->SetPoint(centre, 0);
    record->SetValue(radius, 0);
    record->SetValue(startAngle - GECalibrationOrientationDegrees(), 1);
    record->SetValue(sweep, 2);
    record->SetFound(1);
    return 1;
}

// ---- drawing -----------------------------------------------------------------------------------------

int CGEInputObjectArcProfile::AddBandPath(Gdiplus::GraphicsPath& path, const LQPointFArray& canvas, int keep)
{
    if (canvas.GetSize() < 9)
        return 0;
    // The edge through points 3-5 first, then the one through 6-8, whose angles are kept.
    for (int edge = 0; edge < 2; ++edge) {
        const int k = 3 + 3 * edge;
        LQPointF centre;
        float r = 0.0f, start = 0.0f, end = 0.0f, sweep = 0.0f;
        if (GetArcFrom3Points(canvas[k], canvas[k + 1], canvas[k + 2], centre, r, start, end, sweep) <= 0)
            continue;
        LQRectF box;
        CLQGeometryObject::GetCircleRect(box, centre, r);
        path.StartFigure();
        CLQGeometryObject::GetArcPath(path, box, start, sweep, 1.0f);
        if (!keep)
            continue;
        (edge == 0 ? m_rect1 : m_rect2) = box;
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
    PrepareProfilePath();
    auto* result = const_cast<Gdiplus::GraphicsPath*>(GetResultPath());
    if (!result)
        return;
    result->Reset();
    const float scale = GetDisplayScale();
    LQPoint3DArray included;
    GetResultPointArray().GetDevicePointArray(included, 1);
    LQPoint3D centre, start, end;
    double radius = 0.0, startAngle = 0.0, endAngle = 0.0, sweep = 0.0;
    if (!included.IsEmpty() && GetArcFromMultiPoints(included, centre, radius, start, startAngle, end,
                                                     endAngle, sweep, 0, nullptr) > 0) {
        // Device angles turn the other way on the image (y flipped): take the start from the converted
        // points and negate the sweep.
        const LQPointF c = PixelOf(centre), s = PixelOf(start);
        const float r = static_cast<float>(PixelLengthOf(radius)) * scale;
        float imageStart = 0.0f;
        GetPolarAngle(c, s, imageStart);
        LQRectF box;
        CLQGeometryObject::GetCircleRect(box, LQPointF(c.X * scale, c.Y * scale), r);
        CLQGeometryObject::GetArcPath(*result, box, imageStart, static_cast<float>(-sweep), 1.0f);
        return;
    }
    LQPointFArray canvas;
    if (PrepareDrawPoints(canvas, scale) >= 3)
        CLQGeometryObject::GetArcPath(*result, canvas.GetData(), 3, 1.0f);
}

int CGEInputObjectArcProfile::PrepareBoundPath(Gdiplus::GraphicsPath& path)
{
    path.Reset();
    return IsCreatingComplete() && AddBandPath(path, m_points, 0);
}

void CGEInputObjectArcProfile::Draw(Gdiplus::Graphics& g, float scale)
{
    auto* style = dynamic_cast<CGEInputObjectRangeProfileProperty*>(GetObjectProperty());
    if (!style || !m_figurePath)
        return;
    LQPointFArray canvas;
    PrepareDrawPoints(canvas, scale);
    if (!IsCreatingComplete() || canvas.GetSize() < 9) {
        DrawLine(g, scale, *m_figurePath);
        return;
    }
    // Profiles run from the edge through p6-p8 to the one through p3-p5: the arrows point that way.
    LQPointFArray radial;
    for (int k = 3; k <= 5; ++k) {
        radial.Add(canvas[k + 3]);
        radial.Add(canvas[k]);
    }
    if (style->IsLineXOR()) {
        const int clockwise = m_arcDirection == 2 ? 1 : 0;
        DrawXORFigure(g, *style, radial, LQPointFArray(),
                      {GEXORArc{m_rect1, m_edgePoints[0], m_edgePoints[1], clockwise},
                       GEXORArc{m_rect2, m_edgePoints[2], m_edgePoints[3], clockwise}});
    } else {
        Gdiplus::GraphicsPath edges;
        for (int k : {3, 6}) {
            edges.StartFigure();
            CLQGeometryObject::GetArcPath(edges, canvas.GetData() + k, 3, 1.0f);
        }
        Gdiplus::Pen* pen = style->GetPen();
        if (pen)
            g.DrawPath(pen, &edges);
        style->DeletePen(pen);
        Gdiplus::Pen* arrow = style->GetArrowPen();
        for (INT_PTR i = 0; arrow && i + 1 < radial.GetSize(); i += 2)
            g.DrawLine(arrow, ToPointF(radial[i]), ToPointF(radial[i + 1]));
        style->DeletePen(arrow);
    }
    Gdiplus::Pen* guide = style->GetGuidePen();
    DrawProfileResult(g, guide);
    style->DeletePen(guide);
    const int ld = style->GetProfileManagerInfo().GetScanLDUse();
    DrawProfileMenu(g, m_textPath, GetPoint(ld ? 2 : 5), scale);
}

int CGEInputObjectArcProfile::HitTest(LQRectF rect)
{
    LQPointFArray canvas;
    if (!IsCreatingComplete() || PrepareDrawPoints(canvas, GetDisplayScale()) <= 8)
        return 0;
    const float tolerance = GetObjectProperty() ? GetObjectProperty()->GetLineWeight() : 1.0f;
    if (CLQGeometryHitTest::HitTestArc(rect, canvas[3], canvas[4], canvas[5], tolerance) ||
        CLQGeometryHitTest::HitTestArc(rect, canvas[6], canvas[7], canvas[8], tolerance))
        return 1;
    for (int k = 3; k <= 5; ++k)
        if (CLQGeometryHitTest::HitTestLine(rect, canvas[k], canvas[k + 3], tolerance))
            return 1;
    return 0;
}

int CGEInputObjectArcProfile::OnSetCursor(const LQPointF& point)
{
    if (!IsFinished()) {
        SetCreationCursor(kCreateCursor);
        return 1;
    }
    for (int i = 0; i < GetPointCount() && i < 9; ++i)
        if (GEInHandleSquare(GetPoint(i), point))
            return i < 3 ? SetMovingCursor() : SetSizeCursor(GetPoint(i), m_centre);
    return SetSelectMoveCursor(point);
}

// ---- events ------------------------------------------------------------------------------------------

int CGEInputObjectArcProfile::OnPreCreate() { return ProfilePreCreate(); }

int CGEInputObjectArcProfile::OnCreate()
{
    CLQGraphicObjectArc::OnCreate();
    return ProfileCreated();
}

int CGEInputObjectArcProfile::OnPrePosChange()
{
    CLQGraphicObjectArc::OnPrePosChange();
    return ProfilePrePosChange();
}

int CGEInputObjectArcProfile::OnPosChanged(LQRect bounds)
{
    CLQGraphicObjectArc::OnPosChanged(bounds);
    return ProfilePosChanged();
}

// ---- archive and copies ------------------------------------------------------------------------------

int CGEInputObjectArcProfile::Write(CLQArchiveElement* element)
{
    if (!CLQGraphicObjectArc::Write(element))
        return 0;
    CLQArchiveElement* own = element->AddChild(kElement);
    if (!own)
        return 0;
    CGEInputBase::Write(own);
    WriteArchiveAttribute(own, "Center Point", LQPointD(m_centre.X, m_centre.Y));
    WriteArchiveAttribute(own, "Radius 1", m_radius1);
    WriteArchiveAttribute(own, "Radius 2", m_radius2);
    WriteArchiveAttribute(own, "Start Angle", m_startAngle);
    WriteArchiveAttribute(own, "Sweep Angle", m_sweepAngle);
    return 1;
}

int CGEInputObjectArcProfile::Read(CLQArchiveElement* element)
{
    if (!CLQGraphicObjectArc::Read(element))
        return 0;
    CLQArchiveElement* own = element->GetChild(kElement);
    if (!own)
        return 0;
    CGEInputBase::Read(own);
    LQPointD centre(m_centre.X, m_centre.Y);
    if (ReadArchiveAttribute(own, "Center Point", centre))
        m_centre = LQPointF(static_cast<float>(centre.X), static_cast<float>(centre.Y));
    ReadArchiveAttribute(own, "Radius 1", m_radius1);
    ReadArchiveAttribute(own, "Radius 2", m_radius2);
    ReadArchiveAttribute(own, "Start Angle", m_startAngle);
    ReadArchiveAttribute(own, "Sweep Angle", m_sweepAngle);
    m_halfWidth = std::fabs(m_radius2 - m_radius1) * 0.5f;
    return 1;
}

CGEInputObjectArcProfile& CGEInputObjectArcProfile::operator=(CGEInputObjectArcProfile& other)
{
    return GEAssignInputObject(*this, other, [&] {
        m_rect1 = other.m_rect1;
        m_rect2 = other.m_rect2;
        for (int i = 0; i < 4; ++i)
            m_edgePoints[i] = other.m_edgePoints[i];
        m_arcDirection = other.m_arcDirection;
        m_centre = other.m_centre;
        m_radius1 = other.m_radius1;
        m_radius2 = other.m_radius2;
        m_halfWidth = other.m_halfWidth;
        m_startAngle = other.m_startAngle;
        m_sweepAngle = other.m_sweepAngle;
    });
}

CGEInputBase& CGEInputObjectArcProfile::operator=(CGEInputBase& other)
{
    if (auto* arc = dynamic_cast<CGEInputObjectArcProfile*>(&other))
        return *this = *arc;
    return CGEInputBase::operator=(other);
}

CLQGraphicObjectBase& CGEInputObjectArcProfile::operator=(CLQGraphicObjectBase& other)
{
    auto* arc = dynamic_cast<CGEInputObjectArcProfile*>(&other);
    if (!arc)
        return CLQGraphicObjectBase::operator=(other);
    if (arc != this) {
        CGEInputBase::operator=(static_cast<CGEInputBase&>(*arc));
        CLQGraphicObjectBase::operator=(other);
        m_centre = arc->m_centre;
        m_radius1 = arc->m_radius1;
        m_radius2 = arc->m_radius2;
        m_startAngle = arc->m_startAngle;
        m_sweepAngle = arc->m_sweepAngle;
        m_halfWidth = std::fabs(m_radius2 - m_radius1) * 0.5f;
    }
    return *this;
}

CLQGraphicObjectBase* CGEInputObjectArcProfile::GetClone()
{
    auto* clone = new CGEInputObjectArcProfile(GetGraphicManager());
    static_cast<CLQGraphicObjectBase&>(*clone) = *this;
    return clone;
}
