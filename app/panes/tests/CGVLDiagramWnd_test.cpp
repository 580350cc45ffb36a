/*
 * Drives a real CGVLDiagramWnd pane through GoogleTest and checks its effects on the process-wide
 * managers for measurements, programs, alignments and calibrations. The fixture renews that shared
 * state before a test, arms a point program so that device points become measurements, and
 * replaces the pane's outside links with counting hooks. Message boxes take their answers from a
 * queue, and file dialogs are steered by a test hook, so no test waits for a user. The tests then
 * call the pane's methods or send it window messages, and compare measurements, paths, the
 * modified flag, questions and counters. Toolbar tests compare button ids with what the tool
 * managers show.
 */
#include "PaneTestScene.h"

#include <quendalpanes/CGVLDiagramWnd.h>

#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEAlignObjectManager.h>
#include <gaugeengine/CGEAlignToolManager.h>
#include <gaugeengine/CGEConstructManager.h>
#include <gaugeengine/CGEConstructToolManager.h>
#include <gaugeengine/CGEDXFReader.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGERelationToolManager.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEMessages.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqdata/CLQGUIDArray.h>

#include <lqui/LQUiControl.h>
#include <lqui/LQUiToolBar.h>

#include <mfcwnd/CDialog.h>
#include <mfcwnd/CFileDialog.h>

#include <testsupport/DamagedArchives.h>
#include <testsupport/DimeSanitizerOptions.h>

