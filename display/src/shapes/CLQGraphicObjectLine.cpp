/*
 * Implements a straight line between two points: its creation, drawing, hit test, cursor and
 * dimension data. Path and hit test use points prepared for the display scale, while GetDIMData
 * works on the stored ones. For each style it chooses pivots and an angle relative to the line,
 * and sets the pivots on the data only when the style is known.
 */
#include <lqdisplay/CLQGraphicObjectLine.h>

#include "LQGraphicObjectSupport.h"
#include "LQShapeSupport.h"

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectLineProperty.h>
#include <lqdisplay/LQDisplayResources.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryHitTest.h>
#include <lqmath/CLQGeometryObject.h>
#include <lqmath/Geometry2D.h>

namespace {

constexpr int kLineHandles = 2;
constexpr float kTextGap = 10.0f;

} // namespace

CLQGraphicObjectLine::CLQGraphicObjectLine()
{
    CLQGraphicObjectLine::Initialize();
    SetShape(LQGUID_GRAPHIC_LINE);
}

CLQGraphicObjectLine::CLQGraphicObjectLine(CLQGraphicObjectLine& other) : CLQGraphicObjectBase()
{
    CLQGraphicObjectLine::Initialize();
    SetShape(LQGUID_GRAPHIC_LINE);
    // Runs after Initialize, so the property and handle count exist before the other line's state
    // is assigned over them.
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

CLQGraphicObjectLine::CLQGraphicObjectLine(CLQGraphicObjectManager* manager) : CLQGraphicObjectBase(manager)
{
    CLQGraphicObjectLine::Initialize();
    SetShape(LQGUID_GRAPHIC_LINE);
}

int CLQGraphicObjectLine::Initialize()
{
    m_handleCount = kLineHandles;
    AdoptObjectProperty(new CLQGraphicObjectLineProperty);
    return 1;
}

void CLQGraphicObjectLine::AddPoint(const LQPointF& point) { AddTwoPointClick(point); }

void CLQGraphicObjectLine::PrepareDrawPath()
{
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    LQPointFArray points;
    if (PrepareDrawPoints(points, GetDisplayScale()) >= 2)
        CLQGeometryObject::GetLinePath(path, points.GetData(), 2, 1.0f);
}

int CLQGraphicObjectLine::HitTest(LQRectF rect)
{
    LQPointFArray points;
    if (!IsCreatingComplete() || PrepareDrawPoints(points, GetDisplayScale()) < 2)
        return 0;
    return CLQGeometryHitTest::HitTestLine(rect, points[0], points[1],
                                           m_property ? m_property->GetLineWeight() : 1.0f);
}

int CLQGraphicObjectLine::GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId)
{
    LQF_CopyNestedDIMData(*this, data, dimensionId);
    // Nested data is copied even for an unfinished line; its own pivots need both points.
    if (!IsCreatingComplete())
        return 0;
    const LQPointF p0 = GetPoint(0), p1 = GetPoint(1);
    const LQPointF middle = GetMiddlePoint(p0, p1);
    const float angle = GetLineAngle(p0, p1);
    // The horizontal (x) and vertical (y) pairs run along the sides of the line's box.
    const bool rising = (p0.X < p1.X) == (p0.Y < p1.Y);
    LQPointFArray pivots;
    switch (data.GetStyle()) {
    case LQDIM_LABEL_LINE:
        pivots.Add(middle);
        data.SetPivotAngle(angle);
        break;
    case LQDIM_LENGTH_ALIGNED:
        pivots.Add(p0);
        pivots.Add(p1);
        data.SetPivotAngle(angle - 90.0f);
        break;
    case LQDIM_LENGTH_X:
    case LQDIM_LENGTH_Y: {
        const bool x = data.GetStyle() == LQDIM_LENGTH_X;
        // With p0 (10,10) and p1 (40,30) both coordinates grow, so x gives (10,30)-(40,30) and y
        // gives (10,10)-(10,30), two sides meeting at (10,30). With p0 (10,30) and p1 (40,10) they
        // meet at (40,30) instead.
        const LQPointF a = x ? (rising ? LQPointF(p0.X, p1.Y) : p0) : (rising ? p0 : LQPointF(p1.X, p0.Y));
        const LQPointF b = x ? (rising ? p1 : LQPointF(p1.X, p0.Y)) : (rising ? LQPointF(p0.X, p1.Y) : p1);
        pivots.Add(a);
        pivots.Add(b);
        // A quarter turn from the pair gives the direction at right angles to it.
        data.SetPivotAngle(GetLineAngle(a, b) + 90.0f);
        break;
    }
    case LQDIM_TEXT_LINE:
        pivots.Add(middle);
        data.SetPivotLength(kTextGap);
        data.SetPivotAngle(angle + 90.0f);
        break;
    case LQDIM_STRAIGHTNESS:
    case LQDIM_STRAIGHTNESS_PLUS:
    case LQDIM_STRAIGHTNESS_MINUS:
        pivots.Add(middle);
        pivots.Add(p0);
        pivots.Add(p1);
        // The minus style faces the opposite side of the line: at angle 0 it gets 90 and the other
        // two get -90.
        data.SetPivotAngle(data.GetStyle() == LQDIM_STRAIGHTNESS_MINUS ? angle + 90.0f : angle - 90.0f);
        break;
    default:
        return 0;
    }
    data.SetPivotPoints(pivots);
    return 1;
}

CLQGraphicObjectBase* CLQGraphicObjectLine::GetClone() { return CloneAs<CLQGraphicObjectLine>(); }

int CLQGraphicObjectLine::OnSetCursor(const LQPointF& point)
{
    if (!IsFinished())
        return LQF_SetObjectCursor(GetGraphicManager(), IDC_LQ_CREATE_LINE);
    // 1 - i is the other end, which holds only for two handles; hence the fixed limit besides the
    // handle count.
    for (int i = 0; i < GetControlHandleCount() && i < 2; ++i)
        if (LQF_InHandleSquare(GetPoint(i), point))
            return SetSizeCursor(GetPoint(i), GetPoint(1 - i));
    return SetSelectMoveCursor(point);
}
