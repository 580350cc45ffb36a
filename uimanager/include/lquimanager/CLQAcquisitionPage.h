#pragma once
// A page of the "Acquisition Setup" window: a child dialog editing the current device property of the
// device-properties manager in place, pushing every change to the camera at once.

#include <lquimanager/lquimanager_export.h>

#include <mfcwnd/CDialog.h>

class CLQAcquisitionDeviceProperty;

class LQUIMANAGER_EXPORT CLQAcquisitionPage : public CDialog
{
public:
    explicit CLQAcquisitionPage(UINT templateId) : CDialog(templateId) {}

    // Takes the manager's current device property again and shows it.
    virtual void ReloadProperty() {}
    // The property the page works on; null when none.
    CLQAcquisitionDeviceProperty* GetProperty() const { return m_pProperty; }

protected:
    CLQAcquisitionDeviceProperty* m_pProperty = nullptr;
};

// Page kinds, one process-wide page of each.
enum class LQAcqPage
{
    DigitalCamera,
    PixoramCamera,
    FrameGrabber,
    Image,
    PixoramImage,
    PropertyManager,
    Count,
};

// The page of a kind, constructed on first need; its window is created when `create` is set and it has none.
LQUIMANAGER_EXPORT CLQAcquisitionPage* LQF_GetAcquisitionPage(LQAcqPage kind, bool create = false);
// Every page with a window reloads from the current device property (after a set change or deletion).
LQUIMANAGER_EXPORT void LQF_ReloadAcquisitionPages();
