/*
 * A push button that shows a colour swatch and asks for its popup when clicked. Create hooks the
 * inner Qt button twice: its click becomes LQUI_CPM_SHOWPOPUP sent to this window, and its paint
 * events go through eventFilter to DrawPicker. The setters store the state, and those that affect
 * the look repaint the inner button, since that is the widget being drawn on.
 */
#include <lqui/LQUiColorPicker.h>

#include <mfcwnd/WindowFunctions.h>

#include <gdi/SysColor.h>

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

IMPLEMENT_DYNAMIC(LQUiColorPicker, CButton)

namespace {
QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
} // namespace

LQUiColorPicker::LQUiColorPicker() = default;
LQUiColorPicker::~LQUiColorPicker() = default;

BOOL LQUiColorPicker::Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // The caller's button type bits are replaced, so a style asking for a check box still makes a
    // push button.
    if (!CButton::Create(caption, (style & ~BS_TYPEMASK) | BS_PUSHBUTTON, rect, parent, id))
        return FALSE;
    if (QAbstractButton* button = GetButtonWidget()) {
        button->installEventFilter(this);
        connect(button, &QAbstractButton::clicked, this, [this] {
            if (m_hWnd)
                SendMessage(LQUI_CPM_SHOWPOPUP, 0, 0);
        });
    }
    return TRUE;
}

void LQUiColorPicker::SetColor(COLORREF colour)
{
    m_colour = colour;
    update();
    if (GetButtonWidget())
        GetButtonWidget()->update();
}

void LQUiColorPicker::SetDefaultColor(COLORREF colour) { m_default = colour; }

void LQUiColorPicker::ShowText(BOOL show)
{
    m_showText = show;
    if (GetButtonWidget())
        GetButtonWidget()->update();
}

void LQUiColorPicker::ShowTextInColor(BOOL inColour)
{
    m_textInColour = inColour;
    if (GetButtonWidget())
        GetButtonWidget()->update();
}

void LQUiColorPicker::SetPopupOpen(BOOL open)
{
    m_popupOpen = open;
    if (GetButtonWidget())
        GetButtonWidget()->update();
}

CWnd* LQUiColorPicker::GetNotifyTarget() const
{
    // An owner with a live window comes before the parent; null means there is nobody to notify.
    if (m_pOwner && m_pOwner->m_hWnd)
        return m_pOwner;
    CWnd* parent = GetParent();
    return parent && parent->m_hWnd ? parent : nullptr;
}

COLORREF LQUiColorPicker::ContrastColor(COLORREF colour)
{
    // The weights add up to 1000, so luma stays within 0 to 255. Pure red gives 76 and white, pure
    // green 149 and black.
    const int luma = (GetRValue(colour) * 299 + GetGValue(colour) * 587 + GetBValue(colour) * 114) / 1000;
    return luma >= 128 ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

void LQUiColorPicker::DrawPicker(QPainter& painter, const QRect& client)
{
    QAbstractButton* button = GetButtonWidget();
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = client;
    // The button stays sunken while the popup is open, even after the mouse button is released.
    option.state |= (m_popupOpen || button->isDown()) ? QStyle::State_Sunken : QStyle::State_Raised;
    button->style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, button);
    // Leaves 5 pixels at the left, top and bottom, and DROP_ARROW_WIDTH free at the right: a
    // client 24 high gets a swatch 14 high.
    const QRect swatch(client.left() + 5, client.top() + 5, client.width() - DROP_ARROW_WIDTH - 5,
                       client.height() - 10);
    painter.fillRect(swatch, toQColor(m_colour));
    if (m_showText)
        painter.drawText(swatch, Qt::AlignCenter | Qt::TextSingleLine, windowTitle());
}

bool LQUiColorPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == GetButtonWidget() && m_hWnd && event->type() == QEvent::Paint) {
        QPainter painter(GetButtonWidget());
        DrawPicker(painter, GetButtonWidget()->rect());
        // Returning true ends the paint event here; otherwise the button would go on to paint
        // itself over the swatch.
        return true;
    }
    return CButton::eventFilter(watched, event);
}
