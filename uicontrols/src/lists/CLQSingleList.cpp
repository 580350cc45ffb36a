/*
 * Shows a two-row table with a title cell at the left of each row, headers above and selectable
 * items below. Calculate stores a rectangle in every cell, and painting and click handling only
 * read those rectangles, so a change of titles, cells or size must be followed by Calculate.
 * Callers that pass recalc as FALSE to make several changes have to call it themselves at the end.
 * The selection is an index into the items; clicks and the move methods change it.
 */
#include <lquiex/CLQSingleList.h>

#include <lquiex/LQUIExMessages.h>

#include "HeaderDrawing.h"

#include <mfcwnd/Cursor.h>
#include <mfcwnd/CPaintDC.h>
#include <mfcwnd/OwnerDraw.h>

#include <mfc/CDC.h>

#include <gdi/Painting.h>
#include <gdi/SysColor.h>
#include <gdi/Text.h>

#include <win32/DrawTextFlags.h>

#include <algorithm>
#include <utility>

IMPLEMENT_DYNAMIC(CLQSingleList, CWnd)

namespace {

// Draws a line as a filled rectangle. Sizes of zero or less are skipped, as they arise in very low
// cells: a height of 5 less the 6 that headerCell takes off gives -1.
void line(CDC* dc, int x, int y, int width, int height, COLORREF colour)
{
    if (width > 0 && height > 0)
        dc->FillSolidRect(x, y, width, height, colour);
}

} // namespace

CLQSingleList::CLQSingleList() { RefreshColors(); }

// Headers and items given to AddItem belong to this control and are deleted here.
CLQSingleList::~CLQSingleList()
{
    for (INT_PTR i = 0; i < m_headers.GetSize(); ++i)
        delete m_headers[i];
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i)
        delete m_items[i];
}

// The window starts with an empty rectangle; giving it a size later leads through OnSize to
// Calculate.
BOOL CLQSingleList::Create(CWnd* parent, UINT id)
{
    const LPCSTR windowClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, LoadCursor(nullptr, IDC_ARROW));
    return CWnd::Create(windowClass, "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 0, 0}, parent, id);
}

// The font is made here because both measuring in GetTitleWidth and drawing in OnPaint select it.
int CLQSingleList::OnCreate(CREATESTRUCT* createStruct)
{
    if (CWnd::OnCreate(createStruct) == -1)
        return -1;
    LOGFONTA lf = GdiMessageLogFont();
    m_font.CreateFontIndirect(&lf);
    return 0;
}

// Keeps copies of the system colours, so it has to run again when they change; see WindowProc.
void CLQSingleList::RefreshColors()
{
    m_face = GetSysColor(COLOR_BTNFACE);
    m_faceText = GetSysColor(COLOR_BTNTEXT);
    m_light = GetSysColor(COLOR_WINDOW);
    m_shadow = GetSysColor(COLOR_BTNSHADOW);
    m_window = m_window2 = GetSysColor(COLOR_WINDOW);
    m_windowText = GetSysColor(COLOR_WINDOWTEXT);
    m_highlight = GetSysColor(COLOR_HIGHLIGHT);
    m_highlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    m_separator = GetSysColor(COLOR_BTNFACE);
    // The three shades step from the face colour towards the shadow colour for the lower edge of
    // the header row. For a channel with face 240 and shadow 160 they are 220, 208 and 192.
    m_mix[0] = lqheader::MixColor(m_face, m_shadow, 0.25);
    m_mix[1] = lqheader::MixColor(m_face, m_shadow, 0.4);
    m_mix[2] = lqheader::MixColor(m_face, m_shadow, 0.6);
}

// Either pointer may be null, to add only a header or only an item. The control takes ownership,
// so the same object must not be added twice or deleted by the caller.
void CLQSingleList::AddItem(CLQSingleListItem* header, CLQSingleListItem* item, BOOL recalc)
{
    if (header)
        m_headers.Add(header);
    if (item)
        m_items.Add(item);
    if (recalc)
        Calculate();
}

void CLQSingleList::SetHeaderTitle(const CString& title, BOOL recalc)
{
    m_headerTitle.m_title = title;
    if (recalc)
        Calculate();
}

void CLQSingleList::SetItemTitle(const CString& title, BOOL recalc)
{
    m_itemTitle.m_title = title;
    if (recalc)
        Calculate();
}

// Measures in a memory context, so it works outside painting. If no context can be created the
// width counts as 0.
int CLQSingleList::GetTitleWidth(const CString& title)
{
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr))
        return 0;
    HGDIOBJ old = dc.SelectObject(static_cast<HFONT>(m_font));
    const int width = dc.GetTextExtent(title).cx;
    dc.SelectObject(old);
    return width;
}

