#pragma once
// A poller of a hardness tester: every interval, while the device is initialised, it asks the device
// for one reading (Poll). Suspend and Resume hold and release it between rounds.

#include <lqhardnessmanager/lqhardnessmanager_export.h>

#include <lqbase/CLQPollingThread.h>

class CLQHardnessBase;

class LQHARDNESSMANAGER_EXPORT CLQHardnessStageThread : public CLQPollingThread
{
public:
    // Waits for the thread: it never runs on a device that is gone.
    ~CLQHardnessStageThread() override;

    // Starts polling `device` every `interval` ms; 0 while the poller runs.
    int StartPolling(CLQHardnessBase* device, int interval);
    CLQHardnessBase* GetDevice() const { return m_pDevice; }

protected:
    unsigned ThreadMain() override;
    // One reading of the device.
    virtual void Poll(CLQHardnessBase& device) = 0;

private:
    CLQHardnessBase* m_pDevice = nullptr;
};
