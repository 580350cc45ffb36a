#pragma once
// "Excel Report Property" (dialog 12800): the Excel grid reports of the caller's list, edited in place.
// The entry shown is stored back whenever another one is chosen, so nothing typed is dropped; OK stores
// the shown entry and, when anything changed, writes the list's file.

#include <lquimanager/lquimanager_export.h>

#include <mfcwnd/CDialog.h>

class CComboBox;
class CLQExcelReportPropertyArray;

constexpr UINT IDD_LQEXCEL_REPORT_PROPERTY = 12800;
constexpr UINT IDC_LQEXCEL_REPORT_NEW = 12715;
constexpr UINT IDC_LQEXCEL_REPORT_FOLDER = 12720;
constexpr UINT IDC_LQEXCEL_REPORT_FOLDER_BROWSE = 12721;
constexpr UINT IDC_LQEXCEL_REPORT_PREFIX = 12722;
constexpr UINT IDC_LQEXCEL_REPORT_MODEL_CHECK = 12724;
constexpr UINT IDC_LQEXCEL_REPORT_MODEL = 12725;
constexpr UINT IDC_LQEXCEL_REPORT_MODEL_BROWSE = 12726;
constexpr UINT IDC_LQEXCEL_REPORT_SHEET = 12728;
constexpr UINT IDC_LQEXCEL_REPORT_SUFFIX = 12729;
constexpr UINT IDC_LQEXCEL_REPORT_NAME = 12730;
constexpr UINT IDC_LQEXCEL_REPORT_DELETE = 12731;
constexpr UINT IDC_LQEXCEL_REPORT_RENAME = 12732;
constexpr UINT IDC_LQEXCEL_REPORT_OK = 12733;
constexpr UINT IDC_LQEXCEL_REPORT_CANCEL = 12734;
constexpr UINT IDC_LQEXCEL_REPORT_SCRIPT = 12736;
constexpr UINT IDC_LQEXCEL_REPORT_SCRIPT_BROWSE = 12737;

class LQUIMANAGER_EXPORT CLQExcelReportPropertyDlg : public CDialog
{
public:
    CLQExcelReportPropertyDlg(CWnd* parent, CLQExcelReportPropertyArray* reports);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    // Also the Enter key.
    void OnOK() override;
    void OnCancel() override;

    int IsModified() const { return m_bModified; }

protected:
    void OnBnClickedNew();
    void OnBnClickedDelete();
    void OnBnClickedRename();
    void OnBnClickedFolder();
    void OnBnClickedModelFile();
    void OnBnClickedScriptFile();
    void OnCbnSelchangeName();
    // The selected entry into the controls.
    void LoadSelection();
    // The controls into the entry they were loaded from.
    void StoreShown();

private:
    CComboBox* Names() const;
    CComboBox* Suffixes() const;
    void Modified();
    CString Text(UINT id) const;
    void SetText(UINT id, const CString& text);
    // A file of the chooser into the edit; true when one was chosen.
    bool ChooseFile(UINT edit, UINT filter, const char* extension);

    CLQExcelReportPropertyArray* m_pReports;
    // The entry the controls show, -1 for none.
    int m_nShown = -1;
    int m_bModified = 0;
    int m_nLoading = 0;
    CString m_strFolder, m_strPrefix, m_strModelFile, m_strScriptFile, m_strSheetName;
};
