#include <lquiex/CLQCheckComboBox.h>

#include <mfcwnd/DialogMessages.h>
#include <mfcwnd/FrameControl.h>

#include <mfc/CDC.h>

#include <gdi/Painting.h>
#include <gdi/FocusRect.h>
#include <gdi/SysColor.h>
#include <gdi/Text.h>

#include <win32/DrawTextFlags.h>
#include <win32/Locale.h>
#include <win32/Message.h>

#include <QComboBox>

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CLQCheckComboBox, CComboBox)

namespace {

// Shared by all check combos: one list is open at a time.
CLQCheckComboBox* s_current = nullptr;
WNDPROC s_savedProc = nullptr;

TEXTMETRICA dcTextMetrics()
{
    TEXTMETRICA metrics{};
    CDC dc;
    if (dc.CreateCompatibleDC(nullptr))
        dc.GetTextMetrics(&metrics);
    return metrics;
}

} // namespace

CLQCheckComboBox::CLQCheckComboBox() = default;

CLQCheckComboBox::~CLQCheckComboBox()
{
    // The list procedure must not reach a control that is gone.
    if (s_current == this)
        s_current = nullptr;
}

BOOL CLQCheckComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    style &= ~DWORD(0x4 | 0x8);
    style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS;
    return CComboBox::Create(style, rect, parent, id);
}

int CLQCheckComboBox::SetCheck(int index, BOOL check)
{
    const int result = CComboBox::SetItemData(index, static_cast<DWORD_PTR>(check));
    if (result >= 0) {
        m_textValid = FALSE;
        Invalidate(FALSE);
        if (QComboBox* combo = GetComboWidget())
            combo->update();
    }
    return result;
}

int CLQCheckComboBox::GetCheck(int index) const { return static_cast<int>(GetItemData(index)); }

void CLQCheckComboBox::SelectAll(BOOL check)
{
    for (int i = 0, n = GetCount(); i < n; ++i)
        SetCheck(i, check);
}

void CLQCheckComboBox::ResetContent()
{
    CComboBox::ResetContent();
    m_textValid = FALSE;
    RecalcText();
}

void CLQCheckComboBox::SetMe() { s_current = this; }

CLQCheckComboBox* CLQCheckComboBox::GetCurrent() { return s_current; }

BOOL CLQCheckComboBox::OnReflectedNotify(UINT code)
{
    if (code == CBN_DROPDOWN)
        SetMe();
    return FALSE;
}

void CLQCheckComboBox::RecalcText()
{
    if (m_textValid)
        return;
    char buffer[11] = {};
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SLIST, buffer, 10);
    CString separator(buffer);
    if (separator.IsEmpty())
        separator = ";";
    separator.TrimRight();
    separator += " ";
    CString text;
    bool first = true;
    for (int i = 0, n = GetCount(); i < n; ++i) {
        if (!GetCheck(i))
            continue;
        CString item;
        GetLBText(i, item);
        if (!first)
            text += separator;
        text += item;
        first = false;
    }
    m_text = text;
    m_textValid = TRUE;
}

int CLQCheckComboBox::CheckBoxWidth() const
{
    const TEXTMETRICA metrics = dcTextMetrics();
    return metrics.tmHeight + metrics.tmExternalLeading + 6;
}

void CLQCheckComboBox::MeasureItem(LPMEASUREITEMSTRUCT measureItem)
{
    const TEXTMETRICA metrics = dcTextMetrics();
    measureItem->itemHeight = static_cast<UINT>(metrics.tmHeight + metrics.tmExternalLeading + 2);
    if (!m_editHeightSet) {
        m_editHeightSet = TRUE;
        SetItemHeight(-1, measureItem->itemHeight);
    }
}

