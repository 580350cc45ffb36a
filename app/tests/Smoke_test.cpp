// The whole program in-process in a temporary home: it starts on the sample plate, a circle is measured
// on a hole with the probe placed by the mouse, the simulated camera's frames reach the window made the
// video window, the simulated capture device shows the sample plate live through the video-capture
// plug-in, and closing the main window ends it with its files written.

#include <quendalapplication/CGVLApp.h>

#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>

#include "ModalAnswers.h"
#include "QuendalSimCam.h"
#include <quendalsamples/SamplePlate.h>
#include <quendalsettings/CGVLConfig.h>

#include <testsupport/LanguageFolder.h>
#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqappinfo/CLQProductManager.h>
#include <lqdata/LQImageQt.h>
#include <lqip/CLQImageTracker.h>

#include <mfc/CSingleLock.h>
#include <mfcwnd/CMDIFrameWnd.h>
#include <mfcwnd/WindowFunctions.h>
#include <mfcwnd/MessageBox.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMdiArea>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(Quendal, MeasuresAHoleOfTheSamplePlate)
{
    lqtest::TestApp();
    lqtest::LanguageFolder program;
    ASSERT_TRUE(program.Install({{9, "en"}}));
    fs::create_directories(program.Root() / "prog" / "Samples");
    fs::copy_file(LQ_SAMPLE_PLATE, program.Root() / "prog" / "Samples" / QuendalSample::kFileName);
    lqtest::TempDir sockets;
    GVLAppTestSwitches& switches = CGVLApp::TestSwitches();
    switches.programKey = "SOFTWARE\\MORWENA\\Quendal";
    switches.programValue = "Install Path";
    switches.instanceSocket = sockets.File("quendal.sock").c_str();
    const MessageBoxHook previous = SetMessageBoxHook([](const MessageBoxRequest& r) {
        ADD_FAILURE() << "message box: " << r.text;
        return IDOK;
    });
    CGVLConfig::SetVersionProbe([] { return CString(); });
    // No stage, calibration or camera in the home: their choices are cancelled.
    ModalAnswers dialogs;
    dialogs.Start();

    CGVLApp app;
    ASSERT_TRUE(app.InitInstance());
    ASSERT_NE(app.GetMainFrame(), nullptr);
    QApplication::processEvents();

    // The first image window shows the sample.
    ASSERT_EQ(CGVLImageWndContainer::GetImageWindowCount(), 1);
    CGVLImageWnd* window = CGVLImageWndContainer::GetImageWindow(0);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->HasImage());
    EXPECT_EQ(window->GetCanvasSize(), LQSize(QuendalSample::kWidth, QuendalSample::kHeight));
    // The start-up leaves the first child frame filling the MDI client, with room for the image window.
    BOOL maximized = FALSE;
    CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive(&maximized);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(maximized);
    QMdiArea* area = app.GetMainFrame()->GetMDIClient();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isVisible());
    EXPECT_EQ(child->parentWidget()->geometry(), area->viewport()->rect());
    EXPECT_TRUE(window->isVisible());
    EXPECT_GE(window->width(), 400);
    EXPECT_GE(window->height(), 300);

    // The image the probes scan, as the image window hands it to the tracker. The window is the video
    // window, so its path names the live image rather than the file.
    EXPECT_EQ(CGVLImageWnd::GetVideoWnd(), window);
    const fs::path sample = program.Root() / "prog" / "Samples" / QuendalSample::kFileName;
    CLQImage scanned;
    ASSERT_EQ(LQF_QImageToImage(QImage(QString::fromStdString(sample.string())), scanned), 1);
    CLQImageTracker& tracker = LQF_GetImageTracker();
    tracker.Initialize(LQITSM_IMAGE, 3600000);
    tracker.SetImage(&scanned);

    // Armed as the measure and input panes do: the circle program, then the circle profile probe.
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    CGEProgramBase* circle = logic.CreateProgram(CLQGUID(GEID_MEASURE_CIRCLE));
    ASSERT_NE(circle, nullptr);
    logic.SetActiveProgram(circle, 0);
    CGEInputObjectManager& inputs = GetGEInputObjectManager();
    ASSERT_EQ(window->GetInputManager(), &inputs);
    ASSERT_NE(inputs.SetCreatingGraphicObjectShape(CLQGUID(GEID_INPUT_CIRCLE_PROFILE)), nullptr);

    // A diameter across the hole from a little off its centre, then the band opened inwards.
    const QuendalSample::Hole& hole = QuendalSample::kHoles[1];
    const double cx = std::round(hole.centre.x), cy = std::round(hole.centre.y);
    const double r = std::round(hole.radius);
    const LQPoint points[] = {LQPoint(static_cast<int>(cx - r), static_cast<int>(cy)),
                              LQPoint(static_cast<int>(cx + r), static_cast<int>(cy)),
                              LQPoint(static_cast<int>(cx + r - 18), static_cast<int>(cy))};
    for (const LQPoint& at : points) {
        const LQPoint client = window->MapToWindow(at);
        const QPoint q(static_cast<int>(client.X), static_cast<int>(client.Y));
        ASSERT_TRUE(window->rect().contains(q)) << at.X << ", " << at.Y;
        QTest::mouseMove(window, q);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, q);
    }
    QApplication::processEvents();

    ASSERT_EQ(inputs.GetObjectCount(0), 1);
    CGEInputBase* probe = GetGEInputManager().GetActiveInput();
    ASSERT_NE(probe, nullptr);
    const CGEBestFitInfo* fit = probe->GetBestFitInfo();
    ASSERT_NE(fit, nullptr);
    ASSERT_EQ(fit->IsFound(), 1);
    // Device points of an image without calibration: the cross-hair pixel is the stage position.
    const LQPoint3D c = inputs.GetCrossHairPosition(1);
    const LQPoint3D stage = GetGEInputManager().GetDevicePosition();
    const LQPoint3D centre = fit->GetPoint(0);
    const double x = c.X + centre.X - stage.X;
    const double y = c.Y - (centre.Y - stage.Y);
    EXPECT_NEAR(x, hole.centre.x, 0.25);
    EXPECT_NEAR(y, hole.centre.y, 0.25);
    EXPECT_NEAR(fit->GetValue(0), hole.radius, 0.25);

    // The simulated camera's frames reach the window once it is the video window.
    {
        QuendalSimCam camera;
        ASSERT_TRUE(camera.Load(QUENDAL_SIMCAM_PLUGIN));
        camera.SetRate(30);
        window->SetVideoWindow(TRUE);
        window->GetContainer()->SetLiveWindow(TRUE);
        window->StartVideo();
        EXPECT_EQ(window->GetCanvasSize(), LQSize(640, 480));
        int shown = 0;
        QElapsedTimer timer;
        timer.start();
        while (shown < 10 && timer.elapsed() < 5000) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            shown = std::max(shown, CGVLImageWnd::GetFrameCount());
        }
        EXPECT_GE(shown, 10) << "frames shown in one second";
        EXPECT_GE(camera.Written(), shown);
        LQF_GetAcquisitionManager().StopVideo();
        window->GetContainer()->SetLiveWindow(FALSE);
        window->SetVideoWindow(FALSE);
    }

    // As the run command starts it without a camera: the video-capture plug-in on the simulated device,
    // which shows the sample plate in the live window.
    {
        setenv("LQ_SIMULATED_CAMERA", "1", 1);
        setenv("LQ_SIMULATED_CAMERA_IMAGE", LQ_SAMPLE_PLATE, 1);
        lqtest::TempDir acquisition;
        const fs::path plugins = acquisition.Path() / "plugins", settings = acquisition.Path() / "settings";
        fs::create_directories(plugins);
        fs::create_directories(settings);
        fs::copy_file(QUENDAL_VIDEOCAPTURE_PLUGIN, plugins / "Acq_VideoCapture.so");
        std::ofstream(plugins / "AcquisitionDevice.cfg")
            << "[Video Capture]\nFile Name=Acq_VideoCapture.so\n";
        std::ofstream(settings / "ActiveServer") << "Video Capture";
        CLQAcquisitionManager& manager = LQF_GetAcquisitionManager();
        ASSERT_EQ(manager.LoadServers((plugins.string() + "/").c_str(), (settings.string() + "/").c_str()),
                  1);
        window->SetVideoWindow(TRUE);
        window->GetContainer()->SetLiveWindow(TRUE);
        window->StartVideo();
        EXPECT_EQ(window->GetCanvasSize(), LQSize(QuendalSample::kWidth, QuendalSample::kHeight));
        const int before = CGVLImageWnd::GetFrameCount();
        QElapsedTimer timer;
        timer.start();
        while (CGVLImageWnd::GetFrameCount() < before + 3 && timer.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_GE(CGVLImageWnd::GetFrameCount(), before + 3) << "frames of the simulated camera";
        // The frame is the sample plate: its holes and background bright, the plate dark, and a hole's
        // edge where the plate's table puts it. The plug-in reverses the row order the capture layer hands
        // it (bottom row first), so the canvas memory holds the picture's top row first.
        BITMAPINFOHEADER* canvas = window->GetCanvasBIH();
        ASSERT_NE(canvas, nullptr);
        ASSERT_EQ(canvas->biBitCount, 32);
        {
            CSingleLock lock(&window->GetPaintCriticalSection(), TRUE);
            const BYTE* bits = reinterpret_cast<const BYTE*>(canvas) + canvas->biSize;
            const auto grey = [&](double x, double y) {
                const std::ptrdiff_t row = std::lround(y);
                return static_cast<int>(bits[row * canvas->biWidth * 4 + std::lround(x) * 4]);
            };
            constexpr int kMiddle = (static_cast<int>(QuendalSample::kBackgroundGrey) +
                                     static_cast<int>(QuendalSample::kPlateGrey)) /
                                    2;
            for (const QuendalSample::Hole& h : QuendalSample::kHoles)
                EXPECT_GT(grey(h.centre.x, h.centre.y), kMiddle)
                    << "hole at " << h.centre.x << ", " << h.centre.y;
            EXPECT_LT(grey(1000, 400), kMiddle) << "the plate";
            EXPECT_GT(grey(100, 100), kMiddle) << "the background";
            const QuendalSample::Hole& h = QuendalSample::kHoles[1];
            const double edge = h.centre.x - h.radius;
            int x = static_cast<int>(edge) - 10;
            while (x < edge + 10 && grey(x, h.centre.y) < kMiddle)
                ++x;
            EXPECT_NEAR(x, edge, 1.5) << "the hole's left edge";
        }
        manager.StopVideo();
        window->GetContainer()->SetLiveWindow(FALSE);
        window->SetVideoWindow(FALSE);
        manager.ReleaseAll();
        manager.SetContinuousGrabImage(nullptr);
        manager.SetContinuousGrabImageCS(nullptr);
        manager.SetNotifyFunction(nullptr);
        manager.SetExtTrigger(nullptr);
        unsetenv("LQ_SIMULATED_CAMERA_IMAGE");
        unsetenv("LQ_SIMULATED_CAMERA");
    }

    // Closed as the user closes it: the exit writes the settings.
    const fs::path config = CGVLConfig::GetFilePath().GetString();
    fs::remove(config);
    app.GetMainFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    EXPECT_FALSE(app.GetMainFrame() && app.GetMainFrame()->isVisible()) << "the frame closed";
    app.ExitInstance();
    EXPECT_TRUE(fs::exists(config));

    tracker.Release();
    tracker.SetImage(static_cast<CLQImage*>(nullptr));
    logic.SetActiveProgram(nullptr, 0);
    CGVLConfig::SetVersionProbe({});
    SetMessageBoxHook(previous);
    CGVLApp::TestSwitches() = GVLAppTestSwitches();
}

} // namespace
