#pragma once
// The graphic object manager of the calibration objects: it creates only the eight calibration kinds
// (any other kind gives null), reports to the library's message-only receiver, passes left clicks on
// only while the facade lets the user create calibration objects, and ignores right clicks.

#include <lquimanager/lquimanager_export.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqbase/CLQMessageOnlyWnd.h>

class LQUIMANAGER_EXPORT CLQCalibrationObjectManager : public CLQGraphicObjectManager
{
public:
    // The objects listed are the manager's own: they go with it.
    ~CLQCalibrationObjectManager() override { CLQGraphicObjectManager::RemoveAll(); }
    void Initialize() override;
    CLQGraphicObjectBase* CreateObject(const CLQGUID& kind) override;
    void OnLButtonDown(UINT flags, const LQPointF& point) override;
    void OnRButtonDown(UINT flags, const LQPointF& point) override;
};

// Takes the calibration managers' creation (0x601) and cancel (0x604) notifications and answers 1; the
// objects reach the wizards through the facade instead.
class LQUIMANAGER_EXPORT CLQMSGReceiver4CalibrationManager : public CLQMessageOnlyWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// The library's one receiver, its window created on first use.
LQUIMANAGER_EXPORT CLQMSGReceiver4CalibrationManager& LQF_GetCalibrationObjectReceiver();
