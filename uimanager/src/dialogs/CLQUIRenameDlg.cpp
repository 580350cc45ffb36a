/*
 * Asks for a name in a single edit box, which can be masked like a password field. The text goes
 * from the constructor into the box when the dialog opens, and OK copies it back for GetName to
 * return. Both ways of closing clear a masked box.
 */
#include <lquimanager/CLQUIRenameDlg.h>

#include "common/CLQUIManageState.h"
#include "common/UIResources.h"

#include <mfcwnd/CEdit.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <win32/Resource.h>

#include <QLineEdit>

CLQUIRenameDlg::CLQUIRenameDlg(const CString& title, const CString& name, CWnd* parent)
    : CDialog(IDD_LQUI_RENAME, parent), m_strTitle(title), m_strName(name)
{
}

INT_PTR CLQUIRenameDlg::DoModal()
{
    CLQUIManageState state;
    return CDialog::DoModal();
}

BOOL CLQUIRenameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const QPixmap icon = UILoadImage(IDI_LQUI_RENAME, RT_ICON);
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    if (!m_strTitle.IsEmpty())
        SetWindowTextA(m_hWnd, m_strTitle);
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(IDC_LQUI_RENAME_EDIT)))) {
        // The echo mode is set before the text goes in, so a masked name is never shown in clear.
        if (QLineEdit* line = edit->GetLineEdit())
            line->setEchoMode(m_bMasked ? QLineEdit::Password : QLineEdit::Normal);
        edit->SetWindowText(m_strName);
        edit->SetFocus();
        // Selects the whole text, so that typing replaces the old name.
        edit->SetSel(0, -1);
    }
    return FALSE;
}

void CLQUIRenameDlg::OnOK()
{
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(IDC_LQUI_RENAME_EDIT))))
        m_strName = edit->GetWindowText();
    // Must follow the read above, or a masked entry would be stored as empty.
    ClearMaskedEdit();
    EndDialog(IDOK);
}

void CLQUIRenameDlg::OnCancel()
{
    ClearMaskedEdit();
    EndDialog(IDCANCEL);
}

void CLQUIRenameDlg::ClearMaskedEdit()
{
    if (!m_bMasked)
        return;
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(IDC_LQUI_RENAME_EDIT))))
        edit->SetWindowText("");
}
