/*
 * Gives callers one shared object for opening the library's rename and about dialogs, each built
 * for a single modal run.
 */
#include <lquimanager/CLQUIManagerUI.h>

#include <lquimanager/CLQAboutDlg.h>
#include <lquimanager/CLQUIRenameDlg.h>

#include "common/CLQUIManageState.h"

#include <mfcwnd/MessageBox.h>

CLQUIManagerUI& GetLQUIManagerUI()
{
    static CLQUIManagerUI ui;
    return ui;
}

INT_PTR CLQUIManagerUI::ShowRenameDialog(CString& name, const CString& title, CWnd* parent)
{
    CLQUIManageState state;
    CLQUIRenameDlg dialog(title, name, parent);
    const INT_PTR result = dialog.DoModal();
    // The caller's name is replaced only on OK; any other result leaves it untouched.
    if (result == IDOK)
        name = dialog.GetName();
    return result;
}

INT_PTR CLQUIManagerUI::ShowAboutBox(CWnd* parent)
{
    CLQUIManageState state;
    CLQAboutDlg dialog(parent);
    return dialog.DoModal();
}
