#pragma once
// The device dialog: the video input devices in a list, switched at once on a new choice, with the
// property pages of the running device.

#include <mfcwnd/CDialog.h>

class CVideoCaptureSystem;

class CUISelectDeviceDlg : public CDialog
{
public:
    explicit CUISelectDeviceDlg(CVideoCaptureSystem& system);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CString m_deviceName; // the dialog's current name

private:
    void OnSelChange();
    void OnVideoFormat();
    void OnColorControl();
    void OnVideoSignal();

    CVideoCaptureSystem& m_system;
};
