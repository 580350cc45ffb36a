#include <lquimanager/CLQExcelGridCtrl.h>

#include <lqreportmanager/CLQResultWindowItem.h>

void CLQExcelGridCtrl::CutSelectedText()
{
    if (!IsEditable())
        return;
    const CLQGridCellRange selection = GetSelectedCellRange();
    if (!IsValid(selection))
        return;
    for (int row = selection.GetMinRow(); row <= selection.GetMaxRow(); ++row)
        for (int col = selection.GetMinCol(); col <= selection.GetMaxCol(); ++col) {
            if (!IsCellSelected(row, col))
                continue;
            ValidateAndModifyCellContents(row, col, "");
            UnbindCell(row, col);
        }
    Refresh();
}

BOOL CLQExcelGridCtrl::BindCell(int nRow, int nCol, const CLQResultWindowItem& result, int dataType)
{
    CLQGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell)
        return FALSE;
    cell->SetMeasureID(result.GetItemID());
    cell->SetMeasureOrder(result.GetItemIndex());
    cell->SetMeasureType(dataType);
    cell->SetState(cell->GetState() | GVIS_MEASURE);
    return TRUE;
}

BOOL CLQExcelGridCtrl::UnbindCell(int nRow, int nCol)
{
    CLQGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell)
        return FALSE;
    cell->SetMeasureID(CLQGUID());
    cell->SetMeasureOrder(-1);
    cell->SetMeasureType(LQGRID_DATA_NONE);
    // The selection and focus bits stay: the grid's selection still holds the cell.
    cell->SetState(cell->GetState() & ~GVIS_MEASURE);
    return TRUE;
}
