#include <lqhardnessmanager/CLQHardnessStageConfig.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQArchiveFields.h>

void CLQHardnessStageConfig::SetActiveAxis(LQHardnessAxisType type)
{
    if (m_axes.IsAxis(type))
        m_nActiveAxis = type;
}

CLQHardnessStageAxis* CLQHardnessStageConfig::GetAxis(LQHardnessAxisType type)
{
    return m_axes.Get(type, m_nActiveAxis);
}

const CLQHardnessStageAxis* CLQHardnessStageConfig::GetAxis(LQHardnessAxisType type) const
{
    return m_axes.Get(type, m_nActiveAxis);
}

void CLQHardnessStageConfig::SetAliveAxis(int x, int y, int z, int t) { m_axes.SetAlive(x, y, z, t); }

int CLQHardnessStageConfig::Read(const CLQArchiveElement* e)
{
    if (!e)
        return 0;
    using LQArchiveFields::Read;
    using LQArchiveFields::ReadEnum;
    ReadEnum(e, "Active Axis", m_nActiveAxis, LQHAXIS_X, LQHARDNESS_AXIS_COUNT - 1);
    ReadEnum(e, "Input Format", m_nInputFormat, LQCU_PIXEL, LQCU_MILE);
    ReadEnum(e, "Output Format", m_nOutputFormat, LQCU_PIXEL, LQCU_MILE);
    Read(e, "Input Format Auto", m_nInputFormatAuto);
    Read(e, "Output Format Same", m_nOutputFormatSame);
    Read(e, "Output Decimal Size", m_nOutputDecimalSize);
    Read(e, "Output Decimal Size - Load", m_nOutputDecimalSizeLoad);
    Read(e, "Output Decimal Size - HardnessValue", m_nOutputDecimalSizeHardness);
    Read(e, "Output Decimal Size - ConvertValue", m_nOutputDecimalSizeConvert);
    m_axes.Read(e);
    return 1;
}

int CLQHardnessStageConfig::Write(CLQArchiveElement* e) const
{
    if (!e)
        return 0;
    using LQArchiveFields::Write;
    Write(e, "Active Axis", static_cast<std::int32_t>(m_nActiveAxis));
    Write(e, "Input Format", static_cast<std::int32_t>(m_nInputFormat));
    Write(e, "Output Format", static_cast<std::int32_t>(m_nOutputFormat));
    Write(e, "Input Format Auto", static_cast<std::int32_t>(m_nInputFormatAuto));
    Write(e, "Output Format Same", static_cast<std::int32_t>(m_nOutputFormatSame));
    Write(e, "Output Decimal Size", static_cast<std::int32_t>(m_nOutputDecimalSize));
    Write(e, "Output Decimal Size - Load", static_cast<std::int32_t>(m_nOutputDecimalSizeLoad));
    Write(e, "Output Decimal Size - HardnessValue", static_cast<std::int32_t>(m_nOutputDecimalSizeHardness));
    Write(e, "Output Decimal Size - ConvertValue", static_cast<std::int32_t>(m_nOutputDecimalSizeConvert));
    return m_axes.Write(e);
}
