// The live path of the video window on the simulated camera: frames reach the window through posted
// messages, the timers restart without doubling, a new frame size re-allocates every buffer before the
// next frame, the external trigger runs the capture on the UI thread, and start, stop, capture and close
// during 60 fps video never block.

#include <quendalimage/CGVLImageWnd.h>

#include "ImageTestScene.h"
#include "QuendalSimCam.h"

#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>
#include <quendalimage/CGVLFullScreenDlg.h>
#include <quendalimage/CGVLLiveImageDlg.h>

#include <quendalnavigator/CGVLFocusBox.h>
#include <quendalnavigator/CGVLFocusBoxManager.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqsimframe/LqSimFrame.h>

#include <lqdisplay/CLQLayer.h>

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqip/CLQImageTracker.h>

#include <lqbase/CLQDIBHelper.h>
#include <lqbase/CLQWindowPos.h>

#include <lqdata/CLQImage.h>

#include <mfc/CSingleLock.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// Sets up one live frame on the simulated camera. The acquisition manager, the video window and
// the services are shared by the whole process, so TearDown has to undo them in order, whichever
// window holds the video by then.
class LiveWnd : public ImageTestScene
{
protected:
    void SetUp() override
    {
        ImageTestScene::SetUp();
        CGVLConfig::MultiViewProperty.m_size = CSize(1, 1);
        // The camera is loaded before the live frame is made, and a failure here skips the test
        // body.
        ASSERT_TRUE(m_camera.Load(QUENDAL_SIMCAM_PLUGIN));
        m_live = MakeLiveFrame();
        ASSERT_NE(m_live, nullptr);
    }
    void TearDown() override
    {
        // Stopped first, so that no frame is being written to a canvas while its window is taken
        // down.
        LQF_GetAcquisitionManager().StopVideo();
        // Asks for the current video window and does not use m_live, because a test may have
        // closed that one and made another. There may also be none.
        if (CGVLImageWnd* video = CGVLImageWnd::GetVideoWnd())
            video->SetVideoWindow(FALSE);
        // The callbacks capture local variables of the test body by reference. Those are gone by
        // now, so a late message must not reach the callbacks any more.
        CGVLImageWnd::SetServices({});
        ImageTestScene::TearDown();
    }
    // Marks both the container and the window as live, and the newest window takes over the video.
    // A test that wants a second, still window has to clear both marks on it and give the video
    // back to m_live.
    CGVLImageWnd* MakeLiveFrame()
    {
        CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
        if (!child)
            return nullptr;
        child->MoveWindow(0, 0, 500, 400);
        CGVLImageWnd* window = child->GetContainer().GetActiveImageWnd();
        child->GetContainer().SetLiveWindow(TRUE);
        window->SetVideoWindow(TRUE);
        return window;
    }
    // Runs the event loop until the condition holds or the time is up.
    template <class Condition> bool Pump(Condition done, int milliseconds = 3000)
    {
        QElapsedTimer timer;
        timer.start();
        // The condition is tested before the time, so one that already holds returns true without
        // running any event. On a timeout the result is false and nothing is reported, so the
        // caller has to check it where it matters.
        while (!done()) {
            if (timer.elapsed() > milliseconds)
                return false;
            // Limited to 5 ms a round, so a flood of frame messages can't keep the loop from
            // looking at the condition and the time. The short sleep leaves the processor to the
            // grab thread.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The frame counter stamped into the canvas (0 without a canvas).
    std::uint32_t CanvasFrame(CGVLImageWnd* window)
    {
        // The grab thread fills the canvas under the same critical section, so the stamp is read
        // from a whole frame and the canvas can't be replaced meanwhile.
        CSingleLock lock(&window->GetPaintCriticalSection(), TRUE);
        BITMAPINFOHEADER* canvas = window->GetCanvasBIH();
        if (!canvas)
            return 0;
        std::uint32_t counter = 0;
        std::uint64_t microseconds = 0;
        // The canvas holds 32-bit pixels, so a row takes width * 4 bytes with no padding: 640
        // pixels make 2560 bytes.
        LqSimFrame::ReadStamp(CLQDIBHelper::DibPtr(canvas), canvas->biWidth * 4, canvas->biWidth,
                              canvas->biHeight, 32, counter, microseconds);
        return counter;
    }

    // The circle probe across a diameter of the disk at (cx, cy), opened inwards, with the window's own
    // mouse messages; its fit, null when it found none.
    const CGEBestFitInfo* PlaceCircleProbe(CGVLImageWnd& window, double cx, double cy, double r)
    {
        // Three clicks: the two ends of the diameter, then a point 16 pixels inside the right
        // edge, which sets how far the probe reaches. For a disk at (200, 120) with radius 60 they
        // are (140, 120), (260, 120) and (244, 120).
        const LQPoint points[] = {LQPoint(static_cast<int>(cx - r), static_cast<int>(cy)),
                                  LQPoint(static_cast<int>(cx + r), static_cast<int>(cy)),
                                  LQPoint(static_cast<int>(cx + r - 16), static_cast<int>(cy))};
        for (const LQPoint& at : points) {
            // The points are image pixels, while mouse messages carry window coordinates, so each
            // goes through the current zoom and scroll position. The check below makes a point
            // outside the window show up as such and not as a failed fit.
            const LQPoint client = window.MapToWindow(at);
            EXPECT_TRUE(
                window.rect().contains(QPoint(static_cast<int>(client.X), static_cast<int>(client.Y))));
            const LPARAM where = MAKELPARAM(static_cast<int>(client.X), static_cast<int>(client.Y));
            // The move comes before each click, as with a real mouse, so the shape being drawn has
            // followed the pointer when the button goes down.
            window.SendMessage(WM_MOUSEMOVE, 0, where);
            window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, where);
            window.SendMessage(WM_LBUTTONUP, 0, where);
        }
        CGEInputBase* probe = GetGEInputManager().GetActiveInput();
        const CGEBestFitInfo* fit = probe ? probe->GetBestFitInfo() : nullptr;
        // The result belongs to the probe, so it has to be read before the inputs are removed.
        return fit && fit->IsFound() == 1 ? fit : nullptr;
    }
    // The image pixel of a fitted centre the probes measured without a calibration.
    static LQPointD PixelOf(const LQPoint3D& centre)
    {
        const LQPoint3D c = GetGEInputObjectManager().GetCrossHairPosition(1);
        const LQPoint3D stage = GetGEInputManager().GetDevicePosition();
        // Stage Y grows upwards and image rows grow downwards, hence the minus sign. With the
        // cross hair at (320, 240) and the stage at (0, 0), a centre measured at (-120, 120) is
        // the pixel (320 - 120, 240 - 120) = (200, 120).
        return LQPointD(c.X + centre.X - stage.X, c.Y - (centre.Y - stage.Y));
    }

    QuendalSimCam m_camera;
    CGVLImageWnd* m_live = nullptr;
};

TEST_F(LiveWnd, FramesReachTheVideoWindowAndTheRateIsShownOnceASecond)
{
    m_camera.SetRate(30);
    int ticks = 0;
    CString shown;
    CGVLImageWndServices services;
    services.showFrameRate = [&](const CString& text) {
        ++ticks;
        shown = text;
    };
    // Registered before the video starts, so the first tick already reaches the counter.
    CGVLImageWnd::SetServices(services);
    // Twice: the timers restart instead of running twice.
    m_live->StartVideo();
    m_live->StartVideo();
    CLQAcquisitionManager& acquisition = LQF_GetAcquisitionManager();
    EXPECT_EQ(acquisition.GetCurrentMode(), LQACQ_MODE_PLAY);
    // Frames are written straight into the window's canvas, under the lock that painting takes. If
    // the two sides used different locks, the window could paint half a frame.
    EXPECT_EQ(acquisition.GetGrabImage(), m_live->GetCanvasBIH());
    EXPECT_EQ(acquisition.GetContinuousGrabImageCS(), &m_live->GetPaintCriticalSection());
    EXPECT_EQ(m_live->GetCanvasSize(), LQSize(640, 480));
    EXPECT_EQ(m_live->GetLayerCount(), 1);
    EXPECT_NE(m_live->GetInputManager(), nullptr);
    CGVLFocusBoxManager* focus = m_live->GetFocusBoxManager();
    ASSERT_NE(focus, nullptr);
    EXPECT_FALSE(focus->IsShow());
    ASSERT_EQ(focus->GetObjectCount(1), 1);
    // On the camera's canvas, not the empty one the window was made with.
    EXPECT_FLOAT_EQ(focus->GetObject(0)->GetPoint(0).X, 640.0F * m_live->GetScale() - 10.0F);
    // The point sits 10 window pixels left of the right edge at half height. At scale 1 that is
    // (630, 240) on the 640 x 480 canvas.
    EXPECT_FLOAT_EQ(focus->GetObject(0)->GetPoint(0).Y, 240.0F * m_live->GetScale());

    QElapsedTimer timer;
    timer.start();
    // The time itself is the condition, so this runs the event loop for 2.5 s. The limit of 4 s
    // only has to be larger.
    Pump([&] { return timer.elapsed() > 2500; }, 4000);
    // 1000 ms apart: two ticks in 2.5 s (four or five if the timer ran twice).
    EXPECT_GE(ticks, 1);
    EXPECT_LE(ticks, 3);
    int fps = 0;
    // sscanf returns 1 once the number has been read, so an empty or differently formed text fails
    // here. The lower bound of 5 below is far from the 30 asked for, to allow for a busy machine.
    EXPECT_EQ(std::sscanf(shown.GetString(), "%d fps", &fps), 1) << shown.GetString();
    EXPECT_GT(fps, 5);
    EXPECT_GT(CanvasFrame(m_live), 0u);
}

TEST_F(LiveWnd, ANewFrameSizeReallocatesEveryBufferBeforeTheNextFrame)
{
    m_camera.SetRate(60);
    m_live->StartVideo();
    // Waits for several frames, so that the size changes while video is running and not before its
    // first frame.
    ASSERT_TRUE(Pump([&] { return m_camera.Written() > 3; }));
    ASSERT_TRUE(m_camera.SetFormat(320, 200));
    // The canvas changes only while events run, so the new size has to be waited for.
    ASSERT_TRUE(Pump([&] { return m_live->GetCanvasSize() == LQSize(320, 200); }));
    CLQLayer* layer = m_live->GetLayer(0);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetImage().Width(), 320);
    EXPECT_EQ(layer->GetImage().Height(), 200);
    EXPECT_EQ(layer->GetMask().Width(), 320);
    BITMAPINFOHEADER* canvas = m_live->GetCanvasBIH();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->biWidth, 320);
    // The address given to the grab thread must be the new canvas. The old one would be freed
    // memory, or too small or too large for the frames.
    EXPECT_EQ(LQF_GetAcquisitionManager().GetGrabImage(), canvas);
    // Frames of the new size arrive in the new canvas.
    const int written = m_camera.Written();
    ASSERT_TRUE(Pump([&] { return m_camera.Written() > written + 3; }));
    EXPECT_GT(CanvasFrame(m_live), 0u);
}

