// The frame's video, device and calibration commands and the input-tool commands.
#include <quendalframe/CGVLMainFrameWnd.h>

#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>
#include <quendalimage/CGVLLiveImageDlg.h>

#include <quendalhub/CGVLExtMessageManager.h>
#include <quendalhub/GVLMessages.h>

#include <quendalservices/CGVLFileDialogManager.h>
#include <quendalservices/CGVLStageMonitor.h>

#include <quendalsettings/CGVLConfig.h>
#include <quendalsettings/GVLCaptureName.h>

#include <lquimanager/CLQAcquisitionManagerUI.h>
#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/CLQStageManagerUI.h>

#include <gaugeengine/CGEGaugeEngineUI.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEInputObjectBaseProperty.h>
#include <gaugeengine/CGEInputObjectManager.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqacquisitionmanager/CLQAcquisitionServerInfo.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqcalibrationmanager/CLQImageCalibrationInfo.h>

#include <lqdisplay/CLQChartIntervalData.h>
#include <lqdisplay/CLQChartIntervalsData.h>
#include <lqdisplay/CLQChartObjectBaseProperty.h>
#include <lqdisplay/CLQChartObjectManager.h>
#include <lqdisplay/CLQChartObjectPropertyManager.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqcodec/CLQCodecLibrary.h>

#include <lqui/LQUiControlComboBox.h>

#include <lqdata/CLQImage.h>

#include <mfcwnd/CCmdUI.h>
#include <mfcwnd/MessageBox.h>

#include <filesystem>
#include <system_error>

namespace {

// "The image could not be saved to %s."
constexpr UINT kSaveFailedString = 470;
// The captured image is kept unsaved when its path would leave the capture folder.
constexpr UINT kOutsideCaptureFolderString = 476;
// "None"
constexpr UINT kNoneString = 560;
// The click-point input tool, armed before the settings window of one camera server.
constexpr const char* kClickPointTool = "{79D07ED0-0C72-4545-B20B-65792E645738}";

bool DeviceSelected() { return LQF_GetAcquisitionManager().IsSelected() != 0; }

bool Playing() { return (LQF_GetAcquisitionManager().GetCurrentMode() & LQACQ_MODE_PLAY) != 0; }

// An input counts as key input if either its own ID or the shape of its graphic object says so;
// without a shape the ID decides alone. The input is dereferenced at once, so callers test it for
// null first.
bool IsKeyInput(const CGEInputBase* input)
{
    const CLQGraphicObjectBase* shape = input->GetGraphicObject();
    return CGEHelper::IsKeyInputTool(input->GetInputID()) ||
           (shape && CGEHelper::IsKeyInputTool(shape->GetShape()));
}

// The input, its shape or a property of the expected class may each be absent. All three cases end
// in null, so callers need a single test.
CGEInputObjectBaseProperty* InputProperty(const CGEInputBase* input)
{
    const CLQGraphicObjectBase* shape = input ? input->GetGraphicObject() : nullptr;
    return shape ? dynamic_cast<CGEInputObjectBaseProperty*>(shape->GetObjectProperty()) : nullptr;
}

CString NoneText()
{
    CString none;
    none.LoadString(kNoneString);
    // The fixed word stands in when the string resource is absent or empty, so the combo entry is
    // never blank.
    return none.IsEmpty() ? CString("None") : none;
}

// AddString returns the position of the new entry, which is then selected, so the text shows
// wherever the combo placed it.
void AddNone(LQUiControlComboBox* combo) { combo->SetCurSel(combo->AddString(NoneText())); }

void ShowMessage(UINT id, const CString& path)
{
    CString text;
    text.LoadString(id);
    // The marker is replaced as plain text and the path is never used as a format, so a percent
    // sign in a folder name comes through unchanged.
    text.Replace("%s", path.GetString());
    AfxMessageBox(text.GetString(), MB_OK | MB_ICONEXCLAMATION);
}

// Written beside the target under a hidden name with the same extension, so the codec is the target's
// and a failed write never leaves half a file under the real name.
int SaveThroughTemporary(int codec, const CString& path, const CLQImage& image,
                         CLQGraphicObjectManager* objects)
{
    namespace fs = std::filesystem;
    const fs::path target(path.GetString());
    // A target shots/a.png is written as shots/.a.saving.png first. Staying in the target's folder
    // keeps the later rename within one file system, and the fixed name lets a second attempt
    // overwrite what the first left.
    const fs::path temporary =
        target.parent_path() / ("." + target.stem().string() + ".saving" + target.extension().string());
    CLQCodecLibrary& codecs = *GetGVLFileDialogManager().GetImageCodecLibrary();
    std::error_code error;
    // Save answers 1 for success. After anything else the partial file is removed, and the
    // error_code form of remove does not throw if the codec never created one.
    if (codecs.Save(codec, temporary.string().c_str(), image, objects, nullptr) != 1) {
        fs::remove(temporary, error);
        return 0;
    }
    // The rename puts the finished file under its real name and replaces an existing one. The
    // error is tested before the clean-up, because remove writes to the same variable.
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        return 0;
    }
    return 1;
}

} // namespace