#include <QFileDialog>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The managers outlive a test while the fixture does not: GoogleTest builds a fresh fixture for
// each test, so the counters start at zero, but tools, systems and calibrations have to be reset
// by hand in SetUp and TearDown.
class DiagramPane : public PaneTestScene
{
protected:
    void SetUp() override
    {
        PaneTestScene::SetUp();
        const struct
        {
            // A reference to the base type lets one loop prepare three different managers. The
            // command ranges follow each other without overlap, 1640 to 1669, 1670 to 1699 and
            // 1700 to 1729, so a command id belongs to one manager.
            CGEToolManager& manager;
            unsigned int first, last;
        } ranges[] = {{GetGEAlignToolManager(), 1640, 1669},
                      {GetGEConstructToolManager(), 1670, 1699},
                      {GetGERelationToolManager(), 1700, 1729}};
        for (const auto& r : ranges) {
            // The range is set first so that it is already in place when Initialize fills the
            // manager.
            r.manager.SetCmdIDRange(LQRange<unsigned int>(r.first, r.last));
            // The qualified call runs the base class version even if the manager overrides
            // RemoveAll. The refill also undoes tool lists that an earlier test shortened with
            // SetShowTools.
            r.manager.CGEToolManager::RemoveAll();
            r.manager.Initialize();
        }
        GetGEAlignManager().RemoveAll();
        GetGEAlignManager().Initialize();
        CGVLPaneHooks& hooks = CGVLPaneLinks::Hooks();
        // These hooks capture the fixture and only count, so a test can tell whether the pane
        // reached its result list and step list without having either.
        hooks.clearResults = [this] { ++m_cleared; };
        hooks.addMeasureResults = [this](CGEMeasureBase*) { ++m_resultsAdded; };
        hooks.deleteAllSteps = [this] { ++m_stepsDeleted; };
        m_pane = new CGVLDiagramWnd;
        ASSERT_EQ(m_pane->CreatePane(&Parent()), m_pane);
        // With the point program active, one device point completes one measurement. Its id is
        // also what tests look for when they check that the operator's tool was armed again.
        ASSERT_TRUE(GetGEProgramLogicManager().CreateAndActiveProgram(CLQGUID(GEID_MEASURE_POINT)));
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it is dropped before the fixture goes away.
        CFileDialog::SetTestHook({});
        // The fixture owns the pane and deletes it while the scene that supplied its parent window
        // is still up.
        delete m_pane;
        GetGEAlignManager().RemoveAll();
        GetGEAlignManager().Initialize();
        // A calibration left here would carry over to the next test, and the DXF tests depend on
        // starting without one.
        LQF_GetCalibrationManager().RemoveAll();
        PaneTestScene::TearDown();
    }
    static std::string Text(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text.GetString();
    }
    // Builds the expected message by formatting the path into the loaded string, so tests compare
    // against the resource and not against a copy of its wording.
    static std::string Text(UINT id, const std::string& path)
    {
        CString text;
        text.Format(Text(id).c_str(), path.c_str());
        return text.GetString();
    }
    std::string PathIn(const char* name) const { return (m_home->Path() / name).string(); }
    // The next file dialogs choose the file (an empty name cancels them); counts the dialogs shown.
    void ChooseFile(const std::string& path)
    {
        // The path is captured by copy because the hook stays installed after this call returns,
        // until the next ChooseFile or TearDown. One call can therefore serve several dialogs.
        CFileDialog::SetTestHook([this, path](QFileDialog& d) {
            // Counted before the cancel check, so cancelled dialogs count too.
            ++m_dialogs;
            if (path.empty())
                return IDCANCEL;
            // Qt's own dialog is used so that the directory and file selected below take effect in
            // its widgets, without a platform window.
            d.setOption(QFileDialog::DontUseNativeDialog);
            d.setDirectory(QString::fromStdString(std::filesystem::path(path).parent_path().string()));
            d.selectFile(QString::fromStdString(std::filesystem::path(path).filename().string()));
            return IDOK;
        });
    }
    // Points measured through the armed point program: their device x, in the diagram's order.
    static std::vector<double> Measured()
    {
        std::vector<double> xs;
        CGEMeasurePtrArray measures;
        GetGEMeasureObjectManager().GetMeasures(measures);
        for (INT_PTR i = 0; i < measures.GetSize(); ++i)
            xs.push_back(measures[i]->GetDevicePoint(0, 0).X);
        return xs;
    }
    // Feeds the active program, so the point program must be armed. Measuring this way does not
    // set the pane's modified flag; tests that need a modified diagram call SetModified(TRUE)
    // themselves.
    static void MeasurePoints(std::initializer_list<double> xs)
    {
        for (double x : xs) {
            LQPoint3D point(x, 2.0, 0.0);
            GetGEProgramLogicManager().AddDevicePoint(point);
        }
    }
    // A failed ASSERT leaves only this helper and not the calling test, although the test is still
    // marked as failed.
    static void Calibrate()
    {
        CLQCalibration calibration;
        calibration.SetUPP(LQCU_MM, CLQUPP(0.01, 0.01));
        CLQCalibrationGroup calibrations;
        calibrations.Add(calibration, 1);
        LQF_GetCalibrationManager().AddGroup(calibrations, 1);
        ASSERT_TRUE(LQF_GetCalibrationManager().CheckActiveCalibration());
    }
    // The command ids of a bar's buttons, 0 standing for a separator before a button.
    static std::vector<UINT> Buttons(const LQUiToolBar* bar)
    {
        std::vector<UINT> ids;
        // A null bar gives an empty list, so a missing toolbar shows up as a failed comparison and
        // not as a crash.
        for (int i = 0; bar && i < bar->GetControlCount(); ++i) {
            // The separator is a flag on the button that follows it. Buttons 1457 and 1405, with
            // the flag set on 1405, give 1457, 0, 1405.
            if (bar->GetControl(i)->GetBeginGroup())
                ids.push_back(0);
            ids.push_back(bar->GetControl(i)->GetID());
        }
        return ids;
    }
    // Reads the ids from the manager, so the expected lists follow its order and numbering and
    // need no fixed tool ids.
    static std::vector<UINT> ShownIds(CGEToolManager& manager)
    {
        CGEToolPtrArray tools;
        manager.GetShowTools(tools);
        std::vector<UINT> ids;
        for (INT_PTR i = 0; i < tools.GetSize(); ++i)
            ids.push_back(tools.GetAt(static_cast<int>(i))->GetCmdID());
        return ids;
    }

    CGVLDiagramWnd* m_pane = nullptr;
    int m_cleared = 0;
    int m_resultsAdded = 0;
    int m_stepsDeleted = 0;
    int m_dialogs = 0;
};

