// Constructing and recording through the whole program in-process, the user's way: two holes of the
// sample plate are measured on the live picture, both circles are clicked in the Diagram, whose
// Construct bar then offers Distance; pressing it gives the centres' distance. The History pane saves
// the recorded steps as a part-program tool, which the Part Program pane lists, which is still there
// after the program is closed and started again, and which measures the holes again when it is run.

#include "PaneJourney.h"

#include <quendalframe/CGVLMainFrameWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>
#include <quendalpanes/CGVLDiagramWnd.h>
#include <quendalpanes/CGVLHistoryWnd.h>
#include <quendalsettings/CGVLConfig.h>

#include "ModalAnswers.h"

#include <testsupport/ScriptedMessageBoxes.h>
#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <gaugeengine/CGEConstructToolManager.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDistanceDlg.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGEProgramPropertyDlg.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lquiex/CLQToolBarEx.h>
#include <lquiex/CLQWizardDialog.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CDialog.h>

#include <QAbstractButton>
#include <QDockWidget>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace quendaltest;

// Clicks the dialog's button when it is enabled; whether it did.
bool Press(CDialog& dialog, UINT id)
{
    auto* item = dynamic_cast<CButton*>(dialog.GetDlgItem(static_cast<int>(id)));
    QAbstractButton* button = item ? item->GetButtonWidget() : nullptr;
    if (!button || !button->isEnabled() || !button->isVisible())
        return false;
    button->click();
    QApplication::processEvents();
    return true;
}

// The start as in an empty home: the stage and calibration choices are cancelled, the option dialog of
// the distance and the program wizard are confirmed the way a user confirms them.
struct Session
{
    explicit Session(ModalAnswers& dialogs)
    {
        GVLAppTestSwitches& switches = CGVLApp::TestSwitches();
        switches.programKey = "SOFTWARE\\MORWENA\\Quendal";
        switches.programValue = "Install Path";
        switches.instanceSocket = sockets.File("quendal.sock").c_str();
        CGVLConfig::SetVersionProbe([] { return CString(); });
        dialogs.SetAnswer([](CDialog& dialog) {
            bool answered = false;
            if (dynamic_cast<CGEOptionDistanceDlg*>(&dialog)) {
                answered = Press(dialog, IDOK);
            } else if (dynamic_cast<CGEProgramPropertyDlg*>(&dialog)) {
                // Next through the pages, Finish on the last.
                for (int page = 0; page < 20 && !answered; ++page) {
                    answered = Press(dialog, LQ_ID_WIZFINISH);
                    if (!answered && !Press(dialog, LQ_ID_WIZNEXT))
                        break;
                }
            }
            if (!answered)
                dialog.EndDialog(IDCANCEL);
        });
    }
    ~Session()
    {
        GetGEProgramLogicManager().SetActiveProgram(nullptr, 0);
        CGVLConfig::SetVersionProbe({});
        CGVLApp::TestSwitches() = GVLAppTestSwitches();
    }
    lqtest::TempDir sockets;
};

// The started frame with its live window showing the plate; null when either does not come.
CGVLMainFrameWnd* Start(CGVLApp& app, CGVLImageWnd*& live)
{
    live = nullptr;
    if (!app.InitInstance())
        return nullptr;
    auto* frame = dynamic_cast<CGVLMainFrameWnd*>(app.GetMainFrame());
    live = CGVLImageWndContainer::GetImageWindow(0);
    if (!frame || !live ||
        !RunLoopUntil(
            app, [live] { return live->HasImage(); }, 60000))
        return nullptr;
    return frame;
}

// The finished measures of the diagram, in their order (the armed tool's unfinished one left out).
std::vector<CGEMeasureBase*> Measures()
{
    CGEMeasureObjectManager& diagram = GetGEMeasureObjectManager();
    std::vector<CGEMeasureBase*> list;
    for (int i = 0; i < diagram.GetObjectCount(1); ++i)
        if (CLQGraphicObjectBase* shape = diagram.GetObject(i); shape && shape->IsFinished())
            if (CGEMeasureBase* measure = diagram.GetMeasure(shape))
                list.push_back(measure);
    return list;
}

// A circle probe across the hole from its left to its right edge, opened inwards, and Enter with
// numeric-pad 0 to measure it: the circle measure and the circle profile probe are armed.
void MeasureHole(CGVLImageWnd& live, const QuendalSample::Hole& hole)
{
    const int cx = static_cast<int>(std::lround(hole.centre.x)),
              cy = static_cast<int>(std::lround(hole.centre.y));
    const int r = static_cast<int>(std::lround(hole.radius));
    ClickCanvas(live, LQPoint(cx - r, cy));
    ClickCanvas(live, LQPoint(cx + r, cy));
    ClickCanvas(live, LQPoint(cx + r - 18, cy));
    QTest::keyClick(&live, Qt::Key_Return);
    QTest::keyClick(&live, Qt::Key_0, Qt::KeypadModifier);
    QApplication::processEvents();
}

