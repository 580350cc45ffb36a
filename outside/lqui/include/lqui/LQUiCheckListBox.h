#pragma once
// The kit's check list box: a list box whose lines carry a check mark. A click on a line's mark toggles it
// and tells the parent WM_COMMAND (id, CLBN_CHKCHANGE) when the list has LBS_NOTIFY; SetCheck does not.
// A disabled list takes no clicks, so its marks stay as set.

#include <lqui/lquilayer_export.h>

#include <lqui/LQUiListBox.h>

constexpr UINT CLBN_CHKCHANGE = 40;

class LQUILAYER_EXPORT LQUiCheckListBox : public LQUiListBox
{
public:
    LQUiCheckListBox();
    ~LQUiCheckListBox() override;

    // BST_CHECKED or BST_UNCHECKED; LB_ERR (and nothing changed) for an index outside the list.
    int SetCheck(int index, int check);
    int GetCheck(int index) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void PreSubclassWindow() override;

private:
    bool m_bSetting = false;
};
