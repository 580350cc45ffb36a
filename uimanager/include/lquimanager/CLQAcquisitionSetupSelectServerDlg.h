#pragma once
// "Select Acquisition" (dialog 2500): "Not Use" and every camera server, each server coloured by its
// presence check (light red present, grey absent or not loadable, black refused). The choice becomes the
// server list's current one only on OK; closing the dialog otherwise leaves it.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQComboBox.h>

#include <mfcwnd/CDialog.h>

constexpr UINT IDD_LQACQ_SELECT_SERVER = 2500;
constexpr UINT IDC_LQACQ_SERVER_COMBO = 2501;

class LQUIMANAGER_EXPORT CLQAcquisitionSetupSelectServerDlg : public CDialog
{
public:
    static constexpr COLORREF kPresent = RGB(255, 111, 111);
    static constexpr COLORREF kAbsent = RGB(128, 128, 128);
    static constexpr COLORREF kRefused = RGB(0, 0, 0);

    explicit CLQAcquisitionSetupSelectServerDlg(const CString& serverName, CWnd* parent = nullptr);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

    // The server chosen (-1 "Not Use"); valid after OK.
    int GetChosenServer() const { return m_nChosen; }

    CLQComboBox m_comboServer;

private:
    CString m_strServerName;
    int m_nChosen = -1;
};
