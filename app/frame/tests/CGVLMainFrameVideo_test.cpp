// The frame's video, device, calibration and input commands on real image windows and the simulated
// camera: live video toggles, a capture lands in a new window with its calibration and name, the live
// window comes back a second later, the reticles follow the calibration, and the input commands hand
// the active input's points on in the order its settings give.

#include <quendalframe/CGVLMainFrameWnd.h>

#include "FrameTestScene.h"
#include "QuendalSimCam.h"

#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>

#include <quendalsettings/CGVLConfig.h>

#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEInputObjectBaseProperty.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageConfig.h>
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
#include <lqdisplay/CLQLayer.h>

#include <lqui/LQUiControlComboBox.h>

#include <lqbase/CLQRegistry.h>

#include <mfcwnd/Accelerator.h>
#include <mfcwnd/CCmdUI.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Records the observer steps, the hub message and the commands that reach the frame.
class RecordingFrame : public CGVLMainFrameWnd
{
public:
    // The overrides leave a marker and do not call the base class, so a test sees the order of
    // steps while no points are really handed on.
    void AddActiveInputPoints() override { steps.push_back("add"); }
    void FinishMultiPoints() override { steps.push_back("finish"); }
    void SendTakePoint(WPARAM wParam) override { steps.push_back("hub " + std::to_string(wParam)); }
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override
    {
        // The marker is written before the base class runs, so it stands ahead of anything the
        // command's own handler records. The same id with another notification code leaves no
        // marker.
        if (code == CN_COMMAND && id == kInputModeCommand)
            steps.push_back("command 1270");
        return CGVLMainFrameWnd::OnCmdMsg(id, code, extra, info);
    }
    std::vector<std::string> steps;
};

// A stage whose position the test sets; it never moves by itself.
class TestStage : public CLQStageBase
{
public:
    TestStage()
    {
        // The configuration has to be loaded first, because the next lines use the active one
        // directly. With millimetres for both input and output, the 3.5 and -2.25 given to
        // OnChangePos can be compared unchanged in the capture's calibration.
        LoadDefaultConfig();
        GetActiveConfig()->SetInputFormat(LQCU_MM);
        GetActiveConfig()->SetOutputFormat(LQCU_MM);
    }
    // Both calls report 1 and leave the position alone; a test feeds the position in through
    // OnChangePos.
    int SetPos(double, LQSAxisType) override { return 1; }
    int CheckPos(LQSAxisType) override { return 1; }
};

