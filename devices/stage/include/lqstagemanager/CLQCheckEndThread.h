#pragma once
// Watches one axis until it is within one step of its destination, while the device is initialised.

#include <lqstagemanager/CLQStageThread.h>
#include <lqstagemanager/LQStageTypes.h>
#include <lqstagemanager/lqstagemanager_export.h>

class CLQStageBase;

class LQSTAGEMANAGER_EXPORT CLQCheckEndThread : public CLQStageThread
{
public:
    ~CLQCheckEndThread() override;

    int StartCheckEnd(CLQStageBase* device, LQSAxisType axis, int interval);
    LQSAxisType GetAxis() const { return m_nAxis; }

protected:
    unsigned ThreadMain() override;

private:
    CLQStageBase* m_pDevice = nullptr;
    LQSAxisType m_nAxis = LQSAXIS_U;
};
