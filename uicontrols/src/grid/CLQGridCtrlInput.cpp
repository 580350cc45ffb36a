// The grid under the mouse and the keyboard: hit tests, mouse selection with automatic scrolling,
// sizing rows and columns at their dividers, starting edits and drags, and key navigation that knows
// merged cells and hidden rows and columns.

#include <lquiex/CLQGridCtrl.h>

#include <lquiex/CLQGridCellBase.h>

#include <mfcwnd/Cursor.h>
#include <mfcwnd/DialogMessages.h>

#include <mfc/CDC.h>

#include <gdi/Painting.h>

#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>
#include <cstdlib>

namespace {

// The id asked for; the id SetTimer returns is stored in m_nTimerID, and OnTimer compares against
// that stored value, with 0 meaning that no timer runs.
constexpr UINT_PTR AUTOSCROLL_TIMER = 0x201;
constexpr UINT VK_F2 = VK_F1 + 1;
constexpr UINT WM_IME_CHAR_MESSAGE = 0x0286;
constexpr UINT BN_CLICKED_CODE = 0;
// The platform reports wheel movement as 120 units per notch, positive when the wheel turns away
// from the user.
constexpr int WHEEL_NOTCH = 120;
// m_nKeyState holds the modifiers of the key being handled.
constexpr UINT KEYSTATE_VALID = 0x80000000u;

// A null instance makes LoadCursor look among the system's predefined cursors, so id must be one
// of the IDC_ values.
void setCursorById(UINT id) { SetCursor(LoadCursor(nullptr, id)); }

} // namespace

// ---- Hit tests ------------------------------------------------------------------------------------

CLQCellID CLQGridCtrl::GetCellFromPt(CPoint point, BOOL bAllowFixedCellCheck)
{
    // The two axes are resolved independently, and -1 on either one makes the whole result
    // invalid. Without a valid top-left cell, only a test that admits fixed cells can still hit
    // something.
    const CLQCellID topLeft = GetTopleftNonFixedCell();
    if (!bAllowFixedCellCheck && !IsValid(topLeft))
        return CLQCellID();
    CLQCellID cell;

    const int fixedWidth = GetFixedColumnWidth();
    if (point.x < 0 || (!bAllowFixedCellCheck && point.x < fixedWidth)) {
        cell.col = -1;
    } else if (point.x < fixedWidth) {
        // Adds widths until the running edge passes the point. The comparison is strict, so a
        // point exactly on an edge belongs to the next column and a hidden column is never hit:
        // with widths 40, 0 and 60, x = 40 gives sums 40, 40 and 100 and so column 2.
        int x = 0, col = 0;
        for (; col < m_nFixedCols; ++col) {
            x += GetColumnWidth(col);
            if (x > point.x)
                break;
        }
        cell.col = col;
    } else if (topLeft.col < 0) {
        cell.col = -1;
    } else {
        // Beyond the fixed part, counting starts at the first scrolled-in column, since the
        // columns between the fixed ones and topLeft.col take no space on screen. A point right of
        // the last column gives -1.
        int x = fixedWidth, col = topLeft.col;
        for (; col < m_nCols; ++col) {
            x += GetColumnWidth(col);
            if (x > point.x)
                break;
        }
        cell.col = col >= m_nCols ? -1 : col;
    }

    const int fixedHeight = GetFixedRowHeight();
    if (point.y < 0 || (!bAllowFixedCellCheck && point.y < fixedHeight)) {
        cell.row = -1;
    } else if (point.y < fixedHeight) {
        int y = 0, row = 0;
        for (; row < m_nFixedRows; ++row) {
            y += GetRowHeight(row);
            if (y > point.y)
                break;
        }
        cell.row = row;
    } else if (topLeft.row < 0) {
        cell.row = -1;
    } else {
        int y = fixedHeight, row = topLeft.row;
        for (; row < m_nRows; ++row) {
            y += GetRowHeight(row);
            if (y > point.y)
                break;
        }
        cell.row = row >= m_nRows ? -1 : row;
    }

    // A hit on a covered part of a merge is answered with the cell that GetMergeCellID names, so
    // callers compare and store one id for the whole merge. That id can lie above or left of the
    // point's own row and column.
    if (IsValid(cell))
        if (const CLQGridCellBase* c = GetCell(cell.row, cell.col); c && c->IsMergeWithOthers())
            cell = c->GetMergeCellID();
    return cell;
}

BOOL CLQGridCtrl::MouseOverColumnResizeArea(CPoint& point)
{
    // Column dividers can be grabbed in the fixed rows only; further down the same x position
    // belongs to ordinary cell clicks.
    if (point.y >= GetFixedRowHeight())
        return FALSE;
    const CLQCellID cell = GetCellFromPt(point);
    CPoint start;
    if (!GetCellOrigin(cell, &start))
        return FALSE;
    const int end = start.x + GetMergeCellWidth(cell);
    // Both edges of the cell count, except the leading edge of column 0, which has no column
    // before it to size. With a capture range of 3 and a cell from 100 to 180, x = 100 to 102 and
    // 178 to 179 are hits.
    return (point.x - start.x < m_nResizeCaptureRange && cell.col != 0) ||
           end - point.x < m_nResizeCaptureRange;
}

BOOL CLQGridCtrl::MouseOverRowResizeArea(CPoint& point)
{
    if (point.x >= GetFixedColumnWidth())
        return FALSE;
    const CLQCellID cell = GetCellFromPt(point);
    CPoint start;
    if (!GetCellOrigin(cell, &start))
        return FALSE;
    const int end = start.y + GetMergeCellHeight(cell);
    // The same rule as for columns, turned by 90 degrees: the top edge of row 0 is left out
    // because no row lies above it.
    return (point.y - start.y < m_nResizeCaptureRange && cell.row != 0) ||
           end - point.y < m_nResizeCaptureRange;
}

