/*
 * A popup button control that carries an arrow style value and takes it along in Copy.
 */
#include <lquiex/CLQArrowStylePopup.h>

IMPLEMENT_DYNCREATE(CLQArrowStylePopup, LQUiControl)

CLQArrowStylePopup::CLQArrowStylePopup() { m_nType = LQUI_CONTROL_BUTTONPOPUP; }

void CLQArrowStylePopup::SetArrowStyle(LQArrowStyle value) { m_value = value; }

void CLQArrowStylePopup::Copy(const LQUiControl* source, BOOL recursive)
{
    LQUiControl::Copy(source, recursive);
    // A source of another type, or null, leaves the value unchanged.
    if (auto* same = dynamic_cast<const CLQArrowStylePopup*>(source))
        m_value = same->m_value;
}

LQUiControl* CLQArrowStylePopup::Clone(BOOL recursive) const { return LQUiControl::Clone(recursive); }
