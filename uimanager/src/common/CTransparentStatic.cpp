#include <lquimanager/CTransparentStatic.h>

#include <QEvent>
#include <QPainter>

CTransparentStatic::CTransparentStatic()
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
}

void CTransparentStatic::CaptureBackground()
{
    m_background = QPixmap();
    QWidget* parent = parentWidget();
    if (!parent || width() <= 0 || height() <= 0)
        return;
    QPixmap snapshot(size());
    snapshot.fill(Qt::transparent);
    // Only the parent's own drawing: the static and its siblings stay out of the picture.
    parent->render(&snapshot, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
    m_background = snapshot;
}

BOOL CTransparentStatic::CtlColor(CtlColors& colors)
{
    colors.background = CLR_NONE;
    return TRUE;
}

bool CTransparentStatic::event(QEvent* e)
{
    const bool handled = CStatic::event(e);
    // New text repaints at once over the snapshot.
    if (e->type() == QEvent::WindowTitleChange)
        repaint();
    return handled;
}

void CTransparentStatic::paintEvent(QPaintEvent* e)
{
    if (m_background.isNull()) {
        // The first erase only takes the snapshot; the parent has painted by now.
        CaptureBackground();
        return;
    }
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, width(), height(), m_background);
    }
    CStatic::paintEvent(e);
}
