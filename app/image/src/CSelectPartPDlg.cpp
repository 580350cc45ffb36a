/*
 * Shows the part program tools by name in a list and, on OK, keeps the chosen row where the caller
 * can still read it after the dialog has closed.
 */
#include <quendalimage/CSelectPartPDlg.h>

#include <gaugeengine/CGEPartProgramToolManager.h>
#include <gaugeengine/CGETool.h>

#include <mfcwnd/CListBox.h>

CSelectPartPDlg::CSelectPartPDlg(CWnd* parent) : CDialog(IDD, parent) {}

BOOL CSelectPartPDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(static_cast<int>(kToolList)))) {
        CGEToolPtrArray& tools = GetGEPartProgramToolManager().GetShowTools();
        for (INT_PTR i = 0; i < tools.GetSize(); ++i)
            if (CGETool* tool = tools[i])
                list->AddString(tool->GetName().GetString());
        list->SetCurSel(0);
    }
    return TRUE;
}

void CSelectPartPDlg::OnOK()
{
    const auto* list = dynamic_cast<CListBox*>(GetDlgItem(static_cast<int>(kToolList)));
    // Read before CDialog::OnOK ends the dialog; -1 means no list or no selection.
    m_nSelectedIndex = list ? list->GetCurSel() : -1;
    CDialog::OnOK();
}
