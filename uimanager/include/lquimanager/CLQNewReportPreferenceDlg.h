#pragma once
// "New Report Preference File" (dialog 12680): the name of a new report setting. OK refuses an empty
// name, one that cannot be a file name, and one another setting of the manager holds in any case.

#include <lquimanager/lquimanager_export.h>

#include <mfcwnd/CDialog.h>

constexpr UINT IDD_LQREPORT_NEW_PREFERENCE = 12680;
constexpr UINT IDC_LQREPORT_NEW_NAME = 12682;

class LQUIMANAGER_EXPORT CLQNewReportPreferenceDlg : public CDialog
{
public:
    explicit CLQNewReportPreferenceDlg(CWnd* parent = nullptr);

    INT_PTR DoModal() override;
    // The edit starts with m_strName.
    BOOL OnInitDialog() override;
    void OnOK() override;

    CString m_strName;
};
