#pragma once
// The live-grab thread: one cycle of the manager after another, until stopped (1 ms apart while no frame
// is ready, a 0.1 ms pause after a frame). It owns the grab lock handed to every plug-in at ACQ_Initial;
// the manager never enters it.

#include <lqbase/CLQWorkerThread.h>

#include <mfc/CCriticalSection.h>

class CLQAcquisitionManager;

class CLQLiveGrabThread : public CLQWorkerThread
{
public:
    explicit CLQLiveGrabThread(CLQAcquisitionManager& manager) : m_manager(manager) {}
    ~CLQLiveGrabThread() override { Stop(); }

    DWORD DoWork(void* context) override;
    CCriticalSection* GetGrabLock() { return &m_grabLock; }

private:
    CLQAcquisitionManager& m_manager;
    CCriticalSection m_grabLock;
};

CLQLiveGrabThread& LQF_LiveGrabThread();
