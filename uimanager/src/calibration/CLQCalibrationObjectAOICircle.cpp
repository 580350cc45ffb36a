/*
 * Ring-shaped search area for a circle, drawn and edited by its handles. Points 0 and 1 span the
 * nominal circle; points 2 and 3 span the circle of m_radius1, points 4 and 5 that of m_radius2,
 * and the two lie equally far inside and outside the nominal one. AddPoint builds the six points,
 * the handle methods change the radii, and SetRingPoints derives points 2 to 5 from them.
 * PrepareDrawPath must follow a change, because Draw uses the rectangles and path it leaves
 * behind, whereas HitTest computes its points anew.
 */
#include <lquimanager/CLQCalibrationObjectAOICircle.h>

#include <lquimanager/LQCalibrationObjectKinds.h>

#include "CalibrationObjectSupport.h"

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqdisplay/CLQGraphicObjectDrawUtil.h>
#include <lqdisplay/CLQGraphicObjectLineProperty.h>
#include <lqdisplay/LQGraphicObjectStyles.h>

#include <lqmath/CLQGeometryHitTest.h>
#include <lqmath/CLQGeometryObject.h>
#include <lqmath/Geometry2D.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/LQTypedAttribute.h>

#include <gdi/GdiObjects.h>
#include <mfc/CDC.h>
#include <mfc/CPen.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kChild = "Calibration Object AOI Circle";
constexpr auto kArrow = static_cast<LQArrowStyle>(0x40000);

float Weight(CLQGraphicObjectBaseProperty* property) { return property ? property->GetLineWeight() : 1.0f; }

// The square about the circle on the diameter a-b; 0 (rect unchanged) when there is none.
int DiameterSquare(LQPointF a, LQPointF b, LQRectF& rect)
{
    LQPointF centre;
    float radius = 0;
    if (!GetCircleFrom2Points(a, b, centre, radius))
        return 0;
    CLQGeometryObject::GetCircleRect(rect, centre, radius);
    return 1;
}

int Whole(float v) { return static_cast<int>(std::lround(v)); }

} // namespace

CLQCalibrationObjectAOICircle::CLQCalibrationObjectAOICircle()
{
    // Named with its class because virtual dispatch in a constructor would not reach a derived
    // override anyway.
    CLQCalibrationObjectAOICircle::Initialize();
    SetShape(LQGUID_CALIBRATION_AOICIRCLE);
}

