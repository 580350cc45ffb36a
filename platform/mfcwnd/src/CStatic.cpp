/*
 * Draws a label or an icon that lets mouse input through. The text is the window title, so a title
 * change triggers a repaint. Each paint first asks CtlColor for colours, and an icon, when set, is
 * drawn in place of the text.
 */
#include <mfcwnd/CStatic.h>

#include <mfcwnd/DialogMessages.h>

#include <QEvent>
#include <QPainter>

IMPLEMENT_DYNAMIC(CStatic, CWnd)

BOOL CStatic::Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CWnd::Create("STATIC", text, style | WS_CHILD, rect, parent, id))
        return FALSE;
    // Clicks go to whatever lies beneath the label.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    return TRUE;
}

void CStatic::SetIcon(const QPixmap& icon)
{
    m_icon = icon;
    update();
}

bool CStatic::event(QEvent* e)
{
    if (e->type() == QEvent::WindowTitleChange)
        update();
    return CWnd::event(e);
}

// FALSE means the control brings no colours of its own, and paintEvent then uses the palette.
BOOL CStatic::CtlColor(CtlColors&) { return FALSE; }

void CStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // CLR_NONE marks a colour as not given, so an answer may set just the text or just the
    // background.
    CtlColors colors{CLR_NONE, CLR_NONE};
    const bool coloured = CtlColor(colors);
    if (coloured && colors.background != CLR_NONE)
        painter.fillRect(rect(), QColor(GetRValue(colors.background), GetGValue(colors.background),
                                        GetBValue(colors.background)));
    if (!m_icon.isNull()) {
        painter.drawPixmap(0, 0, m_icon);
        return;
    }
    int flags = Qt::TextWordWrap | Qt::AlignTop;
    // The type is a number held in several style bits, not a set of flags, so the masked value is
    // compared as a whole.
    switch (GetStyle() & SS_TYPEMASK) {
    case SS_CENTER:
        flags |= Qt::AlignHCenter;
        break;
    case SS_RIGHT:
        flags |= Qt::AlignRight;
        break;
    default:
        flags |= Qt::AlignLeft;
        break;
    }
    QString text = windowTitle();
    // A doubled ampersand is parked as a control character while the single ones are removed, then
    // turned into one: "Save && &Exit" is shown as "Save & Exit".
    if (!(GetStyle() & SS_NOPREFIX))
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    if (coloured && colors.text != CLR_NONE)
        painter.setPen(QColor(GetRValue(colors.text), GetGValue(colors.text), GetBValue(colors.text)));
    // A word longer than the control is broken where the line ends.
    if (painter.boundingRect(rect(), flags, text).width() > width())
        flags = (flags & ~Qt::TextWordWrap) | Qt::TextWrapAnywhere;
    painter.drawText(rect(), flags, text);
}
