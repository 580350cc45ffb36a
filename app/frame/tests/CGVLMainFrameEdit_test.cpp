// The frame's edit, view and drawing commands: Delete, Delete All and Rename by the focused window, the
// live window's linked measures on Delete, zooms, full screen, reticles, arrow styles and the drawing modes.

#include <quendalframe/CGVLMainFrameWnd.h>

#include "FrameTestScene.h"

#include <quendalresults/CGVLResultBasicWnd.h>
#include <quendalresults/CGVLResultColumnManager.h>
#include <quendalresults/CGVLResultRescanWnd.h>
#include <quendalresults/CGVLResultStatisticWnd.h>
#include <quendalresults/CGVLResultUserWnd.h>

#include <quendalpanes/CGVLDiagramWnd.h>

#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalnavigator/CGVLFocusBoxManager.h>
#include <quendalimage/GVLZoomList.h>

#include <quendalsettings/CGVLConfig.h>

#include <gaugeengine/CGEMeasureObjectCircle.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lquimanager/CLQChartBasePropertyWnd.h>
#include <lquimanager/CLQDisplayUI.h>
#include <lquimanager/CLQPreferenceDialog.h>

#include <lquiex/CLQArrowStylePopup.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqdisplay/CLQChartObjectBase.h>
#include <lqdisplay/CLQChartObjectManager.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/CLQGraphicObjectPropertyPtrArray.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqui/LQUiControlComboBox.h>
#include <lqui/LQUiToolBar.h>

#include <lqappinfo/CLQAppInfo.h>

#include <lqbase/CLQRegistry.h>

#include <lqdata/CLQGUIDArray.h>
#include <lqdata/CLQImage.h>

#include <mfcwnd/CCmdUI.h>

#include <QApplication>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Turns the degrees in MeasuredCircle into radians for std::cos and std::sin.
constexpr double kPi = 3.14159265358979323846;

// A result window that answers yes to every test and records what it was asked to do.
template <class Base> class RecordingResults : public Base
{
public:
    // With every test answered yes, the enabled state of a command shows how the frame treats the
    // focused window and not what the window happens to contain.
    BOOL CanDelete() override { return TRUE; }
    BOOL CanDeleteAll() override { return TRUE; }
    BOOL CanRename() override { return TRUE; }
    // The overrides do not call the base class, so a command leaves a trace in calls and changes
    // no results.
    void DeleteSelected() override { calls.push_back("delete"); }
    void DeleteAll() override { calls.push_back("delete all"); }
    // Records the column and ignores the row, for example "edit 2" for column 2.
    void EditItem(int column, LQUiReportRow*) override { calls.push_back("edit " + std::to_string(column)); }
    std::vector<std::string> calls;
};

// Shares global state with the program code: annotation styles, the measure objects, calibrations
// and result columns. SetUp remembers or fills what the tests rely on, and TearDown undoes it so
// that one test cannot influence the next.
class EditCommands : public FrameTestScene
{
protected:
    void SetUp() override
    {
        FrameTestScene::SetUp();
        // A line style, as the program's stored annotation styles have.
        CGVLAnnotationPropertyManager& styles = CGVLConfig::AnnotationProperty;
        // A line style is added only to an empty list, and the flag records that. TearDown may
        // then call RemoveAll without losing styles that were there before.
        m_addedStyle = styles.GetProperties().GetSize() == 0;
        if (m_addedStyle)
            styles.GetProperties().Add(styles.CreateProperty(CLQGUID(LQGUID_GRAPHIC_LINE)));
        // Kept for two uses: TearDown restores it, and the arrow test compares against it to see
        // that nothing changed.
        m_defaultArrow = CGVLConfig::AnnotationProperty.GetDefaultArrowStyle();
        // The default columns have to be present for the tool column to be found by its GUID.
        GetGVLResultColumnManager().SetDefault();
    }
    // Also runs after a test stopped at a failed ASSERT, so it repeats clean-up that the tests do
    // at their own end. The base class comes last, after everything that still needs the scene.
    void TearDown() override
    {
        GetLQDisplayUI().DestroyChartPropertyWnd();
        if (CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd())
            live->SetVideoWindow(FALSE);
        // The zoom test points this member at a combo on its own stack. If that test ends early
        // the combo is already gone, and the frame must not reach for it while it is torn down.
        if (m_frame)
            m_frame->m_pZoomCombo = nullptr;
        CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
        // The selection is dropped before the objects themselves are deleted.
        measures.UnSelectObjects();
        measures.DeleteAllObjects();
        LQF_GetCalibrationManager().RemoveAll();
        CGVLConfig::AnnotationProperty.SetDefaultArrowStyle(m_defaultArrow);
        if (m_addedStyle)
            CGVLConfig::AnnotationProperty.RemoveAll();
        GetGVLResultColumnManager().GetColumns().clear();
        FrameTestScene::TearDown();
    }