TEST_F(DiagramPane, NewDiagramAsksOnlyWhenModifiedAndNoKeepsEverything)
{
    EXPECT_EQ(m_pane->GetDiagramPath(), CString("New Diagram - 1"));
    MeasurePoints({1.0});
    // An unmodified diagram makes this a no-op: no question, and the measured point stays.
    m_pane->NewDiagram();
    EXPECT_TRUE(m_boxes->Questions().empty());
    EXPECT_EQ(Measured(), std::vector<double>{1.0});

    m_pane->SetModified(TRUE);
    m_boxes->Answer({IDNO});
    m_pane->NewDiagram();
    EXPECT_EQ(m_boxes->Questions(), std::vector<std::string>{Text(CGVLDiagramWnd::kDeleteQuestion)});
    EXPECT_EQ(Measured(), std::vector<double>{1.0});
    EXPECT_TRUE(m_pane->IsModified());
    EXPECT_EQ(m_pane->GetDiagramPath(), CString("New Diagram - 1"));
    // The counters never go down, so a sum of zero proves that neither hook ran.
    EXPECT_EQ(m_cleared + m_stepsDeleted, 0);

    m_boxes->Answer({IDYES});
    m_pane->NewDiagram();
    EXPECT_TRUE(Measured().empty());
    EXPECT_FALSE(m_pane->IsModified());
    // The number rises with each clearing, from 1 to 2 here and to 3 after Delete All below. The
    // refused attempt above did not use one up.
    EXPECT_EQ(m_pane->GetDiagramPath(), CString("New Diagram - 2"));
    EXPECT_EQ(m_cleared, 1);
    EXPECT_EQ(m_stepsDeleted, 1);
    // The chosen tool is armed again, in a new program.
    const CGEProgramBase* again = GetGEProgramLogicManager().GetActiveProgram();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetProgramID(), CLQGUID(GEID_MEASURE_POINT));

    // Delete All clears without asking, modified or not.
    MeasurePoints({3.0});
    m_boxes->ClearQuestions();
    // SendMessage returns after the pane has handled the command, so the results can be checked at
    // once.
    m_pane->SendMessage(WM_COMMAND, CGVLDiagramWnd::ID_EDIT_DELETE_ALL, 0);
    EXPECT_TRUE(m_boxes->Questions().empty());
    EXPECT_TRUE(Measured().empty());
    EXPECT_EQ(m_pane->GetDiagramPath(), CString("New Diagram - 3"));
}

