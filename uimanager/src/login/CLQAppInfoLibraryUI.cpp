/*
 * Runs the administrator login dialog modally and reports 1 for IDOK; every other way of ending
 * it, such as cancelling, gives 0.
 */
#include <lquimanager/CLQAppInfoLibraryUI.h>

#include <lquimanager/CLQAppInfoLoginDlg.h>

#include "common/CLQUIManageState.h"

#include <mfcwnd/MessageBox.h>

CLQAppInfoLibraryUI& LQF_GetAppInfoLibraryUI()
{
    static CLQAppInfoLibraryUI ui;
    return ui;
}

int CLQAppInfoLibraryUI::ShowAdminLoginDlg(int param)
{
    CLQUIManageState state;
    CLQAppInfoLoginDlg dialog(param, nullptr);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
