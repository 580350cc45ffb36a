#include <lquimanager/CLQExcelReportPropertyDlg.h>

#include <lquimanager/CLQNewReportPreferenceDlg.h>

#include "common/CLQUIManageState.h"
#include "ReportPropertySupport.h"
#include "common/UIResources.h"

#include <lqbase/CLQFileDialog.h>
#include <lqreportmanager/CLQExcelReportPropertyArray.h>
#include <lqreportmanager/CLQReportMacroManager.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CEdit.h>

#include <algorithm>

namespace {

constexpr UINT IDS_GRID_SCRIPT_FILTER = 12314;
constexpr UINT kEdits[] = {IDC_LQEXCEL_REPORT_FOLDER, IDC_LQEXCEL_REPORT_PREFIX, IDC_LQEXCEL_REPORT_MODEL,
                           IDC_LQEXCEL_REPORT_SHEET, IDC_LQEXCEL_REPORT_SCRIPT};

} // namespace

CLQExcelReportPropertyDlg::CLQExcelReportPropertyDlg(CWnd* parent, CLQExcelReportPropertyArray* reports)
    : CDialog(IDD_LQEXCEL_REPORT_PROPERTY, parent), m_pReports(reports)
{
    OnCommand(IDC_LQEXCEL_REPORT_NEW, BN_CLICKED, [this] { OnBnClickedNew(); });
    OnCommand(IDC_LQEXCEL_REPORT_DELETE, BN_CLICKED, [this] { OnBnClickedDelete(); });
    OnCommand(IDC_LQEXCEL_REPORT_RENAME, BN_CLICKED, [this] { OnBnClickedRename(); });
    OnCommand(IDC_LQEXCEL_REPORT_FOLDER_BROWSE, BN_CLICKED, [this] { OnBnClickedFolder(); });
    OnCommand(IDC_LQEXCEL_REPORT_MODEL_BROWSE, BN_CLICKED, [this] { OnBnClickedModelFile(); });
    OnCommand(IDC_LQEXCEL_REPORT_SCRIPT_BROWSE, BN_CLICKED, [this] { OnBnClickedScriptFile(); });
    OnCommand(IDC_LQEXCEL_REPORT_NAME, CBN_SELCHANGE, [this] { OnCbnSelchangeName(); });
    OnCommand(IDC_LQEXCEL_REPORT_OK, BN_CLICKED, [this] { OnOK(); });
    OnCommand(IDC_LQEXCEL_REPORT_CANCEL, BN_CLICKED, [this] { OnCancel(); });
    for (UINT id : kEdits)
        OnCommand(id, EN_CHANGE, [this] { Modified(); });
    // What OK stores includes the model check and the suffix, so changing them alone is a change too.
    OnCommand(IDC_LQEXCEL_REPORT_MODEL_CHECK, BN_CLICKED, [this] { Modified(); });
    OnCommand(IDC_LQEXCEL_REPORT_SUFFIX, CBN_SELCHANGE, [this] { Modified(); });
}

INT_PTR CLQExcelReportPropertyDlg::DoModal()
{
    CLQUIManageState state;
    return CDialog::DoModal();
}

CComboBox* CLQExcelReportPropertyDlg::Names() const
{
    return dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_LQEXCEL_REPORT_NAME)));
}

CComboBox* CLQExcelReportPropertyDlg::Suffixes() const
{
    return dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_LQEXCEL_REPORT_SUFFIX)));
}

BOOL CLQExcelReportPropertyDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CLQReportMacroManager& macros = LQF_GetReportMacroManager();
    if (CComboBox* suffix = Suffixes(); suffix && macros.GetItemCount() > 0) {
        suffix->AddString(UILoadString(IDS_LQREPORT_SUFFIX_NONE));
        for (int i = 0; i < macros.GetItemCount(); ++i)
            suffix->AddString(macros.GetItem(i)->GetKeyword());
    }
    CComboBox* names = Names();
    if (!m_pReports || !names)
        return TRUE;
    for (int i = 0; i < m_pReports->GetSize(); ++i)
        names->AddString((*m_pReports)[i].GetName());
    const int count = static_cast<int>(m_pReports->GetSize());
    if (count == 0)
        return TRUE;
    int index = m_pReports->GetSelectIndex();
    if (index >= count)
        index = 0;
    if (index >= 0) {
        names->SetCurSel(index);
        LoadSelection();
    }
    return TRUE;
}

void CLQExcelReportPropertyDlg::LoadSelection()
{
    CComboBox* names = Names();
    const int index = names ? names->GetCurSel() : -1;
    if (!m_pReports || index < 0 || index >= m_pReports->GetSize())
        return;
    const CLQExcelReportProperty& entry = (*m_pReports)[index];
    ++m_nLoading;
    SetText(IDC_LQEXCEL_REPORT_FOLDER, entry.GetFolder());
    SetText(IDC_LQEXCEL_REPORT_PREFIX, entry.GetPrefix());
    SetText(IDC_LQEXCEL_REPORT_MODEL, entry.GetModelFilePath());
    SetText(IDC_LQEXCEL_REPORT_SCRIPT, entry.GetExcelGridScriptFilePath());
    SetText(IDC_LQEXCEL_REPORT_SHEET, entry.GetSheetName());
    if (auto* check = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(IDC_LQEXCEL_REPORT_MODEL_CHECK))))
        check->SetCheck(entry.IsUseModelFile() ? 1 : 0);
    if (CComboBox* suffix = Suffixes())
        suffix->SetCurSel(static_cast<int>(entry.GetSuffixMode()) < suffix->GetCount()
                              ? static_cast<int>(entry.GetSuffixMode())
                              : -1);
    --m_nLoading;
    m_nShown = index;
    m_pReports->SetSelectIndex(index);
}

