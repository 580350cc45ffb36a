#pragma once
// "Select Stage" (dialog 13560): one entry per stage driver, the preferred one drawn light red, then
// "Not Use". OK on the entry that was already current closes as Cancel; "Not Use" gives an empty name.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQComboBox.h>

#include <mfcwnd/CDialog.h>

constexpr UINT IDD_LQSTAGE_SELECTION = 13560;
constexpr UINT IDC_LQSTAGE_SELECTION_COMBO = 13561;
constexpr UINT IDS_LQSTAGE_NOT_USE = 13251;
// The preferred stage's entry.
constexpr COLORREF LQSTAGE_PREFERRED_COLOR = RGB(255, 128, 128);

class LQUIMANAGER_EXPORT CLQStageSelectionDlg : public CDialog
{
public:
    explicit CLQStageSelectionDlg(const CString& preferredStage, CWnd* parent = nullptr);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // The chosen stage after OK; empty for "Not Use".
    CString GetStageName() const { return m_strName; }
    CLQComboBox& GetCombo() { return m_cmbStage; }

private:
    CLQComboBox m_cmbStage;
    CString m_strPreferred;
    CString m_strName;
    int m_nNotUse = -1;
    int m_nCurrent = -1;
};
