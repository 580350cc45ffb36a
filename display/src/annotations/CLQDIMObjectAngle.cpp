/*
 * Draws an angle dimension: two extension lines, an arc with arrows at both ends and a text turned
 * to follow the bisector. The record is turned into nine unscaled points, and drawing, text
 * placement and handles then pick from these by fixed index, so their order must not change.
 * Dragging a handle changes the record's length and rebuilds points and paths from it.
 */
#include <lqdisplay/CLQDIMObjectAngle.h>

#include "LQDIMLayout.h"

#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryObject.h>
#include <lqmath/Geometry2D.h>

namespace {

constexpr float kExtension = 16.0f;
constexpr float kTextGap = 8.0f;

} // namespace

CLQDIMObjectAngle::CLQDIMObjectAngle()
{
    CLQDIMObjectAngle::Initialize();
    SetShape(LQGUID_DIM_ANGLE);
}

CLQDIMObjectAngle::CLQDIMObjectAngle(CLQDIMObjectAngle& other) : CLQDIMObjectBase()
{
    CLQDIMObjectAngle::Initialize();
    SetShape(LQGUID_DIM_ANGLE);
    CLQDIMObjectBase::operator=(static_cast<CLQGraphicObjectBase&>(other));
}

CLQDIMObjectAngle::CLQDIMObjectAngle(CLQGraphicObjectManager* manager) : CLQDIMObjectBase(manager)
{
    CLQDIMObjectAngle::Initialize();
    SetShape(LQGUID_DIM_ANGLE);
}

int CLQDIMObjectAngle::Initialize()
{
    CLQDIMObjectBase::Initialize();
    m_handleCount = 2;
    m_rotatedText = true;
    m_boundByParts = true;
    return 1;
}

void CLQDIMObjectAngle::SetDIMData(CLQDIMBaseData& data) { ApplyDIMData(data, 2); }

void CLQDIMObjectAngle::CalculateDIMPos()
{
    m_points.RemoveAll();
    const LQPointFArray& p = m_data.GetPivotPoints();
    if (m_data.GetStyle() != LQDIM_ARC_ANGLE || p.GetSize() < 2)
        return;
    // Pivot 0 is the centre, but pivot 1 carries the radius in its X. With radius 50, pivot length
    // 10 and Width 20 the arc lies at 80, the extension lines end at 96 and the text anchor sits
    // at 88. Point pairs 1-2, 3-4 and 5-6 belong to the start and end angle.
    const LQPointF c = p[0];
    const float r = p[1].X, s = m_data.GetPivotAngle(), e = s + m_data.GetAngle();
    const float big = r + m_data.GetPivotLength() + m_data.GetLength().Width;
    const float half = s + m_data.GetAngle() / 2.0f;
    for (const LQPointF& q :
         {c, GetPointFromCircle(c, r, s), GetPointFromCircle(c, r, e), GetPointFromCircle(c, big, s),
          GetPointFromCircle(c, big, e), GetPointFromCircle(c, big + kExtension, s),
          GetPointFromCircle(c, big + kExtension, e), GetPointFromCircle(c, big, half),
          GetPointFromCircle(c, big + kTextGap, half)})
        m_points.Add(q);
}

void CLQDIMObjectAngle::PrepareDrawPath()
{
    ResetParts();
    LQPointFArray s;
    if (ScaledPoints(s, 9)) {
        AddLinePart(s[1], s[5]);
        AddLinePart(s[2], s[6]);
        const float scale = GetDisplayScale();
        const float big = GetDistance(m_points[0], m_points[3]) * scale;
        AddArcPart(s[0], big, m_data.GetPivotAngle(), m_data.GetAngle(),
                   static_cast<LQArrowStyle>(LQAS_START_ARROW | LQAS_END_ARROW));
        // Must be set before the base call below, which turns the text about it; it stays unscaled
        // because the base applies the scale.
        m_textCenter = m_points[8];
    }
    CLQDIMObjectBase::PrepareDrawPath();
}

int CLQDIMObjectAngle::CalculateDIMInfo(LQRectF& rect, float& angle) { return PlaceText(7, 8, rect, angle); }

int CLQDIMObjectAngle::GetControlHandlePoint(int index, LQPointF& point, LQPointF*)
{
    if (!IsCreatingComplete() || index < 0 || index > 1)
        return 0;
    point = m_points[3 + index];
    return 1;
}

void CLQDIMObjectAngle::MoveControlHandleOffset(int index, LQPointF offset)
{
    LQPointF moved;
    if (!MovedHandle(index, offset, moved))
        return;
    // Points 3 and 5, like 4 and 6, are kExtension apart even when the arc lies on the measured
    // radius, so the direction is defined.
    const LQPointF u = LQF_UnitBetween(m_points[3 + index], m_points[5 + index]);
    // The distance from the measured radius includes the pivot length: 45 along the line with a
    // pivot length of 10 stores 35. A negative result leaves the record as it was.
    const float length = LQF_SignedAlong(m_points[1 + index], u, moved) - m_data.GetPivotLength();
    if (length < 0.0f)
        return;
    m_data.SetLength(length);
    CalculateDIMPos();
    PrepareDrawPath();
}

void CLQDIMObjectAngle::MoveNestedOffset(LQPointF offset)
{
    // The base shifts every pivot, including the one whose X is a radius, so the record is then
    // fetched again from the parent.
    CLQDIMObjectBase::MoveNestedOffset(offset);
    ResetNestedPosition();
}

CLQGraphicObjectBase* CLQDIMObjectAngle::GetClone() { return CloneAs<CLQDIMObjectAngle>(); }