BOOL CLQGridCtrl::IsKeyDown(UINT vk) const
{
    // While keyPressEvent runs, the modifiers of that very event are used; otherwise Qt is asked
    // for the current ones. The KEYSTATE_VALID bit tells "a key without modifiers" apart from "no
    // key being handled", which would both be 0 without it. Keys other than Shift and Control are
    // reported as up.
    UINT state = m_nKeyState;
    if (!(state & KEYSTATE_VALID)) {
        const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
        state = (mods & Qt::ShiftModifier ? MK_SHIFT : 0) | (mods & Qt::ControlModifier ? MK_CONTROL : 0);
    }
    if (vk == VK_SHIFT)
        return (state & MK_SHIFT) != 0;
    if (vk == VK_CONTROL)
        return (state & MK_CONTROL) != 0;
    return FALSE;
}

// ---- Sizing at the dividers ---------------------------------------------------------------------

void CLQGridCtrl::InvertSizingLine(bool columns, int at)
{
    CDC* dc = GetDC();
    if (!dc)
        return;
    CRect client;
    GetClientRect(&client);
    // R2_NOT inverts the pixels under the pen, so drawing the same line a second time restores
    // them. Callers rely on this: each line drawn must be inverted once more at the same position
    // to vanish. The old mode is put back before the DC is released.
    const int previous = dc->SetROP2(R2_NOT);
    for (int i = 0; i < 2; ++i) {
        if (columns) {
            dc->MoveTo(at + i, client.top);
            dc->LineTo(at + i, client.bottom);
        } else {
            dc->MoveTo(client.left, at + i);
            dc->LineTo(client.right, at + i);
        }
    }
    dc->SetROP2(previous);
    ReleaseDC(dc);
}

BOOL CLQGridCtrl::BeginSizing(bool columns, CPoint point)
{
    // A reference into m_LeftClickDownCell, not a copy: every adjustment of index below changes
    // the cell that EndSizing later resizes.
    int& index = columns ? m_LeftClickDownCell.col : m_LeftClickDownCell.row;
    const int count = columns ? m_nCols : m_nRows;
    const auto size = [&](int i) { return columns ? GetColumnWidth(i) : GetRowHeight(i); };
    const auto along = [&](const CPoint& p) { return columns ? p.x : p.y; };
    const auto origin = [&](CPoint* p) {
        return columns ? GetCellOrigin(0, index, p) : GetCellOrigin(m_LeftClickDownCell, p);
    };
    if (count == 0)
        return FALSE;

    // A last line too thin to grab is taken when the press is at the end of the cells.
    if (size(count - 1) < m_nResizeCaptureRange) {
        CRect visible;
        GetVisibleNonFixedCellRange(&visible);
        // The end of the visible cells is compared with the press position because a very thin
        // last line leaves no room to hit it directly.
        const int edge = columns ? visible.right : visible.bottom;
        if (std::abs(along(point) - edge) < m_nResizeCaptureRange)
            index = count - 1;
    }
    CPoint start;
    if (!origin(&start))
        return FALSE;
    if (!(columns ? m_bHiddenColUnhide : m_bHiddenRowUnhide)) {
        // Hidden lines are not widened again: the divider belongs to the nearest shown line before it.
        const bool onEndBorder = along(point) - along(start) >= m_nResizeCaptureRange;
        if (!(onEndBorder && index + 1 >= count)) {
            // On a leading border the line to size is the one before index, so offset 1 tests
            // index - 1. With widths 50, 0 and 60 and a press at the start of column 2, the loop
            // stops at index 1 because column 0 is shown, and the decrement further down then
            // selects column 0.
            const int offset = onEndBorder ? 0 : 1;
            bool found = false;
            while (index - offset >= 0) {
                if (size(index - offset) > 0) {
                    found = true;
                    break;
                }
                --index;
            }
            if (!found)
                return FALSE;
        }
    }
    InvertSizingLine(columns, along(point));
    // A press on the leading border sizes the previous line. The second condition keeps a thin
    // last line that was picked above from being given up again for its neighbour. start still
    // holds the position of the line first hit, since the loop above moves index alone.
    if (along(point) - along(start) < m_nResizeCaptureRange &&
        (index < count - 1 || size(count - 1) >= m_nResizeCaptureRange)) {
        --index;
        if (!origin(&start))
            return FALSE;
    }
    // The platform's cursor confinement has no counterpart here; the release clamps the size instead.
    return TRUE;
}

void CLQGridCtrl::EndSizing(bool columns, CPoint point)
{
    // Removes the line by inverting it where it was last drawn. That works because OnLButtonDown
    // and OnMouseMove store m_LastMousePoint after drawing at the same position.
    InvertSizingLine(columns, columns ? m_LastMousePoint.x : m_LastMousePoint.y);
    // A press and release at the same point leaves the size alone, so a plain click on a divider
    // does not resize anything.
    if (point == m_LeftClickDownPoint || (point.x == 0 && point.y == 0))
        return;
    const CLQCellID cell = GetMergeCellID(m_LeftClickDownCell);
    CPoint start;
    if (!GetCellOrigin(cell, &start))
        return;
    // A size of 0 hides the line, so it is reachable only when hiding is allowed; otherwise the
    // smallest size is 1.
    const int least = (columns ? m_bAllowColHide : m_bAllowRowHide) ? 0 : 1;
    const int dragged = std::max(columns ? point.x - start.x : point.y - start.y, least);
    // The merged cell takes the dragged size: the other lines of the merge keep theirs.
    const int others = columns ? GetMergeCellWidth(cell) - GetColumnWidth(cell.col)
                               : GetMergeCellHeight(cell) - GetRowHeight(cell.row);
    // For a merge of columns 60 and 40 wide, dragging to 130 gives 130 - 40 = 90 for the first
    // column. Dragging to 30 would give -10, so the lower limit has to be applied again after the
    // subtraction.
    const int size = std::max(dragged - others, least);
    if (columns)
        SetColumnWidth(cell.col, size);
    else
        SetRowHeight(cell.row, size);
    ResetScrollBars();
    Invalidate();
}

