/*
 * Keeps the data of an angle reticle: a single angle, a list of angles, the choice of degree
 * notation and a name. Initialize, assignment, comparison, Write and Read each build on the base
 * class version and then handle the fields added here, so a new field has to be considered in all
 * of them. Copying and cloning both go through the assignment that takes a base reference.
 */
#include <lqdisplay/CLQChartAngleData.h>

#include "support/LQArchiveFields.h"

CLQChartAngleData::CLQChartAngleData() { CLQChartAngleData::Initialize(); }

CLQChartAngleData::CLQChartAngleData(CLQChartAngleData& other) : CLQChartBaseData()
{
    CLQChartAngleData::Initialize();
    CLQChartAngleData::operator=(static_cast<CLQChartBaseData&>(other));
}

CLQChartAngleData::~CLQChartAngleData() = default;

// The base version sets the type to LQCT_NONE, so SetChartType has to come after it.
void CLQChartAngleData::Initialize()
{
    CLQChartBaseData::Initialize();
    SetChartType(LQCT_ANGLE);
    m_angle = CLQDMS(45, 0, 0);
    m_angles.RemoveAll();
    m_useDMS = 1;
    m_name.Empty();
}

// An index outside the list is ignored.
void CLQChartAngleData::RemoveAngle(int index)
{
    if (index >= 0 && index < m_angles.GetCount())
        m_angles.RemoveAt(index);
}

CLQChartAngleData& CLQChartAngleData::operator=(CLQChartAngleData& other)
{
    operator=(static_cast<CLQChartBaseData&>(other));
    return *this;
}

// Any record class is accepted; the angle fields are copied only when the source is an angle
// record as well.
CLQChartBaseData& CLQChartAngleData::operator=(CLQChartBaseData& other)
{
    if (this == &other)
        return *this;
    CLQChartBaseData::operator=(other);
    if (auto* o = dynamic_cast<CLQChartAngleData*>(&other)) {
        m_angle = o->m_angle;
        m_angles = o->m_angles;
        m_useDMS = o->m_useDMS;
        m_name = o->m_name;
    }
    return *this;
}

int CLQChartAngleData::operator==(CLQChartBaseData& other) const
{
    auto* o = dynamic_cast<CLQChartAngleData*>(&other);
    return o && CLQChartBaseData::operator==(other) && m_angles == o->m_angles && m_angle == o->m_angle &&
           m_useDMS == o->m_useDMS && m_name == o->m_name;
}

// The caller owns the new record.
CLQChartBaseData* CLQChartAngleData::GetClone()
{
    auto* clone = new CLQChartAngleData;
    *clone = static_cast<CLQChartBaseData&>(*this);
    return clone;
}

int CLQChartAngleData::Write(CLQArchiveElement* element)
{
    // Base Write returns 0 for a null element, so element can be used without a test below.
    if (!CLQChartBaseData::Write(element))
        return 0;
    // Read looks the child and its attributes up by these same strings; change them in both
    // places.
    if (CLQArchiveElement* e = element->AddChild("Chart Angle Data Ver.1")) {
        e->AddAttribute(CLQDataCell(m_angle), "Angle");
        e->AddAttribute(CLQDataCell(m_angles), "Angle Array");
        e->AddAttribute(CLQDataCell(m_useDMS), "Use DMS");
    }
    return 1;
}

int CLQChartAngleData::Read(CLQArchiveElement* element)
{
    CLQChartBaseData::Read(element);
    const CLQArchiveElement* e = element ? element->GetChild("Chart Angle Data Ver.1") : nullptr;
    LQF_ReadTypedAttribute(e, "Angle", LQDT_DMS, m_angle);
    LQF_ReadTypedAttribute(e, "Angle Array", LQDT_DMSARRAY, m_angles);
    LQF_ReadField(e, "Use DMS", m_useDMS);
    return 1;
}
