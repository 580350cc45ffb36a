#include <lquiex/CLQGridCellNumeric.h>

#include "GridCellEditing.h"

#include <lquiex/CLQInPlaceEdit.h>

IMPLEMENT_DYNCREATE(CLQGridCellNumeric, CLQGridCell)

BOOL CLQGridCellNumeric::Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar)
{
    // A second start while the editor is open goes to that editor, as for the standard cell.
    if (m_bEditing && m_pEditWnd)
        return CLQGridCell::Edit(nRow, nCol, rect, point, nID, nChar);
    m_bEditing = TRUE;
    m_pEditWnd = lqgridcell::KeepIfCreated(new CLQInPlaceEdit(lqgridcell::GridWindow(*this), rect, ES_NUMBER,
                                                              nID, nRow, nCol, CString(GetText()), nChar));
    return TRUE;
}

CLQGridCellNumeric& CLQGridCellNumeric::operator=(CLQGridCellNumeric& source)
{
    CLQGridCell::operator=(source);
    return *this;
}
