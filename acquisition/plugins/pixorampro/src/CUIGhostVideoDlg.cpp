#include "CUIGhostVideoDlg.h"

#include <mfcwnd/AfxModuleState.h>

#include <win32/ModuleName.h>

#include <QApplication>

BOOL CUIGhostVideoDlg::CreateHidden()
{
    // A process without widgets (a console tool, a test) gets no video window; the grabber needs none.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return FALSE;
    AFX_MODULE_STATE* state = AfxGetModuleState();
    const HINSTANCE previous = state->m_hCurrentResourceHandle;
    static const int anchor = 0;
    state->m_hCurrentResourceHandle = GetModuleHandleFromAddress(&anchor);
    const BOOL created = Create(IDD, nullptr);
    state->m_hCurrentResourceHandle = previous;
    return created;
}
