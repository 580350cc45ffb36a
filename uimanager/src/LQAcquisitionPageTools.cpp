/*
 * Gives dialog pages short calls to write, read and enable controls by id, to colour a page white
 * and to report a value out of range. A control the page does not have is passed over, and reads
 * as empty text, so callers need no check of their own; the page pointer itself must not be null.
 */
#include "LQAcquisitionPageTools.h"

#include "UIResources.h"

#include <lqbase/CLQMessageBoxEx.h>

#include <mfcwnd/CDialog.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <QPalette>

namespace {
constexpr UINT IDS_LQACQ_OUT_OF_RANGE = 2254;
}

void LQF_PaintPageWhite(CWnd* page)
{
    // Starts from the page's own palette so that roles not named below keep their colours.
    QPalette white = page->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        white.setColor(role, Qt::white);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        white.setColor(role, Qt::black);
    page->setPalette(white);
    // Without this Qt would not fill a child widget with the new Window colour.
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
