#pragma once
// A grid cell with a check box left of its text; a click on the box flips it.

#include <lquiex/CLQGridCell.h>
#include <lquiex/lquiex_export.h>

class LQUIEX_EXPORT CLQGridCellCheck : public CLQGridCell
{
    DECLARE_DYNCREATE(CLQGridCellCheck)

public:
    CLQGridCellCheck();
    ~CLQGridCellCheck() override;

    // The previous value; repaints the box once the cell has been drawn.
    int SetCheck(int bChecked = TRUE);
    int GetCheck() const { return m_bChecked; }
    // The box in grid client coordinates, from the rectangle of the last draw.
    CRect GetCheckPlacement();

    BOOL Draw(CDC* dc, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
    BOOL GetTextRect(LPRECT rect) override;
    CSize GetCellExtent(CDC* dc) override;
    // point is relative to the cell.
    void OnClick(CPoint pointCellRelative) override;

    // The base part, the check and the last rectangle.
    CLQGridCellCheck& operator=(CLQGridCellCheck& source);
    using CLQGridCell::operator=;

protected:
    int m_bChecked = 0;
    CRect m_Rect;
};
