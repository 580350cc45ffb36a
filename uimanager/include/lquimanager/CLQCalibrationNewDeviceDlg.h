#pragma once
// "New Camera" (dialog 14900): the name of a new camera (calibration group). OK refuses, with a message,
// an empty name and a name another camera bears ignoring case (two such cameras could not be told apart
// by name); Cancel leaves the name as it was.

#include <lquimanager/lquimanager_export.h>

#include <mfcwnd/CDialog.h>

constexpr UINT IDD_LQCAL_NEW_DEVICE = 14900;
constexpr UINT IDC_LQCAL_NEW_DEVICE_NAME = 14901;
constexpr UINT IDS_LQCAL_NEW_DEVICE_EMPTY = 14905;
constexpr UINT IDS_LQCAL_NEW_DEVICE_EXISTS = 14906;

class LQUIMANAGER_EXPORT CLQCalibrationNewDeviceDlg : public CDialog
{
public:
    explicit CLQCalibrationNewDeviceDlg(CWnd* parent = nullptr);

    // The index of the store's camera bearing the name ignoring case, -1 when none (skip: an index
    // that does not count, the camera being renamed).
    static int FindCameraNoCase(const char* name, int skip = -1);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    CString m_strName;
};