    // The frame with result windows that record their calls.
    CGVLMainFrameWnd& MakeRecordingFrame()
    {
        m_frame = std::make_unique<CGVLMainFrameWnd>();
        delete m_frame->m_pResultUserWnd;
        delete m_frame->m_pResultBasicWnd;
        delete m_frame->m_pResultStatisticWnd;
        delete m_frame->m_pResultRescanWnd;
        // The second pointer keeps the recording type, because calls cannot be reached through the
        // frame's own member type.
        m_frame->m_pResultUserWnd = m_user = new RecordingResults<CGVLResultUserWnd>;
        m_frame->m_pResultBasicWnd = m_basic = new RecordingResults<CGVLResultBasicWnd>;
        m_frame->m_pResultStatisticWnd = m_statistic = new RecordingResults<CGVLResultStatisticWnd>;
        m_frame->m_pResultRescanWnd = m_rescan = new RecordingResults<CGVLResultRescanWnd>;
        EXPECT_TRUE(m_frame->LoadFrame(CGVLMainFrameWnd::kResourceId));
        return *m_frame;
    }
    // Returns null after a failure instead of stopping the test: ASSERT macros work only in
    // functions returning void, so the caller has to check the result. In the tests here the
    // window created last becomes the active one.
    CGVLImageWnd* ImageWindow(CGVLMainFrameWnd& frame, int width = 400, int height = 300)
    {
        CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(&frame, nullptr, nullptr);
        EXPECT_NE(child, nullptr);
        CGVLImageWnd* window = child ? child->GetContainer().GetActiveImageWnd() : nullptr;
        EXPECT_NE(window, nullptr);
        if (window) {
            CLQImage image;
            image.Create(LQCM_GRAY8, width, height, 1);
            window->SetImage(image);
        }
        return window;
    }
    // A line annotation (or one of the kind); then every annotation is selected.
    static CLQGraphicObjectBase* AddAnnotation(CGVLImageWnd& window, const GUID& kind = LQGUID_GRAPHIC_LINE)
    {
        CLQGraphicObjectManager* annotations = window.GetAnnotationManager();
        CLQGraphicObjectBase* object = annotations->CreateObject(CLQGUID(kind));
        EXPECT_NE(object, nullptr);
        if (!object)
            return nullptr;
        // The object needs its own id before it is added, since the selection below is made by id.
        CLQGUID id;
        id.Create();
        object->SetID(id);
        object->GetPointArray().Add(LQPointF(10, 10));
        object->GetPointArray().Add(LQPointF(60, 40));
        // From here on the manager has the object; the returned pointer is for looking at and must
        // not be deleted.
        annotations->AddObject(object);
        CLQGUIDArray ids;
        for (int i = 0; i < annotations->GetObjectCount(1); ++i)
            ids.Add(annotations->GetObject(i)->GetID());
        annotations->SelectObjects(ids);
        return object;
    }
    // Select mode entered afresh, so the annotations get the mouse (the current pair again leaves it).
    static void SelectMode(CGVLImageWnd& window)
    {
        if (window.GetKind() == CGVLImageWnd::kKindAnnotation &&
            window.GetMode() == CGVLImageWnd::kModeSelect)
            window.SetMode(CGVLImageWnd::kKindAnnotation, CGVLImageWnd::kModeSelect);
        window.SetMode(CGVLImageWnd::kKindAnnotation, CGVLImageWnd::kModeSelect);
    }
    // Makes the frame active before the focus moves, then processes pending events so that the
    // change has arrived when the caller goes on. A null window leaves the focus where it is.
    static void Focus(CGVLMainFrameWnd& frame, CWnd* window)
    {
        frame.activateWindow();
        QApplication::setActiveWindow(&frame);
        if (window)
            window->SetFocus();
        QCoreApplication::processEvents();
    }
    static UpdateResult Update(CGVLMainFrameWnd& frame, UINT id) { return RunUpdateHandler(frame, id); }
    // Sends the command straight to the handler without asking the update handler first, so a test
    // can also run a disabled command and check that it does nothing.
    static void Run(CGVLMainFrameWnd& frame, UINT id) { frame.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    // Returns void because of the ASSERT macros. A failure ends this helper, while the calling
    // test continues with the failure recorded.
    void SetSync(int value)
    {
        CLQRegistry registry;
        ASSERT_TRUE(registry.CreateKey(CLQRegistry::HKeyCurrentUser,
                                       LQF_GetGlobalAppInfo().GetRegistryTotalRootKey().GetString()));
        ASSERT_TRUE(registry.SetValue("ObjectSyncLive", value));
    }
    // A circle measured in the engine, 0.01 mm per pixel active, so image windows can take copies of it.
    static CLQGraphicObjectBase* MeasuredCircle()
    {
        CLQCalibration calibration;
        calibration.SetUPP(LQCU_MM, CLQUPP(0.01, 0.01));
        CLQCalibrationGroup group;
        group.Add(calibration, 1);
        // Clears the older groups, so the group added next is the only one.
        LQF_GetCalibrationManager().RemoveAll();
        LQF_GetCalibrationManager().AddGroup(group, 1);
        CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
        CLQGraphicObjectBase* shape = measures.CreateObject(CLQGUID(GEID_MEASURE_CIRCLE));
        auto* circle = dynamic_cast<CGEMeasureObjectCircle*>(shape);
        EXPECT_NE(circle, nullptr);
        if (!circle) {
            // Not yet handed to the manager, so it has to be deleted here.
            delete shape;
            return nullptr;
        }
        measures.AddObject(shape);
        // Three points 120 degrees apart on a radius of 0.3 about the origin. The first, at 10
        // degrees, is about (0.295, 0.052).
        for (double degrees : {10.0, 130.0, 250.0})
            circle->AddDevicePoint(
                LQPoint3D(0.3 * std::cos(degrees * kPi / 180), 0.3 * std::sin(degrees * kPi / 180), 0.0), -1);
        // Three points are enough to complete a circle, so it needs no further input.
        EXPECT_TRUE(circle->IsFinished());
        return shape;
    }
    // The bar takes ownership through the move and the returned pointer is borrowed. Without a
    // format bar the popup is freed on return and the result is null.
    CLQArrowStylePopup* AddArrowPopup(CGVLMainFrameWnd& frame, UINT id)
    {
        auto popup = std::make_unique<CLQArrowStylePopup>();
        popup->SetID(id);
        EXPECT_NE(frame.m_pFormatBar, nullptr);
        return frame.m_pFormatBar
                   ? static_cast<CLQArrowStylePopup*>(frame.m_pFormatBar->AddControl(std::move(popup)))
                   : nullptr;
    }

    // Borrowed from the frame and set by MakeRecordingFrame; they stay null in tests that use
    // MakeFrame.
    RecordingResults<CGVLResultUserWnd>* m_user = nullptr;
    RecordingResults<CGVLResultBasicWnd>* m_basic = nullptr;
    RecordingResults<CGVLResultStatisticWnd>* m_statistic = nullptr;
    RecordingResults<CGVLResultRescanWnd>* m_rescan = nullptr;
    LQArrowStyle m_defaultArrow = LQAS_DEFAULT;
    bool m_addedStyle = false;
};

// The table gives the expected enabled state of the three commands for each focused window.
// Statistic and rescan refuse Rename although their CanRename says yes, so the kind of window
// decides as well.
TEST_F(EditCommands, DeleteAndRenameGoToTheFocusedWindow)
{
    CGVLMainFrameWnd& frame = MakeRecordingFrame();
    CGVLImageWnd* image = ImageWindow(frame);
    ASSERT_NE(image, nullptr);
    SelectMode(*image);
    // Leaves a selected annotation on the image, so that Delete and Delete All have something to
    // work on there.
    AddAnnotation(*image);
    const int toolColumn = GetGVLResultColumnManager().GetColumnIndex(CLQGUID(kGVLColumnTool));
    ASSERT_GE(toolColumn, 0);
    struct
    {
        const char* name;
        CWnd* focus;
        // Id of the pane that holds the window; 0 means there is no pane to show.
        UINT pane;
        int deletes, deletesAll, renames;
    } const cases[] = {
        {"image", image, 0, 1, 1, 0},
        {"diagram", frame.m_pDiagramWnd, 136, 0, 0, 0},
        {"user", m_user, 137, 1, 1, 1},
        {"basic", m_basic, 138, 1, 1, 1},
        {"statistic", m_statistic, 139, 1, 1, 0},
        {"rescan", m_rescan, 145, 1, 1, 0},
        {"observer", &frame.m_wndObserver, 131, 0, 0, 0},
        {"none", nullptr, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        if (c.pane)
            frame.GetPaneManager().ShowPane(frame.GetPaneManager().FindPane(c.pane));
        if (!c.focus)
            frame.m_wndTabClient.SetFocus();
        Focus(frame, c.focus);
        if (c.focus) {
            // The focus may land on a child widget inside the window, so an ancestor of the focus
            // widget counts too. Fatal, as the checks below mean nothing with the focus elsewhere.
            ASSERT_TRUE(c.focus == QApplication::focusWidget() ||
                        c.focus->isAncestorOf(QApplication::focusWidget()))
                << c.name;
        }
        EXPECT_EQ(Update(frame, CGVLMainFrameWnd::kDeleteCommand).enabled, c.deletes) << c.name;
        EXPECT_EQ(Update(frame, CGVLMainFrameWnd::kDeleteAllCommand).enabled, c.deletesAll) << c.name;
        EXPECT_EQ(Update(frame, CGVLMainFrameWnd::kRenameCommand).enabled, c.renames) << c.name;
    }

    // Each command reaches only the focused result window; Rename edits the name or the tool column.
    Focus(frame, m_user);
    for (UINT id : {CGVLMainFrameWnd::kDeleteCommand, CGVLMainFrameWnd::kDeleteAllCommand,
                    CGVLMainFrameWnd::kRenameCommand})
        Run(frame, id);
    // The three commands arrive in the order they were run. For this window Rename edits column 2,
    // while the basic window below uses the tool column's index.
    EXPECT_EQ(m_user->calls, (std::vector<std::string>{"delete", "delete all", "edit 2"}));
    Focus(frame, m_basic);
    Run(frame, CGVLMainFrameWnd::kRenameCommand);
    EXPECT_EQ(m_basic->calls, (std::vector<std::string>{"edit " + std::to_string(toolColumn)}));
    Focus(frame, m_statistic);
    // Rename is disabled here but run all the same; it must leave no "edit" entry, so "delete" is
    // the only call.
    Run(frame, CGVLMainFrameWnd::kRenameCommand);
    Run(frame, CGVLMainFrameWnd::kDeleteCommand);
    EXPECT_EQ(m_statistic->calls, (std::vector<std::string>{"delete"}));
    EXPECT_TRUE(m_rescan->calls.empty());

    // The image's Delete All empties the annotations.
    Focus(frame, image);
    Run(frame, CGVLMainFrameWnd::kDeleteAllCommand);
    EXPECT_EQ(image->GetAnnotationManager()->GetObjectCount(1), 0);
}

TEST_F(EditCommands, ClipboardCommandsWorkOnTheActiveWindowsSelection)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    // Without an image window there is nothing to copy from or paste into.
    for (UINT id :
         {CGVLMainFrameWnd::kCopyCommand, CGVLMainFrameWnd::kCutCommand, CGVLMainFrameWnd::kPasteCommand})
        EXPECT_EQ(Update(frame, id).enabled, 0) << id;
    CGVLImageWnd* image = ImageWindow(frame);
    ASSERT_NE(image, nullptr);
    CLQGraphicObjectManager* annotations = image->GetAnnotationManager();
    SelectMode(*image);
    // Select mode alone is not enough; Copy also needs a selected annotation, which the next line
    // supplies.
    EXPECT_EQ(Update(frame, CGVLMainFrameWnd::kCopyCommand).enabled, 0);
    AddAnnotation(*image);
    EXPECT_EQ(Update(frame, CGVLMainFrameWnd::kCopyCommand).enabled, 1);
    EXPECT_EQ(Update(frame, CGVLMainFrameWnd::kCutCommand).enabled, 1);

    Run(frame, CGVLMainFrameWnd::kCopyCommand);
    EXPECT_EQ(Update(frame, CGVLMainFrameWnd::kPasteCommand).enabled, 1);
    Run(frame, CGVLMainFrameWnd::kPasteCommand);
    // The original line and its pasted copy.
    EXPECT_EQ(annotations->GetObjectCount(1), 2);
    // Selection mode only: in hand mode nothing is copied or cut.
    image->SetMode(CGVLImageWnd::kKindView, CGVLImageWnd::kModeHand);
    EXPECT_EQ(Update(frame, CGVLMainFrameWnd::kCutCommand).enabled, 0);
    // Run although disabled, to show that the command itself refuses: both annotations are still
    // there.
    Run(frame, CGVLMainFrameWnd::kCutCommand);
    EXPECT_EQ(annotations->GetObjectCount(1), 2);
}

// Runs the same deletion with the sync value missing, on and off. A missing value has to act like
// 1.
TEST_F(EditCommands, DeleteOnTheLiveWindowTakesTheLinkedMeasuresUnlessSyncIsOff)
{
    const struct
    {
        int sync; // -1: missing
        bool measureGoes;
    } cases[] = {{-1, true}, {1, true}, {0, false}};
    for (const auto& c : cases) {
        CGVLMainFrameWnd& frame = MakeFrame();
        if (c.sync >= 0)
            SetSync(c.sync);
        CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
        CLQGraphicObjectBase* measure = MeasuredCircle();
        ASSERT_NE(measure, nullptr);
        CGVLImageWnd* live = ImageWindow(frame);
        ASSERT_NE(live, nullptr);
        live->SetVideoWindow(TRUE);
        live->AttachInputManager();
        // Puts a copy of the measured circle on the window together with a link back to its
        // measure. The link count is read now because the delete is expected to bring it to zero.
        live->AddMeasureAnnotations(FALSE);
        const int links = live->GetLabelLinks().GetCount();
        CLQGraphicObjectManager* annotations = live->GetAnnotationManager();
        SelectMode(*live);
        // Selects the dimension and the circle's copy together, so a single Delete has to treat
        // the two differently.
        AddAnnotation(*live, LQGUID_DIM_LENGTH);
        const int objects = annotations->GetObjectCount(1);
        // At least the copy and the dimension; with fewer, the case could pass without testing the
        // link.
        ASSERT_GE(objects, 2);
        ASSERT_EQ(annotations->GetSelectedObjectCount(), objects);
        // Delete follows the focus, so the live window needs it before the command is checked or
        // run.
        Focus(frame, live);
        ASSERT_EQ(Update(frame, CGVLMainFrameWnd::kDeleteCommand).enabled, 1);

        Run(frame, CGVLMainFrameWnd::kDeleteCommand);
        if (c.measureGoes) {
            // The selected dimension stays; every other selected copy goes.
            ASSERT_EQ(annotations->GetObjectCount(1), 1);
            EXPECT_EQ(annotations->GetObject(0)->GetShape(), CLQGUID(LQGUID_DIM_LENGTH));
            ASSERT_EQ(links, 1);
            EXPECT_EQ(live->GetLabelLinks().GetCount(), 0);
            // Handed to the diagram's delete as the selection, or already gone.
            EXPECT_TRUE(measures.GetObjectCount(1) == 0 ||
                        (measures.GetSelectedObjectCount() == 1 && measures.GetSelectedObject(0) == measure))
                << c.sync;
        } else {
            // A plain delete of the selection.
            EXPECT_EQ(annotations->GetObjectCount(1), 0);
            // With sync off just the copy on the window is deleted; the measure itself remains and
            // does not become selected.
            EXPECT_EQ(measures.GetObjectCount(1), 1);
            EXPECT_EQ(measures.GetSelectedObjectCount(), 0);
        }
        // Every turn makes its own frame, live window and measure, so this turn's live state and
        // measures are removed before the next begins.
        live->SetVideoWindow(FALSE);
        measures.UnSelectObjects();
        measures.DeleteAllObjects();
    }
}

// The counterpart of the live case: the window shows a copy of the measure and the measure is even
// selected, yet Delete stays with the annotations.
TEST_F(EditCommands, DeleteOnAStillWindowNeverTouchesMeasures)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    CLQGraphicObjectBase* measure = MeasuredCircle();
    ASSERT_NE(measure, nullptr);
    CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
    CLQGUIDArray ids;
    ids.Add(measure->GetID());
    // Selected beforehand, so a delete that wrongly reached the measures would have a target. The
    // selection also has to survive unchanged.
    measures.SelectObjects(ids);
    CGVLImageWnd* still = ImageWindow(frame);
    ASSERT_NE(still, nullptr);
    still->AddMeasureAnnotations(FALSE);
    SelectMode(*still);
    AddAnnotation(*still);
    Focus(frame, still);
    Run(frame, CGVLMainFrameWnd::kDeleteCommand);
    // Both the copy of the circle and the added line were selected, so nothing remains on the
    // window.
    EXPECT_EQ(still->GetAnnotationManager()->GetObjectCount(1), 0);
    EXPECT_EQ(measures.GetObjectCount(1), 1);
    ASSERT_EQ(measures.GetSelectedObjectCount(), 1);
    EXPECT_EQ(measures.GetSelectedObject(0), measure);
}