CLQCalibrationObjectAOICircle::CLQCalibrationObjectAOICircle(CLQCalibrationObjectAOICircle& other)
    : CLQGraphicObjectCircle()
{
    // Defaults come first, so that Initialize does not wipe what the assignment below takes over.
    CLQCalibrationObjectAOICircle::Initialize();
    SetShape(LQGUID_CALIBRATION_AOICIRCLE);
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

CLQCalibrationObjectAOICircle::CLQCalibrationObjectAOICircle(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectCircle(manager)
{
    CLQCalibrationObjectAOICircle::Initialize();
    SetShape(LQGUID_CALIBRATION_AOICIRCLE);
}

int CLQCalibrationObjectAOICircle::Initialize()
{
    // One handle for each of the six stored points.
    SetControlHandleCount(6);
    lqcal::QuietStyleChange(*this, [](CLQGraphicObjectBaseProperty& p) {
        p.SetLineWeight(2.0f);
        // With XOR on by default, Draw takes its GDI branch until the style is changed.
        p.SetLineXOR(1);
        if (auto* line = dynamic_cast<CLQGraphicObjectLineProperty*>(&p))
            line->SetArrowStyle(kArrow);
    });
    m_circleRect1 = m_circleRect2 = LQRectF();
    m_center = LQPointF(0.0f, 0.0f);
    m_radius1 = m_radius2 = m_distance = 0.0f;
    m_useDefined = 1;
    return 1;
}

// Depends on points 0 and 1 alone, and d is the radius, not the diameter: (0,0) and (10,0) give
// centre (5,0) and d = 5.
void CLQCalibrationObjectAOICircle::NominalCircle(LQPointF& centre, float& d) const
{
    centre = GetMiddlePoint(GetPoint(0), GetPoint(1));
    d = ::GetDistance(centre, GetPoint(0));
}

void CLQCalibrationObjectAOICircle::SetRingPoints()
{
    if (GetPointCount() < 6)
        return;
    LQPointF c;
    float d = 0;
    NominalCircle(c, d);
    m_center = c;
    // Written as a negation so that a NaN is turned away along with zero before the divisions
    // below.
    if (!(d > 0.0f))
        return;
    // The radii become factors of the nominal radius: with d = 50, radii of 60 and 40 give 1.2 and
    // 0.8. Even and odd points take their direction from opposite ends of the diameter.
    const float f1 = m_radius1 / d;
    const float f2 = m_radius2 / d;
    SetPoint(lqcal::Along(c, GetPoint(1), f1), 2);
    SetPoint(lqcal::Along(c, GetPoint(0), f1), 3);
    SetPoint(lqcal::Along(c, GetPoint(1), f2), 4);
    SetPoint(lqcal::Along(c, GetPoint(0), f2), 5);
}

// The first click stores the point twice and selects handle 1, so the second end can be moved. The
// second click completes the six points with a ring of zero width, and either finishes the object
// or selects handle 3 to set the width. The third click finishes it.
void CLQCalibrationObjectAOICircle::AddPoint(const LQPointF& point)
{
    if (IsFinished() || !lqcal::Finite(point))
        return;
    const int count = GetPointCount();
    if (count == 0) {
        AddPoint_Manual(point);
        AddPoint_Manual(point);
        PrepareDrawPath();
        SetSelectedControlHandle(1);
    } else if (count == 2) {
        // A second click on the first point would leave no diameter, so it is ignored.
        if (GetPoint(1) == GetPoint(0))
            return;
        const LQPointF p0 = GetPoint(0);
        const LQPointF p1 = GetPoint(1);
        for (const LQPointF& p : {p0, p1, p0, p1})
            AddPoint_Manual(p);
        NominalCircle(m_center, m_radius1);
        m_radius2 = m_radius1;
        m_distance = 0.0f;
        // With the defined profile no width is asked for: two clicks are enough and both radii
        // stay at the nominal one.
        if (m_useDefined) {
            PrepareDrawPath();
            SetFinished(1);
            return;
        }
        PrepareDrawPath();
        SetSelectedControlHandle(3);
    } else if (count >= 6) {
        // Point 3 started as a copy of point 1; while they are still equal no width has been set,
        // and the click is ignored.
        if (GetPoint(3) != GetPoint(1)) {
            PrepareDrawPath();
            SetFinished(1);
        }
    }
}

// Handles 0 and 1 move the nominal circle and keep the ring's width. Handles 4 and 5, and once the
// object is finished also 2 and 3, change the width through MoveSizeControlHandle. Handle 3 on an
// unfinished object sets the first width; handle 2 is ignored there.
void CLQCalibrationObjectAOICircle::MoveControlHandleOffset(int index, LQPointF offset)
{
    if (index < 0 || index >= GetPointCount())
        return;
    const LQPointF target(GetPoint(index).X + offset.X, GetPoint(index).Y + offset.Y);
    // Checked before the first change, so a refused move leaves the object as it was.
    if (!lqcal::Finite(target))
        return;
    const bool complete = IsCreatingComplete();
    if (index == 0 || index == 1) {
        // A ring with no diameter has no direction to keep: refused.
        if (complete && target == GetPoint(1 - index))
            return;
        SetPoint(target, index);
        if (complete) {
            MovePositionControlHandle();
        } else if (index == 1) {
            // Until the ring is complete there is just one circle, and both radii follow half the
            // diameter.
            m_radius1 = m_radius2 = ::GetDistance(GetPoint(0), GetPoint(1)) * 0.5f;
        }
    } else if ((index == 2 || index == 3) && IsFinished()) {
        MoveSizeControlHandle(index, target);
    } else if (index == 4 || index == 5) {
        MoveSizeControlHandle(index, target);
    } else if (index == 3) {
        LQPointF c;
        float d = 0;
        NominalCircle(c, d);
        // Beyond 2d the end radius would turn negative.
        m_radius1 = std::min(::GetDistance(c, target), 2.0f * d);
        // The radii add up to 2d, which keeps the nominal circle midway. With d = 50 a target 70
        // from the centre gives 70 and 30 and a distance of 20; one at 120 is cut to 100 and 0.
        m_radius2 = 2.0f * d - m_radius1;
        m_distance = std::fabs(m_radius1 - m_radius2) * 0.5f;
        SetRingPoints();
    } else {
        return;
    }
    OnSetCursor(target);
    PrepareDrawPath();
}

// Fits the ring to a new diameter, keeping m_distance and which of the circles is the outer one.
// The inner radius stops at zero: with a distance of 20 and d = 15 the radii are 35 and 0. As
// m_distance itself is not cut, going back to d = 50 restores 70 and 30.
void CLQCalibrationObjectAOICircle::MovePositionControlHandle()
{
    LQPointF c;
    float d = 0;
    NominalCircle(c, d);
    const float w = m_distance;
    if (m_radius1 < m_radius2) {
        m_radius1 = std::max(d - w, 0.0f);
        m_radius2 = d + w;
    } else {
        m_radius1 = d + w;
        m_radius2 = std::max(d - w, 0.0f);
    }
    SetRingPoints();
}

// Sets the dragged circle to the pointer's distance and mirrors the other about the nominal
// radius. With d = 50, r = 80 gives w = 30 and the other radius 20; r = 40 gives w = 10 and 60.
// Dragging across the nominal circle thus swaps inner and outer. The cap at 2d keeps the mirrored
// radius from going negative.
void CLQCalibrationObjectAOICircle::MoveSizeControlHandle(int handle, LQPointF point)
{
    LQPointF c;
    float d = 0;
    NominalCircle(c, d);
    const float r = std::min(::GetDistance(c, point), 2.0f * d);
    const float w = std::fabs(d - r);
    const float other = r > d ? d - w : d + w;
    if (handle == 2 || handle == 3) {
        m_radius1 = r;
        m_radius2 = other;
    } else {
        m_radius2 = r;
        m_radius1 = other;
    }
    m_distance = w;
    SetRingPoints();
}

void CLQCalibrationObjectAOICircle::MoveOffset(LQPointF offset)
{
    CLQGraphicObjectCircle::MoveOffset(offset);
    // The radii do not change in a move, but the stored centre has to follow the points, since
    // GetCircle reads it.
    m_center = LQPointF(m_center.X + offset.X, m_center.Y + offset.Y);
}

int CLQCalibrationObjectAOICircle::PrepareDrawPoints(LQPointFArray& points, float scale)
{
    const int count = CLQGraphicObjectBase::PrepareDrawPoints(points, scale);
    if (count < 6)
        return count;
    // Cut to exactly six so that the guide points land at indices 6 to 9, which PrepareDrawPath
    // and HitTest rely on.
    points.SetSize(6);
    PrepareGuidePoints(points);
    return static_cast<int>(points.GetSize());
}

int CLQCalibrationObjectAOICircle::PrepareGuidePoints(LQPointFArray& points)
{
    if (points.GetSize() < 6)
        return 0;
    const LQPointF middle = GetMiddlePoint(points[0], points[1]);
    // Points 2 to 5, turned a quarter about the centre, become 6 to 9 in the same order: 2 gives 6
    // and 5 gives 9.
    for (int i = 2; i <= 5; ++i)
        points.Add(lqcal::Turned90(points[i], middle));
    return 1;
}

void CLQCalibrationObjectAOICircle::PrepareDrawPath()
{
    if (GetPointCount() < 2)
        return;
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    LQPointFArray points;
    PrepareDrawPoints(points, GetDisplayScale());
    // An incomplete ring has just the circle on its diameter; the path stays empty, and Draw
    // handles that case separately.
    if (!IsCreatingComplete() || points.GetSize() < 10) {
        DiameterSquare(points[0], points[1], m_circleRect1);
        return;
    }
    DiameterSquare(points[2], points[3], m_circleRect1);
    DiameterSquare(points[4], points[5], m_circleRect2);
    // Four links between the two circles, a quarter turn apart. Starting a new figure for each
    // keeps GDI+ from joining them, and Draw can read the path points back in pairs.
    for (const auto& [from, to] : {std::pair{2, 4}, {3, 5}, {6, 8}, {7, 9}}) {
        path.StartFigure();
        path.AddLine(Gdiplus::PointF(points[from].X, points[from].Y),
                     Gdiplus::PointF(points[to].X, points[to].Y));
    }
}

void CLQCalibrationObjectAOICircle::Draw(Gdiplus::Graphics& g, float scale)
{
    CLQGraphicObjectBaseProperty* style = GetObjectProperty();
    if (!style)
        return;
    const bool complete = IsCreatingComplete();
    const INT pathPoints = m_figurePath ? m_figurePath->GetPointCount() : 0;
    // Before completion Draw needs a circle with some width; afterwards it needs at least one link
    // in the path.
    if (!complete && !(m_circleRect1.Width > 0.0f))
        return;
    if (complete && pathPoints < 2)
        return;
    std::vector<Gdiplus::PointF> ends(static_cast<std::size_t>(std::max<INT>(pathPoints, 0)));
    if (pathPoints > 0)
        m_figurePath->GetPathPoints(ends.data(), pathPoints);
    auto ellipse = [](const LQRectF& r) { return Gdiplus::RectF(r.X, r.Y, r.Width, r.Height); };

    if (style->IsLineXOR()) {
        CDC dc;
        if (!g.GetHDC() || !dc.Attach(g.GetHDC()))
            return;
        CPen* pen = style->GetXORPen();
        HGDIOBJ oldPen = pen ? dc.SelectObject(pen) : nullptr;
        const LOGBRUSH hollow{BS_HOLLOW, 0, 0};
        HBRUSH brush = CreateBrushIndirect(&hollow);
        HGDIOBJ oldBrush = brush ? dc.SelectObject(brush) : nullptr;
        // R2_NOT inverts the pixels beneath, so drawing the same shape again restores the image.
        const int oldRop = dc.SetROP2(R2_NOT);
        auto drawEllipse = [&dc](const LQRectF& r) {
            dc.Ellipse(Whole(r.X), Whole(r.Y), Whole(r.X + r.Width), Whole(r.Y + r.Height));
        };
        if (!complete) {
            drawEllipse(m_circleRect1);
        } else {
            auto* line = dynamic_cast<CLQGraphicObjectLineProperty*>(style);
            // The cap is held in bits 16 to 23 of the style: kArrow, 0x40000, gives 4.
            const auto cap = static_cast<LQArrowCap>(((line ? line->GetArrowStyle() : kArrow) >> 16) & 0xFF);
            int drawn = 0;
            for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
                // A link of zero length is neither drawn nor counted; drawn then stays 0 when the
                // two circles are the same.
                if (ends[i].X == ends[i + 1].X && ends[i].Y == ends[i + 1].Y)
                    continue;
                dc.MoveTo(Whole(ends[i].X), Whole(ends[i].Y));
                dc.LineTo(Whole(ends[i + 1].X), Whole(ends[i + 1].Y));
                CLQGraphicObjectDrawUtil::DrawArrow(&dc, cap, LQPointF(ends[i].X, ends[i].Y),
                                                    LQPointF(ends[i + 1].X, ends[i + 1].Y), 0, 10, 12);
                ++drawn;
            }
            drawEllipse(m_circleRect1);
            // With r1 = r2 both circles coincide; a second XOR pass would erase the first.
            if (drawn > 0)
                drawEllipse(m_circleRect2);
        }
        // The old objects go back into the context before the brush and pen are deleted, because
        // GDI does not free an object that is still selected.
        dc.SetROP2(oldRop);
        if (oldBrush)
            dc.SelectObject(oldBrush);
        if (oldPen)
            dc.SelectObject(oldPen);
        dc.Detach();
        if (brush)
            DeleteObject(brush);
        style->DeleteXORPen(pen);
        return;
    }

    if (!complete) {
        Gdiplus::GraphicsPath circle;
        circle.AddEllipse(ellipse(m_circleRect1));
        DrawLine(g, scale, circle);
        return;
    }
    Gdiplus::Pen* pen = style->GetPen();
    if (!pen)
        return;
    CLQGraphicObjectDrawUtil::SetArrowStyle(*pen, kArrow);
    g.DrawEllipse(pen, ellipse(m_circleRect1));
    g.DrawEllipse(pen, ellipse(m_circleRect2));
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2)
        g.DrawLine(pen, ends[i], ends[i + 1]);
    style->DeletePen(pen);
}

