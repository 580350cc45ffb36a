// The whole program in-process in a temporary home, measuring pictures the user's way: the sample plate
// opened with File > Open is measured with the measure and probe tools of the panes, the measured circle
// appears on the picture and is written with it, Export to Image works without a calibration, a picture
// taken with a calibration draws its reticles in that calibration's units, and dragging a live copy of a
// measured circle measures it again and leaves the diagram changed, so New Diagram asks first.

#include <quendalapplication/CGVLApp.h>

#include <quendalframe/CGVLMainFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>
#include <quendalpanes/CGVLDiagramWnd.h>

#include "FrameJourney.h"
#include "ModalAnswers.h"
#include <quendalsamples/SamplePlate.h>
#include <quendalsettings/CGVLConfig.h>

#include <testsupport/LanguageFolder.h>
#include <testsupport/ScriptedMessageBoxes.h>
#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqdisplay/CLQChartObjectManager.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <mfcwnd/MessageBox.h>

#include <QElapsedTimer>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace journey;

constexpr UINT kExportToImageCommand = CGVLDiagramWnd::ID_EXPORT_TO_IMAGE;
constexpr double kMmPerPixel = 0.005;
constexpr char kDiscardQuestion[] =
    "The measure objects and history will be deleted.\nAre you sure to delete?";

const QuendalSample::Hole& kHole = QuendalSample::kHoles[4];

// The circle the last Enter measured; null when none was added.
CGEMeasureBase* MeasureHole(CGVLMainFrameWnd& frame, CGVLImageWnd& window, const QuendalSample::Hole& hole)
{
    CGEMeasurePtrArray before;
    GetGEMeasureObjectManager().GetMeasures(before);
    EXPECT_TRUE(ClickTool(frame.m_wndMeasure, GEID_MEASURE_CIRCLE));
    EXPECT_TRUE(ClickTool(frame.m_wndInput, GEID_INPUT_CIRCLE_PROFILE));
    EXPECT_EQ(CGVLImageWnd::GetInputWnd(), &window) << "the probe is armed on the window worked on";
    // The whole picture in the window; a diameter clicked at both ends, the band opened inwards.
    QTest::keyClick(&window, Qt::Key_Asterisk, Qt::KeypadModifier);
    QApplication::processEvents();
    const double cx = std::round(hole.centre.x), cy = std::round(hole.centre.y), r = std::round(hole.radius);
    const auto pixel = [](double x, double y) { return LQPoint(static_cast<int>(x), static_cast<int>(y)); };
    Click(window, pixel(cx - r, cy));
    Click(window, pixel(cx + r, cy));
    Click(window, pixel(cx + r - 18, cy));
    EXPECT_EQ(GetGEInputObjectManager().GetObjectCount(0), 1) << "one probe placed";
    QTest::keyClick(&window, Qt::Key_Return);
    QApplication::processEvents();
    QTest::keyClick(&window, Qt::Key_0, Qt::KeypadModifier);
    QApplication::processEvents();
    CGEMeasurePtrArray after;
    GetGEMeasureObjectManager().GetMeasures(after);
    return after.GetSize() == before.GetSize() + 1 ? after[after.GetSize() - 1] : nullptr;
}

// The image pixel of a device point the window's probes measured, and the centre the measure reports.
LQPointD PixelOf(const LQPoint3D& device)
{
    const LQPoint3D cross = GetGEInputObjectManager().GetCrossHairPosition(1);
    const LQPoint3D stage = GetGEInputManager().GetDevicePosition();
    const CLQCalibrationManager& calibrations = LQF_GetCalibrationManager();
    const LQPoint3D p = calibrations.GetPixelPoint(device, cross, stage, LQCU_MM);
    return LQPointD(p.X, p.Y);
}

