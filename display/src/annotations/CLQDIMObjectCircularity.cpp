/*
 * Draws a circularity dimension: one or two circles around a centre, with an arrowed line along
 * the chosen direction and a text at its outer landing. Radii are stored as signed offsets from
 * the pivot length, which acts as the reference radius. CalculateDIMPos turns the record into four
 * points, and drawing and dragging rely on their order. A drag writes offset and angle back to the
 * record and rebuilds everything from there.
 */
#include <lqdisplay/CLQDIMObjectCircularity.h>

#include "LQDIMLayout.h"

#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/Geometry2D.h>

#include <cmath>

CLQDIMObjectCircularity::CLQDIMObjectCircularity()
{
    CLQDIMObjectCircularity::Initialize();
    SetShape(LQGUID_DIM_CIRCULARITY);
}

CLQDIMObjectCircularity::CLQDIMObjectCircularity(CLQDIMObjectCircularity& other) : CLQDIMObjectBase()
{
    CLQDIMObjectCircularity::Initialize();
    SetShape(LQGUID_DIM_CIRCULARITY);
    CLQDIMObjectBase::operator=(static_cast<CLQGraphicObjectBase&>(other));
}

CLQDIMObjectCircularity::CLQDIMObjectCircularity(CLQGraphicObjectManager* manager) : CLQDIMObjectBase(manager)
{
    CLQDIMObjectCircularity::Initialize();
    SetShape(LQGUID_DIM_CIRCULARITY);
}

int CLQDIMObjectCircularity::Initialize()
{
    CLQDIMObjectBase::Initialize();
    m_handleCount = 1;
    m_boundByParts = true;
    return 1;
}

void CLQDIMObjectCircularity::SetDIMData(CLQDIMBaseData& data) { ApplyDIMData(data, 1); }

void CLQDIMObjectCircularity::CalculateDIMPos()
{
    m_points.RemoveAll();
    const LQDIMStyle style = m_data.GetStyle();
    // The range test depends on the circularity styles being consecutive in the enum.
    if (style < LQDIM_CIRCULARITY || style > LQDIM_CIRCULARITY_INNER || m_data.GetPivotPoints().GetSize() < 1)
        return;
    const LQPointF p0 = m_data.GetPivotPoints()[0];
    const float d = m_data.GetPivotAngle() + m_data.GetAngle(), pl = m_data.GetPivotLength();
    const LQSizeF length = m_data.GetLength();
    LQPointF p1, p2;
    // Here Height and Width are the offsets of two circles. With pivot length 50, Height -4 and
    // Width 6, p1 lies at 46 and p2 at 46 + 10 = 56, and both get a handle. The other styles
    // measure from the reference radius itself to p2.
    if (style == LQDIM_CIRCULARITY) {
        m_handleCount = 2;
        p1 = LQF_Along(p0, pl + length.Height, d);
        p2 = LQF_Along(p1, length.Width - length.Height, d);
    } else {
        p1 = LQF_Along(p0, pl, d);
        p2 = LQF_Along(p1, length.Width, d);
    }
    m_points.Add(p0);
    m_points.Add(p1);
    m_points.Add(p2);
    m_points.Add(CLQDIMBaseData::GetDIMPoint(p1, p2));
}

void CLQDIMObjectCircularity::PrepareDrawPath()
{
    ResetParts();
    LQPointFArray s;
    if (ScaledPoints(s, 4)) {
        const float scale = GetDisplayScale();
        const float pl = m_data.GetPivotLength();
        const LQSizeF length = m_data.GetLength();
        // An offset below minus the pivot length makes the sum negative: 10 - 14 gives -4, drawn
        // with radius 4.
        auto circle = [&](float radius) { AddCirclePart(s[0], std::abs(radius) * scale); };
        circle(pl + length.Width);
        if (m_data.GetStyle() == LQDIM_CIRCULARITY)
            circle(pl + length.Height);
        // The line runs towards point 1, so a single end arrow sits on the reference radius.
        AddLinePart(s[2], s[1],
                    m_data.GetStyle() == LQDIM_CIRCULARITY
                        ? static_cast<LQArrowStyle>(LQAS_START_ARROW | LQAS_END_ARROW)
                        : LQAS_END_ARROW);
    }
    CLQDIMObjectBase::PrepareDrawPath();
}

int CLQDIMObjectCircularity::CalculateDIMInfo(LQRectF& rect, float& angle)
{
    return PlaceText(2, 3, rect, angle);
}

int CLQDIMObjectCircularity::GetControlHandlePoint(int index, LQPointF& point, LQPointF*)
{
    if (!IsCreatingComplete() || index < 0 || index >= GetControlHandleCount() || index > 1)
        return 0;
    // With two circles, handle 0 belongs to Height and handle 1 to Width; otherwise the handle is
    // the end set by Width.
    point = m_data.GetStyle() == LQDIM_CIRCULARITY ? m_points[1 + index] : m_points[2];
    return 1;
}

void CLQDIMObjectCircularity::MoveControlHandleOffset(int index, LQPointF offset)
{
    LQPointF moved;
    if (!MovedHandle(index, offset, moved))
        return;
    float p = 0.0f;
    const LQPointF centre = m_points[0];
    if (!GetPolarAngle(centre, moved, p))
        return;
    const LQDIMStyle style = m_data.GetStyle();
    const bool inside = GetDistance(centre, moved) < m_data.GetPivotLength();
    const bool inner = style == LQDIM_CIRCULARITY ? index == 0 : style == LQDIM_CIRCULARITY_INNER;
    // A handle may not cross the reference radius. At 50, the inner one dragged to 47 stores -3,
    // while 53 is refused. Exactly 50 counts as outside.
    if (inside != inner)
        return;
    const float offsetFromPivot = GetDistance(centre, moved) - m_data.GetPivotLength();
    // Starting from the present size keeps the offset that isn't being dragged.
    LQSizeF length = m_data.GetLength();
    if (style == LQDIM_CIRCULARITY && inner)
        length.Height = offsetFromPivot;
    else
        length.Width = offsetFromPivot;
    m_data.SetLength(length);
    // CalculateDIMPos adds the pivot angle again, so it is taken off here: 120 with a pivot angle
    // of 30 stores 90.
    m_data.SetAngle(p - m_data.GetPivotAngle());
    CalculateDIMPos();
    PrepareDrawPath();
}

CLQGraphicObjectBase* CLQDIMObjectCircularity::GetClone() { return CloneAs<CLQDIMObjectCircularity>(); }
