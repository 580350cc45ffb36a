/*
 * Implements a circle through three points, built in three clicks with a live preview. AddPoint
 * keeps one trailing point selected as the control handle, the mouse moves drag that point, and
 * the next click fixes it where it stands; only the third click may finish the object. Until then
 * PrepareDrawPath adds cross-hairs to the path and DrawPreview paints it, and afterwards the base
 * class draws. Cursor handling, and dimension data apart from circularity, come from the two-point
 * circle.
 */
#include <lqdisplay/CLQGraphicObjectCircleEx.h>

#include "LQGraphicObjectSupport.h"
#include "LQShapeSupport.h"

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/CLQGraphicObjectDrawUtil.h>
#include <lqdisplay/LQDisplayResources.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryHitTest.h>
#include <lqmath/CLQGeometryObject.h>
#include <lqmath/Geometry2D.h>

#include <gdi/GdiplusPen.h>

#include <cmath>

CLQGraphicObjectCircleEx::CLQGraphicObjectCircleEx()
{
    // The base constructor has already set two handles and the plain circle kind; this call and
    // the next replace them, so they must stay in the derived body.
    CLQGraphicObjectCircleEx::Initialize();
    SetShape(LQGUID_GRAPHIC_CIRCLEEX);
}

CLQGraphicObjectCircleEx::CLQGraphicObjectCircleEx(CLQGraphicObjectCircleEx& other) : CLQGraphicObjectCircle()
{
    CLQGraphicObjectCircleEx::Initialize();
    SetShape(LQGUID_GRAPHIC_CIRCLEEX);
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

CLQGraphicObjectCircleEx::CLQGraphicObjectCircleEx(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectCircle(manager)
{
    CLQGraphicObjectCircleEx::Initialize();
    SetShape(LQGUID_GRAPHIC_CIRCLEEX);
}

namespace {

// Six cross-hair strokes and the figure: from this many subpaths on the preview is drawn one by one.
constexpr int kPreviewSubpaths = 7;
constexpr float kCrossHairSize = 8.0f;
// Relative to the product of the two sides, below this the three points count as collinear.
constexpr double kCollinear = 1e-6;

} // namespace

int CLQGraphicObjectCircleEx::IsCircleDefined(LQPointF p0, LQPointF p1, LQPointF p2)
{
    if (p0 == p1 || p1 == p2 || p0 == p2)
        return 0;
    const double ax = double(p1.X) - p0.X, ay = double(p1.Y) - p0.Y;
    const double bx = double(p2.X) - p0.X, by = double(p2.Y) - p0.Y;
    const double cross = ax * by - ay * bx;
    // The cross product over the two lengths is the sine of the angle at p0, so the limit does not
    // depend on the size of the figure. For (0,0), (10,0), (0,10) it compares 100 with 0.0001 and
    // accepts.
    return std::fabs(cross) > kCollinear * std::hypot(ax, ay) * std::hypot(bx, by) ? 1 : 0;
}

int CLQGraphicObjectCircleEx::Initialize()
{
    m_handleCount = 3;
    return 1;
}

void CLQGraphicObjectCircleEx::AddPoint(const LQPointF& point)
{
    if (IsFinished())
        return;
    switch (GetPointCount()) {
    // The first click stores its position twice: one fixed point and one that follows the mouse as
    // handle 1.
    case 0:
        AddPoint_Manual(point);
        AddPoint_Manual(point);
        PrepareDrawPath();
        SetSelectedControlHandle(1);
        break;
    case 2:
        // The click position itself is not read from here on; the dragged point already holds it.
        // If it still equals the first point, the click is ignored.
        if (GetPoint(0) == GetPoint(1))
            return;
        AddPoint_Manual(GetPoint(1));
        PrepareDrawPath();
        SetSelectedControlHandle(2);
        break;
    case 3:
        // Any three distinct points off one line make a circle, a vertical pair among them as well.
        if (!IsCircleDefined(GetPoint(0), GetPoint(1), GetPoint(2)))
            return;
        // Finishing comes before the rebuild, so the final path holds the circle without
        // cross-hairs.
        SetFinished(1);
        PrepareDrawPath();
        break;
    default:
        break;
    }
}

int CLQGraphicObjectCircleEx::AddPreviewPath(Gdiplus::GraphicsPath& path, const LQPointFArray& points)
{
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        CLQGeometryObject::GetCrossHairPath(path, points[i], kCrossHairSize, 1.0f);
    // Tells the caller whether a circle may be added: three points, all different. Collinear
    // points are not ruled out here.
    return points.GetSize() >= 3 && points[0] != points[1] && points[1] != points[2] &&
           points[0] != points[2];
}

void CLQGraphicObjectCircleEx::PrepareDrawPath()
{
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    LQPointFArray points;
    PrepareDrawPoints(points, GetDisplayScale());
    if (!IsFinished() && !AddPreviewPath(path, points))
        return;
    if (points.GetSize() >= 3)
        CLQGeometryObject::GetCirclePath(path, points.GetData(), 3, 0.0f, 1.0f);
}

void CLQGraphicObjectCircleEx::DrawPreview(Gdiplus::Graphics& g)
{
    if (!m_property || !m_figurePath)
        return;
    Gdiplus::Pen* pen = m_property->GetPen();
    if (!pen)
        return;
    const int subpaths = Gdiplus::GraphicsPathIterator(m_figurePath).GetSubpathCount();
    // Fewer subpaths mean the circle is not there yet and the cross-hairs go out in one call; two
    // points, for example, give four strokes.
    if (subpaths < kPreviewSubpaths) {
        CLQGraphicObjectDrawUtil::SetArrowStyle(*pen,
                                                static_cast<LQArrowStyle>(LQAS_START_FLAT | LQAS_END_FLAT));
        g.DrawPath(pen, m_figurePath);
    } else {
        LQF_DrawFigures(g, *pen, *m_figurePath, 0, subpaths);
    }
    // The pen taken from the property goes back to it, so no return may be added between a
    // successful GetPen and here.
    m_property->DeletePen(pen);
}

void CLQGraphicObjectCircleEx::Draw(Gdiplus::Graphics& g, float scale)
{
    if (IsFinished())
        CLQGraphicObjectBase::Draw(g, scale);
    else
        DrawPreview(g);
}

int CLQGraphicObjectCircleEx::HitTest(LQRectF rect)
{
    LQPointFArray points;
    if (!IsCreatingComplete() || PrepareDrawPoints(points, GetDisplayScale()) < 3)
        return 0;
    return CLQGeometryHitTest::HitTestCircle(rect, points[0], points[1], points[2], LQF_HitWeight(m_property),
                                             LQF_HitTestInner(m_property));
}

int CLQGraphicObjectCircleEx::GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId)
{
    switch (data.GetStyle()) {
    case LQDIM_CIRCULARITY:
    case LQDIM_CIRCULARITY_OUTER:
    case LQDIM_CIRCULARITY_INNER:
        LQF_CopyNestedDIMData(*this, data, dimensionId);
        return 0;
    default:
        return CLQGraphicObjectCircle::GetDIMData(data, dimensionId);
    }
}

CLQGraphicObjectBase* CLQGraphicObjectCircleEx::GetClone() { return CloneAs<CLQGraphicObjectCircleEx>(); }

int CLQGraphicObjectCircleEx::OnSetCursor(const LQPointF& point)
{
    return SetRoundCursor(point, IDC_LQ_CREATE_CIRCLE);
}

int CLQGraphicObjectCircleEx::GetCircle(LQPointF& centre, float& radius)
{
    return GetPointCount() >= 3 &&
           GetCircleFrom3Points(GetPoint(0), GetPoint(1), GetPoint(2), centre, radius);
}
