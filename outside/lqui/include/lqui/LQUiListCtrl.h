#pragma once
// The kit's list control: the platform report list, keeping the column last clicked in its header.

#include <lqui/lquilayer_export.h>

#include <mfcwnd/CListCtrl.h>

class LQUILAYER_EXPORT LQUiListCtrl : public CListCtrl
{
public:
    LQUiListCtrl();
    ~LQUiListCtrl() override;
    using CListCtrl::Create;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override;
    // The column whose header was clicked last; -1 before any.
    int GetSelectedColumn() const { return m_selectedColumn; }

private:
    int m_selectedColumn = -1;
};