void CGVLMainFrameWnd::RegisterVideoCommands()
{
    // Both commands run the same toggle, which looks at the current mode and not at the button
    // pressed. They differ only in the mode bit that gives the check mark: PLAY for one, STOP for
    // the other.
    for (const UINT id : {kPlayCommand, kPauseCommand}) {
        OnCommand(id, CN_COMMAND, [this] { OnPlayPause(); });
        const LQAcqMode bit = id == kPlayCommand ? LQACQ_MODE_PLAY : LQACQ_MODE_STOP;
        OnUpdateCommandUI(id, [bit](CCmdUI* ui) {
            if (!DeviceSelected()) {
                ui->Enable(FALSE);
                return;
            }
            ui->Enable(TRUE);
            ui->SetCheck((LQF_GetAcquisitionManager().GetCurrentMode() & bit) ? 1 : 0);
        });
    }
    OnCommand(kCaptureCommand, CN_COMMAND, [this] { OnCaptureCommand(); });
    OnUpdateCommandUI(kCaptureCommand, [](CCmdUI* ui) { ui->Enable(DeviceSelected()); });
    OnCommand(kSetupCameraCommand, CN_COMMAND, [this] { OnSetupCamera(); });
    // The missing device is handled first; the lock rule gets its say only when there is a camera
    // to set up. The stage and calibration commands below follow the same pattern.
    OnUpdateCommandUI(kSetupCameraCommand, [](CCmdUI* ui) {
        if (!DeviceSelected())
            ui->Enable(FALSE);
        else
            UpdateByLockRule(ui, 4);
    });
    OnCommand(kSelectCameraCommand, CN_COMMAND, [this] { OnSelectCamera(); });
    OnUpdateCommandUI(kSelectCameraCommand, [](CCmdUI* ui) { UpdateByLockRule(ui, 4); });
    OnCommand(kSetupStageCommand, CN_COMMAND, [this] { OnSetupStage(); });
    OnUpdateCommandUI(kSetupStageCommand, [](CCmdUI* ui) {
        // Setting up needs an active stage that is initialized, whereas selecting one, below, only
        // needs a list that is not empty.
        const CLQStageBase* stage = LQF_GetStageManager().GetActiveStage();
        if (!stage || !stage->CheckInitialized())
            ui->Enable(FALSE);
        else
            UpdateByLockRule(ui, 5);
    });
    OnCommand(kSelectStageCommand, CN_COMMAND, [this] { OnSelectStage(); });
    OnUpdateCommandUI(kSelectStageCommand, [](CCmdUI* ui) {
        if (LQF_GetStageManager().GetCount() == 0)
            ui->Enable(FALSE);
        else
            UpdateByLockRule(ui, 5);
    });
    OnCommand(kCalibrationManagerCommand, CN_COMMAND, [this] { OnCalibrationManager(); });
    OnUpdateCommandUI(kCalibrationManagerCommand, [](CCmdUI* ui) {
        if (!ActiveLiveWindow())
            ui->Enable(FALSE);
        else
            UpdateByLockRule(ui, 6);
    });
    // The bar item does nothing when clicked; it is registered beside the two combos, whose
    // enabled state it shares in the loop below.
    OnCommand(kCalibrationBarItem, CN_COMMAND, [] {});
    // The ID is captured by value, so one handler serves both combos and still knows which one
    // changed.
    for (const UINT id : {kDeviceComboCommand, kMagnificationComboCommand})
        OnCommand(id, CN_COMMAND, [this, id] { OnCalibrationCombo(id); });
    for (const UINT id : {kCalibrationBarItem, kDeviceComboCommand, kMagnificationComboCommand})
        OnUpdateCommandUI(id, [](CCmdUI* ui) { ui->Enable(ActiveLiveWindow() != nullptr); });

    OnCommand(kInputPropertyCommand, CN_COMMAND, [this] { OnInputProperty(); });
    OnUpdateCommandUI(kInputPropertyCommand, [this](CCmdUI* ui) { OnUpdateInputProperty(ui); });
    OnCommand(kOutlierRemovalCommand, CN_COMMAND, [this] { OnOutlierRemoval(); });
    OnUpdateCommandUI(kOutlierRemovalCommand, [this](CCmdUI* ui) { OnUpdateOutlierRemoval(ui); });
    OnCommand(kRefreshInputCommand, CN_COMMAND, [this] { OnRefreshInput(); });
    OnUpdateCommandUI(kRefreshInputCommand, [this](CCmdUI* ui) { OnUpdateRefreshInput(ui); });
    OnCommand(kExecutionCommand, CN_COMMAND, [this] { OnExecution(); });
    OnUpdateCommandUI(kExecutionCommand, [](CCmdUI* ui) { ui->Enable(ActiveLiveWindow() != nullptr); });
}

