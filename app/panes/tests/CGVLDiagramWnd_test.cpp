#include "PaneTestScene.h"

#include <quendalpanes/CGVLDiagramWnd.h>

#include <gaugeengine/GEKindIDs.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

class DiagramPane : public PaneTestScene
{
protected:
    void SetUp() override
    {
        PaneTestScene::SetUp();
        CGVLPaneHooks& hooks = CGVLPaneLinks::Hooks();
        hooks.clearResults = [this] { ++m_cleared; };
        hooks.navigatorDialog = [this]() -> CWnd* {
            ++m_navigatorAsked;
            return nullptr;
        };
        m_pane = new CGVLDiagramWnd;
        ASSERT_EQ(m_pane->Create(&Parent()), m_pane);
        ASSERT_TRUE(GetGEProgramLogicManager().CreateAndActiveProgram(CLQGUID(GEID_MEASURE_CIRCLE)));
    }
    void TearDown() override
    {
        delete m_pane;
        PaneTestScene::TearDown();
    }
    static std::string Text(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text.GetString();
    }
    static std::string Text(UINT id, const std::string& path)
    {
        CString text;
        text.Format(Text(id).c_str(), path.c_str());
        return text.GetString();
    }
    std::string PathIn(const char* name) const { return (m_home->Path() / name).string(); }

    CGVLDiagramWnd* m_pane = nullptr;
    int m_cleared = 0;
    int m_navigatorAsked = 0;
};

TEST_F(DiagramPane, NewDiagramAsksWhenModifiedAndNoKeepsEverything)
{
    EXPECT_EQ(m_pane->GetDiagramPath(), CString("New Diagram - 1"));
    const CGEProgramBase* program = GetGEProgramLogicManager().GetActiveProgram();
    // Unmodified: nothing to ask and nothing to do.
    m_pane->NewDiagram();
    EXPECT_TRUE(m_boxes->Questions().empty());
    EXPECT_EQ(GetGEProgramLogicManager().GetActiveProgram(), program);

    m_pane->SetModified(TRUE);
    m_boxes->Answer({IDNO});
    m_pane->NewDiagram();
    EXPECT_EQ(m_boxes->Questions(), std::vector<std::string>{Text(CGVLDiagramWnd::kDeleteQuestion)});
    EXPECT_EQ(GetGEProgramLogicManager().GetActiveProgram(), program);
    EXPECT_TRUE(m_pane->IsModified());
    EXPECT_EQ(m_pane->GetDiagramPath(), CString("New Diagram - 1"));
    EXPECT_EQ(m_cleared, 0);

    m_boxes->Answer({IDYES});
    m_pane->NewDiagram();
    EXPECT_FALSE(m_pane->IsModified());
    EXPECT_EQ(m_pane->GetDiagramPath(), CString("New Diagram - 2"));
    EXPECT_EQ(m_cleared, 1);
    // The chosen tool is armed again, in a new program.
    const CGEProgramBase* again = GetGEProgramLogicManager().GetActiveProgram();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetProgramID(), CLQGUID(GEID_MEASURE_CIRCLE));
}

TEST_F(DiagramPane, OpenAndSaveGoThroughTheDiagramFile)
{
    const std::string path = PathIn("plate.df");
    ASSERT_TRUE(m_pane->WriteDiagram(path.c_str()));
    ASSERT_TRUE(std::filesystem::exists(path));

    m_pane->SetModified(TRUE);
    m_boxes->Answer({IDNO});
    m_pane->OpenDiagram(path.c_str());
    EXPECT_EQ(m_pane->GetDiagramPath(), CString("New Diagram - 1"));
    EXPECT_TRUE(m_pane->IsModified());
    EXPECT_EQ(m_cleared, 0);

    m_boxes->Answer({IDYES});
    m_pane->OpenDiagram(path.c_str());
    EXPECT_EQ(m_pane->GetDiagramPath(), CString(path.c_str()));
    EXPECT_FALSE(m_pane->IsModified());
    EXPECT_EQ(m_cleared, 1);

    // An opened diagram saves to its own path without asking.
    std::filesystem::remove(path);
    m_pane->SetModified(TRUE);
    EXPECT_TRUE(m_pane->SaveDiagram());
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(m_pane->IsModified());
    EXPECT_EQ(m_boxes->Questions().size(), 2u);
}

