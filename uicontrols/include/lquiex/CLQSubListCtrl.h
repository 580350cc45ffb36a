#pragma once
// A report list in which one cell (row and column) is selected and drawn highlighted; clicks and the
// navigation keys move that cell. The row and column counts are the list's own, so a key always lands
// on a real cell, and an empty list selects nothing.

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CListCtrl.h>

class LQUIEX_EXPORT CLQSubListCtrl : public CListCtrl
{
public:
    CLQSubListCtrl();
    ~CLQSubListCtrl() override;

    int GetSelectedRowIndex() const { return m_selectedRow; }
    int GetSelectedColIndex() const { return m_selectedCol; }
    int GetNumberOfRows() const { return GetItemCount(); }
    int GetNumberOfCols() const { return GetColumnCount(); }
    void SetSelectedColor(COLORREF colour) { m_selectedText = colour; }
    void SetSelectedBKColor(COLORREF colour) { m_selectedBk = colour; }
    void SetCustomDraw(BOOL customDraw) { m_customDraw = customDraw; }

protected:
    void invalidate_grid(int row, int col);
    BOOL OnReflectedNotify(NMHDR* header, LRESULT* result) override;

private:
    LRESULT OnCustomDraw(NMLVCUSTOMDRAW* draw);
    void OnClick(const NMITEMACTIVATE* click);
    LRESULT OnListKeyDown(const NMLVKEYDOWN* key);

    BOOL m_customDraw = TRUE;
    int m_selectedRow = -1;
    int m_selectedCol = -1;
    COLORREF m_selectedText;
    COLORREF m_selectedBk;
};