TEST_F(DiagramPane, SaveThenOpenGivesTheSameMeasuresAndSystems)
{
    MeasurePoints({1.0, 4.0});
    ASSERT_EQ(Measured(), (std::vector<double>{1.0, 4.0}));
    const int systems = GetGEAlignManager().GetAlignCount();
    const std::string path = PathIn("plate.df");

    // Unmodified, open does nothing at all.
    ChooseFile(path);
    m_pane->OpenDiagram(CString());
    EXPECT_EQ(m_dialogs, 0);

    // A new diagram asks for its file; a cancelled dialog saves nothing.
    m_pane->SetModified(TRUE);
    ChooseFile("");
    EXPECT_FALSE(m_pane->SaveDiagram());
    EXPECT_EQ(m_dialogs, 1);
    EXPECT_TRUE(m_pane->IsModified());
    ChooseFile(path);
    EXPECT_TRUE(m_pane->SaveDiagram());
    EXPECT_EQ(m_dialogs, 2);
    EXPECT_EQ(m_pane->GetDiagramPath(), CString(path.c_str()));
    EXPECT_FALSE(m_pane->IsModified());

    // This extra point must vanish on opening. If the file were merged into the diagram, 9.0 would
    // still be listed after 1.0 and 4.0.
    MeasurePoints({9.0});
    m_pane->SetModified(TRUE);
    m_boxes->Answer({IDYES});
    m_pane->OpenDiagram(path.c_str());
    EXPECT_EQ(Measured(), (std::vector<double>{1.0, 4.0}));
    // An unchanged count shows that the systems read from the file replace the present ones and
    // are not added to them.
    EXPECT_EQ(GetGEAlignManager().GetAlignCount(), systems);
    // One call for each measurement read from the file. The three points measured live do not pass
    // through this hook, or the count would be higher.
    EXPECT_EQ(m_resultsAdded, 2);
    EXPECT_EQ(m_pane->GetDiagramPath(), CString(path.c_str()));
    EXPECT_FALSE(m_pane->IsModified());
    // The operator's tool is armed again.
    ASSERT_NE(GetGEProgramLogicManager().GetActiveProgram(), nullptr);
    EXPECT_EQ(GetGEProgramLogicManager().GetActiveProgram()->GetProgramID(), CLQGUID(GEID_MEASURE_POINT));

    // An opened diagram saves to its own path without asking.
    std::filesystem::remove(path);
    m_pane->SetModified(TRUE);
    EXPECT_TRUE(m_pane->SaveDiagram());
    EXPECT_EQ(m_dialogs, 2);
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(DiagramPane, AFailedSaveOrOpenIsReportedAndChangesNothing)
{
    MeasurePoints({2.0});
    const std::string folder = PathIn("gone");
    std::filesystem::create_directory(folder);
    const std::string saved = folder + "/plate.df";
    ChooseFile(saved);
    m_pane->SetModified(TRUE);
    ASSERT_TRUE(m_pane->SaveDiagram());

    // The folder of the saved diagram is gone: the save fails and says so.
    std::filesystem::remove_all(folder);
    // The save above cleared the flag, so it is set again. It then stays set through the failed
    // save and both failed openings.
    m_pane->SetModified(TRUE);
    EXPECT_FALSE(m_pane->SaveDiagram());
    EXPECT_EQ(m_boxes->Questions(), std::vector<std::string>{Text(CGVLDiagramWnd::kSaveFailedString, saved)});
    EXPECT_TRUE(m_pane->IsModified());

    const std::string damaged = PathIn("damaged.df");
    std::ofstream(damaged) << "not a diagram";
    // An unreadable file and an absent one must end in the same message and leave the same state.
    for (const std::string& path : {damaged, PathIn("missing.df")}) {
        m_boxes->ClearQuestions();
        // Two boxes appear in order: the question about giving up the modified diagram, answered
        // Yes, then the failure report, answered OK.
        m_boxes->Answer({IDYES, IDOK});
        m_pane->OpenDiagram(path.c_str());
        // An ASSERT, because the next line reads the second entry.
        ASSERT_EQ(m_boxes->Questions().size(), 2u);
        EXPECT_EQ(m_boxes->Questions()[1], Text(CGVLDiagramWnd::kReadFailedString, path));
        EXPECT_EQ(m_pane->GetDiagramPath(), CString(saved.c_str()));
        EXPECT_TRUE(m_pane->IsModified());
        EXPECT_EQ(Measured(), std::vector<double>{2.0});
        // Even after the operator agreed to lose the diagram, nothing is cleared when the read
        // fails, so reading has to succeed before clearing begins.
        EXPECT_EQ(m_cleared + m_stepsDeleted, 0);
    }
}

TEST_F(DiagramPane, DXFNeedsACalibrationAndABadOrCancelledImportKeepsTheMeasurements)
{
    MeasurePoints({5.0});
    // No navigator hook is set in this test, so both commands would go straight to a file dialog.
    // The calibration check has to stop them before that.
    m_pane->ShowDXFExport();
    m_pane->ShowDXFImport();
    const std::string noCalibration = Text(CGVLDiagramWnd::kNoCalibrationString);
    EXPECT_EQ(m_boxes->Questions(), (std::vector<std::string>{noCalibration, noCalibration}));
    EXPECT_EQ(m_dialogs, 0);

    Calibrate();
    m_boxes->ClearQuestions();
    ChooseFile("");
    m_pane->ShowDXFImport();
    EXPECT_EQ(m_dialogs, 1);
    EXPECT_TRUE(m_boxes->Questions().empty());

    const std::string bad = PathIn("bad.dxf");
    // The section has a name the format does not define, and neither the section nor the file is
    // closed.
    std::ofstream(bad) << "0\nSECTION\n2\nNOTHING\n";
    ChooseFile(bad);
    m_pane->ShowDXFImport();
    EXPECT_EQ(m_boxes->Questions(), std::vector<std::string>{Text(CGVLDiagramWnd::kDXFReadFailedString)});
    EXPECT_EQ(Measured(), std::vector<double>{5.0});
    EXPECT_EQ(m_cleared + m_stepsDeleted, 0);
    // A failed import is not remembered, so a later import does not start from a file that could
    // not be read.
    EXPECT_TRUE(m_pane->GetLastDXFPath().IsEmpty());
    EXPECT_EQ(m_pane->GetDiagramPath(), CString("New Diagram - 1"));

    // The export writes the drawing and leaves the diagram unmodified.
    const std::string drawing = PathIn("plate.dxf");
    // Set so that the export has a flag to clear; otherwise the check for an unmodified diagram
    // would pass by itself.
    m_pane->SetModified(TRUE);
    ChooseFile(drawing);
    m_pane->ShowDXFExport();
    EXPECT_TRUE(std::filesystem::exists(drawing));
    EXPECT_FALSE(m_pane->IsModified());
    EXPECT_EQ(m_pane->GetDiagramPath(), CString(drawing.c_str()));
    // Saving then asks for a diagram file rather than writing over the drawing.
    const std::string written = lqtest::FileText(drawing);
    m_pane->SetModified(TRUE);
    // Three dialogs have been shown by now: the cancelled import, the bad import and the export.
    // The cancelled save must bring the count to 4.
    const int dialogs = m_dialogs;
    ChooseFile("");
    EXPECT_FALSE(m_pane->SaveDiagram());
    EXPECT_EQ(m_dialogs, dialogs + 1);
    EXPECT_EQ(lqtest::FileText(drawing), written);

    // A good drawing clears the diagram first, is then imported and remembered for the next import.
    m_boxes->ClearQuestions();
    ChooseFile(drawing);
    // The diagram is still modified because the save was cancelled, yet the import clears it
    // without a question.
    m_pane->ShowDXFImport();
    EXPECT_TRUE(m_boxes->Questions().empty());
    EXPECT_EQ(m_cleared, 1);
    EXPECT_TRUE(m_pane->IsModified());
    EXPECT_EQ(m_pane->GetDiagramPath(), CString(drawing.c_str()));
    EXPECT_EQ(m_pane->GetLastDXFPath(), CString(drawing.c_str()));
}

// The stage navigator as the diagram sees it: the preview message of each drawing import.
class NavigatorStandIn : public CDialog
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_COPYDATA)
            return CDialog::WindowProc(message, wParam, lParam);
        // The sender's structure is valid only while the message is being handled, so the size and
        // the bitmap's dimensions are copied out here.
        const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        sizes.push_back(copy->cbData);
        const auto* data = static_cast<const GEDXFPreviewData*>(copy->lpData);
        BITMAP bitmap{};
        // Fills in the bitmap's header data, from which only the width and height are kept.
        data->bitmap->GetBitmap(&bitmap);
        thumbnail = CSize(bitmap.bmWidth, bitmap.bmHeight);
        return 1;
    }
    // One entry per preview message, so its length also tells how many previews have arrived.
    std::vector<DWORD> sizes;
    // Holds the latest preview's size; each message overwrites it.
    CSize thumbnail;
};

