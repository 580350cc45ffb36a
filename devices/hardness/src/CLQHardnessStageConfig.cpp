#include <lqhardnessmanager/CLQHardnessStageConfig.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQArchiveFields.h>

CLQHardnessStageConfig::CLQHardnessStageConfig() : LQAxisConfig(2) {}

int CLQHardnessStageConfig::Read(const CLQArchiveElement* e)
{
    if (!e)
        return 0;
    using LQArchiveFields::Read;
    ReadUnits(e);
    Read(e, "Output Decimal Size - Load", m_nOutputDecimalSizeLoad);
    Read(e, "Output Decimal Size - HardnessValue", m_nOutputDecimalSizeHardness);
    Read(e, "Output Decimal Size - ConvertValue", m_nOutputDecimalSizeConvert);
    ReadAxes(e);
    return 1;
}

int CLQHardnessStageConfig::Write(CLQArchiveElement* e) const
{
    if (!e)
        return 0;
    using LQArchiveFields::Write;
    WriteUnits(e);
    Write(e, "Output Decimal Size - Load", static_cast<std::int32_t>(m_nOutputDecimalSizeLoad));
    Write(e, "Output Decimal Size - HardnessValue", static_cast<std::int32_t>(m_nOutputDecimalSizeHardness));
    Write(e, "Output Decimal Size - ConvertValue", static_cast<std::int32_t>(m_nOutputDecimalSizeConvert));
    return WriteAxes(e);
}