// The fixture changes static settings and program-wide managers, so whatever SetUp or a test
// alters must be saved before and put back in TearDown, or it carries over into the next test.
class VideoCommands : public FrameTestScene
{
protected:
    void SetUp() override
    {
        FrameTestScene::SetUp();
        // The settings are copied before the lines below overwrite them; TearDown writes these
        // copies back.
        m_savedDisplay = CGVLConfig::DisplayProperty;
        m_savedSize = CGVLConfig::MultiViewProperty.m_size;
        m_savedFolder = CGVLConfig::MainUIOption.m_strCaptureFolder;
        m_savedCount = CGVLConfig::MainUIOption.m_nCaptureCount;
        CGVLConfig::MultiViewProperty.m_size = CSize(1, 1);
        CGVLConfig::DisplayProperty.SetDockingSite(CLQDisplayProperty::VIDEO_DOCKING_SITE(0));
        // With 1 the captured window stays active after a capture, which lets the tests read it
        // through GetActiveImageWnd. The test of the returning live window switches this to 0.
        CGVLConfig::DisplayProperty.SetFocusImage(1);
        CGVLConfig::DisplayProperty.SetAutoSave(0);
        // Calibration groups are addressed by index, and the combo test expects "None" before it
        // adds a group, so the list has to start empty.
        LQF_GetCalibrationManager().RemoveAll();
        // m_frame owns the frame; m_recording is a second, typed pointer to the same object, valid
        // as long as m_frame holds it. A failed ASSERT here skips the test body, but TearDown
        // still runs.
        m_recording = new RecordingFrame;
        m_frame.reset(m_recording);
        ASSERT_TRUE(m_frame->LoadFrame(CGVLMainFrameWnd::kResourceId));
    }
    // The order matters: stop the video, drop the inputs, deliver what is still queued, destroy
    // the frame and its windows, and then release the camera and clear the managers they were
    // using.
    void TearDown() override
    {
        LQF_GetAcquisitionManager().StopVideo();
        GetGEInputObjectManager().RemoveAll();
        GetGEInputManager().SetActiveInput(nullptr);
        if (m_frame) {
            // The combo test points these at its own local combo boxes, which are gone once the
            // test body has returned. They are cleared before the events below can make the frame
            // use them.
            m_frame->m_pDeviceCombo = nullptr;
            m_frame->m_pMagnificationCombo = nullptr;
        }
        // Messages posted during the test are delivered here while the frame and its windows still
        // exist.
        QCoreApplication::processEvents();
        if (CGVLImageWnd* video = CGVLImageWnd::GetVideoWnd()) {
            // The one-second tick starts the program-wide frame count again for the next test.
            video->SendMessage(WM_TIMER, CGVLImageWnd::kFrameRateTimer);
            video->SetVideoWindow(FALSE);
        }
        m_frame.reset();
        // Objects given to deleteLater wait for a DeferredDelete event, so these events are sent
        // explicitly. The windows are then gone before the camera is released.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CGVLImageWndContainer::SetCurrentContainer(nullptr);
        m_camera.reset();
        // The stage a test registers is a local of its body. An ASSERT that leaves the body early
        // can leave it registered, so the pointer is dropped here as well.
        LQF_GetStageManager().SetActiveStage(nullptr);
        LQF_GetCalibrationManager().RemoveAll();
        CGVLConfig::DisplayProperty = m_savedDisplay;
        CGVLConfig::MultiViewProperty.m_size = m_savedSize;
        CGVLConfig::MainUIOption.m_strCaptureFolder = m_savedFolder;
        CGVLConfig::MainUIOption.m_nCaptureCount = m_savedCount;
        FrameTestScene::TearDown();
    }