// An incomplete ring cannot be hit. Otherwise the outlines of both circles and the four links
// count, with the line weight as tolerance; a test result other than 10 points means the guide
// points are missing.
int CLQCalibrationObjectAOICircle::HitTest(LQRectF rect)
{
    LQPointFArray points;
    if (!IsCreatingComplete() || PrepareDrawPoints(points, GetDisplayScale()) != 10)
        return 0;
    const float tolerance = Weight(GetObjectProperty());
    if (CLQGeometryHitTest::HitTestCircle(rect, points[2], points[3], tolerance, 0) ||
        CLQGeometryHitTest::HitTestCircle(rect, points[4], points[5], tolerance, 0))
        return 1;
    for (const auto& [from, to] : {std::pair{2, 4}, {3, 5}, {6, 8}, {7, 9}})
        if (CLQGeometryHitTest::HitTestLine(rect, points[from], points[to], tolerance))
            return 1;
    return 0;
}

int CLQCalibrationObjectAOICircle::GetBoundRect(LQRectF& rect, int nested)
{
    return GetCircleBoundRect(rect, nested);
}

int CLQCalibrationObjectAOICircle::GetCircle(LQPointF& centre, float& radius)
{
    // The bound is that of the larger of the two search circles.
    centre = m_center;
    radius = std::max(m_radius1, m_radius2);
    // A result of 0 tells the caller that the ring has no extent yet.
    return radius > 0.0f;
}

