/*
 * Shows a horizontal strip of square cells between two scroll buttons, each cell holding an item's
 * picture or name. OnSize derives the cell size and the number of whole cells from the client
 * area; painting, hit testing and scrolling work from these and from m_first, the index of the
 * item in the leftmost cell. Adding, removing and scrolling end by refreshing the scroll buttons
 * and redrawing. A left click goes through HitTest to the selection and then to the parent as a
 * message. The control owns its items, so they are deleted in RemoveItem and ResetData.
 */
#include <lquiex/CLQMeasureListCtrl.h>

#include <lquiex/CLQManageState.h>
#include <lquiex/LQUIExMessages.h>

#include <mfcwnd/Cursor.h>
#include <mfcwnd/DialogMessages.h>
#include <mfcwnd/OwnerDraw.h>
#include <mfcwnd/CPaintDC.h>
#include <mfcwnd/WindowFunctions.h>

#include <mfc/CBitmap.h>
#include <mfc/CDC.h>
#include <mfc/Exceptions.h>

#include <gdi/DeviceContext.h>
#include <gdi/GdiObjects.h>
#include <gdi/LogicalDpi.h>
#include <gdi/Painting.h>
#include <gdi/SysColor.h>
#include <gdi/Text.h>

#include <win32/DrawTextFlags.h>
#include <win32/MulDiv.h>

#include <QPainter>

#include <algorithm>

namespace {

// Used both for the selected cell and as the backing of its picture, so the two blend without a
// visible edge.
constexpr COLORREF SELECTED_FILL = RGB(255, 192, 111);
constexpr COLORREF NAVY = RGB(0, 0, 128);

QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The brush is needed only for this one border and is deleted here, so repeated painting does not
// use up GDI objects.
void frame(CDC* dc, const CRect& r, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    FrameRect(dc->GetSafeHdc(), &r, brush);
    DeleteObject(brush);
}

} // namespace

CLQMeasureListCtrl::CLQMeasureListCtrl() = default;

// ResetData checks for a window before redrawing, so it can also run here when the window was
// never created or is already gone.
CLQMeasureListCtrl::~CLQMeasureListCtrl() { ResetData(); }

// A style of 0 selects the default child style. The buttons, image list and tooltip are set up
// only once the window exists; on failure none of them is touched and FALSE is returned.
BOOL CLQMeasureListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, int mode)
{
    if (style == 0)
        style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    const LPCSTR windowClass = AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW));
    m_mode = mode;
    if (!CWnd::Create(windowClass, "", style, rect, parent, id))
        return FALSE;
    CRect client;
    GetClientRect(&client);
    m_scrollLeft.Create("", WS_CHILD | WS_VISIBLE, RECT{0, 0, SCROLL_WIDTH, client.Height()}, this,
                        ID_SCROLL_LEFT);
    m_scrollLeft.SetDrawType(CLQDrawButton::LQDT_LEFT_SMALL);
    m_scrollRight.Create("", WS_CHILD | WS_VISIBLE,
                         RECT{client.right - SCROLL_WIDTH, 0, client.right, client.Height()}, this,
                         ID_SCROLL_RIGHT);
    m_scrollRight.SetDrawType(CLQDrawButton::LQDT_RIGHT_SMALL);
    ::EnableWindow(m_scrollLeft.GetSafeHwnd(), FALSE);
    m_imageList.Create(32, 32, ILC_MASK, 4, 1);
    m_tooltip.Create(this);
    m_tooltip.AddTool(this, "");
    m_tooltip.Activate(TRUE);
    // Run by hand now that both buttons exist, so that their positions, the cell size and the
    // enabled states agree with the client area.
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
    return TRUE;
}

// A negative index throws, while an index past the end gives null. Callers such as SetCurSel and
// ToggleSelect therefore do nothing for an index that is too large, but pass the exception on for
// -1.
CLQListItem* CLQMeasureListCtrl::CheckedItem(int index) const
{
    if (index < 0)
        AfxThrowInvalidArgException();
    return index < GetItemCount() ? m_items[index] : nullptr;
}

// Returns the new item count, not the index: the first item added gives 1 and sits at index 0. The
// item created here belongs to the control.
int CLQMeasureListCtrl::AddItem(const CString& name, const CString& tooltip, DWORD data, int selected)
{
    m_items.Add(new CLQListItem(name, tooltip, data, selected ? TRUE : FALSE));
    UpdateScrollButtons();
    Redraw();
    return GetItemCount();
}

int CLQMeasureListCtrl::AddItem(UINT nameId, UINT tooltipId, DWORD data, int selected)
{
    CLQManageState state;
    CString name, tooltip;
    name.LoadString(nameId);
    tooltip.LoadString(tooltipId);
    return AddItem(name, tooltip, data, selected);
}

