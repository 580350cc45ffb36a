/*
 * Thin wrappers around dialog items that tolerate nulls. A missing dialog or item, or one of the
 * wrong class for a typed lookup, turns the setters into no-ops and makes the readers give null,
 * -1 or false, so callers need no checks of their own.
 */
#include "HardnessUISupport.h"

#include <lqbase/CLQMessageBoxEx.h>

#include <mfcwnd/CEdit.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <QString>

void LQF_HardnessBox(UINT stringId) { CLQMessageBoxEx::Show(UILoadString(stringId), "", MB_OK); }

CComboBox* LQF_HardnessCombo(CDialog* dialog, UINT id)
{
    return dialog ? dynamic_cast<CComboBox*>(dialog->GetDlgItem(static_cast<int>(id))) : nullptr;
}

void LQF_HardnessSelect(CComboBox* combo, int index)
{
    // An index outside the list becomes -1, which clears the selection: with three entries, 2 is
    // selected, while 3 and -5 both clear it.
    if (combo)
        combo->SetCurSel(index >= 0 && index < combo->GetCount() ? index : -1);
}

int LQF_HardnessSelection(CComboBox* combo) { return combo ? combo->GetCurSel() : -1; }

void LQF_HardnessShow(CDialog* dialog, UINT id, bool show)
{
    if (CWnd* item = dialog ? dialog->GetDlgItem(static_cast<int>(id)) : nullptr)
        item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void LQF_HardnessEnable(CDialog* dialog, UINT id, bool enable)
{
    if (CWnd* item = dialog ? dialog->GetDlgItem(static_cast<int>(id)) : nullptr)
        EnableWindow(*item, enable);
}

void LQF_HardnessSetText(CDialog* dialog, UINT id, const CString& text)
{
    if (CWnd* item = dialog ? dialog->GetDlgItem(static_cast<int>(id)) : nullptr)
        SetWindowTextA(*item, text);
}

bool LQF_HardnessInt(CDialog* dialog, UINT id, int& value)
{
    CWnd* item = dialog ? dialog->GetDlgItem(static_cast<int>(id)) : nullptr;
    if (!item)
        return false;
    auto* edit = dynamic_cast<CEdit*>(item);
    const CString text = edit ? edit->GetWindowText() : GetWindowTextString(*item);
    bool ok = false;
    const int number = QString::fromUtf8(text.GetString()).trimmed().toInt(&ok);
    // The caller's value is written only on success, so a default put there beforehand survives
    // "abc", "2.5" or an empty field; " 42 " gives 42 because the text is trimmed first.
    if (ok)
        value = number;
    return ok;
}
