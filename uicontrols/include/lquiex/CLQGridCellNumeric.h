#pragma once
// A grid cell edited with a digits-only editor.

#include <lquiex/CLQGridCell.h>
#include <lquiex/lquiex_export.h>

class LQUIEX_EXPORT CLQGridCellNumeric : public CLQGridCell
{
    DECLARE_DYNCREATE(CLQGridCellNumeric)

public:
    BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;

    CLQGridCellNumeric& operator=(CLQGridCellNumeric& source);
    using CLQGridCell::operator=;
};
