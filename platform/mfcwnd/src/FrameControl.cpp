/*
 * Draws classic push buttons, check boxes and drop-down arrows into a device context by handing
 * the work to the current Qt style. The HDC overload rejects what it cannot draw, moves the
 * rectangle by the viewport origin, then turns the state flags into Qt style states. Other frame
 * kinds return FALSE with nothing painted, and the CDC overload forwards to the same code.
 */
#include <mfcwnd/FrameControl.h>

#include <mfc/CDC.h>

#include <gdi/Painting.h>
#include <gdi/SysColor.h>

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

BOOL DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state)
{
    QStyle* style =
        qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::style() : nullptr;
    QImage target = GdiDCImage(dc);
    if (!style || !rect || target.isNull() || rect->right <= rect->left || rect->bottom <= rect->top)
        return FALSE;
    // The low five bits name the kind and the rest are modifiers. DFCS_BUTTONCHECK is zero, so it
    // can only be recognised by comparing the masked value, not by testing a bit.
    const bool check = type == DFC_BUTTON && (state & 0x1F) == DFCS_BUTTONCHECK;
    const bool push = type == DFC_BUTTON && (state & 0x1F) == DFCS_BUTTONPUSH;
    const bool down =
        type == DFC_SCROLL && ((state & 0x1F) == DFCS_SCROLLDOWN || (state & 0x1F) == DFCS_SCROLLCOMBOBOX);
    if (!check && !push && !down)
        return FALSE;

    // The painter works on the image and knows nothing of the DC's viewport: with an origin of 10,
    // a left edge of 5 is drawn at 15.
    POINT origin{0, 0};
    GetViewportOrgEx(dc, &origin);
    QPainter p(&target);
    QStyleOptionButton option;
    option.rect = QRect(rect->left + origin.x, rect->top + origin.y, rect->right - rect->left,
                        rect->bottom - rect->top);
    option.state = (state & DFCS_INACTIVE) ? QStyle::State_None : QStyle::State_Enabled;
    if (state & DFCS_PUSHED)
        option.state |= QStyle::State_Sunken;
    option.palette = QApplication::palette();
    if (check) {
        option.state |= (state & DFCS_CHECKED) ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &p);
        return TRUE;
    }
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    p.fillRect(option.rect, QColor(GetRValue(face), GetGValue(face), GetBValue(face)));
    if (!(state & DFCS_FLAT)) {
        option.state |= (state & DFCS_PUSHED) ? QStyle::State_Sunken : QStyle::State_Raised;
        style->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &p);
    }
    if (down) {
        QStyleOption arrow(option);
        arrow.rect = option.rect.adjusted(2, 2, -2, -2);
        style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &p);
    }
    return TRUE;
}

BOOL DrawFrameControl(CDC* dc, LPRECT rect, UINT type, UINT state)
{
    return dc ? DrawFrameControl(dc->GetSafeHdc(), rect, type, state) : FALSE;
}