// A point on the shape's outline in its manager's canvas: the middle of its bound's right side.
LQPoint OnOutline(CGEMeasureBase& measure)
{
    LQRectF bound;
    CLQGraphicObjectBase* shape = measure.GetGraphicObject();
    if (!shape || !shape->GetBoundRect(bound, 0))
        return LQPoint(-1, -1);
    return LQPoint(static_cast<int>(std::lround(bound.X + bound.Width)),
                   static_cast<int>(std::lround(bound.Y + bound.Height / 2)));
}

QDockWidget* DockOf(QWidget* pane)
{
    while (pane && !qobject_cast<QDockWidget*>(pane))
        pane = pane->parentWidget();
    return qobject_cast<QDockWidget*>(pane);
}

UINT DistanceCommand()
{
    CGEToolPtrArray shown;
    GetGEConstructToolManager().GetShowTools(shown);
    for (INT_PTR i = 0; i < shown.GetSize(); ++i)
        if (shown[i]->GetToolID() == CLQGUID(GEID_CONSTRUCT_DISTANCE))
            return shown[i]->GetCmdID();
    return 0;
}

const CGETool* NewPartProgramTool(CGVLToolPaneWnd& pane)
{
    const CGEToolPtrArray& tools = pane.GetTools();
    for (INT_PTR i = 0; i < tools.GetSize(); ++i)
        if (tools[i] && tools[i]->GetName() == CString("New Part Program"))
            return tools[i];
    return nullptr;
}

