/*
 * Keeps its own copy of the plain text found in a MIME payload or on the clipboard, so later
 * format queries do not touch the source.
 */
#include <mfcwnd/COleDataObject.h>

#include <win32/Clipboard.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void COleDataObject::Attach(const QMimeData* data)
{
    m_text.reset();
    if (data && data->hasFormat("text/plain")) {
        const QByteArray bytes = data->data("text/plain");
        m_text = CString(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
}

BOOL COleDataObject::AttachClipboard()
{
    m_text.reset();
    // QGuiApplication::clipboard() needs a GUI application; without one the call fails with the
    // old text already cleared.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return FALSE;
    Attach(QGuiApplication::clipboard()->mimeData());
    return TRUE;
}

BOOL COleDataObject::IsDataAvailable(UINT format) const { return format == CF_TEXT && m_text.has_value(); }
