// Editing of the standard grid cell and what the cell kinds share for it.

#include <lquiex/CLQGridCell.h>

#include "GridCellEditing.h"

#include <lquiex/CLQGridCtrl.h>
#include <lquiex/CLQInPlaceEdit.h>
#include <lquiex/CLQInPlaceList.h>

#include <mfcwnd/FrameControl.h>

#include <win32/DrawTextFlags.h>

BOOL CLQGridCell::Edit(int nRow, int nCol, CRect rect, CPoint, UINT nID, UINT nChar)
{
    // While editing is on, a further start sends its character to the open editor instead of
    // making a second one.
    if (m_bEditing) {
        if (m_pEditWnd)
            m_pEditWnd->SendMessage(WM_CHAR, nChar);
        return TRUE;
    }
    const DWORD format = GetFormat();
    DWORD style = ES_LEFT;
    // Right is tested before centre, so a format with both bits gives a right-aligned editor.
    if (format & DT_RIGHT)
        style = ES_RIGHT;
    else if (format & DT_CENTER)
        style = ES_CENTER;
    m_bEditing = TRUE;
    m_pEditWnd = lqgridcell::KeepIfCreated(new CLQInPlaceEdit(lqgridcell::GridWindow(*this), rect, style, nID,
                                                              nRow, nCol, CString(GetText()), nChar));
    return TRUE;
}

void CLQGridCell::EndEdit()
{
    if (auto* edit = dynamic_cast<CLQInPlaceEdit*>(m_pEditWnd.data()))
        edit->EndEdit();
}

namespace lqgridcell {

// Null when the cell has no grid or the grid is not a window, so callers that use the result must
// test it.
CWnd* GridWindow(const CLQGridCellBase& cell) { return dynamic_cast<CWnd*>(cell.GetGrid()); }

BOOL DrawCombo(CLQGridCell& cell, CDC* dc, int row, int col, CRect rect, BOOL erase)
{
    const auto* grid = dynamic_cast<const CLQGridCtrl*>(cell.GetGrid());
    if (grid && grid->IsCellEditable(row, col) && !cell.IsEditing()) {
        const int w = CWnd::SCROLLBAR_EXTENT, h = CWnd::SCROLLBAR_EXTENT;
        // The button needs a cell larger than itself both ways: with an extent of 16, a 100 by 20
        // cell gets one and its text keeps 84, while a cell 16 high gets none.
        if (h < rect.Width() && h < rect.Height()) {
            CRect button(rect.right - w, rect.top, rect.right, rect.top + h);
            DrawFrameControl(dc, &button, DFC_SCROLL, DFCS_SCROLLDOWN);
            rect.right -= w;
        }
    }
    // The base Draw is named in full to bypass the virtual call, which for a combo cell would lead
    // back here without end.
    if (!cell.IsEditing())
        return cell.CLQGridCellBase::Draw(dc, row, col, rect, erase);
    // Only the editor shows the text.
    const CString text = cell.GetText();
    // The text is taken out just for the drawing; the copy above is what it is restored from.
    cell.SetText("");
    const BOOL result = cell.CLQGridCellBase::Draw(dc, row, col, rect, erase);
    cell.SetText(text);
    return result;
}

CSize ComboExtent(CLQGridCell& cell, CDC* dc)
{
    const CSize size = cell.CLQGridCellBase::GetCellExtent(dc);
    return CSize(size.cx + CWnd::SCROLLBAR_EXTENT, size.cy + CWnd::SCROLLBAR_EXTENT);
}

CWnd* OpenList(CLQGridCell& cell, int row, int col, CRect rect, UINT id, DWORD style, CStringArray& options,
               BOOL checkList)
{
    return KeepIfCreated(new CLQInPlaceList(GridWindow(cell), rect, style, id, row, col, cell.GetTextClr(),
                                            cell.GetBackClr(), options, CString(cell.GetText()), 0,
                                            checkList));
}

} // namespace lqgridcell
