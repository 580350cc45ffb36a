#include <mfcwnd/IdlePass.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/CWinApp.h>
#include <mfcwnd/CWnd.h>
#include <mfcwnd/DialogMessages.h>
#include <mfcwnd/WindowFunctions.h>
#include <mfcwnd/WindowHandle.h>

#include <QAbstractEventDispatcher>
#include <QApplication>

namespace {

QMetaObject::Connection g_aboutToBlock;
QMetaObject::Connection g_awake;
bool g_due = true;
// An idle handler that always wants more time must not keep the loop from sleeping for ever.
constexpr LONG kMaxIdleCount = 1000;

void runPass()
{
    // Once between two wake-ups: what the handlers change must not keep the thread from sleeping.
    if (!g_due || QApplication::activeModalWidget())
        return;
    g_due = false;
    CWinApp* app = AfxGetApp();
    if (!app) {
        AfxIdleUpdateCmdUI();
        return;
    }
    for (LONG count = 0; count < kMaxIdleCount && app->OnIdle(count); ++count) {
    }
}

bool ownedBy(const QWidget* window, const QWidget* owner)
{
    for (const QWidget* p = window->parentWidget(); p; p = p->parentWidget())
        if (p == owner)
            return true;
    return false;
}

} // namespace

void AfxIdleUpdateCmdUI()
{
    CWnd* main = AfxGetMainWnd();
    if (!main || !main->m_hWnd)
        return;
    main->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    SendMessageToDescendants(main->m_hWnd, WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
    // Windows the main window owns (a floating pane) are no descendants, yet their bars follow the pass
    // as those of the docked ones do.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == main || !top->isVisible() || !ownedBy(top, main))
            continue;
        HWND window = HandleFromWidget(top);
        if (dynamic_cast<CWnd*>(top))
            ::SendMessageA(window, WM_IDLEUPDATECMDUI, TRUE, 0);
        SendMessageToDescendants(window, WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
    }
}

void AfxStartIdlePass()
{
    auto* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || g_aboutToBlock)
        return;
    g_aboutToBlock = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, runPass);
    g_awake = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [] { g_due = true; });
}

void AfxStopIdlePass()
{
    QObject::disconnect(g_aboutToBlock);
    QObject::disconnect(g_awake);
    g_aboutToBlock = {};
    g_awake = {};
}
