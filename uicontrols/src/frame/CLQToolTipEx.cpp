#include <lquiex/CLQToolTipEx.h>

#include <gdi/SysColor.h>

#include <QPainter>

IMPLEMENT_DYNAMIC(CLQToolTipEx, CWnd)

namespace {

QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

} // namespace

CLQToolTipEx::CLQToolTipEx() : m_font(QStringLiteral("MS Sans Serif"))
{
    m_font.setPixelSize(13);
    m_font.setWeight(QFont::Normal);
}

CLQToolTipEx::~CLQToolTipEx() = default;

int CLQToolTipEx::Create(CWnd* owner)
{
    if (!CWnd::Create(nullptr, "", WS_POPUP, RECT{0, 0, 0, 0}, owner, 0))
        return 0;
    m_owner = owner;
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(m_font);
    hide();
    return 1;
}

void CLQToolTipEx::SetText(const CString& text)
{
    m_text = text;
    m_text.TrimRight(' ');
}

int CLQToolTipEx::Show(const CPoint& point)
{
    if (m_text.IsEmpty() || m_shown || !m_hWnd)
        return FALSE;
    m_point = point;
    m_shown = TRUE;
    const QFontMetrics metrics(m_font);
    const QString text = QString::fromUtf8(m_text.GetString());
    const QSize size(metrics.horizontalAdvance(text) + 7, metrics.height() + 2);
    POINT screen{point.x, point.y};
    if (m_owner)
        m_owner->ClientToScreen(&screen);
    setGeometry(screen.x - size.width() / 2, screen.y + 1, size.width(), size.height());
    show();
    return TRUE;
}

void CLQToolTipEx::Close()
{
    hide();
    m_shown = FALSE;
}

void CLQToolTipEx::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(GetSysColor(COLOR_INFOBK)));
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(m_font);
    painter.setPen(toQColor(GetSysColor(COLOR_INFOTEXT)));
    const QFontMetrics metrics(m_font);
    painter.drawText(3, 1 + metrics.ascent(), QString::fromUtf8(m_text.GetString()));
}