// Returns the live window only while it is also the active one. With a still image in front, or no
// live window, the result is null and the commands that ask here are disabled or do nothing.
CGVLImageWnd* CGVLMainFrameWnd::ActiveLiveWindow()
{
    CGVLImageWnd* active = GetActiveImageWnd();
    return active && active == CGVLImageWnd::GetVideoWnd() ? active : nullptr;
}

void CGVLMainFrameWnd::ResetLiveCharts()
{
    const CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd();
    if (CLQChartObjectManager* reticles = live ? live->GetReticleManager() : nullptr)
        reticles->ResetData();
}

// ---- live video and capture ------------------------------------------------------------------------

void CGVLMainFrameWnd::OnPlayPause()
{
    CLQAcquisitionManager& acquisition = LQF_GetAcquisitionManager();
    CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd();
    // The mode is read before anything changes, since stopping or starting alters what Playing
    // reports.
    if (Playing()) {
        acquisition.StopVideo();
        if (live)
            live->OnTrackTimer();
        return;
    }
    acquisition.PlayVideo();
    // Where the live picture is docked decides how it is brought to view: site 0 activates its MDI
    // child, site 1 shows the separate live window, and other sites just play.
    switch (CGVLImageWnd::GetVideoDockingSite()) {
    case 0:
        if (auto* child = live ? dynamic_cast<CMDIChildWnd*>(live->GetParent()) : nullptr)
            MDIActivate(child);
        break;
    case 1:
        CGVLLiveImageDlg::ShowLiveImageWindow(nullptr);
        break;
    default:
        break;
    }
}

// The request goes through command routing instead of calling the handler, so a pedal press and a
// menu click take the same path to OnCaptureCommand.
void CGVLMainFrameWnd::Capture() { OnCmdMsg(kCaptureCommand, CN_COMMAND, nullptr, nullptr); }

