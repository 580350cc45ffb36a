/*
 * Holds the record behind a dimension annotation: style, two-part length, angle, text lines and
 * the pivot data taken from the measured shape. Separate setters replace the user's part and the
 * pivot part, so one can be refreshed without losing the other. Read and Write map the record to
 * named archive attributes and must keep the same names.
 */
#include <lqdisplay/CLQDIMBaseData.h>

#include "support/LQArchiveFields.h"

#include <lqdata/CLQArchiveAttribute.h>
#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/LQTypedAttribute.h>

#include <lqbase/CLQString.h>

namespace {

constexpr float kLandingDistance = 16.0f;

} // namespace

CLQDIMBaseData::CLQDIMBaseData(LQDIMStyle style, float length, float angle) { SetData(style, length, angle); }

CLQDIMBaseData::CLQDIMBaseData(LQDIMStyle style, LQSizeF length, float angle)
{
    SetData(style, length, angle);
}

CLQDIMBaseData::CLQDIMBaseData(const CLQDIMBaseData& other) { *this = other; }

CLQDIMBaseData& CLQDIMBaseData::operator=(const CLQDIMBaseData& other)
{
    if (this == &other)
        return *this;
    m_style = other.m_style;
    m_length = other.m_length;
    m_angle = other.m_angle;
    m_infos = other.m_infos;
    m_pivotPoints.Copy(other.m_pivotPoints);
    m_pivotLength = other.m_pivotLength;
    m_pivotAngle = other.m_pivotAngle;
    m_pivotShow = other.m_pivotShow;
    return *this;
}

void CLQDIMBaseData::SetData(LQDIMStyle style, float length, float angle)
{
    // The single length becomes Width and Height is set to 0; texts and pivot data are left alone.
    SetData(style, LQSizeF(length, 0.0f), angle);
}

void CLQDIMBaseData::SetData(LQDIMStyle style, LQSizeF length, float angle)
{
    m_style = style;
    m_length = length;
    m_angle = angle;
}

void CLQDIMBaseData::SetData(CLQDIMBaseData& other) { SetData(other.m_style, other.m_length, other.m_angle); }

CString CLQDIMBaseData::GetInfoString() const
{
    CString text;
    // Each line gets a newline, the last one too: "A" and "B" give "A\nB\n", while an empty list
    // gives an empty string.
    for (INT_PTR i = 0; i < m_infos.GetSize(); ++i)
        text += m_infos[i] + "\n";
    return text;
}

void CLQDIMBaseData::SetPivotData(LQPointFArray& points, float length, float angle)
{
    m_pivotPoints.Copy(points);
    m_pivotLength = length;
    m_pivotAngle = angle;
}

void CLQDIMBaseData::SetPivotData(CLQDIMBaseData& other)
{
    SetPivotData(other.m_pivotPoints, other.m_pivotLength, other.m_pivotAngle);
}

// Carries the line from a to b on by kLandingDistance, sideways unless both share an X. From (0,0)
// to (10,5) the result is (26,5); from (3,0) to (3,9) it is (3,25). If a equals b, the result has
// the smaller Y, b.Y - 16.
LQPointF CLQDIMBaseData::GetDIMPoint(LQPointF a, LQPointF b)
{
    if (a.X != b.X)
        return LQPointF(a.X < b.X ? b.X + kLandingDistance : b.X - kLandingDistance, b.Y);
    return LQPointF(b.X, a.Y < b.Y ? b.Y + kLandingDistance : b.Y - kLandingDistance);
}

int CLQDIMBaseData::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    // Starting from m_style keeps the current style if the read leaves the variable untouched.
    int style = m_style;
    LQF_ReadField(element, "DIM Style", style);
    m_style = static_cast<LQDIMStyle>(style);
    LQF_ReadTypedAttribute(element, "DIM Length", LQDT_LQSIZEF, m_length);
    LQF_ReadField(element, "DIM Angle", m_angle);
    LQF_ReadTypedAttribute(element, "DIM Pivot Points", LQDT_LQPOINTFARRAY, m_pivotPoints);
    LQF_ReadField(element, "DIM Pivot Length", m_pivotLength);
    LQF_ReadField(element, "DIM Pivot Angle", m_pivotAngle);
    LQF_ReadField(element, "DIM Pivot Show", m_pivotShow);
    if (const CLQArchiveElement* infos = element->GetChild("DIM Infos")) {
        // Cleared inside the branch, so an element without this child keeps the present texts.
        m_infos.RemoveAll();
        for (int i = 0; i < infos->GetAttributeCount(); ++i) {
            CString line;
            // A null attribute still adds an empty line, so later texts keep their positions.
            if (const CLQArchiveAttribute* a = infos->GetAttribute(i))
                a->GetData().GetData(line);
            m_infos.Add(line);
        }
    }
    return 1;
}

int CLQDIMBaseData::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    element->AddAttribute(CLQDataCell(static_cast<int>(m_style)), "DIM Style");
    element->AddAttribute(CLQDataCell(m_length), "DIM Length");
    element->AddAttribute(CLQDataCell(m_angle), "DIM Angle");
    element->AddAttribute(CLQDataCell(m_pivotPoints), "DIM Pivot Points");
    element->AddAttribute(CLQDataCell(m_pivotLength), "DIM Pivot Length");
    element->AddAttribute(CLQDataCell(m_pivotAngle), "DIM Pivot Angle");
    element->AddAttribute(CLQDataCell(m_pivotShow), "DIM Pivot Show");
    // The index becomes the attribute's name, but Read goes by position and ignores it.
    if (CLQArchiveElement* infos = element->AddChild("DIM Infos"))
        for (INT_PTR i = 0; i < m_infos.GetSize(); ++i)
            infos->AddAttribute(CLQDataCell(m_infos[i]), CLQString::IntToString(static_cast<int>(i)));
    return 1;
}