// DrawCell looks up a picture by the item's index, so pictures and items pair up by position. The
// picture goes in first, so that it is there when the new item is drawn. The return value is the
// image count.
int CLQMeasureListCtrl::AddImage(CBitmap* bitmap, COLORREF mask, const CString& name, const CString& tooltip)
{
    m_imageList.Add(bitmap, mask);
    AddItem(name, tooltip, 0, FALSE);
    return m_imageList.GetImageCount();
}

// Returns the remaining count, or -1 for an index past the end. With 10 items, 4 whole cells and
// m_first at 6, removing one leaves 9, and m_first becomes min(6, 9 - 4) = 5. When fewer items
// than cells remain, the difference is negative and the outer max holds m_first at 0.
int CLQMeasureListCtrl::RemoveItem(int index)
{
    if (!CheckedItem(index))
        return -1;
    delete m_items[index];
    m_items.RemoveAt(index);
    const int count = GetItemCount();
    if (count == 0)
        m_focus = -1;
    else if (m_focus >= count)
        m_focus = count - 1;
    // Keep the visible cells filled: scrolled past the new end, the strip moves back.
    m_first = std::max(0, std::min(m_first, count - m_visibleCount));
    if (m_hot >= count)
        m_hot = -1;
    UpdateScrollButtons();
    Redraw();
    return count;
}

void CLQMeasureListCtrl::ResetData()
{
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i)
        delete m_items[i];
    m_items.RemoveAll();
    m_first = 0;
    m_focus = m_hot = -1;
    if (GetSafeHwnd()) {
        UpdateScrollButtons();
        Redraw();
    }
}

void CLQMeasureListCtrl::SetImageList(CImageList* imageList)
{
    if (imageList)
        m_imageList.CopyFrom(*imageList);
    else
        m_imageList.Create(32, 32, ILC_MASK, 4, 1);
    Redraw();
}

CLQListItem* CLQMeasureListCtrl::GetItem(int index) const { return CheckedItem(index); }

// Tests the range itself instead of using CheckedItem, so a negative index gives an empty string
// and does not throw.
CString CLQMeasureListCtrl::GetItemText(int index) const
{
    const CLQListItem* item = index >= 0 && index < GetItemCount() ? m_items[index] : nullptr;
    return item ? item->GetName() : CString();
}

// OnMouseMove passes -1 here when the pointer is over no cell, so a negative index must give an
// empty text rather than an exception.
CString CLQMeasureListCtrl::GetItemTooltip(int index) const
{
    const CLQListItem* item = index >= 0 && index < GetItemCount() ? m_items[index] : nullptr;
    return item ? item->GetTooltip() : CString();
}

// With several items selected this gives the lowest index; GetSelectItemIndex collects them all.
int CLQMeasureListCtrl::GetCurSel() const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (m_items[i]->IsSelected())
            return i;
    return -1;
}

// With clearOthers FALSE the item joins the present selection. The index is checked before
// anything is cleared, so an index past the end leaves the selection as it was.
void CLQMeasureListCtrl::SetCurSel(int index, BOOL clearOthers)
{
    CLQListItem* item = CheckedItem(index);
    if (!item)
        return;
    if (clearOthers)
        for (int i = 0; i < GetItemCount(); ++i)
            m_items[i]->SetSelect(FALSE);
    item->SetSelect(TRUE);
    Redraw();
}

void CLQMeasureListCtrl::ToggleSelect(int index)
{
    if (CLQListItem* item = CheckedItem(index)) {
        item->SetSelect(!item->IsSelected());
        Redraw();
    }
}

void CLQMeasureListCtrl::ClearSelect()
{
    for (int i = 0; i < GetItemCount(); ++i)
        m_items[i]->SetSelect(FALSE);
    Redraw();
}

// Appends to the array without emptying it, so a caller that reuses an array must clear it first.
// The result is 1 even when nothing is selected; the number found shows only in the array.
int CLQMeasureListCtrl::GetSelectItemIndex(CUIntArray& indices) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (m_items[i]->IsSelected())
            indices.Add(static_cast<UINT>(i));
    return 1;
}

// Scrolls just far enough to bring the item into a whole cell. With m_first 2 and 4 whole cells,
// items 2 to 5 are visible; index 7 sets m_first to 7 - 4 + 1 = 4, which shows 4 to 7.
void CLQMeasureListCtrl::EnsureVisable(int index)
{
    if (index < 0 || index >= GetItemCount())
        return;
    if (index < m_first)
        m_first = index;
    else if (index > m_first + m_visibleCount - 1)
        m_first = index - m_visibleCount + 1;
    Redraw();
    UpdateScrollButtons();
}

