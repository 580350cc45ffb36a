#include <lquiex/CLQToolBarEx.h>

#include <lqui/LQUiShortcutManager.h>

IMPLEMENT_DYNAMIC(CLQToolBarEx, LQUiToolBar)

CLQToolBarEx::CLQToolBarEx() = default;
CLQToolBarEx::~CLQToolBarEx() = default;

INT_PTR CLQToolBarEx::OnToolHitTest(CPoint point, LQUITOOLINFO* info) const
{
    const LQUiControl* control = HitTest(point);
    if (!control)
        return -1;
    CString tip = control->GetTooltip();
    if (tip.IsEmpty())
        return -1;
    CString shortcut;
    if (m_bAccelTips && GetShortcutManager() &&
        GetShortcutManager()->FindDefaultAccelerator(control->GetID(), &shortcut))
        tip += " (" + shortcut + ")";
    FillToolInfo(info, m_hWnd, *control, tip);
    return control->GetID() ? static_cast<INT_PTR>(control->GetID()) : -1;
}