    // Makes a child frame with one image window, live or still, activates it and returns it; null
    // when the child frame can't be created. The window made last is therefore the active one, and
    // tests that need both kinds choose their order by that.
    CGVLImageWnd* MakeWindow(bool live)
    {
        CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
        if (!child)
            return nullptr;
        child->MoveWindow(0, 0, 500, 400);
        CGVLImageWnd* window = child->GetContainer().GetActiveImageWnd();
        if (live) {
            // The container and the window are both marked as live, and the input manager is
            // attached after that, since shapes and the cross hair of the live window go through
            // it.
            child->GetContainer().SetLiveWindow(TRUE);
            window->SetVideoWindow(TRUE);
            window->AttachInputManager();
        } else {
            // A still window gets a small 64 by 48 grey image, so it needs no camera.
            CLQImage image;
            image.Create(LQCM_GRAY8, 64, 48, 1);
            window->SetImage(image, TRUE);
        }
        // Activation comes after the window is set up, and the event run that follows lets queued
        // activation work finish before the caller asks for the active window.
        m_frame->MDIActivate(child);
        QCoreApplication::processEvents();
        return window;
    }
    // The simulated camera showing live in a new live window, then stopped.
    CGVLImageWnd* MakeStoppedLive()
    {
        // The camera is a member and not a local, because the live window goes on using it after
        // this function returns. A plugin that doesn't load gives null, which the callers check
        // with ASSERT_NE.
        m_camera = std::make_unique<QuendalSimCam>();
        if (!m_camera->Load(QUENDAL_SIMCAM_PLUGIN))
            return nullptr;
        m_camera->SetRate(30);
        CGVLImageWnd* live = MakeWindow(true);
        live->StartVideo();
        // Waits up to three seconds for a first written frame, so that the stopped window has a
        // picture to capture. Stopping at once could leave the canvas without one.
        Pump([&] { return m_camera->Written() > 0; });
        LQF_GetAcquisitionManager().StopVideo();
        QCoreApplication::processEvents();
        return live;
    }
    // Runs the event loop until the condition holds or the time is over, and returns false on
    // timeout. The condition is tested first, so one that already holds returns without handling
    // events. A condition that is always false turns this into a plain wait, as in Pump([] {
    // return false; }, 1300).
    template <class Condition> bool Pump(Condition done, int milliseconds = 3000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > milliseconds)
                return false;
            // Events are handled for at most about 5 ms per round, and the short sleep gives other
            // threads time to run without spinning.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    UpdateResult Update(UINT id) { return RunUpdateHandler(*m_frame, id); }
    // Calls the frame directly, so the handler has run when this returns. The update rules are not
    // asked, which means that a disabled command still reaches its handler.
    void Command(UINT id) { m_frame->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    // One group "20X" (or the name given) with calibrations of these magnifications, 0.005 mm per pixel.
    static void AddGroup(const char* name, std::initializer_list<const char*> magnifications)
    {
        // An empty list gives a group without calibrations, which the combo test uses for "Cam B".
        // The group added last becomes the active one there.
        CLQCalibrationGroup group;
        group.SetName(name);
        for (const char* magnification : magnifications) {
            CLQCalibration calibration;
            calibration.SetMagnification(magnification);
            calibration.SetUPP(LQCU_MM, CLQUPP(0.005, 0.005));
            group.Add(calibration, 1);
        }
        LQF_GetCalibrationManager().AddGroup(group, 1);
    }
    // The capture folder of this run inside the temporary home.
    fs::path UseCaptureFolder(int format)
    {
        // Each call in a test names the same folder, and create_directories accepts one that
        // exists, so files of an earlier capture remain and count in later checks.
        const fs::path folder = m_home->Path() / "Capture" / "run";
        fs::create_directories(folder);
        CGVLConfig::MainUIOption.m_strCaptureFolder = (folder.string() + "/").c_str();
        // The capture count starts at 0 again, which is why the saved file's name begins with "0 -
        // ".
        CGVLConfig::MainUIOption.m_nCaptureCount = 0;
        CLQRegistry registry;
        // EXPECT is used because ASSERT would need a function that returns void.
        EXPECT_TRUE(registry.CreateKey(CLQRegistry::HKeyCurrentUser, m_root.GetString()));
        registry.SetValue("CaptureSaveFormat", format);
        return folder;
    }
    // The input of a circle profile on the live window, carrying these automatic executions.
    CGEInputBase* MakeInput(CGVLImageWnd* live, const GUID& tool, std::initializer_list<GEExecution> steps,
                            int automatic)
    {
        // Starting the shape makes a new input the active one, and it is then read back from the
        // input manager. Null is returned if there is no input, no graphic object, or a property
        // of another type.
        live->StartInputShape(CLQGUID(tool));
        CGEInputBase* input = GetGEInputManager().GetActiveInput();
        if (!input || !input->GetGraphicObject())
            return nullptr;
        auto* property =
            dynamic_cast<CGEInputObjectBaseProperty*>(input->GetGraphicObject()->GetObjectProperty());
        if (!property)
            return nullptr;
        CGEExecutionArray array;
        for (const GEExecution step : steps)
            array.Add(step);
        // The list of steps and the automatic switch are set separately, so a test can have an
        // automatic input with an empty list, or switch it off.
        property->GetExecutionProperty().SetAutoExecutions(array);
        property->GetExecutionProperty().SetAutoExecution(automatic);
        return input;
    }

    // Clicks at image points, as the mouse places a shape's points.
    static void Click(CGVLImageWnd* window, std::initializer_list<LQPoint> points)
    {
        // The points are in image coordinates and the messages need client pixels, so each point
        // is mapped first and its fraction cut off. Move, press and release are sent, not posted,
        // so each is handled before the next.
        for (const LQPoint& at : points) {
            const LQPoint client = window->MapToWindow(at);
            const LPARAM where = MAKELPARAM(static_cast<int>(client.X), static_cast<int>(client.Y));
            window->SendMessage(WM_MOUSEMOVE, 0, where);
            window->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, where);
            window->SendMessage(WM_LBUTTONUP, 0, where);
        }
    }

