// The frame's add-on commands (image tiling, multi focus, the focus indicator) and the pane toggles.
#include <quendalframe/CGVLMainFrameWnd.h>

#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>

#include <quendalservices/CGVLFileDialogManager.h>
#include <quendalservices/CGVLFootSwitch.h>

#include <quendalsettings/CGVLConfig.h>

#include <depthmerge/CDMClientImageInfo.h>
#include <depthmerge/CDepthMerge.h>

#include <mosaicbuilder/CMosaicBuilder.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqcalibrationmanager/CLQImageCalibrationInfo.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqdisplay/CLQLayer.h>

#include <lqcodec/CLQCodecLibrary.h>

#include <lqappinfo/CLQAdminInfoManager.h>

#include <lqbase/CLQRegistry.h>

#include <lqdata/CLQImage.h>
#include <lqdata/LQPointF.h>

#include <mfcwnd/CCmdUI.h>
#include <mfcwnd/MessageBox.h>

#include <QDockWidget>

#include <utility>

namespace {

// String resource for the failed save message; its "%s" is replaced by the path of the image.
constexpr UINT kSaveFailedString = 470;

// Holds the replaceable maker of the merge object. Returning a reference lets SetDepthMergeFactory
// write the same function that OnMultiFocus calls, and the local static is built on first use,
// whatever the start-up order. It is empty until a factory is set.
std::function<std::unique_ptr<CDepthMerge>()>& depthMergeFactory()
{
    static std::function<std::unique_ptr<CDepthMerge>()> factory;
    return factory;
}

// The Auto Stitch of the tiling dialog that runs now; the foot switch keeps the client record it was
// first given, so the record's callback reaches the current dialog through this.
CMosaicBuilder::StitchCommand& tilingStitch()
{
    static CMosaicBuilder::StitchCommand stitch = nullptr;
    return stitch;
}

// Both arguments are ignored. A press while no tiling dialog runs finds a null command and does
// nothing.
void TilingFootSwitchPressed(int, void*)
{
    if (CMosaicBuilder::StitchCommand stitch = tilingStitch())
        stitch();
}

// Live video as it was before an add-on ran: video plays again only when it played before.
class LiveVideoPause
{
public:
    // The mode has to be read here, before the body stops the video; read afterwards, it would no
    // longer tell whether video was playing.
    LiveVideoPause() : m_bPlaying(LQF_GetAcquisitionManager().GetCurrentMode() == LQACQ_MODE_PLAY)
    {
        LQF_GetAcquisitionManager().StopVideo();
    }
    // A copy would run the destructor's restart a second time, so the pause has exactly one owner.
    LiveVideoPause(const LiveVideoPause&) = delete;
    LiveVideoPause& operator=(const LiveVideoPause&) = delete;
    ~LiveVideoPause()
    {
        if (m_bPlaying)
            LQF_GetAcquisitionManager().PlayVideo();
    }
    // The live window takes the camera again. Starting its client plays the camera, so video that was
    // stopped before is stopped again.
    void RestartLiveClient() const
    {
        // Without a live window there is no client to restart, and the destructor alone restores
        // playback.
        CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd();
        if (!live)
            return;
        live->StartVideo();
        if (!m_bPlaying)
            LQF_GetAcquisitionManager().StopVideo();
    }

private:
    const bool m_bPlaying;
};

// The tiling client receives the switch events while the tiling dialog runs; the client that had them
// before gets them back (with none before, the tiling client keeps them).
class TilingFootSwitchClient
{
public:
    explicit TilingFootSwitchClient(CMosaicBuilder::StitchCommand stitch)
    {
        CGVLFootSwitch& footSwitch = GetGVLFootSwitch();
        // The id is taken before SetActiveClient below replaces the active client. If a first run
        // finds no client, the tiling client stays active; a second run then finds that same id as
        // the previous one and simply sets it again.
        if (const GVLFootSwitchClient* active = footSwitch.GetActiveClient())
            m_previous = active->id;
        m_bHadPrevious = footSwitch.GetActiveClient() != nullptr;
        GVLFootSwitchClient client;
        client.id = CLQGUID(CGVLMainFrameWnd::kTilingFootSwitchClient);
        client.callback = &TilingFootSwitchPressed;
        footSwitch.Register(client);
        footSwitch.SetActiveClient(client.id);
        // The destructor does not clear this pointer; OnImageTiling resets it to null before the
        // builder goes away.
        tilingStitch() = stitch;
    }
    TilingFootSwitchClient(const TilingFootSwitchClient&) = delete;
    TilingFootSwitchClient& operator=(const TilingFootSwitchClient&) = delete;
    ~TilingFootSwitchClient()
    {
        if (m_bHadPrevious)
            GetGVLFootSwitch().SetActiveClient(m_previous);
    }

private:
    CLQGUID m_previous;
    bool m_bHadPrevious = false;
};

// Without an active stage the result is a default point, so callers need no null check of their
// own.
LQPointD StagePosition2D()
{
    CLQStageBase* stage = LQF_GetStageManager().GetActiveStage();
    return stage ? stage->Get2DPos(1) : LQPointD();
}

} // namespace

