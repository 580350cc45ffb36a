// The frame's add-on commands: the focus series handed to the multi-focus add-on, the composed images
// in new windows with their calibration and auto save, live video and the foot switch as they were
// before, and the pane toggles with their lock rules.

#include <quendalframe/CGVLMainFrameWnd.h>

#include "FrameTestScene.h"
#include "QuendalSimCam.h"

#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>

#include <quendalservices/CGVLFootSwitch.h>
#include <quendalservices/CGVLStageMonitor.h>

#include <quendalsettings/CGVLConfig.h>

#include <mosaicbuilder/CMosaicBuilderDlg.h>

#include <depthmerge/CDMClientImageInfo.h>
#include <depthmerge/CDepthMerge.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqcalibrationmanager/CLQImageCalibrationInfo.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageConfig.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqdisplay/CLQLayer.h>

#include <lqbase/CLQRegistry.h>

#include <lqdata/CLQImage.h>

#include <mfcwnd/CCmdUI.h>

#include <testsupport/TempDir.h>

#include <QApplication>
#include <QDockWidget>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// One entry of the focus series as the add-on received it. The image is kept as an address, so a
// test can tell whether the window's own image was passed or a copy of it.
struct HandedOver
{
    std::string label;
    float height;
    const CLQImage* image;
};

// A multi-focus add-on whose dialog ends at once, with a merged image when asked to; it tells what it
// was handed when it goes.
class ScriptedMerge : public CDepthMerge
{
public:
    // The vector is written to by the destructor, so it has to outlive this object; the tests
    // declare it before the factory that refers to it.
    ScriptedMerge(std::vector<HandedOver>* seen, bool result) : m_seen(seen), m_bResult(result) {}
    // Records the series at the very end, so it is noted whether or not the dialog was run or gave
    // a result. The tests read the vector straight after the command, which therefore has to have
    // destroyed the add-on by then.
    ~ScriptedMerge() override
    {
        for (int i = 0; i < m_arrImageInfo.GetSize(); ++i) {
            const CDMClientImageInfo& info = m_arrImageInfo[i];
            EXPECT_EQ(info.m_nKind, 1);
            m_seen->push_back({info.m_strLabel.GetString(), info.m_fHeight, info.m_pImage});
        }
    }

protected:
    // Takes the place of the modal dialog. Without a result it cancels; otherwise it leaves a 64 x
    // 48 image, whose width the tests look for in the window that receives it.
    int RunDialog() override
    {
        if (!m_bResult)
            return IDCANCEL;
        m_imgMerged.Create(LQCM_GRAY8, 64, 48, 1);
        return IDOK;
    }

private:
    std::vector<HandedOver>* m_seen;
    bool m_bResult;
};

// Fixture with a simulated camera, a test stage and a temporary folder. The stage, acquisition and
// calibration managers it works on are shared by the whole process, so whatever a test sets up
// there has to be undone.
class AddOnCommands : public FrameTestScene
{
protected:
    void TearDown() override
    {
        // The factories refer to local variables of the test body, which are gone by now, so the
        // factory is dropped first.
        CGVLMainFrameWnd::SetDepthMergeFactory(nullptr);
        GetGVLStageMonitor().Stop();
        LQF_GetStageManager().SetActiveStage(nullptr);
        // An empty driver list, so the next test in this process finds no stage.
        const std::filesystem::path none = m_dir.Path() / "NoStage";
        std::filesystem::create_directories(none);
        LQF_GetStageManager().LoadDrivers((none.string() + "/").c_str(), (none.string() + "/").c_str());
        LQF_GetAcquisitionManager().StopVideo();
        if (CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd())
            live->SetVideoWindow(FALSE);
        CGVLImageWnd::SetServices({});
        LQF_GetCalibrationManager().RemoveAll();
        CGVLConfig::DisplayProperty.SetAutoSave(0);
        // The frame goes before the camera, because its live window shows that camera's picture.
        m_frame.reset();
        m_camera.reset();
        FrameTestScene::TearDown();
    }

