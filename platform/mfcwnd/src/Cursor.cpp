#include <mfcwnd/Cursor.h>

#include "CursorWindow.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <mutex>

namespace {

struct CursorTable
{
    std::mutex mutex;
    std::map<UINT, std::unique_ptr<QCursor>> cursors;
    HCURSOR current = nullptr;
};

CursorTable& table()
{
    static CursorTable t;
    return t;
}

Qt::CursorShape standardShape(UINT id, bool& known)
{
    known = true;
    switch (id) {
    case IDC_ARROW:
        return Qt::ArrowCursor;
    case IDC_IBEAM:
        return Qt::IBeamCursor;
    case IDC_WAIT:
        return Qt::WaitCursor;
    case IDC_CROSS:
        return Qt::CrossCursor;
    case IDC_SIZEALL:
        return Qt::SizeAllCursor;
    case IDC_HAND:
        return Qt::PointingHandCursor;
    case IDC_SIZEWE:
        return Qt::SizeHorCursor;
    case IDC_SIZENS:
        return Qt::SizeVerCursor;
    default:
        known = false;
        return Qt::ArrowCursor;
    }
}

HCURSOR handleOf(const QCursor* c) { return reinterpret_cast<HCURSOR>(const_cast<QCursor*>(c)); }

} // namespace

QPointer<QWidget>& CursorWindow()
{
    static QPointer<QWidget> window;
    return window;
}

HCURSOR RegisterCursorResource(UINT id, const QCursor& cursor)
{
    CursorTable& t = table();
    std::lock_guard lock(t.mutex);
    auto& slot = t.cursors[id];
    if (slot)
        *slot = cursor; // the handle stays the same
    else
        slot = std::make_unique<QCursor>(cursor);
    return handleOf(slot.get());
}

HCURSOR LoadCursor(HINSTANCE, UINT id)
{
    CursorTable& t = table();
    {
        std::lock_guard lock(t.mutex);
        auto it = t.cursors.find(id);
        if (it != t.cursors.end())
            return handleOf(it->second.get());
    }
    bool known = false;
    const Qt::CursorShape shape = standardShape(id, known);
    return known ? RegisterCursorResource(id, QCursor(shape)) : nullptr;
}

QCursor CursorFromHandle(HCURSOR cursor)
{
    return cursor ? *reinterpret_cast<const QCursor*>(cursor) : QCursor(Qt::BlankCursor);
}

HCURSOR SetCursor(HCURSOR cursor)
{
    CursorTable& t = table();
    const HCURSOR previous = t.current;
    t.current = cursor;
    QWidget* target = QApplication::widgetAt(QCursor::pos());
    if (QWidget* w = QApplication::activePopupWidget())
        target = w;
    if (QWidget* w = CursorWindow())
        target = w;
    if (target)
        target->setCursor(CursorFromHandle(cursor));
    return previous;
}

HCURSOR GetCursor() { return table().current; }

BOOL GetCursorPos(LPPOINT point)
{
    if (!point)
        return FALSE;
    const QPoint p = QCursor::pos();
    *point = POINT{p.x(), p.y()};
    return TRUE;
}
