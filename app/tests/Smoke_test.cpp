// The whole program in-process in a temporary home, used the way a user uses it: it starts with the
// simulated capture device showing the sample plate live; the circle measure tool and the circle profile
// probe are chosen in their panes, the probe is placed on a hole of the live picture with the mouse and
// Enter measures the circle; the sample file is opened with Ctrl+O into a still window, drawn on, saved
// as ".qvi" and opened again; the simulated camera's frames reach the live window; closing the main
// window asks to save the changed picture and ends the program with its files written.

#include <quendalapplication/CGVLApp.h>

#include <quendalexport/CGVLMESHostLink.h>
#include <quendalframe/CGVLMainFrameWnd.h>
#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>
#include <quendalpanes/CGVLToolPaneWnd.h>

#include "FrameJourney.h"
#include "ModalAnswers.h"
#include "QuendalSimCam.h"
#include <quendalsamples/SamplePlate.h>
#include <quendalsettings/CGVLConfig.h>

#include <testsupport/LanguageFolder.h>
#include <testsupport/ScriptedMessageBoxes.h>
#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqcalibrationmanager/CLQImageCalibrationInfo.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQLayer.h>
#include <lqui/LQUiTaskPanel.h>

#include <mfc/CSingleLock.h>
#include <mfcwnd/CMDIFrameWnd.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr UINT kLineShapeCommand = 1274;

// Types a path into the next file dialog shown and presses Enter, as a user does. Only the toolkit's own
// dialog has a name field to type into; a native one stays open until the wait gives up.
class FileDialogTyping
{
public:
    FileDialogTyping()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    }
    void Type(const fs::path& path)
    {
        m_path = QString::fromStdString(path.string());
        m_typed = false;
        m_timer.start();
    }
    bool Typed() const { return m_typed; }

private:
    void Poll()
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name || !name->isVisible())
            return;
        if (!m_typed) {
            name->setFocus();
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, m_path);
            m_typed = true;
            m_enters = 0;
            return;
        }
        // The completion list, when it is up, is closed first, as the user's Escape does.
        if (QCompleter* completer = name->completer())
            if (QAbstractItemView* list = completer->popup(); list && list->isVisible()) {
                QTest::keyClick(list, Qt::Key_Escape);
                return;
            }
        if (name->text() != m_path) {
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, m_path);
            return;
        }
        if (++m_enters > 5) {
            ADD_FAILURE() << "the file dialog does not take the typed path";
            m_timer.stop();
            dialog->reject();
            return;
        }
        QTest::keyClick(name, Qt::Key_Return);
        if (!dialog->isVisible())
            m_timer.stop();
    }

    QTimer m_timer;
    QString m_path;
    bool m_typed = false;
    int m_enters = 0;
};

using quendaltest::ClickCanvas;
using quendaltest::ClickTool;

// The window of the active child frame.
CGVLImageWnd* ActiveWindow(CGVLMainFrameWnd& frame)
{
    auto* child = dynamic_cast<CGVLChildFrameWnd*>(frame.MDIGetActive());
    return child ? child->GetContainer().GetActiveImageWnd() : nullptr;
}

CGVLImageWnd* WindowShowing(const fs::path& path)
{
    for (int i = 0; i < CGVLImageWndContainer::GetImageWindowCount(); ++i)
        if (CGVLImageWnd* w = CGVLImageWndContainer::GetImageWindow(i);
            w && fs::path(w->GetPathName().GetString()) == path)
            return w;
    return nullptr;
}

int AnnotationCount(CGVLImageWnd& window)
{
    CLQGraphicObjectManager* annotations = window.GetAnnotationManager();
    return annotations ? annotations->GetObjectCount(1) : -1;
}

// Millimetres per pixel of the calibration the window's first image carries; 0 for none.
double CarriedUnitsPerPixel(CGVLImageWnd& window)
{
    CLQImageCalibrationInfo info;
    if (!window.HasImage() || !info.ReadFrom(window.GetLayer(0)->GetImage()))
        return 0;
    return info.m_calibration.GetUnitLength(1.0, LQCU_MM);
}

