/*
 * Lays out and draws a radius or semi-axis dimension. CalculateDIMPos stores centre, point on the
 * circle, handle and text line end as entries 0 to 3 of m_points, and the sign of the length in
 * m_data tells whether the handle lies outside the circle (positive) or inside it (negative). The
 * style then decides which of these points the arrow line joins. A drag turns the dimension freely
 * for a radius, but slides along the fixed axis for a semi-axis.
 */
#include <lqdisplay/CLQDIMObjectRadius.h>

#include "LQDIMLayout.h"

#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/Geometry2D.h>

namespace {

// A range test that depends on the semi-axis enumerators being consecutive.
bool isSemiAxis(LQDIMStyle style) { return style >= LQDIM_SEMIAXIS_A && style <= LQDIM_SEMIAXIS_B_OUTSIDE; }

} // namespace

CLQDIMObjectRadius::CLQDIMObjectRadius()
{
    CLQDIMObjectRadius::Initialize();
    SetShape(LQGUID_DIM_RADIUS);
}

CLQDIMObjectRadius::CLQDIMObjectRadius(CLQDIMObjectRadius& other) : CLQDIMObjectBase()
{
    CLQDIMObjectRadius::Initialize();
    // The shape comes from the source, not from the class default.
    SetShape(other.GetShape());
    CLQDIMObjectBase::operator=(static_cast<CLQGraphicObjectBase&>(other));
}

CLQDIMObjectRadius::CLQDIMObjectRadius(CLQGraphicObjectManager* manager) : CLQDIMObjectBase(manager)
{
    CLQDIMObjectRadius::Initialize();
    SetShape(LQGUID_DIM_RADIUS);
}

int CLQDIMObjectRadius::Initialize()
{
    CLQDIMObjectBase::Initialize();
    m_handleCount = 1;
    return 1;
}

void CLQDIMObjectRadius::SetDIMData(CLQDIMBaseData& data) { ApplyDIMData(data, 1); }

// Reads pivot 0 without a test, so callers make sure that there is one; d is an absolute
// direction, not one relative to the pivot angle.
LQPointF CLQDIMObjectRadius::CirclePoint(float d)
{
    return GetPointFromCircle(m_data.GetPivotPoints()[0], m_data.GetPivotLength(), d);
}

void CLQDIMObjectRadius::CalculateDIMPos()
{
    m_points.RemoveAll();
    const LQDIMStyle style = m_data.GetStyle();
    if (style < LQDIM_RADIUS || style > LQDIM_SEMIAXIS_B_OUTSIDE || m_data.GetPivotPoints().GetSize() < 1)
        return;
    const float d = Direction(), w = m_data.GetLength().Width;
    const LQPointF p0 = m_data.GetPivotPoints()[0];
    const LQPointF p1 = CirclePoint(d);
    const LQPointF p2 = LQF_Along(p1, w, d);
    m_points.Add(p0);
    m_points.Add(p1);
    m_points.Add(p2);
    // With the handle inside and the line running to the centre, the text line is led on from the
    // centre instead of the circle.
    m_points.Add(CLQDIMBaseData::GetDIMPoint(style == LQDIM_RADIUS_TO_CENTER && w < 0.0f ? p0 : p1, p2));
}

void CLQDIMObjectRadius::PrepareDrawPath()
{
    ResetParts();
    LQPointFArray s;
    if (ScaledPoints(s, 4)) {
        // The text line and cross hair go in before the arrow line, since SetLastPartCaps below
        // puts the arrow on whichever part was added last.
        AddLinePart(s[2], s[3]);
        if (m_data.IsPivotShow())
            AddCrossHairPart(s[0]);
        const bool inside = m_data.GetLength().Width < 0.0f;
        switch (m_data.GetStyle()) {
        case LQDIM_RADIUS_OUTSIDE:
        case LQDIM_SEMIAXIS_A_OUTSIDE:
        case LQDIM_SEMIAXIS_B_OUTSIDE:
            AddLinePart(inside ? s[0] : s[2], s[1]);
            break;
        case LQDIM_RADIUS_LEADER:
            AddLinePart(s[2], s[1]);
            break;
        case LQDIM_RADIUS_TO_CENTER:
            AddLinePart(s[2], s[0]);
            break;
        default:
            if (!inside)
                AddLinePart(s[2], s[1]);
            AddLinePart(s[0], s[1]);
            break;
        }
        SetLastPartCaps(LQAS_END_ARROW);
    }
    CLQDIMObjectBase::PrepareDrawPath();
}

int CLQDIMObjectRadius::CalculateDIMInfo(LQRectF& rect, float& angle) { return PlaceText(2, 3, rect, angle); }

int CLQDIMObjectRadius::GetControlHandlePoint(int index, LQPointF& point, LQPointF*)
{
    if (!IsCreatingComplete() || index != 0)
        return 0;
    point = m_points[2];
    return 1;
}

// Drops the moved point onto the ray from the centre through the circle point. For a centre at (0,
// 0) and an axis along x, (70, 12) becomes (70, 0). It fails for a zero radius, which has no
// direction, and for points behind the centre.
bool CLQDIMObjectRadius::ProjectOnAxis(LQPointF moved, LQPointF& projection)
{
    const LQPointF u = LQF_UnitBetween(m_points[0], m_points[1]);
    if (u.X == 0.0f && u.Y == 0.0f)
        return false;
    const float t = LQF_SignedAlong(m_points[0], u, moved);
    if (t < 0.0f)
        return false;
    projection = LQPointF(m_points[0].X + t * u.X, m_points[0].Y + t * u.Y);
    return true;
}

float CLQDIMObjectRadius::SignedStandOff(LQPointF circlePoint, LQPointF point)
{
    const float length = GetDistance(circlePoint, point);
    // With a radius of 50, a handle 70 from the centre gives 20 and one at 30 gives -20.
    return GetDistance(m_points[0], point) < m_data.GetPivotLength() ? -length : length;
}

void CLQDIMObjectRadius::MoveControlHandleOffset(int index, LQPointF offset)
{
    LQPointF moved;
    if (!MovedHandle(index, offset, moved))
        return;
    const LQDIMStyle style = m_data.GetStyle();
    if (!isSemiAxis(style)) {
        float p = 0.0f;
        if (!GetPolarAngle(m_points[0], moved, p))
            return;
        // The circle point must follow the new direction before SignedStandOff measures from it.
        m_points[1] = CirclePoint(p);
        m_points[2] = moved;
        m_data.SetLength(SignedStandOff(m_points[1], moved));
        m_data.SetAngle(p - m_data.GetPivotAngle());
    } else {
        LQPointF projection;
        if (!ProjectOnAxis(moved, projection))
            return;
        m_data.SetLength(SignedStandOff(m_points[1], projection));
        m_points[2] = projection;
    }
    const bool toCentre = style == LQDIM_RADIUS_TO_CENTER && m_data.GetLength().Width < 0.0f;
    m_points[3] = CLQDIMBaseData::GetDIMPoint(toCentre ? m_points[0] : m_points[1], m_points[2]);
    PrepareDrawPath();
}

CLQGraphicObjectBase* CLQDIMObjectRadius::GetClone() { return CloneAs<CLQDIMObjectRadius>(); }