void CGVLMainFrameWnd::OnCaptureCommand()
{
    CLQImage image;
    CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd();
    // While playing, a new frame comes from the device and the live window may be null, which is
    // why later uses of it are tested. While stopped, the picture is read from the live window's
    // canvas, so that window is required.
    if (Playing()) {
        if (!LQF_GetAcquisitionManager().Acquire(image))
            return;
    } else {
        if (!live)
            return;
        live->LockPaint(1);
        const int grabbed = live->GetCanvasImage(image, LQRect(0, 0, 0, 0), -1);
        // The paint lock is released before the result is tested, so a failed grab cannot return
        // with the window still locked.
        live->LockPaint(0);
        if (!grabbed)
            return;
    }

    // The calibration is attached before the image is handed on, so both SetImage and the
    // automatic save receive an image that carries it.
    CGVLImageWnd::AttachNewImageCalibration(image);

    CGVLImageWnd* window = CGVLImageWndContainer::GetImageWindowForNewImage();
    if (!window)
        return;
    // Only a window without a path gets a generated name; one that already has a path keeps it.
    // The name must be set by now because the automatic save below reads it back.
    if (window->GetPathName().IsEmpty())
        window->SetPathName(MakeCaptureName());
    if (!window->SetImage(image, TRUE))
        return;
    if (auto* child = dynamic_cast<CMDIChildWnd*>(window->GetParent()))
        MDIActivate(child);
    window->SetFocus();

    // The one-second timer is set only if the option does not keep the focus on the new image and
    // the live picture is docked at site 0, where the activation above has just put another child
    // window in front of it.
    const CLQDisplayProperty& display = CGVLConfig::DisplayProperty;
    if (!display.IsFocusImage() && CGVLImageWnd::GetVideoDockingSite() == 0)
        SetTimer(kCaptureTimer, 1000, nullptr);
    window->CreateReticleManager();
    CLQGraphicObjectManager* liveAnnotations = live ? live->GetAnnotationManager() : nullptr;
    // The receiving window may share its annotation manager with the live one; cloning a manager
    // into itself would double its objects, so the two are compared first. This step precedes the
    // save, which writes the window's annotations into the file.
    if (liveAnnotations && window->GetAnnotationManager() &&
        liveAnnotations != window->GetAnnotationManager())
        liveAnnotations->CloneObjects(window->GetAnnotationManager());
    if (display.IsAutoSave())
        AutoSaveCapture(window, image, window->GetPathName());
    // The zoom comes last and gives the captured image the scale of the live picture.
    if (live)
        window->Zoom(live->GetScale());
}

// Saves the capture and clears the window's modified mark only after success. Both failing exits
// show a message with the path and leave the mark alone, so the image still counts as unsaved.
void CGVLMainFrameWnd::AutoSaveCapture(CGVLImageWnd* window, const CLQImage& image, const CString& path)
{
    // The name is made of texts from calibration files and camera plug-ins: only a file directly inside
    // this run's capture folder is written.
    if (!CGVLMainUIOption::IsInsideFolder(path, CGVLConfig::MainUIOption.m_strCaptureFolder)) {
        ShowMessage(kOutsideCaptureFolderString, path);
        return;
    }
    // The codec is looked up from the final path, which fits the temporary file too because both
    // have the same extension.
    const int codec = GetGVLFileDialogManager().GetImageCodecLibrary()->FindCodec(path);
    CLQGraphicObjectManager* objects = window->GetAnnotationManager();
    // The second call is a single retry and runs only if the first did not return 1. A first
    // result of 0 followed by 1 counts as saved without a message; two failures show one message.
    if (SaveThroughTemporary(codec, path, image, objects) != 1 &&
        SaveThroughTemporary(codec, path, image, objects) != 1) {
        ShowMessage(kSaveFailedString, path);
        return;
    }
    window->SetModified(0);
}

// ---- devices ---------------------------------------------------------------------------------------

void CGVLMainFrameWnd::OnSetupCamera()
{
    // For this one server the click-point tool must be armed before the property window opens,
    // since that window is shown right after. Other servers leave the current input tool as it is.
    if (LQF_GetAcquisitionManager().GetAcquisitionServerInfo().GetCurServerName() == kClickPointServer) {
        CLQGUID clickPoint;
        clickPoint.FromString(kClickPointTool);
        m_wndInput.ArmInputTool(clickPoint);
    }
    CLQAcquisitionManagerUI::ShowPropertyWnd();
    ResetLiveCharts();
}

void CGVLMainFrameWnd::OnSelectCamera()
{
    // A cancelled selection returns here, so the running video and the charts are left untouched.
    if (!CLQAcquisitionManagerUI::ShowSelectionWnd(CString()))
        return;
    if (CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd())
        live->StartVideo();
    // The charts are reset after the device may have changed; ResetLiveCharts finds the live
    // window itself and copes with there being none.
    ResetLiveCharts();
}

void CGVLMainFrameWnd::OnSetupStage()
{
    // The monitor is started only when the dialog answers 1, so a cancelled setup does not touch
    // it. OnSelectStage follows the same rule.
    if (LQF_GetStageManagerUI().ShowSetupDlg() == 1)
        GetGVLStageMonitor().Start();
}