TEST_F(LiveWnd, TheGrabThreadPostsOneFrameMessageAtATime)
{
    // Unthrottled frames while the UI thread does not look: the queue holds one message, not hundreds.
    m_camera.SetRate(0);
    m_live->StartVideo();
    ASSERT_TRUE(Pump([&] { return m_camera.Written() > 0; }));
    // Handles what is already queued, so the count taken next starts from an empty queue as nearly
    // as possible.
    QCoreApplication::processEvents();
    const int before = CGVLImageWnd::GetFrameCount();
    const int written = m_camera.Written();
    // Sleeps without running events, so the grab thread goes on writing while the UI thread takes
    // no message.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_GT(m_camera.Written(), written + 10);
    LQF_GetAcquisitionManager().StopVideo();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // The counter is static, so only the difference counts. The bound of 2 allows for one waiting
    // message and one more that slipped in around the start of the count, while far more than ten
    // frames could have been written.
    EXPECT_LE(CGVLImageWnd::GetFrameCount() - before, 2);
}

TEST_F(LiveWnd, TheExternalTriggerCapturesOnTheUiThreadEveryTime)
{
    const std::thread::id ui = std::this_thread::get_id();
    // Atomic because the test must also count properly if a capture ran on the wrong thread.
    std::atomic<int> captures{0};
    CGVLImageWndServices services;
    services.capture = [&] {
        EXPECT_EQ(std::this_thread::get_id(), ui);
        ++captures;
    };
    CGVLImageWnd::SetServices(services);
    m_live->StartVideo();
    for (int i = 0; i < 3; ++i)
        m_camera.FireTrigger();
    // FireTrigger has returned three times but no event has run yet, so nothing may be captured. A
    // count above 0 would mean the capture ran inside the trigger call.
    EXPECT_EQ(captures, 0);
    // All three triggers must arrive. Unlike frames, they must not be merged into one waiting
    // message.
    EXPECT_TRUE(Pump([&] { return captures == 3; }));
}

