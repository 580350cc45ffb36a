#pragma once
// The settings dialog of the USB camera: the fixed device name and the property pages of the running
// camera; Cancel rebuilds what lies downstream of the camera.

#include <mfcwnd/CDialog.h>

class CGVCamUsbSystem;

class CUISelectDeviceDlg : public CDialog
{
public:
    explicit CUISelectDeviceDlg(CGVCamUsbSystem& system);

    BOOL OnInitDialog() override;

private:
    void OnVideoFormat();
    void OnColorControl();
    void OnVideoSignal();

    CGVCamUsbSystem& m_system;
};
