#pragma once
// The Excel grid manager's grid: cells stand for worksheet cells and may be bound to a result (the
// cell's measure id, item index and data type, with state bit GVIS_MEASURE). Cutting also unbinds.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQGridCtrl.h>

class CLQResultWindowItem;

// Kinds of bound results (the cell's data type); 0 unbound.
constexpr int LQGRID_DATA_NONE = 0;
constexpr int LQGRID_DATA_BASIC = 1;
constexpr int LQGRID_DATA_STATISTIC = 2;
constexpr int LQGRID_DATA_IMAGE = 3;

class LQUIMANAGER_EXPORT CLQExcelGridCtrl : public CLQGridCtrl
{
public:
    CLQExcelGridCtrl() : CLQGridCtrl(0, 0, 0, 0) {}

    // When the grid is editable: every selected cell emptied through the grid's edit rules and unbound.
    void CutSelectedText() override;

    // Binds the cell to the result with that data type; 0 without the cell.
    BOOL BindCell(int nRow, int nCol, const CLQResultWindowItem& result, int dataType);
    // Null id, item index -1, data type 0 and the bound bit cleared; 0 without the cell.
    BOOL UnbindCell(int nRow, int nCol);
};
