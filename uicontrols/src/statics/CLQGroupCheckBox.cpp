/*
 * Updates the box's contents after a title click, then tells the parent.
 */
#include <lquiex/CLQGroupCheckBox.h>

IMPLEMENT_DYNAMIC(CLQGroupCheckBox, CLQGroupBox)

void CLQGroupCheckBox::OnTitleClicked()
{
    CheckControls();
    NotifyParent();
}
