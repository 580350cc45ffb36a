// The exported entry: the print dialog over a copy of the caller's items.

#include "CPrinterSetup.h"
#include "CReportPrintDlg.h"
#include "ReportBookProfile.h"

#include <reportbook/ReportBook.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/MessageBox.h>

#include <win32/ModuleName.h>

namespace {

// This library's resources are the ones dialogs and strings come from while Print runs.
class ModuleStateScope
{
public:
    ModuleStateScope()
        : m_state(AfxGetModuleState()), m_instance(m_state->m_hCurrentInstanceHandle),
          m_resource(m_state->m_hCurrentResourceHandle)
    {
        const HMODULE self = GetModuleHandleFromAddress(reinterpret_cast<const void*>(&Print));
        m_state->m_hCurrentInstanceHandle = self;
        m_state->m_hCurrentResourceHandle = self;
    }
    ~ModuleStateScope()
    {
        m_state->m_hCurrentInstanceHandle = m_instance;
        m_state->m_hCurrentResourceHandle = m_resource;
    }
    ModuleStateScope(const ModuleStateScope&) = delete;
    ModuleStateScope& operator=(const ModuleStateScope&) = delete;

private:
    AFX_MODULE_STATE* m_state;
    HINSTANCE m_instance;
    HINSTANCE m_resource;
};

} // namespace

extern "C" LQ_REPORTBOOK_EXPORT void Print(LQPrintItem* items, int count)
{
    ModuleStateScope state;
    reportbook::UseLibraryProfileNames();
    if (CPrinterSetup::GetPrinterCount() == 0) {
        AfxMessageBox(CReportPrintDlg::LoadText(100, "You don't have any printer device!"), MB_OK, 0);
        return;
    }
    CReportPrintDlg dialog;
    if (items)
        for (int i = 0; i < count; ++i)
            dialog.m_items.push_back(items[i]);
    dialog.DoModal();
}
