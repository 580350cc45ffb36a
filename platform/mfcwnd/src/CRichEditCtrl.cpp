#include <mfcwnd/CRichEditCtrl.h>

IMPLEMENT_DYNAMIC(CRichEditCtrl, CEdit)

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEdit("RichEdit20A", style, rect, parent, id, true);
}
