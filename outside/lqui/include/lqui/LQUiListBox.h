#pragma once
// The kit's list box: the platform list box, with nothing of its own yet.

#include <lqui/lquilayer_export.h>

#include <mfcwnd/CListBox.h>

class LQUILAYER_EXPORT LQUiListBox : public CListBox
{
public:
    LQUiListBox();
    ~LQUiListBox() override;
};