// Fails when the base part or the child element is missing. A missing or refused attribute is no
// failure: that member keeps its present value.
int CLQCalibrationObjectAOICircle::Read(CLQArchiveElement* element)
{
    const int result = CLQGraphicObjectCircle::Read(element);
    CLQArchiveElement* child = element ? element->GetChild(kChild) : nullptr;
    if (!result || !child)
        return 0;
    LQPointF centre;
    if (LQF_ReadTypedAttribute(child, "Center Point", LQDT_LQPOINTF, centre) && lqcal::Finite(centre))
        m_center = centre;
    const struct
    {
        const char* key;
        float* field;
    } fields[] = {{"Radius 1", &m_radius1}, {"Radius 2", &m_radius2}, {"Distance", &m_distance}};
    for (const auto& f : fields) {
        float value = 0;
        // A radius is a length: a negative or endless one would draw nothing sensible.
        if (LQF_ReadTypedAttribute(child, f.key, LQDT_FLOAT, value) && lqcal::Finite(value) && value >= 0.0f)
            *f.field = value;
    }
    // The rectangles and the path are not stored, so they are rebuilt from the points just read.
    PrepareDrawPath();
    return 1;
}

int CLQCalibrationObjectAOICircle::Write(CLQArchiveElement* element)
{
    if (!CLQGraphicObjectCircle::Write(element))
        return 0;
    CLQArchiveElement* child = element->AddChild(kChild);
    if (!child)
        return 0;
    // Names and types have to match those that Read asks for, or the value would be passed over on
    // loading.
    child->AddAttribute(CLQDataCell(m_center), "Center Point");
    child->AddAttribute(CLQDataCell(m_radius1), "Radius 1");
    child->AddAttribute(CLQDataCell(m_radius2), "Radius 2");
    child->AddAttribute(CLQDataCell(m_distance), "Distance");
    return 1;
}

