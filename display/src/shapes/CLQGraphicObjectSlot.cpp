/*
 * Draws, hit-tests and measures a slot that is created like a rectangle and stored as four points.
 * The sides p0-p1 and p2-p3 are straight; the round ends are centred on the middles of p0-p3 and
 * p1-p2, with half the distance p0-p3 as radius. If a radius dimension is nested, the path also
 * holds a full circle at the first end, and Draw gives it a style of its own. Bounds and outline
 * labels allow for the ends reaching past the stored points.
 */
#include <lqdisplay/CLQGraphicObjectSlot.h>

#include "LQGraphicObjectSupport.h"
#include "LQShapeSupport.h"

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectFillProperty.h>
#include <lqdisplay/CLQGraphicObjectLineProperty.h>
#include <lqdisplay/CLQGraphicObjectDrawUtil.h>
#include <lqdisplay/LQDisplayResources.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryHitTest.h>
#include <lqmath/CLQGeometryObject.h>
#include <lqmath/Geometry2D.h>

#include <gdi/GdiplusPen.h>

#include <algorithm>

CLQGraphicObjectSlot::CLQGraphicObjectSlot()
{
    CLQGraphicObjectSlot::Initialize();
    SetShape(LQGUID_GRAPHIC_SLOT);
}

CLQGraphicObjectSlot::CLQGraphicObjectSlot(CLQGraphicObjectSlot& other) : CLQGraphicObjectRectangle()
{
    CLQGraphicObjectSlot::Initialize();
    SetShape(LQGUID_GRAPHIC_SLOT);
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

CLQGraphicObjectSlot::CLQGraphicObjectSlot(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectRectangle(manager)
{
    CLQGraphicObjectSlot::Initialize();
    SetShape(LQGUID_GRAPHIC_SLOT);
}

CLQGraphicObjectBase* CLQGraphicObjectSlot::GetClone() { return CloneAs<CLQGraphicObjectSlot>(); }

namespace {

constexpr float kSideLabelLength = 4.0f;

// Enlarges r to cover both rectangles: (0, 0, 4, 4) and (2, -1, 5, 3), given as x, y, width and
// height, become (0, -1, 7, 5). The edges are computed before r is overwritten.
void unite(LQRectF& r, const LQRectF& other)
{
    const float x0 = std::min(r.X, other.X), y0 = std::min(r.Y, other.Y);
    const float x1 = std::max(r.X + r.Width, other.X + other.Width);
    const float y1 = std::max(r.Y + r.Height, other.Y + other.Height);
    r = LQRectF(x0, y0, x1 - x0, y1 - y0);
}

} // namespace

int CLQGraphicObjectSlot::Initialize() { return 1; }

void CLQGraphicObjectSlot::PrepareDrawPath()
{
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    LQPointFArray p;
    if (GetPointCount() < 2 || PrepareDrawPoints(p, GetDisplayScale()) <= 3)
        return;
    // The circle must go in before the slot, because Draw relies on it being the first figure in
    // the path. With p0 (0, 0) and p3 (0, 6) its centre is (0, 3) and its radius 3.
    if (HasRadiusInfo())
        CLQGeometryObject::GetCirclePath(path, GetMiddlePoint(p[0], p[3]), GetDistance(p[0], p[3]) * 0.5f,
                                         1.0f);
    CLQGeometryObject::GetSlotPath(path, p.GetData(), 4, 0.0f, 1.0f);
}

void CLQGraphicObjectSlot::Draw(Gdiplus::Graphics& g, float scale)
{
    auto* fill = dynamic_cast<CLQGraphicObjectFillProperty*>(m_property);
    if (!m_property || !m_figurePath)
        return;
    // A single figure means there is no radius circle, and without a fill property there is no
    // separate style to apply, so the base draws the path as a whole.
    if (Gdiplus::GraphicsPathIterator(m_figurePath).GetSubpathCount() < 2 || !fill) {
        CLQGraphicObjectBase::Draw(g, scale);
        return;
    }
    // From here on the pen belongs to this call until DeletePen at the end; a return added in
    // between would have to release it too.
    Gdiplus::Pen* pen = m_property->GetPen();
    if (!pen)
        return;
    // The end circle of a radius dashed, then the slot in the property's own style.
    CLQGraphicObjectDrawUtil::SetDashStyle(*pen, LQDS_DASH);
    LQF_DrawFigures(g, *pen, *m_figurePath, 0, 1);
    CLQGraphicObjectDrawUtil::SetDashStyle(*pen, fill->GetDashStyle());
    // The fill comes before the slot's line, which would otherwise be partly covered.
    if (fill->IsFill())
        DrawFill(g, scale, *m_figurePath);
    // This setting governs the slot's line only; the dashed circle has been drawn either way.
    if (fill->IsShowLine())
        LQF_DrawFigures(g, *pen, *m_figurePath, 1, 2);
    m_property->DeletePen(pen);
}

int CLQGraphicObjectSlot::HitTest(LQRectF rect)
{
    LQPointFArray points;
    if (!IsCreatingComplete() || PrepareDrawPoints(points, GetDisplayScale()) < 4)
        return 0;
    // The test goes by the corner points and not by the path, so the radius circle cannot be hit.
    return CLQGeometryHitTest::HitTestSlot(rect, points.GetData(), LQF_HitWeight(m_property),
                                           LQF_HitTestInner(m_property));
}

int CLQGraphicObjectSlot::PrepareBoundPath(Gdiplus::GraphicsPath& path)
{
    path.Reset();
    if (!IsCreatingComplete())
        return 0;
    // Uses the stored points without the display scale, and leaves out the radius circle.
    return CLQGeometryObject::GetSlotPath(path, m_points.GetData(), 4, 0.0f, LQF_HitWeight(m_property));
}

int CLQGraphicObjectSlot::GetBoundRect(LQRectF& rect, int nested)
{
    LQRectF r;
    if (!CLQGraphicObjectBase::GetBoundRect(r, nested))
        return 0;
    if (GetPointCount() >= 4) {
        const LQPointF p0 = GetPoint(0), p1 = GetPoint(1), p2 = GetPoint(2), p3 = GetPoint(3);
        const float radius = GetDistance(p0, p3);
        const float weight = LQF_HitWeight(m_property);
        // Half of what the line weight has beyond 1 is added on each side: a weight of 5 adds 2, a
        // weight of 1 or less adds nothing.
        const float grow = weight > 1.0f ? (weight - 1.0f) * 0.5f : 0.0f;
        // The round ends reach past the four points, so the rectangle of each end is joined to the
        // base result.
        for (const LQPointF centre : {GetMiddlePoint(p0, p3), GetMiddlePoint(p1, p2)}) {
            LQRectF end;
            CLQGeometryObject::GetCircleRect(end, centre, radius);
            unite(r, LQRectF(end.X - grow, end.Y - grow, end.Width + 2 * grow, end.Height + 2 * grow));
        }
    }
    // Written only on success; when the base has no rectangle, the caller's value stays as it was.
    rect = r;
    return 1;
}

int CLQGraphicObjectSlot::GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId)
{
    LQF_CopyNestedDIMData(*this, data, dimensionId);
    if (!IsCreatingComplete())
        return 0;
    const LQPointF p0 = GetPoint(0), p1 = GetPoint(1), p2 = GetPoint(2), p3 = GetPoint(3);
    const float r = GetDistance(p0, p3) * 0.5f;
    LQPointFArray pivots;
    switch (data.GetStyle()) {
    case LQDIM_LABEL_CENTER:
    case LQDIM_LABEL_FOURTH_SIDE: {
        // The corners of the slot's outline box: the ends pushed out by the end radius.
        const LQPointF u = GetPointFromCircle(LQPointF(0, 0), r, GetLineAngle(p2, p3));
        const LQPointF v = GetPointFromCircle(LQPointF(0, 0), r, GetLineAngle(p3, p2));
        // With p0 (0, 0), p1 (20, 0), p2 (20, 6) and p3 (0, 6) the radius is 3, u is (-3, 0) and v
        // is (3, 0), so the box runs from (-3, 0) to (23, 6).
        pivots.Add(LQPointF(p0.X + u.X, p0.Y + u.Y));
        pivots.Add(LQPointF(p1.X + v.X, p1.Y + v.Y));
        pivots.Add(LQPointF(p2.X + v.X, p2.Y + v.Y));
        pivots.Add(LQPointF(p3.X + u.X, p3.Y + u.Y));
        if (data.GetStyle() == LQDIM_LABEL_CENTER)
            data.SetPivotLength(
                LQF_HalfDiagonal(GetDistance(pivots[0], pivots[1]), GetDistance(pivots[0], pivots[3])));
        break;
    }
    case LQDIM_LENGTH_FIRST_SIDE:
    case LQDIM_TEXT_SIDE:
    case LQDIM_LENGTH_SECOND_SIDE:
        // These styles share the stored corners and differ in the pivot length: a constant for the
        // text, the end radius for the second side, and none set for the first.
        pivots.Add(p0);
        pivots.Add(p1);
        pivots.Add(p2);
        pivots.Add(p3);
        if (data.GetStyle() == LQDIM_TEXT_SIDE)
            data.SetPivotLength(kSideLabelLength);
        else if (data.GetStyle() == LQDIM_LENGTH_SECOND_SIDE)
            data.SetPivotLength(r);
        break;
    case LQDIM_RADIUS:
    case LQDIM_RADIUS_OUTSIDE:
        // This is the end where PrepareDrawPath puts the circle, so label and circle belong
        // together.
        pivots.Add(GetMiddlePoint(p0, p3));
        data.SetPivotLength(r);
        data.SetPivotAngle(GetLineAngle(p0, p1));
        break;
    default:
        // Other styles leave the pivot points unset.
        return 0;
    }
    data.SetPivotPoints(pivots);
    return 1;
}

int CLQGraphicObjectSlot::OnSetCursor(const LQPointF& point)
{
    return SetBoxCursor(point, IDC_LQ_CREATE_SLOT);
}

// Asked each time the path is built, so after a radius dimension is added or removed the path must
// be prepared again for the circle to appear or vanish.
int CLQGraphicObjectSlot::HasRadiusInfo()
{
    return LQF_HasNestedDIMStyle(*this, {LQDIM_RADIUS, LQDIM_RADIUS_OUTSIDE}) ? 1 : 0;
}
