#pragma once
// Asks the device to read one axis' position every interval, while the device is initialised.

#include <lqstagemanager/CLQStageThread.h>
#include <lqstagemanager/LQStageTypes.h>
#include <lqstagemanager/lqstagemanager_export.h>

class CLQStageBase;

class LQSTAGEMANAGER_EXPORT CLQCheckPosThread : public CLQStageThread
{
public:
    ~CLQCheckPosThread() override;

    int StartCheckPos(CLQStageBase* device, int interval);
    void SetAxis(LQSAxisType axis) { m_nAxis = axis; }
    LQSAxisType GetAxis() const { return m_nAxis; }

protected:
    unsigned ThreadMain() override;

private:
    CLQStageBase* m_pDevice = nullptr;
    LQSAxisType m_nAxis = LQSAXIS_U;
};
