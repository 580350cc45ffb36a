#pragma once
// The input manager: where points come from. Holds the current stage position, the unit base of point
// marks.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/LQPoint3D.h>

class GAUGEENGINE_EXPORT CGEInputManager
{
public:
    CGEInputManager() = default;
    CGEInputManager(const CGEInputManager&) = delete;
    virtual ~CGEInputManager() = default;

    // Stage units.
    LQPoint3D GetDevicePosition() const { return m_devicePosition; }
    void SetDevicePosition(const LQPoint3D& position) { m_devicePosition = position; }

private:
    LQPoint3D m_devicePosition;
};

// The process-wide input manager; callers never free it.
GAUGEENGINE_EXPORT CGEInputManager& GetGEInputManager();