TEST_F(LiveWnd, StartStopCaptureAndCloseDuring60FpsVideoNeverBlock)
{
    m_camera.SetRate(60);
    CGVLImageWndServices services;
    // The capture the trigger asks for grabs a still with live held, as the frame's command does.
    services.capture = [] {
        CLQImage still;
        LQF_GetAcquisitionManager().Acquire(still);
    };
    CGVLImageWnd::SetServices(services);
    // Counts the steps the UI thread has finished. The watchdog only reads it, and sets nothing
    // the UI thread waits for, so the watchdog itself can't cause a block.
    std::atomic<long> beat{0};
    std::atomic<bool> done{false};
    std::thread watchdog([&] {
        // Starts at -1, so the first value read, 0, already counts as progress and starts the
        // clock.
        long last = -1;
        auto since = std::chrono::steady_clock::now();
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const long now = beat;
            if (now != last) {
                last = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(1)) {
                std::fprintf(stderr, "the live path blocked for over a second at step %ld\n", now);
                // A blocked UI thread can't report its own failure, so the whole process is ended.
                // The step says where it stood: 1002 = 4 * 250 + 2 means round 250 got past its
                // still capture and hung in the stop and restart that follow.
                std::abort();
            }
        }
    });
    CLQAcquisitionManager& acquisition = LQF_GetAcquisitionManager();
    CGVLImageWnd* window = m_live;
    for (int i = 0; i < 1000; ++i) {
        window->StartVideo();
        QCoreApplication::processEvents();
        beat = 4 * i + 1;
        m_camera.FireTrigger();
        CLQImage still;
        // A still is taken while video runs and a trigger is waiting, so both captures meet in the
        // event run that follows.
        EXPECT_TRUE(acquisition.Acquire(still));
        QCoreApplication::processEvents();
        beat = 4 * i + 2;
        acquisition.StopVideo();
        acquisition.PlayVideo();
        QCoreApplication::processEvents();
        beat = 4 * i + 3;
        if (i % 10 == 9) {
            // The live frame closes while frames are posted to it; a new one takes over.
            auto* child = dynamic_cast<CGVLChildFrameWnd*>(window->GetParent());
            // The window gives up the video before it closes, so that the new live frame can take
            // it over.
            window->SetVideoWindow(FALSE);
            child->GetContainer().SetLiveWindow(FALSE);
            child->SendMessage(WM_CLOSE);
            // Qt doesn't carry out deleteLater in a plain processEvents call made at this level,
            // so the deletion is delivered explicitly. Without it, closed frames would pile up
            // over the rounds.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            window = MakeLiveFrame();
            ASSERT_NE(window, nullptr);
        }
        beat = 4 * i + 4;
    }
    // Must come before the join, since the watchdog loops until it sees the flag.
    done = true;
    watchdog.join();
    EXPECT_GT(m_camera.Written(), 0);
}

