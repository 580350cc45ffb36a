/*
 * Calls CheckPos for one axis at a fixed interval on its own thread, until a stop is requested or
 * the device is no longer initialised.
 */
#include <lqstagemanager/CLQCheckPosThread.h>

#include <lqstagemanager/CLQStageBase.h>

CLQCheckPosThread::~CLQCheckPosThread() { Join(); }

int CLQCheckPosThread::StartCheckPos(CLQStageBase* device, int interval)
{
    // Device and interval change only while no thread is alive.
    if (CheckAlive())
        return 0;
    m_pDevice = device;
    return StartThread(nullptr, interval);
}

unsigned CLQCheckPosThread::ThreadMain()
{
    if (!m_pDevice)
        return static_cast<unsigned>(-1);
    while (!CheckStop(GetInterval())) {
        if (!m_pDevice->CheckInitialized())
            break;
        m_pDevice->CheckPos(m_nAxis);
    }
    return 0;
}