    // The test stage active (millimetres in and out), its position watched by the stage monitor.
    CLQStageBase* Stage()
    {
        namespace fs = std::filesystem;
        const fs::path drivers = m_dir.Path() / "Stage";
        const fs::path settings = m_dir.Path() / "Settings";
        fs::create_directories(drivers);
        fs::create_directories(settings);
        // The manager finds its stage through files: StageDevice.cfg names the driver library to
        // load, and ActiveStage in the settings folder names the stage to activate. Overwriting
        // lets the function be called again within one test.
        fs::copy_file(LQ_TEST_STAGE_DRIVER, drivers / "test.so", fs::copy_options::overwrite_existing);
        std::ofstream(drivers / "StageDevice.cfg") << "[Test]\nFile Name = test.so\n";
        std::ofstream(settings / "ActiveStage") << "Test Stage";
        CLQStageManager& manager = LQF_GetStageManager();
        manager.LoadDrivers(drivers.string().c_str(), settings.string().c_str());
        CLQStageBase* stage = manager.GetActiveStage();
        EXPECT_NE(stage, nullptr);
        if (stage) {
            stage->LoadDefaultConfig();
            // With the same unit on both sides a position is not converted: a move to 5, 7 is
            // still 5, 7 when a test compares it.
            stage->GetActiveConfig()->SetInputFormat(LQCU_MM);
            stage->GetActiveConfig()->SetOutputFormat(LQCU_MM);
            GetGVLStageMonitor().Start();
        }
        // Remembered for MoveStage, which sends its reports through this stage and sends none when
        // it is null.
        m_stage = stage;
        return stage;
    }
    // A position report from the stage's own thread, as its poller sends it.
    void MoveStage(double x, double y, double z)
    {
        // The join makes sure the report has been delivered before the loop below looks for it.
        // Otherwise the loop could end too early and the test would go on with the old position.
        if (CLQStageBase* stage = m_stage)
            std::thread([=] { stage->OnChangePos(x, y, z, 1); }).join();
        // The monitor takes the report over on the UI thread.
        while (GetGVLStageMonitor().IsHandOverPending())
            QCoreApplication::processEvents();
    }
    // A still window whose image came with the stage at height z (when a stage is active).
    CGVLImageWnd* StillWindow(CGVLMainFrameWnd& frame, const char* path, double z)
    {
        // The stage moves before the image is set, so that the image is given the new height. The
        // x and y of 1 and 2 are the same for all stills, which lets a test tell them from a later
        // position.
        MoveStage(1.0, 2.0, z);
        CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(&frame, nullptr, nullptr);
        CGVLImageWnd* window = child ? child->GetContainer().GetActiveImageWnd() : nullptr;
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        CLQImage image;
        image.Create(LQCM_GRAY8, 40, 30, 1);
        window->SetImage(image);
        // The path serves as a name here; the multi-focus test expects it back as the label of the
        // image.
        window->SetPathName(path);
        return window;
    }
    // The live window on the simulated camera, playing or stopped.
    CGVLImageWnd* LiveWindow(CGVLMainFrameWnd& frame, bool playing)
    {
        m_camera = std::make_unique<QuendalSimCam>();
        EXPECT_TRUE(m_camera->Load(QUENDAL_SIMCAM_PLUGIN));
        CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(&frame, nullptr, nullptr);
        CGVLImageWnd* live = child ? child->GetContainer().GetActiveImageWnd() : nullptr;
        EXPECT_NE(live, nullptr);
        if (!live)
            return nullptr;
        child->GetContainer().SetLiveWindow(TRUE);
        live->SetVideoWindow(TRUE);
        // Video is started for the stopped case too and then halted, so in both cases the live
        // window has been through a real start.
        live->StartVideo();
        if (!playing)
            LQF_GetAcquisitionManager().StopVideo();
        return live;
    }
    // Leaves one calibration in the manager, with 0.01 millimetres for both axes. The tests look
    // for that 0.01 in the images the add-ons produce.
    static void ActiveCalibration()
    {
        CLQCalibration calibration;
        calibration.SetUPP(LQCU_MM, CLQUPP(0.01, 0.01));
        CLQCalibrationGroup group;
        group.Add(calibration, 1);
        LQF_GetCalibrationManager().RemoveAll();
        LQF_GetCalibrationManager().AddGroup(group, 1);
    }
    // Enters at the frame's command route, as a menu or toolbar would, so the filter in OnCmdMsg
    // applies. Whether a handler was found is not reported; the tests judge by the effects.
    static void Run(CGVLMainFrameWnd& frame, UINT id) { frame.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    static UpdateResult Update(CGVLMainFrameWnd& frame, UINT id) { return RunUpdateHandler(frame, id); }
    static bool Playing() { return LQF_GetAcquisitionManager().GetCurrentMode() == LQACQ_MODE_PLAY; }
    static int ImageWindowCount() { return CGVLImageWndContainer::GetImageWindowCount(); }
    static LQUiDockingPane* Pane(CGVLMainFrameWnd& frame, UINT command)
    {
        return frame.GetPaneManager().FindPane(CGVLMainFrameWnd::PaneIdFromCommand(command));
    }

    // Runs the tiling command with `inside` done in its open dialog; a dialog still open a second later
    // is cancelled.
    static void TileWith(CGVLMainFrameWnd& frame, std::function<void(CMosaicBuilderDlg&)> inside)
    {
        bool seen = false;
        // The command does not return while its modal dialog is open, so the work is queued
        // beforehand and runs inside the dialog's own event loop.
        QTimer::singleShot(0, qApp, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dlg = dynamic_cast<CMosaicBuilderDlg*>(w); dlg && dlg->isVisible()) {
                    seen = true;
                    inside(*dlg);
                    // Keeps a failing test from hanging in the dialog. The timer may fire long
                    // after the dialog has closed; the QPointer is null once the dialog is
                    // deleted, and IsModal tells whether it is still running.
                    QTimer::singleShot(1000, qApp, [open = QPointer<CMosaicBuilderDlg>(dlg)] {
                        if (open && open->IsModal())
                            Cancel(*open);
                    });
                    return;
                }
        });
        Run(frame, CGVLMainFrameWnd::kImageTilingCommand);
        EXPECT_TRUE(seen) << "no tiling dialog";
    }
    static void Cancel(CMosaicBuilderDlg& dlg)
    {
        // The yes is prepared before OnCancel runs, so a question asked on the way out cannot hold
        // up the test.
        lqtest::ScriptedMessageBoxes yes;
        yes.Answer({IDYES});
        dlg.OnCancel();
    }
    // A 60 x 50 picture the tiling dialog opens and stitches.
    std::string TileFile()
    {
        QImage picture(60, 50, QImage::Format_RGB32);
        // The factors 37 and 53 are odd, so within 256 steps red differs from column to column and
        // green from row to row, and the picture has no repeating part. At x = 7, for example, red
        // is 259 & 255 = 3.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb((x * 37) & 255, (y * 53) & 255, ((x + y) * 11) & 255));
        const std::string path = m_dir.File("tile.png");
        EXPECT_TRUE(picture.save(QString::fromStdString(path), "PNG"));
        return path;
    }
    static void StitchAndFinish(CMosaicBuilderDlg& dlg, const std::string& file)
    {
        CStringArray paths;
        paths.Add(file.c_str());
        // A failed ASSERT leaves this helper and not the test. The dialog then stays open until
        // the one-second timer in TileWith cancels it.
        ASSERT_EQ(dlg.OpenFiles(paths), 1);
        dlg.GetAction(CMosaicBuilderDlg::ID_MANUAL_STITCH)->trigger();
        dlg.GetAction(CMosaicBuilderDlg::ID_FINISH)->trigger();
    }

    std::unique_ptr<QuendalSimCam> m_camera;
    lqtest::TempDir m_dir;
    // Borrowed from the stage manager. It has to be set to null when a test takes the stage out of
    // use, or MoveStage would go on reporting through it.
    CLQStageBase* m_stage = nullptr;
};

