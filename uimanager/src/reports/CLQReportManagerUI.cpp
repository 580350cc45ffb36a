/*
 * Each Show method here opens one report dialog modally over the given parent and hands back what
 * DoModal returned. They share a pattern: a CLQUIManageState is built first, then the dialog on
 * the stack, then any result windows or file lists are passed in before the dialog runs. Callers
 * reach the methods through the one object that LQF_GetReportManagerUI returns.
 */
#include <lquimanager/CLQReportManagerUI.h>

#include <lquimanager/CLQExcelReportPropertyDlg.h>
#include <lquimanager/CLQHardnessReportPropertyDlg.h>
#include <lquimanager/CLQReportExcelPropertyDlg.h>
#include <lquimanager/CLQReportExcelGridManagerDlg.h>
#include <lquimanager/CLQReportSelectSendImageDlg.h>
#include <lquimanager/CLQReportWebPreview.h>

#include "common/CLQUIManageState.h"

LRESULT CLQReportManagerUI::OnMSGReceive(UINT, WPARAM, LPARAM) { return 1; }

INT_PTR CLQReportManagerUI::ShowExcelProperyt(CWnd* parent, CArray<CLQResultWndItem>& resultWindows,
                                              CLQReportSettingProperty* setting)
{
    // Declared before the dialog, so it is constructed first and destroyed last and spans the
    // dialog's whole life. The other Show methods keep the same order.
    CLQUIManageState state;
    CLQReportExcelPropertyDlg dialog(parent, setting);
    dialog.SetResutlItems(resultWindows);
    return dialog.DoModal();
}

INT_PTR CLQReportManagerUI::ShowHardnessReportProperyt(CWnd* parent, CArray<CLQResultWndItem>& resultWindows,
                                                       CStringArray& xslFiles,
                                                       CLQHardnessReportSettingProperty* setting)
{
    CLQUIManageState state;
    CLQHardnessReportPropertyDlg dialog(parent, setting, 0);
    dialog.SetResutlItems(resultWindows);
    // The lists go in before DoModal, which returns only once the dialog has closed.
    dialog.SetXSLFileList(xslFiles);
    return dialog.DoModal();
}

INT_PTR CLQReportManagerUI::ShowSendImageSelect(CWnd* parent, CArray<CLQImageItem>* images)
{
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

INT_PTR CLQReportManagerUI::ShowExcelGridProperty(CWnd* parent, CLQExcelReportPropertyArray* reports)
{
    CLQUIManageState state;
    CLQExcelReportPropertyDlg dialog(parent, reports);
    return dialog.DoModal();
}

INT_PTR CLQReportManagerUI::ShowPropertyDlg() { return 1; }

INT_PTR CLQReportManagerUI::ShowPropertyManagerDlg() { return 1; }

CLQReportManagerUI& LQF_GetReportManagerUI()
{
    // Built on the first call and kept until the program ends, so each caller gets the same object
    // and must not delete it.
    static CLQReportManagerUI ui;
    return ui;
}
