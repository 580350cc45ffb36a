#include <gaugeengine/CGEInputObjectCircleProfile.h>

#include "GEInputArchive.h"
#include "GEProfileBand.h"

#include <gaugeengine/CGEInputObjectCircleProfileProperty.h>

#include <gaugeengine/CGEInputToolManager.h>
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
constexpr float kMinBandWidth = 5.0f;
// The Hough search of the automatic range: smoothing aperture, no minimum radius, edge and vote
// thresholds.
constexpr int kHoughAperture = 3;
constexpr int kHoughMinRadius = 0;
constexpr int kHoughEdgeThreshold = 100;
constexpr int kHoughVotes = 50;

Gdiplus::PointF ToPointF(const LQPointF& p) { return Gdiplus::PointF(p.X, p.Y); }

// The partner a size handle drags against.
int Partner(int handle)
{
    static constexpr int kPartner[6] = {1, 0, 4, 5, 2, 3};
    return kPartner[handle];
}

} // namespace

CGEInputObjectCircleProfile::CGEInputObjectCircleProfile() : CGEInputObjectCircleProfile(nullptr) {}

CGEInputObjectCircleProfile::CGEInputObjectCircleProfile(CLQGraphicObjectManager* manager)
    : CGEInputProfileBase(), CLQGraphicObjectCircle(manager)
{
    SetShape(CLQGUID(GEID_INPUT_CIRCLE_PROFILE));
    SetGraphicObject(this);
    CGEInputObjectCircleProfile::Initialize();
}

CGEInputObjectCircleProfile::CGEInputObjectCircleProfile(CGEInputObjectCircleProfile& other)
    : CGEInputObjectCircleProfile(other.GetGraphicManager())
{
    *this = other;
}

int CGEInputObjectCircleProfile::Initialize()
{
    CGEInputObjectCircleProfileProperty style;
    SetObjectProperty(&style);
    m_rect1 = m_rect2 = LQRectF();
    m_centre = LQPointF();
    m_radius1 = m_radius2 = m_halfWidth = 0.0f;
    SetControlHandleCount(6);
    CreateResultPath();
    CreateIncludePath();
    CreateExcludePath();
    CreateTextPath();
    CreateBestFitInfo();
    SetInputTool(GetGEInputToolManager().FindTool(GetShape()));
    return 1;
}

// ---- geometry ----------------------------------------------------------------------------------------

int CGEInputObjectCircleProfile::CircleOfPoints(float& radius)
{
    if (GetPointCount() < 2 || GetPoint(0) == GetPoint(1))
        return 0;
    m_centre = GetMiddlePoint(GetPoint(0), GetPoint(1));
    radius = GetDistance(m_centre, GetPoint(0));
    return 1;
}

void CGEInputObjectCircleProfile::PlaceBand()
{
    if (GetPointCount() < 6)
        return;
    const float R = GetDistance(m_centre, GetPoint(0));
    for (int end = 0; end < 2; ++end) {
        const LQPointF p = GetPoint(end);
        SetPoint(GEPointAtRadius(m_centre, p, m_radius1, R), 2 + end);
        SetPoint(GEPointAtRadius(m_centre, p, m_radius2, R), 4 + end);
    }
}

void CGEInputObjectCircleProfile::MovePositionControlHandle()
{
    float R = 0.0f;
    if (!CircleOfPoints(R))
        return;
    GEKeepBand(R, m_halfWidth, m_radius1, m_radius2);
    PlaceBand();
}

void CGEInputObjectCircleProfile::MoveSizeControlHandle(int handle, LQPointF position)
{
    float R = 0.0f;
    if (!CircleOfPoints(R))
        return;
    const float d = GetDistance(m_centre, position);
    if (handle == 2 || handle == 3)
        GEDragBandEdge(R, d, m_radius1, m_radius2, m_halfWidth);
    else if (handle == 4 || handle == 5)
        GEDragBandEdge(R, d, m_radius2, m_radius1, m_halfWidth);
    PlaceBand();
}

