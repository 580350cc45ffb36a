/*
 * Runs the application: AfxWinMain records the object, calls InitInstance and, if that succeeds,
 * Run, which puts pre-translation and the idle pass around Qt's event loop and ends in
 * ExitInstance.
 */
#include <mfcwnd/CWinApp.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/IdlePass.h>
#include <mfcwnd/PreTranslate.h>

#include <QApplication>
#include <QCursor>

namespace {
bool haveGui() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }
CWinApp* g_app = nullptr;
} // namespace

CWinApp::~CWinApp()
{
    // Counts down to zero, so a wait cursor still shown is taken away with the application object.
    while (m_nWaitCursorCount > 0)
        DoWaitCursor(0);
    if (g_app == this)
        g_app = nullptr;
}

void CWinApp::DoWaitCursor(int code)
{
    if (code > 0) {
        // Calls nest: only the first sets the override cursor and only the matching last one
        // restores it.
        if (m_nWaitCursorCount++ == 0 && haveGui())
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (code == 0) {
        if (m_nWaitCursorCount > 0 && --m_nWaitCursorCount == 0 && haveGui())
            QGuiApplication::restoreOverrideCursor();
    } else if (m_nWaitCursorCount > 0 && haveGui()) {
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    }
}

int CWinApp::ExitInstance() { return m_nExitCode; }

int CWinApp::Run()
{
    if (m_pMainWnd)
        AfxSetMainWnd(m_pMainWnd);
    // Without a QApplication no loop runs, and m_nExitCode stays as it was.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        AfxInstallPreTranslate();
        AfxStartIdlePass();
        m_nExitCode = QApplication::exec();
        AfxStopIdlePass();
    }
    return ExitInstance();
}

BOOL CWinApp::OnIdle(LONG count)
{
    // Only the first call of an idle period, count 0, updates the command UI.
    if (count > 0)
        return FALSE;
    AfxIdleUpdateCmdUI();
    return TRUE;
}

BOOL CWinApp::PreTranslateMessage(MSG* msg) { return AfxWalkPreTranslateTree(msg); }

CWinApp* AfxGetApp() { return g_app; }

int AfxWinMain(CWinApp& app)
{
    g_app = &app;
    if (!app.InitInstance())
        return app.ExitInstance();
    return app.Run();
}

HINSTANCE AfxGetResourceHandle() { return AfxGetModuleState()->m_hCurrentResourceHandle; }
void AfxSetResourceHandle(HINSTANCE module) { AfxGetModuleState()->m_hCurrentResourceHandle = module; }
