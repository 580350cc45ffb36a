/*
 * Lays out and draws the straightness dimensions. The style LQDIM_STRAIGHTNESS uses eight entries
 * of m_points, with a leader from the first pivot to the text; the plus and minus styles use six,
 * with a line parallel to pivots 1 and 2 and an arrow back to pivot 0. Each method picks its
 * indexes by style to match. A drag writes angle and length back to m_data and then runs the
 * layout again before the parts are rebuilt.
 */
#include <lqdisplay/CLQDIMObjectStraightness.h>

#include "LQDIMLayout.h"

#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/Geometry2D.h>

CLQDIMObjectStraightness::CLQDIMObjectStraightness()
{
    CLQDIMObjectStraightness::Initialize();
    SetShape(LQGUID_DIM_STRAIGHTNESS);
}

CLQDIMObjectStraightness::CLQDIMObjectStraightness(CLQDIMObjectStraightness& other) : CLQDIMObjectBase()
{
    CLQDIMObjectStraightness::Initialize();
    SetShape(LQGUID_DIM_STRAIGHTNESS);
    CLQDIMObjectBase::operator=(static_cast<CLQGraphicObjectBase&>(other));
}

CLQDIMObjectStraightness::CLQDIMObjectStraightness(CLQGraphicObjectManager* manager)
    : CLQDIMObjectBase(manager)
{
    CLQDIMObjectStraightness::Initialize();
    SetShape(LQGUID_DIM_STRAIGHTNESS);
}

int CLQDIMObjectStraightness::Initialize()
{
    CLQDIMObjectBase::Initialize();
    m_handleCount = 1;
    return 1;
}

// The counts are those CalculateDIMPos adds, eight or six, so an empty or partial layout counts as
// incomplete.
int CLQDIMObjectStraightness::IsCreatingComplete()
{
    return GetPointCount() > (m_data.GetStyle() == LQDIM_STRAIGHTNESS ? 7 : 5);
}

void CLQDIMObjectStraightness::SetDIMData(CLQDIMBaseData& data) { ApplyDIMData(data, 1); }

void CLQDIMObjectStraightness::CalculateDIMPos()
{
    m_points.RemoveAll();
    const LQDIMStyle style = m_data.GetStyle();
    const LQPointFArray& p = m_data.GetPivotPoints();
    if (style < LQDIM_STRAIGHTNESS || style > LQDIM_STRAIGHTNESS_MINUS || p.GetSize() < 3)
        return;
    const float d = m_data.GetPivotAngle() + m_data.GetAngle(), pl = m_data.GetPivotLength();
    const float w = m_data.GetLength().Width;
    if (style == LQDIM_STRAIGHTNESS) {
        for (const LQPointF& q : {p[0], p[0], p[0], LQF_Along(p[0], pl + w, d), p[1], p[2], p[1], p[2]})
            m_points.Add(q);
        return;
    }
    // The minus style turns the length round. With w = 5 and a pivot length of 20, entries 1 and 2
    // lie at 5 and 25 along d for plus, and at -5 and 15 for minus.
    const float off = style == LQDIM_STRAIGHTNESS_PLUS ? w : -w;
    const LQPointF p1 = LQF_Along(p[0], off, d);
    const LQPointF p2 = LQF_Along(p1, pl, d);
    for (const LQPointF& q : {p[0], p1, p2, CLQDIMBaseData::GetDIMPoint(p1, p2), LQF_Along(p[1], off, d),
                              LQF_Along(p[2], off, d)})
        m_points.Add(q);
}

void CLQDIMObjectStraightness::PrepareDrawPath()
{
    ResetParts();
    LQPointFArray s;
    // The completeness test is needed as well, because the LQDIM_STRAIGHTNESS branch reads up to
    // index 7, beyond the six points asked for here.
    if (IsCreatingComplete() && ScaledPoints(s, 6)) {
        if (m_data.GetStyle() == LQDIM_STRAIGHTNESS) {
            AddLinePart(s[0], s[3]);
            AddLinePart(s[4], s[5]);
            AddLinePart(s[6], s[7]);
            AddLinePart(s[2], s[1], static_cast<LQArrowStyle>(LQAS_START_ARROW | LQAS_END_ARROW));
        } else {
            AddLinePart(s[2], s[3]);
            AddLinePart(s[4], s[5]);
            AddLinePart(s[2], s[0], LQAS_END_ARROW);
        }
    }
    CLQDIMObjectBase::PrepareDrawPath();
}

int CLQDIMObjectStraightness::CalculateDIMInfo(LQRectF& rect, float& angle)
{
    return PlaceText(m_data.GetStyle() == LQDIM_STRAIGHTNESS ? 0 : 2, 3, rect, angle);
}

int CLQDIMObjectStraightness::GetControlHandlePoint(int index, LQPointF& point, LQPointF*)
{
    if (!IsCreatingComplete() || index != 0)
        return 0;
    // The leader's end is the handle for LQDIM_STRAIGHTNESS, the foot of the shifted line for the
    // others.
    point = m_points[m_data.GetStyle() == LQDIM_STRAIGHTNESS ? 3 : 1];
    return 1;
}

void CLQDIMObjectStraightness::MoveControlHandleOffset(int index, LQPointF offset)
{
    LQPointF moved;
    if (!MovedHandle(index, offset, moved))
        return;
    float p = 0.0f;
    // The angle is not used further; a drag that yields none is dropped.
    if (!GetPolarAngle(m_points[0], moved, p))
        return;
    const LQDIMStyle style = m_data.GetStyle();
    const LQPointFArray& pivots = m_data.GetPivotPoints();
    if (style == LQDIM_STRAIGHTNESS) {
        m_data.SetAngle(GetLineAngle(m_points[0], moved) - m_data.GetPivotAngle());
        m_data.SetLength(GetDistance(m_points[0], moved) - m_data.GetPivotLength());
    } else {
        const float distance = GetPerpendicularDistance(pivots[1], pivots[2], moved);
        // Negated to cancel the sign CalculateDIMPos applies: a distance of 7 is stored as 7 or
        // -7, and both give an offset of 7.
        m_data.SetLength(style == LQDIM_STRAIGHTNESS_PLUS ? distance : -distance);
    }
    CalculateDIMPos();
    PrepareDrawPath();
}

CLQGraphicObjectBase* CLQDIMObjectStraightness::GetClone() { return CloneAs<CLQDIMObjectStraightness>(); }
