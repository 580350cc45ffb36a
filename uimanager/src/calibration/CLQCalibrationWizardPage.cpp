/*
 * Common base for the wizard's pages: it attaches the optional picture, hooks dialog keys for the
 * page's lifetime, and gives derived pages null-tolerant access to the wizard buttons and to
 * control texts. A page that wants graphic objects overrides OnGOCreate, which declines them here.
 */
#include <lquimanager/CLQCalibrationWizardPage.h>

#include "common/CLQUIManageState.h"

#include <lquiex/CLQDialogMessageHook.h>
#include <lquiex/CLQWizardDialog.h>

#include <mfcwnd/CEdit.h>
#include <mfcwnd/WindowFunctions.h>

CLQCalibrationWizardPage::CLQCalibrationWizardPage(UINT templateId, UINT pictureId, int pictureKind)
    : CLQWizardPage(templateId), m_nPictureId(pictureId), m_nPictureKind(pictureKind)
{
}

BOOL CLQCalibrationWizardPage::Create(UINT templateId, CWnd* parent)
{
    // The wizard creates a page on its first activation, usually from a button of its own.
    CLQUIManageState state;
    return CLQWizardPage::Create(templateId, parent);
}

BOOL CLQCalibrationWizardPage::OnInitDialog()
{
    CLQWizardPage::OnInitDialog();
    // Picture id 0 means the page has no picture control, and one that is already attached is not
    // subclassed a second time.
    if (m_nPictureId && !m_picture.GetSafeHwnd())
        m_picture.SubclassDlgItem(m_nPictureId, this);
    m_picture.SetKind(m_nPictureKind);
    // A modeless page still takes Tab, Enter and Escape as a dialog does.
    CLQDialogMessageHook::InstallHook(m_hWnd);
    return TRUE;
}

void CLQCalibrationWizardPage::OnDestroyPage()
{
    // The hook is removed before the base teardown, while m_hWnd is still the handle it was
    // installed with.
    CLQDialogMessageHook::UninstallHook(m_hWnd);
    CLQWizardPage::OnDestroyPage();
}

int CLQCalibrationWizardPage::OnGOCreate(CLQGraphicObjectBase*) { return 0; }

void CLQCalibrationWizardPage::EnableNext(BOOL enable)
{
    if (CLQWizardDialog* wizard = GetWizard())
        wizard->EnableNext(enable);
}

void CLQCalibrationWizardPage::EnableFinish(BOOL enable)
{
    if (CLQWizardDialog* wizard = GetWizard())
        wizard->EnableFinish(enable);
}

CString CLQCalibrationWizardPage::ItemText(UINT id)
{
    // A page without a window yet, such as one not activated so far, yields an empty string, as
    // does an unknown id.
    CWnd* item = GetSafeHwnd() ? GetDlgItem(static_cast<int>(id)) : nullptr;
    if (auto* edit = dynamic_cast<CEdit*>(item))
        return edit->GetWindowText();
    return item ? GetWindowTextString(item->m_hWnd) : CString();
}

void CLQCalibrationWizardPage::SetItemText(UINT id, const CString& text)
{
    // Text set before the page window exists is dropped and not kept for later, so set it after
    // creation.
    if (CWnd* item = GetSafeHwnd() ? GetDlgItem(static_cast<int>(id)) : nullptr)
        SetWindowTextA(*item, text);
}
