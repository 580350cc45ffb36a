/*
 * Gives the in-place editors their common link to the grid: the record that reports a finished
 * edit, the parent's font, and the translation of Qt keys.
 */
#include "InPlaceSupport.h"

#include <lquiex/LQGridTypes.h>

#include <mfcwnd/CWnd.h>
#include <mfcwnd/OwnerDraw.h>
#include <mfcwnd/WindowFunctions.h>

#include <gdi/GdiObject.h>
#include <gdi/Text.h>

#include <QGuiApplication>
#include <QWidget>

namespace lqinplace {

LRESULT SendEndEdit(CWnd* editor, int row, int column, const CString& text, UINT lastChar)
{
    CWnd* target = editor ? editor->GetParent() : nullptr;
    if (!target || !target->GetSafeHwnd())
        return 0;
    GV_DISPINFO info{};
    info.hdr.hwndFrom = editor->GetSafeHwnd();
    info.hdr.idFrom = editor->GetDlgCtrlID();
    info.hdr.code = GVN_ENDLABELEDIT;
    info.item.mask = GVIF_TEXT | GVIF_PARAM;
    info.item.row = row;
    info.item.col = column;
    info.item.strText = text;
    info.item.lParam = static_cast<LPARAM>(lastChar);
    // The record lives on the stack and SendMessage returns only after the parent has handled it,
    // so the parent must copy what it keeps. The editor may be gone by then.
    return target->SendMessage(WM_NOTIFY, editor->GetDlgCtrlID(), reinterpret_cast<LPARAM>(&info));
}

void UseParentFont(CWnd* parent, QWidget* widget)
{
    if (!parent || !widget || !parent->GetSafeHwnd())
        return;
    constexpr UINT getFont = 0x0031;
    const auto font = reinterpret_cast<HGDIOBJ>(parent->SendMessage(getFont, 0, 0));
    LOGFONTA lf{};
    // The widget keeps its own font unless a complete LOGFONTA comes back.
    if (font && ::GetObjectA(font, sizeof(lf), &lf) == sizeof(lf))
        widget->setFont(GdiQFont(lf));
}

bool ControlDown() { return (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) != 0; }

// Qt reports Shift+Tab as a separate key, so without this case it would not leave an editor as Tab
// does.
UINT KeyOf(int qtKey) { return qtKey == Qt::Key_Backtab ? VK_TAB : VirtualKeyFromQt(qtKey); }

} // namespace lqinplace
