/*
 * Creates, draws, hit-tests and measures a figure made of one point, shown as a cross hair. The
 * first AddPoint stores the point, builds the path and finishes the object, so a click never
 * leaves a half-made figure behind. Drawing and hit testing ask for the point at the display
 * scale, while dimension data takes the stored point.
 */
#include <lqdisplay/CLQGraphicObjectPoint.h>

#include "LQGraphicObjectSupport.h"
#include "LQShapeSupport.h"

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/LQDisplayResources.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryHitTest.h>
#include <lqmath/CLQGeometryObject.h>

namespace {

constexpr int kPointHandles = 4;
constexpr float kCrossSize = 8.0f;

} // namespace

CLQGraphicObjectPoint::CLQGraphicObjectPoint()
{
    CLQGraphicObjectPoint::Initialize();
    SetShape(LQGUID_GRAPHIC_POINT);
}

CLQGraphicObjectPoint::CLQGraphicObjectPoint(CLQGraphicObjectPoint& other) : CLQGraphicObjectBase()
{
    CLQGraphicObjectPoint::Initialize();
    SetShape(LQGUID_GRAPHIC_POINT);
    // The cast selects the assignment that takes a base reference; without it overload resolution
    // would prefer the class's own copy assignment.
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

CLQGraphicObjectPoint::CLQGraphicObjectPoint(CLQGraphicObjectManager* manager) : CLQGraphicObjectBase(manager)
{
    CLQGraphicObjectPoint::Initialize();
    SetShape(LQGUID_GRAPHIC_POINT);
}

int CLQGraphicObjectPoint::Initialize()
{
    m_handleCount = kPointHandles;
    AdoptObjectProperty(new CLQGraphicObjectBaseProperty);
    return 1;
}

void CLQGraphicObjectPoint::AddPoint(const LQPointF& point)
{
    if (IsFinished())
        return;
    AddPoint_Manual(point);
    PrepareDrawPath();
    SetFinished(1);
}

void CLQGraphicObjectPoint::PrepareDrawPath()
{
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    LQPointFArray points;
    if (PrepareDrawPoints(points, GetDisplayScale()) > 0)
        CLQGeometryObject::GetCrossHairPath(path, points[0], kCrossSize, 1.0f);
}

int CLQGraphicObjectPoint::HitTest(LQRectF rect)
{
    LQPointFArray points;
    if (!IsCreatingComplete() || PrepareDrawPoints(points, GetDisplayScale()) < 1)
        return 0;
    LQRectF square;
    // The hit area is built from the same constant that sizes the drawn cross, so changing
    // kCrossSize changes both.
    CLQGeometryObject::GetCircleRect(square, points[0], kCrossSize);
    return CLQGeometryHitTest::HitTestRect(rect, square, m_property ? m_property->GetLineWeight() : 1.0f, 1);
}

int CLQGraphicObjectPoint::GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId)
{
    // This call comes before the checks, so data may already be changed when the method returns 0.
    LQF_CopyNestedDIMData(*this, data, dimensionId);
    if (!IsCreatingComplete() || data.GetStyle() != LQDIM_LABEL_POINT)
        return 0;
    LQPointFArray pivots;
    pivots.Add(GetPoint(0));
    data.SetPivotPoints(pivots);
    return 1;
}

CLQGraphicObjectBase* CLQGraphicObjectPoint::GetClone() { return CloneAs<CLQGraphicObjectPoint>(); }

int CLQGraphicObjectPoint::OnSetCursor(const LQPointF& point)
{
    if (!IsFinished())
        return LQF_SetObjectCursor(GetGraphicManager(), IDC_LQ_CREATE_POINT);
    return SetSelectMoveCursor(point);
}