TEST_F(LiveWnd, ActivatingTheLiveFrameResumesVideoExceptWhileAllClose)
{
    m_live->StartVideo();
    CGVLImageWnd* still = MakeLiveFrame();
    // The helper has just moved the video role to the new window. The lines below undo that: the
    // mark on the window, then on its container, then m_live becomes the video window again.
    ASSERT_NE(still, nullptr);
    // Made the live window above; it is a still one.
    still->SetVideoWindow(FALSE);
    auto* stillFrame = dynamic_cast<CGVLChildFrameWnd*>(still->GetParent());
    auto* liveFrame = dynamic_cast<CGVLChildFrameWnd*>(m_live->GetParent());
    ASSERT_TRUE(stillFrame && liveFrame);
    stillFrame->GetContainer().SetLiveWindow(FALSE);
    m_live->SetVideoWindow(TRUE);
    CLQAcquisitionManager& acquisition = LQF_GetAcquisitionManager();
    // Same steps twice: activate the still frame, stop the video, activate the live frame.
    // Normally the video then plays again. With the closing flag set it must stay stopped, because
    // frames become active one after another merely since others close.
    for (const BOOL closingAll : {FALSE, TRUE}) {
        SCOPED_TRACE(closingAll);
        m_frame->MDIActivate(stillFrame);
        QCoreApplication::processEvents();
        acquisition.StopVideo();
        CGVLImageWndContainer::SetClosingAll(closingAll);
        m_frame->MDIActivate(liveFrame);
        QCoreApplication::processEvents();
        // The flag is shared by all containers, so it is cleared before the check and before the
        // next round.
        CGVLImageWndContainer::SetClosingAll(FALSE);
        EXPECT_EQ(acquisition.GetCurrentMode(), closingAll ? LQACQ_MODE_STOP : LQACQ_MODE_PLAY);
    }
    EXPECT_EQ(liveFrame->SendMessage(CGVLChildFrameWnd::kGetTabColorMessage),
              CGVLChildFrameWnd::kLiveTabColor);
    EXPECT_EQ(stillFrame->SendMessage(CGVLChildFrameWnd::kGetTabColorMessage), CGVLChildFrameWnd::kTabColor);
}

