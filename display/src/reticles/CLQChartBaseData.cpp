/*
 * Carries the two values common to chart records, the type and the use, and stores them in a
 * header child of the archive element. The derived records call these methods first and then add
 * their own fields.
 */
#include <lqdisplay/CLQChartBaseData.h>

#include "support/LQArchiveFields.h"

#include <typeinfo>

CLQChartBaseData::CLQChartBaseData() { CLQChartBaseData::Initialize(); }

CLQChartBaseData::CLQChartBaseData(CLQChartBaseData& other)
{
    CLQChartBaseData::Initialize();
    CLQChartBaseData::operator=(other);
}

CLQChartBaseData::~CLQChartBaseData() = default;

void CLQChartBaseData::Initialize()
{
    m_type = LQCT_NONE;
    m_use = LQCU_UNIFORM;
}

int CLQChartBaseData::Read(CLQArchiveElement* element)
{
    const CLQArchiveElement* e = element ? element->GetChild("Chart Data Ver.1") : nullptr;
    if (!e)
        return 1;
    // The helper fills an int, so the enum goes through value and is assigned only when the read
    // succeeds.
    int value = m_type;
    // A record's class fixes its type: only the plain header learns the type from the file, so a
    // damaged file cannot give an interval record the type of an angle record.
    if (LQF_ReadTypedAttribute(e, "Style", LQDT_INT, value) && typeid(*this) == typeid(CLQChartBaseData))
        m_type = static_cast<LQChartType>(value);
    value = m_use;
    if (LQF_ReadTypedAttribute(e, "Use", LQDT_INT, value))
        m_use = static_cast<LQChartUse>(value);
    return 1;
}

// A 0 here, for a null element or a header that could not be added, makes the derived Write stop
// before its own child.
int CLQChartBaseData::Write(CLQArchiveElement* element)
{
    CLQArchiveElement* e = element ? element->AddChild("Chart Data Ver.1") : nullptr;
    if (!e)
        return 0;
    e->AddAttribute(CLQDataCell(static_cast<int>(m_type)), "Style");
    e->AddAttribute(CLQDataCell(static_cast<int>(m_use)), "Use");
    return 1;
}

CLQChartBaseData& CLQChartBaseData::operator=(CLQChartBaseData& other)
{
    if (this == &other)
        return *this;
    RemoveAll();
    m_type = other.m_type;
    m_use = other.m_use;
    return *this;
}

// Compares only the header; derived records test the class of the other record and their own
// fields themselves.
int CLQChartBaseData::operator==(CLQChartBaseData& other) const
{
    return m_type == other.m_type && m_use == other.m_use;
}

CLQChartBaseData* CLQChartBaseData::GetClone()
{
    auto* clone = new CLQChartBaseData;
    *clone = *this;
    return clone;
}
