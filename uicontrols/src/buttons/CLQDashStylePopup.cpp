/*
 * Keeps one dash style value for a button popup control and carries it over when the control is
 * copied from another object of the same class.
 */
#include <lquiex/CLQDashStylePopup.h>

IMPLEMENT_DYNCREATE(CLQDashStylePopup, LQUiControl)

CLQDashStylePopup::CLQDashStylePopup() { m_nType = LQUI_CONTROL_BUTTONPOPUP; }

void CLQDashStylePopup::SetDashStyle(LQDashStyle value) { m_value = value; }

void CLQDashStylePopup::Copy(const LQUiControl* source, BOOL recursive)
{
    LQUiControl::Copy(source, recursive);
    if (auto* same = dynamic_cast<const CLQDashStylePopup*>(source))
        m_value = same->m_value;
}

LQUiControl* CLQDashStylePopup::Clone(BOOL recursive) const { return LQUiControl::Clone(recursive); }
