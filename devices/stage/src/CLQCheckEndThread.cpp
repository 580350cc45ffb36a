/*
 * Watches one axis on its own thread until it reaches the destination recorded when the thread
 * starts, the device stops being initialised or a stop is requested.
 */
#include <lqstagemanager/CLQCheckEndThread.h>

#include <lqstagemanager/CLQStageBase.h>

#include <cmath>
#include <mutex>

CLQCheckEndThread::~CLQCheckEndThread() { Join(); }

int CLQCheckEndThread::StartCheckEnd(CLQStageBase* device, LQSAxisType axis, int interval)
{
    // A running watch is left alone and 0 returned, since the thread reads the device and axis
    // fields.
    if (CheckAlive())
        return 0;
    m_pDevice = device;
    m_nAxis = axis;
    return StartThread(nullptr, interval);
}

unsigned CLQCheckEndThread::ThreadMain()
{
    if (!m_pDevice)
        return static_cast<unsigned>(-1);
    double destination = 0;
    double step = 0;
    {
        // Destination and accuracy are copied once; the lock is released before the loop, so a
        // later SetDstPos does not move this watch's goal.
        std::lock_guard lock(m_pDevice->ConfigLock());
        LQSAxisType axis = m_nAxis;
        const CLQStageAxis* record = m_pDevice->lockedAxis(axis);
        if (!record)
            return 0;
        destination = record->GetDstPos();
        step = record->GetMinAccuracy();
    }
    while (!CheckStop(GetInterval())) {
        if (!m_pDevice->CheckInitialized() || std::fabs(m_pDevice->GetPos(m_nAxis) - destination) < step)
            break;
    }
    return 0;
}
