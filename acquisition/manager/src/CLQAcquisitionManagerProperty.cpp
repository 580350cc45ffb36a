/*
 * Keeps the acquisition manager's monitor settings and stores them as two integer attributes; Read
 * and Write must use the same attribute names, or stored values are no longer found.
 */
#include <lqacquisitionmanager/CLQAcquisitionManagerProperty.h>

#include "LQAcqArchive.h"

int CLQAcquisitionManagerProperty::SetActiveMonitor(int monitor)
{
    // The caller gets the replaced value back, not the new one.
    const int previous = m_nActiveMonitor;
    m_nActiveMonitor = monitor;
    return previous;
}

int CLQAcquisitionManagerProperty::Write(CLQArchiveElement* e) const
{
    LQAcqArchive::WriteInt(e, "Use Multi Monitor", m_nUseMultiMonitor);
    LQAcqArchive::WriteInt(e, "Active Monitor", m_nActiveMonitor);
    return 1;
}

int CLQAcquisitionManagerProperty::Read(CLQArchiveElement* e)
{
    LQAcqArchive::ReadInt(e, "Use Multi Monitor", m_nUseMultiMonitor);
    LQAcqArchive::ReadInt(e, "Active Monitor", m_nActiveMonitor);
    return 1;
}