TEST_F(LiveWnd, CloseAllWithoutTheLiveWindowStopsAtItAndPlaysAgain)
{
    // The live frame is the first; the two after it close, newest first, and the video plays again.
    std::vector<QPointer<CGVLChildFrameWnd>> stills;
    for (int i = 0; i < 2; ++i) {
        // The guarded pointers turn null when the frames are destroyed, so the test can tell a
        // deleted frame from a hidden one.
        stills.emplace_back(CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr));
        ASSERT_FALSE(stills.back().isNull());
    }
    CLQAcquisitionManager& acquisition = LQF_GetAcquisitionManager();
    // Stopped first, so that the play mode expected at the end must come from
    // CloseAllImageWindows.
    acquisition.StopVideo();
    EXPECT_EQ(CGVLImageWndContainer::CloseAllImageWindows(FALSE), 1);
    // The frames are deleted through posted events, so these have to be delivered before
    // containers and pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CGVLImageWndContainer::GetContainerCount(), 1);
    EXPECT_TRUE(stills[0].isNull() && stills[1].isNull());
    EXPECT_EQ(CGVLImageWnd::GetVideoWnd(), m_live);
    EXPECT_EQ(GetGVLLiveImageWnd(), m_live);
    EXPECT_EQ(acquisition.GetCurrentMode(), LQACQ_MODE_PLAY);
    EXPECT_FALSE(CGVLImageWndContainer::IsClosingAll());
}

TEST_F(LiveWnd, TheDockingSiteDecidesWhereTheVideoWindowLivesAndWhatAFocusStops)
{
    m_live->StartVideo();
    CGVLImageWnd* still = MakeLiveFrame();
    ASSERT_NE(still, nullptr);
    still->SetVideoWindow(FALSE);
    dynamic_cast<CGVLChildFrameWnd*>(still->GetParent())->GetContainer().SetLiveWindow(FALSE);
    m_live->SetVideoWindow(TRUE);
    // Kept to compare with later: the window has to return to this very frame when it is docked
    // back.
    CWnd* mdiParent = m_live->GetParent();
    CLQAcquisitionManager& acquisition = LQF_GetAcquisitionManager();
    // Changing the docking site alters this shared setting, so it is copied here and put back at
    // the end for the tests that follow.
    const CLQDisplayProperty saved = CGVLConfig::DisplayProperty;

    // Site 1: the live-image dialog takes the window; its title is left alone; a still focus keeps video.
    CGVLImageWnd::SetVideoDockingSite(1, FALSE);
    CGVLLiveImageDlg* dialog = CGVLLiveImageDlg::GetLiveImageDlg();
    EXPECT_EQ(CGVLImageWnd::GetVideoDockingSite(), 1);
    EXPECT_EQ(m_live->GetParent(), dialog);
    EXPECT_EQ(CGVLImageWnd::GetVideoHost(), dialog);
    EXPECT_EQ(acquisition.GetCurrentMode(), LQACQ_MODE_PLAY);
    const QString caption = mdiParent->windowTitle();
    // While the window is in the dialog, a new path must not change the title of the child frame
    // it came from.
    m_live->SetPathName("renamed.png");
    EXPECT_EQ(mdiParent->windowTitle(), caption);
    // The message is sent directly, so the result doesn't depend on whether the platform grants
    // the focus to a test window.
    still->SendMessage(WM_SETFOCUS);
    EXPECT_EQ(acquisition.GetCurrentMode(), LQACQ_MODE_PLAY);

    // Site 0: back in its child frame; a still focus stops the video.
    CGVLImageWnd::SetVideoDockingSite(0, FALSE);
    EXPECT_EQ(m_live->GetParent(), mdiParent);
    EXPECT_EQ(CGVLImageWnd::GetVideoHost(), mdiParent);
    still->SendMessage(WM_SETFOCUS);
    EXPECT_EQ(acquisition.GetCurrentMode(), LQACQ_MODE_STOP);
    CGVLConfig::DisplayProperty = saved;
}

