#include <lquiex/CLQHorizontalList.h>

#include <lquiex/LQUIExMessages.h>

#include "HeaderDrawing.h"

#include <mfcwnd/Cursor.h>
#include <mfcwnd/CPaintDC.h>
#include <mfcwnd/OwnerDraw.h>

#include <mfc/CDC.h>

#include <gdi/GdiObjects.h>
#include <gdi/Painting.h>
#include <gdi/SysColor.h>
#include <gdi/Text.h>

#include <win32/DrawTextFlags.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CLQHorizontalList, CWnd)

namespace {

void hline(CDC* dc, int x, int y, int length, COLORREF colour)
{
    dc->FillSolidRect(x, y, std::max(length, 0), 1, colour);
}

void vline(CDC* dc, int x, int y, int length, COLORREF colour)
{
    dc->FillSolidRect(x, y, 1, std::max(length, 0), colour);
}

} // namespace

CLQHorizontalList::CLQHorizontalList() : m_background(GetSysColor(COLOR_3DFACE)) { RefreshMetrics(); }

CLQHorizontalList::~CLQHorizontalList()
{
    delete m_list;
    m_list = nullptr;
}

BOOL CLQHorizontalList::Create(CWnd* parent, UINT id, const CString& title)
{
    m_title = title;
    const LPCSTR windowClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, LoadCursor(nullptr, IDC_ARROW));
    const BOOL created = CWnd::Create(windowClass, "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 0, 0}, parent, id);
    if (!created)
        return FALSE;
    m_list = new CLQMeasureListCtrl;
    m_list->Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, this, id, 1);
    return created;
}

int CLQHorizontalList::OnCreate(CREATESTRUCT* createStruct)
{
    if (CWnd::OnCreate(createStruct) == -1)
        return -1;
    LOGFONTA lf = GdiMessageLogFont();
    m_font.CreateFontIndirect(&lf);
    return 0;
}

int CLQHorizontalList::AddItem(const CString& name, const CString& tooltip, DWORD data)
{
    if (!m_list)
        return 0;
    m_list->AddItem(name, tooltip, data, FALSE);
    return m_list->GetItemCount();
}

int CLQHorizontalList::GetItemCount() const { return m_list ? m_list->GetItemCount() : 0; }

void CLQHorizontalList::SetCurSel(int index)
{
    if (!m_list)
        return;
    if (index == -1)
        m_list->ClearSelect();
    else
        m_list->SetCurSel(index, FALSE);
}

void CLQHorizontalList::SetBKColor(COLORREF colour)
{
    m_background = colour;
    RefreshMetrics();
}

void CLQHorizontalList::RefreshMetrics()
{
    const double luminance =
        0.299 * GetRValue(m_background) + 0.587 * GetGValue(m_background) + 0.114 * GetBValue(m_background);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    m_colors[0] = luminance <= 128 ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNTEXT);
    m_colors[1] = GetSysColor(COLOR_WINDOW);
    m_colors[2] = shadow;
    m_colors[3] = GetSysColor(COLOR_WINDOW);
    m_colors[4] = GetSysColor(COLOR_WINDOW);
    m_colors[5] = GetSysColor(COLOR_WINDOWTEXT);
    m_colors[6] = GetSysColor(COLOR_HIGHLIGHT);
    m_colors[7] = GetSysColor(COLOR_HIGHLIGHTTEXT);
    m_colors[8] = GetSysColor(COLOR_3DFACE);
    m_colors[9] = lqheader::MixColor(m_background, shadow, 0.25);
    m_colors[10] = lqheader::MixColor(m_background, shadow, 0.4);
    m_colors[11] = lqheader::MixColor(m_background, shadow, 0.6);
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void CLQHorizontalList::OnSize(UINT type, int cx, int cy)
{
    if (cx == m_lastSize.cx && cy == m_lastSize.cy)
        return;
    CWnd::OnSize(type, cx, cy);
    if (m_list && m_list->GetSafeHwnd()) {
        m_stripHeight = std::min(cy / 2, STRIP_HEIGHT);
        m_list->MoveWindow(0, m_stripHeight, cx, cy - m_stripHeight, FALSE);
    }
    m_lastSize = CSize(cx, cy);
}

BOOL CLQHorizontalList::OnEraseBkgnd(CDC*) { return FALSE; }

void CLQHorizontalList::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const CRect strip(client.left, client.top, client.right, client.top + m_stripHeight);
    if (strip.IsRectEmpty())
        return;
    HGDIOBJ oldFont = dc.SelectObject(static_cast<HFONT>(m_font));
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    DrawHeaders(&dc, strip);
    dc.SetBkMode(oldMode);
    dc.SelectObject(oldFont);
}

void CLQHorizontalList::DrawHeaders(CDC* dc, CRect r)
{
    const int w = r.Width(), h = r.Height();
    const COLORREF oldText = dc->SetTextColor(m_colors[0]);
    dc->FillSolidRect(&r, m_background);
    vline(dc, r.left, r.top, h, m_colors[3]);
    hline(dc, r.left, r.top, w, m_colors[3]);
    DrawHeader(dc, r, m_title);
    hline(dc, r.left + 1, r.bottom - 3, w - 2, m_colors[9]);
    hline(dc, r.left + 1, r.bottom - 2, w - 2, m_colors[10]);
    hline(dc, r.left + 1, r.bottom - 1, w - 2, m_colors[11]);
    vline(dc, r.right - 2, r.top + 1, h - 2, m_colors[10]);
    dc->SetTextColor(oldText);
}

void CLQHorizontalList::DrawHeader(CDC* dc, CRect r, const CString& text)
{
    RECT textRect{r.left, r.top, r.right - 1, r.bottom - 3};
    dc->DrawText(text, &textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    vline(dc, r.left, r.top + 2, r.Height() - 6, m_colors[1]);
    vline(dc, r.right - 1, r.top, r.Height(), m_colors[2]);
}

LRESULT CLQHorizontalList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == LQUXM_MEASURELIST_CHANGED) {
        if (HWND parent = ::GetParent(m_hWnd))
            SendMessageA(parent, message, wParam, lParam);
        return 0;
    }
    const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    if (message == WM_SYSCOLORCHANGE)
        RefreshMetrics();
    return result;
}