void CLQGridCtrl::DoubleClickDivider(bool columns, CLQCellID cell, CPoint point)
{
    CPoint start;
    if (!(columns ? GetCellOrigin(0, cell.col, &start) : GetCellOrigin(cell.row, 0, &start)))
        return;
    int index = columns ? cell.col : cell.row;
    if ((columns ? point.x - start.x : point.y - start.y) < m_nResizeCaptureRange)
        --index;
    // Hidden lines are passed over, so the double click fits the nearest shown line before the
    // divider and does not open a hidden one.
    while (index >= 0 && (columns ? GetColumnWidth(index) : GetRowHeight(index)) == 0)
        --index;
    if (index < 0)
        return;
    if (columns)
        AutoSizeColumn(index, GetAutoSizeStyle(), TRUE);
    else
        AutoSizeRow(index, TRUE);
    Invalidate();
}

// ---- Mouse ----------------------------------------------------------------------------------------

void CLQGridCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    m_bLMouseButtonDown = TRUE;
    m_LeftClickDownPoint = point;
    m_LeftClickDownCell = GetCellFromPt(point);
    // A press outside the cells leaves an invalid m_LeftClickDownCell behind. OnMouseMove and
    // OnLButtonUp test it, so no selection or command message comes from such a press.
    if (!IsValid(m_LeftClickDownCell))
        return;
    const CLQCellID clicked = m_LeftClickDownCell;

    // A plain press moves the anchor of the selection. With Shift the anchor stays where it was,
    // and the focus cell stands in if there is none yet.
    if (!(nFlags & MK_SHIFT))
        m_SelectionStartCell = clicked;
    else if (!IsValid(m_SelectionStartCell))
        m_SelectionStartCell = m_idCurrentCell;

    // Ends a running edit before the cell is fetched and before focus or selection changes.
    EndEditing();
    CLQGridCellBase* cell = GetCell(clicked.row, clicked.col);
    if (cell)
        cell->OnClickDown(GetPointClicked(clicked.row, clicked.col, point));
    CRect textRect;
    // The order matters: GetCellRect fills the rectangle, and GetTextRect then works on it in
    // place. If either fails, the press does not count as being on the text.
    const bool inText =
        cell && GetCellRect(clicked, &textRect) && cell->GetTextRect(&textRect) && textRect.PtInRect(point);

    // A press on the text of the cell that already has the focus only arms an edit. OnLButtonUp
    // opens it; a mouse move before the release turns it into a drag instead. This path returns
    // without capture or timer.
    if (clicked == m_idCurrentCell && !(nFlags & MK_CONTROL) && inText && IsCellEditable(clicked)) {
        m_nMouseMode = GVMOUSE_PREPARE_EDIT;
        return;
    }
    if (IsCellSelected(clicked)) {
        // Ctrl on a selected cell is finished right here: focus moves, the row or cell selection
        // is updated, and neither capture nor the selecting mode begins.
        if (nFlags & MK_CONTROL) {
            SetFocusCell(clicked);
            if (m_bListMode)
                SelectRows(clicked, TRUE, FALSE);
            else
                SelectCells(clicked, TRUE, FALSE);
            return;
        }
        // The selection stays untouched for now, because a press on it may start a drag of all of
        // it. If the button comes up without a drag, OnLButtonUp resets the selection.
        if (m_bAllowDragAndDrop)
            m_nMouseMode = GVMOUSE_PREPARE_DRAG;
    } else if (m_nMouseMode != GVMOUSE_OVER_COL_DIVIDE && m_nMouseMode != GVMOUSE_OVER_ROW_DIVIDE) {
        // A press on a divider never gets here and so keeps the focus. Fixed cells cannot hold the
        // focus, so a press on one clears it.
        if (clicked.row >= m_nFixedRows && clicked.col >= m_nFixedCols)
            SetFocusCell(clicked);
        else
            SetFocusCell(-1, -1);
    }

    // Capture brings the release here even when the pointer has left the window; OnLButtonUp gives
    // it back and stops the timer with it.
    SetCapture();
    // Usually OnMouseMove has already noted a divider under the pointer. This repeats the test for
    // a press that no move came before. Columns are tried first, so they win where both areas
    // overlap.
    if (m_nMouseMode == GVMOUSE_NOTHING) {
        if (m_bAllowColumnResize && MouseOverColumnResizeArea(point)) {
            setCursorById(IDC_SIZEWE);
            m_nMouseMode = GVMOUSE_OVER_COL_DIVIDE;
        } else if (m_bAllowRowResize && MouseOverRowResizeArea(point)) {
            setCursorById(IDC_SIZENS);
            m_nMouseMode = GVMOUSE_OVER_ROW_DIVIDE;
        }
    }

    if (m_nMouseMode == GVMOUSE_OVER_COL_DIVIDE || m_nMouseMode == GVMOUSE_OVER_ROW_DIVIDE) {
        const bool columns = m_nMouseMode == GVMOUSE_OVER_COL_DIVIDE;
        m_nMouseMode = columns ? GVMOUSE_SIZING_COL : GVMOUSE_SIZING_ROW;
        if (!BeginSizing(columns, point))
            m_nMouseMode = GVMOUSE_NOTHING;
    } else if (m_nMouseMode != GVMOUSE_PREPARE_DRAG) {
        SendMessageToParent(clicked.row, clicked.col, static_cast<int>(GVN_SELCHANGING));
        // Starts from an empty map; with Ctrl the selection that exists now is carried over before
        // OnSelecting changes it.
        m_PrevSelectedCellMap.clear();
        if (nFlags & MK_CONTROL)
            m_PrevSelectedCellMap = m_SelectedCellMap;
        CLQCellID target = clicked;
        // Rows are tested before columns, so a press in the corner where fixed rows and fixed
        // columns meet counts as a fixed row click.
        if (clicked.row < m_nFixedRows) {
            OnFixedRowClick(target);
        } else if (clicked.col < m_nFixedCols) {
            OnFixedColumnClick(target);
        } else {
            m_nMouseMode = m_bListMode ? GVMOUSE_SELECT_ROW : GVMOUSE_SELECT_CELLS;
            OnSelecting(clicked);
            // The timer runs while cells are being selected with the mouse, because moves outside
            // the client area are ignored by OnMouseMove and OnTimer has to carry the selection
            // on.
            m_nTimerID = SetTimer(AUTOSCROLL_TIMER, static_cast<UINT>(m_nTimerInterval), nullptr);
        }
    }
    m_LastMousePoint = point;
}

