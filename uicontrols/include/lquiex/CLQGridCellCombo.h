#pragma once
// A grid cell chosen from a list of options: an editable cell shows a drop-down arrow at its top right,
// and editing drops the options down under it.

#include <lquiex/CLQGridCell.h>
#include <lquiex/lquiex_export.h>

#include <mfc/CArray.h>

class LQUIEX_EXPORT CLQGridCellCombo : public CLQGridCell
{
    DECLARE_DYNCREATE(CLQGridCellCombo)

public:
    CLQGridCellCombo();
    ~CLQGridCellCombo() override;

    // Replaces the options by a copy.
    void SetOptions(const CStringArray& options);
    const CStringArray& GetOptions() const { return m_Strings; }
    void SetStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    DWORD GetStyle() const { return m_dwStyle; }

    // The editor is always a drop-down list without an edit field: null.
    CWnd* GetEditWnd() const override;
    BOOL Draw(CDC* dc, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
    // The base extent plus the arrow's box.
    CSize GetCellExtent(CDC* dc) override;
    BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
    void EndEdit() override;

protected:
    CStringArray m_Strings;
    DWORD m_dwStyle;
};