// The frame holds two stills, an empty window and a stopped live window. Only the two stills may
// be handed over, in the order they were opened and each with the height its image was taken at.
TEST_F(AddOnCommands, MultiFocusHandsOverTheStillWindowsWithTheirOwnHeights)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    ASSERT_NE(Stage(), nullptr);
    CGVLImageWnd* low = StillWindow(frame, "/data/low.png", -0.25);
    CGVLImageWnd* high = StillWindow(frame, "/data/high.png", 1.5);
    ASSERT_TRUE(low && high);
    CGVLChildFrameWnd::CreateImageFrame(&frame, nullptr, nullptr); // no image: not part of the series
    ASSERT_NE(LiveWindow(frame, false), nullptr);

    std::vector<HandedOver> seen;
    // The scripted dialog is set to succeed, so the missing result window below comes from the
    // refusal of a series of two and not from a cancelled dialog.
    CGVLMainFrameWnd::SetDepthMergeFactory([&] { return std::make_unique<ScriptedMerge>(&seen, true); });
    m_boxes->Answer({IDOK});
    const int windows = ImageWindowCount();
    Run(frame, CGVLMainFrameWnd::kMultiFocusCommand);

    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen[0].label, "/data/low.png");
    EXPECT_FLOAT_EQ(seen[0].height, -0.25F);
    EXPECT_EQ(seen[0].image, &low->GetLayer(0)->GetImage());
    EXPECT_EQ(seen[1].label, "/data/high.png");
    EXPECT_FLOAT_EQ(seen[1].height, 1.5F);
    EXPECT_EQ(seen[1].image, &high->GetLayer(0)->GetImage());
    ASSERT_EQ(m_boxes->Questions().size(), 1U) << "two images are refused by the add-on";
    EXPECT_EQ(ImageWindowCount(), windows);
    EXPECT_TRUE(low->HasImage() && high->HasImage()) << "the sources keep their images";

    CLQRegistry settings;
    // Both settings have to read 1 under the add-on's key even though this series was refused.
    ASSERT_TRUE(settings.OpenKey(CLQRegistry::HKeyCurrentUser, CGVLMainFrameWnd::kDepthMergeKey));
    for (const char* name : {"Align Enable", "HM Enable"}) {
        int value = 0;
        EXPECT_TRUE(settings.GetValue(name, value));
        EXPECT_EQ(value, 1) << name;
    }
}