    RecordingFrame* m_recording = nullptr;
    std::unique_ptr<QuendalSimCam> m_camera;
    CLQDisplayProperty m_savedDisplay;
    CSize m_savedSize;
    CString m_savedFolder;
    int m_savedCount = 0;
};

TEST_F(VideoCommands, UpdateRulesFollowDeviceStageAndTheLiveWindow)
{
    struct Rule
    {
        UINT id;
        // 1 is enabled, 0 is disabled, and -1 means that the update handler left the state as it
        // was.
        int enabled;
    };
    // No camera, no stage, a still window active.
    CGVLImageWnd* still = MakeWindow(false);
    ASSERT_NE(still, nullptr);
    for (const Rule& r : std::initializer_list<Rule>{{1245, 0},
                                                     {1246, 0},
                                                     {1247, 0},
                                                     {1248, 0},
                                                     {1249, 1},
                                                     {1255, 0},
                                                     {1256, 0},
                                                     {1257, 0},
                                                     {1435, 0},
                                                     {1436, 0},
                                                     {1437, 0},
                                                     {1261, 0},
                                                     {1262, 0},
                                                     {1263, 0},
                                                     {1264, 0}}) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(Update(r.id).enabled, r.enabled);
    }
    // The live window active, no input yet: Input Property keeps its state, Refresh is off.
    CGVLImageWnd* live = MakeWindow(true);
    ASSERT_EQ(GetActiveImageWnd(), live);
    for (const Rule& r : std::initializer_list<Rule>{
             {1257, 1}, {1436, 1}, {1437, 1}, {1435, 1}, {1264, 1}, {1261, -1}, {1262, 0}, {1263, 0}}) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(Update(r.id).enabled, r.enabled);
    }
    // The calibration lock in use refuses the calibration manager; the acquisition lock camera choice.
    Lock(6, 1);
    Lock(4, 1);
    // 1257 was enabled for this live window just above and 1249 in the first table, so a 0 here
    // comes from the locks.
    EXPECT_EQ(Update(1257).enabled, 0);
    EXPECT_EQ(Update(1249).enabled, 0);
}

TEST_F(VideoCommands, SpaceTogglesLiveVideoWhetherItRunsOrNot)
{
    CGVLImageWnd* live = MakeStoppedLive();
    ASSERT_NE(live, nullptr);
    CLQAcquisitionManager& acquisition = LQF_GetAcquisitionManager();
    // The toggle sequence below depends on starting from stop; from play, each expected mode would
    // be the opposite one.
    ASSERT_EQ(acquisition.GetCurrentMode(), LQACQ_MODE_STOP);
    EXPECT_EQ(Update(1245).checked, 0);
    EXPECT_EQ(Update(1246).checked, 1);
    MSG space{m_frame->GetSafeHwnd(), WM_KEYDOWN, VK_SPACE, 0};
    // The key state is fixed before the presses and put back with -1 after them, so the setting
    // covers just this loop.
    AfxSetMessageKeyState(0);
    // The same message is translated three times: stop becomes play, then stop, then play. The
    // last press leaves video running for the checks and for the pause command below.
    for (const LQAcqMode expected : {LQACQ_MODE_PLAY, LQACQ_MODE_STOP, LQACQ_MODE_PLAY}) {
        EXPECT_TRUE(m_frame->PreTranslateMessage(&space));
        EXPECT_EQ(acquisition.GetCurrentMode(), expected);
    }
    AfxSetMessageKeyState(-1);
    EXPECT_EQ(Update(1245).enabled, 1);
    EXPECT_EQ(Update(1245).checked, 1);
    EXPECT_EQ(Update(1246).checked, 0);
    // Pause is the same toggle.
    Command(1246);
    EXPECT_EQ(acquisition.GetCurrentMode(), LQACQ_MODE_STOP);
}

