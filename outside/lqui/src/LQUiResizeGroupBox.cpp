#include <lqui/LQUiResizeGroupBox.h>

#include <QPainter>
#include <QRegion>

void LQUiResizeGroupBox::Exclude(QPainter& painter, const QRect& rect)
{
    QRegion region(rect);
    if (QWidget* parent = parentWidget())
        for (QObject* child : parent->children()) {
            auto* sibling = qobject_cast<QWidget*>(child);
            if (!sibling || sibling == this || !sibling->isVisible())
                continue;
            // A box this one sits in (an enclosing group box) lies below it, not over it.
            if (sibling->geometry().contains(geometry()))
                continue;
            const QRect mine = sibling->geometry().translated(-pos());
            if (mine.intersects(rect))
                region -= mine;
        }
    painter.setClipRegion(region);
}