// The result is in client coordinates, not screen coordinates, and is one pixel short at the right
// and bottom.
void CLQMeasureListCtrl::GetWindowRect(RECT* rect) const
{
    GetClientRect(rect);
    rect->right -= 1;
    rect->bottom -= 1;
}

BOOL CLQMeasureListCtrl::IsLeftScrollEnable() const { return m_first != 0; }

// True while at least one item lies beyond the last whole cell. With 6 items and 4 whole cells,
// m_first 1 leaves 6 - 4 - 1 = 1 and allows a step; m_first 2 leaves 0 and ends the scrolling.
BOOL CLQMeasureListCtrl::IsRightScrollEnable() const
{
    return GetItemCount() - m_visibleCount - m_first >= 1;
}

// Gives an item index, not a cell position, or -1 outside the items. Only x is compared. With
// cells 40 wide and m_first 3, a point 85 pixels into the strip falls in the third cell, 80 to
// 119, and gives item 5. A partly visible last cell counts as a hit too.
int CLQMeasureListCtrl::HitTest(CPoint point) const
{
    CRect client;
    GetClientRect(&client);
    if (m_cellSize <= 0 || point.x < client.left + SCROLL_WIDTH || point.x >= client.right - SCROLL_WIDTH - 1)
        return -1;
    for (int i = m_first; i < GetItemCount(); ++i) {
        const int left = SCROLL_WIDTH + (i - m_first) * m_cellSize;
        if (point.x >= left && point.x < left + m_cellSize)
            return i;
    }
    return -1;
}

void CLQMeasureListCtrl::UpdateScrollButtons()
{
    if (m_scrollLeft.GetSafeHwnd())
        ::EnableWindow(m_scrollLeft.GetSafeHwnd(), IsLeftScrollEnable());
    if (m_scrollRight.GetSafeHwnd())
        ::EnableWindow(m_scrollRight.GetSafeHwnd(), IsRightScrollEnable());
}

void CLQMeasureListCtrl::Redraw()
{
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void CLQMeasureListCtrl::OnScrollLeft()
{
    if (m_first > 0)
        --m_first;
    UpdateScrollButtons();
    Redraw();
}

// The limit is tested again here because OnLButtonDown also calls this directly, without going
// through the button and its enabled state.
void CLQMeasureListCtrl::OnScrollRight()
{
    if (GetItemCount() - m_visibleCount - m_first >= 1)
        ++m_first;
    UpdateScrollButtons();
    Redraw();
}

// The scroll buttons are children of this window, so their clicks arrive here as WM_COMMAND, with
// the control id in the low word and the notification code in the high word.
LRESULT CLQMeasureListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == ID_SCROLL_LEFT) {
            OnScrollLeft();
            return 0;
        }
        if (LOWORD(wParam) == ID_SCROLL_RIGHT) {
            OnScrollRight();
            return 0;
        }
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CLQMeasureListCtrl::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    m_cellSize = cy;
    // Cells are as wide as the control is high. With 200 pixels between the buttons and a height
    // of 48 this gives 200 / 48 = 4 whole cells, and the 8 pixels left over show the start of a
    // fifth. A zero height must not reach the division, and a window narrower than the buttons
    // gives 0.
    m_visibleCount = cy > 0 ? std::max(0, (cx - 2 * SCROLL_WIDTH) / cy) : 0;
    if (m_scrollLeft.GetSafeHwnd())
        m_scrollLeft.MoveWindow(0, 0, SCROLL_WIDTH, cy);
    if (m_scrollRight.GetSafeHwnd())
        m_scrollRight.MoveWindow(cx - SCROLL_WIDTH, 0, SCROLL_WIDTH, cy);
    UpdateScrollButtons();
}

// Reports the background as erased, because OnPaint fills the strip itself; erasing first would
// make it flicker.
BOOL CLQMeasureListCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

