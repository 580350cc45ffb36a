// The whole program in-process in a temporary home, checked where the engine's events meet the panes:
// the DRO shows digits and the unit the numbers are in, the Observer lists the points of a measure in
// progress, a new measurement clears the Diagram's selection, the zoom combo names the zoom of a fitted
// picture, the stage setup's decimals reach the results, a calibration scales the live chart, and results
// saved as CSV (by command and by a finished part program) are whole ".csv" files the user is told of.

#include <quendalapplication/CGVLApp.h>

#include <quendalexport/CGVLMESHostLink.h>
#include <quendalexport/CGVLResultExportManager.h>
#include <quendalframe/CGVLMainFrameWnd.h>
#include <quendalhub/CGVLExtMessageManager.h>
#include <quendalhub/GVLMessages.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>

#include "ModalAnswers.h"
#include <quendalsettings/CGVLConfig.h>

#include <testsupport/ConfiguredStage.h>
#include <testsupport/LanguageFolder.h>
#include <testsupport/ScriptedMessageBoxes.h>
#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEPartProgram.h>
#include <gaugeengine/CGEProgramBaseAssignCommandAll.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEMessages.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqdata/CLQGUIDArray.h>
#include <lqdisplay/CLQChartObjectManager.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqreportmanager/CLQReportSettingProperty.h>
#include <lqreportmanager/CLQReportTable.h>
#include <lqstagemanager/CLQStageManager.h>
#include <lquiex/CLQControlStatic.h>
#include <lquiex/CLQDigiStatic.h>
#include <lquiex/CLQTooltipListBox.h>
#include <lqui/LQUiControlComboBox.h>
#include <lquimanager/LQUIManagerMessages.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/CFileDialog.h>
#include <mfcwnd/IdlePass.h>
#include <mfcwnd/MessageBox.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr UINT kStageDecimalsChanged = 0x10;

LRESULT SendToHub(UINT message, WPARAM wParam = 0)
{
    return ::SendMessage(GetGVLExtMessageManager().GetSafeHwnd(), message, wParam, 0);
}

// What the update rules of the bars and panes do while the program waits for input.
void Idle()
{
    QApplication::processEvents();
    AfxIdleUpdateCmdUI();
}

std::string Contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> ObserverLines(CGVLMainFrameWnd& frame)
{
    std::vector<std::string> lines;
    CLQTooltipListBox* list = frame.m_wndObserver.GetPointList();
    for (int i = 0; list && i < list->GetCount(); ++i) {
        CString text;
        list->GetText(i, text);
        lines.emplace_back(text.GetString());
    }
    return lines;
}

// The texts of the basic result window's cells, as a report reads them.
std::vector<std::string> BasicResultTexts()
{
    CLQReportSettingProperty setting;
    setting.SetResultWindowID(138);
    setting.SetSendSelectOnly(0);
    CLQReportTable table;
    std::vector<std::string> texts;
    if (GetGVLResultExportManager().BuildReportTable(table, &setting)) {
        const CSize size = table.GetSize();
        for (int r = 0; r < size.cy; ++r) {
            CLQReportTableRow row;
            table.GetRow(r, &row);
            for (INT_PTR c = 0; c < row.GetSize(); ++c)
                texts.emplace_back(row.GetAt(c).GetValue().GetString());
        }
    }
    // The table keeps the rows the export made; they are the caller's to free.
    table.RemoveAll();
    return texts;
}

bool HasNumberWithDecimals(const std::vector<std::string>& texts, int decimals)
{
    const QRegularExpression number(QString("^-?\\d+\\.\\d{%1}$").arg(decimals));
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
        return number.match(QString::fromStdString(text).trimmed()).hasMatch();
    });
}

bool Told(const lqtest::ScriptedMessageBoxes& boxes, const std::string& part)
{
    return std::any_of(boxes.Questions().begin(), boxes.Questions().end(),
                       [&](const std::string& q) { return q.find(part) != std::string::npos; });
}

