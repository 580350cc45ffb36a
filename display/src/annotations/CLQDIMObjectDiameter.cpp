/*
 * Draws a diameter or axis dimension through a circle, with a leader, a landing and a text. The
 * five points are the centre, the circle point in the chosen direction, the opposite one, the
 * leader's end and the landing's end. The sign of Width decides whether the leader's end lies
 * outside or inside the circle, and with it which lines are drawn. Dragging updates the points
 * directly, so it has to follow the same layout as CalculateDIMPos.
 */
#include <lqdisplay/CLQDIMObjectDiameter.h>

#include "LQDIMLayout.h"

#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/Geometry2D.h>

namespace {

// Depends on the axis styles being consecutive in the enum.
bool isAxis(LQDIMStyle style) { return style >= LQDIM_AXIS_A && style <= LQDIM_AXIS_B_LEADER; }

constexpr LQArrowStyle kBothArrows = static_cast<LQArrowStyle>(LQAS_START_ARROW | LQAS_END_ARROW);

} // namespace

CLQDIMObjectDiameter::CLQDIMObjectDiameter()
{
    CLQDIMObjectDiameter::Initialize();
    SetShape(LQGUID_DIM_DIAMETER);
}

CLQDIMObjectDiameter::CLQDIMObjectDiameter(CLQDIMObjectDiameter& other) : CLQDIMObjectRadius()
{
    CLQDIMObjectDiameter::Initialize();
    SetShape(LQGUID_DIM_DIAMETER);
    CLQDIMObjectBase::operator=(static_cast<CLQGraphicObjectBase&>(other));
}

CLQDIMObjectDiameter::CLQDIMObjectDiameter(CLQGraphicObjectManager* manager) : CLQDIMObjectRadius(manager)
{
    CLQDIMObjectDiameter::Initialize();
    SetShape(LQGUID_DIM_DIAMETER);
}

int CLQDIMObjectDiameter::Initialize()
{
    CLQDIMObjectRadius::Initialize();
    m_boundByParts = true;
    return 1;
}

void CLQDIMObjectDiameter::CalculateDIMPos()
{
    m_points.RemoveAll();
    const LQDIMStyle style = m_data.GetStyle();
    if (style < LQDIM_DIAMETER || style > LQDIM_AXIS_B_LEADER || m_data.GetPivotPoints().GetSize() < 1)
        return;
    const float d = Direction();
    const LQPointF p1 = CirclePoint(d);
    // Width is measured from the circle, not the centre: 20 puts the end 20 outside point 1, and a
    // negative value puts it back towards the centre.
    const LQPointF p3 = LQF_Along(p1, m_data.GetLength().Width, d);
    m_points.Add(m_data.GetPivotPoints()[0]);
    m_points.Add(p1);
    m_points.Add(CirclePoint(d + 180.0f));
    m_points.Add(p3);
    m_points.Add(CLQDIMBaseData::GetDIMPoint(p1, p3));
}

void CLQDIMObjectDiameter::PrepareDrawPath()
{
    ResetParts();
    LQPointFArray s;
    if (ScaledPoints(s, 5)) {
        AddLinePart(s[3], s[4]);
        if (m_data.IsPivotShow())
            AddCrossHairPart(s[0]);
        const LQDIMStyle style = m_data.GetStyle();
        // With the end inside the circle, the line across already passes through it, so no
        // separate leader is drawn.
        if (m_data.GetLength().Width < 0.0f) {
            AddLinePart(s[2], s[1], kBothArrows);
        } else {
            // These styles show the whole span with arrows at both ends and a plain leader. The
            // others have just a leader whose arrow touches the circle at point 1.
            const bool across = style == LQDIM_DIAMETER || style == LQDIM_AXIS_A || style == LQDIM_AXIS_B;
            AddLinePart(s[3], s[1], across ? LQAS_DEFAULT : LQAS_END_ARROW);
            if (across)
                AddLinePart(s[2], s[1], kBothArrows);
        }
    }
    CLQDIMObjectBase::PrepareDrawPath();
}

int CLQDIMObjectDiameter::CalculateDIMInfo(LQRectF& rect, float& angle)
{
    return PlaceText(3, 4, rect, angle);
}

int CLQDIMObjectDiameter::GetControlHandlePoint(int index, LQPointF& point, LQPointF*)
{
    if (!IsCreatingComplete() || index != 0)
        return 0;
    point = m_points[3];
    return 1;
}

void CLQDIMObjectDiameter::MoveControlHandleOffset(int index, LQPointF offset)
{
    LQPointF moved;
    if (!MovedHandle(index, offset, moved))
        return;
    if (!isAxis(m_data.GetStyle())) {
        float p = 0.0f;
        // Without a direction from the centre nothing has been changed yet, so the figure stays
        // whole.
        if (!GetPolarAngle(m_points[0], moved, p))
            return;
        m_points[3] = moved;
        // Both circle points follow the new direction, which keeps them in line with the centre
        // and the dragged end.
        m_points[1] = CirclePoint(p);
        m_points[2] = CirclePoint(p + 180.0f);
        m_data.SetAngle(p - m_data.GetPivotAngle());
    } else {
        // An axis keeps its direction: the drag is reduced to its projection, and points 1 and 2
        // stay put.
        LQPointF projection;
        if (!ProjectOnAxis(moved, projection))
            return;
        m_points[3] = projection;
    }
    // Landing and length depend on points 1 and 3, so they come after both branches.
    m_points[4] = CLQDIMBaseData::GetDIMPoint(m_points[1], m_points[3]);
    m_data.SetLength(SignedStandOff(m_points[1], m_points[3]));
    PrepareDrawPath();
}

CLQGraphicObjectBase* CLQDIMObjectDiameter::GetClone() { return CloneAs<CLQDIMObjectDiameter>(); }
