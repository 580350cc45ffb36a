/*
 * Places a dimension text at a distance from an anchor, with an optional plain line between them.
 * CalculateDIMPos stores the anchor and the text centre as the two entries of m_points. A drag
 * moves the second entry directly and converts it back into angle and length in m_data, without a
 * new layout.
 */
#include <lqdisplay/CLQDIMObjectText.h>

#include "LQDIMLayout.h"

#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/Geometry2D.h>

CLQDIMObjectText::CLQDIMObjectText()
{
    CLQDIMObjectText::Initialize();
    SetShape(LQGUID_DIM_TEXT);
}

CLQDIMObjectText::CLQDIMObjectText(CLQDIMObjectText& other) : CLQDIMObjectBase()
{
    CLQDIMObjectText::Initialize();
    SetShape(LQGUID_DIM_TEXT);
    CLQDIMObjectBase::operator=(static_cast<CLQGraphicObjectBase&>(other));
}

CLQDIMObjectText::CLQDIMObjectText(CLQGraphicObjectManager* manager) : CLQDIMObjectBase(manager)
{
    CLQDIMObjectText::Initialize();
    SetShape(LQGUID_DIM_TEXT);
}

int CLQDIMObjectText::Initialize()
{
    CLQDIMObjectBase::Initialize();
    m_handleCount = 1;
    m_rotatedText = true;
    return 1;
}

void CLQDIMObjectText::SetDIMData(CLQDIMBaseData& data) { ApplyDIMData(data, 1); }

void CLQDIMObjectText::CalculateDIMPos()
{
    m_points.RemoveAll();
    const LQPointFArray& p = m_data.GetPivotPoints();
    const LQDIMStyle style = m_data.GetStyle();
    LQPointF anchor;
    float d = 0.0f;
    switch (style) {
    case LQDIM_TEXT_LINE:
    case LQDIM_TEXT_ARC_START:
    case LQDIM_TEXT_ARC_END:
        if (p.GetSize() < 1)
            return;
        anchor = p[0];
        d = m_data.GetPivotAngle() + m_data.GetAngle();
        break;
    case LQDIM_TEXT_SIDE: {
        if (p.GetSize() < 4)
            return;
        anchor = GetMiddlePoint(p[0], p[1]);
        // The direction of the side replaces the stored pivot angle, and the text then stands a
        // quarter turn off it, on the side that LQF_SameTurn selects.
        m_data.SetPivotAngle(GetLineAngle(p[0], p[1]));
        const float pa = m_data.GetPivotAngle(), angle = m_data.GetAngle();
        d = LQF_SameTurn(p[0], p[1], p[3]) ? pa + angle - 90.0f : pa - angle + 90.0f;
        break;
    }
    default:
        return;
    }
    const float l = m_data.GetPivotLength() + m_data.GetLength().Width;
    m_points.Add(anchor);
    m_points.Add(LQF_Along(anchor, l, d));
    m_textCenter = m_points[1];
}

void CLQDIMObjectText::PrepareDrawPath()
{
    ResetParts();
    LQPointFArray s;
    const LQDIMStyle style = m_data.GetStyle();
    if (ScaledPoints(s, 2)) {
        // For the line and side styles a length of zero or less draws no line; the two arc styles
        // keep theirs at any length.
        if (m_data.GetLength().Width > 0.0f || style == LQDIM_TEXT_ARC_START || style == LQDIM_TEXT_ARC_END)
            AddLinePart(s[0], s[1]);
        // Set again here because a drag changes m_points[1] without going through CalculateDIMPos.
        m_textCenter = m_points[1];
    }
    CLQDIMObjectBase::PrepareDrawPath();
}

int CLQDIMObjectText::CalculateDIMInfo(LQRectF& rect, float& angle) { return PlaceText(0, 1, rect, angle); }

int CLQDIMObjectText::GetControlHandlePoint(int index, LQPointF& point, LQPointF*)
{
    if (!IsCreatingComplete() || index != 0)
        return 0;
    point = m_points[1];
    return 1;
}

void CLQDIMObjectText::MoveControlHandleOffset(int index, LQPointF offset)
{
    LQPointF moved;
    if (!MovedHandle(index, offset, moved))
        return;
    m_points[1] = moved;
    const float a = GetLineAngle(m_points[0], moved), pa = m_data.GetPivotAngle();
    const LQPointFArray& p = m_data.GetPivotPoints();
    if (m_data.GetStyle() == LQDIM_TEXT_SIDE && p.GetSize() >= 4)
        m_data.SetAngle(LQF_SameTurn(p[0], p[1], p[3]) ? a - pa + 90.0f : pa + 90.0f - a);
    else
        m_data.SetAngle(a - pa);
    // The layout adds the pivot length again, so only the part beyond it is stored.
    m_data.SetLength(GetDistance(m_points[0], moved) - m_data.GetPivotLength());
    PrepareDrawPath();
}

CLQGraphicObjectBase* CLQDIMObjectText::GetClone() { return CloneAs<CLQDIMObjectText>(); }
