/*
 * A colour button that opens a colour popup and reports the choice to its notify target.
 * WindowProc routes the popup's messages: a chosen colour goes to OnSelEndOK and the cell for no
 * fill to OnSelNoFill, and both store the colour before notifying. m_dwStyleEx holds the
 * configured mode, while m_dwUseEx holds it only after a no-fill choice; DrawPicker reads the
 * latter to decide between the real colour and the special look.
 */
#include <lquiex/CLQColorPicker.h>

#include <lquiex/CLQColorPopup.h>
#include <lquiex/CLQManageState.h>

#include <lqui/LQUiResourceManager.h>
#include <lqui/LQUiTheme.h>

#include <mfcwnd/WindowFunctions.h>

#include <gdi/SysColor.h>

#include <QAbstractButton>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

IMPLEMENT_DYNAMIC(CLQColorPicker, LQUiColorPicker)

namespace {
QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
} // namespace

CLQColorPicker::CLQColorPicker() = default;

CLQColorPicker::~CLQColorPicker()
{
    // Deleting the popup fires its destroyed handler, which calls back into this picker, so it has
    // to happen while the base class is still intact.
    if (m_popup)
        delete m_popup.data();
}

void CLQColorPicker::SetCPStyleEx(DWORD style, BOOL textInColour)
{
    m_dwStyleEx = style;
    ShowTextInColor(textInColour);
    // Without text in colour, the style picks the caption: 1 automatic, 2 default, 4 transparent,
    // and any other value blanks it. With text in colour, the existing caption is kept and shown.
    if (!textInColour) {
        CString text;
        switch (style) {
        case 1:
            LQUiGetResourceManager().LoadString(&text, LQUI_IDS_AUTOMATIC);
            break;
        case 2: {
            CLQManageState state;
            text.LoadString(IDS_LQCOLOR_DEFAULT);
            break;
        }
        case 4: {
            CLQManageState state;
            text.LoadString(IDS_LQCOLOR_TRANSPARENT);
            break;
        }
        default:
            break;
        }
        if (m_hWnd)
            SetWindowTextA(m_hWnd, text);
    } else {
        ShowText(TRUE);
    }
    if (GetButtonWidget())
        GetButtonWidget()->repaint();
}

void CLQColorPicker::SetColor(COLORREF colour)
{
    // The caption is visible only while the colour equals the default, so picking another colour
    // hides it.
    ShowText(colour == GetDefaultColor());
    LQUiColorPicker::SetColor(colour);
}

void CLQColorPicker::SetDefaultColor(COLORREF colour)
{
    // A default colour is accepted only when bit 0x2 of the style is set; otherwise the call has
    // no effect.
    if (!(m_dwStyleEx & 0x2))
        return;
    ShowText(colour == GetColor());
    LQUiColorPicker::SetDefaultColor(colour);
}

CLQColorPopup* CLQColorPicker::GetPopup() const { return m_popup.data(); }

LRESULT CLQColorPicker::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case LQUI_CPM_SHOWPOPUP:
        return OnShowPopup();
    case LQUI_CPN_SELENDOK:
        return OnSelEndOK(static_cast<COLORREF>(wParam));
    case LQUI_CPN_SELNOFILL:
        return OnSelNoFill(static_cast<COLORREF>(wParam));
    default:
        return LQUiColorPicker::WindowProc(message, wParam, lParam);
    }
}

LRESULT CLQColorPicker::OnShowPopup()
{
    if (!m_hWnd)
        return 0;
    RECT rect;
    GetWindowRect(&rect);
    auto* popup = new CLQColorPopup(TRUE, 0);
    // A popup that could not be created is deleted here, and the picker's open state stays
    // untouched.
    if (!popup->Create(rect, this, GetPopupStyle(), m_dwStyleEx, GetColor(), GetDefaultColor())) {
        delete popup;
        return 0;
    }
    m_popup = popup;
    SetPopupOpen(TRUE);
    // Using the picker as context drops the connection if the picker goes first. Until the popup
    // is destroyed, DrawPicker paints the button pressed.
    connect(popup, &QObject::destroyed, this, [this] { SetPopupOpen(FALSE); });
    popup->SetFocus();
    return 0;
}