// Each zoom command has to do two things: change the scale and put the focus box's handle back
// level at the right edge of the scaled image.
TEST_F(EditCommands, ZoomsFollowTheCombosPercentageAndPutTheFocusBoxBack)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    EXPECT_EQ(Update(frame, CGVLMainFrameWnd::kZoomInCommand).enabled, 0);
    CGVLImageWnd* live = ImageWindow(frame, 400, 300);
    ASSERT_NE(live, nullptr);
    live->SetVideoWindow(TRUE);
    ResetZoomList();
    LQUiControlComboBox combo;
    // The combo gets the zoom list's own texts, so "100%" can be selected as it would be on the
    // bar.
    for (int i = 0; i < GetZoomCount(); ++i)
        combo.AddString(GetZoomText(i));
    combo.SetCurSel(combo.FindStringExact("100%"));
    // A text that is not found gives a negative index, so this makes sure the combo really holds
    // "100%".
    ASSERT_GE(combo.GetCurSel(), 0);
    frame.m_pZoomCombo = &combo;
    // Starts away from 100%, so the drop to 1.0 proves that the command used the combo's
    // percentage.
    live->SetScale(2.5F);
    CGVLFocusBoxManager* focus = live->GetFocusBoxManager();
    ASSERT_NE(focus, nullptr);
    ASSERT_EQ(focus->GetObjectCount(1), 1);
    CLQGraphicObjectBase* box = focus->GetObject(0);
    // Turned off the level, then every zoom command puts the handle back at (W - 10, H / 2).
    const auto turn = [&] {
        // Moving the handle 5 left and 40 up tilts the axis. The check that follows makes sure of
        // it, since otherwise the later return to angle 0 would prove nothing.
        box->MoveOffset(LQPointF(-5.0F, -40.0F));
        ASSERT_NE(focus->GetAxisAngle(), 0.0);
    };
    const auto expectBack = [&] {
        // For the 400 by 300 image at scale 1.0 this is X = 400 - 10 = 390 and Y = 300 / 2 = 150,
        // the numbers checked directly below.
        EXPECT_FLOAT_EQ(box->GetPoint(0).X, 400.0F * live->GetScale() - 10.0F);
        EXPECT_FLOAT_EQ(box->GetPoint(0).Y, 300.0F * live->GetScale() * 0.5F);
        EXPECT_DOUBLE_EQ(focus->GetAxisAngle(), 0.0);
    };

    turn();
    Run(frame, CGVLMainFrameWnd::kSelectZoomCommand);
    EXPECT_FLOAT_EQ(live->GetScale(), 1.0F);
    EXPECT_FLOAT_EQ(box->GetPoint(0).X, 390.0F);
    EXPECT_FLOAT_EQ(box->GetPoint(0).Y, 150.0F);
    expectBack();

    turn();
    Run(frame, CGVLMainFrameWnd::kZoomInCommand);
    EXPECT_GT(live->GetScale(), 1.0F);
    expectBack();
    turn();
    // One step out would undo the earlier step in; the second brings the scale below 1.0.
    Run(frame, CGVLMainFrameWnd::kZoomOutCommand);
    Run(frame, CGVLMainFrameWnd::kZoomOutCommand);
    EXPECT_LT(live->GetScale(), 1.0F);
    expectBack();
    turn();
    Run(frame, CGVLMainFrameWnd::kZoomFitCommand);
    expectBack();

    // Lock 3 in use refuses the zooms.
    EXPECT_EQ(Update(frame, CGVLMainFrameWnd::kSelectZoomCommand).enabled, 1);
    Lock(3, 1);
    EXPECT_EQ(Update(frame, CGVLMainFrameWnd::kSelectZoomCommand).enabled, 0);
    EXPECT_EQ(Update(frame, CGVLMainFrameWnd::kZoomFitCommand).enabled, 0);
    // The combo is a local of this test, so the frame has to forget it before it goes out of
    // scope.
    frame.m_pZoomCombo = nullptr;
}

