#pragma once
// The input manager: where points come from. Holds the current stage position and the active input
// object (not owned).

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/LQPoint3D.h>

class CGEInputBase;

class GAUGEENGINE_EXPORT CGEInputManager
{
public:
    CGEInputManager() = default;
    CGEInputManager(const CGEInputManager&) = delete;
    virtual ~CGEInputManager() = default;

    // Stage units.
    LQPoint3D GetDevicePosition() const { return m_devicePosition; }
    void SetDevicePosition(const LQPoint3D& position) { m_devicePosition = position; }
    // The input the operator works with, null for none; its owner clears it before deleting the input.
    void SetActiveInput(CGEInputBase* input) { m_activeInput = input; }
    CGEInputBase* GetActiveInput() const { return m_activeInput; }

private:
    LQPoint3D m_devicePosition;
    CGEInputBase* m_activeInput = nullptr;
};

// The process-wide input manager; callers never free it.
GAUGEENGINE_EXPORT CGEInputManager& GetGEInputManager();