void CGEInputObjectCircleProfile::PrepareGuidePoints(LQPointFArray& points)
{
    if (points.GetSize() < 6)
        return;
    const LQPointF centre = GetMiddlePoint(points[0], points[1]);
    for (int k = 2; k < 6; ++k) {
        LQPointF p = points[k];
        RotatePoint(centre, 90.0f, p);
        points.Add(p);
    }
}

int CGEInputObjectCircleProfile::PrepareDrawPoints(LQPointFArray& points, float scale)
{
    CLQGraphicObjectCircle::PrepareDrawPoints(points, scale);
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
    if (count == 0) {
        AddPoint_Manual(point);
        AddPoint_Manual(point);
        SetSelectedControlHandle(1);
    } else if (count == 2) {
        const LQPointF p0 = GetPoint(0), p1 = GetPoint(1);
        if (p1 == p0)
            return;
        for (const LQPointF& p : {p0, p1, p0, p1})
            AddPoint_Manual(p);
        if (style->GetProfileManagerInfo().GetScanLDUse()) {
            SetFinished(1);
            return;
        }
        PrepareDrawPath();
        SetSelectedControlHandle(3);
    } else if (count >= 6) {
        if (GetPoint(3) == GetPoint(1))
            return;
        SetFinished(1);
        PrepareDrawPath();
    }
}

void CGEInputObjectCircleProfile::MoveControlHandleOffset(int handle, LQPointF offset)
{
    if (handle < 0 || handle > 5 || handle >= GetPointCount())
        return;
    const LQPointF at = GetPoint(handle);
    const LQPointF position(at.X + offset.X, at.Y + offset.Y);
    const int complete = IsCreatingComplete();
    if (handle == 0) {
        SetPoint(position, 0);
        if (complete)
            MovePositionControlHandle();
    } else if (handle == 1) {
        SetPoint(position, 1);
        if (complete)
            MovePositionControlHandle();
        else
            m_radius1 = m_radius2 = GetDistance(GetPoint(0), GetPoint(1)) * 0.5f;
    } else if (handle == 3 && !IsFinished()) {
        float R = 0.0f;
        if (CircleOfPoints(R)) {
            GEOpenBand(R, GetDistance(m_centre, position), m_radius1, m_radius2, m_halfWidth);
            PlaceBand();
        }
    } else {
        MoveSizeControlHandle(handle, position);
    }
    OnSetCursor(position);
    PrepareDrawPath();
}

int CGEInputObjectCircleProfile::ChangeDirection()
{
    if (!IsCreatingComplete())
        return 0;
    for (int k = 2; k <= 3; ++k) {
        const LQPointF p = GetPoint(k);
        SetPoint(GetPoint(k + 2), k);
        SetPoint(p, k + 2);
    }
    // p2 and p3 stay on the radius-1 edge, so a later move keeps the reversed direction.
    std::swap(m_radius1, m_radius2);
    return 1;
}

void CGEInputObjectCircleProfile::MoveOffset(LQPointF offset)
{
    CLQGraphicObjectCircle::MoveOffset(offset);
    m_centre = LQPointF(m_centre.X + offset.X, m_centre.Y + offset.Y);
}

// ---- scan and fit ------------------------------------------------------------------------------------

int CGEInputObjectCircleProfile::AutoRange()
{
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
    m_radius1 = std::max(R - L, 0.0f);
    m_radius2 = R + L;
    m_halfWidth = (m_radius2 - m_radius1) * 0.5f;
    SetPoint(LQPointF(centre.X - R, centre.Y), 0);
    SetPoint(LQPointF(centre.X + R, centre.Y), 1);
    PlaceBand();
    return 1;
}

