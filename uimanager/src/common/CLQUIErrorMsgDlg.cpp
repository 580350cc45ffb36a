#include <lquimanager/CLQUIErrorMsgDlg.h>

#include "CLQUIManageState.h"
#include "UIResources.h"

#include <lqbase/CLQFileDialog.h>
#include <lqbase/CLQMessageBoxEx.h>

#include <mfcwnd/CEdit.h>
#include <mfcwnd/MessageBox.h>

#include <QDateTime>

#include <fstream>

namespace {

constexpr UINT IDD_ERROR_MESSAGE = 16540;
constexpr UINT IDC_ERROR_TEXT = 16541;
constexpr UINT IDC_ERROR_SAVE = 16542;
constexpr UINT IDS_ERROR_FILTER = 16543;
constexpr UINT IDS_ERROR_NOT_SAVED = 16545;

} // namespace

CLQUIErrorMsgDlg::CLQUIErrorMsgDlg(CWnd* parent) : CDialog(IDD_ERROR_MESSAGE, parent)
{
    OnCommand(IDC_ERROR_SAVE, BN_CLICKED, [this] { OnSave(); });
}

BOOL CLQUIErrorMsgDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(IDC_ERROR_TEXT)))) {
        edit->SetReadOnly(TRUE);
        edit->SetWindowText(m_strMessage);
    }
    return TRUE;
}

BOOL CLQUIErrorMsgDlg::AppendToFile(const CString& path, const CString& message)
{
    if (path.IsEmpty())
        return FALSE;
    std::ofstream file(path.GetString(), std::ios::app | std::ios::binary);
    if (!file)
        return FALSE;
    const QByteArray when = QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8();
    file << when.constData() << "\n" << message.GetString() << "\n\n";
    file.flush();
    return file.good() ? TRUE : FALSE;
}

void CLQUIErrorMsgDlg::OnSave()
{
    CLQUIManageState state;
    CLQFileDialog dialog(nullptr, UILoadString(IDS_ERROR_FILTER), "txt");
    if (dialog.Save() != IDOK)
        return;
    if (!AppendToFile(dialog.GetPathName(), m_strMessage))
        CLQMessageBoxEx::Show(UILoadString(IDS_ERROR_NOT_SAVED), "", MB_ICONEXCLAMATION);
}
