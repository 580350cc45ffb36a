/*
 * Keeps the data of a reticle with separate horizontal and vertical intervals: positions, spacings
 * and names, each as a width and height pair. The pairs are stored as sizes, so one archive
 * attribute holds both directions. Type and use are left to the base class, whose methods are
 * called from the ones here.
 */
#include <lqdisplay/CLQChartIntervalsData.h>

#include "support/LQArchiveFields.h"

CLQChartIntervalsData::CLQChartIntervalsData() { CLQChartIntervalsData::Initialize(); }

CLQChartIntervalsData::CLQChartIntervalsData(CLQChartIntervalsData& other) : CLQChartBaseData()
{
    CLQChartIntervalsData::Initialize();
    CLQChartIntervalsData::operator=(static_cast<CLQChartBaseData&>(other));
}

CLQChartIntervalsData::~CLQChartIntervalsData() = default;

// Defaults are position 0 and interval 1 in both directions; the type is set after the base call,
// which clears it.
void CLQChartIntervalsData::Initialize()
{
    CLQChartBaseData::Initialize();
    SetChartType(LQCT_INTERVALS);
    m_poses = LQSizeF(0.0f, 0.0f);
    m_intervals = LQSizeF(1.0f, 1.0f);
    m_widthName.Empty();
    m_heightName.Empty();
}

CLQChartIntervalsData& CLQChartIntervalsData::operator=(CLQChartIntervalsData& other)
{
    operator=(static_cast<CLQChartBaseData&>(other));
    return *this;
}

// The self test matters because the base assignment calls RemoveAll on the target before copying.
CLQChartBaseData& CLQChartIntervalsData::operator=(CLQChartBaseData& other)
{
    if (this == &other)
        return *this;
    CLQChartBaseData::operator=(other);
    if (auto* o = dynamic_cast<CLQChartIntervalsData*>(&other)) {
        m_poses = o->m_poses;
        m_intervals = o->m_intervals;
        m_widthName = o->m_widthName;
        m_heightName = o->m_heightName;
    }
    return *this;
}

// Width and height are compared one by one and exactly, so a difference in one direction is enough
// to make the records unequal.
int CLQChartIntervalsData::operator==(CLQChartBaseData& other) const
{
    auto* o = dynamic_cast<CLQChartIntervalsData*>(&other);
    return o && CLQChartBaseData::operator==(other) && m_poses.Width == o->m_poses.Width &&
           m_poses.Height == o->m_poses.Height && m_intervals.Width == o->m_intervals.Width &&
           m_intervals.Height == o->m_intervals.Height && m_widthName == o->m_widthName &&
           m_heightName == o->m_heightName;
}

// Returns a new record of the same class, which the caller has to delete.
CLQChartBaseData* CLQChartIntervalsData::GetClone()
{
    auto* clone = new CLQChartIntervalsData;
    *clone = static_cast<CLQChartBaseData&>(*this);
    return clone;
}

int CLQChartIntervalsData::Write(CLQArchiveElement* element)
{
    if (!CLQChartBaseData::Write(element))
        return 0;
    if (CLQArchiveElement* e = element->AddChild("Chart Intervals Data Ver.1")) {
        e->AddAttribute(CLQDataCell(m_poses), "Poses");
        e->AddAttribute(CLQDataCell(m_intervals), "Intervals");
    }
    return 1;
}

int CLQChartIntervalsData::Read(CLQArchiveElement* element)
{
    CLQChartBaseData::Read(element);
    const CLQArchiveElement* e = element ? element->GetChild("Chart Intervals Data Ver.1") : nullptr;
    // The type code names the stored form of the attribute and has to match the LQSizeF that Write
    // puts into the cell.
    LQF_ReadTypedAttribute(e, "Poses", LQDT_LQSIZEF, m_poses);
    LQF_ReadTypedAttribute(e, "Intervals", LQDT_LQSIZEF, m_intervals);
    return 1;
}