// Goes through the whole command once without and once with a stage, each time in a new frame, and
// reads the calibration back from the image in the result window.
TEST_F(AddOnCommands, AMultiFocusResultTakesAWindowWithCalibrationAndLeavesVideoAsItWas)
{
    struct Case
    {
        const char* name;
        bool playing;
        bool staged;
        // The expected base points. On a stage the middle of the 64 x 48 result, 64 / 2 = 32 and
        // 48 / 2 = 24, belongs to the stage position 5, 7. Without a stage all four values are 0.
        LQPointD pixelBase, unitBase;
    };
    for (const Case& c : {Case{"stopped, no stage", false, false, {0, 0}, {0, 0}},
                          Case{"playing, on a stage", true, true, {32, 24}, {5, 7}}}) {
        MakeFrame();
        CGVLMainFrameWnd& frame = *m_frame;
        if (c.staged) {
            ASSERT_NE(Stage(), nullptr) << c.name;
        }
        // Three stills, because the add-on refuses two. In the case without a stage the heights
        // have no effect.
        for (double z : {0.0, 1.0, 2.0})
            StillWindow(frame, "/data/slice.png", z);
        // Moves on after the stills were taken at 1, 2. A base of 5, 7 in the result can therefore
        // come only from the position at the time of the command.
        MoveStage(5.0, 7.0, 3.0);
        ASSERT_NE(LiveWindow(frame, c.playing), nullptr) << c.name;
        ActiveCalibration();
        std::vector<HandedOver> seen;
        CGVLMainFrameWnd::SetDepthMergeFactory([&] { return std::make_unique<ScriptedMerge>(&seen, true); });
        const int windows = ImageWindowCount();
        Run(frame, CGVLMainFrameWnd::kMultiFocusCommand);

        EXPECT_EQ(seen.size(), 3U) << c.name;
        ASSERT_EQ(ImageWindowCount(), windows + 1) << c.name;
        CGVLImageWnd* result = GetActiveImageWnd();
        ASSERT_NE(result, nullptr) << c.name;
        ASSERT_TRUE(result->HasImage()) << c.name;
        EXPECT_EQ(result->GetLayer(0)->GetImage().Width(), 64) << c.name;
        CLQImageCalibrationInfo info;
        ASSERT_TRUE(info.ReadFrom(result->GetLayer(0)->GetImage())) << c.name;
        EXPECT_DOUBLE_EQ(info.m_calibration.GetUPP().X, 0.01) << c.name;
        EXPECT_DOUBLE_EQ(info.m_pixelBase.X, c.pixelBase.X) << c.name;
        EXPECT_DOUBLE_EQ(info.m_pixelBase.Y, c.pixelBase.Y) << c.name;
        EXPECT_NEAR(info.m_unitBase.X, c.unitBase.X, 1e-9) << c.name;
        EXPECT_NEAR(info.m_unitBase.Y, c.unitBase.Y, 1e-9) << c.name;
        EXPECT_EQ(Playing(), c.playing) << c.name;
        // TearDown runs once, after the whole loop, so each case has to clear its frame, video and
        // stage itself before the next one starts.
        m_frame.reset();
        LQF_GetAcquisitionManager().StopVideo();
        GetGVLStageMonitor().Stop();
        LQF_GetStageManager().SetActiveStage(nullptr);
        m_stage = nullptr;
    }
}