TEST_F(EditCommands, FullScreenWaitsForAnAcquisitionDevice)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    ASSERT_NE(ImageWindow(frame), nullptr);
    // States the precondition: an image window is open, so the missing device is what keeps the
    // command disabled.
    ASSERT_FALSE(LQF_GetAcquisitionManager().IsSelected());
    EXPECT_EQ(Update(frame, CGVLMainFrameWnd::kFullScreenCommand).enabled, 0);
}

TEST_F(EditCommands, ShowChartTogglesEveryWindowOnItsOwn)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    CGVLImageWnd* first = ImageWindow(frame);
    CGVLImageWnd* second = ImageWindow(frame);
    ASSERT_TRUE(first && second);
    first->CreateReticleManager();
    second->CreateReticleManager();
    // Opposite states on purpose. A command that copied the active window's state to the others
    // would leave both alike; a toggle for each window turns (1, 0) into (0, 1).
    first->GetReticleManager()->SetShow(1);
    second->GetReticleManager()->SetShow(0);
    // The update state is taken from the active window, so the hidden reticles of the second one
    // explain the cleared check mark.
    ASSERT_EQ(GetActiveImageWnd(), second);
    const UpdateResult hidden = Update(frame, CGVLMainFrameWnd::kChartShowCommand);
    EXPECT_EQ(hidden.enabled, 1);
    EXPECT_EQ(hidden.checked, 0);

    Run(frame, CGVLMainFrameWnd::kChartShowCommand);
    EXPECT_FALSE(first->GetReticleManager()->IsShow());
    EXPECT_TRUE(second->GetReticleManager()->IsShow());

    // Shown reticles: checked while a reticle style is shown, else nothing to show and disabled.
    CLQGraphicObjectPropertyPtrArray& styles = LQF_GetChartObjectPropertyManager()->GetChartProperties();
    ASSERT_GT(styles.GetSize(), 1);
    // The styles are shared by the whole program, so their show flags are saved here and put back
    // before the test goes on.
    std::vector<int> shown;
    for (INT_PTR i = 0; i < styles.GetSize(); ++i) {
        shown.push_back(styles[i]->IsShow());
        styles[i]->SetShow(0);
    }
    const UpdateResult none = Update(frame, CGVLMainFrameWnd::kChartShowCommand);
    EXPECT_EQ(none.enabled, 0);
    EXPECT_EQ(none.checked, 0);
    // One shown style among the hidden ones is enough to enable and check the command again.
    styles[1]->SetShow(1);
    const UpdateResult one = Update(frame, CGVLMainFrameWnd::kChartShowCommand);
    EXPECT_EQ(one.enabled, 1);
    EXPECT_EQ(one.checked, 1);
    for (INT_PTR i = 0; i < styles.GetSize(); ++i)
        styles[i]->SetShow(shown[static_cast<size_t>(i)]);

    // The second toggle brings both windows back to where they started, (1, 0).
    Run(frame, CGVLMainFrameWnd::kChartShowCommand);
    EXPECT_TRUE(first->GetReticleManager()->IsShow());
    EXPECT_FALSE(second->GetReticleManager()->IsShow());
}

