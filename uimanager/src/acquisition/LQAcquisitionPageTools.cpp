/*
 * Small helpers that let the acquisition pages reach their controls by id. A control missing from
 * a page's template is passed over, so pages with different templates can share the same calls.
 */
#include "LQAcquisitionPageTools.h"

#include "common/UIResources.h"

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperties.h>
#include <lqacquisitionmanager/CLQAcquisitionDevicePropertiesManager.h>
#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>

#include <lqbase/CLQMessageBoxEx.h>

#include <mfcwnd/CComboBox.h>

#include <mfcwnd/CDialog.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <QPalette>

namespace {
constexpr UINT IDS_LQACQ_OUT_OF_RANGE = 2254;
}

void LQF_PaintPageWhite(CWnd* page)
{
    QPalette white = page->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        white.setColor(role, Qt::white);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        white.setColor(role, Qt::black);
    // Child controls without a palette of their own inherit this one, which is how the colours
    // reach them.
    page->setPalette(white);
    // Qt does not paint a child widget's background from the palette unless this is on.
    page->setAutoFillBackground(true);
}

void LQF_SetItemText(CDialog* page, UINT id, const CString& text)
{
    if (CWnd* item = page->GetDlgItem(static_cast<int>(id)))
        SetWindowTextA(*item, text);
}

void LQF_SetItemInt(CDialog* page, UINT id, int value)
{
    CString text;
    text.Format("%d", value);
    LQF_SetItemText(page, id, text);
}

CString LQF_GetItemText(CDialog* page, UINT id)
{
    CWnd* item = page->GetDlgItem(static_cast<int>(id));
    // A missing control gives an empty string, so a caller cannot tell it from an empty edit.
    return item ? GetWindowTextString(*item) : CString();
}

void LQF_EnableItem(CDialog* page, UINT id, bool enable)
{
    if (CWnd* item = page->GetDlgItem(static_cast<int>(id)))
        EnableWindow(*item, enable ? TRUE : FALSE);
}

void LQF_ShowOutOfRange()
{
    CLQMessageBoxEx::Show(UILoadString(IDS_LQACQ_OUT_OF_RANGE), "", MB_ICONEXCLAMATION);
}

void LQF_FillDeviceList(CDialog* page, UINT id, const CLQAcquisitionDeviceProperty* current)
{
    auto* devices = dynamic_cast<CComboBox*>(page->GetDlgItem(static_cast<int>(id)));
    if (!devices)
        return;
    devices->ResetContent();
    CLQAcquisitionDeviceProperties* set =
        LQF_GetAcquisitionDevicePropertiesManager().GetCurrentDeviceProperties();
    const int count = set ? set->GetDevicePropertyCount() : 0;
    // Stays -1, meaning no selection, when the page's device is not in the current set.
    int selected = -1;
    for (int i = 0; i < count; ++i) {
        const CLQAcquisitionDeviceProperty* device = set->GetDeviceProperty(i);
        CString text;
        // A null device still gets an entry with an empty name, which keeps list positions equal
        // to device indexes. The index also tells two devices of the same name apart.
        text.Format("%s - %d", device ? device->m_strDevice.GetString() : "", i);
        devices->AddString(text);
        if (device == current)
            selected = i;
    }
    devices->SetCurSel(selected);
    LQF_EnableItem(page, id, count > 1);
}