void CGVLMainFrameWnd::RegisterAddOnCommands()
{
    OnCommand(kImageTilingCommand, CN_COMMAND, [this] { OnImageTiling(); });
    OnCommand(kMultiFocusCommand, CN_COMMAND, [this] { OnMultiFocus(); });
    OnCommand(kFocusIndicatorCommand, CN_COMMAND, [this] { OnFocusIndicator(); });
    for (UINT id : {kImageTilingCommand, kMultiFocusCommand, kFocusIndicatorCommand})
        OnUpdateCommandUI(id, [](CCmdUI* ui) { ui->Enable(TRUE); });
    // Both ends of the command range are included. The id is captured by value, so each handler
    // keeps its own command after the loop has moved on.
    for (UINT id = kFirstPaneCommand; id <= kLastPaneCommand; ++id) {
        OnCommand(id, CN_COMMAND, [this, id] { OnTogglePane(id); });
        OnUpdateCommandUI(id, [this](CCmdUI* ui) { OnUpdateTogglePane(ui); });
    }
}

// Replaces any earlier factory. Passing an empty function brings back the plain CDepthMerge in
// OnMultiFocus.
void CGVLMainFrameWnd::SetDepthMergeFactory(std::function<std::unique_ptr<CDepthMerge>()> factory)
{
    depthMergeFactory() = std::move(factory);
}

// Ties a pixel of the image to a position in units through the active calibration. With no active
// calibration the image is left as it is.
void CGVLMainFrameWnd::AttachImageCalibration(CLQImage& image, const LQPointD& pixelBase,
                                              const LQPointD& unitBase)
{
    CLQCalibrationManager& calibrations = LQF_GetCalibrationManager();
    if (!calibrations.CheckActiveCalibration())
        return;
    CLQImageCalibrationInfo info;
    info.m_calibration = calibrations.GetActiveCalibration();
    info.m_pixelBase = pixelBase;
    info.m_unitBase = unitBase;
    info.AttachTo(image);
}

// Saves under the window's own path when auto save is on. The modified mark is cleared after a
// successful save; otherwise it stays as it was and a message names the path.
void CGVLMainFrameWnd::AutoSaveComposedImage(CGVLImageWnd& window, const CLQImage& image)
{
    if (!CGVLConfig::DisplayProperty.IsAutoSave())
        return;
    const CString path = window.GetPathName();
    // A bare name is no place on disk: it is never written relative to the working folder.
    bool saved = false;
    if (window.HasFilePath()) {
        CLQCodecLibrary& codecs = GetGVLFileDialogManager().GetImageLibrary();
        // A failed save is tried once more, and a success ends the loop at once. A result of 1
        // from Save counts as success.
        for (int attempt = 0; attempt < 2 && !saved; ++attempt)
            saved = codecs.Save(codecs.FindCodec(path), path, image, nullptr, nullptr) == 1;
    }
    if (saved) {
        window.SetModified(0);
        return;
    }
    CString text;
    text.LoadString(kSaveFailedString);
    text.Replace("%s", path.GetString());
    AfxMessageBox(text.GetString(), MB_OK | MB_ICONEXCLAMATION);
}

// Returns FALSE when no window is available or the window refuses the image. Saving comes last
// because it uses the path and modified mark of the window that now shows the image.
BOOL CGVLMainFrameWnd::ShowComposedImage(CLQImage& image)
{
    CGVLImageWnd* window = CGVLImageWndContainer::GetImageWindowForNewImage();
    if (!window || !window->SetImage(image, TRUE))
        return FALSE;
    if (auto* child = dynamic_cast<CMDIChildWnd*>(window->GetParent()))
        MDIActivate(child);
    window->SetFocus();
    window->CreateReticleManager();
    AutoSaveComposedImage(*window, image);
    return TRUE;
}

// The order of the locals matters. The foot switch client sits in the inner block, so it hands the
// switch back while the builder still exists; the video pause is declared first and therefore ends
// last, after the image has been shown.
void CGVLMainFrameWnd::OnImageTiling()
{
    LiveVideoPause video;
    CLQImage image;
    CMosaicBuilder builder;
    {
        TilingFootSwitchClient footSwitch(builder.GetStitchCommand());
        if (builder.Execute(image) && image.IsCreated()) {
            // With no active stage the builder's base points are not used and both bases stay
            // default points.
            const bool staged = LQF_GetStageManager().GetActiveStage() != nullptr;
            const LQPointF base1 = staged ? builder.GetBasePoint1() : LQPointF();
            const LQPointF base2 = staged ? builder.GetBasePoint2() : LQPointF();
            AttachImageCalibration(image, LQPointD(base1.X, base1.Y), LQPointD(base2.X, base2.Y));
            ShowComposedImage(image);
            image.Remove();
        }
        // Runs whether or not the dialog produced an image, so a cancelled tiling also gives the
        // camera back to the live window.
        video.RestartLiveClient();
        tilingStitch() = nullptr;
    }
}