TEST_F(DiagramPane, AFailedSaveOrReadIsReportedAndChangesNothing)
{
    const std::string opened = PathIn("plate.df");
    ASSERT_TRUE(m_pane->WriteDiagram(opened.c_str()));
    m_pane->OpenDiagram(opened.c_str());
    ASSERT_EQ(m_pane->GetDiagramPath(), CString(opened.c_str()));
    m_cleared = 0;

    // The folder of the opened diagram is gone: the save fails and says so.
    const std::string folder = PathIn("gone");
    std::filesystem::create_directory(folder);
    const std::string unwritable = folder + "/plate.df";
    ASSERT_TRUE(m_pane->WriteDiagram(unwritable.c_str()));
    m_pane->OpenDiagram(unwritable.c_str());
    std::filesystem::remove_all(folder);
    m_pane->SetModified(TRUE);
    m_boxes->ClearQuestions();
    m_boxes->Answer({IDYES, IDYES, IDYES});
    EXPECT_FALSE(m_pane->SaveDiagram());
    EXPECT_EQ(m_boxes->Questions(),
              std::vector<std::string>{Text(CGVLDiagramWnd::kSaveFailedString, unwritable)});
    EXPECT_TRUE(m_pane->IsModified());

    const std::string damaged = PathIn("damaged.df");
    std::ofstream(damaged) << "not a diagram";
    const CGEProgramBase* program = GetGEProgramLogicManager().GetActiveProgram();
    m_cleared = 0;
    for (const std::string& path : {damaged, PathIn("missing.df")}) {
        m_boxes->ClearQuestions();
        m_boxes->Answer({IDYES, IDOK});
        m_pane->OpenDiagram(path.c_str());
        ASSERT_EQ(m_boxes->Questions().size(), 2u);
        EXPECT_EQ(m_boxes->Questions()[1], Text(CGVLDiagramWnd::kReadFailedString, path));
        EXPECT_EQ(m_pane->GetDiagramPath(), CString(unwritable.c_str()));
        EXPECT_TRUE(m_pane->IsModified());
        EXPECT_EQ(GetGEProgramLogicManager().GetActiveProgram(), program);
        EXPECT_EQ(m_cleared, 0);
    }
}

TEST_F(DiagramPane, TheDXFCommandsNeedAnActiveCalibration)
{
    m_pane->ExportDXF();
    m_pane->ImportDXF();
    const std::string noCalibration = Text(CGVLDiagramWnd::kNoCalibrationString);
    EXPECT_EQ(m_boxes->Questions(), (std::vector<std::string>{noCalibration, noCalibration}));
    EXPECT_EQ(m_navigatorAsked, 0);
    // Without a drawing there is nothing to select or delete.
    EXPECT_FALSE(m_pane->HasObjects());
    EXPECT_FALSE(m_pane->HasSelectedObject());
}

TEST_F(DiagramPane, WithAnActiveCalibrationTheNavigatorStartsTheAlignment)
{
    CLQCalibration calibration;
    calibration.SetUPP(LQCU_MM, CLQUPP(0.01, 0.01));
    CLQCalibrationGroup calibrations;
    calibrations.Add(calibration, 1);
    LQF_GetCalibrationManager().AddGroup(calibrations, 1);
    ASSERT_TRUE(LQF_GetCalibrationManager().CheckActiveCalibration());

    CWnd navigator;
    ASSERT_TRUE(navigator.Create(nullptr, "navigator", 0, RECT{0, 0, 200, 100}, nullptr, 0));
    std::vector<int> tasks;
    CGVLPaneHooks& hooks = CGVLPaneLinks::Hooks();
    hooks.navigatorDialog = [&navigator]() -> CWnd* { return &navigator; };
    hooks.startAlignment = [&tasks, &navigator](CWnd* dialog, int task) {
        EXPECT_EQ(dialog, &navigator);
        tasks.push_back(task);
    };
    m_pane->ExportDXF();
    m_pane->ImportDXF();
    EXPECT_EQ(tasks, (std::vector<int>{0, 1}));
    EXPECT_TRUE(navigator.IsWindowVisible());
    EXPECT_TRUE(m_boxes->Questions().empty());
    LQF_GetCalibrationManager().RemoveAll();
}

} // namespace