TEST_F(LiveWnd, FullScreenHoldsItsRectangleAndPlaysAgainFromTheTimer)
{
    CLQAcquisitionManager& acquisition = LQF_GetAcquisitionManager();
    m_live->StartVideo();
    ASSERT_EQ(acquisition.GetCurrentMode(), LQACQ_MODE_PLAY);
    ASSERT_TRUE(CGVLFullScreenDlg::ShowFullScreen(m_live));
    CGVLFullScreenDlg* host = CGVLFullScreenDlg::GetFullScreenDlg();
    EXPECT_EQ(acquisition.GetCurrentMode(), LQACQ_MODE_STOP) << "stopped while the window settles";
    const RECT full = host->GetFullScreenRect();
    // The right and bottom edges of a RECT lie just outside it, so the plain differences are the
    // width and height that QRect takes.
    const QRect expected(full.left, full.top, full.right - full.left, full.bottom - full.top);
    EXPECT_GT(expected.width(), 0);
    EXPECT_EQ(host->geometry(), expected);

    // Moves and sizes are turned back.
    host->MoveWindow(full.left + 40, full.top + 30, 200, 100);
    EXPECT_EQ(host->geometry(), expected);
    host->resize(300, 200);
    EXPECT_EQ(host->geometry(), expected);
    // Neither Escape nor Return closes it; key messages are swallowed.
    for (WPARAM key : {WPARAM(VK_ESCAPE), WPARAM(VK_RETURN)}) {
        MSG down{host->GetSafeHwnd(), WM_KEYDOWN, key, 0};
        // TRUE means the message has been dealt with and is not passed on, so neither key reaches
        // the default handling that would close a dialog.
        EXPECT_TRUE(host->PreTranslateMessage(&down));
        EXPECT_EQ(host->SendMessage(WM_KEYDOWN, key), 1);
    }
    EXPECT_NE(host->GetSafeHwnd(), nullptr);

    // The timer message is sent by hand, so the test need not wait for the real one.
    host->SendMessage(WM_TIMER, CGVLFullScreenDlg::kFitTimer);
    EXPECT_EQ(acquisition.GetCurrentMode(), LQACQ_MODE_PLAY) << "the timer starts the stopped video again";
    // The command goes to the video window and not to its host. Restoring the window takes it out
    // of the full-screen host, whose handle is then gone.
    m_live->SendMessage(WM_COMMAND, CGVLImageWnd::kRestoreCommand);
    EXPECT_EQ(host->GetSafeHwnd(), nullptr);
}

