#include <mfcwnd/CDataExchange.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/CSliderCtrl.h>
#include <mfcwnd/WindowFunctions.h>

#include <QtGlobal>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// strtol and strtod read the whole field (blanks around it allowed) or fail; LC_NUMERIC stays "C".
template <class T, class Parse> bool parseNumber(const CString& text, T& value, Parse parse)
{
    const char* begin = text.GetString();
    char* end = nullptr;
    errno = 0;
    const auto v = parse(begin, &end);
    if (end == begin || errno == ERANGE)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end)
        return false;
    value = v;
    return true;
}

template <class T, class Parse, class Format>
void exchangeNumber(CDataExchange* dx, int id, T& value, Parse parse, Format format)
{
    const HWND control = dx->PrepareCtrl(id);
    if (!control)
        return;
    if (!dx->m_bSaveAndValidate) {
        ::SetWindowTextA(control, format(value).c_str());
        return;
    }
    if (!parseNumber(GetWindowTextString(control), value, parse))
        dx->Fail(control);
}

} // namespace

HWND CDataExchange::PrepareCtrl(int id)
{
    const HWND control = m_pDlgWnd ? ::GetDlgItem(m_pDlgWnd->m_hWnd, id) : nullptr;
    if (!control) {
        qWarning("data exchange: the dialog has no control %d", id);
        m_bFailed = true;
    }
    return control;
}

void CDataExchange::Fail(HWND control)
{
    m_bFailed = true;
    if (CWnd* wnd = CWnd::FromHandle(control)) {
        wnd->SetFocus();
        if (auto* edit = dynamic_cast<CEdit*>(wnd))
            edit->SetSel(0, -1);
    }
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    if (control.m_hWnd)
        return;
    if (dx->PrepareCtrl(id) && !control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd)) {
        qWarning("data exchange: control %d cannot be bound to its member", id);
        dx->m_bFailed = true;
    }
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    const HWND control = dx->PrepareCtrl(id);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate)
        value = GetWindowTextString(control);
    else
        ::SetWindowTextA(control, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value)
{
    exchangeNumber(
        dx, id, value,
        [](const char* s, char** end) {
            const long v = std::strtol(s, end, 10);
            if (v < INT_MIN || v > INT_MAX)
                errno = ERANGE;
            return static_cast<int>(v);
        },
        [](int v) { return std::to_string(v); });
}

void DDX_Text(CDataExchange* dx, int id, UINT& value)
{
    exchangeNumber(
        dx, id, value,
        [](const char* s, char** end) {
            const long long v = std::strtoll(s, end, 10);
            if (v < 0 || v > static_cast<long long>(UINT_MAX))
                errno = ERANGE;
            return static_cast<UINT>(v);
        },
        [](UINT v) { return std::to_string(v); });
}

void DDX_Text(CDataExchange* dx, int id, double& value)
{
    exchangeNumber(
        dx, id, value, [](const char* s, char** end) { return std::strtod(s, end); },
        [](double v) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%.15g", v);
            return std::string(buffer);
        });
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index)
{
    if (const HWND control = dx->PrepareCtrl(id)) {
        if (dx->m_bSaveAndValidate)
            index = static_cast<int>(::SendMessageA(control, CB_GETCURSEL, 0, 0));
        else
            ::SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index)
{
    if (const HWND control = dx->PrepareCtrl(id)) {
        if (dx->m_bSaveAndValidate)
            index = static_cast<int>(::SendMessageA(control, LB_GETCURSEL, 0, 0));
        else
            ::SendMessageA(control, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
}

void DDX_CBString(CDataExchange* dx, int id, CString& value)
{
    const HWND control = dx->PrepareCtrl(id);
    if (!control)
        return;
    auto* combo = dynamic_cast<CComboBox*>(CWnd::FromHandle(control));
    if (dx->m_bSaveAndValidate) {
        value = combo ? combo->GetWindowText() : GetWindowTextString(control);
        return;
    }
    if (!combo) {
        ::SetWindowTextA(control, value);
        return;
    }
    CString item;
    for (int i = 0; i < combo->GetCount(); ++i) {
        combo->GetLBText(i, item);
        if (item.Left(value.GetLength()).CompareNoCase(value) == 0) {
            combo->SetCurSel(i);
            return;
        }
    }
    ::SetWindowTextA(control, value);
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    const HWND control = dx->PrepareCtrl(id);
    auto* button = dynamic_cast<CButton*>(CWnd::FromHandle(control));
    if (!button)
        return;
    if (dx->m_bSaveAndValidate)
        value = button->GetCheck();
    else
        button->SetCheck(value);
}

void DDX_Radio(CDataExchange* dx, int id, int& value)
{
    const HWND first = dx->PrepareCtrl(id);
    if (!first)
        return;
    // The group runs from the first button to the next control with WS_GROUP.
    QWidget* parent = CWnd::FromHandle(first)->parentWidget();
    bool inGroup = false;
    int index = 0;
    if (dx->m_bSaveAndValidate)
        value = -1;
    for (QObject* child : parent->children()) {
        auto* button = dynamic_cast<CButton*>(child);
        auto* wnd = dynamic_cast<CWnd*>(child);
        if (!wnd || !wnd->m_hWnd)
            continue;
        if (wnd->m_hWnd == first)
            inGroup = true;
        else if (inGroup && (wnd->GetStyle() & WS_GROUP))
            break;
        if (!inGroup || !button)
            continue;
        if (dx->m_bSaveAndValidate) {
            if (button->GetCheck() == BST_CHECKED)
                value = index;
        } else {
            button->SetCheck(index == value ? BST_CHECKED : BST_UNCHECKED);
        }
        ++index;
    }
}

void DDX_Slider(CDataExchange* dx, int id, int& value)
{
    if (const HWND control = dx->PrepareCtrl(id)) {
        if (dx->m_bSaveAndValidate)
            value = static_cast<int>(::SendMessageA(control, TBM_GETPOS, 0, 0));
        else
            ::SendMessageA(control, TBM_SETPOS, TRUE, value);
    }
}
