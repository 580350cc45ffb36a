/*
 * Keeps one line weight for a button popup control and carries it over when the control is copied
 * from another object of the same class.
 */
#include <lquiex/CLQLineWeightPopup.h>

IMPLEMENT_DYNCREATE(CLQLineWeightPopup, LQUiControl)

CLQLineWeightPopup::CLQLineWeightPopup() { m_nType = LQUI_CONTROL_BUTTONPOPUP; }

void CLQLineWeightPopup::SetLineWeight(float value) { m_value = value; }

void CLQLineWeightPopup::Copy(const LQUiControl* source, BOOL recursive)
{
    LQUiControl::Copy(source, recursive);
    if (auto* same = dynamic_cast<const CLQLineWeightPopup*>(source))
        m_value = same->m_value;
}

LQUiControl* CLQLineWeightPopup::Clone(BOOL recursive) const { return LQUiControl::Clone(recursive); }