TEST_F(LiveWnd, ClosingTheLiveDialogStopsVideoAndOnlyHidesIt)
{
    CLQAcquisitionManager& acquisition = LQF_GetAcquisitionManager();
    // Positions are kept in a section of the test's own, so a stored position of another window is
    // neither read nor overwritten.
    LQF_SetGlobalWindowPosRegSection(CLQRegistry::HKeyCurrentUser, "SOFTWARE\\test\\WindowPos");
    CGVLLiveImageDlg::ShowLiveImageWindow(nullptr);
    CGVLLiveImageDlg* dialog = CGVLLiveImageDlg::GetLiveImageDlg();
    ASSERT_NE(dialog->GetSafeHwnd(), nullptr);
    EXPECT_EQ(dialog->windowTitle(), QString("Live Image"));
    EXPECT_NE(dialog->GetAccelTable(), nullptr);
    EXPECT_TRUE(dialog->IsWindowVisible());
    EXPECT_EQ(acquisition.GetCurrentMode(), LQACQ_MODE_PLAY);
    dialog->MoveWindow(60, 70, 320, 240);
    const QRect placed = dialog->geometry();

    dialog->SendMessage(WM_CLOSE);
    EXPECT_EQ(acquisition.GetCurrentMode(), LQACQ_MODE_STOP);
    EXPECT_FALSE(dialog->IsWindowVisible());
    EXPECT_NE(dialog->GetSafeHwnd(), nullptr) << "hidden, not destroyed";

    // Shown again it comes back where it was closed.
    dialog->MoveWindow(0, 0, 100, 100);
    dialog->DestroyWindow();
    CGVLLiveImageDlg::ShowLiveImageWindow(nullptr);
    EXPECT_EQ(dialog->geometry().size(), placed.size());
    dialog->SendMessage(WM_CLOSE);
    LQF_SetGlobalWindowPosRegSection(CLQRegistry::HKeyCurrentUser, "");
}

TEST_F(LiveWnd, AProbeOnTheLiveCanvasFindsTheCircleWhereItIsShown)
{
    m_camera.SetRate(30);
    m_live->StartVideo();
    ASSERT_TRUE(Pump([&] { return m_camera.Written() > 0; }));
    // Stopped and drained before drawing, or the next camera frame would overwrite the disk.
    LQF_GetAcquisitionManager().StopVideo();
    QCoreApplication::processEvents();
    // A dark disk in the upper half of the frame, written as the grab thread writes: the canvas's first
    // stored row is the top row of the picture.
    const double cx = 200, cy = 120, r = 60;
    {
        // The paint lock is taken first and the tracker lock second, both for the length of this
        // block only. They are released before the tracker timer runs below.
        CSingleLock paint(&m_live->GetPaintCriticalSection(), TRUE);
        CSingleLock tracker(&LQF_GetImageTrackerLock(), TRUE);
        BITMAPINFOHEADER* canvas = m_live->GetCanvasBIH();
        ASSERT_NE(canvas, nullptr);
        ASSERT_EQ(canvas->biBitCount, 32);
        // A bitmap header may hold a negative height for rows stored from the top down, so the
        // absolute value is used.
        const int width = canvas->biWidth, height = std::abs(static_cast<int>(canvas->biHeight));
        BYTE* pixels = CLQDIBHelper::DibPtr(canvas);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Pixels up to 60 from the centre are dark: (200, 180) gets 40 and (200, 181) gets
                // 210. The strong step between the two gives the probe a clear edge.
                const BYTE v = std::hypot(x - cx, y - cy) <= r ? 40 : 210;
                BYTE* p = pixels + (static_cast<std::ptrdiff_t>(y) * width + x) * 4;
                p[0] = p[1] = p[2] = v;
                p[3] = 255;
            }
    }
    LQF_GetImageTracker().SetAction(LQITA_PROFILE);
    // Called directly and not left to the timer, so the tracker has looked at the canvas with the
    // disk before the probe searches it.
    m_live->OnTrackTimer();
    // Zoomed out so that the clicks fall inside the window, and so that window and image
    // coordinates differ. A probe that confused the two would miss the disk.
    m_live->Zoom(0.5f);

    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    CGEProgramBase* circle = logic.CreateProgram(CLQGUID(GEID_MEASURE_CIRCLE));
    ASSERT_NE(circle, nullptr);
    // The program has to be active before the input shape is started, since the probe feeds the
    // active program.
    logic.SetActiveProgram(circle, 0);
    CGEInputObjectManager& inputs = GetGEInputObjectManager();
    ASSERT_EQ(m_live->GetInputManager(), &inputs);
    m_live->StartInputShape(CLQGUID(GEID_INPUT_CIRCLE_PROFILE));
    ASSERT_NE(inputs.GetCreatingGraphicObject(), nullptr);
    const CGEBestFitInfo* fit = PlaceCircleProbe(*m_live, cx, cy, r);
    ASSERT_NE(fit, nullptr);
    const LQPointD centre = PixelOf(fit->GetPoint(0));
    EXPECT_NEAR(centre.X, cx, 0.5);
    // The disk lies off the middle row on purpose: with the picture read upside down the centre
    // would be near 480 - 120 = 360 and not 120.
    EXPECT_NEAR(centre.Y, cy, 0.5);
    EXPECT_NEAR(fit->GetValue(0), r, 0.5);
    // Both managers are global, so the probe and the program are removed for the next test. The
    // fit must not be read after this.
    inputs.RemoveAll();
    logic.RemoveAll();
}