TEST_F(DiagramPane, TheDXFCommandsStartTheNavigatorWhoseAlignmentRunsTheFileWork)
{
    NavigatorStandIn navigator;
    // Real windows are needed, since the preview arrives as a window message and the view is a
    // child of the navigator.
    ASSERT_TRUE(navigator.Create(nullptr, "", WS_POPUP, RECT{0, 0, 294, 240}, nullptr, 0));
    CWnd view;
    ASSERT_TRUE(view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT{16, 38, 278, 168}, &navigator, 952));
    std::vector<std::pair<CWnd*, int>> started;
    CGVLPaneHooks& hooks = CGVLPaneLinks::Hooks();
    hooks.navigatorDialog = [&navigator] { return &navigator; };
    hooks.navigatorView = [&view] { return &view; };
    // Records the request and does not run any alignment, which lets the test check that the
    // commands stop there and leave the files alone.
    hooks.startAlignment = [&started](CWnd* n, int task) { started.emplace_back(n, task); };
    MeasurePoints({5.0});
    ChooseFile("");

    m_pane->ShowDXFExport();
    EXPECT_TRUE(started.empty()) << "no calibration";
    Calibrate();
    m_pane->ShowDXFExport();
    m_pane->ShowDXFImport();
    using Started = std::vector<std::pair<CWnd*, int>>;
    // Exactly two entries, export before import: the call made without a calibration started
    // nothing.
    EXPECT_EQ(started, (Started{{&navigator, CGVLDiagramWnd::kNavigatorExportTask},
                                {&navigator, CGVLDiagramWnd::kNavigatorImportTask}}));
    EXPECT_EQ(m_dialogs, 0) << "the files wait for ALIGN";
    EXPECT_EQ(m_cleared, 0);

    // What ALIGN calls: the export, then the import, whose preview reaches the navigator.
    const std::string drawing = PathIn("plate.dxf");
    ChooseFile(drawing);
    m_pane->ExportDXF(0.0);
    ASSERT_TRUE(std::filesystem::exists(drawing));
    m_pane->ImportDXF(0.0);
    // A single entry shows that the import sent one preview and the export sent none.
    EXPECT_EQ(navigator.sizes, std::vector<DWORD>{sizeof(GEDXFPreviewData)});
    EXPECT_EQ(navigator.thumbnail, CSize(GEDXF_THUMBNAIL_WIDTH, GEDXF_THUMBNAIL_HEIGHT));
    const int dialogs = m_dialogs;
    // Works on the drawing imported just before, which is why it sends a second preview without
    // opening a dialog.
    m_pane->ReimportDXF(0.0);
    EXPECT_EQ(navigator.sizes.size(), 2u);
    EXPECT_EQ(m_dialogs, dialogs) << "the repeat asks for no file";

    // Without a navigator the commands go straight to the file.
    hooks.navigatorDialog = nullptr;
    started.clear();
    ChooseFile("");
    m_pane->ShowDXFImport();
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(m_dialogs, dialogs + 1);
}

