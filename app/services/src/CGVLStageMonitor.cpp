#include <quendalservices/CGVLStageMonitor.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageManager.h>
#include <lqstagemanager/LQStageTypes.h>

int CGVLStageMonitor::Start()
{
    CLQStageBase* stage = LQF_GetStageManager().GetActiveStage();
    if (!stage)
        return 0;
    {
        std::lock_guard lock(m_lock);
        if (m_pStage == stage)
            return 0;
        m_pStage = stage;
    }
    // The position before the first report is the stage's own.
    const LQPoint3D position = stage->Get3DPos(1);
    {
        std::lock_guard lock(m_lock);
        m_position = position;
    }
    stage->SetCallback(this, &CGVLStageMonitor::OnStageMessage);
    return 1;
}

void CGVLStageMonitor::Stop()
{
    CLQStageBase* stage = nullptr;
    {
        std::lock_guard lock(m_lock);
        stage = m_pStage;
        m_pStage = nullptr;
    }
    // Devices live for the rest of the process, so the pointer is still good.
    if (stage)
        stage->SetCallback(nullptr, nullptr);
    LQF_GetStageManager().Release();
}

LQPoint3D CGVLStageMonitor::GetPosition() const
{
    std::lock_guard lock(m_lock);
    return m_position;
}

CLQStageBase* CGVLStageMonitor::GetHookedStage() const
{
    std::lock_guard lock(m_lock);
    return m_pStage;
}

LRESULT CGVLStageMonitor::OnStageMessage(void* context, UINT message, WPARAM, LPARAM)
{
    auto* monitor = static_cast<CGVLStageMonitor*>(context);
    if (message != LQMSG_STAGE_POSITION_CHANGED || !monitor)
        return 0;
    CLQStageBase* stage = monitor->GetHookedStage();
    if (!stage)
        return 0;
    // Read outside the lock: the stage takes its own.
    const LQPoint3D position = stage->Get3DPos(1);
    std::lock_guard lock(monitor->m_lock);
    monitor->m_position = position;
    return 1;
}

CGVLStageMonitor& GetGVLStageMonitor()
{
    static CGVLStageMonitor monitor;
    return monitor;
}