void CGVLMainFrameWnd::OnSelectStage()
{
    if (LQF_GetStageManagerUI().ShowSelectionDlg(CString()) == 1)
        GetGVLStageMonitor().Start();
}

// ---- calibration -----------------------------------------------------------------------------------

void CGVLMainFrameWnd::OnCalibrationManager()
{
    CGVLImageWnd* active = GetActiveImageWnd();
    if (!active)
        return;
    // The mode is saved before calibration begins, because afterwards the window would no longer
    // be in the mode to be remembered.
    active->SaveMode();
    active->StartCalibration();
}

void CGVLMainFrameWnd::OnCalibrationCombo(UINT id)
{
    LQUiControlComboBox* combo = id == kDeviceComboCommand ? m_pDeviceCombo : m_pMagnificationCombo;
    // GetCurSel is negative when nothing is selected, and GetLBText needs a valid position.
    if (!combo || combo->GetCurSel() < 0)
        return;
    const CString text = combo->GetLBText(combo->GetCurSel());
    CLQCalibrationManagerUI& ui = LQF_GetCalibrationManagerUI();
    if (id == kDeviceComboCommand)
        ui.SetActiveDevice(text.GetString());
    else
        ui.SetActiveMagnification(text.GetString());
    // Each device group has its own magnifications, so a new device needs the second combo
    // refilled. Choosing a magnification leaves both lists alone; in either case the live window
    // is then brought up to date.
    if (id == kDeviceComboCommand)
        RefreshMagnificationCombo();
    RefreshLiveCalibration();
}

void CGVLMainFrameWnd::RefreshLiveCalibration()
{
    CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd();
    if (!live)
        return;
    // The active input is used only if the live window has an input manager; otherwise just the
    // redraw and the chart intervals follow.
    if (CGEInputBase* input = live->GetInputManager() ? GetGEInputManager().GetActiveInput() : nullptr) {
        const CLQGraphicObjectBase* shape = input->GetGraphicObject();
        // Cross-hair tools get their input path rebuilt before Process runs; for other tools the
        // result path alone is rebuilt. As in IsKeyInput, either the input ID or the shape can
        // identify the tool.
        if (CGEHelper::IsCrossHairTool(input->GetInputID()) ||
            (shape && CGEHelper::IsCrossHairTool(shape->GetShape())))
            input->PrepareInputPath();
        input->Process();
        // The result path is prepared from what Process has just worked out, so these two calls
        // must keep their order.
        input->PrepareResultPath();
    }
    live->Invalidate(TRUE);
    UpdateChartIntervals();
}

// Adds to the combo without clearing it, so callers empty it first. Whatever the state of the
// calibrations, the combo ends up with at least one entry.
void CGVLMainFrameWnd::FillMagnificationCombo(LQUiControlComboBox* combo)
{
    CLQCalibrationManager& calibrations = LQF_GetCalibrationManager();
    const int active = calibrations.GetActiveCalibrationGroupIndex();
    // The active index is checked against the count before it is used: with two groups, -1 or 2
    // shows the none entry instead of reaching outside the list.
    if (calibrations.GetCount() == 0 || active < 0 || active >= calibrations.GetCount()) {
        AddNone(combo);
        return;
    }
    const CLQCalibrationGroup& group = calibrations.GetCalibrationGroup(active);
    if (group.GetCount() == 0) {
        AddNone(combo);
        return;
    }
    for (int i = 0; i < group.GetCount(); ++i)
        combo->AddString(group.GetCalibration(i).GetMagnification());
    // The calibration index serves as the combo position, which holds as long as the combo keeps
    // the order in which the loop added the entries.
    combo->SetCurSel(group.GetActiveCalibrationIndex());
}

void CGVLMainFrameWnd::RefreshCalibrationCombos()
{
    // The combos are refilled as a pair, so nothing is cleared unless both exist.
    if (!m_pDeviceCombo || !m_pMagnificationCombo)
        return;
    m_pDeviceCombo->ResetContent();
    m_pMagnificationCombo->ResetContent();
    CLQCalibrationManager& calibrations = LQF_GetCalibrationManager();
    // Without any group both combos get the none entry here; the loop below would leave the device
    // combo empty.
    if (calibrations.GetCount() == 0) {
        AddNone(m_pMagnificationCombo);
        AddNone(m_pDeviceCombo);
        return;
    }
    for (int i = 0; i < calibrations.GetCount(); ++i)
        m_pDeviceCombo->AddString(calibrations.GetCalibrationGroup(i).GetName());
    m_pDeviceCombo->SetCurSel(calibrations.GetActiveCalibrationGroupIndex());
    FillMagnificationCombo(m_pMagnificationCombo);
}

