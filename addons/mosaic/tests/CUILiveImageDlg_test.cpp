// The live window as the tiling dialog uses it: frames from the test camera reach it through posted
// messages, Capture makes the last frame the tile, closing it clears the live flag, Finish ends it; and
// the stored zoom is taken only when it is a usable scale.

#include <mosaicbuilder/CUILiveImageDlg.h>

#include "AcqTestFolders.h"
#include "TilingDialog.h"

#include <lqbase/CLQRegistry.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include <lqstagemanager/CLQStageManager.h>

#include <testsupport/CalibrationDevices.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using mosaictest::Cancel;
using mosaictest::TilingDialog;

// Waits by running the event loop, because frames and format changes arrive as posted messages
// that a plain sleep would leave undelivered. The predicate is tested before the clock, so a
// condition that already holds returns true without handling an event. A false result means the
// condition still failed after ms milliseconds.
template <class Pred> bool PumpUntil(Pred pred, int ms = 3000)
{
    QElapsedTimer clock;
    clock.start();
    while (!pred()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Takes raw bytes and a byte count instead of a float, so that a value of the wrong size can be
// stored too.
void StoreZoom(const void* bytes, int count)
{
    CLQRegistry key;
    ASSERT_TRUE(key.CreateKey(CLQRegistry::HKeyCurrentUser, CUILiveDisplayWnd::RegistryKey()));
    ASSERT_TRUE(key.SetValue(CUILiveDisplayWnd::kZoomValue, bytes, count));
}

// Returns -1 when the key can't be opened. That lies outside the scales from 0.1 to 10 that the
// zoom test accepts, so a value that was not written back can't pass for a good one.
float StoredZoom()
{
    CLQRegistry key;
    float value = -1.0f;
    if (key.OpenKey(CLQRegistry::HKeyCurrentUser, CUILiveDisplayWnd::RegistryKey()))
        key.GetValue(CUILiveDisplayWnd::kZoomValue, &value, sizeof value);
    return value;
}

// The test camera at 160 x 120 in 32 bits, the test stage in millimetres and an active calibration of
// 0.01 mm a pixel: a millimetre of stage travel is 100 canvas pixels, 50 on the view at 50%.
void CameraStageAndCalibration(AcqTestFolders& camera, CLQStageBase*& stage)
{
    // A failed ASSERT returns only from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // before they use the stage pointer, which is handed back through the reference. The
    // calibration and the stage sit in shared managers and outlast the call; the calling tests
    // remove both at their end.
    camera.Serve("Full");
    ASSERT_EQ(camera.Load(), LQ_SUCCESS);
    const auto setFormat = camera.Export<int (*)(int, int, int)>("Full", "TestAcq_SetFormat");
    ASSERT_TRUE(setFormat && setFormat(160, 120, 32));
    stage = lqtest::ActivateTestStage(LQ_TEST_STAGE_DRIVER, LQCU_MM);
    ASSERT_NE(stage, nullptr);
    // A stage without an active configuration gets the default one and is activated again, and the
    // pointer is taken from that second activation.
    if (!stage->GetActiveConfig()) {
        stage->LoadDefaultConfig();
        stage = lqtest::ActivateTestStage(LQ_TEST_STAGE_DRIVER, LQCU_MM);
    }
    CLQCalibration calibration;
    calibration.SetUPP(LQCU_MM, CLQUPP(0.01, 0.01));
    CLQCalibrationGroup group;
    group.Add(calibration, 1);
    ASSERT_EQ(LQF_GetCalibrationManager().AddGroup(group, 1), 1);
}

// Moves the stage and captures; the tile's rectangle.
cv::Rect CaptureAt(CMosaicBuilderDlg& dlg, CLQStageBase& stage, double x, double y)
{
    // The position has to be reported before the capture, because the capture is placed by where
    // the stage stands at that moment. The rectangle returned is in view pixels, so it shrinks
    // with the view's zoom.
    stage.OnChangePos(x, y, 0.0, 1);
    dlg.OnCapture();
    return dlg.Engine().TileRect();
}

TEST_F(TilingDialog, LiveFramesArriveAndCaptureMakesTheLastOneTheTile)
{
    AcqTestFolders camera;
    camera.Serve("Full");
    ASSERT_EQ(camera.Load(), LQ_SUCCESS);
    // The display's canvas takes 32-bit frames.
    const auto setFormat = camera.Export<int (*)(int, int, int)>("Full", "TestAcq_SetFormat");
    ASSERT_NE(setFormat, nullptr);
    ASSERT_TRUE(setFormat(320, 240, 32));
    CLQAcquisitionManager& manager = LQF_GetAcquisitionManager();
    CMosaicBuilder builder;
    CLQImage image;
    ExecuteWith(builder, image, [&](CMosaicBuilderDlg& dlg) {
        ASSERT_EQ(dlg.OnLiveImage(), 1);
        CUILiveImageDlg* live = CUILiveImageDlg::Existing();
        ASSERT_NE(live, nullptr);
        EXPECT_TRUE(live->isVisible());
        EXPECT_TRUE(dlg.IsLive());
        EXPECT_EQ(manager.GetCurrentMode(), LQACQ_MODE_PLAY);
        ASSERT_TRUE(PumpUntil([live] { return live->Display().GetFrameCount() > 2; }))
            << "frames are posted to the UI thread";
        EXPECT_EQ(live->Display().GetCanvasSize(), LQSize(320, 240));
        // A new frame format reaches the window as a posted message; the canvas follows it.
        ASSERT_TRUE(setFormat(200, 100, 32));
        ASSERT_TRUE(PumpUntil([live] { return live->Display().GetCanvasSize() == LQSize(200, 100); }));
        // The count is taken once the canvas has its new size, and at least three more frames must
        // follow. The capture below then works on a 200 x 100 frame and not on one left from the
        // 320 x 240 format.
        const int frames = live->Display().GetFrameCount();
        ASSERT_TRUE(PumpUntil([live, frames] { return live->Display().GetFrameCount() > frames + 2; }));
        // The idle message makes the dialog refresh its actions; their checked and enabled states
        // are read only after it.
        dlg.SendMessage(WM_KICKIDLE, 0, 0);
        EXPECT_TRUE(dlg.GetAction(CMosaicBuilderDlg::ID_LIVE_IMAGE)->isChecked());
        EXPECT_TRUE(dlg.GetAction(CMosaicBuilderDlg::ID_CAPTURE)->isEnabled());

        dlg.GetAction(CMosaicBuilderDlg::ID_CAPTURE)->trigger();
        const LQSize frame = live->Display().GetCanvasSize();
        EXPECT_EQ(dlg.Engine().GetTileState(), CMosaicEngine::Placed);
        // A captured frame loses 10 pixels in each direction: 200 x 100 becomes a tile of 190 x
        // 90.
        EXPECT_EQ(dlg.Engine().Tile().cols, frame.Width - 10);
        EXPECT_EQ(dlg.Engine().Tile().rows, frame.Height - 10);
        EXPECT_EQ(manager.GetCurrentMode(), LQACQ_MODE_PLAY) << "live runs again after the capture";

        // A stitch stops live video and Live Image starts it again.
        dlg.GetAction(CMosaicBuilderDlg::ID_MANUAL_STITCH)->trigger();
        EXPECT_TRUE(dlg.Engine().HasUndo());
        EXPECT_EQ(manager.GetCurrentMode(), LQACQ_MODE_PLAY);
        dlg.GetAction(CMosaicBuilderDlg::ID_FINISH)->trigger();
    });
    // Checked after ExecuteWith has returned, when the dialog has ended; the live pointer from
    // inside the lambda must not be used here.
    EXPECT_EQ(CUILiveImageDlg::Existing(), nullptr) << "Finish ends the live window";
    EXPECT_EQ(manager.GetCurrentMode(), LQACQ_MODE_STOP);
    EXPECT_GT(image.Width(), 0);
}

TEST_F(TilingDialog, ClosingTheLiveWindowHidesItAndClearsTheLiveFlag)
{
    AcqTestFolders camera;
    camera.Serve("Full");
    ASSERT_EQ(camera.Load(), LQ_SUCCESS);
    CMosaicBuilder builder;
    CLQImage image;
    ExecuteWith(builder, image, [&](CMosaicBuilderDlg& dlg) {
        ASSERT_EQ(dlg.OnLiveImage(), 1);
        CUILiveImageDlg* live = CUILiveImageDlg::Existing();
        // Close hides the window without deleting it, so the pointer stays usable for the checks
        // below. The window itself goes when the tiling dialog ends, as the last check shows.
        live->Close();
        EXPECT_FALSE(live->isVisible());
        EXPECT_FALSE(dlg.IsLive());
        EXPECT_EQ(LQF_GetAcquisitionManager().GetCurrentMode(), LQACQ_MODE_STOP);
        EXPECT_EQ(CUILiveImageDlg::Existing(), live) << "only hidden";
        // Esc is swallowed.
        live->OnCancel();
        EXPECT_EQ(CUILiveImageDlg::Existing(), live);
        Cancel(dlg);
    });
    EXPECT_EQ(CUILiveImageDlg::Existing(), nullptr);
}

TEST_F(TilingDialog, ACaptureWithACalibrationButNoStageLeavesTheTile)
{
    AcqTestFolders camera;
    camera.Serve("Full");
    ASSERT_EQ(camera.Load(), LQ_SUCCESS);
    const auto setFormat = camera.Export<int (*)(int, int, int)>("Full", "TestAcq_SetFormat");
    ASSERT_TRUE(setFormat && setFormat(160, 120, 32));
    CLQCalibrationManager& calibrations = LQF_GetCalibrationManager();
    CLQCalibrationGroup group;
    group.Add(CLQCalibration(), 1);
    ASSERT_EQ(calibrations.AddGroup(group, 1), 1);
    // A precondition: a stage left active in the shared manager by another test would let the
    // capture be placed and defeat the case.
    ASSERT_EQ(LQF_GetStageManager().GetActiveStage(), nullptr);
    const std::string file = WritePng("tile.png", {60, 50}, 10);
    CMosaicBuilder builder;
    CLQImage image;
    ExecuteWith(builder, image, [&](CMosaicBuilderDlg& dlg) {
        dlg.SendMessage(WM_KICKIDLE, 0, 0);
        EXPECT_FALSE(dlg.GetAction(CMosaicBuilderDlg::ID_STAGE_ON)->isEnabled()) << "no stage";
        dlg.OpenFiles(Paths({file}));
        ASSERT_EQ(dlg.OnLiveImage(), 1);
        // Waits for a frame first, so that the unchanged tile can be put down to the absent stage
        // and not to the lack of a picture.
        ASSERT_TRUE(PumpUntil([] { return CUILiveImageDlg::Existing()->Display().GetFrameCount() > 1; }));
        dlg.OnCapture();
        EXPECT_EQ(dlg.Engine().CurrentFile(), file);
        // The file is 60 pixels wide and its tile 50, so a captured tile, 150 wide from this
        // camera, would be told apart at once.
        EXPECT_EQ(dlg.Engine().Tile().cols, 50) << "the file's tile stays";
        Cancel(dlg);
    });
    calibrations.RemoveAll();
}

TEST_F(TilingDialog, WithStageOnEachCaptureIsPlacedWhereTheStageStands)
{
    AcqTestFolders camera;
    CLQStageBase* stage = nullptr;
    ASSERT_NO_FATAL_FAILURE(CameraStageAndCalibration(camera, stage));
    CLQCalibrationManager& calibrations = LQF_GetCalibrationManager();
    // Set before the dialog opens, so the stage already stands at a known place when Stage On is
    // triggered.
    stage->OnChangePos(2.0, 3.0, 0.0, 1);
    CMosaicBuilder builder;
    CLQImage image;
    const int result = ExecuteWith(builder, image, [&](CMosaicBuilderDlg& dlg) {
        dlg.SendMessage(WM_KICKIDLE, 0, 0);
        ASSERT_TRUE(dlg.GetAction(CMosaicBuilderDlg::ID_STAGE_ON)->isEnabled());
        // Stage On starts live video by itself: the play mode is checked next without a call to
        // OnLiveImage.
        dlg.GetAction(CMosaicBuilderDlg::ID_STAGE_ON)->trigger();
        ASSERT_EQ(LQF_GetAcquisitionManager().GetCurrentMode(), LQACQ_MODE_PLAY);
        ASSERT_TRUE(PumpUntil([] { return CUILiveImageDlg::Existing()->Display().GetFrameCount() > 1; }));
        const auto captureAt = [&](double x, double y) { return CaptureAt(dlg, *stage, x, y); };
        const cv::Rect first = captureAt(2.0, 3.0);
        EXPECT_TRUE(dlg.Engine().IsReferenceSet());
        EXPECT_EQ(dlg.Engine().ReferenceStage().X, 2.0);
        EXPECT_EQ(first.size(), cv::Size(75, 55)) << "the cropped 150 x 110 frame at 50%";
        // The stitch grows the canvas where the tile stood beyond it; the reference moves with it.
        dlg.OnManualStitch();
        // Captured again at the same stage position, because the stitch may have shifted the
        // canvas. The later rectangles are compared with this one and not with the first, which
        // belongs to the canvas before the stitch.
        const cv::Rect origin = captureAt(2.0, 3.0);
        EXPECT_EQ(origin.size(), first.size());
        const cv::Rect moved = captureAt(3.0, 3.0);
        // 1 mm at 0.01 mm a pixel is 100 canvas pixels, or 50 in the view at 50%. Only the
        // distance is checked here; the test with Stage On off also checks the direction along x.
        EXPECT_EQ(std::abs(moved.x - origin.x), 50) << "one millimetre along x";
        EXPECT_EQ(moved.y, origin.y);
        const cv::Rect down = captureAt(3.0, 3.5);
        EXPECT_EQ(down.x, moved.x);
        EXPECT_EQ(std::abs(down.y - moved.y), 25) << "half a millimetre along y";
        // Coming back to the first position must give the identical rectangle, so the offset is
        // worked out without error building up from one capture to the next.
        EXPECT_EQ(captureAt(2.0, 3.0), origin) << "back where it started";
        EXPECT_EQ(LQF_GetAcquisitionManager().GetCurrentMode(), LQACQ_MODE_PLAY)
            << "Stage On keeps live video";
        dlg.GetAction(CMosaicBuilderDlg::ID_FINISH)->trigger();
    });
    ASSERT_EQ(result, 1);
    EXPECT_EQ(builder.GetBasePoint2().X, 2.0F) << "the reference stage position";
    EXPECT_EQ(builder.GetBasePoint2().Y, 3.0F);
    calibrations.RemoveAll();
    // Takes the stage out of the shared manager again; the test for a capture without a stage
    // relies on finding none.
    lqtest::DeactivateTestDevices();
}

// Stage On only makes the tile follow the stage; with a calibration and a stage a capture is placed by
// the stage all the same, and the mosaic's base points tie it to the stage.
TEST_F(TilingDialog, WithStageOffACaptureIsStillPlacedByTheStageAndGivesItsBasePoints)
{
    AcqTestFolders camera;
    CLQStageBase* stage = nullptr;
    ASSERT_NO_FATAL_FAILURE(CameraStageAndCalibration(camera, stage));
    CLQCalibrationManager& calibrations = LQF_GetCalibrationManager();
    CMosaicBuilder builder;
    CLQImage image;
    const int result = ExecuteWith(builder, image, [&](CMosaicBuilderDlg& dlg) {
        // Makes sure that the placement below comes from the calibration and the stage alone,
        // without the tile following the stage.
        ASSERT_FALSE(dlg.IsStageOn());
        ASSERT_EQ(dlg.OnLiveImage(), 1);
        ASSERT_TRUE(PumpUntil([] { return CUILiveImageDlg::Existing()->Display().GetFrameCount() > 1; }));
        const auto captureAt = [&](double x, double y) { return CaptureAt(dlg, *stage, x, y); };
        const cv::Rect first = captureAt(2.0, 3.0);
        EXPECT_TRUE(dlg.Engine().IsReferenceSet());
        EXPECT_EQ(dlg.Engine().ReferenceStage().X, 2.0);
        EXPECT_EQ(dlg.Engine().ReferenceStage().Y, 3.0);
        dlg.OnManualStitch();
        const cv::Rect origin = captureAt(2.0, 3.0);
        EXPECT_EQ(origin.size(), first.size());
        // Half a millimetre, so that the tile's centre stays on the small offscreen canvas.
        const cv::Rect moved = captureAt(2.5, 3.0);
        EXPECT_EQ(moved.x - origin.x, 25) << "half a millimetre to the right, at 50%";
        EXPECT_EQ(moved.y, origin.y);
        ASSERT_TRUE(dlg.Engine().IsStitchAllowed());
        // The second stitch adds the moved tile, so the finished image spans both captures. Their
        // shift of 25 view pixels is 50 at full size, which gives a width of 150 + 50 = 200, while
        // the height stays 110.
        dlg.OnManualStitch();
        dlg.GetAction(CMosaicBuilderDlg::ID_FINISH)->trigger();
    });
    ASSERT_EQ(result, 1);
    // The two cropped 150 x 110 frames 50 pixels apart; the reference stage position lies at the first
    // one's centre.
    EXPECT_NEAR(image.Width(), 200, 2);
    EXPECT_NEAR(image.Height(), 110, 2);
    EXPECT_EQ(builder.GetBasePoint2().X, 2.0F);
    EXPECT_EQ(builder.GetBasePoint2().Y, 3.0F);
    // Base point 1 is in pixels of the finished image and base point 2 in stage units. Half of the
    // 150 x 110 tile gives 75 and 55, and this pixel corresponds to the stage position 2, 3.
    EXPECT_NEAR(builder.GetBasePoint1().X, 75.0F, 2.0F);
    EXPECT_NEAR(builder.GetBasePoint1().Y, 55.0F, 2.0F);
    calibrations.RemoveAll();
    lqtest::DeactivateTestDevices();
}

TEST_F(TilingDialog, TheStoredZoomIsTakenOnlyWhenItIsAUsableScale)
{
    struct Case
    {
        const char* name;
        // A vector, so that a case can store more bytes than one float holds.
        std::vector<float> stored;
        bool taken;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The accepted range runs from 0.1 to 10 with the lower bound included. In the eight-byte case
    // both floats would be usable scales, so it is the size alone that rules the value out.
    const Case cases[] = {{"in range", {2.5f}, true},    {"lowest", {0.1f}, true},
                          {"too small", {0.01f}, false}, {"too large", {50.0f}, false},
                          {"NaN", {nan}, false},         {"infinite", {inf}, false},
                          {"negative", {-1.0f}, false},  {"eight bytes", {2.0f, 2.0f}, false}};
    CMosaicBuilder builder;
    CLQImage image;
    // The window takes its template from the add-on's resources, as while the tiling dialog runs.
    ExecuteWith(builder, image, [&](CMosaicBuilderDlg& dlg) {
        for (const Case& c : cases) {
            StoreZoom(c.stored.data(), static_cast<int>(c.stored.size() * sizeof(float)));
            // The stored zoom is read when the window is created, so the value goes into the
            // registry first and each round needs a new window. One kept from the round before
            // would still have its old scale.
            CUILiveImageDlg* live = CUILiveImageDlg::Get();
            ASSERT_NE(live, nullptr) << c.name;
            const float scale = live->Display().GetScale();
            if (c.taken)
                EXPECT_FLOAT_EQ(scale, c.stored[0]) << c.name;
            else
                EXPECT_TRUE(std::isfinite(scale) && scale >= 0.1f && scale <= 10.0f)
                    << c.name << " " << scale;
            // Destroying the window writes its zoom back, so the registry is read only afterwards
            // and the scale was copied beforehand. For a rejected value such as NaN this also
            // shows that the bad entry is replaced by the scale in use.
            CUILiveImageDlg::Destroy();
            EXPECT_FLOAT_EQ(StoredZoom(), scale) << c.name << ": written back";
        }
        Cancel(dlg);
    });
}

} // namespace
