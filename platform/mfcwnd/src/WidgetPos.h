#pragma once
// Moving and sizing a widget as SetWindowPos asks, for the window targets of this layer.

#include <win32/Types.h>

#include <QWidget>

#include <algorithm>

// Puts the outer top-left corner (a window's frame; a child in its parent's coordinates) at topLeft and
// gives the widget the outer size, each when not null.
inline bool MoveWidget(QWidget& widget, const POINT* topLeft, const SIZE* size)
{
    if (size) {
        const QSize frame = widget.isWindow() ? widget.frameGeometry().size() - widget.size() : QSize(0, 0);
        widget.resize(std::max(0, static_cast<int>(size->cx) - frame.width()),
                      std::max(0, static_cast<int>(size->cy) - frame.height()));
    }
    if (topLeft)
        widget.move(topLeft->x, topLeft->y);
    return true;
}