TEST_F(EditCommands, TheChartRelaysCreateRefreshAndDeleteTheActiveWindowsReticle)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    CGVLImageWnd* image = ImageWindow(frame);
    ASSERT_NE(image, nullptr);
    image->CreateReticleManager();
    CLQChartObjectManager* reticles = image->GetReticleManager();
    CLQGUID kind(LQGUID_CHART_GRID);
    // Removes a grid that may be there already, so the one found later must come from the create
    // message.
    reticles->DeleteChartObject(kind);
    ASSERT_EQ(reticles->FindChartObject(kind), nullptr);
    // The message carries the address of the GUID, so kind has to stay alive through every
    // SendMessage below.
    const auto kindParam = reinterpret_cast<WPARAM>(&kind);

    CLQGUID none;
    // An empty GUID and a null pointer are both accepted quietly. The answer is 0 for a real kind
    // as well, so success shows in FindChartObject and not in the return value.
    EXPECT_EQ(frame.SendMessage(CGVLMainFrameWnd::kChartCreateMessage, reinterpret_cast<WPARAM>(&none), 0),
              0);
    EXPECT_EQ(frame.SendMessage(CGVLMainFrameWnd::kChartCreateMessage, 0, 0), 0);
    EXPECT_EQ(frame.SendMessage(CGVLMainFrameWnd::kChartCreateMessage, kindParam, 0), 0);
    CLQChartObjectBase* chart = reticles->FindChartObject(kind);
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->GetObjectProperty()->IsShow());
    // A second create keeps the one reticle of the kind.
    frame.SendMessage(CGVLMainFrameWnd::kChartCreateMessage, kindParam, 0);
    // The same pointer as before: the existing reticle was neither replaced nor rebuilt.
    EXPECT_EQ(reticles->FindChartObject(kind), chart);
    EXPECT_EQ(frame.SendMessage(CGVLMainFrameWnd::kChartRefreshMessage, kindParam, 0), 0);
    EXPECT_EQ(frame.SendMessage(CGVLMainFrameWnd::kChartDeleteMessage, kindParam, 0), 0);
    EXPECT_EQ(reticles->FindChartObject(kind), nullptr);
}