// Refills the magnifications alone. OnCalibrationCombo uses it after a device choice, so the
// device combo keeps the selection the user has just made.
void CGVLMainFrameWnd::RefreshMagnificationCombo()
{
    if (!m_pMagnificationCombo)
        return;
    m_pMagnificationCombo->ResetContent();
    FillMagnificationCombo(m_pMagnificationCombo);
}

void CGVLMainFrameWnd::UpdateChartIntervals()
{
    CLQCalibrationManager& calibrations = LQF_GetCalibrationManager();
    const CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd();
    CLQChartObjectManager* reticles = live ? live->GetReticleManager() : nullptr;
    // Without an active calibration there is no scale to apply, so the charts keep the intervals
    // they had.
    if (!calibrations.CheckActiveCalibration() || !reticles)
        return;
    const CLQUPP upp = calibrations.GetActiveCalibration().GetUPP();
    // The spacing is fixed in pixels and converted for each axis: with upp.X at 0.5 the width is
    // half of kChartIntervalPixels. A finer scale thus gives smaller intervals, and the lines stay
    // equally far apart on the screen.
    const LQSizeF interval(static_cast<float>(kChartIntervalPixels * upp.X),
                           static_cast<float>(kChartIntervalPixels * upp.Y));
    // The styles come from a manager reached through the class, not through this window's
    // reticles, so the new intervals are not limited to one manager's objects.
    CLQGraphicObjectPropertyPtrArray& styles =
        CLQChartObjectManager::GetPropertyManager().GetChartProperties();
    for (INT_PTR i = 0; i < styles.GetSize(); ++i) {
        auto* style = dynamic_cast<CLQChartObjectBaseProperty*>(styles.GetAt(i));
        if (!style)
            continue;
        // A style may hold a single interval, a pair, or neither, so it is asked for both kinds.
        // The single one takes the horizontal value.
        if (auto* single = dynamic_cast<CLQChartIntervalData*>(style->GetChartData(LQCT_INTERVAL)))
            single->SetInterval(interval.Width);
        if (auto* both = dynamic_cast<CLQChartIntervalsData*>(style->GetChartData(LQCT_INTERVALS)))
            both->SetIntervals(interval);
    }
    // The reticle manager needs the scale as well as the intervals, so that both describe the same
    // calibration.
    reticles->SetUPP(LQSizeF(static_cast<float>(upp.X), static_cast<float>(upp.Y)));
}

// ---- input tools -----------------------------------------------------------------------------------

void CGVLMainFrameWnd::AddActiveInputPoints() { m_wndObserver.GetPoint(); }

void CGVLMainFrameWnd::FinishMultiPoints() { m_wndObserver.FinishMultiMode(); }

// SendMessage returns only after the hub has handled the point, so the caller continues with that
// work done. Without a hub window the request is dropped.
void CGVLMainFrameWnd::SendTakePoint(WPARAM wParam)
{
    if (const HWND hub = GetGVLExtMessageManager().GetSafeHwnd())
        ::SendMessage(hub, GVLMSG_TAKE_POINT, wParam, 0);
}

void CGVLMainFrameWnd::OnUpdateInputProperty(CCmdUI* cmdUI)
{
    if (!ActiveLiveWindow()) {
        cmdUI->Enable(FALSE);
        return;
    }
    const CGEInputBase* input = GetGEInputManager().GetActiveInput();
    if (input && !IsKeyInput(input))
        UpdateByLockRule(cmdUI, 8);
}

void CGVLMainFrameWnd::OnInputProperty()
{
    if (ActiveLiveWindow())
        m_wndInput.ShowToolProperty(0);
}

