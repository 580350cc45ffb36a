/*
 * Turns the points gathered by the polyline into a closed polygon with an optional inner hit area
 * and a rotation handle. Clicks arrive through the polyline code and a right click finishes the
 * figure. That code resets the handles when it finishes, reads or assigns, so this class adds its
 * rotation handle after each of those calls.
 */
#include <lqdisplay/CLQGraphicObjectPolygon.h>

#include "LQGraphicObjectSupport.h"

#include <lqdisplay/CLQGraphicObjectFillProperty.h>
#include <lqdisplay/LQDisplayResources.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryHitTest.h>
#include <lqmath/CLQGeometryObject.h>

CLQGraphicObjectPolygon::CLQGraphicObjectPolygon()
{
    CLQGraphicObjectPolygon::Initialize();
    SetShape(LQGUID_GRAPHIC_POLYGON);
}

CLQGraphicObjectPolygon::CLQGraphicObjectPolygon(CLQGraphicObjectPolygon& other) : CLQGraphicObjectPolyline()
{
    CLQGraphicObjectPolygon::Initialize();
    SetShape(LQGUID_GRAPHIC_POLYGON);
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

CLQGraphicObjectPolygon::CLQGraphicObjectPolygon(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectPolyline(manager)
{
    CLQGraphicObjectPolygon::Initialize();
    SetShape(LQGUID_GRAPHIC_POLYGON);
}

int CLQGraphicObjectPolygon::Initialize()
{
    m_handleCount = 0;
    CLQGraphicObjectFillProperty fill;
    SetObjectProperty(&fill);
    return 1;
}

void CLQGraphicObjectPolygon::PrepareDrawPath()
{
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    LQPointFArray points;
    const int n = PrepareDrawPoints(points, GetDisplayScale());
    if (n >= 2)
        CLQGeometryObject::GetPolygonPath(path, points.GetData(), n, 0.0f, 1.0f);
}

int CLQGraphicObjectPolygon::HitTest(LQRectF rect)
{
    LQPointFArray points;
    const int n = IsCreatingComplete() ? PrepareDrawPoints(points, GetDisplayScale()) : 0;
    if (n < 2)
        return 0;
    const float weight = m_property ? m_property->GetLineWeight() : 1.0f;
    // The outline is tested first, with points computed now; the inner test below uses the path
    // left by the last PrepareDrawPath.
    if (CLQGeometryHitTest::HitTestPolygon(rect, points.GetData(), n, weight, 0))
        return 1;
    auto* fill = dynamic_cast<CLQGraphicObjectFillProperty*>(m_property);
    return fill && fill->IsHitTestInner() && m_figurePath
               ? CLQGeometryHitTest::HitTest(rect, *m_figurePath, weight)
               : 0;
}

void CLQGraphicObjectPolygon::AddRotationHandle()
{
    if (!IsFinished())
        return;
    // The rotation handle takes the index after the last corner: a triangle has handles 0 to 2, so
    // the index is 3 and the count becomes 4. The corner count must have been reset before, or a
    // second call would add another handle.
    m_rotateHandleIndex = m_handleCount;
    ++m_handleCount;
}

int CLQGraphicObjectPolygon::Read(CLQArchiveElement* element)
{
    const int result = CLQGraphicObjectPolyline::Read(element);
    AddRotationHandle();
    return result;
}

CLQGraphicObjectBase& CLQGraphicObjectPolygon::operator=(CLQGraphicObjectBase& other)
{
    CLQGraphicObjectPolyline::operator=(other);
    AddRotationHandle();
    return *this;
}

CLQGraphicObjectBase* CLQGraphicObjectPolygon::GetClone() { return CloneAs<CLQGraphicObjectPolygon>(); }

int CLQGraphicObjectPolygon::OnSetCursor(const LQPointF& point)
{
    return SetShapeCursor(point, IDC_LQ_CREATE_POLYGON);
}

int CLQGraphicObjectPolygon::OnRButtonDown(UINT flags, LQPointF point)
{
    // The polyline returns early for a finished figure without resetting its handles, so going on
    // here would add one more handle with each right click.
    if (IsFinished())
        return 1;
    const int result = CLQGraphicObjectPolyline::OnRButtonDown(flags, point);
    AddRotationHandle();
    return result;
}
