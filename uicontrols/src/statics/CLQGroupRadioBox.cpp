/*
 * On a title click, unchecks the other boxes of its group under the same parent and keeps itself
 * checked.
 */
#include <lquiex/CLQGroupRadioBox.h>

IMPLEMENT_DYNAMIC(CLQGroupRadioBox, CLQGroupBox)

void CLQGroupRadioBox::OnTitleClicked()
{
    CheckControls();
    if (QWidget* parent = parentWidget())
        for (QObject* child : parent->children()) {
            auto* other = dynamic_cast<CLQGroupRadioBox*>(child);
            if (other && other != this && other->GetGroupID() == m_group && other->GetSafeHwnd())
                other->SetCheck(BST_UNCHECKED);
        }
    // Clicking a checked title unchecks it, so it is checked again here.
    if (GetCheck() != BST_CHECKED)
        SetCheck(BST_CHECKED);
    else
        CheckControls();
    NotifyParent();
}