// The top-level annotation that stands for the measure: a circle copy's two points span its diameter.
struct Copy
{
    int count = 0;
    LQPointD centre;
    double radius = 0;
};
Copy CircleCopies(CGVLImageWnd& window)
{
    Copy copy;
    CLQGraphicObjectManager* annotations = window.GetAnnotationManager();
    for (int i = 0; annotations && i < annotations->GetObjectCount(1); ++i) {
        CLQGraphicObjectBase* object = annotations->GetObject(i);
        if (!object->GetParentID().IsEmpty() || object->GetShape() != CLQGUID(LQGUID_GRAPHIC_CIRCLE) ||
            object->GetPointCount() != 2)
            continue;
        ++copy.count;
        const LQPointF a = object->GetPoint(0), b = object->GetPoint(1);
        copy.centre = LQPointD((a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0);
        copy.radius = std::hypot(a.X - b.X, a.Y - b.Y) / 2.0;
    }
    return copy;
}

// Something drawn over the picture within two pixels of the point: the written picture differs there.
bool DrawnNear(const QImage& written, const QImage& plain, double x, double y)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int px = static_cast<int>(std::lround(x)) + dx, py = static_cast<int>(std::lround(y)) + dy;
            const QColor a = written.pixelColor(px, py), b = plain.pixelColor(px, py);
            if (std::abs(a.red() - b.red()) > 40 || std::abs(a.green() - b.green()) > 40 ||
                std::abs(a.blue() - b.blue()) > 40)
                return true;
        }
    return false;
}

