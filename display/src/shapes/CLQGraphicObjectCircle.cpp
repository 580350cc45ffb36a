/*
 * Implements a circle fixed by its first two points: how it is created, drawn, hit-tested, bounded
 * and measured. Drawing and hit testing work on points that PrepareDrawPoints fills in for the
 * display scale, while bounds and dimension data ask GetCircle for centre and radius from the
 * stored points. Each constructor runs Initialize before it sets the shape kind, and the copying
 * one assigns the other object last, over those defaults. SetRoundCursor takes the creation cursor
 * as an argument, so other round shapes can share it.
 */
#include <lqdisplay/CLQGraphicObjectCircle.h>

#include "LQGraphicObjectSupport.h"
#include "LQShapeSupport.h"

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectFillProperty.h>
#include <lqdisplay/LQDisplayResources.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryHitTest.h>
#include <lqmath/CLQGeometryObject.h>
#include <lqmath/Geometry2D.h>

#include <algorithm>

CLQGraphicObjectCircle::CLQGraphicObjectCircle()
{
    CLQGraphicObjectCircle::Initialize();
    SetShape(LQGUID_GRAPHIC_CIRCLE);
}

CLQGraphicObjectCircle::CLQGraphicObjectCircle(CLQGraphicObjectCircle& other) : CLQGraphicObjectBase()
{
    CLQGraphicObjectCircle::Initialize();
    SetShape(LQGUID_GRAPHIC_CIRCLE);
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

CLQGraphicObjectCircle::CLQGraphicObjectCircle(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectBase(manager)
{
    CLQGraphicObjectCircle::Initialize();
    SetShape(LQGUID_GRAPHIC_CIRCLE);
}

int CLQGraphicObjectCircle::Initialize()
{
    m_handleCount = 2;
    AdoptObjectProperty(new CLQGraphicObjectFillProperty);
    return 1;
}

void CLQGraphicObjectCircle::AddPoint(const LQPointF& point) { AddTwoPointClick(point); }

void CLQGraphicObjectCircle::PrepareDrawPath()
{
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    LQPointFArray points;
    if (PrepareDrawPoints(points, GetDisplayScale()) >= 2)
        CLQGeometryObject::GetCirclePath(path, points.GetData(), 2, 0.0f, 1.0f);
}

int CLQGraphicObjectCircle::HitTest(LQRectF rect)
{
    LQPointFArray points;
    if (!IsCreatingComplete() || PrepareDrawPoints(points, GetDisplayScale()) < 2)
        return 0;
    return CLQGeometryHitTest::HitTestCircle(rect, points[0], points[1], LQF_HitWeight(m_property),
                                             LQF_HitTestInner(m_property));
}

int CLQGraphicObjectCircle::GetBoundRect(LQRectF& rect, int nested)
{
    return GetCircleBoundRect(rect, nested);
}

int CLQGraphicObjectCircle::GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId)
{
    // Nested data is copied before any check, so it happens even when the circle itself then
    // answers 0.
    LQF_CopyNestedDIMData(*this, data, dimensionId);
    LQPointF centre;
    float radius = 0;
    if (!IsCreatingComplete() || !GetCircle(centre, radius))
        return 0;
    if (!LQF_IsRoundStyle(data.GetStyle()))
        return 0;
    LQPointFArray pivots;
    pivots.Add(centre);
    data.SetPivotPoints(pivots);
    data.SetPivotLength(radius);
    return 1;
}

CLQGraphicObjectBase* CLQGraphicObjectCircle::GetClone() { return CloneAs<CLQGraphicObjectCircle>(); }

int CLQGraphicObjectCircle::OnSetCursor(const LQPointF& point)
{
    return SetRoundCursor(point, IDC_LQ_CREATE_CIRCLE);
}

int CLQGraphicObjectCircle::GetCircle(LQPointF& centre, float& radius)
{
    // Fails with fewer than two points, before GetPoint(1) is asked for, and otherwise passes on
    // the verdict of the geometry helper.
    return GetPointCount() >= 2 && GetCircleFrom2Points(GetPoint(0), GetPoint(1), centre, radius);
}

int CLQGraphicObjectCircle::GetCircleBoundRect(LQRectF& rect, int nested)
{
    LQPointF centre;
    float radius = 0;
    if (!IsCreatingComplete() || !GetCircle(centre, radius))
        return 0;
    LQRectF r;
    CLQGeometryObject::GetCircleRect(r, centre, radius);
    if (const float weight = LQF_HitWeight(m_property); weight > 1.0f) {
        // Only the weight above 1 widens the box, half of it on each side: weight 5 gives grow 2,
        // so a box at (10, 10) sized 20 by 20 becomes (8, 8) sized 24 by 24.
        const float grow = (weight - 1.0f) * 0.5f;
        r = LQRectF(r.X - grow, r.Y - grow, r.Width + 2 * grow, r.Height + 2 * grow);
    }
    if (nested)
        for (INT_PTR i = 0; i < m_nestedObjects.GetSize(); ++i) {
            LQRectF n;
            // Nested objects are asked with nested 0, so the union goes one level deep; the object
            // itself is skipped because r already covers it.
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

int CLQGraphicObjectCircle::SetRoundCursor(const LQPointF& point, UINT creationCursor)
{
    if (!IsFinished())
        return LQF_SetObjectCursor(GetGraphicManager(), creationCursor);
    // Bounded by both counts because handles are points. The far end passed on is point 1 for
    // handle 0 and point 0 for any other, so a third handle pairs with point 0.
    for (int i = 0; i < GetControlHandleCount() && i < GetPointCount(); ++i)
        if (LQF_InHandleSquare(GetPoint(i), point))
            return SetSizeCursor(GetPoint(i), GetPoint(i == 0 ? 1 : 0));
    return SetSelectMoveCursor(point);
}
