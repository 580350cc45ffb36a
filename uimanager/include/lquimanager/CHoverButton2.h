#pragma once
// The hover button of the UI manager's own dialogs that also shows the hand cursor while the mouse is over
// it (windows take no class cursor here, so the cursor is set on the button alone).

#include <lquimanager/CHoverButton.h>

class LQUIMANAGER_EXPORT CHoverButton2 : public CHoverButton
{
protected:
    void OnHoverChanged(bool hover) override;
};
