// The frame's part of the application's start-up.

#include <quendalapplication/CGVLApp.h>
#include <quendalapplication/CGVLLanguage.h>

#include <quendalframe/CGVLMainFrameWnd.h>
#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>
#include <quendalnavigator/CGVLNavigatorDlg.h>
#include <quendalsamples/QuendalSamples.h>
#include <quendalservices/CGVLFootSwitch.h>
#include <quendalservices/CGVLStageMonitor.h>

#include <lquimanager/CLQStageManagerUI.h>

#include <lqappinfo/CLQProductManager.h>

#include <QApplication>

CMDIFrameWnd* CGVLApp::GetMainFrame() const { return dynamic_cast<CMDIFrameWnd*>(m_frame.data()); }

BOOL CGVLApp::CreateMainFrame()
{
    CGVLMainFrameServices services;
    services.stopStageMonitor = [] { GetGVLStageMonitor().Stop(); };
    services.closeFootSwitch = [] { GetGVLFootSwitch().Close(); };
    services.releaseStageUI = [] { LQF_GetStageManagerUI().Release(); };
    services.partnerLink = true;
    // The site's MES module, in its own host process beside the program.
    services.mesLink = CreateGVLMESHostLink(LQF_GetGlobalAppInfo().GetAppPath());
    services.createNavigatorDlg = []() -> CWnd* {
        auto* dialog = new CGVLNavigatorDlg(nullptr);
        if (!dialog->Create(CGVLNavigatorDlg::IDD, nullptr)) {
            delete dialog;
            return nullptr;
        }
        return dialog;
    };
    CGVLMainFrameWnd::SetServices(std::move(services));
    // The "User Interface" page edits the display language; OK writes the saved layouts.
    static_assert(sizeof(GetGVLLanguage().m_nLanguage) == sizeof(int));
    CGVLMainFrameWnd::SetPreferenceHost(reinterpret_cast<int*>(&GetGVLLanguage().m_nLanguage),
                                        &m_savedLayouts);

    auto* frame = new CGVLMainFrameWnd;
    m_pMainWnd = frame;
    m_frame = frame;
    if (!frame->LoadFrame(CGVLMainFrameWnd::kResourceId, WS_OVERLAPPED)) {
        delete frame;
        m_pMainWnd = nullptr;
        return FALSE;
    }
    // The application's own commands, which the frame passes on.
    frame->OnCommand(kAppAboutCommand, CN_COMMAND, [this] { OnAppAbout(); });
    frame->OnCommand(kFileNewCommand, CN_COMMAND, [this] { OnFileNew(); });
    return TRUE;
}

BOOL CGVLApp::CreateFirstImageFrame()
{
    // Frames made later for opened or captured images take the same menu and accelerators.
    CGVLChildFrameWnd::SetSharedMenu(m_hChildMenu, m_hChildAccel);
    // One view whatever the multi-view layout: the live picture has its own frame.
    CGVLImageWnd* window = CGVLImageWndContainer::CreateLiveWindow();
    if (!window)
        return FALSE;
    // As the only frame it is the active one, which the panes and commands follow.
    if (auto* child = dynamic_cast<CGVLChildFrameWnd*>(window->GetParent()))
        CGVLImageWndContainer::SetCurrentContainer(&child->GetContainer());
    // Without a camera the first window shows the sample plate, unless the simulated camera shows it live.
    if (!QuendalSampleShownLive())
        window->Open(QuendalSamplePlatePath(LQF_GetGlobalAppInfo().GetAppPath()));
    // It stays the live window under its live name.
    window->SetVideoWindow(TRUE);
    return TRUE;
}

void CGVLApp::RecalcMainFrame()
{
    if (auto* frame = dynamic_cast<CGVLMainFrameWnd*>(m_frame.data()))
        frame->RecalcLayout();
}

void CGVLApp::OnFileNew()
{
    // An image window without an image takes the next image: no new frame then.
    for (int i = 0; i < CGVLImageWndContainer::GetImageWindowCount(); ++i)
        if (CGVLImageWnd* w = CGVLImageWndContainer::GetImageWindow(i); w && !w->HasImage())
            return;
    CGVLChildFrameWnd::CreateImageFrame(GetMainFrame(), m_hChildMenu, m_hChildAccel);
}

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
