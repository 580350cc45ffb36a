#include <lqhardnessmanager/CLQHardnessStageThread.h>

#include <lqhardnessmanager/CLQHardnessBase.h>

CLQHardnessStageThread::~CLQHardnessStageThread() { Join(); }

int CLQHardnessStageThread::StartPolling(CLQHardnessBase* device, int interval)
{
    if (CheckAlive())
        return 0;
    m_pDevice = device;
    return StartThread(nullptr, interval);
}

unsigned CLQHardnessStageThread::ThreadMain()
{
    for (;;) {
        if (CheckStop(GetInterval()))
            return 0;
        if (!m_pDevice || !m_pDevice->CheckInitialized())
            return 0;
        Poll(*m_pDevice);
    }
}