TEST(Quendal, ConstructsADistanceAndRecordsAPartProgramTheUsersWay)
{
    lqtest::TestApp();
    ProgramFolder program;
    ASSERT_TRUE(program.Install(LQ_SAMPLE_PLATE, QUENDAL_VIDEOCAPTURE_PLUGIN));
    lqtest::ScriptedMessageBoxes boxes;
    ModalAnswers dialogs;
    dialogs.Start();
    Session session(dialogs);
    const QuendalSample::Hole& left = QuendalSample::kHoles[0];
    const QuendalSample::Hole& right = QuendalSample::kHoles[1];
    CLQGUID partProgramId;
    {
        CGVLApp app;
        CGVLImageWnd* live = nullptr;
        CGVLMainFrameWnd* frame = Start(app, live);
        ASSERT_NE(frame, nullptr) << "the frame with the live picture";
        CGVLDiagramWnd* diagram = frame->m_pDiagramWnd;
        ASSERT_NE(diagram, nullptr);
        CGVLHistoryWnd& history = frame->m_wndHistory;

        // Nothing recorded yet: the History pane cannot save a tool.
        RunLoop(app, 50);
        const LQUiControl* save = FindButton(history.GetToolBar(), CGVLHistoryWnd::kSavePartProgramToolId);
        ASSERT_NE(save, nullptr);
        EXPECT_FALSE(save->GetEnabled());

        ASSERT_TRUE(ClickTool(frame->m_wndMeasure, CLQGUID(GEID_MEASURE_CIRCLE)));
        ASSERT_TRUE(ClickTool(frame->m_wndInput, CLQGUID(GEID_INPUT_CIRCLE_PROFILE)));
        QTest::keyClick(live, Qt::Key_Asterisk, Qt::KeypadModifier);
        MeasureHole(*live, left);
        MeasureHole(*live, right);
        std::vector<CGEMeasureBase*> circles = Measures();
        ASSERT_EQ(circles.size(), 2U) << "two circles measured";
        const LQPoint3D c0 = circles[0]->GetResultCenterPoint(), c1 = circles[1]->GetResultCenterPoint();
        const double centres = std::hypot(c1.X - c0.X, c1.Y - c0.Y);
        EXPECT_NEAR(centres, std::hypot(right.centre.x - left.centre.x, right.centre.y - left.centre.y), 0.5);

        // Both circles clicked in the Diagram, after its Zoom Fit: Distance is offered only for both.
        LQUiToolBar* construct = diagram->GetToolBar(1);
        const UINT distance = DistanceCommand();
        ASSERT_NE(distance, 0U);
        ASSERT_TRUE(ClickButton(diagram->GetToolBar(0), CGVLDiagramWnd::ID_ZOOM_FIT));
        RunLoop(app, 50);
        CLQDisplayWnd& surface = diagram->GetDisplayWnd();
        ClickCanvas(surface, OnOutline(*circles[0]));
        RunLoop(app, 50);
        EXPECT_EQ(GetGEMeasureObjectManager().GetSelectedObjectCount(), 1);
        EXPECT_FALSE(FindButton(construct, distance)->GetEnabled()) << "one circle selected";
        EXPECT_TRUE(FindButton(diagram->GetToolBar(0), CGVLDiagramWnd::ID_REVOKE_SELECTION)->GetEnabled());
        ClickCanvas(surface, OnOutline(*circles[1]));
        RunLoop(app, 50);
        EXPECT_EQ(GetGEMeasureObjectManager().GetSelectedObjectCount(), 2);
        EXPECT_TRUE(FindButton(construct, distance)->GetEnabled()) << "two circles selected";
        EXPECT_TRUE(save->GetEnabled()) << "steps recorded";

        // Floating, the Diagram's bars follow the selection too: revoked there, Distance goes off.
        QDockWidget* dock = DockOf(diagram);
        ASSERT_NE(dock, nullptr);
        dock->setFloating(true);
        RunLoop(app, 50);
        ASSERT_TRUE(ClickButton(diagram->GetToolBar(0), CGVLDiagramWnd::ID_REVOKE_SELECTION));
        RunLoop(app, 50);
        EXPECT_EQ(GetGEMeasureObjectManager().GetSelectedObjectCount(), 0);
        EXPECT_FALSE(FindButton(construct, distance)->GetEnabled()) << "nothing selected in a floating pane";
        dock->setFloating(false);
        RunLoop(app, 50);
        ClickCanvas(surface, OnOutline(*circles[0]));
        ClickCanvas(surface, OnOutline(*circles[1]));
        RunLoop(app, 50);
        EXPECT_TRUE(FindButton(construct, distance)->GetEnabled()) << "both selected again";

        ASSERT_TRUE(ClickButton(construct, distance));
        RunLoop(app, 50);
        EXPECT_TRUE(dialogs.WasShown<CGEOptionDistanceDlg>());
        std::vector<CGEMeasureBase*> made = Measures();
        ASSERT_EQ(made.size(), 3U) << "the distance made";
        EXPECT_FALSE(made[2]->IsCalcFailed());
        // Results keep three decimals.
        EXPECT_NEAR(made[2]->GetResultDistance(), centres, 1e-3);

        // The History pane saves the steps as a part-program tool, which its pane lists at once.
        const int toolsBefore = static_cast<int>(frame->m_wndPartProgram.GetTools().GetSize());
        ASSERT_TRUE(ClickButton(history.GetToolBar(), CGVLHistoryWnd::kSavePartProgramToolId));
        RunLoop(app, 50);
        EXPECT_TRUE(dialogs.WasShown<CGEProgramPropertyDlg>());
        EXPECT_EQ(frame->m_wndPartProgram.GetTools().GetSize(), toolsBefore + 1);
        const CGETool* tool = NewPartProgramTool(frame->m_wndPartProgram);
        ASSERT_NE(tool, nullptr) << "the new tool in the Part Program pane";
        partProgramId = tool->GetToolID();

        boxes.Answer({IDNO, IDNO, IDNO});
        frame->SendMessage(WM_CLOSE);
        QApplication::processEvents();
        app.ExitInstance();
    }

    // Started again: the tool is in its pane and, run, measures the holes and their distance again.
    {
        CGVLApp app;
        CGVLImageWnd* live = nullptr;
        CGVLMainFrameWnd* frame = Start(app, live);
        ASSERT_NE(frame, nullptr) << "the frame with the live picture";
        const CGETool* tool = NewPartProgramTool(frame->m_wndPartProgram);
        ASSERT_NE(tool, nullptr) << "the saved tool after the restart";
        EXPECT_EQ(tool->GetToolID(), partProgramId);
        EXPECT_TRUE(Measures().empty());
        ASSERT_TRUE(ClickTool(frame->m_wndPartProgram, partProgramId));
        // Each recorded probe stands on its hole again; Enter and numeric-pad 0 take its points.
        for (int step = 0; step < 2; ++step) {
            RunLoop(app, 50);
            EXPECT_EQ(GetGEInputObjectManager().GetObjectCount(1), 1) << "the probe of step " << step;
            QTest::keyClick(live, Qt::Key_Return);
            QTest::keyClick(live, Qt::Key_0, Qt::KeypadModifier);
        }
        ASSERT_TRUE(RunLoopUntil(
            app, [] { return Measures().size() >= 3; }, 20000))
            << "the replay measured " << Measures().size();
        const std::vector<CGEMeasureBase*> replayed = Measures();
        const LQPoint3D c0 = replayed[0]->GetResultCenterPoint(), c1 = replayed[1]->GetResultCenterPoint();
        EXPECT_NEAR(replayed[0]->GetResultRadius(), left.radius, 0.5);
        EXPECT_NEAR(replayed[1]->GetResultRadius(), right.radius, 0.5);
        EXPECT_NEAR(replayed[2]->GetResultDistance(), std::hypot(c1.X - c0.X, c1.Y - c0.Y), 1e-3);

        boxes.Answer({IDNO, IDNO, IDNO});
        frame->SendMessage(WM_CLOSE);
        QApplication::processEvents();
        app.ExitInstance();
    }
}

} // namespace
