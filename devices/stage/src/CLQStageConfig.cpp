#include <lqstagemanager/CLQStageConfig.h>

#include <lqbase/CLQString.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQArchiveFields.h>

CLQStageConfig::CLQStageConfig() : m_nInputFormat(LQCU_MM), m_nOutputFormat(LQCU_MM)
{
    for (int i = 0; i < LQSTAGE_AXIS_COUNT; ++i)
        m_axes[i].SetAxisType(static_cast<LQSAxisType>(i));
}

void CLQStageConfig::SetActiveAxis(LQSAxisType type)
{
    if (type >= LQSAXIS_X && type < LQSTAGE_AXIS_COUNT)
        m_nActiveAxis = type;
}

CLQStageAxis* CLQStageConfig::GetAxis(LQSAxisType type)
{
    return const_cast<CLQStageAxis*>(static_cast<const CLQStageConfig*>(this)->GetAxis(type));
}

const CLQStageAxis* CLQStageConfig::GetAxis(LQSAxisType type) const
{
    if (type == LQSAXIS_ACTIVE)
        type = m_nActiveAxis;
    if (type < LQSAXIS_X || type >= LQSTAGE_AXIS_COUNT)
        return nullptr;
    return &m_axes[type];
}

void CLQStageConfig::SetAliveAxis(int x, int y, int z, int t)
{
    m_axes[LQSAXIS_X].SetAlive(x);
    m_axes[LQSAXIS_Y].SetAlive(y);
    m_axes[LQSAXIS_Z].SetAlive(z);
    m_axes[LQSAXIS_T].SetAlive(t);
}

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
    if (const CLQArchiveElement* axes = e->GetChild("Axises")) {
        for (int i = 0; i < LQSTAGE_AXIS_COUNT; ++i)
            m_axes[i].Read(axes->GetChild(CLQString::IntToString(i)));
    }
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
    CLQArchiveElement* axes = e->AddChild("Axises");
    if (!axes)
        return 0;
    for (int i = 0; i < LQSTAGE_AXIS_COUNT; ++i)
        if (!m_axes[i].Write(axes->AddChild(CLQString::IntToString(i))))
            return 0;
    return 1;
}
