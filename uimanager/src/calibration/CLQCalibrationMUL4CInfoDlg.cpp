/*
 * Modal hint for one wizard step, showing a picture and a message; step 0 hides the IDCANCEL
 * button, which serves as the way back.
 */
#include <lquimanager/CLQCalibrationMUL4CInfoDlg.h>

#include "common/CLQUIManageState.h"
#include "CalibrationWizardSupport.h"

#include <mfcwnd/WindowFunctions.h>

CLQCalibrationMUL4CInfoDlg::CLQCalibrationMUL4CInfoDlg(int step, CWnd* parent)
    : CDialog(IDD_LQCAL_MUL4C_INFO, parent), m_nStep(step)
{
}

INT_PTR CLQCalibrationMUL4CInfoDlg::DoModal()
{
    // Has to stay in scope until the modal loop has returned.
    CLQUIManageState state;
    return CDialog::DoModal();
}

BOOL CLQCalibrationMUL4CInfoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The control is attached only while the picture has no window yet.
    if (!m_picture.GetSafeHwnd())
        m_picture.SubclassDlgItem(IDC_LQCAL_MUL4C_PICTURE, this);
    m_picture.SetKind(m_nPictureKind);
    if (CWnd* text = GetDlgItem(static_cast<int>(IDC_LQCAL_MUL4C_TEXT)))
        SetWindowTextA(*text, m_strMessage);
    if (m_nStep == 0)
        if (CWnd* back = GetDlgItem(IDCANCEL))
            back->ShowWindow(SW_HIDE);
    // Beside the wizard page it guides rather than over its header.
    if (QWidget* wizard = parentWidget())
        lqcalwiz::PlaceBelow(this, wizard->window());
    return TRUE;
}