void CLQExcelReportPropertyDlg::StoreShown()
{
    CComboBox* names = Names();
    if (!m_pReports || !names || m_nShown < 0 || m_nShown >= m_pReports->GetSize() ||
        m_nShown >= names->GetCount())
        return;
    CLQExcelReportProperty entry;
    CString name;
    names->GetLBText(m_nShown, name);
    entry.SetName(name);
    entry.SetFolder(Text(IDC_LQEXCEL_REPORT_FOLDER));
    entry.SetPrefix(Text(IDC_LQEXCEL_REPORT_PREFIX));
    entry.SetModelFilePath(Text(IDC_LQEXCEL_REPORT_MODEL));
    entry.SetExcelGridScriptFilePath(Text(IDC_LQEXCEL_REPORT_SCRIPT));
    entry.SetSheetName(Text(IDC_LQEXCEL_REPORT_SHEET));
    if (auto* check = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(IDC_LQEXCEL_REPORT_MODEL_CHECK))))
        entry.SetUseModelFile(check->GetCheck());
    const int suffix = Suffixes() ? Suffixes()->GetCurSel() : -1;
    entry.SetSuffixMode(suffix > 0 ? static_cast<unsigned int>(suffix) : 0);
    (*m_pReports)[m_nShown] = entry;
}

void CLQExcelReportPropertyDlg::OnCbnSelchangeName()
{
    // What was typed for the entry shown so far is kept, not dropped.
    StoreShown();
    LoadSelection();
}

void CLQExcelReportPropertyDlg::OnBnClickedNew()
{
    CComboBox* names = Names();
    if (!m_pReports || !names)
        return;
    CLQNewReportPreferenceDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    StoreShown();
    m_bModified = 1;
    CLQExcelReportProperty entry;
    entry.SetName(dialog.m_strName);
    const int index = static_cast<int>(m_pReports->Add(entry));
    m_pReports->SetSelectIndex(index);
    const int at = names->AddString(dialog.m_strName);
    names->SetCurSel(at);
    LoadSelection();
}

void CLQExcelReportPropertyDlg::OnBnClickedRename()
{
    CComboBox* names = Names();
    const int index = names ? names->GetCurSel() : -1;
    if (index < 0)
        return;
    CLQNewReportPreferenceDlg dialog(this);
    names->GetLBText(index, dialog.m_strName);
    if (dialog.DoModal() != IDOK || dialog.m_strName.IsEmpty())
        return;
    names->DeleteString(static_cast<UINT>(index));
    names->InsertString(index, dialog.m_strName);
    names->SetCurSel(index);
    m_bModified = 1;
}

void CLQExcelReportPropertyDlg::OnBnClickedDelete()
{
    CComboBox* names = Names();
    const int index = names ? names->GetCurSel() : -1;
    if (!m_pReports || index < 0 || index >= m_pReports->GetSize())
        return;
    m_pReports->RemoveAt(index);
    names->DeleteString(static_cast<UINT>(index));
    m_nShown = -1;
    names->SetCurSel(index - 1);
    m_pReports->SetSelectIndex(index - 1);
    LoadSelection();
    m_bModified = 1;
}

void CLQExcelReportPropertyDlg::OnBnClickedFolder()
{
    CString folder = Text(IDC_LQEXCEL_REPORT_FOLDER);
    if (!LQF_BrowseReportFolder(this, folder))
        return;
    SetText(IDC_LQEXCEL_REPORT_FOLDER, folder);
    m_bModified = 1;
}

bool CLQExcelReportPropertyDlg::ChooseFile(UINT edit, UINT filter, const char* extension)
{
    CLQFileDialog dialog(UILoadString(IDS_LQREPORT_EXCEL_OPEN), UILoadString(filter), extension);
    const CString current = Text(edit);
    const int slash = std::max(current.ReverseFind('/'), current.ReverseFind('\\'));
    if (slash > 0)
        dialog.SetInitDir(current.Left(slash));
    if (dialog.Open("") != IDOK)
        return false;
    SetText(edit, dialog.GetPathName());
    m_bModified = 1;
    return true;
}

void CLQExcelReportPropertyDlg::OnBnClickedModelFile()
{
    ChooseFile(IDC_LQEXCEL_REPORT_MODEL, IDS_LQREPORT_MODEL_FILTER, "*.xls");
}

void CLQExcelReportPropertyDlg::OnBnClickedScriptFile()
{
    ChooseFile(IDC_LQEXCEL_REPORT_SCRIPT, IDS_GRID_SCRIPT_FILTER, "*.ses");
}

void CLQExcelReportPropertyDlg::OnOK()
{
    if (m_bModified && m_pReports) {
        StoreShown();
        m_pReports->Write();
    }
    EndDialog(IDOK);
}

void CLQExcelReportPropertyDlg::OnCancel() { EndDialog(IDCANCEL); }

void CLQExcelReportPropertyDlg::Modified()
{
    if (!m_nLoading)
        m_bModified = 1;
}

CString CLQExcelReportPropertyDlg::Text(UINT id) const
{
    auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(id)));
    return edit ? edit->GetWindowText() : CString();
}

void CLQExcelReportPropertyDlg::SetText(UINT id, const CString& text)
{
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(id))))
        edit->SetWindowText(text);
}