void CLQGridCtrl::OnMouseMove(UINT, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    // Returning here also leaves m_LastMousePoint alone, so it keeps naming the place where the
    // sizing line was last drawn and that line can still be removed later.
    if (!client.PtInRect(point) && m_nMouseMode != GVMOUSE_DRAGGING)
        return;

    if (m_bLMouseButtonDown && m_nMouseMode != GVMOUSE_NOTHING) {
        if (!IsValid(m_LeftClickDownCell))
            return;
        switch (m_nMouseMode) {
        case GVMOUSE_SELECT_COL:
        case GVMOUSE_SELECT_ROW:
        case GVMOUSE_SELECT_CELLS: {
            const CLQCellID cell = GetCellFromPt(point);
            if (!IsValid(cell))
                return;
            // Work is done only when the pointer enters another cell. A fixed cell takes the focus
            // here only while whole rows or columns are being selected.
            if (cell != m_idCurrentCell) {
                OnSelecting(cell);
                if ((cell.row >= m_nFixedRows && cell.col >= m_nFixedCols) ||
                    m_nMouseMode == GVMOUSE_SELECT_COL || m_nMouseMode == GVMOUSE_SELECT_ROW)
                    SetFocusCell(cell);
            }
            break;
        }
        case GVMOUSE_SIZING_COL:
            // The first call removes the line at the old position, the second draws it at the new
            // one. m_LastMousePoint must therefore not change before both are done.
            InvertSizingLine(true, m_LastMousePoint.x);
            InvertSizingLine(true, point.x);
            break;
        case GVMOUSE_SIZING_ROW:
            InvertSizingLine(false, m_LastMousePoint.y);
            InvertSizingLine(false, point.y);
            break;
        // The first move inside the client area after an armed press begins the drag, with no
        // minimum distance. An armed edit is given up this way.
        case GVMOUSE_PREPARE_EDIT:
        case GVMOUSE_PREPARE_DRAG:
            m_nMouseMode = GVMOUSE_PREPARE_DRAG;
            OnBeginDrag();
            break;
        default:
            break;
        }
    } else {
        if (m_bAllowColumnResize && MouseOverColumnResizeArea(point)) {
            // The cursor is set only when the mode changes, not again for each move along the same
            // divider.
            if (m_nMouseMode != GVMOUSE_OVER_COL_DIVIDE) {
                setCursorById(IDC_SIZEWE);
                m_nMouseMode = GVMOUSE_OVER_COL_DIVIDE;
            }
        } else if (m_bAllowRowResize && MouseOverRowResizeArea(point)) {
            if (m_nMouseMode != GVMOUSE_OVER_ROW_DIVIDE) {
                setCursorById(IDC_SIZENS);
                m_nMouseMode = GVMOUSE_OVER_ROW_DIVIDE;
            }
        } else if (m_nMouseMode != GVMOUSE_NOTHING) {
            setCursorById(IDC_ARROW);
            m_nMouseMode = GVMOUSE_NOTHING;
        }

        // The cell is looked up unless the grid is in virtual mode with title tips off; virtual
        // mode with tips on still needs it for the text.
        if (m_nMouseMode == GVMOUSE_NOTHING && !(m_bVirtualMode && !m_bTitleTips)) {
            const CLQCellID id = GetCellFromPt(point);
            CLQGridCellBase* cell = IsValid(id) ? GetCell(id.row, id.col) : nullptr;
            if (cell) {
                cell->OnMouseOver();
                if (m_bTitleTips && !m_bRMouseButtonDown) {
                    const LPCTSTR tip = cell->GetTipText();
                    CRect tipRect, cellRect;
                    // Two rectangles are needed: tipRect starts as the cell and is then passed to
                    // GetTipTextRect, while cellRect stays the plain cell. A missing or empty
                    // text, or a cell being edited, shows no tip.
                    if (tip && *tip && !cell->IsEditing() && GetCellRect(id, &tipRect) &&
                        cell->GetTipTextRect(&tipRect) && GetCellRect(id, &cellRect))
                        ShowTitleTip(tipRect, tip, 0, &cellRect, cell->GetFont(), GetTitleTipTextClr(),
                                     GetTitleTipBackClr());
                }
            }
        }
    }
    m_LastMousePoint = point;
}

void CLQGridCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonUp(nFlags, point);
    m_bLMouseButtonDown = FALSE;
    if (GetCapture() == this) {
        ReleaseCapture();
        KillTimer(m_nTimerID);
        m_nTimerID = 0;
    }
    // Both cells are copied before any notification goes out, since handlers may move the focus.
    // Clicks are reported for the pressed cell, the end of a selection for the focus cell.
    const CLQCellID focus = m_idCurrentCell;
    const CLQCellID clicked = m_LeftClickDownCell;
    const CPoint relative = GetPointClicked(focus.row, focus.col, point);

    switch (m_nMouseMode) {
    case GVMOUSE_PREPARE_EDIT:
        OnEditCell(focus.row, focus.col, relative, VK_LBUTTON);
        break;
    case GVMOUSE_PREPARE_DRAG:
        // Released without a drag.
        if (CLQGridCellBase* cell = IsValid(focus) ? GetCell(focus.row, focus.col) : nullptr)
            cell->OnClick(relative);
        SendMessageToParent(clicked.row, clicked.col, static_cast<int>(GVN_CLICK));
        SendMessageToParent(clicked.row, clicked.col, static_cast<int>(GVN_SELCHANGING));
        // The selection that the press had spared is reset now, between the two selection
        // messages. The focus cell is read again for the second one because it may differ by then.
        ResetSelectedRange();
        SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, static_cast<int>(GVN_SELCHANGED));
        break;
    case GVMOUSE_SIZING_COL:
        EndSizing(true, point);
        break;
    case GVMOUSE_SIZING_ROW:
        EndSizing(false, point);
        break;
    default:
        SendMessageToParent(focus.row, focus.col, static_cast<int>(GVN_SELCHANGED));
        if (CLQGridCellBase* cell = IsValid(focus) ? GetCell(focus.row, focus.col) : nullptr)
            cell->OnClick(relative);
        SendMessageToParent(clicked.row, clicked.col, static_cast<int>(GVN_CLICK));
        break;
    }
    m_nMouseMode = GVMOUSE_NOTHING;
    setCursorById(IDC_ARROW);
    // The window is checked again because a handler notified above may have destroyed it.
    if (!IsValid(clicked) || !GetSafeHwnd())
        return;
    CWnd* owner = GetOwner() ? GetOwner() : GetParent();
    // The grid reports a click to its owner, or else its parent, the way a button does. The
    // message is posted, so it is handled after this function has returned.
    if (owner && owner->GetSafeHwnd())
        owner->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<int>(GetDlgCtrlID()), BN_CLICKED_CODE),
                           reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

void CLQGridCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const CLQCellID cell = GetCellFromPt(point);
    if (!IsValid(cell))
        return;
    // Here the second press of a double click arrives before it (the platform sends none), and the
    // first release has ended any sizing: what the press began is undone, and a divider under the
    // pointer still counts.
    int mode = m_nMouseMode;
    if (mode == GVMOUSE_SIZING_COL || mode == GVMOUSE_SIZING_ROW) {
        // The second press has begun sizing and drawn a line; inverting it once more removes it.
        // The mode then goes back to plain "over a divider", so the double click fits the line.
        InvertSizingLine(mode == GVMOUSE_SIZING_COL,
                         mode == GVMOUSE_SIZING_COL ? m_LastMousePoint.x : m_LastMousePoint.y);
        mode = mode == GVMOUSE_SIZING_COL ? GVMOUSE_OVER_COL_DIVIDE : GVMOUSE_OVER_ROW_DIVIDE;
    } else if (mode != GVMOUSE_OVER_COL_DIVIDE && mode != GVMOUSE_OVER_ROW_DIVIDE) {
        mode = GVMOUSE_NOTHING;
        // Any other mode is replaced by a fresh test at the pointer, which covers what the second
        // press may have armed, such as an edit or a drag.
        if (m_bAllowColumnResize && MouseOverColumnResizeArea(point))
            mode = GVMOUSE_OVER_COL_DIVIDE;
        else if (m_bAllowRowResize && MouseOverRowResizeArea(point))
            mode = GVMOUSE_OVER_ROW_DIVIDE;
    }
    // The release that follows ends no sizing and starts no second edit.
    m_nMouseMode = GVMOUSE_NOTHING;
    if (mode == GVMOUSE_OVER_COL_DIVIDE || mode == GVMOUSE_OVER_ROW_DIVIDE) {
        DoubleClickDivider(mode == GVMOUSE_OVER_COL_DIVIDE, cell, point);
    } else if (mode == GVMOUSE_NOTHING) {
        const CPoint relative = GetPointClicked(cell.row, cell.col, point);
        CLQGridCellBase* c = GetCell(cell.row, cell.col);
        CRect textRect;
        const bool inText =
            c && GetCellRect(cell, &textRect) && c->GetTextRect(&textRect) && textRect.PtInRect(point);
        const bool nonFixed = cell.row >= m_nFixedRows && cell.col >= m_nFixedCols;
        if (nonFixed && inText && (IsValid(m_LeftClickDownCell) || m_bListMode))
            OnEditCell(cell.row, cell.col, relative, VK_LBUTTON);
        // Fetched again rather than reusing c, because OnEditCell ran in between and the cell at
        // this position may no longer be the same object.
        if (CLQGridCellBase* again = GetCell(cell.row, cell.col))
            again->OnDblClick(relative);
        SendMessageToParent(cell.row, cell.col, static_cast<int>(GVN_DBLCLK));
    }
    CWnd::OnLButtonDblClk(nFlags, point);
}

void CLQGridCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnRButtonDown(nFlags, point);
    m_bRMouseButtonDown = TRUE;
}

void CLQGridCtrl::OnRButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnRButtonUp(nFlags, point);
    m_bRMouseButtonDown = FALSE;
    const CLQCellID cell = GetCellFromPt(point);
    EndEditing();
    if (!IsValid(cell)) {
        // A right click outside the cells is still reported, with -1 for row and column.
        SendMessageToParent(-1, -1, static_cast<int>(GVN_RCLICK));
        return;
    }
    SetFocusCell(-1, -1);
    // The focus is cleared first and then set to the nearest cell outside the fixed part: with one
    // fixed row, a click at row 0, column 3 focuses row 1, column 3. OnRClick and the message
    // still get the cell really clicked.
    SetFocusCell(std::max(cell.row, m_nFixedRows), std::max(cell.col, m_nFixedCols));
    if (CLQGridCellBase* c = GetCell(cell.row, cell.col))
        c->OnRClick(GetPointClicked(cell.row, cell.col, point));
    SendMessageToParent(cell.row, cell.col, static_cast<int>(GVN_RCLICK));
}