void CLQCheckComboBox::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    CDC dc;
    dc.Attach(drawItem->hDC);
    RECT textRect = drawItem->rcItem;
    CString text;
    const bool field = drawItem->itemID == static_cast<UINT>(-1);
    if (field) {
        RecalcText();
        text = m_text;
    } else {
        const int index = static_cast<int>(drawItem->itemID);
        GetLBText(index, text);
        RECT box{0, drawItem->rcItem.top + 1, CheckBoxWidth(), drawItem->rcItem.bottom - 1};
        textRect.left = box.right;
        dc.SetBkColor(GetSysColor(COLOR_WINDOW));
        dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        dc.FillSolidRect(&box, GetSysColor(COLOR_WINDOW));
        DrawFrameControl(&dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK | (GetCheck(index) ? DFCS_CHECKED : 0));
    }
    const bool selected = (drawItem->itemState & ODS_SELECTED) != 0;
    const COLORREF bk = GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    dc.SetBkColor(bk);
    dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc.FillSolidRect(&textRect, bk);
    CString shown = " ";
    shown += text;
    RECT drawRect = textRect;
    dc.DrawText(shown, &drawRect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    if (selected && (drawItem->itemState & ODS_FOCUS))
        DrawFocusRect(dc.GetSafeHdc(), &textRect);
    dc.Detach();
}

void CLQCheckComboBox::Toggle(int index)
{
    // The item repaints itself: its check lives in the list's model.
    SetCheck(index, !GetCheck(index));
    if (HWND parent = ::GetParent(m_hWnd))
        SendMessageA(parent, WM_COMMAND, MAKEWPARAM(WORD(GetDlgCtrlID()), WORD(CBN_SELCHANGE)),
                     reinterpret_cast<LPARAM>(m_hWnd));
}

LRESULT CLQCheckComboBox::CheckListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
    CLQCheckComboBox* combo = s_current;
    // A list opened before any check combo took it over, or whose combo is gone, keeps its own ways.
    if (!combo || combo->m_listWnd != list)
        return CallWindowProcA(s_savedProc, list, message, wParam, lParam);
    switch (message) {
    case LB_GETCURSEL:
        return -1;
    case WM_LBUTTONDOWN: {
        const int x = static_cast<short>(LOWORD(static_cast<DWORD_PTR>(lParam)));
        const int y = static_cast<short>(HIWORD(static_cast<DWORD_PTR>(lParam)));
        RECT client{};
        ::GetClientRect(list, &client);
        if (x >= client.left && x < client.right && y >= client.top && y < client.bottom) {
            const int top = static_cast<int>(CallWindowProcA(s_savedProc, list, LB_GETTOPINDEX, 0, 0));
            const int height = static_cast<int>(
                CallWindowProcA(s_savedProc, list, LB_GETITEMHEIGHT, static_cast<WPARAM>(top), 0));
            const int index = top + (height > 0 ? y / height : 0);
            RECT item{};
            if (CallWindowProcA(s_savedProc, list, LB_GETITEMRECT, static_cast<WPARAM>(index),
                                reinterpret_cast<LPARAM>(&item)) != LB_ERR &&
                x >= item.left && x < item.right && y >= item.top && y < item.bottom)
                combo->Toggle(index);
        }
        return CallWindowProcA(s_savedProc, list, message, wParam, lParam);
    }
    case WM_LBUTTONUP:
        return 0;
    case WM_CHAR:
        if (wParam == ' ') {
            const int index = static_cast<int>(CallWindowProcA(s_savedProc, list, LB_GETCURSEL, 0, 0));
            if (index >= 0)
                combo->Toggle(index);
            return 0;
        }
        break;
    default:
        break;
    }
    return CallWindowProcA(s_savedProc, list, message, wParam, lParam);
}

LRESULT CLQCheckComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CTLCOLORLISTBOX: {
        const auto list = reinterpret_cast<HWND>(lParam);
        if (!m_listWnd && list && list != m_hWnd) {
            m_listWnd = list;
            WNDPROC previous = SubclassList(list, &CLQCheckComboBox::CheckListProc);
            if (!s_savedProc)
                s_savedProc = previous;
        }
        return CComboBox::WindowProc(message, wParam, lParam);
    }
    case WM_GETTEXT: {
        RecalcText();
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer)
            return 0;
        const std::size_t length = static_cast<std::size_t>(m_text.GetLength());
        if (wParam > 0) {
            const std::size_t copied = std::min(length, static_cast<std::size_t>(wParam) - 1);
            std::memcpy(buffer, m_text.GetString(), copied);
            buffer[copied] = '\0';
        }
        return static_cast<LRESULT>(length);
    }
    case WM_GETTEXTLENGTH:
        RecalcText();
        return m_text.GetLength();
    default:
        return CComboBox::WindowProc(message, wParam, lParam);
    }
}
