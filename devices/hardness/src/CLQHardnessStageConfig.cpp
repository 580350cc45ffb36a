#include <lqhardnessmanager/CLQHardnessStageConfig.h>

#include <lqbase/CLQString.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQArchiveFields.h>

CLQHardnessStageConfig::CLQHardnessStageConfig()
{
    for (int i = 0; i < LQHARDNESS_AXIS_COUNT; ++i)
        m_axes[i].SetAxisType(static_cast<LQHardnessAxisType>(i));
}

void CLQHardnessStageConfig::SetActiveAxis(LQHardnessAxisType type)
{
    if (type >= LQHAXIS_X && type < LQHARDNESS_AXIS_COUNT)
        m_nActiveAxis = type;
}

CLQHardnessStageAxis* CLQHardnessStageConfig::GetAxis(LQHardnessAxisType type)
{
    return const_cast<CLQHardnessStageAxis*>(static_cast<const CLQHardnessStageConfig*>(this)->GetAxis(type));
}

const CLQHardnessStageAxis* CLQHardnessStageConfig::GetAxis(LQHardnessAxisType type) const
{
    if (type == LQHAXIS_ACTIVE)
        type = m_nActiveAxis;
    if (type < LQHAXIS_X || type >= LQHARDNESS_AXIS_COUNT)
        return nullptr;
    return &m_axes[type];
}

void CLQHardnessStageConfig::SetAliveAxis(int x, int y, int z, int t)
{
    const int alive[] = {x, y, z, t};
    for (int i = 0; i < 4; ++i)
        m_axes[i].SetAlive(alive[i]);
}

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
    if (const CLQArchiveElement* axes = e->GetChild("Axises"))
        for (int i = 0; i < LQHARDNESS_AXIS_COUNT; ++i)
            m_axes[i].Read(axes->GetChild(CLQString::IntToString(i)));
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
    CLQArchiveElement* axes = e->AddChild("Axises");
    for (int i = 0; i < LQHARDNESS_AXIS_COUNT; ++i)
        m_axes[i].Write(axes->AddChild(CLQString::IntToString(i)));
    return 1;
}
