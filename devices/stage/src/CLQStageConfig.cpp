#include <lqstagemanager/CLQStageConfig.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQArchiveFields.h>

CLQStageConfig::CLQStageConfig() : m_nInputFormat(LQCU_MM), m_nOutputFormat(LQCU_MM) {}

void CLQStageConfig::SetActiveAxis(LQSAxisType type)
{
    if (m_axes.IsAxis(type))
        m_nActiveAxis = type;
}

CLQStageAxis* CLQStageConfig::GetAxis(LQSAxisType type) { return m_axes.Get(type, m_nActiveAxis); }

const CLQStageAxis* CLQStageConfig::GetAxis(LQSAxisType type) const
{
    return m_axes.Get(type, m_nActiveAxis);
}

void CLQStageConfig::SetAliveAxis(int x, int y, int z, int t) { m_axes.SetAlive(x, y, z, t); }

int CLQStageConfig::Read(const CLQArchiveElement* e)
{
    if (!e)
        return 0;
    using LQArchiveFields::Read;
    using LQArchiveFields::ReadEnum;
    Read(e, "Config Name", m_strName);
    ReadEnum(e, "Active Axis", m_nActiveAxis, LQSAXIS_X, LQSTAGE_AXIS_COUNT - 1);
    ReadEnum(e, "Input Format", m_nInputFormat, LQCU_PIXEL, LQCU_MILE);
    ReadEnum(e, "Output Format", m_nOutputFormat, LQCU_PIXEL, LQCU_MILE);
    Read(e, "Input Format Auto", m_nInputFormatAuto);
    Read(e, "Output Format Same", m_nOutputFormatSame);
    Read(e, "Output Decimal Size", m_nOutputDecimalSize);
    m_axes.Read(e);
    return 1;
}

int CLQStageConfig::Write(CLQArchiveElement* e) const
{
    if (!e)
        return 0;
    using LQArchiveFields::Write;
    Write(e, "Config Name", m_strName);
    Write(e, "Active Axis", static_cast<std::int32_t>(m_nActiveAxis));
    Write(e, "Input Format", static_cast<std::int32_t>(m_nInputFormat));
    Write(e, "Output Format", static_cast<std::int32_t>(m_nOutputFormat));
    Write(e, "Input Format Auto", static_cast<std::int32_t>(m_nInputFormatAuto));
    Write(e, "Output Format Same", static_cast<std::int32_t>(m_nOutputFormatSame));
    Write(e, "Output Decimal Size", static_cast<std::int32_t>(m_nOutputDecimalSize));
    return m_axes.Write(e);
}
