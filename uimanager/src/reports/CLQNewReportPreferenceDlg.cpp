/*
 * Asks for the name of a new report and closes with IDOK only when ReportNameRefusal has nothing
 * against it, given the names that the report property manager already holds. The accepted name
 * ends up in m_strName, which also fills the edit box at the start.
 */
#include <lquimanager/CLQNewReportPreferenceDlg.h>

#include "common/CLQUIManageState.h"
#include "ReportNameRule.h"

#include <lqreportmanager/CLQReportPropertyManager.h>

#include <mfcwnd/CEdit.h>

CLQNewReportPreferenceDlg::CLQNewReportPreferenceDlg(CWnd* parent)
    : CDialog(IDD_LQREPORT_NEW_PREFERENCE, parent)
{
}

INT_PTR CLQNewReportPreferenceDlg::DoModal()
{
    CLQUIManageState state;
    return CDialog::DoModal();
}

BOOL CLQNewReportPreferenceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(IDC_LQREPORT_NEW_NAME))))
        edit->SetWindowText(m_strName);
    return TRUE;
}

void CLQNewReportPreferenceDlg::OnOK()
{
    auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(IDC_LQREPORT_NEW_NAME)));
    if (!edit)
        return;
    const CString name = edit->GetWindowText();
    std::vector<CString> others;
    const CLQReportPropertyManager& manager = LQF_GetReportPropertyManager();
    for (int i = 0; i < manager.GetPropertyCount(); ++i)
        if (const CLQReportSettingProperty* setting = manager.GetReportProperty(i))
            others.push_back(setting->GetName());
    if (const UINT refusal = ReportNameRefusal(name, others)) {
        ShowReportNameRefusal(refusal);
        // A name already in use is cleared for a fresh one, while a name refused for another
        // reason stays in the box to be corrected.
        if (refusal == IDS_LQREPORT_SAME_NAME)
            edit->SetWindowText("");
        edit->SetFocus();
        return;
    }
    m_strName = name;
    EndDialog(IDOK);
}