BOOL CLQGridCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint point)
{
    // -1 stands for scrolling by a page per notch instead of by a number of rows.
    if (m_nRowsPerWheelNotch == -1) {
        const int pages = zDelta / WHEEL_NOTCH;
        for (int i = 0; i < std::abs(pages); ++i)
            PostMessage(WM_VSCROLL, pages > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0);
    } else {
        // With 3 rows per notch, a delta of 120 gives 3 lines up and -40 gives one line down.
        // Integer division drops what does not fill a whole line.
        const int lines = zDelta * m_nRowsPerWheelNotch / WHEEL_NOTCH;
        for (int i = 0; i < std::abs(lines); ++i)
            PostMessage(WM_VSCROLL, lines > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    }
    return CWnd::OnMouseWheel(nFlags, zDelta, point);
}

void CLQGridCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != m_nTimerID || m_nTimerID == 0)
        return;
    POINT screen{0, 0};
    GetCursorPos(&screen);
    ScreenToClient(&screen);
    const CPoint origin(screen.x, screen.y);
    CRect client;
    GetClientRect(&client);
    const int fixedHeight = GetFixedRowHeight(), fixedWidth = GetFixedColumnWidth();

    CPoint point = origin;
    if (point.y > client.bottom) {
        // The key message moves the focus and scrolls through OnKeyDown. The mouse mode is a
        // selecting one at this time, so OnKeyDown leaves the selection alone and OnSelecting here
        // extends it to the edge cell.
        SendMessage(WM_KEYDOWN, VK_DOWN, 0);
        point.x = std::clamp(point.x, client.left, client.right);
        point.y = client.bottom;
        OnSelecting(GetCellFromPt(point));
    } else if (point.y < fixedHeight) {
        SendMessage(WM_KEYDOWN, VK_UP, 0);
        point.x = std::clamp(point.x, client.left, client.right);
        // One pixel below the fixed rows, so that the hit test finds the first scrolled row and
        // not a fixed one.
        point.y = fixedHeight + 1;
        OnSelecting(GetCellFromPt(point));
    }
    // Starts again from the real pointer position, so a pointer beyond a corner scrolls both ways
    // in the same tick.
    point = origin;
    if (point.x > client.right) {
        SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
        point.y = std::clamp(point.y, client.top, client.bottom);
        point.x = client.right;
        OnSelecting(GetCellFromPt(point));
    } else if (point.x < fixedWidth) {
        SendMessage(WM_KEYDOWN, VK_LEFT, 0);
        point.y = std::clamp(point.y, client.top, client.bottom);
        point.x = fixedWidth + 1;
        OnSelecting(GetCellFromPt(point));
    }
}

BOOL CLQGridCtrl::OnSetCursor(CWnd* wnd, UINT nHitTest, UINT message)
{
    if (nHitTest != HTCLIENT)
        return CWnd::OnSetCursor(wnd, nHitTest, message);
    switch (m_nMouseMode) {
    case GVMOUSE_OVER_COL_DIVIDE:
        setCursorById(IDC_SIZEWE);
        break;
    case GVMOUSE_OVER_ROW_DIVIDE:
        setCursorById(IDC_SIZENS);
        break;
    // The cursor is left as it is during a drag, and TRUE keeps default handling from replacing
    // it.
    case GVMOUSE_DRAGGING:
        break;
    default: {
        if (!m_bVirtualMode) {
            POINT screen{0, 0};
            GetCursorPos(&screen);
            ScreenToClient(&screen);
            const CLQCellID id = GetCellFromPt(CPoint(screen.x, screen.y));
            if (CLQGridCellBase* cell = IsValid(id) ? GetCell(id.row, id.col) : nullptr)
                return cell->OnSetCursor();
        }
        setCursorById(IDC_ARROW);
        break;
    }
    }
    return TRUE;
}

void CLQGridCtrl::OnCaptureChanged(CWnd* wnd)
{
    if (wnd == this)
        return;
    // Capture taken by another window ends automatic scrolling, as the release that would stop the
    // timer may never arrive here.
    if (m_nTimerID != 0) {
        KillTimer(m_nTimerID);
        m_nTimerID = 0;
    }
    if (m_nMouseMode == GVMOUSE_DRAGGING)
        m_nMouseMode = GVMOUSE_NOTHING;
}

// ---- Keys -----------------------------------------------------------------------------------------

void CLQGridCtrl::OnChar(UINT nChar, UINT, UINT)
{
    if (IsKeyDown(VK_CONTROL) || m_nMouseMode != GVMOUSE_NOTHING || nChar == VK_ESCAPE)
        return;
    // keyPressEvent sends the character after the key itself, so a handled Tab has already moved
    // the focus and must not open an edit in the new cell.
    if (m_bHandleTabKey && nChar == VK_TAB)
        return;
    OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), nChar);
}

LRESULT CLQGridCtrl::OnImeChar(WPARAM wCharCode, LPARAM)
{
    const auto nChar = static_cast<UINT>(wCharCode);
    if (!IsKeyDown(VK_CONTROL) && m_nMouseMode == GVMOUSE_NOTHING && nChar != VK_ESCAPE)
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), nChar);
    return 0;
}