// The create and delete messages may name a property page in LPARAM. The page then works on the
// reticle's own style, but only if it really belongs to the open chart window.
TEST_F(EditCommands, TheChartRelaysHandTheReticlesStyleToTheirLivePageOnly)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    CGVLImageWnd* image = ImageWindow(frame);
    ASSERT_NE(image, nullptr);
    image->CreateReticleManager();
    CLQChartObjectManager* reticles = image->GetReticleManager();
    CLQGUID kind(LQGUID_CHART_GRID);
    reticles->DeleteChartObject(kind);
    // Opens the property window whose pages are searched below; it has to exist before any page
    // can be passed along.
    Run(frame, CGVLMainFrameWnd::kChartPropertyCommand);
    CLQPreferenceDialog* window = GetLQDisplayUI().GetChartPropertyWnd();
    ASSERT_NE(window, nullptr);
    CLQChartBasePropertyWnd* page = nullptr;
    // Stops at the first chart page whose default style is of the grid kind. Pages of another type
    // or without a default style are passed over.
    for (int i = 0; i < window->GetPageCount() && !page; ++i)
        if (auto* chartPage = dynamic_cast<CLQChartBasePropertyWnd*>(window->GetPage(i));
            chartPage && chartPage->GetDefaultProperty() && chartPage->GetDefaultProperty()->GetID() == kind)
            page = chartPage;
    ASSERT_NE(page, nullptr);
    const auto kindParam = reinterpret_cast<WPARAM>(&page->GetDefaultIDCopy());

    frame.SendMessage(CGVLMainFrameWnd::kChartCreateMessage, kindParam, reinterpret_cast<LPARAM>(page));
    CLQChartObjectBase* chart = reticles->FindChartObject(kind);
    ASSERT_NE(chart, nullptr);
    // The same object and not a copy, so what the page changes is the style of the reticle itself.
    EXPECT_EQ(page->GetLocalProperty(), chart->GetObjectProperty());
    frame.SendMessage(CGVLMainFrameWnd::kChartDeleteMessage, kindParam, reinterpret_cast<LPARAM>(page));
    // The page has to let go of the style when the reticle is deleted, or it would keep a pointer
    // to a style that went with it.
    EXPECT_EQ(page->GetLocalProperty(), nullptr);
    EXPECT_EQ(reticles->FindChartObject(kind), nullptr);

    // Something that is no page of the window is left alone.
    int notAPage = 0;
    frame.SendMessage(CGVLMainFrameWnd::kChartCreateMessage, kindParam, reinterpret_cast<LPARAM>(&notAPage));
    EXPECT_NE(reticles->FindChartObject(kind), nullptr);
    EXPECT_EQ(notAPage, 0);
}

