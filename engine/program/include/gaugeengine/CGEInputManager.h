#pragma once
// The input manager: where points come from. Holds the current device (stage) position, one for the
// process, the active input object (not owned), the input object manager and a receiver window.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/LQPoint3D.h>

#include <win32/Types.h>

class CGEInputBase;
class CLQGraphicObjectManager;

class GAUGEENGINE_EXPORT CGEInputManager
{
public:
    CGEInputManager() = default;
    CGEInputManager(const CGEInputManager&) = delete;
    virtual ~CGEInputManager() = default;

    void Initialize() {}
    void RemoveAll() {}
    // Stage units.
    static const LQPoint3D& GetDevicePosition() { return m_ptDevicePosition; }
    static void SetDevicePosition(const LQPoint3D& position) { m_ptDevicePosition = position; }
    // The input the operator works with, null for none; its owner clears it before deleting the input.
    void SetActiveInput(CGEInputBase* input) { m_activeInput = input; }
    CGEInputBase* GetActiveInput() const { return m_activeInput; }
    void SetInputObjectManager(CLQGraphicObjectManager* manager) { m_inputObjects = manager; }
    CLQGraphicObjectManager* GetInputObjectManager() const { return m_inputObjects; }
    void SetMSGReceiveHWND(HWND wnd) { m_receiver = wnd; }
    HWND GetMSGReceiveHWND() const { return m_receiver; }

private:
    static LQPoint3D m_ptDevicePosition;
    HWND m_receiver = nullptr;
    CGEInputBase* m_activeInput = nullptr;
    CLQGraphicObjectManager* m_inputObjects = nullptr;
};

// The process-wide input manager; callers never free it.
GAUGEENGINE_EXPORT CGEInputManager& GetGEInputManager();