void CLQColorPicker::NotifyTarget(CWnd* target, WORD code)
{
    target->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), code),
                        reinterpret_cast<LPARAM>(m_hWnd));
}

LRESULT CLQColorPicker::OnSelEndOK(COLORREF colour)
{
    // Without a target the choice is dropped altogether, leaving the colour unchanged.
    CWnd* target = GetNotifyTarget();
    if (!target)
        return 0;
    // Cleared before SetColor so that a repaint shows the real colour and not the special look.
    m_dwUseEx = 0;
    SetColor(colour);
    // The target hears that the popup closed before it hears of the choice, and can already read
    // the new colour in both handlers.
    NotifyTarget(target, LQCPN_CLOSEUP);
    NotifyTarget(target, LQCPN_SELENDOK);
    return 0;
}

LRESULT CLQColorPicker::OnSelNoFill(COLORREF colour)
{
    CWnd* target = GetNotifyTarget();
    if (!target)
        return 0;
    // Remembers that the mode's special entry was chosen. With style 4 this sets the bit that
    // DrawPicker tests.
    m_dwUseEx = m_dwStyleEx;
    SetColor(colour);
    NotifyTarget(target, LQCPN_SELNOFILL);
    // SetColor may just have hidden the caption because the colour differs from the default.
    if (!IsTextInColor())
        ShowText(TRUE);
    return 0;
}

// Paints from back to front: bevel, drop arrow, swatch, caption and focus frame. A disabled button
// takes system colours throughout.
void CLQColorPicker::DrawPicker(QPainter& painter, const QRect& client)
{
    QAbstractButton* button = GetButtonWidget();
    const bool enabled = IsWindowEnabled(m_hWnd);
    const bool pressed = IsPopupOpen() || button->isDown();
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = client;
    option.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    button->style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, button);

    const int w = DROP_ARROW_WIDTH;
    const QPoint shift = pressed ? QPoint(1, 1) : QPoint(0, 0);
    // QRect::right() is the last pixel inside, hence the + 1 to get the outer edge.
    const QRect arrowArea =
        QRect(QPoint(client.right() + 1 - w - 2, client.top()), client.bottomRight()).translated(shift);
    const QPoint c = arrowArea.center();
    const QPoint triangle[] = {{c.x() - 4, c.y() - 2}, {c.x() + 4, c.y() - 2}, {c.x(), c.y() + 2}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW)));
    painter.drawPolygon(triangle, 3, Qt::WindingFill);

    QRect swatch(QPoint(client.left() + 5, client.top() + 5),
                 QPoint(client.right() + 1 - w - 1, client.bottom() - 5));
    // A checked button shifts its swatch even when it is not pressed; the arrow moves only on a
    // press.
    if (pressed || GetCheck() == 1)
        swatch.translate(1, 1);
    const bool special = (m_dwUseEx & 0x4) != 0;
    // Fill and text colours are chosen as a pair. Normally the swatch holds the colour and the
    // caption contrasts with it; with text in colour the roles are swapped.
    COLORREF fill;
    if (!enabled)
        fill = GetSysColor(COLOR_BTNFACE);
    else if (IsTextInColor())
        fill = special ? RGB(255, 255, 255) : ContrastColor(GetColor());
    else
        fill = special ? GetSysColor(COLOR_BTNFACE) : GetColor();
    painter.setBrush(toQColor(fill));
    painter.setPen(toQColor(enabled ? RGB(0, 0, 0) : GetSysColor(COLOR_BTNSHADOW)));
    // An outline with a one-pixel pen reaches one pixel past the rectangle's width and height, so
    // both are reduced by 1.
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));

    COLORREF text;
    if (!enabled)
        text = GetSysColor(COLOR_GRAYTEXT);
    else if (IsTextInColor())
        text = special ? RGB(255, 255, 255) : GetColor();
    else
        text = special ? RGB(0, 0, 0) : ContrastColor(GetColor());
    if (IsTextShown()) {
        painter.setPen(toQColor(text));
        painter.drawText(swatch, Qt::AlignCenter | Qt::TextSingleLine, windowTitle());
    }
    if (!LQUiTheme::IsThemed() && button->hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(toQColor(text), 1, Qt::DotLine));
        painter.drawRect(client.adjusted(3, 3, -4, -4));
    }
}