// Looks at the active foot switch client during and after a tiling run, first with no client
// active beforehand and then with another one that has to get the switch back.
TEST_F(AddOnCommands, TilingLendsTheFootSwitchAndGivesItBack)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    CGVLFootSwitch& footSwitch = GetGVLFootSwitch();
    const CLQGUID tiling(CGVLMainFrameWnd::kTilingFootSwitchClient);
    // The active client can be null; a default GUID then stands for it, so the comparisons need no
    // test of their own.
    const auto activeId = [&] {
        return footSwitch.GetActiveClient() ? footSwitch.GetActiveClient()->id : CLQGUID();
    };

    ASSERT_EQ(footSwitch.GetActiveClient(), nullptr);
    TileWith(frame, [&](CMosaicBuilderDlg& dlg) {
        EXPECT_EQ(activeId(), tiling);
        Cancel(dlg);
    });
    EXPECT_EQ(activeId(), tiling) << "with no client before, the tiling client stays";

    GVLFootSwitchClient previous;
    previous.id = CLQGUID(GVLGUID_FOOTSWITCH_CLIENT);
    footSwitch.Register(previous);
    footSwitch.SetActiveClient(previous.id);
    // Counted after the first run, so the tiling client is already included. The second run
    // registers it again without raising the number.
    const int clients = footSwitch.GetClientCount();
    TileWith(frame, [&](CMosaicBuilderDlg& dlg) {
        EXPECT_EQ(activeId(), tiling);
        Cancel(dlg);
    });
    EXPECT_EQ(activeId(), previous.id);
    EXPECT_EQ(footSwitch.GetClientCount(), clients) << "the tiling client is registered once";
}

// Compares the state around a tiling run: the live window has to be the same one, and video plays
// afterwards exactly when it played before.
TEST_F(AddOnCommands, ATilingRunRestartsTheLiveClientAndPlaysOnlyIfItPlayedBefore)
{
    const std::string file = TileFile();
    struct Case
    {
        const char* name;
        bool playing;
        bool result;
    };
    for (const Case& c : {Case{"stopped, cancelled", false, false}, Case{"stopped, result", false, true},
                          Case{"playing, result", true, true}}) {
        MakeFrame();
        CGVLImageWnd* live = LiveWindow(*m_frame, c.playing);
        ASSERT_NE(live, nullptr) << c.name;
        const int windows = ImageWindowCount();
        TileWith(*m_frame, [&](CMosaicBuilderDlg& dlg) {
            if (c.result)
                StitchAndFinish(dlg, file);
            else
                Cancel(dlg);
        });
        EXPECT_EQ(Playing(), c.playing) << c.name;
        // The window in front is the live one here and not an empty one, so a mosaic gets a window
        // of its own and the count grows by one. A cancelled run adds none.
        EXPECT_EQ(ImageWindowCount(), windows + (c.result ? 1 : 0)) << c.name;
        EXPECT_EQ(CGVLImageWnd::GetVideoWnd(), live) << c.name;
        m_frame.reset();
        LQF_GetAcquisitionManager().StopVideo();
    }
}

