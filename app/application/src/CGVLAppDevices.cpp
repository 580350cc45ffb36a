// The devices' part of the application's start-up: the stage with its monitor, the foot switch, the
// calibration store, the camera and the reticle styles that follow the calibration.

#include <quendalapplication/CGVLApp.h>

#include <quendalframe/CGVLMainFrameWnd.h>
#include <quendalhub/CGVLExtMessageManager.h>
#include <quendalhub/GVLMessages.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>
#include <quendalservices/CGVLFootSwitch.h>
#include <quendalservices/CGVLStageMonitor.h>
#include <quendalsettings/CGVLConfig.h>

#include <gaugeengine/CGEConfig.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQRegistry.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqdisplay/CLQChartAngleData.h>
#include <lqdisplay/CLQChartIntervalData.h>
#include <lqdisplay/CLQChartIntervalsData.h>
#include <lqdisplay/CLQChartObjectBaseProperty.h>
#include <lqdisplay/CLQChartObjectManager.h>
#include <lqdisplay/CLQChartObjectPropertyManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>
#include <lqstagemanager/CLQStageManager.h>
#include <lquimanager/CLQAcquisitionManagerUI.h>
#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/CLQStageManagerUI.h>

namespace {

// The stage driver the selection dialog marks when no stage is active.
constexpr char kPreferredStage[] = "QDL6";
constexpr float kReticlePixels = 20.0F;

// The names of a reticle kind's records (0: the record is not touched).
struct ReticleNames
{
    const GUID& kind;
    UINT interval;      // the interval record's name
    UINT angle;         // the angle record's name
    UINT widthInterval; // the two-axis record's names
    UINT heightInterval;
};

const ReticleNames kReticleNames[] = {
    {LQGUID_CHART_CROSSHAIR, 580, 0, 0, 0},     {LQGUID_CHART_ANGLE, 0, 581, 0, 0},
    {LQGUID_CHART_CIRCLE, 582, 0, 0, 0},        {LQGUID_CHART_RECT, 0, 0, 583, 584},
    {LQGUID_CHART_RADIUS, 586, 0, 0, 0},        {LQGUID_CHART_GRID, 0, 0, 587, 588},
    {LQGUID_CHART_RADIUSANGLE, 586, 581, 0, 0}, {LQGUID_CHART_RADIUSGRID, 586, 0, 589, 588},
};

CString text(UINT id)
{
    CString s;
    s.LoadString(id);
    return s;
}

} // namespace

void CGVLApp::StartStage()
{
    const CLQAppInfo& info = LQF_GetGlobalAppInfo();
    CLQStageManagerUI& stageUI = LQF_GetStageManagerUI();
    stageUI.Initialize(info.GetStagePath(0), info.GetStagePath(1), kPreferredStage);
    stageUI.SetMSGReceiver(&GetGVLExtMessageManager());
    GetGVLStageMonitor().Start();
    const LQCalibrationUnit unit = LQF_GetStageManager().GetActiveOutputFormat();
    CGVLConfig::DiagramProperty.SetUnit(unit);
    if (auto* frame = dynamic_cast<CGVLMainFrameWnd*>(m_frame.data()))
        frame->m_wndDRO.UpdateUnit(unit);
}

void CGVLApp::RegisterFootSwitch()
{
    CGVLFootSwitch& footSwitch = GetGVLFootSwitch();
    // Without a device the client is registered all the same.
    footSwitch.Open();
    const CLQGUID client(GVLGUID_FOOTSWITCH_CLIENT);
    footSwitch.Register({client, nullptr, GetGVLExtMessageManager().GetSafeHwnd(), GVLMSG_TAKE_POINT});
    footSwitch.SetActiveClient(client);
}

void CGVLApp::InitCalibration()
{
    const CString folder = LQF_GetGlobalAppInfo().GetCalibrationPath(1);
    LQF_GetCalibrationManagerUI().Initialize(folder.GetString(), LQCS_STAGE, &GetGVLExtMessageManager());
}

void CGVLApp::StartAcquisition()
{
    CGVLImageWnd* video = CGVLImageWnd::GetVideoWnd();
    if (!video)
        return;
    const CLQAppInfo& info = LQF_GetGlobalAppInfo();
    CLQAcquisitionManager& acquisition = LQF_GetAcquisitionManager();
    if (acquisition.LoadServers(info.GetAcquisitionPath(0), info.GetAcquisitionPath(1)) == 1) {
        video->StartVideo();
    } else {
        // The last camera's name, empty when it cannot be read.
        CString name;
        CLQRegistry reg;
        if (!reg.OpenKey(CLQRegistry::HKeyCurrentUser, info.GetRegistryTotalRootKey()) ||
            !reg.GetValue("Acquisition", name))
            name.Empty();
        // Cancelled: no live video, the windows work on files.
        if (CLQAcquisitionManagerUI::ShowSelectionWnd(name) == 1)
            video->StartVideo();
    }
    if (const int site = CGVLConfig::DisplayProperty.GetDockingSite())
        CGVLImageWnd::SetVideoDockingSite(site, TRUE);
}

void CGVLApp::InitReticleDefaults()
{
    SetReticleDefaults();
    if (CGVLImageWnd* current = GetActiveImageWnd())
        current->CreateReticleManager();
    // The video window takes the input objects after its reticles, so that they stay the active layer
    // (remaking the reticles re-stacks the input layer without making it active again).
    if (CGVLImageWnd* video = CGVLImageWnd::GetVideoWnd())
        video->AttachInputManager();
}

void CGVLApp::SetReticleDefaults()
{
    const int decimals = CGEConfig::DROProperty.GetDecimalSize();
    float width = kReticlePixels;
    float height = kReticlePixels;
    CLQCalibrationManager& calibrations = LQF_GetCalibrationManager();
    if (calibrations.CheckActiveCalibration()) {
        const CLQUPP& upp = calibrations.GetActiveCalibration().GetUPP();
        width = static_cast<float>(kReticlePixels * upp.X);
        height = static_cast<float>(kReticlePixels * upp.Y);
    }
    CLQChartObjectPropertyManager* styles = LQF_GetChartObjectPropertyManager();
    if (!styles)
        return;
    for (const ReticleNames& r : kReticleNames) {
        CLQChartObjectBaseProperty* style = styles->GetDefaultProperty(CLQGUID(r.kind));
        if (!style)
            continue;
        if (style->GetDecimalSize() == -1)
            style->SetDecimalSize(decimals);
        if (r.interval)
            if (auto* data = dynamic_cast<CLQChartIntervalData*>(style->GetChartData(LQCT_INTERVAL))) {
                data->SetName(text(r.interval));
                data->SetInterval(width);
            }
        if (r.angle)
            if (auto* data = dynamic_cast<CLQChartAngleData*>(style->GetChartData(LQCT_ANGLE)))
                data->SetName(text(r.angle));
        if (r.widthInterval)
            if (auto* data = dynamic_cast<CLQChartIntervalsData*>(style->GetChartData(LQCT_INTERVALS))) {
                data->SetWidthName(text(r.widthInterval));
                data->SetHeightName(text(r.heightInterval));
                data->SetIntervals(LQSizeF(width, height));
            }
    }
}