void WaitForFrames(int count, int milliseconds)
{
    const int before = CGVLImageWnd::GetFrameCount();
    QElapsedTimer timer;
    timer.start();
    while (CGVLImageWnd::GetFrameCount() < before + count && timer.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

int MeasureCount()
{
    CGEMeasurePtrArray measures;
    GetGEMeasureObjectManager().GetMeasures(measures);
    return static_cast<int>(measures.GetSize());
}

// New Diagram on a changed diagram, answered Yes: the measures go, and the next picture shows only its own.
void NewDiagram(CGVLMainFrameWnd& frame, lqtest::ScriptedMessageBoxes& boxes)
{
    boxes.Answer({IDYES});
    frame.SendMessage(WM_COMMAND, CGVLMainFrameWnd::kNewDiagramCommand, 0);
    QApplication::processEvents();
    EXPECT_EQ(boxes.Questions(), std::vector<std::string>{kDiscardQuestion});
    EXPECT_EQ(MeasureCount(), 0);
    boxes.ClearQuestions();
}

void AddCalibration()
{
    CLQCalibration calibration;
    calibration.SetUPP(LQCU_MM, CLQUPP(kMmPerPixel, kMmPerPixel));
    CLQCalibrationGroup group;
    group.Add(calibration, 1);
    LQF_GetCalibrationManager().AddGroup(group, 1);
}

TEST(QuendalStill, OpenedPicturesAreMeasuredShownWrittenAndKeepTheirCalibration)
{
    lqtest::TestApp();
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    SampleProgram program;
    ASSERT_TRUE(program.Install(LQ_SAMPLE_PLATE, QUENDAL_VIDEOCAPTURE_PLUGIN));
    const fs::path sample = program.Sample();
    const fs::path second = program.Samples() / "Plate again.png";
    fs::copy_file(sample, second);
    lqtest::TempDir documents;
    lqtest::ScriptedMessageBoxes boxes;
    ModalAnswers dialogs;
    dialogs.Start();
    FileDialogTyping typing;

    CGVLApp app;
    ASSERT_TRUE(app.InitInstance());
    auto* frame = dynamic_cast<CGVLMainFrameWnd*>(app.GetMainFrame());
    ASSERT_NE(frame, nullptr);
    QApplication::processEvents();
    boxes.ClearQuestions();
    CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd();
    ASSERT_NE(live, nullptr);
    WaitForFrames(3, 60000);
    ASSERT_TRUE(live->HasImage());

    // File > Open without a calibration: the picture is measured in pixels with the panes' tools.
    typing.Type(sample);
    QTest::keyClick(frame, Qt::Key_O, Qt::ControlModifier);
    QApplication::processEvents();
    CGVLImageWnd* still = WindowShowing(sample);
    ASSERT_NE(still, nullptr) << "the sample opened";
    ASSERT_EQ(ActiveWindow(*frame), still);
    ASSERT_NE(still->GetReticleManager(), nullptr);
    EXPECT_DOUBLE_EQ(still->GetReticleManager()->GetUPP().Width, 1.0) << "pixels on an uncalibrated picture";
    CGEMeasureBase* circle = MeasureHole(*frame, *still, kHole);
    ASSERT_NE(circle, nullptr) << "a circle measured on the picture";
    EXPECT_EQ(live->GetInputManager(), nullptr) << "the probes left the live image";
    EXPECT_NEAR(circle->GetResultRadius(), kHole.radius, 0.25);
    const LQPointD centre = PixelOf(circle->GetResultCenterPoint());
    EXPECT_NEAR(centre.X, kHole.centre.x, 0.25);
    EXPECT_NEAR(centre.Y, kHole.centre.y, 0.25);

    // The circle stands on the picture where the hole is, and nobody was told about a calibration.
    Copy copy = CircleCopies(*still);
    EXPECT_EQ(copy.count, 1);
    EXPECT_NEAR(copy.centre.X, kHole.centre.x, 0.3);
    EXPECT_NEAR(copy.centre.Y, kHole.centre.y, 0.3);
    EXPECT_NEAR(copy.radius, kHole.radius, 0.3);
    EXPECT_TRUE(boxes.Questions().empty()) << boxes.Questions().front();

    // Saved as a picture, it shows the circle on the hole's edge.
    const fs::path written = documents.Path() / "Plate measured.png";
    typing.Type(written);
    QTest::keyClick(frame, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    ASSERT_TRUE(fs::exists(written));
    {
        const QImage picture(QString::fromStdString(written.string()));
        ASSERT_FALSE(picture.isNull());
        const QImage plain(QString::fromStdString(sample.string()));
        ASSERT_EQ(picture.size(), plain.size());
        EXPECT_FALSE(DrawnNear(picture, plain, 100, 100)) << "the background";
        for (double degrees : {45.0, 135.0, 225.0, 315.0}) {
            const double x = kHole.centre.x + kHole.radius * std::cos(degrees * M_PI / 180);
            const double y = kHole.centre.y + kHole.radius * std::sin(degrees * M_PI / 180);
            EXPECT_TRUE(DrawnNear(picture, plain, x, y)) << degrees;
        }
    }
    // Saving burnt the copy in; Export to Image puts it on the picture again, once, in pixels.
    EXPECT_EQ(CircleCopies(*still).count, 0);
    for (int i = 0; i < 2; ++i) {
        frame->m_pDiagramWnd->SendMessage(WM_COMMAND, kExportToImageCommand, 0);
        QApplication::processEvents();
    }
    copy = CircleCopies(*still);
    EXPECT_EQ(copy.count, 1);
    EXPECT_NEAR(copy.centre.X, kHole.centre.x, 0.3);
    EXPECT_NEAR(copy.radius, kHole.radius, 0.3);
    EXPECT_TRUE(boxes.Questions().empty()) << boxes.Questions().front();

    // A picture opened while a calibration is active, and the same as ".qvi" opened without one: both
    // draw their reticles in millimetres, and the probe measures the hole in them.
    NewDiagram(*frame, boxes);
    AddCalibration();
    typing.Type(second);
    QTest::keyClick(frame, Qt::Key_O, Qt::ControlModifier);
    QApplication::processEvents();
    CGVLImageWnd* calibrated = WindowShowing(second);
    ASSERT_NE(calibrated, nullptr);
    ASSERT_NE(calibrated->GetReticleManager(), nullptr);
    EXPECT_NEAR(calibrated->GetReticleManager()->GetUPP().Width, kMmPerPixel, 1e-9);
    CGEMeasureBase* inMillimetres = MeasureHole(*frame, *calibrated, QuendalSample::kHoles[2]);
    ASSERT_NE(inMillimetres, nullptr);
    EXPECT_NEAR(inMillimetres->GetResultRadius(), QuendalSample::kHoles[2].radius * kMmPerPixel,
                0.25 * kMmPerPixel);
    const Copy onCalibrated = CircleCopies(*calibrated);
    EXPECT_EQ(onCalibrated.count, 1);
    EXPECT_NEAR(onCalibrated.centre.X, QuendalSample::kHoles[2].centre.x, 0.3);
    EXPECT_NEAR(onCalibrated.radius, QuendalSample::kHoles[2].radius, 0.3);
    const fs::path qvi = documents.Path() / "Calibrated plate.qvi";
    ASSERT_TRUE(calibrated->SaveImage(qvi.c_str()));
    ASSERT_TRUE(fs::exists(qvi));
    calibrated->GetParent()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CGVLImageWnd::GetInputWnd(), live) << "a closed picture gives the probes back";
    LQF_GetCalibrationManager().RemoveAll();
    typing.Type(qvi);
    QTest::keyClick(frame, Qt::Key_O, Qt::ControlModifier);
    QApplication::processEvents();
    CGVLImageWnd* reopened = WindowShowing(qvi);
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(reopened->GetReticleManager(), nullptr);
    EXPECT_NEAR(reopened->GetReticleManager()->GetUPP().Width, kMmPerPixel, 1e-9);

    // On the live image: the measured circle is linked there; dragging it measures it again, the diagram
    // is changed and New Diagram asks before it drops anything.
    NewDiagram(*frame, boxes);
    auto* liveFrame = dynamic_cast<CMDIChildWnd*>(live->GetParent());
    ASSERT_NE(liveFrame, nullptr);
    frame->MDIActivate(liveFrame);
    // As the user's maximise button does.
    liveFrame->parentWidget()->showMaximized();
    live->SetFocus();
    QApplication::processEvents();
    ASSERT_EQ(ActiveWindow(*frame), live);
    CGEMeasureBase* onLive = MeasureHole(*frame, *live, kHole);
    ASSERT_NE(onLive, nullptr);
    ASSERT_EQ(live->GetLabelLinks().GetCount(), 1) << "the live copy is linked to its measure";
    CLQGraphicObjectBase* label = live->GetLabelLinks().GetAt(0)->m_pLabel;
    const LQPointD before = PixelOf(onLive->GetResultCenterPoint());
    frame->m_pDiagramWnd->SetModified(FALSE);
    frame->SendMessage(WM_COMMAND, CGVLMainFrameWnd::kAnnotationModeCommand, 0);
    ASSERT_EQ(live->GetKind(), CGVLImageWnd::kKindAnnotation);
    {
        // Pressed on the outline, between the handles, and moved 60 image pixels to the right.
        const double a = 45.0 * M_PI / 180;
        const LQPointF p0 = label->GetPoint(0), p1 = label->GetPoint(1);
        const double cx = (p0.X + p1.X) / 2.0, cy = (p0.Y + p1.Y) / 2.0;
        const double r = std::hypot(p0.X - p1.X, p0.Y - p1.Y) / 2.0;
        const LQPoint from(static_cast<int>(std::lround(cx + r * std::cos(a))),
                           static_cast<int>(std::lround(cy + r * std::sin(a))));
        const QPoint start = ClientPoint(*live, from);
        const QPoint end = ClientPoint(*live, LQPoint(from.X + 60, from.Y));
        QTest::mouseMove(live, start);
        QTest::mousePress(live, Qt::LeftButton, Qt::NoModifier, start);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(live, start + (end - start) * step / 4);
        QTest::mouseRelease(live, Qt::LeftButton, Qt::NoModifier, end);
        QApplication::processEvents();
    }
    const LQPointD after = PixelOf(onLive->GetResultCenterPoint());
    EXPECT_NEAR(after.X - before.X, 60.0, 3.0) << "the circle measured where it was dragged";
    EXPECT_NEAR(after.Y, before.Y, 1.0);
    EXPECT_NEAR(onLive->GetResultRadius(), kHole.radius, 0.5);
    EXPECT_TRUE(frame->m_pDiagramWnd->IsModified());
    boxes.Answer({IDNO});
    frame->SendMessage(WM_COMMAND, CGVLMainFrameWnd::kNewDiagramCommand, 0);
    QApplication::processEvents();
    EXPECT_EQ(boxes.Questions(), std::vector<std::string>{kDiscardQuestion});
    EXPECT_EQ(MeasureCount(), 1) << "the measure is kept";
    boxes.ClearQuestions();

    // Closed without saving the pictures' changes.
    for (int i = 0; i < CGVLImageWndContainer::GetImageWindowCount(); ++i)
        CGVLImageWndContainer::GetImageWindow(i)->SetModified(0);
    frame->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    app.ExitInstance();
}

} // namespace
