// The exported entry: the print dialog over a copy of the caller's items.

#include "CPrinterSetup.h"
#include "ModuleStateScope.h"
#include "CReportPrintDlg.h"
#include "ReportBookProfile.h"

#include <reportbook/ReportBook.h>

#include <mfcwnd/MessageBox.h>

extern "C" LQ_REPORTBOOK_EXPORT void Print(LQPrintItem* items, int count)
{
    // This library's resources are the ones dialogs and strings come from while Print runs.
    const ModuleStateScope state(reinterpret_cast<const void*>(&Print));
    reportbook::UseLibraryProfileNames();
    if (!CPrinterSetup::CanPrint()) {
        AfxMessageBox(CReportPrintDlg::LoadText(100, "You don't have any printer device!"), MB_OK, 0);
        return;
    }
    CReportPrintDlg dialog;
    if (items)
        for (int i = 0; i < count; ++i)
            dialog.m_items.push_back(items[i]);
    dialog.DoModal();
}