// Returns the focus cell unchanged when the key does not move it, which OnKeyDown takes as nothing
// left to do. It also acts directly: Delete cuts, F2 edits, and the page, Home and End keys
// scroll. The flags tell the caller which scrolling was done and whether Tab changed the row.
CLQCellID CLQGridCtrl::NextCellForKey(UINT nChar, bool shift, bool ctrl, bool& lineChange, bool& vertScroll,
                                      bool& horzScroll)
{
    const CLQCellID focus = m_idCurrentCell;
    CLQCellID next = focus;
    const auto mergeHeadOf = [&](int row, int col, CLQCellID& head) {
        const CLQGridCellBase* cell = GetCell(row, col);
        if (!cell || !cell->IsMergeWithOthers())
            return false;
        head = cell->GetMergeCellID();
        return IsValid(head) != 0;
    };
    // Falls back to a range of just the given cell when no cell object exists, so stepping past
    // its end still moves on by one.
    const auto mergeRangeOf = [&](const CLQCellID& head) {
        const CLQGridCellBase* cell = GetCell(head.row, head.col);
        return cell ? cell->GetMergeRange() : CLQGridCellRange(head.row, head.col, head.row, head.col);
    };
    const bool tab = nChar == VK_TAB;

    switch (nChar) {
    case VK_DELETE:
        CutSelectedText();
        break;
    case VK_DOWN: {
        // Three cases: an unmerged cell is entered directly, a merge starting in the next row is
        // entered at its head, and a merge the focus is already inside is left behind. With the
        // focus at the head of a merge over rows 2 to 4, the next row is 5.
        if (focus.row + 1 < m_nRows) {
            CLQCellID head;
            if (!mergeHeadOf(focus.row + 1, focus.col, head))
                next.row = focus.row + 1;
            else if (head.row == focus.row + 1)
                next = head;
            else
                next.row = mergeRangeOf(head).GetMaxRow() + 1;
        }
        int row = next.row;
        // Hidden rows are passed over. If none shown is left below, the focus row stays.
        while (row < m_nRows && GetRowHeight(row) == 0)
            ++row;
        next.row = row < m_nRows ? row : focus.row;
        break;
    }
    case VK_UP: {
        if (focus.row - 1 >= m_nFixedRows) {
            CLQCellID head;
            // Going up, a merge is entered at its head: from row 4 below a merge of rows 1 to 3,
            // the result is row 1.
            if (mergeHeadOf(focus.row - 1, focus.col, head))
                next = head;
            else
                next.row = focus.row - 1;
        }
        int row = next.row;
        while (row >= m_nFixedRows && GetRowHeight(row) == 0)
            --row;
        next.row = row >= m_nFixedRows ? row : focus.row;
        break;
    }
    case VK_RIGHT:
    case VK_TAB:
        if (nChar == VK_RIGHT || !shift) {
            if (focus.col + 1 < m_nCols) {
                CLQCellID head;
                if (!mergeHeadOf(focus.row, focus.col + 1, head))
                    next.col = focus.col + 1;
                else if (head.col == focus.col + 1)
                    next = head;
                else
                    next.col = mergeRangeOf(head).GetMaxCol() + 1;
            } else {
                // One past the last column marks that the row has ended, which lets Tab wrap
                // below; Right falls back to the focus column instead.
                next.col = m_nCols;
            }
            if (tab) {
                int row = focus.row + 1;
                while (row < m_nRows && GetRowHeight(row) == 0)
                    ++row;
                // With 5 columns, one of them fixed, Tab at row 2, column 4 goes to row 3, column
                // 1. It needs a shown row further down; otherwise the key goes to the base class.
                if (next.col >= m_nCols && focus.row < m_nRows - 1 && row < m_nRows) {
                    next.row = row;
                    next.col = m_nFixedCols;
                    lineChange = true;
                } else {
                    CWnd::OnKeyDown(nChar, 0, 0);
                }
            }
            int col = next.col;
            while (col < m_nCols && GetColumnWidth(col) == 0)
                ++col;
            if (col < m_nCols)
                next.col = col;
            else if (!lineChange)
                next.col = focus.col;
            break;
        }
        // Shift+Tab gets here and shares the way to the left with VK_LEFT.
        [[fallthrough]];
    case VK_LEFT: {
        // The step may end in a fixed column; that is how Shift+Tab notices the start of the row.
        // For the Left key, the check at the end puts the focus column back.
        if (focus.col - 1 >= 0) {
            CLQCellID head;
            if (mergeHeadOf(focus.row, focus.col - 1, head))
                next = head;
            else
                next.col = focus.col - 1;
        }
        if (tab) {
            int row = focus.row - 1;
            while (row >= m_nFixedRows && GetRowHeight(row) == 0)
                --row;
            if (next.col < m_nFixedCols && focus.row > m_nFixedRows && row >= m_nFixedRows) {
                next.row = row;
                next.col = m_nCols - 1;
                lineChange = true;
            } else {
                CWnd::OnKeyDown(nChar, 0, 0);
            }
        }
        int col = next.col;
        while (col >= m_nFixedCols && GetColumnWidth(col) == 0)
            --col;
        if (col >= m_nFixedCols)
            next.col = col;
        else if (!lineChange)
            next.col = focus.col;
        break;
    }
    case VK_NEXT:
    case VK_PRIOR: {
        const bool down = nChar == VK_NEXT;
        const CLQCellID before = GetTopleftNonFixedCell();
        // Sent, not posted, so the top-left cell read afterwards already shows the scrolled view.
        // The focus moves as far as the view: a top row going from 10 to 25 takes the focus from
        // 12 to 27. If nothing scrolled, it jumps to the first or last row.
        SendMessage(WM_VSCROLL, down ? SB_PAGEDOWN : SB_PAGEUP, 0);
        vertScroll = true;
        const CLQCellID after = GetTopleftNonFixedCell();
        const int change = after.row - before.row;
        if (change != 0)
            next.row =
                down ? std::min(next.row + change, m_nRows - 1) : std::max(next.row + change, m_nFixedRows);
        else
            next.row = down ? m_nRows - 1 : m_nFixedRows;
        break;
    }
    case VK_HOME:
        if (ctrl) {
            SendMessage(WM_VSCROLL, SB_TOP, 0);
            vertScroll = true;
            next.row = m_nFixedRows;
        }
        SendMessage(WM_HSCROLL, SB_LEFT, 0);
        horzScroll = true;
        next.col = m_nFixedCols;
        while (next.col < m_nCols - 1 && GetColumnWidth(next.col) == 0)
            ++next.col;
        while (next.row < m_nRows - 1 && GetRowHeight(next.row) == 0)
            ++next.row;
        break;
    case VK_END:
        if (ctrl) {
            SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
            vertScroll = true;
            next.row = m_nRows - 1;
        }
        SendMessage(WM_HSCROLL, SB_RIGHT, 0);
        horzScroll = true;
        next.col = m_nCols - 1;
        while (next.col > m_nFixedCols + 1 && GetColumnWidth(next.col) == 0)
            --next.col;
        while (next.row > m_nFixedRows + 1 && GetRowHeight(next.row) == 0)
            --next.row;
        break;
    case VK_F2:
        // VK_LBUTTON is passed as the key, as the mouse handlers do, so no typed character comes
        // with the edit; -1, -1 means there is no click position.
        OnEditCell(focus.row, focus.col, CPoint(-1, -1), VK_LBUTTON);
        break;
    default:
        CWnd::OnKeyDown(nChar, 0, 0);
        break;
    }
    return next;
}