TEST_F(VideoCommands, CaptureCopiesTheStoppedCanvasWithBasePointsOfTheStage)
{
    CGVLImageWnd* live = MakeStoppedLive();
    ASSERT_NE(live, nullptr);
    AddGroup("20X", {"Cal1"});
    TestStage stage;
    stage.OnChangePos(3.5, -2.25, 0.0, 0);

    // The round without a stage comes second, so its zero base points also show that nothing of
    // the first round's 3.5 and -2.25 is kept.
    for (const bool withStage : {true, false}) {
        SCOPED_TRACE(withStage);
        LQF_GetStageManager().SetActiveStage(withStage ? &stage : nullptr);
        // The count is taken in each round, since the window captured in the first round stays
        // open.
        const int before = CGVLImageWndContainer::GetImageWindowCount();
        Command(CGVLMainFrameWnd::kCaptureCommand);
        ASSERT_EQ(CGVLImageWndContainer::GetImageWindowCount(), before + 1);
        CGVLImageWnd* captured = GetActiveImageWnd();
        ASSERT_NE(captured, nullptr);
        ASSERT_NE(captured, live);
        ASSERT_TRUE(captured->HasImage());
        EXPECT_EQ(captured->GetLayer(0)->GetImage().Width(), live->GetCanvasSize().Width);
        EXPECT_NE(captured->GetReticleManager(), nullptr);
        EXPECT_FLOAT_EQ(captured->GetScale(), live->GetScale());
        CLQImageCalibrationInfo info;
        ASSERT_TRUE(info.ReadFrom(captured->GetLayer(0)->GetImage()));
        EXPECT_DOUBLE_EQ(info.m_calibration.GetUPP().X, 0.005);
        if (withStage) {
            // The base points tie one pixel to one stage position: the pixel under the cross hair
            // of the live window lies at (3.5, -2.25).
            const LQPoint3D cross = live->GetInputManager()->GetCrossHairPosition(1);
            EXPECT_DOUBLE_EQ(info.m_pixelBase.X, cross.X);
            EXPECT_DOUBLE_EQ(info.m_pixelBase.Y, cross.Y);
            EXPECT_DOUBLE_EQ(info.m_unitBase.X, 3.5);
            EXPECT_DOUBLE_EQ(info.m_unitBase.Y, -2.25);
        } else {
            EXPECT_DOUBLE_EQ(info.m_pixelBase.X, 0.0);
            EXPECT_DOUBLE_EQ(info.m_pixelBase.Y, 0.0);
            EXPECT_DOUBLE_EQ(info.m_unitBase.X, 0.0);
            EXPECT_DOUBLE_EQ(info.m_unitBase.Y, 0.0);
        }
    }
}

TEST_F(VideoCommands, TheLiveWindowIsActiveAndPlaysASecondAfterACapture)
{
    CGVLImageWnd* live = MakeStoppedLive();
    ASSERT_NE(live, nullptr);
    CGVLConfig::DisplayProperty.SetFocusImage(0);
    Command(CGVLMainFrameWnd::kCaptureCommand);
    // Right after the command the captured window is still active, so the return checked below is
    // a delayed one.
    ASSERT_NE(GetActiveImageWnd(), live);
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(Pump([&] { return GetActiveImageWnd() == live; }, 3000));
    // The timer starts after the command has returned, when the delay is already running, so the
    // bound is 900 ms and not the full second.
    EXPECT_GE(timer.elapsed(), 900);
    EXPECT_EQ(LQF_GetAcquisitionManager().GetCurrentMode(), LQACQ_MODE_PLAY);

    // With the focus kept on the captured image nothing comes back.
    LQF_GetAcquisitionManager().StopVideo();
    CGVLConfig::DisplayProperty.SetFocusImage(1);
    Command(CGVLMainFrameWnd::kCaptureCommand);
    CGVLImageWnd* captured = GetActiveImageWnd();
    ASSERT_NE(captured, live);
    // The wait is longer than the one-second delay, so a live window that was going to come back
    // would have done so.
    Pump([] { return false; }, 1300);
    EXPECT_EQ(GetActiveImageWnd(), captured);
}