// Mode 0 draws the picture with the item's index, any other mode the item's name. In mode 0 an
// unselected cell gets no fill of its own and shows the strip colour from OnPaint.
void CLQMeasureListCtrl::DrawCell(CDC* dc, int index, const CRect& cell)
{
    const CLQListItem* item = m_items[index];
    const bool selected = item->IsSelected();
    CRect r = cell;
    r.DeflateRect(1, 1);
    if (m_mode == 0) {
        if (selected) {
            dc->FillSolidRect(&r, SELECTED_FILL);
            frame(dc, r, NAVY);
        }
        // A cell of 42 pixels shrinks to 40 by the one-pixel margin; the inset is then 4, which
        // leaves 32 by 32 for the picture.
        const int inset = r.Height() / 10;
        CRect image = r;
        image.DeflateRect(inset, inset);
        const QImage* source = m_imageList.Image(index);
        QImage target = GdiDCImage(dc->GetSafeHdc());
        if (!source || target.isNull() || image.IsRectEmpty())
            return;
        // The picture is first laid over the cell's colour at its own size, so transparent parts
        // show that colour, and is then scaled as a whole.
        QImage square(32, 32, QImage::Format_RGB32);
        square.fill(toQColor(selected ? SELECTED_FILL : GetSysColor(COLOR_BTNFACE)));
        {
            QPainter p(&square);
            p.drawImage(0, 0, *source);
        }
        // The painter works on the image behind the device context and knows nothing of its
        // viewport origin, so the offset is added by hand.
        const CPoint origin = dc->GetViewportOrg();
        QPainter p(&target);
        p.drawImage(QRect(image.left + origin.x, image.top + origin.y, image.Width(), image.Height()),
                    square);
        return;
    }
    dc->FillSolidRect(&r, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    frame(dc, r, NAVY);
    LOGFONTA lf = GdiMessageLogFont();
    lf.lfWeight = FW_NORMAL;
    // Converts 8 points to pixels: at 96 dpi, 8 * 96 / 72 rounds to 11. The negative sign asks for
    // character height rather than cell height.
    lf.lfHeight = -MulDiv(8, dc->GetDeviceCaps(LOGPIXELSY), 72);
    HFONT font = CreateFontIndirectA(&lf);
    HGDIOBJ oldFont = dc->SelectObject(font);
    // The background colours only mark the state: the name is drawn transparently.
    dc->SetBkColor(selected ? RGB(0, 0, 125) : RGB(255, 0, 0));
    dc->SetTextColor(selected ? RGB(255, 255, 255) : m_textColor);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    RECT text = r;
    dc->DrawText(item->GetName(), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc->SetBkMode(oldMode);
    // The old font must be back in the context before the new one is deleted, since a GDI object
    // should not be deleted while selected.
    dc->SelectObject(oldFont);
    DeleteObject(font);
}

void CLQMeasureListCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const CRect strip(client.left + SCROLL_WIDTH, client.top, client.right - SCROLL_WIDTH, client.bottom);
    if (strip.IsRectEmpty())
        return;
    // Filling and cell drawing change the context's colours; the saved state puts them back at the
    // end.
    const int saved = dc.SaveDC();
    dc.FillSolidRect(&strip, GetSysColor(COLOR_BTNFACE));
    for (int i = m_first; i < GetItemCount() && m_cellSize > 0; ++i) {
        const int left = SCROLL_WIDTH + (i - m_first) * m_cellSize;
        if (left >= strip.right)
            break;
        DrawCell(&dc, i, CRect(left, client.top, left + m_cellSize, client.bottom));
    }
    // The scroll buttons cover the rest; the strip beyond the right one is repainted by the button.
    dc.FillSolidRect(CRect(strip.right, client.top, client.right, client.bottom), GetSysColor(COLOR_BTNFACE));
    dc.RestoreDC(saved);
}

void CLQMeasureListCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    const int hit = HitTest(point);
    if (hit < 0)
        return;
    // The hit is on the partly visible last cell, so the strip moves on by one to show it whole.
    // The value in hit stays right after this, because it is an item index.
    if (hit >= m_first + m_visibleCount)
        OnScrollRight();
    m_focus = hit;
    // Control alone toggles the clicked item and keeps the others; together with Shift or another
    // mouse button the click selects just this item.
    const bool ctrlOnly =
        (nFlags & MK_CONTROL) && !(nFlags & MK_SHIFT) && !(nFlags & (MK_RBUTTON | MK_MBUTTON));
    if (ctrlOnly)
        ToggleSelect(hit);
    else
        SetCurSel(hit, TRUE);
    Redraw();
    // The message is sent, not posted, so the parent's handler runs with the selection already
    // updated. It goes out for every click on an item, even if the selection stays the same.
    if (HWND parent = ::GetParent(m_hWnd))
        SendMessageA(parent, LQUXM_MEASURELIST_CHANGED, static_cast<WPARAM>(m_focus),
                     static_cast<LPARAM>(GetDlgCtrlID()));
}

void CLQMeasureListCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
    const int hit = HitTest(point);
    if (hit >= 0) {
        // Capture lets this window still receive the move that leaves the strip sideways, which is
        // what resets m_hot and ends the capture.
        if (GetCapture() != this)
            SetCapture();
    } else if (GetCapture() == this) {
        ReleaseCapture();
    }
    // The tip text is replaced only when the pointer reaches another item, not on every move.
    if (hit != m_hot) {
        m_hot = hit;
        m_tooltip.UpdateTipText(GetItemTooltip(hit), this);
    }
}