int CGEInputObjectCircleProfile::Process()
{
    CGEInputObjectProfileBaseProperty* style = BeginProfileScan(IsCreatingComplete());
    if (!style)
        return 0;
    CLQProfileManagerInfo& info = style->GetProfileManagerInfo();
    CLQProfileManager& profiles = LQF_GetImageTracker().GetProfileManager();
    if (info.GetScanLDUse()) {
        if (info.GetScanAutoRange())
            AutoRange();
        profiles.FindProfileCircleInfo(m_centre, m_radius1, m_radius2, GetPointArray(), &info);
        m_halfWidth = std::fabs(m_radius2 - m_radius1) * 0.5f;
        PrepareDrawPath();
    }
    float R = 0.0f;
    if (!CircleOfPoints(R))
        return 0;
    const float d3 = GetDistance(m_centre, GetPoint(3));
    const float d5 = GetDistance(m_centre, GetPoint(5));
    if (d3 == d5)
        return 0;
    const float rmin = std::min(d3, d5), rmax = std::max(d3, d5);
    if (rmax - rmin < kMinBandWidth)
        return 0;
    LQPointFArray found;
    profiles.FindProfileCircle(found, m_centre, rmin, rmax, d3 > d5 ? 1 : 0, &info);
    AddProfilePoints(found);
    FitProfilePoints(info);
    PrepareProfileMenu(*style, m_textPath);
    return 1;
}

int CGEInputObjectCircleProfile::UpdateBestFit(int includedOnly)
{
    auto* style = dynamic_cast<CGEInputObjectProfileBaseProperty*>(GetObjectProperty());
    CGEBestFitInfo* record = GetBestFitInfo();
    if (!style || !record)
        return 0;
    const int method = style->GetProfileManagerInfo().GetOptimumMethod();
    record->SetBestFitMethod(method);
    LQPoint3DArray points;
    GetResultPointArray().GetDevicePointArray(points, includedOnly);
    LQPoint3D centre;
    double radius = 0.0;
    if (GetCircleFromMultiPoints(points, centre, radius, method, nullptr) <= 0) {
        record->SetFound(0);
        return 0;
    }
    record->SetPoint(centre, 0);
    record->SetValue(radius, 0);
    record->SetFound(1);
    return 1;
}

// ---- drawing -----------------------------------------------------------------------------------------

void CGEInputObjectCircleProfile::PrepareDrawPath()
{
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    LQPointFArray canvas;
    const float scale = GetDisplayScale();
    if (PrepareDrawPoints(canvas, scale) < 2)
        return;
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
        if (canvas[0] != canvas[1])
            CLQGeometryObject::GetCirclePath(path, canvas.GetData(), 2, 0.0f, 1.0f);
    }
    PrepareResultPath();
}

void CGEInputObjectCircleProfile::PrepareResultPath()
{
    PrepareProfilePath();
    auto* result = const_cast<Gdiplus::GraphicsPath*>(GetResultPath());
    if (!result)
        return;
    result->Reset();
    const float scale = GetDisplayScale();
    LQPoint3DArray included;
    GetResultPointArray().GetDevicePointArray(included, 1);
    const CGEBestFitInfo* record = GetBestFitInfo();
    LQPoint3D centre;
    double radius = 0.0;
    if (!included.IsEmpty() &&
        GetCircleFromMultiPoints(included, centre, radius, record ? record->GetBestFitMethod() : 0, nullptr) >
            0) {
        const LQPointF c = PixelOf(centre);
        CLQGeometryObject::GetCirclePath(*result, LQPointF(c.X * scale, c.Y * scale),
                                         static_cast<float>(PixelLengthOf(radius)) * scale, 1.0f);
        return;
    }
    LQPointFArray canvas;
    if (PrepareDrawPoints(canvas, scale) >= 2 && canvas[0] != canvas[1])
        CLQGeometryObject::GetCirclePath(*result, canvas.GetData(), 2, 0.0f, 1.0f);
}

