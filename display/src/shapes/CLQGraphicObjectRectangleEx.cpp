/*
 * Creates a rectangle from its middle axis: two clicks set the axis, and a third sets half the
 * width, which is mirrored to the other side. Points 0 and 1 are the axis ends and points 2 to 5
 * the corners, so the object holds two, four and finally six points. Drawing and hit testing skip
 * the axis and start at point 2. Moving a corner of a complete figure recomputes the axis from the
 * corners.
 */
#include <lqdisplay/CLQGraphicObjectRectangleEx.h>

#include "LQGraphicObjectSupport.h"
#include "LQShapeSupport.h"

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectFillProperty.h>
#include <lqdisplay/CLQGraphicObjectLineProperty.h>
#include <lqdisplay/LQDisplayResources.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryHitTest.h>
#include <lqmath/CLQGeometryObject.h>
#include <lqmath/Geometry2D.h>

CLQGraphicObjectRectangleEx::CLQGraphicObjectRectangleEx()
{
    CLQGraphicObjectRectangleEx::Initialize();
    SetShape(LQGUID_GRAPHIC_RECTANGLEEX);
}

CLQGraphicObjectRectangleEx::CLQGraphicObjectRectangleEx(CLQGraphicObjectRectangleEx& other)
    : CLQGraphicObjectRectangle()
{
    CLQGraphicObjectRectangleEx::Initialize();
    SetShape(LQGUID_GRAPHIC_RECTANGLEEX);
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

CLQGraphicObjectRectangleEx::CLQGraphicObjectRectangleEx(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectRectangle(manager)
{
    CLQGraphicObjectRectangleEx::Initialize();
    SetShape(LQGUID_GRAPHIC_RECTANGLEEX);
}

CLQGraphicObjectBase* CLQGraphicObjectRectangleEx::GetClone()
{
    return CloneAs<CLQGraphicObjectRectangleEx>();
}

namespace {

LQPointF sum(LQPointF a, LQPointF b) { return LQPointF(a.X + b.X, a.Y + b.Y); }
LQPointF difference(LQPointF a, LQPointF b) { return LQPointF(a.X - b.X, a.Y - b.Y); }

// Point indexes of the corners in order round the figure: 2 and 5 lie at the end of point 0, 3 and
// 4 at the end of point 1.
const int kCorners[4] = {2, 3, 4, 5};

// With the centre (10, 0), the point (10, 4) becomes (10, -4).
LQPointF mirror(LQPointF centre, LQPointF p) { return LQPointF(2 * centre.X - p.X, 2 * centre.Y - p.Y); }

} // namespace

void CLQGraphicObjectRectangleEx::AddPoint(const LQPointF& point)
{
    if (IsFinished())
        return;
    switch (GetPointCount()) {
    case 0:
        AddPoint_Manual(point);
        AddPoint_Manual(point);
        PrepareDrawPath();
        // The selected handle has to match the one MoveControlHandleOffset accepts at this step: 3
        // with two points, 2 with four.
        SetSelectedControlHandle(3);
        break;
    case 2:
        SetPoint(point, 1);
        if (GetPoint(0) == GetPoint(1))
            return;
        // Points 2 and 3 start on the axis ends, a half width of zero, and are placed by
        // SetHalfWidth later.
        AddPoint_Manual(GetPoint(0));
        AddPoint_Manual(GetPoint(1));
        PrepareDrawPath();
        SetSelectedControlHandle(2);
        break;
    case 4:
        SetHalfWidth(point);
        // A click on the axis line gives no width, so the object stays at four points and waits
        // for another click.
        if (GetPoint(2) == GetPoint(0) || GetPoint(3) == GetPoint(1))
            return;
        // Point 4 mirrors point 3 and point 5 mirrors point 2; swapping the two calls would make
        // the outline cross itself.
        AddPoint_Manual(mirror(GetPoint(1), GetPoint(3)));
        AddPoint_Manual(mirror(GetPoint(0), GetPoint(2)));
        SetFinished(1);
        PrepareDrawPath();
        break;
    default:
        break;
    }
}

// Moves points 2 and 3 to the side of the axis where target lies, at its distance. With the axis
// from (0, 0) to (10, 0) and target (3, 4), the foot is (3, 0), point 3 becomes (10, 4) and point
// 2 (0, 4).
void CLQGraphicObjectRectangleEx::SetHalfWidth(LQPointF target)
{
    LQPointF foot;
    GetPerpendicularPoint(GetPoint(0), GetPoint(1), target, foot);
    const LQPointF p3 = sum(target, difference(GetPoint(1), foot));
    SetPoint(p3, 3);
    SetPoint(sum(GetPoint(0), difference(p3, GetPoint(1))), 2);
}

int CLQGraphicObjectRectangleEx::PrepareDrawPoints(LQPointFArray& points, float scale)
{
    const int n = CLQGraphicObjectBase::PrepareDrawPoints(points, scale);
    // Missing corners are appended in the order the stored ones will have, so the result has six
    // points for two, four or six stored ones. With two points the corners coincide with the axis
    // ends.
    if (n == 2) {
        const LQPointF p0 = points[0], p1 = points[1];
        points.Add(p0);
        points.Add(p1);
        points.Add(p1);
        points.Add(p0);
    } else if (n == 4) {
        const LQPointF p4 = mirror(points[1], points[3]), p5 = mirror(points[0], points[2]);
        points.Add(p4);
        points.Add(p5);
    }
    return static_cast<int>(points.GetSize());
}

int CLQGraphicObjectRectangleEx::PrepareFigurePoints(LQPointFArray& points)
{
    // Callers read four corners from offset 2, so anything but a full set of six points is
    // reported as 0.
    const int n = GetPointCount();
    if (n != 2 && n != 4 && n != 6)
        return 0;
    return PrepareDrawPoints(points, GetDisplayScale()) == 6 ? 6 : 0;
}

void CLQGraphicObjectRectangleEx::PrepareDrawPath()
{
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    LQPointFArray points;
    if (PrepareFigurePoints(points))
        CLQGeometryObject::GetRectPath(path, points.GetData() + 2, 4, 0.0f, 1.0f);
}

int CLQGraphicObjectRectangleEx::HitTest(LQRectF rect)
{
    LQPointFArray points;
    if (!IsCreatingComplete() || !PrepareFigurePoints(points))
        return 0;
    return CLQGeometryHitTest::HitTestRectangle(rect, points.GetData() + 2, LQF_HitWeight(m_property),
                                                LQF_HitTestInner(m_property));
}

int CLQGraphicObjectRectangleEx::GetControlHandlePoint(int index, LQPointF& point, LQPointF* centre)
{
    const int n = GetPointCount();
    if (n != 2 && n != 4 && n != 6)
        return 0;
    return GetCornerHandlePoint(index, point, centre, kCorners);
}

void CLQGraphicObjectRectangleEx::MoveControlHandleOffset(int index, LQPointF offset)
{
    LQPointF old;
    if (!GetControlHandlePoint(index, old, nullptr))
        return;
    const LQPointF target = sum(old, offset);
    if (!IsCreatingComplete()) {
        // During creation only the open point follows the handle; a handle that does not fit the
        // step changes nothing.
        const int n = GetPointCount();
        if (n == 2 && index == 3)
            SetPoint(target, 1);
        else if (n == 4 && index == 2)
            SetHalfWidth(target);
        else
            return;
        OnSetCursor(target);
        PrepareDrawPath();
        return;
    }
    MoveCornerHandle(index, target, kCorners);
    // MoveCornerHandle is given only the corner indexes, so the axis ends are set here to the
    // middles of the two short ends: corners (0, 4) and (0, -4) give (0, 0). Left out, points 0
    // and 1 would no longer match the outline.
    if (index != 8) {
        SetPoint(GetMiddlePoint(GetPoint(2), GetPoint(5)), 0);
        SetPoint(GetMiddlePoint(GetPoint(3), GetPoint(4)), 1);
    }
    PrepareDrawPath();
    // Nested objects are moved last, when corners and axis agree again.
    MoveNestedObjects();
}

int CLQGraphicObjectRectangleEx::GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId)
{
    LQF_CopyNestedDIMData(*this, data, dimensionId);
    return IsCreatingComplete() ? GetCornerDIMData(data, kCorners) : 0;
}

int CLQGraphicObjectRectangleEx::OnSetCursor(const LQPointF& point)
{
    return SetBoxCursor(point, IDC_LQ_CREATE_RECTANGLE);
}