TEST_F(DiagramPane, AConstructionFromTheSelectionJoinsTheDiagramAsAProgramOfItsOwn)
{
    MeasurePoints({1.0, 5.0});
    CGEMeasurePtrArray points;
    GetGEMeasureObjectManager().GetMeasures(points);
    ASSERT_EQ(points.GetSize(), 2);
    CLQGUIDArray ids;
    ids.Add(points[0]->GetID());
    ids.Add(points[1]->GetID());
    // Construction tools work on the current selection, so both points are selected before asking
    // what can be constructed.
    GetGEMeasureObjectManager().SelectObjects(ids);
    // The middle point asks nothing.
    CGEToolPtrArray tools;
    GetGEConstructToolManager().GetShowTools(tools);
    const CGETool* middle = tools.FindTool(CLQGUID(GEID_CONSTRUCT_MID_POINT));
    ASSERT_NE(middle, nullptr);
    // Checked beforehand so that a selection unfit for the tool fails here, and not later as a
    // command that seems to do nothing.
    ASSERT_TRUE(GetGEConstructManager().QueryCanConstruct(middle->GetToolID()));
    const UINT command = middle->GetCmdID();
    const int programs = GetGEProgramLogicManager().GetProgramCount();
    m_pane->SendMessage(WM_COMMAND, command, 0);
    EXPECT_TRUE(m_boxes->Questions().empty());
    CGEMeasurePtrArray after;
    GetGEMeasureObjectManager().GetMeasures(after);
    // Two measured points and the middle point constructed from them.
    ASSERT_EQ(after.GetSize(), 3);
    EXPECT_EQ(GetGEProgramLogicManager().GetProgramCount(), programs + 1);
    EXPECT_EQ(m_resultsAdded, 1);
    // A command no shown tool has does nothing.
    m_pane->OnConstructTool(CGVLDiagramWnd::kLastConstructTool);
    EXPECT_EQ(GetGEProgramLogicManager().GetProgramCount(), programs + 1);
}

