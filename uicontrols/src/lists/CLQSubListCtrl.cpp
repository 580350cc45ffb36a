/*
 * Adds selection of a single cell to a list control. Notifications reflected back to the list
 * arrive in OnReflectedNotify, which passes drawing, clicks and keys to their handlers. Clicks and
 * keys move the pair m_selectedRow and m_selectedCol, and the custom drawing reads it to highlight
 * that one cell. The pair is kept apart from the list's own item states.
 */
#include <lquiex/CLQSubListCtrl.h>

#include <mfc/CDC.h>

#include <gdi/Painting.h>
#include <gdi/SysColor.h>
#include <gdi/Text.h>

#include <win32/DrawTextFlags.h>
#include <win32/WindowInput.h>

#include <QGuiApplication>

#include <algorithm>

CLQSubListCtrl::CLQSubListCtrl()
    : m_selectedText(GetSysColor(COLOR_HIGHLIGHTTEXT)), m_selectedBk(GetSysColor(COLOR_HIGHLIGHT))
{
}

CLQSubListCtrl::~CLQSubListCtrl() = default;

// Redraws the whole row; the column only shows whether a cell is selected at all. Negative values
// mean there is none, and nothing is done.
void CLQSubListCtrl::invalidate_grid(int row, int col)
{
    if (row >= 0 && col >= 0)
        RedrawItems(row, row);
}

// TRUE means the notification is handled and result is set; for other codes result is left
// untouched.
BOOL CLQSubListCtrl::OnReflectedNotify(NMHDR* header, LRESULT* result)
{
    switch (header->code) {
    case NM_CUSTOMDRAW:
        *result = OnCustomDraw(reinterpret_cast<NMLVCUSTOMDRAW*>(header));
        return TRUE;
    case NM_CLICK:
        OnClick(reinterpret_cast<const NMITEMACTIVATE*>(header));
        *result = 0;
        return TRUE;
    case LVN_KEYDOWN:
        *result = OnListKeyDown(reinterpret_cast<const NMLVKEYDOWN*>(header));
        return TRUE;
    default:
        return FALSE;
    }
}

// The list asks in stages: the reply for the whole control requests one call per item, the reply
// for an item requests one per subitem, and only there is a cell drawn. Without m_customDraw the
// first reply leaves all drawing to the list.
LRESULT CLQSubListCtrl::OnCustomDraw(NMLVCUSTOMDRAW* draw)
{
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT)
        return m_customDraw ? CDRF_NOTIFYITEMDRAW : CDRF_DODEFAULT;
    if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT)
        return CDRF_NOTIFYSUBITEMDRAW;
    if (draw->nmcd.dwDrawStage != (CDDS_ITEMPREPAINT | CDDS_SUBITEM))
        return CDRF_DODEFAULT;
    const int row = static_cast<int>(draw->nmcd.dwItemSpec);
    const int col = draw->iSubItem;
    CRect cell;
    // For column 0 LVIR_BOUNDS would cover the entire row, so the label rectangle is used there.
    GetSubItemRect(row, col, col == 0 ? LVIR_LABEL : LVIR_BOUNDS, cell);
    CDC dc;
    dc.Attach(draw->nmcd.hdc);
    const bool selected = row == m_selectedRow && col == m_selectedCol;
    if (selected)
        dc.FillSolidRect(&cell, m_selectedBk);
    const COLORREF oldText = dc.SetTextColor(selected ? m_selectedText : draw->clrText);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    RECT text{cell.left + 5, cell.top, cell.right, cell.bottom};
    dc.DrawText(GetItemText(row, col), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldText);
    // The context belongs to the list. It must be detached before dc goes out of scope, or the
    // destructor would delete it.
    dc.Detach();
    return CDRF_SKIPDEFAULT;
}

void CLQSubListCtrl::OnClick(const NMITEMACTIVATE* click)
{
    // A click beside the cells keeps the selection.
    if (click->iItem < 0 || click->iSubItem < 0)
        return;
    // The old row is redrawn as well, so that the former highlight disappears.
    invalidate_grid(m_selectedRow, m_selectedCol);
    m_selectedRow = click->iItem;
    m_selectedCol = click->iSubItem;
    invalidate_grid(m_selectedRow, m_selectedCol);
}

// Page Up and Page Down jump to the first and last row. Home and End move within the row, and with
// Ctrl also to the first or last row.
LRESULT CLQSubListCtrl::OnListKeyDown(const NMLVKEYDOWN* key)
{
    const int lastRow = GetNumberOfRows() - 1, lastCol = GetNumberOfCols() - 1;
    // An empty list has no cell to select; returning here also keeps the upper bounds of the
    // clamps below from falling under 0.
    if (lastRow < 0 || lastCol < 0)
        return 0;
    const bool ctrl = QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
    // Brings a missing selection, or one past the present end, back into the grid before the key
    // is applied.
    int row = std::clamp(m_selectedRow, 0, lastRow), col = std::clamp(m_selectedCol, 0, lastCol);
    LRESULT result = 0;
    switch (key->wVKey) {
    case VK_PRIOR:
        row = 0;
        break;
    case VK_NEXT:
        row = lastRow;
        break;
    case VK_END:
        col = lastCol;
        if (ctrl)
            row = lastRow;
        result = 4;
        break;
    case VK_HOME:
        col = 0;
        if (ctrl)
            row = 0;
        result = 4;
        break;
    case VK_LEFT:
        col = std::max(col - 1, 0);
        break;
    case VK_RIGHT:
        // With no column selected the clamp has already given 0, and adding 1 would skip the first
        // column; the test makes the first key press land on 0. VK_DOWN does the same for rows.
        col = m_selectedCol < 0 ? 0 : std::min(col + 1, lastCol);
        break;
    case VK_UP:
        row = std::max(row - 1, 0);
        break;
    case VK_DOWN:
        row = m_selectedRow < 0 ? 0 : std::min(row + 1, lastRow);
        break;
    default:
        return 0;
    }
    invalidate_grid(m_selectedRow, m_selectedCol);
    m_selectedRow = row;
    m_selectedCol = col;
    // Only Home and End set 4, so only they redraw the new cell and move the list's focus to its
    // row here.
    if (result == 4) {
        invalidate_grid(row, col);
        SetItemState(row, LVIS_FOCUSED, LVIS_FOCUSED);
    }
    return result;
}