TEST_F(EditCommands, AnEndArrowStyleKeepsTheBeginPopupsStyle)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    // Without the popups nothing happens: the bar's own go first.
    ASSERT_NE(frame.m_pFormatBar, nullptr);
    // Walks backwards, since removing a control moves the later ones down and a forward loop would
    // skip some.
    for (int i = frame.m_pFormatBar->GetControlCount() - 1; i >= 0; --i)
        if (dynamic_cast<CLQArrowStylePopup*>(frame.m_pFormatBar->GetControl(i)))
            frame.m_pFormatBar->RemoveControl(i);
    // With no popup on the bar to take the style, the default arrow style keeps the value saved in
    // SetUp.
    Run(frame, CGVLMainFrameWnd::kFirstEndArrowCommand + 1);
    EXPECT_EQ(CGVLConfig::AnnotationProperty.GetDefaultArrowStyle(), m_defaultArrow);

    CLQArrowStylePopup* begin = AddArrowPopup(frame, CGVLMainFrameWnd::kBeginArrowPopup);
    CLQArrowStylePopup* end = AddArrowPopup(frame, CGVLMainFrameWnd::kEndArrowPopup);
    ASSERT_TRUE(begin && end);
    // Nothing selected: the styles become the default.
    Run(frame, CGVLMainFrameWnd::kFirstBeginArrowCommand + 2);
    Run(frame, CGVLMainFrameWnd::kFirstEndArrowCommand + 4);
    // The end command ran second and left the begin popup's style alone, so the default is the OR
    // of the two popups' styles.
    EXPECT_EQ(begin->GetArrowStyle(), LQAS_START_ARROW_NF);
    EXPECT_EQ(end->GetArrowStyle(), LQAS_END_ROUND);
    EXPECT_EQ(CGVLConfig::AnnotationProperty.GetDefaultArrowStyle(), LQAS_START_ARROW_NF | LQAS_END_ROUND);

    // A selected line takes them.
    CGVLImageWnd* image = ImageWindow(frame);
    ASSERT_NE(image, nullptr);
    SelectMode(*image);
    AddAnnotation(*image);
    // Changes the end alone. The line's style still gets its begin part from the begin popup,
    // which was set before the line existed.
    Run(frame, CGVLMainFrameWnd::kFirstEndArrowCommand + 1);
    LQArrowStyle applied = LQAS_DEFAULT;
    ASSERT_TRUE(image->GetSelectionArrowStyle(&applied));
    EXPECT_EQ(applied, LQAS_START_ARROW_NF | LQAS_END_ARROW);
    // With a line selected the style goes to the line, and the default keeps the round end from
    // the earlier command.
    EXPECT_EQ(CGVLConfig::AnnotationProperty.GetDefaultArrowStyle(), LQAS_START_ARROW_NF | LQAS_END_ROUND);
}

