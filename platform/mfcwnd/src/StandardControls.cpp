#include "StandardControls.h"

#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CDateTimeCtrl.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/CListBox.h>
#include <mfcwnd/CListCtrl.h>
#include <mfcwnd/CRichEditCtrl.h>
#include <mfcwnd/CScrollBar.h>
#include <mfcwnd/CSliderCtrl.h>
#include <mfcwnd/CSpinButtonCtrl.h>
#include <mfcwnd/CTabCtrl.h>
#include <mfcwnd/CTreeCtrl.h>
#include <mfcwnd/WindowFunctions.h>

#include <memory>

namespace {

// Controls made by Create(style, rect, parent, id), with the template's text as the window text.
template <class Control> CWnd* Make(const DialogItemTemplate& item, CDialog* dialog, const RECT& rect)
{
    auto control = std::make_unique<Control>();
    if (!control->Create(item.style, rect, dialog, item.id))
        return nullptr;
    if (!item.text.IsEmpty())
        ::SetWindowTextA(control->m_hWnd, item.text);
    return control.release();
}

// The window created just before `control` among the dialog's children: the auto-buddy.
CWnd* PreviousSibling(CDialog* dialog, CWnd* control)
{
    CWnd* previous = nullptr;
    for (QObject* child : dialog->children()) {
        if (child == control)
            return previous;
        if (auto* wnd = dynamic_cast<CWnd*>(child); wnd && wnd->m_hWnd)
            previous = wnd;
    }
    return nullptr;
}

CWnd* MakeUpDown(const DialogItemTemplate& item, CDialog* dialog, const RECT& rect)
{
    auto* spin = static_cast<CSpinButtonCtrl*>(Make<CSpinButtonCtrl>(item, dialog, rect));
    if (spin && (item.style & UDS_AUTOBUDDY))
        spin->SetBuddy(PreviousSibling(dialog, spin));
    return spin;
}

} // namespace

std::map<CString, CDialog::ControlFactory> StandardControlFactories()
{
    return {
        {"EDIT", Make<CEdit>},
        {"COMBOBOX", Make<CComboBox>},
        {"LISTBOX", Make<CListBox>},
        {"SCROLLBAR", Make<CScrollBar>},
        {"MSCTLS_UPDOWN32", MakeUpDown},
        {"MSCTLS_TRACKBAR32", Make<CSliderCtrl>},
        {"SYSLISTVIEW32", Make<CListCtrl>},
        {"SYSTREEVIEW32", Make<CTreeCtrl>},
        {"SYSTABCONTROL32", Make<CTabCtrl>},
        {"SYSDATETIMEPICK32", Make<CDateTimeCtrl>},
        {"SYSMONTHCAL32", Make<CMonthCalCtrl>},
        {"RICHEDIT", Make<CRichEditCtrl>},
        {"RICHEDIT20A", Make<CRichEditCtrl>},
    };
}
