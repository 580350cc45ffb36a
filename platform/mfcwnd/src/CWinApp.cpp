#include <mfcwnd/CWinApp.h>

#include <mfcwnd/AfxModuleState.h>

#include <QCursor>
#include <QGuiApplication>

namespace {
bool haveGui() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }
} // namespace

CWinApp::~CWinApp()
{
    while (m_nWaitCursorCount > 0)
        DoWaitCursor(0);
}

void CWinApp::DoWaitCursor(int code)
{
    if (code > 0) {
        if (m_nWaitCursorCount++ == 0 && haveGui())
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (code == 0) {
        if (m_nWaitCursorCount > 0 && --m_nWaitCursorCount == 0 && haveGui())
            QGuiApplication::restoreOverrideCursor();
    } else if (m_nWaitCursorCount > 0 && haveGui()) {
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    }
}

HINSTANCE AfxGetResourceHandle() { return AfxGetModuleState()->m_hCurrentResourceHandle; }
void AfxSetResourceHandle(HINSTANCE module) { AfxGetModuleState()->m_hCurrentResourceHandle = module; }
