#pragma once
// The stage position monitor: follows the active stage's position reports and keeps the newest position
// for the UI thread. The stage's poller reports on its own thread, hence the lock.

#include <lqdata/LQPoint3D.h>

#include <win32/Types.h>

#include <mutex>

class CLQStageBase;

class CGVLStageMonitor
{
public:
    // Hooks the active stage's position callback, once per stage; 1 when hooked by this call, 0 when
    // no stage is active or it was hooked before.
    int Start();
    // Detaches the callback and releases the stage manager at once.
    void Stop();
    // The newest position reported (output units of the active configuration).
    LQPoint3D GetPosition() const;
    // The stage whose callback is hooked; null when none.
    CLQStageBase* GetHookedStage() const;

private:
    static LRESULT OnStageMessage(void* context, UINT message, WPARAM wParam, LPARAM lParam);

    mutable std::mutex m_lock;
    LQPoint3D m_position;
    CLQStageBase* m_pStage = nullptr;
};

CGVLStageMonitor& GetGVLStageMonitor();