TEST_F(VideoCommands, AutoSaveWritesInsideTheCaptureFolderOrSaysWhyNot)
{
    CGVLImageWnd* live = MakeStoppedLive();
    ASSERT_NE(live, nullptr);
    CGVLConfig::DisplayProperty.SetAutoSave(1);
    // The name holds path characters on purpose. The four characters "/../" become four
    // underscores, giving "a____b", so the name can't lead out of the folder.
    AddGroup("a/../b", {"Cal1"});

    // Saved under the capture name, inside the folder whatever the group's name says.
    const fs::path folder = UseCaptureFolder(2);
    Command(CGVLMainFrameWnd::kCaptureCommand);
    CGVLImageWnd* saved = GetActiveImageWnd();
    ASSERT_NE(saved, live);
    const fs::path path(saved->GetPathName().GetString());
    EXPECT_EQ(path.parent_path(), folder);
    EXPECT_EQ(path.filename().string().rfind("0 - [a____b] [", 0), 0u) << path;
    EXPECT_EQ(path.extension(), ".png");
    EXPECT_TRUE(fs::exists(path));
    EXPECT_FALSE(saved->IsModified());
    // No message box was raised, which is how a failed save would show.
    EXPECT_TRUE(m_boxes->Questions().empty());
    // Nothing but the image is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // A format without a codec: two tries, then a message with the path; the window stays modified.
    UseCaptureFolder(7);
    Command(CGVLMainFrameWnd::kCaptureCommand);
    CGVLImageWnd* failed = GetActiveImageWnd();
    // There are two tries but one message, so a single question is expected.
    ASSERT_EQ(m_boxes->Questions().size(), 1u);
    EXPECT_NE(m_boxes->Questions()[0].find(failed->GetPathName().GetString()), std::string::npos);
    EXPECT_TRUE(failed->IsModified());
    // The folder still holds the PNG of the first capture, so a count of 1 means that the failed
    // save left no partial file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // No capture folder: no safe name, nothing written, and a message says so.
    CGVLConfig::MainUIOption.m_strCaptureFolder.Empty();
    Command(CGVLMainFrameWnd::kCaptureCommand);
    // The questions add up over the test, so the new one has index 1.
    ASSERT_EQ(m_boxes->Questions().size(), 2u);
    EXPECT_NE(m_boxes->Questions()[1].find("capture folder"), std::string::npos);
    EXPECT_TRUE(GetActiveImageWnd()->IsModified());
}

TEST_F(VideoCommands, ChartIntervalsAreTwentyPixelsInCalibratedUnits)
{
    CGVLImageWnd* live = MakeWindow(true);
    live->CreateReticleManager();
    ASSERT_NE(live->GetReticleManager(), nullptr);
    // The group has to exist before UpdateChartIntervals runs, because the intervals are computed
    // from the active calibration.
    AddGroup("20X", {"Cal1"});
    m_frame->UpdateChartIntervals();
    int intervals = 0;
    CLQGraphicObjectPropertyPtrArray& styles =
        CLQChartObjectManager::GetPropertyManager().GetChartProperties();
    // The style list holds properties of several kinds, and the casts pick out chart styles with a
    // single interval or with a pair of them.
    for (INT_PTR i = 0; i < styles.GetSize(); ++i) {
        auto* style = dynamic_cast<CLQChartObjectBaseProperty*>(styles.GetAt(i));
        if (!style)
            continue;
        if (auto* single = dynamic_cast<CLQChartIntervalData*>(style->GetChartData(LQCT_INTERVAL))) {
            // Twenty pixels at 0.005 mm per pixel make 0.1 mm.
            EXPECT_NEAR(single->GetInterval(), 0.1, 1e-6);
            ++intervals;
        }
        if (auto* both = dynamic_cast<CLQChartIntervalsData*>(style->GetChartData(LQCT_INTERVALS))) {
            EXPECT_NEAR(both->GetIntervals().Width, 0.1, 1e-6);
            EXPECT_NEAR(both->GetIntervals().Height, 0.1, 1e-6);
            ++intervals;
        }
    }
    // Without this check the test would also pass if no style had any interval data.
    EXPECT_GT(intervals, 0);
    EXPECT_NEAR(live->GetReticleManager()->GetUPP().Width, 0.005, 1e-7);
}