void WaitForFrames(int count, int milliseconds)
{
    const int before = CGVLImageWnd::GetFrameCount();
    QElapsedTimer timer;
    timer.start();
    while (CGVLImageWnd::GetFrameCount() < before + count && timer.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(Quendal, MeasuresAHoleOfTheSamplePlateTheUsersWay)
{
    lqtest::TestApp();
    // The toolkit's own file dialog, which the keys below can type into.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    // As the run command starts it without a camera: the video-capture plug-in on the simulated device,
    // listed in the program's server list and remembered as the active one.
    quendaltest::ProgramFolder program;
    ASSERT_TRUE(program.Install(LQ_SAMPLE_PLATE, QUENDAL_VIDEOCAPTURE_PLUGIN));
    const fs::path sample = program.Sample();
    lqtest::TempDir sockets, documents;
    GVLAppTestSwitches& switches = CGVLApp::TestSwitches();
    switches.programKey = "SOFTWARE\\MORWENA\\Quendal";
    switches.programValue = "Install Path";
    switches.instanceSocket = sockets.File("quendal.sock").c_str();
    // Every message box is answered from the script (none is expected before the closing question).
    lqtest::ScriptedMessageBoxes boxes;
    CGVLConfig::SetVersionProbe([] { return CString(); });
    // No stage or calibration in the home: their choices are cancelled.
    ModalAnswers dialogs;
    dialogs.Start();
    FileDialogTyping typing;

    CGVLApp app;
    ASSERT_TRUE(app.InitInstance());
    auto* frame = dynamic_cast<CGVLMainFrameWnd*>(app.GetMainFrame());
    ASSERT_NE(frame, nullptr);
    QApplication::processEvents();
    // The build folder holds no site MES module: the frame says so once and runs on.
    EXPECT_EQ(boxes.Questions(), std::vector<std::string>{CGVLMESHostLink::kMissingText});
    boxes.ClearQuestions();

    // The first image window is the live one; it fills the MDI client with room for the picture.
    ASSERT_EQ(CGVLImageWndContainer::GetImageWindowCount(), 1);
    CGVLImageWnd* live = CGVLImageWndContainer::GetImageWindow(0);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(CGVLImageWnd::GetVideoWnd(), live);
    BOOL maximized = FALSE;
    CMDIChildWnd* child = frame->MDIGetActive(&maximized);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(maximized);
    QMdiArea* area = frame->GetMDIClient();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isVisible());
    EXPECT_EQ(child->parentWidget()->geometry(), area->viewport()->rect());
    EXPECT_TRUE(live->isVisible());
    EXPECT_GE(live->width(), 400);
    EXPECT_GE(live->height(), 300);

    // The simulated device shows the sample plate live: its holes and background bright, the plate
    // dark, and a hole's edge where the plate's table puts it. The plug-in reverses the row order the
    // capture layer hands it (bottom row first), so the canvas memory holds the picture's top row first.
    WaitForFrames(3, 60000);
    ASSERT_TRUE(live->HasImage());
    EXPECT_EQ(live->GetCanvasSize(), LQSize(QuendalSample::kWidth, QuendalSample::kHeight));
    BITMAPINFOHEADER* canvas = live->GetCanvasBIH();
    ASSERT_NE(canvas, nullptr);
    ASSERT_EQ(canvas->biBitCount, 32);
    {
        CSingleLock lock(&live->GetPaintCriticalSection(), TRUE);
        const BYTE* bits = reinterpret_cast<const BYTE*>(canvas) + canvas->biSize;
        const auto grey = [&](double x, double y) {
            const std::ptrdiff_t row = std::lround(y);
            return static_cast<int>(bits[row * canvas->biWidth * 4 + std::lround(x) * 4]);
        };
        constexpr int kMiddle =
            (static_cast<int>(QuendalSample::kBackgroundGrey) + static_cast<int>(QuendalSample::kPlateGrey)) /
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

    // The circle measure tool and the circle profile probe, chosen in their panes.
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    CGEInputObjectManager& inputs = GetGEInputObjectManager();
    ASSERT_EQ(live->GetInputManager(), &inputs);
    EXPECT_TRUE(ClickTool(frame->m_wndMeasure, GEID_MEASURE_CIRCLE));
    {
        CGEProgramBase* active = logic.GetActiveProgram();
        EXPECT_TRUE(active && active->GetProgramID() == CLQGUID(GEID_MEASURE_CIRCLE))
            << "the circle is armed";
    }
    EXPECT_TRUE(ClickTool(frame->m_wndInput, GEID_INPUT_CIRCLE_PROFILE));

    // On the live picture: a diameter across the hole from a little off its centre, clicked at both
    // ends, then the band opened inwards with a click.
    const QuendalSample::Hole& hole = QuendalSample::kHoles[1];
    const double cx = std::round(hole.centre.x), cy = std::round(hole.centre.y);
    const double r = std::round(hole.radius);
    const auto pixel = [](double x, double y) { return LQPoint(static_cast<int>(x), static_cast<int>(y)); };
    // The whole picture in the window first (numeric-pad *).
    QTest::keyClick(live, Qt::Key_Asterisk, Qt::KeypadModifier);
    QApplication::processEvents();
    ClickCanvas(*live, pixel(cx - r, cy));
    ClickCanvas(*live, pixel(cx + r, cy));
    ClickCanvas(*live, pixel(cx + r - 18, cy));
    EXPECT_EQ(inputs.GetObjectCount(0), 1) << "one probe placed";
    CGEInputBase* probe = GetGEInputManager().GetActiveInput();
    EXPECT_TRUE(probe && probe->GetInputID() == CLQGUID(GEID_INPUT_CIRCLE_PROFILE)) << "the circle probe";

    // Enter hands the probe's points to the circle, which is measured.
    CGEMeasurePtrArray before;
    GetGEMeasureObjectManager().GetMeasures(before);
    QTest::keyClick(live, Qt::Key_Return);
    QApplication::processEvents();
    // The circle probe's points are one multi-point step, finished with numeric-pad 0.
    QTest::keyClick(live, Qt::Key_0, Qt::KeypadModifier);
    QApplication::processEvents();
    CGEMeasurePtrArray measured;
    GetGEMeasureObjectManager().GetMeasures(measured);
    EXPECT_EQ(measured.GetSize(), before.GetSize() + 1) << "a measured element";
    if (measured.GetSize() > before.GetSize()) {
        CGEMeasureBase* circle = measured[measured.GetSize() - 1];
        ASSERT_NE(circle, nullptr);
        // Device points of a picture without calibration: the cross-hair pixel is the stage position.
        const LQPoint3D crossHair = inputs.GetCrossHairPosition(1);
        const LQPoint3D stage = GetGEInputManager().GetDevicePosition();
        const LQPoint3D centre = circle->GetResultCenterPoint();
        EXPECT_NEAR(crossHair.X + centre.X - stage.X, hole.centre.x, 0.25);
        EXPECT_NEAR(crossHair.Y - (centre.Y - stage.Y), hole.centre.y, 0.25);
        EXPECT_NEAR(circle->GetResultRadius(), hole.radius, 0.25);
    }
    EXPECT_TRUE(boxes.Questions().empty()) << boxes.Questions().front();

    // Ctrl+O with the sample's path typed: the file opens in a still window beside the live one and
    // measures with the calibration active then.
    {
        CLQCalibration calibration;
        calibration.SetUPP(LQCU_MM, CLQUPP(0.005, 0.005));
        CLQCalibrationGroup group;
        group.Add(calibration, 1);
        LQF_GetCalibrationManager().AddGroup(group, 1);
    }
    typing.Type(sample);
    QTest::keyClick(frame, Qt::Key_O, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(typing.Typed()) << "the toolkit's own open dialog";
    CGVLImageWnd* still = WindowShowing(sample);
    ASSERT_NE(still, nullptr) << "the sample opened";
    EXPECT_NE(still, live);
    EXPECT_FALSE(still->IsVideoWindow());
    EXPECT_EQ(ActiveWindow(*frame), still);
    EXPECT_EQ(still->GetCanvasSize(), LQSize(QuendalSample::kWidth, QuendalSample::kHeight));
    EXPECT_DOUBLE_EQ(CarriedUnitsPerPixel(*still), 0.005);

    // A line drawn on it, then Save As ".qvi" with the name typed.
    const int annotationsBefore = AnnotationCount(*still);
    frame->SendMessage(WM_COMMAND, kLineShapeCommand, 0);
    ClickCanvas(*still, LQPoint(300, 1300));
    ClickCanvas(*still, LQPoint(900, 1500));
    EXPECT_EQ(AnnotationCount(*still), annotationsBefore + 1) << "the line drawn";
    EXPECT_TRUE(still->IsModified());
    const fs::path saved = documents.Path() / "Plate measured.qvi";
    typing.Type(saved);
    QTest::keyClick(frame, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_TRUE(typing.Typed()) << "the toolkit's own save dialog";
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_EQ(fs::path(still->GetPathName().GetString()), saved);
    EXPECT_FALSE(still->IsModified());
    const int layers = still->GetLayerCount();
    // Saving burns the drawing into the picture.
    const int annotations = AnnotationCount(*still);
    EXPECT_EQ(annotations, 0) << "the line burnt in";

    // Closed and opened again with no calibration active: the same layers and calibration.
    {
        auto* stillFrame = dynamic_cast<CMDIChildWnd*>(still->GetParent());
        ASSERT_NE(stillFrame, nullptr);
        stillFrame->SendMessage(WM_CLOSE);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(WindowShowing(saved), nullptr);
    LQF_GetCalibrationManager().RemoveAll();
    typing.Type(saved);
    QTest::keyClick(frame, Qt::Key_O, Qt::ControlModifier);
    QApplication::processEvents();
    CGVLImageWnd* reopened = WindowShowing(saved);
    ASSERT_NE(reopened, nullptr) << "the saved file opened";
    EXPECT_EQ(reopened->GetLayerCount(), layers);
    EXPECT_EQ(reopened->GetCanvasSize(), LQSize(QuendalSample::kWidth, QuendalSample::kHeight));
    EXPECT_EQ(AnnotationCount(*reopened), annotations);
    EXPECT_DOUBLE_EQ(CarriedUnitsPerPixel(*reopened), 0.005);
    EXPECT_FALSE(reopened->IsModified());
    EXPECT_TRUE(boxes.Questions().empty()) << boxes.Questions().front();

    // Another line: the picture has changes to save.
    frame->SendMessage(WM_COMMAND, kLineShapeCommand, 0);
    ClickCanvas(*reopened, LQPoint(1200, 1300));
    ClickCanvas(*reopened, LQPoint(1800, 1500));
    EXPECT_EQ(AnnotationCount(*reopened), annotations + 1) << "the second line beside the first";
    EXPECT_TRUE(reopened->IsModified());

    // The simulated camera's frames reach the live window. How many per second depends on the machine's
    // load (sanitizers, parallel tests), so only a steady flow is asked for here; the rate is a bench's.
    {
        CLQAcquisitionManager& manager = LQF_GetAcquisitionManager();
        manager.StopVideo();
        manager.ReleaseAll();
        QuendalSimCam camera;
        ASSERT_TRUE(camera.Load(QUENDAL_SIMCAM_PLUGIN));
        camera.SetRate(30);
        live->StartVideo();
        EXPECT_EQ(live->GetCanvasSize(), LQSize(640, 480));
        // The count restarts with the next one-second tick: frames of the camera before are not counted.
        QElapsedTimer timer;
        timer.start();
        while (CGVLImageWnd::GetFrameCount() > 0 && timer.elapsed() < 1500)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        int shown = 0;
        timer.restart();
        while (shown < 3 && timer.elapsed() < 5000) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            shown = std::max(shown, CGVLImageWnd::GetFrameCount());
        }
        EXPECT_GE(shown, 3) << "frames shown in one second";
        EXPECT_GE(camera.Written(), shown);
        manager.StopVideo();
    }

    // Closed as the user closes it: the save question answered Yes writes the picture, and the exit
    // writes the settings.
    const auto contents = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string firstSave = contents(saved);
    const fs::path config = CGVLConfig::GetFilePath().GetString();
    fs::remove(config);
    boxes.Answer({IDYES});
    frame->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    ASSERT_EQ(boxes.Questions().size(), 1U);
    EXPECT_NE(boxes.Questions().front().find("Plate measured"), std::string::npos)
        << boxes.Questions().front();
    EXPECT_NE(contents(saved), firstSave) << "the second line saved";
    EXPECT_FALSE(app.GetMainFrame() && app.GetMainFrame()->isVisible()) << "the frame closed";
    app.ExitInstance();
    EXPECT_TRUE(fs::exists(config));

    logic.SetActiveProgram(nullptr, 0);
    LQF_GetCalibrationManager().RemoveAll();
    CGVLConfig::SetVersionProbe({});
    CGVLApp::TestSwitches() = GVLAppTestSwitches();
}

} // namespace
