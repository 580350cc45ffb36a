#include "StandardControls.h"

#include <mfcwnd/CAnimateCtrl.h>
#include <mfcwnd/CButton.h>
#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CDateTimeCtrl.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/CListBox.h>
#include <mfcwnd/CListCtrl.h>
#include <mfcwnd/CProgressCtrl.h>
#include <mfcwnd/CRichEditCtrl.h>
#include <mfcwnd/CScrollBar.h>
#include <mfcwnd/CSliderCtrl.h>
#include <mfcwnd/CSpinButtonCtrl.h>
#include <mfcwnd/CStatic.h>
#include <mfcwnd/CTabCtrl.h>
#include <mfcwnd/CTreeCtrl.h>
#include <mfcwnd/WindowFunctions.h>

#include <memory>

namespace {

// The controls made by Create(style, rect, parent, id): the first class `control` is runs its (virtual)
// Create, so a derived class's own set-up runs as well.
template <class... Controls>
bool CreateStandard(CWnd& control, const DialogItemTemplate& item, CWnd* parent, const RECT& rect, BOOL* made)
{
    const auto attempt = [&]<class Control>(Control* typed) {
        if (!typed)
            return false;
        *made = typed->Create(item.style, rect, parent, item.id);
        return true;
    };
    return (attempt(dynamic_cast<Controls*>(&control)) || ...);
}

template <class Control> CWnd* Make(const DialogItemTemplate& item, CDialog* dialog, const RECT& rect)
{
    auto control = std::make_unique<Control>();
    if (!CreateItemControl(*control, item, dialog, rect))
        return nullptr;
    AttachAutoBuddy(*control);
    return control.release();
}

// The window created just before `control` among its parent's children: the auto-buddy.
CWnd* PreviousSibling(CWnd& control)
{
    CWnd* previous = nullptr;
    for (QObject* child : control.parentWidget() ? control.parentWidget()->children() : QObjectList()) {
        if (child == &control)
            return previous;
        if (auto* wnd = dynamic_cast<CWnd*>(child); wnd && wnd->m_hWnd)
            previous = wnd;
    }
    return nullptr;
}

} // namespace

bool CreateItemControl(CWnd& control, const DialogItemTemplate& item, CWnd* parent, const RECT& rect)
{
    BOOL made = FALSE;
    bool textGiven = false;
    if (auto* button = dynamic_cast<CButton*>(&control)) {
        made = button->Create(item.text, item.style, rect, parent, item.id);
        textGiven = true;
    } else if (auto* label = dynamic_cast<CStatic*>(&control)) {
        made = label->Create(item.text, item.style, rect, parent, item.id);
        textGiven = true;
    } else if (!CreateStandard<CEdit, CComboBox, CListBox, CScrollBar, CSpinButtonCtrl, CSliderCtrl,
                               CListCtrl, CTreeCtrl, CTabCtrl, CDateTimeCtrl, CMonthCalCtrl, CProgressCtrl,
                               CAnimateCtrl>(control, item, parent, rect, &made)) {
        made = control.Create(item.className, item.text, item.style, rect, parent, item.id);
        textGiven = true;
    }
    if (!made)
        return false;
    if (!textGiven && !item.text.IsEmpty())
        ::SetWindowTextA(control.m_hWnd, item.text);
    return true;
}

void AttachAutoBuddy(CWnd& control)
{
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(&control); spin && (spin->GetStyle() & UDS_AUTOBUDDY))
        spin->SetBuddy(PreviousSibling(control));
}

std::map<CString, CDialog::ControlFactory> StandardControlFactories()
{
    return {
        {"BUTTON", Make<CButton>},
        {"STATIC", Make<CStatic>},
        {"EDIT", Make<CEdit>},
        {"COMBOBOX", Make<CComboBox>},
        {"LISTBOX", Make<CListBox>},
        {"SCROLLBAR", Make<CScrollBar>},
        {"MSCTLS_UPDOWN32", Make<CSpinButtonCtrl>},
        {"MSCTLS_TRACKBAR32", Make<CSliderCtrl>},
        {"SYSLISTVIEW32", Make<CListCtrl>},
        {"SYSTREEVIEW32", Make<CTreeCtrl>},
        {"SYSTABCONTROL32", Make<CTabCtrl>},
        {"SYSDATETIMEPICK32", Make<CDateTimeCtrl>},
        {"SYSMONTHCAL32", Make<CMonthCalCtrl>},
        {"RICHEDIT", Make<CRichEditCtrl>},
        {"RICHEDIT20A", Make<CRichEditCtrl>},
        {"MSCTLS_PROGRESS32", Make<CProgressCtrl>},
        {"SYSANIMATE32", Make<CAnimateCtrl>},
    };
}
