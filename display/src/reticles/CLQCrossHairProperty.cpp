/*
 * Holds the centre offset, shape and diagonal angle of a cross hair, with defaults, comparison,
 * cloning and storage. Write puts the values into a child element and Read looks for the same
 * names, so the two must change together.
 */
#include <lqdisplay/CLQCrossHairProperty.h>

#include "support/LQArchiveFields.h"

void CLQCrossHairProperty::Initialize()
{
    m_centerOffset = LQPointF(0.0f, 0.0f);
    m_shape = LQCROSSHAIR_SHAPE_DEFAULT;
    m_diagonalAngle = 45;
}

const CLQCrossHairProperty& CLQCrossHairProperty::operator=(const CLQCrossHairProperty& other)
{
    if (this != &other) {
        RemoveAll();
        m_centerOffset = other.m_centerOffset;
        m_shape = other.m_shape;
        m_diagonalAngle = other.m_diagonalAngle;
    }
    return *this;
}

// Floats are compared exactly, so offsets that differ by a rounding error count as different.
int CLQCrossHairProperty::operator==(const CLQCrossHairProperty& o) const
{
    return m_centerOffset.X == o.m_centerOffset.X && m_centerOffset.Y == o.m_centerOffset.Y &&
           m_shape == o.m_shape && m_diagonalAngle == o.m_diagonalAngle;
}

// The caller owns the returned object.
CLQCrossHairProperty* CLQCrossHairProperty::GetClone()
{
    auto* clone = new CLQCrossHairProperty;
    *clone = *this;
    return clone;
}

int CLQCrossHairProperty::Write(CLQArchiveElement* element)
{
    CLQArchiveElement* e = element ? element->AddChild("CrossHair Property") : nullptr;
    if (!e)
        return 0;
    e->AddAttribute(CLQDataCell(m_centerOffset), "Offset");
    e->AddAttribute(CLQDataCell(static_cast<int>(m_shape)), "Shape");
    e->AddAttribute(CLQDataCell(m_diagonalAngle), "Angle");
    return 1;
}

int CLQCrossHairProperty::Read(CLQArchiveElement* element)
{
    const CLQArchiveElement* e = element ? element->GetChild("CrossHair Property") : nullptr;
    // A missing element or child is no error: the current values stay and the call still reports
    // success.
    if (!e)
        return 1;
    LQF_ReadTypedAttribute(e, "Offset", LQDT_LQPOINTF, m_centerOffset);
    // Read through an int because the field is an enum, starting from the present shape.
    int shape = m_shape;
    LQF_ReadField(e, "Shape", shape);
    m_shape = static_cast<LQCrossHairShape>(shape);
    LQF_ReadField(e, "Angle", m_diagonalAngle);
    return 1;
}
