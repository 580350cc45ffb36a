/*
 * Offers the stored text to other programs, through the clipboard or a drag, with CreateMimeData
 * building the payload for both. A hook shared by the whole process takes the place of the real
 * drag while it is set.
 */
#include <mfcwnd/COleDataSource.h>

#include <win32/Clipboard.h>

#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>

namespace {

COleDataSource::DragHook& dragHook()
{
    static COleDataSource::DragHook hook;
    return hook;
}

} // namespace

BOOL COleDataSource::HasFormat(UINT format) const { return format == CF_TEXT && m_text.has_value(); }

QMimeData* COleDataSource::CreateMimeData() const
{
    // Both callers hand the object over to Qt, which then owns it, so each call needs a fresh one.
    // Without text it is empty but not null.
    auto* mime = new QMimeData;
    if (m_text)
        mime->setData("text/plain", QByteArray(m_text->GetString(), m_text->GetLength()));
    return mime;
}

BOOL COleDataSource::SetClipboard()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return FALSE;
    QGuiApplication::clipboard()->setMimeData(CreateMimeData());
    return TRUE;
}

DWORD COleDataSource::DoDragDrop(DWORD allowedEffects, QWidget* source)
{
    if (dragHook())
        return dragHook()(*this, allowedEffects);
    if (!source)
        return DROPEFFECT_NONE;
    Qt::DropActions actions;
    if (allowedEffects & DROPEFFECT_COPY)
        actions |= Qt::CopyAction;
    if (allowedEffects & DROPEFFECT_MOVE)
        actions |= Qt::MoveAction;
    // Qt deletes the drag object itself once the drag is over, so it must live on the heap.
    auto* drag = new QDrag(source);
    drag->setMimeData(CreateMimeData());
    switch (drag->exec(actions, Qt::CopyAction)) {
    case Qt::CopyAction:
        return DROPEFFECT_COPY;
    case Qt::MoveAction:
        return DROPEFFECT_MOVE;
    default:
        return DROPEFFECT_NONE;
    }
}

COleDataSource::DragHook COleDataSource::SetDragHook(DragHook hook)
{
    DragHook previous = std::move(dragHook());
    dragHook() = std::move(hook);
    return previous;
}
