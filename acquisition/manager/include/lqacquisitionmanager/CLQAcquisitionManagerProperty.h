#pragma once
// The acquisition manager's own settings record: the full-screen monitor choice.

#include <lqacquisitionmanager/lqacquisitionmanager_export.h>

class CLQArchiveElement;

class LQACQUISITIONMANAGER_EXPORT CLQAcquisitionManagerProperty
{
public:
    int IsUseMultiMonitor() const { return m_nUseMultiMonitor; }
    void SetUseMultiMonitor(int use) { m_nUseMultiMonitor = use; }
    // One monitor whatever the machine has.
    int GetMonitorCount() const { return 1; }
    // Returns the previous value.
    int SetActiveMonitor(int monitor);
    int GetActiveMonitor() const { return m_nActiveMonitor; }
    int IsEnableWDM() const { return m_nEnableWDM; }
    void SetEnableWDM(int enable) { m_nEnableWDM = enable; }

    // "Use Multi Monitor" then "Active Monitor"; EnableWDM is not stored. Both return 1.
    int Write(CLQArchiveElement* element) const;
    int Read(CLQArchiveElement* element);

private:
    int m_nUseMultiMonitor = 0;
    int m_nActiveMonitor = 0;
    int m_nEnableWDM = 1;
};