// Follows one window through its modes. The frame remembers the last drawn kind in
// m_guidAnnotationKind, and the commands either use that kind, keep it or clear it.
TEST_F(EditCommands, DrawingModesArmRestartAndLeave)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    CGVLImageWnd* image = ImageWindow(frame);
    ASSERT_NE(image, nullptr);
    CLQGraphicObjectManager* annotations = image->GetAnnotationManager();

    // Hand Tool twice: in and out of hand mode.
    Run(frame, CGVLMainFrameWnd::kHandToolCommand);
    EXPECT_EQ(image->GetMode(), CGVLImageWnd::kModeHand);
    EXPECT_EQ(Update(frame, CGVLMainFrameWnd::kHandToolCommand).checked, 1);
    Run(frame, CGVLMainFrameWnd::kHandToolCommand);
    EXPECT_EQ(image->GetMode(), CGVLImageWnd::kModeNone);

    // A circle; once it is done, annotation mode draws the next one.
    Run(frame, CGVLMainFrameWnd::kFirstShapeCommand + 3);
    EXPECT_EQ(image->GetKind(), CGVLImageWnd::kKindAnnotation);
    EXPECT_EQ(image->GetMode(), CGVLImageWnd::kModeCreate);
    EXPECT_EQ(annotations->GetCreatingGraphicObjectShape(), CLQGUID(LQGUID_GRAPHIC_CIRCLE));
    EXPECT_TRUE(frame.IsAnnotationLayerActive());
    // Ends the drawing without leaving create mode, the same position as after a finished circle,
    // so annotation mode has to start the next one.
    annotations->CancelCreatingObject();
    Run(frame, CGVLMainFrameWnd::kAnnotationModeCommand);
    EXPECT_EQ(annotations->GetCreatingGraphicObjectShape(), CLQGUID(LQGUID_GRAPHIC_CIRCLE));
    EXPECT_EQ(Update(frame, CGVLMainFrameWnd::kAnnotationModeCommand).checked, 1);

    // Select keeps the kind; Select in select mode forgets it and leaves select mode.
    Run(frame, CGVLMainFrameWnd::kSelectCommand);
    EXPECT_EQ(image->GetMode(), CGVLImageWnd::kModeSelect);
    // The first Select changes the mode but keeps the circle in memory.
    EXPECT_EQ(frame.m_guidAnnotationKind, CLQGUID(LQGUID_GRAPHIC_CIRCLE));
    EXPECT_EQ(Update(frame, CGVLMainFrameWnd::kSelectCommand).checked, 1);
    Run(frame, CGVLMainFrameWnd::kSelectCommand);
    EXPECT_TRUE(frame.m_guidAnnotationKind.IsEmpty());
    EXPECT_EQ(image->GetMode(), CGVLImageWnd::kModeNone);

    // Outside create mode annotation mode selects.
    Run(frame, CGVLMainFrameWnd::kHandToolCommand);
    Run(frame, CGVLMainFrameWnd::kAnnotationModeCommand);
    EXPECT_EQ(image->GetKind(), CGVLImageWnd::kKindAnnotation);
    EXPECT_EQ(image->GetMode(), CGVLImageWnd::kModeSelect);
}

// The two commands exclude each other: flattening needs a still window with annotations, input
// mode needs the live one.
TEST_F(EditCommands, InputModeIsForTheLiveWindowAndFlattenForStillOnes)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    EXPECT_EQ(Update(frame, CGVLMainFrameWnd::kFlattenCommand).enabled, 0);
    CGVLImageWnd* image = ImageWindow(frame);
    ASSERT_NE(image, nullptr);
    // A still window without annotations has nothing to flatten.
    EXPECT_EQ(Update(frame, CGVLMainFrameWnd::kFlattenCommand).enabled, 0);
    AddAnnotation(*image);
    EXPECT_EQ(Update(frame, CGVLMainFrameWnd::kFlattenCommand).enabled, 1);
    EXPECT_EQ(Update(frame, CGVLMainFrameWnd::kInputModeCommand).enabled, 0);

    // From here the window counts as live, and its annotation no longer enables Flatten.
    image->SetVideoWindow(TRUE);
    image->AttachInputManager();
    EXPECT_EQ(Update(frame, CGVLMainFrameWnd::kFlattenCommand).enabled, 0);
    const UpdateResult input = Update(frame, CGVLMainFrameWnd::kInputModeCommand);
    EXPECT_EQ(input.enabled, 1);
    EXPECT_EQ(input.checked, 1);
    Run(frame, CGVLMainFrameWnd::kInputModeCommand);
    EXPECT_EQ(image->GetKind(), CGVLImageWnd::kKindInput);
    EXPECT_EQ(image->GetMode(), CGVLImageWnd::kModeCreate);
    // Turned back into a still window, because Flatten was refused while it was live.
    image->SetVideoWindow(FALSE);
    image->DetachInputManager();

    // Flatten burns the annotations into the still image.
    Run(frame, CGVLMainFrameWnd::kFlattenCommand);
    EXPECT_EQ(image->GetAnnotationManager()->GetObjectCount(1), 0);
}

// Opening the chart properties moves the window from the annotations to the reticles;
// RestoreLayerMode has to bring back the drawing that was interrupted.
TEST_F(EditCommands, ChartPropertyHandsOverTheReticleStylesOnceAndRestoreLayerModeReturns)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    CGVLImageWnd* image = ImageWindow(frame);
    ASSERT_NE(image, nullptr);
    image->CreateReticleManager();
    // Offset 1 is the line. It becomes the remembered kind that the end of the test expects again.
    Run(frame, CGVLMainFrameWnd::kFirstShapeCommand + 1);
    Run(frame, CGVLMainFrameWnd::kChartPropertyCommand);
    EXPECT_EQ(image->GetKind(), CGVLImageWnd::kKindReticle);
    EXPECT_EQ(image->GetMode(), CGVLImageWnd::kModeSelect);
    // The annotations are hidden while the reticles are being edited, so the annotation layer no
    // longer counts as active.
    EXPECT_FALSE(image->GetAnnotationManager()->IsShow());
    EXPECT_TRUE(image->IsChartPropertyCollected());
    EXPECT_NE(GetLQDisplayUI().GetChartPropertyWnd(), nullptr);
    EXPECT_FALSE(frame.IsAnnotationLayerActive());

    // Back on the annotations, drawing the remembered line again.
    frame.RestoreLayerMode();
    EXPECT_TRUE(frame.IsAnnotationLayerActive());
    EXPECT_EQ(image->GetAnnotationManager()->GetCreatingGraphicObjectShape(), CLQGUID(LQGUID_GRAPHIC_LINE));
}

} // namespace