void CGVLMainFrameWnd::OnUpdateOutlierRemoval(CCmdUI* cmdUI)
{
    const CGVLImageWnd* live = ActiveLiveWindow();
    CGEInputObjectManager* inputs = live ? live->GetInputManager() : nullptr;
    // The first object alone decides; an empty input list leaves the pointer null and the command
    // disabled.
    const CLQGraphicObjectBase* first =
        inputs && inputs->GetObjectCount(0) > 0 ? inputs->GetObject(0) : nullptr;
    cmdUI->Enable(first && CGEHelper::IsProfileMultiPointTool(first->GetShape()));
}

void CGVLMainFrameWnd::OnOutlierRemoval()
{
    CGVLImageWnd* live = ActiveLiveWindow();
    CGEInputObjectManager* inputs = live ? live->GetInputManager() : nullptr;
    // The handler repeats the tests of its update rule, as a command can arrive without the button
    // having been refreshed. The count must be at least 1 before object 0 is read.
    if (!inputs || inputs->GetObjectCount(0) < 1)
        return;
    CGEInputBase* input = inputs->GetInput(inputs->GetObject(0));
    // The edit window answers zero when nothing is to be applied, and the drawing is then left as
    // it was.
    if (!input || !GetGEGaugeEngineUI()->ShowEditInputObjectWnd(input))
        return;
    // The paths are rebuilt before the window is invalidated, so the repaint shows the edited
    // points.
    inputs->PrepareDrawPath();
    live->Invalidate(FALSE);
}

void CGVLMainFrameWnd::OnUpdateRefreshInput(CCmdUI* cmdUI)
{
    const CGEInputBase* input = ActiveLiveWindow() ? GetGEInputManager().GetActiveInput() : nullptr;
    // Key inputs are excluded, so the command is offered only for inputs drawn on the image.
    cmdUI->Enable(input && !IsKeyInput(input));
}

void CGVLMainFrameWnd::OnRefreshInput()
{
    CGVLImageWnd* live = ActiveLiveWindow();
    CGEInputBase* input = live ? GetGEInputManager().GetActiveInput() : nullptr;
    if (!input)
        return;
    input->Process();
    input->PrepareResultPath();
    live->Invalidate(TRUE);
    // The point is sent only after Process has renewed the result, so automatic execution takes
    // the refreshed values. An input without the expected property is refreshed but sends nothing.
    if (CGEInputObjectBaseProperty* property = InputProperty(input);
        property && property->GetExecutionProperty().IsAutoExecution())
        SendTakePoint(kAutoExecutionTakePoint);
}

void CGVLMainFrameWnd::OnExecution()
{
    // A manual execution passes 0, where the automatic one passes kAutoExecutionTakePoint, so the
    // hub can tell the two apart.
    if (ActiveLiveWindow())
        SendTakePoint(0);
}

LRESULT CGVLMainFrameWnd::OnInputMenuCommand(WPARAM wParam, LPARAM)
{
    if (wParam == kInputMenuAddPoints) {
        AddActiveInputPoints();
    } else if (wParam == kInputMenuFinishMulti) {
        FinishMultiPoints();
        // The mode command is posted, not sent, so it runs after this handler has returned and the
        // multi-point input is finished.
        PostMessage(WM_COMMAND, kInputModeCommand, 0);
    }
    return 0;
}

// Runs the automatic steps of the input that is active when the message arrives. Without an active
// input or a fitting property it does nothing.
LRESULT CGVLMainFrameWnd::OnInputCreated(WPARAM, LPARAM)
{
    CGEInputObjectBaseProperty* property = InputProperty(GetGEInputManager().GetActiveInput());
    if (!property)
        return 0;
    // A copy: adding the points may replace the active input and its property.
    const CGEExecutionArray steps = property->GetExecutionProperty().GetAutoExecutions();
    // Steps run in their stored order: a list of GET_POINT, GET_POINT, FINISH adds points twice,
    // closes the multi-point input and posts the mode command. Unknown steps are skipped and the
    // rest still run.
    for (INT_PTR i = 0; i < steps.GetSize(); ++i) {
        switch (steps.GetAt(i)) {
        case GEEXECUTION_GET_POINT:
            AddActiveInputPoints();
            break;
        case GEEXECUTION_FINISH:
            FinishMultiPoints();
            PostMessage(WM_COMMAND, kInputModeCommand, 0);
            break;
        default:
            break;
        }
    }
    return 0;
}