// Runs auto save against three paths. Where the folder exists the file is written without a
// question and the window is unmodified. With a missing folder or a bare file name nothing is
// written, one message names the path, and the window stays modified.
TEST_F(AddOnCommands, AMosaicGoesIntoTheEmptyActiveWindowWithCalibrationAndIsAutoSaved)
{
    const std::string file = TileFile();
    const std::filesystem::path saved = m_dir.Path() / "mosaic.png";
    struct Case
    {
        const char* name;
        std::string path;
        bool written;
    };
    for (const Case& c : {Case{"into a folder", saved.string(), true},
                          Case{"missing folder", (m_dir.Path() / "none" / "m.png").string(), false},
                          Case{"bare name", "mosaic.png", false}}) {
        MakeFrame();
        ActiveCalibration();
        CGVLConfig::DisplayProperty.SetAutoSave(1);
        CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
        ASSERT_NE(child, nullptr);
        CGVLImageWnd* empty = child->GetContainer().GetActiveImageWnd();
        empty->SetPathName(c.path.c_str());
        // The message boxes gather their questions over the whole test, so they are emptied for
        // each case before the questions are counted.
        m_boxes->ClearQuestions();
        m_boxes->Answer({IDOK});
        const int windows = ImageWindowCount();
        TileWith(*m_frame, [&](CMosaicBuilderDlg& dlg) { StitchAndFinish(dlg, file); });

        EXPECT_EQ(ImageWindowCount(), windows) << c.name << ": the empty active window takes it";
        ASSERT_TRUE(empty->HasImage()) << c.name;
        const CLQImage& mosaic = empty->GetLayer(0)->GetImage();
        EXPECT_EQ(mosaic.Width(), 50) << c.name;
        CLQImageCalibrationInfo info;
        ASSERT_TRUE(info.ReadFrom(mosaic)) << c.name;
        EXPECT_DOUBLE_EQ(info.m_pixelBase.X, 0.0) << c.name << ": no stage";
        EXPECT_NE(empty->GetReticleManager(), nullptr) << c.name;
        EXPECT_EQ(std::filesystem::exists(c.path), c.written) << c.name;
        // The flag is reduced to true or false before the comparison: an image that was saved
        // counts as unmodified, one that could not be saved as modified.
        EXPECT_EQ(empty->IsModified() != 0, !c.written) << c.name;
        if (c.written) {
            EXPECT_TRUE(m_boxes->Questions().empty()) << c.name;
        } else {
            ASSERT_EQ(m_boxes->Questions().size(), 1U) << c.name;
            EXPECT_NE(m_boxes->Questions()[0].find(c.path), std::string::npos) << c.name;
        }
        // Removing a file that does not exist just returns false, so the line also serves the
        // cases that wrote nothing.
        std::filesystem::remove(saved);
        m_frame.reset();
        LQF_GetCalibrationManager().RemoveAll();
    }
}

TEST_F(AddOnCommands, PaneTogglesFollowTheirLocks)
{
    // Stands for an enabled state that the update handler did not set at all, as distinct from 0
    // for disabled and 1 for enabled.
    constexpr int kKeep = -1;
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, int>> locks; // type, in use; empty: no lock in force
        bool inForce;
        // Expected states of an ordinary pane's command, the history pane's and the focus
        // indicator pane's.
        int other, history, focus;
    };
    const UINT dro = CGVLMainFrameWnd::kFirstPaneCommand;
    const UINT history = CGVLMainFrameWnd::kHistoryPaneCommand;
    const UINT focus = CGVLMainFrameWnd::kFocusIndicatorPaneCommand;
    // In these rows ordinary panes follow lock 0: in use gives 0, not in use gives 1. The history
    // pane follows lock 1 if that exists and lock 0 otherwise, hence 1 in the second row and 0 in
    // the third. With a lock in force but no properties both are left untouched. The focus
    // indicator pane is enabled in each row.
    for (const Case& c : {
             Case{"no lock in force", {}, false, 1, 1, 1},
             Case{"layout lock in use", {{0, 1}, {1, 0}}, true, 0, 1, 1},
             Case{"layout lock in use, no history lock", {{0, 1}}, true, 0, 0, 1},
             Case{"history lock in use", {{0, 0}, {1, 1}}, true, 1, 0, 1},
             Case{"lock in force without properties", {}, true, kKeep, kKeep, 1},
         }) {
        CGVLMainFrameWnd& frame = MakeFrame();
        CLQAdminInfoManager& admin = LQF_AdminInfoManager();
        // The administrator data belongs to the process, so the locks of the preceding case are
        // removed before this case adds its own.
        admin.RemoveAll();
        admin.SetAuthenticated(c.inForce ? 1 : 0);
        for (const auto& [type, use] : c.locks)
            Lock(type, use);
        EXPECT_EQ(Update(frame, dro).enabled, c.other) << c.name;
        EXPECT_EQ(Update(frame, history).enabled, c.history) << c.name;
        EXPECT_EQ(Update(frame, focus).enabled, c.focus) << c.name;
        // Tiling, multi-focus and the focus indicator's own command stay enabled in each case,
        // whatever the locks say.
        for (UINT id : {CGVLMainFrameWnd::kImageTilingCommand, CGVLMainFrameWnd::kMultiFocusCommand,
                        CGVLMainFrameWnd::kFocusIndicatorCommand})
            EXPECT_EQ(Update(frame, id).enabled, 1) << c.name << " " << id;
    }
}

