/*
 * Opens the report dialogs for callers, who reach it through one shared object. The send-image,
 * web preview and Excel grid manager entries run a modal dialog and return its result; the other
 * entries show no window and return a fixed number.
 */
#include <lquimanager/CLQReportManagerUI.h>

#include <lquimanager/CLQReportExcelGridManagerDlg.h>
#include <lquimanager/CLQReportSelectSendImageDlg.h>
#include <lquimanager/CLQReportWebPreview.h>

#include "CLQUIManageState.h"

LRESULT CLQReportManagerUI::OnMSGReceive(UINT, WPARAM, LPARAM) { return 1; }

// The dialogs below are not in this library yet; they answer as a dialog whose template cannot be loaded.
INT_PTR CLQReportManagerUI::ShowExcelProperyt(CWnd*, CArray<CLQResultWndItem>&, CLQReportSettingProperty*)
{
    return -1;
}

INT_PTR CLQReportManagerUI::ShowHardnessReportProperyt(CWnd*, CArray<CLQResultWndItem>&, CStringArray&,
                                                       CLQHardnessReportSettingProperty*)
{
    return -1;
}

INT_PTR CLQReportManagerUI::ShowSendImageSelect(CWnd* parent, CArray<CLQImageItem>* images)
{
    // Declared before the dialog, so it is destroyed after it: construction, modal loop and
    // destruction of the dialog all run with this library's resources.
    CLQUIManageState state;
    CLQReportSelectSendImageDlg dialog(parent, images);
    return dialog.DoModal();
}

INT_PTR CLQReportManagerUI::ShowWebPreview(CWnd* parent, const CString& xmlPath)
{
    CLQUIManageState state;
    CLQReportWebPreview dialog(parent, xmlPath);
    return dialog.DoModal();
}

INT_PTR CLQReportManagerUI::ShowExcelGridManager(CWnd* parent, CLQExcelGridManagerProperty* model)
{
    // Hosting controls in dialogs needs no preparation here.
    CLQUIManageState state;
    CLQReportExcelGridManagerDlg dialog(parent, model);
    return dialog.DoModal();
}

INT_PTR CLQReportManagerUI::ShowExcelGridProperty(CWnd*, CLQExcelReportPropertyArray*) { return -1; }

INT_PTR CLQReportManagerUI::ShowPropertyDlg() { return 1; }

INT_PTR CLQReportManagerUI::ShowPropertyManagerDlg() { return 1; }

CLQReportManagerUI& LQF_GetReportManagerUI()
{
    // Built on the first call, which C++ makes safe for several threads at once; later calls
    // return the same object.
    static CLQReportManagerUI ui;
    return ui;
}
