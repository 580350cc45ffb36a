// The frame's part of the application's start-up.

#include <quendalapplication/CGVLApp.h>

#include <lqappinfo/CLQProductManager.h>

#include <mfcwnd/CMDIFrameWnd.h>

#include <QApplication>

CMDIFrameWnd* CGVLApp::GetMainFrame() const { return dynamic_cast<CMDIFrameWnd*>(m_pMainWnd); }

BOOL CGVLApp::CreateMainFrame()
{
    auto* frame = new CMDIFrameWnd;
    m_pMainWnd = frame;
    m_frame = frame;
    const CString caption = LQF_GetGlobalAppInfo().GetCaption();
    if (!frame->Create(nullptr, caption.GetString(), WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 1024, 768),
                       nullptr)) {
        delete frame;
        m_pMainWnd = nullptr;
        return FALSE;
    }
    return TRUE;
}

BOOL CGVLApp::CreateFirstImageFrame() { return TRUE; }

void CGVLApp::RecalcMainFrame() {}

void CGVLApp::OnFileNew() {}

void CGVLApp::ActivateMainFrame()
{
    QWidget* frame = m_frame.data();
    if (!frame)
        return;
    if (frame->isMinimized())
        frame->showNormal();
    // A modal dialog in front of the frame is its last active popup.
    QWidget* popup = QApplication::activeModalWidget();
    if (!popup)
        popup = frame;
    popup->raise();
    popup->activateWindow();
}
