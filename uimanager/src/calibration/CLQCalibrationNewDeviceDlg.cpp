/*
 * Asks for the name of a new camera and accepts it when it is not empty and not yet in the store,
 * ignoring case. A refused name brings a message and leaves the dialog open; an accepted one is
 * left in m_strName for the caller.
 */
#include <lquimanager/CLQCalibrationNewDeviceDlg.h>

#include "common/CLQUIManageState.h"
#include "common/UIResources.h"

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <mfcwnd/CEdit.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <string>

CLQCalibrationNewDeviceDlg::CLQCalibrationNewDeviceDlg(CWnd* parent) : CDialog(IDD_LQCAL_NEW_DEVICE, parent)
{
}

// Returns the group's index or -1. The group at skip is left out, so an entry can be compared with
// the others without matching itself.
int CLQCalibrationNewDeviceDlg::FindCameraNoCase(const char* name, int skip)
{
    const CString wanted(name ? name : "");
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    for (int i = 0; i < store.GetCount(); ++i)
        if (i != skip && wanted.CompareNoCase(store.GetCalibrationGroup(i).GetName()) == 0)
            return i;
    return -1;
}

INT_PTR CLQCalibrationNewDeviceDlg::DoModal()
{
    CLQUIManageState state;
    return CDialog::DoModal();
}

BOOL CLQCalibrationNewDeviceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(IDC_LQCAL_NEW_DEVICE_NAME)))) {
        edit->SetWindowText(m_strName);
        edit->SetFocus();
    }
    // FALSE keeps the focus set above; TRUE would let the dialog manager choose the control.
    return FALSE;
}

void CLQCalibrationNewDeviceDlg::OnOK()
{
    auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(IDC_LQCAL_NEW_DEVICE_NAME)));
    const CString name = edit ? edit->GetWindowText() : CString();
    CString message;
    if (name.IsEmpty()) {
        message = UILoadString(IDS_LQCAL_NEW_DEVICE_EMPTY);
    } else if (FindCameraNoCase(name) >= 0) {
        std::string text = UILoadString(IDS_LQCAL_NEW_DEVICE_EXISTS).GetString();
        // Replaced as plain text, so a percent sign in the name is not read as a format.
        const std::size_t at = text.find("%s");
        if (at != std::string::npos)
            text.replace(at, 2, name.GetString());
        message = text.c_str();
    }
    if (!message.IsEmpty()) {
        MessageBox(m_hWnd, message, GetWindowTextString(m_hWnd), MB_OK | MB_ICONWARNING);
        if (edit)
            edit->SetFocus();
        return;
    }
    m_strName = name;
    EndDialog(IDOK);
}
