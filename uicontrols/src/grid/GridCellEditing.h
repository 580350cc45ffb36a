#pragma once
// What the grid's cell kinds share when they edit: the grid window their editors open in, and the
// drawing and extent of the two combo cells.

#include <lquiex/CLQGridCell.h>

#include <mfc/CArray.h>

class CWnd;

namespace lqgridcell {

// The grid window of a cell; null when its grid is not a window.
CWnd* GridWindow(const CLQGridCellBase& cell);
// Keeps an editor only when its window exists (one without a window would never free itself).
template <typename Editor> Editor* KeepIfCreated(Editor* editor)
{
    if (editor && !editor->GetSafeHwnd()) {
        delete editor;
        return nullptr;
    }
    return editor;
}
// A combo cell's drawing: the drop-down arrow of an editable cell that is not editing, and no text
// under an open editor.
BOOL DrawCombo(CLQGridCell& cell, CDC* dc, int row, int col, CRect rect, BOOL erase);
CSize ComboExtent(CLQGridCell& cell, CDC* dc);
// Opens the drop-down check list over the cell.
CWnd* OpenList(CLQGridCell& cell, int row, int col, CRect rect, UINT id, DWORD style, CStringArray& options,
               BOOL checkList);

} // namespace lqgridcell
