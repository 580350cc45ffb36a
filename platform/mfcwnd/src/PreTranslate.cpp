/*
 * Offers key presses to the application's pre-translation before Qt delivers them. An event filter
 * on the application turns the press into a MSG and passes it to the CWinApp, or straight to the
 * tree walk when there is none. The walk goes from the widget with the key up to its window and
 * stops at the first target that takes the message. A taken key is not delivered to the widget.
 */
#include <mfcwnd/PreTranslate.h>

#include <mfcwnd/Accelerator.h>
#include <mfcwnd/CWinApp.h>
#include <mfcwnd/CWnd.h>
#include <mfcwnd/WindowHandle.h>
#include <mfcwnd/WindowFunctions.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

// The widget that had the key, for the walk of the message being offered.
thread_local QWidget* t_walkStart = nullptr;

class PreTranslateFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        // An ignored key goes on to the parents through the filter again: offer it once.
        const bool propagated = event == m_lastEvent && m_lastWidget && m_lastWidget != widget &&
                                widget->isAncestorOf(m_lastWidget);
        // Stored before the early return, so that the next parent up is compared with this one.
        m_lastEvent = event;
        m_lastWidget = widget;
        if (propagated)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const UINT vk = VirtualKeyFromQt(key->key(), static_cast<int>(key->modifiers()));
        if (!vk)
            return false;
        // The focused widget may be a Qt widget inside a control: the message names its window.
        CWnd* target = nullptr;
        for (QWidget* w = widget; w && !target; w = w->parentWidget())
            target = dynamic_cast<CWnd*>(w);
        // The window handle stays null when no CWnd encloses the widget; the walk still works
        // because it starts from t_walkStart.
        MSG msg{target ? target->m_hWnd : nullptr,
                (key->modifiers() & Qt::AltModifier) ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, 0};
        AfxSetMessageKeyState(AccelKeyStateFromQt(static_cast<int>(key->modifiers())));
        bool taken = false;
        t_walkStart = widget;
        if (CWinApp* app = AfxGetApp())
            taken = app->PreTranslateMessage(&msg);
        else
            taken = AfxWalkPreTranslateTree(&msg);
        // Cleared so that a later walk outside the filter starts from its message's own window.
        t_walkStart = nullptr;
        AfxSetMessageKeyState(-1);
        if (taken)
            event->accept();
        return taken;
    }

private:
    const QEvent* m_lastEvent = nullptr;
    QPointer<QWidget> m_lastWidget;
};

QPointer<PreTranslateFilter>& filter()
{
    static QPointer<PreTranslateFilter> f;
    return f;
}

} // namespace

BOOL AfxWalkPreTranslateTree(MSG* msg)
{
    QWidget* start = t_walkStart;
    if (!start && msg)
        start = WidgetFromHandle(msg->hwnd);
    // Ends at the window: a key in a dialog is not offered to the widget that owns the dialog.
    for (QWidget* w = start; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        auto* pre = dynamic_cast<PreTranslateTarget*>(w);
        if (pre && pre->PreTranslateMessage(msg))
            return TRUE;
    }
    return FALSE;
}

void AfxInstallPreTranslate()
{
    if (filter() || !qApp)
        return;
    // Owned by the application. When that is destroyed the QPointer turns null, and a filter can
    // be installed for a new one.
    filter() = new PreTranslateFilter(qApp);
    qApp->installEventFilter(filter());
}