TEST_F(VideoCommands, CalibrationCombosListGroupsAndMagnifications)
{
    LQUiControlComboBox devices, magnifications;
    m_frame->m_pDeviceCombo = &devices;
    m_frame->m_pMagnificationCombo = &magnifications;
    const auto texts = [](const LQUiControlComboBox& combo) {
        std::vector<std::string> all;
        for (int i = 0; i < combo.GetCount(); ++i)
            all.push_back(combo.GetLBText(i).GetString());
        return all;
    };

    m_frame->RefreshCalibrationCombos();
    // An empty calibration list still gives one entry, "None", so that index 0 can be selected.
    EXPECT_EQ(texts(devices), std::vector<std::string>{"None"});
    EXPECT_EQ(texts(magnifications), std::vector<std::string>{"None"});
    EXPECT_EQ(devices.GetCurSel(), 0);

    AddGroup("Cam A", {"5X", "20X"});
    AddGroup("Cam B", {});
    // Cam B is the active group and has no calibration.
    m_frame->RefreshCalibrationCombos();
    EXPECT_EQ(texts(devices), (std::vector<std::string>{"Cam A", "Cam B"}));
    EXPECT_EQ(devices.GetCurSel(), 1);
    EXPECT_EQ(texts(magnifications), std::vector<std::string>{"None"});

    // Choosing the camera with calibrations lists its magnifications; back to the empty one, "None" only.
    MakeWindow(true);
    for (const auto& [device, expected] :
         std::vector<std::pair<int, std::vector<std::string>>>{{0, {"5X", "20X"}}, {1, {"None"}}}) {
        SCOPED_TRACE(device);
        // The selection is set in code, and the command that a user's choice would cause is then
        // sent by hand.
        devices.SetCurSel(device);
        Command(CGVLMainFrameWnd::kDeviceComboCommand);
        EXPECT_EQ(LQF_GetCalibrationManager().GetActiveCalibrationGroupIndex(), device);
        EXPECT_EQ(texts(magnifications), expected);
    }
    // The loop ended on "Cam B", which has no calibration, so "Cam A" is chosen again before a
    // magnification can be picked.
    devices.SetCurSel(0);
    Command(CGVLMainFrameWnd::kDeviceComboCommand);
    magnifications.SetCurSel(0);
    Command(CGVLMainFrameWnd::kMagnificationComboCommand);
    EXPECT_EQ(LQF_GetCalibrationManager().GetActiveCalibrationGroup().GetActiveCalibrationIndex(), 0);
}

TEST_F(VideoCommands, AutomaticExecutionsRunInOrderAndFinishWithInputMode)
{
    CGVLImageWnd* live = MakeWindow(true);
    ASSERT_NE(live, nullptr);
    // The input mode command is expected once, at the end, when the list contains a finish step,
    // wherever that step stands. In the third case the none step and the value 7 are skipped, and
    // without a finish no command follows.
    const struct
    {
        std::initializer_list<GEExecution> steps;
        std::vector<std::string> expected;
    } cases[] = {
        {{GEEXECUTION_GET_POINT, GEEXECUTION_FINISH}, {"add", "finish", "command 1270"}},
        {{GEEXECUTION_FINISH, GEEXECUTION_GET_POINT}, {"finish", "add", "command 1270"}},
        {{GEEXECUTION_NONE, GEExecution(7), GEEXECUTION_GET_POINT}, {"add"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.size());
        ASSERT_NE(MakeInput(live, GEID_INPUT_CIRCLE_PROFILE, c.steps, 1), nullptr);
        // Cleared after the input is made, so that steps recorded while making it don't count.
        m_recording->steps.clear();
        EXPECT_EQ(m_frame->SendMessage(CGVLMainFrameWnd::kInputCreatedMessage), 0);
        // The input mode command is posted: it comes after the engine's handler has returned.
        QCoreApplication::processEvents();
        EXPECT_EQ(m_recording->steps, c.expected);
    }
    // Without an active input nothing runs.
    GetGEInputObjectManager().RemoveAll();
    GetGEInputManager().SetActiveInput(nullptr);
    m_recording->steps.clear();
    m_frame->SendMessage(CGVLMainFrameWnd::kInputCreatedMessage);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_recording->steps.empty());
}