TEST_F(DiagramPane, AnAlignToolMakesTheSystemOnlyWhenConfirmed)
{
    MeasurePoints({1.0});
    CGEMeasurePtrArray points;
    GetGEMeasureObjectManager().GetMeasures(points);
    ASSERT_EQ(points.GetSize(), 1);
    CLQGUIDArray ids;
    ids.Add(points[0]->GetID());
    CGEToolPtrArray tools;
    GetGEAlignToolManager().GetShowTools(tools);
    const CGETool* origin = tools.FindTool(CLQGUID(GEID_ALIGN_XY_ORIGIN));
    ASSERT_NE(origin, nullptr);
    CGEAlignManager& systems = GetGEAlignManager();
    const int before = systems.GetAlignCount();
    const int shapes = GetGEAlignObjectManager().GetObjectCount(1);
    // Cancel comes first and the totals are checked after both passes. A rise of exactly one
    // therefore shows that the cancelled pass added nothing that stayed.
    for (int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        // Selected anew in each pass, so the second does not rely on what the first left selected.
        GetGEMeasureObjectManager().SelectObjects(ids);
        m_boxes->ClearQuestions();
        m_boxes->Answer({answer});
        m_pane->SendMessage(WM_COMMAND, origin->GetCmdID(), 0);
        EXPECT_EQ(m_boxes->Questions(), std::vector<std::string>{Text(CGVLDiagramWnd::kAlignQuestion)});
    }
    // The cancelled preview left nothing behind; the confirmed system is the active one.
    EXPECT_EQ(systems.GetAlignCount(), before + 1);
    EXPECT_EQ(GetGEAlignObjectManager().GetObjectCount(1), shapes + 1);
    // The new system is appended to the list, so the last entry must be the active one.
    EXPECT_EQ(systems.GetActiveAlign(), systems.GetAlign(systems.GetAlignCount() - 1));
}

TEST_F(DiagramPane, ToolBarsHoldTheCommandsAndOneButtonPerShownTool)
{
    // The fixed commands in bar order, with 0 where a separator precedes the next button.
    const std::vector<UINT> commands = {1400, 1404, 1457, 0, 1405, 0, 1406, 1408, 1409, 0, 1410, 1411, 1412};
    const std::vector<UINT> aligns = ShownIds(GetGEAlignToolManager());
    // At least two tools are needed, or shrinking the list below would change nothing.
    ASSERT_GE(aligns.size(), 2u);
    std::vector<UINT> expected = commands;
    expected.push_back(0);
    expected.insert(expected.end(), aligns.begin(), aligns.end());
    EXPECT_EQ(Buttons(m_pane->GetToolBar(0)), expected);

    // The list shrinks to its first tool: the bar has that one button, still after a separator.
    CGEToolPtrArray tools;
    GetGEAlignToolManager().GetShowTools(tools);
    // Removing the entry at index 1 until one is left keeps the first tool, so aligns[0] is still
    // the expected button.
    while (tools.GetSize() > 1)
        tools.RemoveTool(tools.GetAt(1)->GetCmdID(), TRUE);
    GetGEAlignToolManager().SetShowTools(tools);
    // Changing the shown tools is followed by this message, which has the pane rebuild its bar;
    // the result 1 says that it was handled.
    EXPECT_EQ(m_pane->SendMessage(GEMSG_ALIGN_TOOLS_CHANGED, 0, 0), 1);
    expected = commands;
    expected.insert(expected.end(), {0, aligns[0]});
    EXPECT_EQ(Buttons(m_pane->GetToolBar(0)), expected);

    // Without construction tools the relation buttons make the construct bar, with no separator.
    const std::vector<UINT> relations = ShownIds(GetGERelationToolManager());
    ASSERT_FALSE(relations.empty());
    CGEToolPtrArray none;
    // Emptied before the second pane is created, because that pane builds its construct bar from
    // the lists as they stand then.
    GetGEConstructToolManager().SetShowTools(none);
    CGVLDiagramWnd fresh;
    ASSERT_EQ(fresh.CreatePane(&Parent()), &fresh);
    EXPECT_EQ(Buttons(fresh.GetToolBar(1)), relations);
    // Construction tools shown again come first, the relations after a separator.
    GetGEConstructToolManager().CGEToolManager::RemoveAll();
    GetGEConstructToolManager().Initialize();
    // The pane that started without construction tools must be able to add them later, moving the
    // relation buttons behind a separator.
    EXPECT_EQ(fresh.SendMessage(GEMSG_CONSTRUCT_TOOLS_CHANGED, 0, 0), 1);
    std::vector<UINT> both = ShownIds(GetGEConstructToolManager());
    ASSERT_FALSE(both.empty());
    both.push_back(0);
    both.insert(both.end(), relations.begin(), relations.end());
    EXPECT_EQ(Buttons(fresh.GetToolBar(1)), both);
}

} // namespace
