#include <lqhardnessmanager/CLQHardnessCheckEndThread.h>

CLQHardnessCheckEndThread::~CLQHardnessCheckEndThread() { Join(); }

int CLQHardnessCheckEndThread::StartCheckEnd(CLQHardnessBase* device, LQHardnessAxisType axis, int interval)
{
    m_nAxis = axis;
    return StartPolling(device, interval);
}