TEST_F(VideoCommands, InputMenuCodesAddPointsOrFinishTheMultiPointMode)
{
    MakeWindow(true);
    // One code adds points, and one finishes and then posts the input mode command. The
    // neighbouring code 18887 and 0 must be ignored.
    const struct
    {
        WPARAM code;
        std::vector<std::string> expected;
    } cases[] = {{18885, {"add"}}, {18886, {"finish", "command 1270"}}, {18887, {}}, {0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        m_recording->steps.clear();
        EXPECT_EQ(m_frame->SendMessage(CGVLMainFrameWnd::kInputMenuMessage, c.code), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(m_recording->steps, c.expected);
    }
}

TEST_F(VideoCommands, RefreshAndExecutionHandPointsToTheHubOnlyWhereTheyShould)
{
    // The still window is made first, so the live one is active for the first part of the test.
    CGVLImageWnd* still = MakeWindow(false);
    CGVLImageWnd* live = MakeWindow(true);
    // Refresh of an automatic input hands its points on; of another it only redraws.
    for (const int automatic : {1, 0}) {
        SCOPED_TRACE(automatic);
        ASSERT_NE(MakeInput(live, GEID_INPUT_CIRCLE_PROFILE, {}, automatic), nullptr);
        EXPECT_EQ(Update(1263).enabled, 1);
        m_recording->steps.clear();
        Command(1263);
        EXPECT_EQ(m_recording->steps,
                  automatic ? std::vector<std::string>{"hub 26025"} : std::vector<std::string>{});
    }
    // Outlier removal only for a placed profile multi-point input.
    CGEInputObjectManager& inputs = GetGEInputObjectManager();
    // The input left by the loop is a circle profile without placed points, so the command is off
    // until the clicks below complete it.
    EXPECT_EQ(Update(1262).enabled, 0);
    Click(live, {LQPoint(100, 100), LQPoint(160, 100), LQPoint(150, 100)});
    ASSERT_EQ(inputs.GetObjectCount(0), 1);
    EXPECT_EQ(Update(1262).enabled, 1);
    inputs.RemoveAll();
    // This input is placed with three clicks as well, yet the command stays off, so being placed
    // is not enough; the kind of input counts too.
    ASSERT_NE(MakeInput(live, GEID_INPUT_LINE_EDGE_POINT, {}, 0), nullptr);
    Click(live, {LQPoint(100, 100), LQPoint(160, 100), LQPoint(150, 120)});
    ASSERT_EQ(inputs.GetObjectCount(0), 1);
    EXPECT_EQ(Update(1262).enabled, 0);
    // The key-in input: Refresh off, Input Property keeps its state.
    ASSERT_NE(MakeInput(live, GEID_INPUT_KEY, {}, 0), nullptr);
    EXPECT_EQ(Update(1263).enabled, 0);
    EXPECT_EQ(Update(1261).enabled, -1);

    m_recording->steps.clear();
    Command(1264);
    EXPECT_EQ(m_recording->steps, std::vector<std::string>{"hub 0"});
    // On a still window Execution is disabled and does nothing.
    m_frame->MDIActivate(still->GetParent());
    QCoreApplication::processEvents();
    ASSERT_EQ(GetActiveImageWnd(), still);
    EXPECT_EQ(Update(1264).enabled, 0);
    m_recording->steps.clear();
    // Command doesn't ask the update rule, so the handlers themselves have to do nothing when a
    // still window is active.
    Command(1264);
    Command(1263);
    EXPECT_TRUE(m_recording->steps.empty());
}

} // namespace