// Called when the new cell is not visible yet. Page, Home and End are missing because
// NextCellForKey has already scrolled for them. The flags make the caller send the matching end of
// scrolling.
void CLQGridCtrl::ScrollForKey(UINT nChar, bool shift, bool lineChange, bool& vertScroll, bool& horzScroll)
{
    switch (nChar) {
    case VK_RIGHT:
        SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
        horzScroll = true;
        break;
    case VK_LEFT:
        SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
        horzScroll = true;
        break;
    case VK_DOWN:
        SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
        vertScroll = true;
        break;
    case VK_UP:
        SendMessage(WM_VSCROLL, SB_LINEUP, 0);
        vertScroll = true;
        break;
    case VK_TAB:
        if (lineChange) {
            SendMessage(WM_VSCROLL, shift ? SB_LINEUP : SB_LINEDOWN, 0);
            vertScroll = true;
            // After a wrap the new cell is at the other end of the row, so the horizontal position
            // goes to the far side: the start for Tab, the maximum for Shift+Tab.
            SetScrollPos32(SB_HORZ, shift ? m_nHScrollMax : 0);
        } else {
            SendMessage(WM_HSCROLL, shift ? SB_LINELEFT : SB_LINERIGHT, 0);
        }
        horzScroll = true;
        break;
    default:
        break;
    }
}

void CLQGridCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!IsValid(m_idCurrentCell)) {
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    const bool shift = IsKeyDown(VK_SHIFT), ctrl = IsKeyDown(VK_CONTROL);
    // These shortcuts do not return. They go on to NextCellForKey, which passes such keys to the
    // base class and leaves the focus cell as it is.
    if (ctrl) {
        switch (nChar) {
        case 'A':
            OnEditSelectAll();
            break;
        case 'C':
        case VK_INSERT:
            OnEditCopy();
            break;
        case 'V':
            OnEditPaste();
            break;
        case 'X':
            OnEditCut();
            break;
        default:
            break;
        }
    }
    if (shift && nChar == VK_INSERT) {
        OnEditPaste();
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    // Editing and cutting above may have changed the grid.
    if (!IsValid(m_idCurrentCell))
        return;

    bool lineChange = false, vertScroll = false, horzScroll = false;
    const CLQCellID next = NextCellForKey(nChar, shift, ctrl, lineChange, vertScroll, horzScroll);
    if (next == m_idCurrentCell || !IsValid(next))
        return;

    // The mode is something else when OnTimer sends keys during a mouse selection; the selection
    // is then left to it. For a real key, the mode is set just for the OnSelecting call and
    // cleared after it.
    if (m_nMouseMode == GVMOUSE_NOTHING) {
        m_PrevSelectedCellMap.clear();
        m_nMouseMode = m_bListMode ? GVMOUSE_SELECT_ROW : GVMOUSE_SELECT_CELLS;
        // Shift keeps the anchor, so the selection grows from it. Tab moves the anchor even with
        // Shift, where Shift gives only the direction.
        if (!shift || nChar == VK_TAB)
            m_SelectionStartCell = next;
        SendMessageToParent(next.row, next.col, static_cast<int>(GVN_SELCHANGING));
        OnSelecting(next);
        SendMessageToParent(next.row, next.col, static_cast<int>(GVN_SELCHANGED));
        m_nMouseMode = GVMOUSE_NOTHING;
    }
    SetFocusCell(next);
    if (!IsCellVisible(next)) {
        ScrollForKey(nChar, shift, lineChange, vertScroll, horzScroll);
        EnsureVisible(next.row, next.col);
        Invalidate();
    }
    EnsureVisible(next.row, next.col);
    if (horzScroll)
        SendMessage(WM_HSCROLL, SB_ENDSCROLL, 0);
    if (vertScroll)
        SendMessage(WM_VSCROLL, SB_ENDSCROLL, 0);
}

// ---- Qt key events --------------------------------------------------------------------------------

bool CLQGridCtrl::event(QEvent* e)
{
    // Qt would otherwise use Tab and Shift+Tab to move between widgets before keyPressEvent sees
    // them. Combinations with Ctrl or Alt keep their usual handling.
    if (e->type() == QEvent::KeyPress && m_bHandleTabKey) {
        auto* key = static_cast<QKeyEvent*>(e);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(key);
            return true;
        }
    }
    return CWnd::event(e);
}

void CLQGridCtrl::keyPressEvent(QKeyEvent* e)
{
    // Kept and restored so that a key event arriving inside another one leaves the outer event's
    // modifiers in place.
    const UINT saved = m_nKeyState;
    const Qt::KeyboardModifiers mods = e->modifiers();
    m_nKeyState = KEYSTATE_VALID | (mods & Qt::ShiftModifier ? MK_SHIFT : 0) |
                  (mods & Qt::ControlModifier ? MK_CONTROL : 0);
    // A key handler may delete the grid; the pointer then becomes null, and no member is touched
    // after that.
    const QPointer<CLQGridCtrl> self(this);
    // Qt reports Shift+Tab as a key of its own. It is turned back into VK_TAB, and the Shift
    // stored in m_nKeyState gives the direction.
    if (e->key() == Qt::Key_Backtab)
        SendMessage(WM_KEYDOWN, VK_TAB, 1);
    else
        CWnd::keyPressEvent(e);
    // The characters a key types follow it, as the platform's message loop makes them.
    const QString text = e->text();
    if (self && GetSafeHwnd() && !text.isEmpty() && !(mods & Qt::MetaModifier)) {
        const char32_t c = text.toUcs4().value(0);
        // Delete can carry 0x7F as text, which must not open an edit. Characters below 128 go to
        // OnChar, others to OnImeChar: 'a' is 97 and takes the first way, 'ä' is 228 and takes the
        // second.
        if (c != 0x7F && c != 0)
            SendMessage(c < 128 ? WM_CHAR : WM_IME_CHAR_MESSAGE, c, 1);
    }
    if (self)
        m_nKeyState = saved;
}
