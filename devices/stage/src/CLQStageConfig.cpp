/*
 * Stores a configuration's name, units and axes and reads them back; a null element gives 0, and
 * Write otherwise returns what WriteAxes reports.
 */
#include <lqstagemanager/CLQStageConfig.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQArchiveFields.h>

CLQStageConfig::CLQStageConfig() : LQAxisConfig(3) {}

int CLQStageConfig::Read(const CLQArchiveElement* e)
{
    if (!e)
        return 0;
    LQArchiveFields::Read(e, "Config Name", m_strName);
    ReadUnits(e);
    ReadAxes(e);
    return 1;
}

int CLQStageConfig::Write(CLQArchiveElement* e) const
{
    if (!e)
        return 0;
    LQArchiveFields::Write(e, "Config Name", m_strName);
    WriteUnits(e);
    return WriteAxes(e);
}