TEST_F(LiveWnd, AProbeArmedWhileAPictureIsActiveMeasuresThePictureAndGoesBackWhenItCloses)
{
    m_live->StartVideo();
    LQF_GetAcquisitionManager().StopVideo();
    CGEInputObjectManager& inputs = GetGEInputObjectManager();
    ASSERT_EQ(CGVLImageWnd::GetInputWnd(), m_live);

    // A picture with a dark disk on its middle row (rows read either way find it), the active image window.
    const auto disk = [](int width, int height, double cx, double cy, double r) {
        CLQImage image;
        // One byte per pixel here, unlike the 32-bit camera canvas, so the probe also has to work
        // on a grey picture.
        image.Create(LQCM_GRAY8, width, height, 1);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                *image.GetAt(x, y) = std::hypot(x - cx, y - cy) <= r ? 40 : 210;
        return image;
    };
    CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    child->MoveWindow(0, 0, 500, 400);
    // A guarded pointer, so the test can see at the end that closing the frame really destroyed
    // the window.
    QPointer<CGVLImageWnd> still = child->GetContainer().GetActiveImageWnd();
    ASSERT_TRUE(still->SetImage(disk(640, 480, 200, 240, 60)));
    m_frame->MDIActivate(child);
    still->SetFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(GetGVLActiveImageWnd(), still.data());

    // The input pane arms its probes on the video window: they go onto the picture.
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    logic.SetActiveProgram(logic.CreateProgram(CLQGUID(GEID_MEASURE_CIRCLE)), 0);
    // Called on the live window, yet the probe must land on the active picture. The input manager
    // moves with it: the checks below find it in the still window and no longer in the live one.
    m_live->StartInputShape(CLQGUID(GEID_INPUT_CIRCLE_PROFILE));
    EXPECT_EQ(CGVLImageWnd::GetInputWnd(), still.data());
    EXPECT_EQ(still->GetInputManager(), &inputs);
    EXPECT_EQ(m_live->GetInputManager(), nullptr);
    EXPECT_EQ(still->GetKind(), CGVLImageWnd::kKindInput);
    const CGEBestFitInfo* fit = PlaceCircleProbe(*still, 200, 240, 60);
    ASSERT_NE(fit, nullptr) << "the probe searched the picture";
    EXPECT_NEAR(PixelOf(fit->GetPoint(0)).X, 200, 0.5);
    EXPECT_NEAR(fit->GetValue(0), 60, 0.5);

    // A new picture in the window: the tracker reads its new canvas, not the freed one.
    ASSERT_TRUE(still->SetImage(disk(800, 600, 400, 300, 90)));
    ASSERT_EQ(LQF_GetImageTracker().UpdateTracker(nullptr, LQITAT_DEFAULT), 1);
    EXPECT_EQ(LQF_GetImageTracker().GetGrayImage().Width(), 800);

    // Closing the picture gives the probes back to the live image.
    still->SetModified(0);
    child->SendMessage(WM_CLOSE);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(still.isNull());
    // With the picture gone the input manager must return to the live window, or it would be left
    // tied to a window that no longer exists.
    EXPECT_EQ(CGVLImageWnd::GetInputWnd(), m_live);
    EXPECT_EQ(m_live->GetInputManager(), &inputs);
    inputs.RemoveAll();
    logic.RemoveAll();
}

} // namespace
