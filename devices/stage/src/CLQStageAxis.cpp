/*
 * Reads and writes one axis record; its type key must be identical in Read and Write, and a null
 * element gives 0.
 */
#include <lqstagemanager/CLQStageAxis.h>

#include <lqdata/LQArchiveFields.h>

int CLQStageAxis::Read(const CLQArchiveElement* e)
{
    if (!e)
        return 0;
    LQArchiveFields::ReadEnum(e, "Axis Thpe", m_nAxisType, LQSAXIS_X, LQSAXIS_ACTIVE);
    ReadFields(e);
    return 1;
}

int CLQStageAxis::Write(CLQArchiveElement* e) const
{
    if (!e)
        return 0;
    LQArchiveFields::Write(e, "Axis Thpe", static_cast<std::int32_t>(m_nAxisType));
    WriteFields(e);
    return 1;
}
