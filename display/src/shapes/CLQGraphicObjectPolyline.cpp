/*
 * Builds an open line click by click, then draws, hit-tests and measures it. During creation the
 * last stored point normally follows the mouse, and the handle count leaves it out. A right click
 * finishes the line, after which each point has a handle. Handle counts are derived from the
 * number of points, so reading and assigning recompute them too.
 */
#include <lqdisplay/CLQGraphicObjectPolyline.h>

#include "LQGraphicObjectSupport.h"
#include "LQShapeSupport.h"

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectLineProperty.h>
#include <lqdisplay/LQDisplayResources.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryHitTest.h>
#include <lqmath/CLQGeometryObject.h>
#include <lqmath/Geometry2D.h>

CLQGraphicObjectPolyline::CLQGraphicObjectPolyline()
{
    CLQGraphicObjectPolyline::Initialize();
    SetShape(LQGUID_GRAPHIC_POLYLINE);
}

CLQGraphicObjectPolyline::CLQGraphicObjectPolyline(CLQGraphicObjectPolyline& other) : CLQGraphicObjectBase()
{
    CLQGraphicObjectPolyline::Initialize();
    SetShape(LQGUID_GRAPHIC_POLYLINE);
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

CLQGraphicObjectPolyline::CLQGraphicObjectPolyline(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectBase(manager)
{
    CLQGraphicObjectPolyline::Initialize();
    SetShape(LQGUID_GRAPHIC_POLYLINE);
}

int CLQGraphicObjectPolyline::Initialize()
{
    m_handleCount = 0;
    AdoptObjectProperty(new CLQGraphicObjectLineProperty);
    return 1;
}

void CLQGraphicObjectPolyline::AddPoint(const LQPointF& point)
{
    if (IsFinished())
        return;
    const int n = GetPointCount();
    if (n < 2) {
        // The first fixed point (or the next one after the manager took the follower back) and the
        // point that follows the mouse.
        if (n == 1 && point == GetPoint(0))
            return;
        AddPoint_Manual(point);
        AddPoint_Manual(point);
    } else {
        // The last fixed point is at n - 2 because n - 1 is the follower. A repeated click there
        // would add a side of zero length.
        if (point == GetPoint(n - 2))
            return;
        // The follower is fixed where the click is; a new follower starts there.
        SetPoint(point, n - 1);
        AddPoint_Manual(point);
    }
    // A first click at A stores A, A with one handle and selects index 1; a second at B stores A,
    // B, B with two handles and selects index 2. The selected index is thus the follower's.
    m_handleCount = GetPointCount() - 1;
    PrepareDrawPath();
    SetSelectedControlHandle(GetPointCount() - 1);
}

void CLQGraphicObjectPolyline::PrepareDrawPath()
{
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    LQPointFArray points;
    const int n = PrepareDrawPoints(points, GetDisplayScale());
    if (n >= 2)
        CLQGeometryObject::GetPolylinePath(path, points.GetData(), n, 1.0f);
}

int CLQGraphicObjectPolyline::HitTest(LQRectF rect)
{
    LQPointFArray points;
    const int n = IsCreatingComplete() ? PrepareDrawPoints(points, GetDisplayScale()) : 0;
    if (n < 2)
        return 0;
    return CLQGeometryHitTest::HitTestPolyline(rect, points.GetData(), n,
                                               m_property ? m_property->GetLineWeight() : 1.0f);
}

int CLQGraphicObjectPolyline::GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId)
{
    LQF_CopyNestedDIMData(*this, data, dimensionId);
    LQPointF centroid;
    // The centroid is computed last and may fail, in which case no pivot is set.
    if (!IsCreatingComplete() || data.GetStyle() != LQDIM_LABEL_POINT || !GetPolyCentroid(m_points, centroid))
        return 0;
    LQPointFArray pivots;
    pivots.Add(centroid);
    data.SetPivotPoints(pivots);
    return 1;
}

void CLQGraphicObjectPolyline::ResetControlHandles()
{
    const int n = GetPointCount();
    // Four points give 4 handles when finished and 3 during creation; the lower bound keeps an
    // empty line at 0 instead of -1.
    m_handleCount = IsFinished() ? n : std::max(0, n - 1);
    // This also drops a polygon's rotation handle, which the polygon adds again itself.
    m_rotateHandleIndex = -1;
}

int CLQGraphicObjectPolyline::Read(CLQArchiveElement* element)
{
    const int result = CLQGraphicObjectBase::Read(element);
    ResetControlHandles();
    return result;
}

CLQGraphicObjectBase& CLQGraphicObjectPolyline::operator=(CLQGraphicObjectBase& other)
{
    CLQGraphicObjectBase::operator=(other);
    ResetControlHandles();
    return *this;
}

CLQGraphicObjectBase* CLQGraphicObjectPolyline::GetClone() { return CloneAs<CLQGraphicObjectPolyline>(); }

int CLQGraphicObjectPolyline::SetShapeCursor(const LQPointF& point, UINT creationCursor)
{
    if (!IsFinished())
        return LQF_SetObjectCursor(GetGraphicManager(), creationCursor);
    for (int i = 0; i < GetPointCount(); ++i)
        if (LQF_InHandleSquare(GetPoint(i), point))
            return SetMovingCursor();
    return SetSelectMoveCursor(point);
}

int CLQGraphicObjectPolyline::OnSetCursor(const LQPointF& point)
{
    return SetShapeCursor(point, IDC_LQ_CREATE_POLYLINE);
}

int CLQGraphicObjectPolyline::OnRButtonDown(UINT, LQPointF point)
{
    if (IsFinished())
        return 1;
    const int n = GetPointCount();
    // One fixed point and the follower make no figure.
    if (n < 3)
        return 0;
    SetPoint(point, n - 1);
    SetFinished(1);
    // The right click becomes a corner only when there are two fixed points. With A, B and the
    // follower, a click at P gives A, B, P; with A, B, C and the follower, the follower is deleted
    // and A, B, C remain.
    if (n > 3)
        DeletePoint(n - 1);
    // The count must be taken after the deletion, or it would include a handle for a point that is
    // gone.
    ResetControlHandles();
    PrepareDrawPath();
    return 1;
}
