/*
 * Keeps the data of a reticle with one interval: a position, a spacing and a name. A new record
 * starts at position 0 with interval 1 and takes other values by assignment or from the archive.
 * Each operation lets the base class deal with type and use before or alongside the fields here.
 */
#include <lqdisplay/CLQChartIntervalData.h>

#include "support/LQArchiveFields.h"

CLQChartIntervalData::CLQChartIntervalData() { CLQChartIntervalData::Initialize(); }

CLQChartIntervalData::CLQChartIntervalData(CLQChartIntervalData& other) : CLQChartBaseData()
{
    CLQChartIntervalData::Initialize();
    CLQChartIntervalData::operator=(static_cast<CLQChartBaseData&>(other));
}

CLQChartIntervalData::~CLQChartIntervalData() = default;

void CLQChartIntervalData::Initialize()
{
    // Runs first because it sets the type to LQCT_NONE, which the next line replaces.
    CLQChartBaseData::Initialize();
    SetChartType(LQCT_INTERVAL);
    m_pos = 0.0f;
    m_interval = 1.0f;
    m_name.Empty();
}

CLQChartIntervalData& CLQChartIntervalData::operator=(CLQChartIntervalData& other)
{
    operator=(static_cast<CLQChartBaseData&>(other));
    return *this;
}

// From a record of another class only the base part is taken over; position, interval and name
// then stay as they are.
CLQChartBaseData& CLQChartIntervalData::operator=(CLQChartBaseData& other)
{
    if (this == &other)
        return *this;
    CLQChartBaseData::operator=(other);
    if (auto* o = dynamic_cast<CLQChartIntervalData*>(&other)) {
        m_pos = o->m_pos;
        m_interval = o->m_interval;
        m_name = o->m_name;
    }
    return *this;
}

// A record of another class is unequal; the floats are compared exactly, without tolerance.
int CLQChartIntervalData::operator==(CLQChartBaseData& other) const
{
    auto* o = dynamic_cast<CLQChartIntervalData*>(&other);
    return o && CLQChartBaseData::operator==(other) && m_interval == o->m_interval && m_pos == o->m_pos &&
           m_name == o->m_name;
}

CLQChartBaseData* CLQChartIntervalData::GetClone()
{
    auto* clone = new CLQChartIntervalData;
    *clone = static_cast<CLQChartBaseData&>(*this);
    return clone;
}

int CLQChartIntervalData::Write(CLQArchiveElement* element)
{
    // Also covers a null element, for which the base returns 0.
    if (!CLQChartBaseData::Write(element))
        return 0;
    if (CLQArchiveElement* e = element->AddChild("Chart Interval Data Ver.1")) {
        e->AddAttribute(CLQDataCell(m_pos), "Pos");
        e->AddAttribute(CLQDataCell(m_interval), "Interval");
    }
    return 1;
}

int CLQChartIntervalData::Read(CLQArchiveElement* element)
{
    CLQChartBaseData::Read(element);
    // Without an element or the child, e is null and is handed to the helpers as such; the result
    // is still 1.
    const CLQArchiveElement* e = element ? element->GetChild("Chart Interval Data Ver.1") : nullptr;
    LQF_ReadField(e, "Pos", m_pos);
    LQF_ReadField(e, "Interval", m_interval);
    return 1;
}