void CGEInputObjectCircleProfile::Draw(Gdiplus::Graphics& g, float scale)
{
    auto* style = dynamic_cast<CGEInputObjectRangeProfileProperty*>(GetObjectProperty());
    if (!style || !m_figurePath)
        return;
    LQPointFArray canvas;
    PrepareDrawPoints(canvas, scale);
    if (!IsCreatingComplete() || canvas.GetSize() < 10) {
        DrawLine(g, scale, *m_figurePath);
        return;
    }
    // Profiles run from the radius-1 edge (p2, p3) to the radius-2 edge (p4, p5): so do the arrows.
    LQPointFArray radial;
    for (int k : {2, 3, 6, 7}) {
        radial.Add(canvas[k]);
        radial.Add(canvas[k + 2]);
    }
    if (style->IsLineXOR()) {
        // Start equal to end: the whole circle.
        const LQPointF right1(m_rect1.X + m_rect1.Width, m_rect1.Y + m_rect1.Height * 0.5f);
        const LQPointF right2(m_rect2.X + m_rect2.Width, m_rect2.Y + m_rect2.Height * 0.5f);
        DrawXORFigure(g, *style, radial, LQPointFArray(),
                      {GEXORArc{m_rect1, right1, right1, 0}, GEXORArc{m_rect2, right2, right2, 0}});
    } else {
        Gdiplus::Pen* pen = style->GetPen();
        if (pen) {
            g.DrawEllipse(pen, Gdiplus::RectF(m_rect1.X, m_rect1.Y, m_rect1.Width, m_rect1.Height));
            g.DrawEllipse(pen, Gdiplus::RectF(m_rect2.X, m_rect2.Y, m_rect2.Width, m_rect2.Height));
        }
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
    DrawProfileMenu(g, m_textPath, GetPoint(ld ? 1 : 4), scale);
}

int CGEInputObjectCircleProfile::HitTest(LQRectF rect)
{
    LQPointFArray canvas;
    if (!IsCreatingComplete() || PrepareDrawPoints(canvas, GetDisplayScale()) < 10)
        return 0;
    const float scale = GetDisplayScale();
    const float tolerance = GetObjectProperty() ? GetObjectProperty()->GetLineWeight() : 1.0f;
    const LQPointF centre = GetMiddlePoint(canvas[0], canvas[1]);
    for (float r : {m_radius1, m_radius2})
        if (CLQGeometryHitTest::HitTestCircle(rect, centre, r * scale, tolerance, 0))
            return 1;
    for (int k : {2, 3, 6, 7})
        if (CLQGeometryHitTest::HitTestLine(rect, canvas[k], canvas[k + 2], tolerance))
            return 1;
    return 0;
}

int CGEInputObjectCircleProfile::GetBoundRect(LQRectF& rect, int nested)
{
    if (!IsCreatingComplete())
        return 0;
    const LQPointF centre = GetMiddlePoint(GetPoint(0), GetPoint(1));
    LQRectF r;
    CLQGeometryObject::GetCircleRect(r, centre, std::max(m_radius1, m_radius2));
    const float weight = GetObjectProperty() ? GetObjectProperty()->GetLineWeight() : 1.0f;
    if (weight > 1.0f) {
        const float grow = (weight - 1.0f) * 0.5f;
        r = LQRectF(r.X - grow, r.Y - grow, r.Width + 2.0f * grow, r.Height + 2.0f * grow);
    }
    if (nested)
        for (INT_PTR i = 0; i < m_nestedObjects.GetSize(); ++i) {
            LQRectF n;
            if (m_nestedObjects[i] && m_nestedObjects[i] != this && m_nestedObjects[i]->GetBoundRect(n, 0)) {
                const float x0 = std::min(r.X, n.X), y0 = std::min(r.Y, n.Y);
                const float x1 = std::max(r.X + r.Width, n.X + n.Width);
                const float y1 = std::max(r.Y + r.Height, n.Y + n.Height);
                r = LQRectF(x0, y0, x1 - x0, y1 - y0);
            }
        }
    rect = r;
    return 1;
}

int CGEInputObjectCircleProfile::OnSetCursor(const LQPointF& point)
{
    if (!IsFinished()) {
        SetCreationCursor(kCreateCursor);
        return 1;
    }
    for (int i = 0; i < GetPointCount() && i < 6; ++i)
        if (GEInHandleSquare(GetPoint(i), point))
            return SetSizeCursor(GetPoint(i), GetPoint(Partner(i)));
    return SetSelectMoveCursor(point);
}

// ---- events ------------------------------------------------------------------------------------------

int CGEInputObjectCircleProfile::OnPreCreate()
{
    auto* style = dynamic_cast<CGEInputObjectProfileBaseProperty*>(GetObjectProperty());
    if (!style)
        return 0;
    ProfilePreCreate();
    CLQProfileManagerInfo& info = style->GetProfileManagerInfo();
    if (info.GetScanLDUse() && info.GetScanAutoRange()) {
        // The circle comes from the image: no click is needed.
        ResetPoints();
        for (int i = 0; i < 6; ++i)
            AddPoint_Manual(LQPointF(0.0f, 0.0f));
        SetFinished(1);
        if (CLQGraphicObjectManager* manager = GetGraphicManager())
            manager->FinishCreatingObject(this);
    }
    return 1;
}

int CGEInputObjectCircleProfile::OnCreate()
{
    CLQGraphicObjectCircle::OnCreate();
    return ProfileCreated();
}

int CGEInputObjectCircleProfile::OnPrePosChange()
{
    CLQGraphicObjectCircle::OnPrePosChange();
    return ProfilePrePosChange();
}

int CGEInputObjectCircleProfile::OnPosChanged(LQRect bounds)
{
    CLQGraphicObjectCircle::OnPosChanged(bounds);
    return ProfilePosChanged();
}

// ---- archive and copies ------------------------------------------------------------------------------

int CGEInputObjectCircleProfile::Write(CLQArchiveElement* element)
{
    if (!CLQGraphicObjectCircle::Write(element))
        return 0;
    CLQArchiveElement* own = element->AddChild(kElement);
    if (!own)
        return 0;
    CGEInputBase::Write(own);
    WriteArchiveAttribute(own, "Center Point", LQPointD(m_centre.X, m_centre.Y));
    WriteArchiveAttribute(own, "Radius 1", m_radius1);
    WriteArchiveAttribute(own, "Radius 2", m_radius2);
    WriteArchiveAttribute(own, "Distance", m_halfWidth);
    return 1;
}

int CGEInputObjectCircleProfile::Read(CLQArchiveElement* element)
{
    if (!CLQGraphicObjectCircle::Read(element))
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
    ReadArchiveAttribute(own, "Distance", m_halfWidth);
    return 1;
}

CGEInputObjectCircleProfile& CGEInputObjectCircleProfile::operator=(CGEInputObjectCircleProfile& other)
{
    return GEAssignInputObject(*this, other, [&] {
        m_rect1 = other.m_rect1;
        m_rect2 = other.m_rect2;
        m_centre = other.m_centre;
        m_radius1 = other.m_radius1;
        m_radius2 = other.m_radius2;
        m_halfWidth = other.m_halfWidth;
    });
}

CGEInputBase& CGEInputObjectCircleProfile::operator=(CGEInputBase& other)
{
    if (auto* circle = dynamic_cast<CGEInputObjectCircleProfile*>(&other))
        return *this = *circle;
    return CGEInputBase::operator=(other);
}

CLQGraphicObjectBase& CGEInputObjectCircleProfile::operator=(CLQGraphicObjectBase& other)
{
    auto* circle = dynamic_cast<CGEInputObjectCircleProfile*>(&other);
    if (!circle)
        return CLQGraphicObjectBase::operator=(other);
    if (circle != this) {
        CGEInputBase::operator=(static_cast<CGEInputBase&>(*circle));
        CLQGraphicObjectBase::operator=(other);
        m_centre = circle->m_centre;
        m_radius1 = circle->m_radius1;
        m_radius2 = circle->m_radius2;
        m_halfWidth = circle->m_halfWidth;
    }
    return *this;
}

CLQGraphicObjectBase* CGEInputObjectCircleProfile::GetClone()
{
    auto* clone = new CGEInputObjectCircleProfile(GetGraphicManager());
    static_cast<CLQGraphicObjectBase&>(*clone) = *this;
    return clone;
}
