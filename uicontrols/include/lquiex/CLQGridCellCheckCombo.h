#pragma once
// A combo cell whose options carry check marks: a click or the space bar in the dropped list toggles
// an option, and the text is the checked options joined by the list separator.

#include <lquiex/CLQGridCell.h>
#include <lquiex/lquiex_export.h>

#include <mfc/CArray.h>

class LQUIEX_EXPORT CLQGridCellCheckCombo : public CLQGridCell
{
    DECLARE_DYNCREATE(CLQGridCellCheckCombo)

public:
    CLQGridCellCheckCombo();
    ~CLQGridCellCheckCombo() override;

    void SetOptions(const CStringArray& options);
    const CStringArray& GetOptions() const { return m_Strings; }
    void SetStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    DWORD GetStyle() const { return m_dwStyle; }

    CWnd* GetEditWnd() const override;
    BOOL Draw(CDC* dc, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
    CSize GetCellExtent(CDC* dc) override;
    BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
    void EndEdit() override;

protected:
    CStringArray m_Strings;
    DWORD m_dwStyle;
};