CLQGraphicObjectBase& CLQCalibrationObjectAOICircle::operator=(CLQGraphicObjectBase& other)
{
    if (this == &other)
        return *this;
    CLQGraphicObjectBase::operator=(other);
    // An object of another kind hands over its base part alone; the ring's own radii then stay as
    // they are.
    if (auto* ring = dynamic_cast<CLQCalibrationObjectAOICircle*>(&other)) {
        m_center = ring->m_center;
        m_radius1 = ring->m_radius1;
        m_radius2 = ring->m_radius2;
        m_distance = ring->m_distance;
    }
    return *this;
}

CLQGraphicObjectBase* CLQCalibrationObjectAOICircle::GetClone()
{
    return CloneAs<CLQCalibrationObjectAOICircle>();
}

int CLQCalibrationObjectAOICircle::OnPreCreate()
{
    // Copied at this moment, so AddPoint works with this value even if the store's setting changes
    // while the ring is being drawn.
    m_useDefined = LQF_GetCalibrationManager().GetUseProfileDefined() ? 1 : 0;
    return 1;
}

int CLQCalibrationObjectAOICircle::OnCreate()
{
    const int result = CLQGraphicObjectCircle::OnCreate();
    // Reported after the base class has done its part, and the base result is returned unchanged.
    lqcal::Report(this);
    return result;
}

int CLQCalibrationObjectAOICircle::OnPosChanged(LQRect bounds)
{
    const int result = CLQGraphicObjectCircle::OnPosChanged(bounds);
    lqcal::Report(this);
    return result;
}

int CLQCalibrationObjectAOICircle::OnSetCursor(const LQPointF& point)
{
    if (!IsFinished())
        return lqcal::SetCreationCursor(GetGraphicManager(), IDC_LQCAL_CREATE_CIRCLE);
    // The partner gives the size cursor its direction: the other end of the diameter for 0 and 1,
    // the matching point on the other circle for 2 to 5.
    static constexpr int kPartner[6] = {1, 0, 4, 5, 2, 3};
    for (int i = 0; i < 6 && i < GetPointCount(); ++i) {
        const LQPointF h = GetPoint(i);
        // A square of 8 units, open at its upper edge: a handle at 100 takes positions from 96 up
        // to but not including 104. Where handles coincide, the lowest index wins.
        if (h.X - 4.0f <= point.X && point.X < h.X + 4.0f && h.Y - 4.0f <= point.Y && point.Y < h.Y + 4.0f)
            return SetSizeCursor(h, GetPoint(kPartner[i]));
    }
    return SetSelectMoveCursor(point);
}
