#include <lqhardnessmanager/CLQHardnessStageAxis.h>

#include <lqdata/LQArchiveFields.h>

int CLQHardnessStageAxis::Read(const CLQArchiveElement* e)
{
    if (!e)
        return 0;
    LQArchiveFields::ReadEnum(e, "Axis Thpe", m_nAxisType, LQHAXIS_X, LQHAXIS_ACTIVE);
    ReadFields(e);
    return 1;
}

int CLQHardnessStageAxis::Write(CLQArchiveElement* e) const
{
    if (!e)
        return 0;
    LQArchiveFields::Write(e, "Axis Thpe", static_cast<std::int32_t>(m_nAxisType));
    WriteFields(e);
    return 1;
}
