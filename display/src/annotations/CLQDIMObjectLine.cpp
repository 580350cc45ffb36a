/*
 * Lays out and draws a label: an arrow from a bend to an anchor on the measured shape, and a short
 * line from the bend that carries the text. CalculateDIMPos fills m_points with anchor, bend and
 * text line end, in that order, and the drawing, text and handle methods rely on these indexes. A
 * drag changes the bend in place and stores the matching angle and length in m_data, so that the
 * next layout gives the same bend.
 */
#include <lqdisplay/CLQDIMObjectLine.h>

#include "LQDIMLayout.h"

#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryObject.h>
#include <lqmath/Geometry2D.h>

CLQDIMObjectLine::CLQDIMObjectLine()
{
    CLQDIMObjectLine::Initialize();
    SetShape(LQGUID_DIM_LINE);
}

CLQDIMObjectLine::CLQDIMObjectLine(CLQDIMObjectLine& other) : CLQDIMObjectBase()
{
    CLQDIMObjectLine::Initialize();
    SetShape(LQGUID_DIM_LINE);
    CLQDIMObjectBase::operator=(static_cast<CLQGraphicObjectBase&>(other));
}

CLQDIMObjectLine::CLQDIMObjectLine(CLQGraphicObjectManager* manager) : CLQDIMObjectBase(manager)
{
    CLQDIMObjectLine::Initialize();
    SetShape(LQGUID_DIM_LINE);
}

int CLQDIMObjectLine::Initialize()
{
    CLQDIMObjectBase::Initialize();
    m_handleCount = 1;
    return 1;
}

void CLQDIMObjectLine::SetDIMData(CLQDIMBaseData& data) { ApplyDIMData(data, 1); }

// Tells the styles whose pivots are four corners from those with a single anchor. It is a range
// test, so a style inserted between these two enumerators would count as cornered too.
bool CLQDIMObjectLine::cornered() const
{
    const LQDIMStyle style = m_data.GetStyle();
    return style >= LQDIM_LABEL_CENTER && style <= LQDIM_LABEL_FOCUS2;
}

void CLQDIMObjectLine::CalculateDIMPos()
{
    m_points.RemoveAll();
    const LQPointFArray& p = m_data.GetPivotPoints();
    const LQDIMStyle style = m_data.GetStyle();
    LQPointF anchor;
    switch (style) {
    case LQDIM_LABEL_POINT:
    case LQDIM_LABEL_LINE:
        if (p.GetSize() < 1)
            return;
        anchor = p[0];
        break;
    case LQDIM_LABEL_CENTER:
    case LQDIM_LABEL_FOURTH_SIDE:
    case LQDIM_LABEL_FIRST_SIDE:
    case LQDIM_LABEL_FOCUS1:
    case LQDIM_LABEL_FOCUS2: {
        if (p.GetSize() < 4)
            return;
        if (style == LQDIM_LABEL_FOURTH_SIDE) {
            anchor = GetMiddlePoint(p[0], p[3]);
            // The pivot angle follows the side the label belongs to: corners 0 and 3 here, corners
            // 0 and 1 for the other cornered styles.
            m_data.SetPivotAngle(GetLineAngle(p[0], p[3]));
            break;
        }
        m_data.SetPivotAngle(GetLineAngle(p[0], p[1]));
        if (style == LQDIM_LABEL_CENTER) {
            anchor = GetMiddlePoint(p[0], p[2]);
        } else if (style == LQDIM_LABEL_FIRST_SIDE) {
            anchor = GetMiddlePoint(p[0], p[1]);
        } else {
            LQPointF f1, f2;
            // The corners frame the ellipse, so half of each side is a semi-axis: sides of 100 and
            // 60 give 50 and 30.
            CLQGeometryObject::GetEllipseFocusPoints(
                GetMiddlePoint(p[0], p[2]), GetDistance(p[0], p[1]) / 2.0f, GetDistance(p[0], p[3]) / 2.0f,
                m_data.GetPivotAngle(), f1, f2);
            anchor = style == LQDIM_LABEL_FOCUS1 ? f1 : f2;
        }
        break;
    }
    default:
        return;
    }
    const float pa = m_data.GetPivotAngle(), angle = m_data.GetAngle();
    // The cornered test has to come first, because the other styles may have just one pivot and
    // p[1] and p[3] must not be read for them.
    const float d = !cornered() || LQF_SameTurn(p[0], p[1], p[3]) ? pa + angle : pa - angle;
    const float l = m_data.GetPivotLength() + m_data.GetLength().Width;
    const LQPointF end = LQF_Along(anchor, l, d);
    m_points.Add(anchor);
    m_points.Add(end);
    m_points.Add(CLQDIMBaseData::GetDIMPoint(anchor, end));
}

void CLQDIMObjectLine::PrepareDrawPath()
{
    ResetParts();
    LQPointFArray s;
    if (ScaledPoints(s, 3)) {
        AddLinePart(s[2], s[1]);
        AddLinePart(s[1], s[0], LQAS_END_ARROW);
        if (m_data.IsPivotShow())
            AddCrossHairPart(s[0]);
    }
    CLQDIMObjectBase::PrepareDrawPath();
}

int CLQDIMObjectLine::CalculateDIMInfo(LQRectF& rect, float& angle) { return PlaceText(1, 2, rect, angle); }

int CLQDIMObjectLine::GetControlHandlePoint(int index, LQPointF& point, LQPointF*)
{
    if (!IsCreatingComplete() || index != 0)
        return 0;
    point = m_points[1];
    return 1;
}

void CLQDIMObjectLine::MoveControlHandleOffset(int index, LQPointF offset)
{
    LQPointF moved;
    if (!MovedHandle(index, offset, moved))
        return;
    m_points[1] = moved;
    const LQDIMStyle style = m_data.GetStyle();
    const LQPointFArray& p = m_data.GetPivotPoints();
    const float a = GetLineAngle(m_points[0], moved), pa = m_data.GetPivotAngle();
    bool known = true;
    if (style == LQDIM_LABEL_POINT || style == LQDIM_LABEL_LINE)
        m_data.SetAngle(a - pa);
    else if (cornered() && p.GetSize() >= 4)
        m_data.SetAngle(LQF_SameTurn(p[0], p[1], p[3]) ? a - pa : pa - a);
    else
        known = false;
    if (known) {
        m_points[2] = CLQDIMBaseData::GetDIMPoint(m_points[0], moved);
        // CalculateDIMPos adds the pivot length back, so it is taken off here; a bend closer than
        // the pivot length gives a negative length.
        m_data.SetLength(GetDistance(m_points[0], moved) - m_data.GetPivotLength());
    }
    PrepareDrawPath();
}

CLQGraphicObjectBase* CLQDIMObjectLine::GetClone() { return CloneAs<CLQDIMObjectLine>(); }