// The title column is as wide as the longer title plus 10, and the rest is shared evenly. With a
// width of 400, a longer title of 83 and 4 columns, the title gets 93 and 307 remain: each column
// is 307 / 4 = 76 wide, and the remainder 3 widens the title to 96, so the last column ends
// exactly at 400.
void CLQSingleList::Calculate()
{
    CRect client;
    GetClientRect(&client);
    const int width = client.Width(), height = client.Height();
    const int half = height / 2;
    m_headerRow = CRect(0, 0, width, half);
    m_itemRow = CRect(0, half, width, height);
    int title = std::max(GetTitleWidth(m_headerTitle.m_title), GetTitleWidth(m_itemTitle.m_title)) + 10;
    const int rest = width - title;
    // The longer of the two lists sets the column count, so headers and items with the same index
    // stand exactly below each other.
    const int n = static_cast<int>(std::max(m_headers.GetSize(), m_items.GetSize()));
    // With one column or none, the column takes all the remaining width, which also avoids
    // dividing by zero.
    int column = rest;
    if (n > 1) {
        column = rest / n;
        title += rest % n;
    }
    m_headerTitle.m_rect = CRect(0, 0, title, half);
    m_itemTitle.m_rect = CRect(0, half, title, height);
    int x = title;
    for (INT_PTR k = 0; k < m_headers.GetSize(); ++k, x += column)
        m_headers[k]->m_rect = CRect(x, 0, x + column, half);
    x = title;
    for (INT_PTR k = 0; k < m_items.GetSize(); ++k, x += column)
        m_items[k]->m_rect = CRect(x, half, x + column, height);
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

CLQSingleListItem* CLQSingleList::GetItem(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_items[index] : nullptr;
}

CLQSingleListItem* CLQSingleList::GetHeader(int index) const
{
    return index >= 0 && index < m_headers.GetSize() ? m_headers[index] : nullptr;
}

// Exchanges only the titles and data; the rectangles belong to the positions, so no new layout is
// needed. The selection goes to b, which makes it follow the entry moved from a. If either index
// is out of range nothing changes.
void CLQSingleList::Swap(int a, int b)
{
    CLQSingleListItem* first = GetItem(a);
    CLQSingleListItem* second = GetItem(b);
    if (!first || !second)
        return;
    std::swap(first->m_title, second->m_title);
    std::swap(first->m_data, second->m_data);
    m_selected = b;
    Invalidate(FALSE);
}

// Moving an entry changes the selected index without sending the parent the message that a click
// sends.
void CLQSingleList::MoveLeft()
{
    if (QueryCanMoveLeft())
        Swap(m_selected, m_selected - 1);
}

void CLQSingleList::MoveRight()
{
    if (QueryCanMoveRight())
        Swap(m_selected, m_selected + 1);
}

void CLQSingleList::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    Calculate();
}

BOOL CLQSingleList::OnEraseBkgnd(CDC*) { return TRUE; }

// Leaves one pixel free at the right for the separator and three at the bottom, where the header
// row has its shaded edge.
void CLQSingleList::DrawTitle(CDC* dc, const CRect& cell, const CString& title)
{
    RECT text{cell.left, cell.top, cell.right - 1, cell.bottom - 3};
    dc->DrawText(title, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

void CLQSingleList::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (client.IsRectEmpty())
        return;
    HGDIOBJ oldFont = dc.SelectObject(static_cast<HFONT>(m_font));
    const int oldMode = dc.SetBkMode(TRANSPARENT);

    // Header row.
    const CRect& h = m_headerRow;
    dc.FillSolidRect(&h, m_face);
    line(&dc, h.left, h.top, 1, h.Height(), m_light);
    line(&dc, h.left, h.top, h.Width(), 1, m_light);
    dc.SetTextColor(m_faceText);
    // The side lines start 2 below the top and are 6 shorter than the cell, so in a row 20 high
    // they cover 2 to 15 and stay clear of the shaded edge at 17 to 19.
    const auto headerCell = [&](const CLQSingleListItem& cell) {
        DrawTitle(&dc, cell.m_rect, cell.m_title);
        line(&dc, cell.m_rect.left, cell.m_rect.top + 2, 1, cell.m_rect.Height() - 6, m_light);
        line(&dc, cell.m_rect.right - 1, cell.m_rect.top + 2, 1, cell.m_rect.Height() - 6, m_shadow);
    };
    headerCell(m_headerTitle);
    for (INT_PTR k = 0; k < m_headers.GetSize(); ++k)
        headerCell(*m_headers[k]);
    // Drawn after the cells, across the whole width, one pixel row for each shade.
    for (int i = 0; i < 3; ++i)
        line(&dc, h.left, h.bottom - 3 + i, h.Width(), 1, m_mix[i]);

    // Item row.
    const auto itemCell = [&](const CLQSingleListItem& cell, COLORREF fill, COLORREF text) {
        const CRect r = cell.m_rect;
        dc.FillSolidRect(r.left, r.top, r.Width() - 1, r.Height() - 1, fill);
        dc.SetTextColor(text);
        DrawTitle(&dc, r, cell.m_title);
        line(&dc, r.right - 1, r.top, 1, r.Height(), m_separator);
    };
    itemCell(m_itemTitle, m_face, m_windowText);
    for (int k = 0; k < GetItemCount(); ++k) {
        const bool selected = k == m_selected;
        itemCell(*m_items[k], selected ? m_highlight : m_window, selected ? m_highlightText : m_windowText);
    }
    line(&dc, m_itemRow.left, m_itemRow.bottom - 1, m_itemRow.Width(), 1, m_separator);

    dc.SetBkMode(oldMode);
    dc.SelectObject(oldFont);
}

// Only item cells react. PtInRect leaves out the right and bottom edges, so a point on the border
// of two cells belongs to just one.
void CLQSingleList::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    for (int k = 0; k < GetItemCount(); ++k) {
        if (!m_items[k]->m_rect.PtInRect(point))
            continue;
        // The parent hears only of a real change, and m_selected is set before the message is
        // sent, so its handler already finds the new index.
        if (k != m_selected) {
            m_selected = k;
            Invalidate(FALSE);
            if (HWND parent = ::GetParent(m_hWnd))
                SendMessageA(parent, LQUXM_SINGLELIST_SELCHANGE, static_cast<WPARAM>(k), 0);
        }
        return;
    }
}

LRESULT CLQSingleList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The base class handles the message first; the stored colours are then read again and the
    // control is redrawn with them.
    const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    if (message == WM_SYSCOLORCHANGE) {
        RefreshColors();
        Invalidate(FALSE);
    }
    return result;
}
