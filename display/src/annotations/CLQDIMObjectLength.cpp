/*
 * Lays out and draws a dimension between two measured points: two extension lines, a line with an
 * arrow at each end, and a text. CalculateDIMPos turns the pivots, angle and length in m_data into
 * ten entries of m_points, and the other methods read these by fixed index, so the order of the
 * entries is a contract. A drag runs the other way: it derives a new length, stores it in m_data
 * and lays everything out again.
 */
#include <lqdisplay/CLQDIMObjectLength.h>

#include "LQDIMLayout.h"

#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/Geometry2D.h>

namespace {

constexpr float kExtension = 16.0f;
constexpr float kTextGap = 8.0f;

} // namespace

CLQDIMObjectLength::CLQDIMObjectLength()
{
    CLQDIMObjectLength::Initialize();
    SetShape(LQGUID_DIM_LENGTH);
}

CLQDIMObjectLength::CLQDIMObjectLength(CLQDIMObjectLength& other) : CLQDIMObjectBase()
{
    // Defaults are set before the base assignment, so that they cannot overwrite the copied state.
    CLQDIMObjectLength::Initialize();
    SetShape(LQGUID_DIM_LENGTH);
    CLQDIMObjectBase::operator=(static_cast<CLQGraphicObjectBase&>(other));
}

CLQDIMObjectLength::CLQDIMObjectLength(CLQGraphicObjectManager* manager) : CLQDIMObjectBase(manager)
{
    CLQDIMObjectLength::Initialize();
    SetShape(LQGUID_DIM_LENGTH);
}

int CLQDIMObjectLength::Initialize()
{
    CLQDIMObjectBase::Initialize();
    m_handleCount = 2;
    m_rotatedText = true;
    return 1;
}

void CLQDIMObjectLength::SetDIMData(CLQDIMBaseData& data) { ApplyDIMData(data, 2); }

void CLQDIMObjectLength::CalculateDIMPos()
{
    // Cleared first, so a style or pivot count that is turned down below leaves no points from an
    // earlier layout.
    m_points.RemoveAll();
    const LQPointFArray& p = m_data.GetPivotPoints();
    const LQDIMStyle style = m_data.GetStyle();
    LQPointF a, b;
    float d = 0.0f;
    switch (style) {
    case LQDIM_LENGTH_ALIGNED:
    case LQDIM_LENGTH_X:
    case LQDIM_LENGTH_Y:
        if (p.GetSize() < 2)
            return;
        a = p[0], b = p[1];
        d = m_data.GetPivotAngle() + m_data.GetAngle();
        break;
    case LQDIM_LENGTH_FIRST_SIDE:
    case LQDIM_LENGTH_SECOND_SIDE: {
        if (p.GetSize() < 4)
            return;
        const bool first = style == LQDIM_LENGTH_FIRST_SIDE;
        const LQPointF c1 = p[1], c2 = p[2], c3 = p[3];
        a = first ? c3 : c1;
        b = c2;
        // The side's own direction replaces the stored pivot angle. With a pivot angle and angle
        // of 0, the first side gets d = 90 and the second -90; when LQF_SameTurn is false the two
        // swap signs, which keeps each line on its own side of mirrored corners.
        m_data.SetPivotAngle(GetLineAngle(a, b));
        const float pa = m_data.GetPivotAngle(), angle = m_data.GetAngle();
        const bool same = LQF_SameTurn(p[0], p[1], p[3]);
        if (first)
            d = same ? pa + angle + 90.0f : pa - angle - 90.0f;
        else
            d = same ? pa + angle - 90.0f : pa - angle + 90.0f;
        break;
    }
    default:
        return;
    }
    const float l = m_data.GetPivotLength() + m_data.GetLength().Width;
    const LQPointF p2 = LQF_Along(a, l, d), p3 = LQF_Along(b, l, d);
    const LQPointF m = GetMiddlePoint(p2, p3);
    for (const LQPointF& q : {a, b, p2, p3, LQF_Along(p2, kExtension, d), LQF_Along(p3, kExtension, d), m, m,
                              m, LQF_Along(m, kTextGap, d)})
        m_points.Add(q);
}

void CLQDIMObjectLength::PrepareDrawPath()
{
    ResetParts();
    LQPointFArray s;
    if (ScaledPoints(s, 10)) {
        AddLinePart(s[0], s[4]);
        AddLinePart(s[1], s[5]);
        if (m_data.IsPivotShow()) {
            AddCrossHairPart(s[0]);
            AddCrossHairPart(s[1]);
        }
        // From the middle outwards, so the arrows sit at the extension lines.
        AddLinePart(s[6], s[2], LQAS_END_ARROW);
        AddLinePart(s[7], s[3], LQAS_END_ARROW);
        m_textCenter = m_points[9];
    }
    CLQDIMObjectBase::PrepareDrawPath();
}

// Entry 8 is the middle of the dimension line, entry 9 lies kTextGap further out.
int CLQDIMObjectLength::CalculateDIMInfo(LQRectF& rect, float& angle) { return PlaceText(8, 9, rect, angle); }

int CLQDIMObjectLength::GetControlHandlePoint(int index, LQPointF& point, LQPointF*)
{
    if (!IsCreatingComplete() || index < 0 || index > 1)
        return 0;
    point = m_points[2 + index];
    return 1;
}

void CLQDIMObjectLength::MoveControlHandleOffset(int index, LQPointF offset)
{
    LQPointF moved;
    if (!MovedHandle(index, offset, moved))
        return;
    // Taken between entries 2 and 4, which are kExtension apart even when the stand-off is zero
    // and entries 0 and 2 coincide.
    const LQPointF u = LQF_UnitBetween(m_points[2 + index], m_points[4 + index]);
    // Signed, so a drag across the measured line cannot flip the annotation to the other side.
    const float length = LQF_SignedAlong(m_points[index], u, moved) - m_data.GetPivotLength();
    // A handle 30 along u with a pivot length of 10 gives 20; a handle at 5 would give -5 and the
    // drag is ignored.
    if (length < 0.0f)
        return;
    m_data.SetLength(length);
    CalculateDIMPos();
    PrepareDrawPath();
}

CLQGraphicObjectBase* CLQDIMObjectLength::GetClone() { return CloneAs<CLQDIMObjectLength>(); }