void MeasurePoints(std::initializer_list<LQPoint3D> points)
{
    for (LQPoint3D p : points)
        GetGEProgramLogicManager().AddDevicePoint(p);
    QApplication::processEvents();
}

TEST(QuendalHub, EngineEventsReachThePanesAndFilesOfTheRealFrame)
{
    lqtest::TestApp();
    lqtest::LanguageFolder program;
    ASSERT_TRUE(program.Install({{9, "en"}}));
    const fs::path samples = program.Root() / "prog" / "Samples";
    fs::create_directories(samples);
    const fs::path plate = samples / "Plate.png";
    fs::copy_file(LQ_SAMPLE_PLATE, plate);
    // The run command's camera: the video-capture plug-in on the simulated device.
    setenv("LQ_SIMULATED_CAMERA", "1", 1);
    setenv("LQ_SIMULATED_CAMERA_IMAGE", plate.c_str(), 1);
    {
        const CLQAppInfo& info = LQF_GetGlobalAppInfo();
        const fs::path plugins = info.GetAcquisitionPath(0).GetString();
        const fs::path settings = info.GetAcquisitionPath(1).GetString();
        fs::create_directories(plugins);
        fs::create_directories(settings);
        fs::copy_file(QUENDAL_VIDEOCAPTURE_PLUGIN, plugins / "Acq_VideoCapture.so");
        std::ofstream(plugins / "AcquisitionDevice.cfg")
            << "[Video Capture]\nFile Name=Acq_VideoCapture.so\n";
        std::ofstream(settings / "ActiveServer") << "Video Capture";
    }
    lqtest::TempDir sockets;
    GVLAppTestSwitches& switches = CGVLApp::TestSwitches();
    switches.programKey = "SOFTWARE\\MORWENA\\Quendal";
    switches.programValue = "Install Path";
    switches.instanceSocket = sockets.File("quendal.sock").c_str();
    lqtest::ScriptedMessageBoxes boxes;
    CGVLConfig::SetVersionProbe([] { return CString(); });
    // No stage or calibration in the home: their choices are cancelled.
    ModalAnswers dialogs;
    dialogs.Start();

    CGVLApp app;
    ASSERT_TRUE(app.InitInstance());
    auto* frame = dynamic_cast<CGVLMainFrameWnd*>(app.GetMainFrame());
    ASSERT_NE(frame, nullptr);
    // As the program's loop makes it, for the idle pass.
    AfxSetMainWnd(frame);
    QApplication::processEvents();
    CString missing;
    missing.LoadString(CGVLMESHostLink::kMissingString);
    EXPECT_FALSE(missing.IsEmpty());
    EXPECT_EQ(boxes.Questions(), std::vector<std::string>{missing.GetString()});
    boxes.ClearQuestions();
    CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd();
    ASSERT_NE(live, nullptr);
    const fs::path documents = LQF_GetGlobalAppInfo().GetDocumentPath().GetString();
    ASSERT_TRUE(fs::is_directory(documents)) << documents;

    // The DRO without a stage: lit digits on its black fields, and the unit of an uncalibrated picture.
    Idle();
    for (CLQDigiStatic* display :
         {&frame->m_wndDRO.GetValueDisplay(0), &frame->m_wndDRO.GetValueDisplay(1),
          &frame->m_wndDRO.GetValueDisplay(2), &frame->m_wndDRO.GetDistanceDisplay()}) {
        EXPECT_NE(QString::fromUtf8(display->GetText().GetString()).trimmed().toStdString(), "");
        const QImage shown = display->grab().toImage();
        const QRgb lit = QColor(GetRValue(display->GetOnColor()), GetGValue(display->GetOnColor()),
                                GetBValue(display->GetOnColor()))
                             .rgb();
        int litPixels = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                litPixels += shown.pixel(x, y) == lit ? 1 : 0;
        EXPECT_GT(litPixels, 20) << "digits drawn in " << std::hex << lit;
        EXPECT_NE(shown.pixel(0, 0), lit) << "the segments stand out from the field";
    }
    ASSERT_NE(frame->m_wndDRO.GetUnitLabel(), nullptr);
    EXPECT_EQ(frame->m_wndDRO.GetUnitLabel()->GetCaption(), "Unit : pixel");

    // A measured point, selected in the Diagram.
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
    ASSERT_EQ(logic.CreateAndActiveProgram(CLQGUID(GEID_MEASURE_POINT)), 1);
    MeasurePoints({LQPoint3D(10.0, 20.0, 0.0)});
    ASSERT_EQ(measures.GetObjectCount(0), 1);
    {
        CLQGUIDArray ids;
        ids.Add(measures.GetObject(0)->GetID());
        measures.SelectObjects(ids);
    }
    ASSERT_EQ(measures.GetSelectedObjectCount(), 1);

    // A circle under way: the Observer lists its points, a negative coordinate as plainly as any.
    ASSERT_EQ(logic.CreateAndActiveProgram(CLQGUID(GEID_MEASURE_CIRCLE)), 1);
    MeasurePoints({LQPoint3D(-100.0, 0.0, 0.0), LQPoint3D(0.0, 100.0, 0.0)});
    EXPECT_EQ(ObserverLines(*frame),
              (std::vector<std::string>{"P0: -100.00, 0.00, 0.00", "P1: 0.00, 100.00, 0.00"}));

    // Its last point finishes it: its results come, and the Diagram no longer holds the point selected.
    MeasurePoints({LQPoint3D(100.0, 0.0, 0.0)});
    EXPECT_EQ(measures.GetObjectCount(0), 2);
    EXPECT_EQ(measures.GetSelectedObjectCount(), 0);
    EXPECT_TRUE(HasNumberWithDecimals(BasicResultTexts(), 3)) << "the radius at the default decimals";

    // The stage setup's decimals are the results' decimals.
    lqtest::ConfiguredStage stage(LQCU_MM, 5);
    LQF_GetStageManager().SetActiveStage(&stage);
    EXPECT_EQ(SendToHub(LQMSG_STAGE_SETUP_CHANGED, kStageDecimalsChanged), 1);
    EXPECT_EQ(CGEConfig::ResultProperty.GetDecimalSize(), 5);
    const std::vector<std::string> texts = BasicResultTexts();
    EXPECT_TRUE(HasNumberWithDecimals(texts, 5));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "100.00000"), texts.end()) << "the radius";
    LQF_GetStageManager().SetActiveStage(nullptr);

    // A picture opened from a file is fitted into its window, and the zoom combo says by how much.
    CFileDialog::SetTestHook([&](QFileDialog& dialog) {
        dialog.selectFile(QString::fromStdString(plate.string()));
        return IDOK;
    });
    frame->SendMessage(WM_COMMAND, CGVLMainFrameWnd::kOpenCommand, 0);
    CFileDialog::SetTestHook({});
    CGVLImageWnd* still = GetGVLActiveImageWnd();
    ASSERT_NE(still, nullptr);
    ASSERT_NE(still, live);
    Idle();
    EXPECT_LT(still->GetScale(), 0.9F) << "the sample is larger than the window";
    ASSERT_NE(frame->m_pZoomCombo, nullptr);
    CString percent;
    percent.Format("%d%%", static_cast<int>(still->GetScale() * 100 + 0.00005));
    EXPECT_EQ(frame->m_pZoomCombo->GetEditText(), percent);
    // Back on the live window, the combo names its zoom again.
    live->SetScale(0.5F);
    frame->MDIActivate(live->GetParent());
    Idle();
    ASSERT_EQ(GetGVLActiveImageWnd(), live);
    EXPECT_EQ(frame->m_pZoomCombo->GetEditText(), "50%");

    // Send to Notepad: a CSV dialog in the documents folder, and a name typed without ".csv" gets it.
    // Without a viewer on this desktop the user is told where the file went.
    QStringList filters;
    QString folder;
    CFileDialog::SetTestHook([&](QFileDialog& dialog) {
        filters = dialog.nameFilters();
        folder = dialog.directory().absolutePath();
        dialog.selectFile(QString::fromStdString((documents / "day results").string()));
        return IDOK;
    });
    boxes.ClearQuestions();
    frame->SendMessage(WM_COMMAND, CGVLMainFrameWnd::kSendToNotepadCommand, 0);
    CFileDialog::SetTestHook({});
    EXPECT_TRUE(filters.contains("CSV Files (*.csv)")) << filters.join(" | ").toStdString();
    EXPECT_EQ(QDir(folder).canonicalPath().toStdString(), fs::canonical(documents).string());
    const fs::path sent = documents / "day results.csv";
    EXPECT_TRUE(fs::exists(sent));
    EXPECT_NE(Contents(sent).find("100.00000"), std::string::npos);
    EXPECT_TRUE(Told(boxes, sent.string())) << (boxes.Questions().empty() ? "" : boxes.Questions().back());

    // A calibration: the live window's chart takes its scale, and the DRO names the length unit.
    {
        CLQCalibration calibration;
        calibration.SetUPP(LQCU_MM, CLQUPP(0.005, 0.005));
        CLQCalibrationGroup group;
        group.Add(calibration, 1);
        LQF_GetCalibrationManager().AddGroup(group, 1);
    }
    EXPECT_EQ(SendToHub(LQMSG_CALIBRATION_UPDATE), 0);
    Idle();
    ASSERT_NE(live->GetReticleManager(), nullptr);
    EXPECT_FLOAT_EQ(live->GetReticleManager()->GetUPP().Width, 0.005F);
    EXPECT_EQ(frame->m_wndDRO.GetUnitLabel()->GetCaption(), "Unit : mm");

    // A finished part program saves its results: the file the user is shown is the ".csv" itself.
    const fs::path saved = documents / "part program.csv";
    {
        const HWND receiver = logic.GetMSGReceiveHWND();
        logic.SetMSGReceiveHWND(nullptr);
        logic.SetActiveProgram(new CGEPartProgram, 0);
        logic.SetMSGReceiveHWND(receiver);
        CGEProgramBaseAssignCommandSaveAsFile& file =
            logic.GetActiveProgram()->GetAssignCommand().GetAssignCommandSaveAsFile();
        file.SetUse(1);
        file.SetFileType(GEFILETYPE_SELECTED_FILE);
        file.SetFilePathName(saved.c_str());
    }
    boxes.ClearQuestions();
    EXPECT_EQ(SendToHub(GEMSG_PART_PROGRAM_FINISHED), 1);
    EXPECT_TRUE(fs::exists(saved));
    EXPECT_NE(Contents(saved).find("100.00000"), std::string::npos);
    EXPECT_TRUE(Told(boxes, "\"" + saved.string() + "\""))
        << (boxes.Questions().empty() ? "nothing told" : boxes.Questions().back());
    for (const auto& entry : fs::directory_iterator(documents))
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();

    // Closed without saving the diagram.
    boxes.Answer({IDNO, IDNO, IDNO});
    frame->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    app.ExitInstance();
    AfxSetMainWnd(nullptr);

    CLQAcquisitionManager& manager = LQF_GetAcquisitionManager();
    manager.ReleaseAll();
    manager.SetContinuousGrabImage(nullptr);
    manager.SetContinuousGrabImageCS(nullptr);
    manager.SetNotifyFunction(nullptr);
    manager.SetExtTrigger(nullptr);
    logic.RemoveAll();
    CGEConfig::ResultProperty.Initialize();
    LQF_GetCalibrationManager().RemoveAll();
    unsetenv("LQ_SIMULATED_CAMERA_IMAGE");
    unsetenv("LQ_SIMULATED_CAMERA");
    CGVLConfig::SetVersionProbe({});
    CGVLApp::TestSwitches() = GVLAppTestSwitches();
}

} // namespace
