/*
 * Lets registered dialogs handle a key press before the focused widget does, with a Qt application
 * event filter in the role of a message hook. The first InstallHook creates the one shared filter
 * and removing the last window deletes it. A key press is wrapped in a MSG and offered to the
 * registered windows in turn; once one takes it, the MSG becomes WM_NULL and the filter swallows
 * the Qt event.
 */
#include <lquiex/CLQDialogMessageHook.h>

#include <mfcwnd/WindowFunctions.h>
#include <mfcwnd/WindowHandle.h>

#include <win32/LastError.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

QObject* CLQDialogMessageHook::m_hHook = nullptr;
std::set<HWND> CLQDialogMessageHook::m_aWindows;

// The hook itself: key presses on their way to the focused widget become WM_KEYDOWN messages.
class DialogKeyFilter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // Key events climb to the parents of a widget that ignores them: look at the first delivery only.
        if (!widget ||
            (QApplication::focusWidget() ? widget != QApplication::focusWidget() : !widget->isWindow()))
            return false;
        MSG msg{HandleFromWidget(widget), WM_KEYDOWN, VirtualKeyFromQt(static_cast<QKeyEvent*>(event)->key()),
                0};
        CLQDialogMessageHook::GetMessageProc(0, PM_REMOVE, reinterpret_cast<LPARAM>(&msg));
        return msg.message == WM_NULL;
    }
};

HRESULT CLQDialogMessageHook::InstallHook(HWND window)
{
    if (!m_hHook) {
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        if (!app)
            return E_UNEXPECTED;
        m_hHook = new DialogKeyFilter;
        app->installEventFilter(m_hHook);
    }
    // The set holds a window once however often it is installed, so a single UninstallHook removes
    // it.
    m_aWindows.insert(window);
    return S_OK;
}

HRESULT CLQDialogMessageHook::UninstallHook(HWND window)
{
    if (m_aWindows.erase(window) == 0)
        return E_INVALIDARG;
    if (!m_aWindows.empty() || !m_hHook)
        return S_OK;
    // At shutdown the application object may already be gone; the filter is deleted all the same.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(m_hHook);
    delete m_hHook;
    m_hHook = nullptr;
    return S_OK;
}

LRESULT CLQDialogMessageHook::GetMessageProc(int code, WPARAM wParam, LPARAM lParam)
{
    auto* msg = reinterpret_cast<MSG*>(lParam);
    if (code >= 0 && wParam == PM_REMOVE && msg && msg->message >= WM_KEYFIRST &&
        msg->message <= WM_KEYLAST) {
        for (HWND window : m_aWindows) {
            // IsWindow passes over handles whose window was destroyed without being uninstalled.
            if (::IsWindow(window) && IsDialogMessageA(window, msg)) {
                *msg = MSG{nullptr, WM_NULL, 0, 0};
                break;
            }
        }
    }
    return 0;
}
