/*
 * Creates a rectangle in three clicks: the two ends of the first side, then the width at right
 * angles to it. Until the last click two or three points are stored, and PrepareDrawPoints
 * supplies the missing corners so that the unfinished figure can be drawn. Handle moves during
 * creation change the point still open, while those of a complete rectangle go to the box class.
 */
#include <lqdisplay/CLQGraphicObjectRectangle.h>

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

CLQGraphicObjectRectangle::CLQGraphicObjectRectangle()
{
    CLQGraphicObjectRectangle::Initialize();
    SetShape(LQGUID_GRAPHIC_RECTANGLE);
}

CLQGraphicObjectRectangle::CLQGraphicObjectRectangle(CLQGraphicObjectRectangle& other) : CLQGraphicObjectBox()
{
    CLQGraphicObjectRectangle::Initialize();
    SetShape(LQGUID_GRAPHIC_RECTANGLE);
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

CLQGraphicObjectRectangle::CLQGraphicObjectRectangle(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectBox(manager)
{
    CLQGraphicObjectRectangle::Initialize();
    SetShape(LQGUID_GRAPHIC_RECTANGLE);
}

CLQGraphicObjectBase* CLQGraphicObjectRectangle::GetClone() { return CloneAs<CLQGraphicObjectRectangle>(); }

namespace {

LQPointF sum(LQPointF a, LQPointF b) { return LQPointF(a.X + b.X, a.Y + b.Y); }
LQPointF difference(LQPointF a, LQPointF b) { return LQPointF(a.X - b.X, a.Y - b.Y); }

} // namespace

int CLQGraphicObjectRectangle::Initialize() { return 1; }

void CLQGraphicObjectRectangle::AddPoint(const LQPointF& point)
{
    if (IsFinished())
        return;
    switch (GetPointCount()) {
    case 0:
        AddPoint_Manual(point);
        AddPoint_Manual(point);
        PrepareDrawPath();
        // Handle 2 is the one MoveControlHandleOffset accepts while two points are stored; with
        // three points it is 5.
        SetSelectedControlHandle(2);
        break;
    case 2:
        SetPoint(point, 1);
        // A second click on the first point leaves two points, so the next click sets the end of
        // the side again.
        if (GetPoint(0) == GetPoint(1))
            return;
        AddPoint_Manual(point);
        PrepareDrawPath();
        SetSelectedControlHandle(5);
        break;
    case 3: {
        // The width where the click is, at right angles to the first side.
        LQPointF foot;
        GetPerpendicularPoint(GetPoint(0), GetPoint(1), point, foot);
        // With p0 (0, 0), p1 (10, 0) and a click at (3, 4), the foot is (3, 0) and p2 becomes (10,
        // 4). The fourth corner is then p0 + p2 - p1 = (0, 4).
        SetPoint(sum(GetPoint(1), difference(point, foot)), 2);
        const LQPointF p0 = GetPoint(0), p1 = GetPoint(1), p2 = GetPoint(2);
        // A click in line with the first side gives no width; three points remain and creation
        // goes on.
        if (p0 == p1 || p1 == p2)
            return;
        AddPoint_Manual(difference(sum(p0, p2), p1));
        SetFinished(1);
        PrepareDrawPath();
        break;
    }
    default:
        break;
    }
}

int CLQGraphicObjectRectangle::PrepareDrawPoints(LQPointFArray& points, float scale)
{
    // Two, three or four stored points all yield four corners. Two points give p0, p1, p1, p0, a
    // rectangle without width; fewer than two are returned as they are, which callers recognise by
    // the count.
    const int n = CLQGraphicObjectBase::PrepareDrawPoints(points, scale);
    if (n == 2) {
        points.Add(points[1]);
        points.Add(points[0]);
    } else if (n == 3) {
        points.Add(difference(sum(points[0], points[2]), points[1]));
    }
    return static_cast<int>(points.GetSize());
}

void CLQGraphicObjectRectangle::PrepareDrawPath()
{
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    LQPointFArray points;
    if (GetPointCount() >= 2 && PrepareDrawPoints(points, GetDisplayScale()) > 3)
        CLQGeometryObject::GetRectPath(path, points.GetData(), 4, 0.0f, 1.0f);
}

void CLQGraphicObjectRectangle::MoveControlHandleOffset(int index, LQPointF offset)
{
    if (IsCreatingComplete()) {
        CLQGraphicObjectBox::MoveControlHandleOffset(index, offset);
        return;
    }
    LQPointF old;
    if (!GetControlHandlePoint(index, old, nullptr))
        return;
    const LQPointF target = sum(old, offset);
    const int n = GetPointCount();
    // Only the handle that belongs to the current step may move. The point is set by the same rule
    // as in AddPoint but without its check for equal points, so the figure may be flat while the
    // mouse moves.
    if (n == 2 && index == 2) {
        SetPoint(target, 1);
    } else if (n == 3 && index == 5) {
        LQPointF foot;
        GetPerpendicularPoint(GetPoint(0), GetPoint(1), target, foot);
        SetPoint(sum(GetPoint(1), difference(target, foot)), 2);
    } else {
        return;
    }
    OnSetCursor(target);
    PrepareDrawPath();
}

int CLQGraphicObjectRectangle::OnSetCursor(const LQPointF& point)
{
    return SetBoxCursor(point, IDC_LQ_CREATE_RECTANGLE);
}