TEST_F(AddOnCommands, APaneToggleClosesAShownPaneAndShowsAClosedOrHiddenOne)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    frame.show();
    // Showing a dock takes effect through queued events, so these are handled before visibility is
    // checked.
    QCoreApplication::processEvents();
    const UINT command = CGVLMainFrameWnd::kFirstPaneCommand + 1; // Observer
    LQUiDockingPane* pane = Pane(frame, command);
    ASSERT_NE(pane, nullptr);
    frame.GetPaneManager().ShowPane(pane);
    QCoreApplication::processEvents();
    ASSERT_TRUE(pane->GetDockWidget()->isVisible());
    EXPECT_EQ(Update(frame, command).checked, 1);

    Run(frame, command);
    EXPECT_TRUE(pane->IsClosed());
    EXPECT_EQ(Update(frame, command).checked, 0);
    Run(frame, command);
    EXPECT_FALSE(pane->IsClosed());

    // Behind another pane of its tab group it is out of sight but not closed: the toggle brings it up.
    LQUiDockingPane* other = Pane(frame, CGVLMainFrameWnd::kFirstPaneCommand + 2);
    ASSERT_NE(other, nullptr);
    frame.GetPaneManager().ShowPane(other);
    // Puts the pane into the other one's tab group; selecting the other then covers it without
    // closing it.
    frame.GetPaneManager().AttachPane(pane, other);
    other->Select();
    QTest::qWait(100);
    ASSERT_FALSE(pane->IsClosed());
    // Not closed, yet with nothing visible: the two checks together establish the covered state,
    // in which the toggle has to show the pane and not close it.
    ASSERT_TRUE(pane->GetDockWidget()->visibleRegion().isEmpty());
    Run(frame, command);
    QTest::qWait(100);
    EXPECT_FALSE(pane->IsClosed()) << "shown, not closed";
    EXPECT_FALSE(pane->GetDockWidget()->visibleRegion().isEmpty());
    EXPECT_TRUE(other->GetDockWidget()->visibleRegion().isEmpty()) << "in front of its group";
}

// Covers both directions of the command: opening the pane pauses the indicator for a short time,
// and closing it leaves the indicator paused.
TEST_F(AddOnCommands, TheFocusIndicatorPausesWhileItsPaneOpens)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    frame.show();
    LQUiDockingPane* pane = frame.GetPaneManager().FindPane(CGVLMainFrameWnd::kFocusIndicatorPaneId);
    ASSERT_NE(pane, nullptr);
    // Closed first, so that the command below is sure to open it.
    frame.GetPaneManager().ClosePane(pane);

    Run(frame, CGVLMainFrameWnd::kFocusIndicatorCommand);
    EXPECT_FALSE(pane->IsClosed());
    // No events have been handled since the command, so the timer has had no chance to fire and
    // the pause must still be set.
    EXPECT_TRUE(frame.m_wndFocusIndicator.m_bPause);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame.m_wndFocusIndicator.m_bPause; }, 3000))
        << "the timer clears the pause";

    Run(frame, CGVLMainFrameWnd::kFocusIndicatorCommand);
    EXPECT_TRUE(pane->IsClosed());
    // A timer that was never started leaves nothing to wait for, so the test allows a fixed 700 ms
    // and then checks that the pause is still there.
    QTest::qWait(700);
    EXPECT_TRUE(frame.m_wndFocusIndicator.m_bPause) << "no timer for a closed pane";
}

} // namespace
