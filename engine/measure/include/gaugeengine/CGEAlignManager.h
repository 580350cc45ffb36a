#pragma once
// The coordinate systems and which one is active. The machine system "MCS" (the device coordinates) exists
// from the start, so there is always an active system.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEAlignBase.h>

class GAUGEENGINE_EXPORT CGEAlignManager
{
public:
    CGEAlignManager();
    CGEAlignManager(const CGEAlignManager&) = delete;
    virtual ~CGEAlignManager() = default;

    // Never null.
    CGEAlignBase* GetActiveAlign() const
    {
        return m_active ? m_active : const_cast<CGEAlignBase*>(&m_machine);
    }
    // Not owned; null makes the machine system active again.
    void SetActiveAlign(CGEAlignBase* align) { m_active = align; }
    CGEAlignBase* GetMachineAlign() { return &m_machine; }

private:
    CGEAlignBase m_machine;
    CGEAlignBase* m_active = nullptr;
};

// The process-wide coordinate-system manager; callers never free it.
GAUGEENGINE_EXPORT CGEAlignManager& GetGEAlignManager();