// Adds one record for each still image window. With four windows, one of them live and one without
// an image, the series gets two records.
void CGVLMainFrameWnd::CollectFocusSeries(CArray<CDMClientImageInfo>& series)
{
    const CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd();
    for (int i = 0; i < CGVLImageWndContainer::GetImageWindowCount(); ++i) {
        CGVLImageWnd* window = CGVLImageWndContainer::GetImageWindow(i);
        if (!window || window == live || window->IsVideoWindow() || !window->HasImage())
            continue;
        CDMClientImageInfo info;
        info.m_nKind = 1;
        info.m_fHeight = static_cast<float>(window->GetStagePosition().Z);
        info.m_strLabel = window->GetPathName();
        // The record points at the window's own image rather than a copy, so the windows must keep
        // their images while the series is in use.
        info.m_pImage = &window->GetLayer(0)->GetImage();
        series.Add(info);
    }
}

void CGVLMainFrameWnd::OnMultiFocus()
{
    LiveVideoPause video;
    // A missing factory and a factory that returns null both end in the plain CDepthMerge.
    std::unique_ptr<CDepthMerge> merge = depthMergeFactory() ? depthMergeFactory()() : nullptr;
    if (!merge)
        merge = std::make_unique<CDepthMerge>();
    CArray<CDMClientImageInfo> series;
    CollectFocusSeries(series);
    merge->AddInfo(series);
    CLQRegistry settings;
    // If the key cannot be created, the merge still runs and these two values are left unwritten.
    if (settings.CreateKey(CLQRegistry::HKeyCurrentUser, kDepthMergeKey)) {
        settings.SetValue("Align Enable", 1);
        settings.SetValue("HM Enable", 1);
    }
    if (merge->Execute(1)) {
        CLQImage& merged = merge->GetMergedImage();
        const bool staged = LQF_GetStageManager().GetActiveStage() != nullptr;
        // The image centre is tied to the current stage position. For 1025 by 768 pixels it is
        // (512.5, 384); dividing by 2.0 keeps the half pixel.
        const LQPointD centre = staged ? LQPointD(merged.Width() / 2.0, merged.Height() / 2.0) : LQPointD();
        AttachImageCalibration(merged, centre, StagePosition2D());
        ShowComposedImage(merged);
    }
}

void CGVLMainFrameWnd::OnFocusIndicator()
{
    // The pause is set before the toggle, so the indicator is already paused when its pane
    // appears. The timer is started just when the toggle has left the pane open.
    m_wndFocusIndicator.m_bPause = TRUE;
    OnTogglePane(kFocusIndicatorPaneCommand);
    const LQUiDockingPane* pane = m_paneManager.FindPane(kFocusIndicatorPaneId);
    if (pane && !pane->IsClosed())
        SetTimer(kFocusIndicatorTimer, kFocusIndicatorPause, nullptr);
}

// Tells an open pane that cannot be seen from a closed one: a closed or unknown pane gives FALSE.
BOOL CGVLMainFrameWnd::IsPaneHidden(UINT paneId)
{
    const LQUiDockingPane* pane = m_paneManager.FindPane(paneId);
    // A pane behind another of its tab group is moved out of its host's area rather than hidden.
    return pane && !pane->IsClosed() && pane->GetDockWidget()->visibleRegion().isEmpty();
}

// An open pane in view is closed, while a closed pane or one behind another tab is shown. The
// first click on a covered pane thus brings it forward and the next one closes it. A command with
// pane id 0 does nothing.
void CGVLMainFrameWnd::OnTogglePane(UINT id)
{
    const UINT paneId = PaneIdFromCommand(id);
    LQUiDockingPane* pane = paneId ? m_paneManager.FindPane(paneId) : nullptr;
    if (!pane)
        return;
    if (!pane->IsClosed() && !IsPaneHidden(paneId))
        m_paneManager.ClosePane(pane);
    else
        m_paneManager.ShowPane(pane);
}

void CGVLMainFrameWnd::OnUpdateTogglePane(CCmdUI* cmdUI)
{
    const UINT paneId = PaneIdFromCommand(cmdUI->m_nID);
    const LQUiDockingPane* pane = paneId ? m_paneManager.FindPane(paneId) : nullptr;
    // The check mark means open, so a pane behind another tab is checked too, although a click
    // would show it rather than close it.
    cmdUI->SetCheck(pane && !pane->IsClosed() ? 1 : 0);
    // Lock rules apply just to authenticated sessions, and the focus indicator pane is exempt from
    // them in every case.
    if (!LQF_AdminInfoManager().IsAuthenticated() || cmdUI->m_nID == kFocusIndicatorPaneCommand) {
        cmdUI->Enable(TRUE);
        return;
    }
    // The history pane follows its own rule when that is zero or more; at -1, for example, it
    // falls back to the window layout rule like the other panes.
    if (cmdUI->m_nID == kHistoryPaneCommand && LockRule(kHistoryLock) >= 0)
        UpdateByLockRule(cmdUI, kHistoryLock);
    else
        UpdateByLockRule(cmdUI, kWindowLayoutLock);
}
