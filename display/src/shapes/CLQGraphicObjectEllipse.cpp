/*
 * Implements an ellipse on top of the six-point box class: points 0 and 1 end one axis, and points
 * 2 to 5 are the corners of the surrounding box in order. The drawn path, the hit test and the
 * bound path are each derived from these six points, so they must agree on that layout. GetDIMData
 * turns the same points into pivots, a length and an angle for the dimension style asked for.
 */
#include <lqdisplay/CLQGraphicObjectEllipse.h>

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

CLQGraphicObjectEllipse::CLQGraphicObjectEllipse()
{
    CLQGraphicObjectEllipse::Initialize();
    SetShape(LQGUID_GRAPHIC_ELLIPSE);
}

CLQGraphicObjectEllipse::CLQGraphicObjectEllipse(CLQGraphicObjectEllipse& other)
    : CLQGraphicObjectRectangleEx()
{
    CLQGraphicObjectEllipse::Initialize();
    SetShape(LQGUID_GRAPHIC_ELLIPSE);
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

CLQGraphicObjectEllipse::CLQGraphicObjectEllipse(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectRectangleEx(manager)
{
    CLQGraphicObjectEllipse::Initialize();
    SetShape(LQGUID_GRAPHIC_ELLIPSE);
}

CLQGraphicObjectBase* CLQGraphicObjectEllipse::GetClone() { return CloneAs<CLQGraphicObjectEllipse>(); }

namespace {

constexpr float kSideLabelLength = 4.0f;

} // namespace

void CLQGraphicObjectEllipse::PrepareDrawPath()
{
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    LQPointFArray points;
    if (PrepareFigurePoints(points))
        CLQGeometryObject::GetEllipsePath(path, points.GetData(), 6, 0.0f, 1.0f);
}

int CLQGraphicObjectEllipse::HitTest(LQRectF rect)
{
    LQPointFArray p;
    if (!IsCreatingComplete() || !PrepareFigurePoints(p))
        return 0;
    // The ellipse the path draws: inscribed in the corners p2..p5.
    return CLQGeometryHitTest::HitTestEllipse(
        rect, GetMiddlePoint(p[2], p[4]), GetDistance(p[2], p[3]) * 0.5f, GetDistance(p[3], p[4]) * 0.5f,
        GetLineAngle(p[2], p[3]), LQF_HitWeight(m_property), LQF_HitTestInner(m_property));
}

int CLQGraphicObjectEllipse::PrepareBoundPath(Gdiplus::GraphicsPath& path)
{
    path.Reset();
    if (GetPointCount() != 6)
        return 0;
    // Uses the stored points and the hit weight, where PrepareDrawPath uses prepared points and a
    // weight of 1. On any other point count the path stays empty.
    return CLQGeometryObject::GetEllipsePath(path, m_points.GetData(), 6, 0.0f, LQF_HitWeight(m_property));
}

int CLQGraphicObjectEllipse::GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId)
{
    LQF_CopyNestedDIMData(*this, data, dimensionId);
    if (!IsCreatingComplete() || GetPointCount() != 6)
        return 0;
    const LQPointF p0 = GetPoint(0), p1 = GetPoint(1), p2 = GetPoint(2), p3 = GetPoint(3), p4 = GetPoint(4),
                   p5 = GetPoint(5);
    const LQPointF centre = GetMiddlePoint(p0, p1);
    // With corners (100,50), (120,50), (120,60), (100,60) and axis ends (100,55), (120,55) the
    // centre is (110,55), a is 10 and b is 5. a runs along p2-p3 and b along p2-p5.
    const float a = GetDistance(p2, p3) * 0.5f, b = GetDistance(p2, p5) * 0.5f;
    LQPointFArray pivots;
    auto corners = [&] {
        pivots.Add(p2);
        pivots.Add(p3);
        pivots.Add(p4);
        pivots.Add(p5);
    };
    switch (data.GetStyle()) {
    case LQDIM_LABEL_CENTER:
        corners();
        data.SetPivotLength(LQF_HalfDiagonal(GetDistance(p2, p3), GetDistance(p2, p5)));
        break;
    case LQDIM_LABEL_FIRST_SIDE:
        corners();
        break;
    case LQDIM_LABEL_FOCUS1:
    case LQDIM_LABEL_FOCUS2:
        corners();
        pivots.Add(centre);
        // The half axes travel as a point behind the four corners and the centre: the last pivot
        // is (10,5) in the example above.
        pivots.Add(LQPointF(a, b));
        data.SetPivotLength(LQF_HalfDiagonal(a, b));
        break;
    case LQDIM_LENGTH_ALIGNED: {
        // Written as negated comparisons so that NaN is refused along with zero.
        if (!(a > 0) || !(b > 0))
            return 0;
        const float angle = GetLineAngle(p1, p0);
        LQPointF f1, f2;
        CLQGeometryObject::GetEllipseFocusPoints(centre, a, b, angle, f1, f2);
        pivots.Add(f1);
        pivots.Add(f2);
        data.SetPivotAngle(angle - 90.0f);
        break;
    }
    case LQDIM_SEMIAXIS_A:
    case LQDIM_SEMIAXIS_A_OUTSIDE:
    case LQDIM_AXIS_A:
    case LQDIM_AXIS_A_LEADER: {
        const bool axis = data.GetStyle() == LQDIM_AXIS_A || data.GetStyle() == LQDIM_AXIS_A_LEADER;
        pivots.Add(centre);
        data.SetPivotLength(GetDistance(p0, p1) * 0.5f);
        // Whole-axis and half-axis styles share the length from the centre to an axis end; only
        // the direction is turned round between them.
        data.SetPivotAngle(axis ? GetLineAngle(p1, p0) : GetLineAngle(p0, p1));
        break;
    }
    case LQDIM_SEMIAXIS_B:
    case LQDIM_SEMIAXIS_B_OUTSIDE:
    case LQDIM_AXIS_B:
    case LQDIM_AXIS_B_LEADER: {
        const bool axis = data.GetStyle() == LQDIM_AXIS_B || data.GetStyle() == LQDIM_AXIS_B_LEADER;
        pivots.Add(centre);
        // Point 0 is the middle of side p2-p5, so this distance is half that side: from (100,55)
        // to (100,50) it is 5, the same as b.
        data.SetPivotLength(GetDistance(p0, p2));
        data.SetPivotAngle(axis ? GetLineAngle(p2, p0) : GetLineAngle(p0, p2));
        break;
    }
    case LQDIM_TEXT_SIDE:
        pivots.Add(p5);
        pivots.Add(p4);
        pivots.Add(p3);
        pivots.Add(p2);
        data.SetPivotLength(kSideLabelLength);
        break;
    default:
        // An unknown style leaves the pivots unset, although the nested data was copied at the
        // top.
        return 0;
    }
    data.SetPivotPoints(pivots);
    return 1;
}

int CLQGraphicObjectEllipse::OnSetCursor(const LQPointF& point)
{
    return SetBoxCursor(point, IDC_LQ_CREATE_ELLIPSE);
}
