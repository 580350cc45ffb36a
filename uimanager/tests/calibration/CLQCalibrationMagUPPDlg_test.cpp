/*
 * Runs the wizard that measures how many units one pixel is wide and stores the result in a lens.
 * A line or circle is drawn on the image, its real length is typed and added, and the lens is then
 * named or selected on a second page, or replaced directly when recalibrating. The wizard collects
 * lengths in a working calibration, and the tests check that the stored lenses change on Finish
 * but not on Cancel. Message boxes are recorded, so a refused step can be recognised by its text.
 */
#include <lquimanager/CLQCalibrationMagUPPDlg.h>

#include "CalibrationWizardTestSupport.h"

#include <lquimanager/CLQCalibrationManagerUI.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <mfcwnd/CComboBox.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Scene = lqtest::CalibrationScene;

class UPPWizard : public uimtest::WizardScene
{
protected:
    CLQCalibrationMagUPPDlg* Open(int action, LQCalibrationMethod method = LQCM_LINE,
                                  LQCalibrationCircleMethod circles = LQCCM_THREE_POINTS,
                                  std::initializer_list<const char*> lenses = {"x5"})
    {
        // The window with its camera and lenses has to exist before the wizard is started. A
        // wizard of another type gives nullptr, which the tests assert against.
        OpenWindow(method, circles, lenses);
        return dynamic_cast<CLQCalibrationMagUPPDlg*>(Wizard(action));
    }
    // Types the real length in the unit and presses Add.
    static void Add(CLQCalibrationMagUPPLengthPage& page, const char* length, LQCalibrationUnit unit)
    {
        // The enum value serves as the list index, so the order of the entries in the combo box
        // must match LQCalibrationUnit.
        if (auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(static_cast<int>(page.UnitId()))))
            combo->SetCurSel(unit);
        uimtest::Type(&page, static_cast<int>(page.LengthId()), length);
        uimtest::Click(&page, static_cast<int>(page.AddId()));
    }
    std::string Messages()
    {
        std::string text;
        for (const auto& box : m_boxes->boxes)
            text += box.text + "|";
        // Emptying the list makes each call report just the boxes shown since the call before; two
        // boxes a and b read "a|b|".
        m_boxes->boxes.clear();
        return text;
    }
    static CLQCalibration& Lens(const char* camera, const char* label)
    {
        // The label has to exist in the group, because the index found is used without a check.
        CLQCalibrationGroup& group = LQF_GetCalibrationManager().GetCalibrationGroup(camera);
        return group.GetCalibration(group.FindCalibrationIndex(label));
    }
    // A new lens "x10" of "Cam A" from the Assign page.
    void AssignNewLens(CLQCalibrationMagUPPDlg* w, const char* label)
    {
        uimtest::Click(w, LQ_ID_WIZNEXT);
        // A failed assertion leaves this helper but not the calling test, which would then carry
        // on with its own checks.
        ASSERT_EQ(w->GetActiveIndex(), 1);
        uimtest::Type(&w->GetAssignPage(), IDC_LQCAL_ASSIGN_NAME, label);
        uimtest::Click(w, LQ_ID_WIZFINISH);
    }
};

} // namespace

TEST_F(UPPWizard, ALineAcrossTheMicrometerCalibratesTheAxisItLiesAlong)
{
    // Ticks 100 um apart, four ticks spanned; the pixels 0.5 um wide, or 0.5 by 0.6 um.
    const struct
    {
        double uppX, uppY;
        // A single line sets both axes, the one across it following the one along it; a second
        // line at 90 degrees gives Y a value of its own.
        std::initializer_list<double> along; // degrees of the lines drawn, in turn
        double x, y;
    } cases[] = {
        {0.5, 0.5, {0}, 0.5, 0.5},  {0.5, 0.6, {0}, 0.5, 0.5}, // Y follows X
        {0.5, 0.6, {90}, 0.6, 0.6},                            // X follows Y
        {0.5, 0.5, {30}, 0.5, 0.5}, {0.5, 0.6, {0, 90}, 0.5, 0.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.uppX << " x " << c.uppY << ", first line at " << *c.along.begin());
        CLQCalibrationMagUPPDlg* w = Open(CLQCalibrationManagerDlg::LQCAL_ACTION_NEW_LENS);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->GetActiveIndex(), 0);
        Scene scene;
        scene.uppX = c.uppX;
        scene.uppY = c.uppY;
        for (double along : c.along) {
            // The line runs from tick 0 to tick 4, 400 um. At 0 degrees that is 800 pixels of 0.5
            // um, and 400 / 800 = 0.5; at 90 degrees it is 666.7 pixels of 0.6 um, and 400 / 666.7
            // = 0.6.
            const LQPointD origin(-150 * std::cos(along * 3.14159265358979 / 180), -80.0);
            DrawLine(scene.PixelOf(Scene::Tick(origin, 100, along, 0)),
                     scene.PixelOf(Scene::Tick(origin, 100, along, 4)));
            ASSERT_TRUE(w->GetLinePage().CheckTaken());
            Add(w->GetLinePage(), "400", LQCU_UM);
        }
        EXPECT_EQ(Messages(), "");
        // The drawn line went once the manager had left its report.
        EXPECT_EQ(m_objects.GetObjectCount(1), 0);
        AssignNewLens(w, "x10");
        const CLQCalibration& lens = Lens("Cam A", "x10");
        EXPECT_EQ(lens.GetCalUnit(), LQCU_UM);
        EXPECT_NEAR(lens.GetUPP().X, c.x, c.x * 1e-4);
        EXPECT_NEAR(lens.GetUPP().Y, c.y, c.y * 1e-4);
        Reset();
    }
}

TEST_F(UPPWizard, ADiscOfKnownDiameterByThreePointsAndByProfile)
{
    Scene scene;
    scene.uppX = scene.uppY = 0.5;
    const LQPointD centre(3.3, -2.1);
    const double diameter = 150;
    for (LQCalibrationCircleMethod method : {LQCCM_THREE_POINTS, LQCCM_PROFILE}) {
        SCOPED_TRACE(method);
        CLQCalibrationMagUPPDlg* w =
            Open(CLQCalibrationManagerDlg::LQCAL_ACTION_NEW_LENS, LQCM_CIRCLE, method);
        ASSERT_NE(w, nullptr);
        if (method == LQCCM_THREE_POINTS) {
            DrawCircle(scene, centre, diameter / 2);
        } else {
            Show(scene.Disc(centre, diameter));
            // 150 / 2 / 0.5 gives a nominal radius of 150 pixels, and -20 puts the start inside
            // the disc.
            DrawRing(scene.PixelOf(centre), diameter / 2 / scene.uppX, -20);
            // The fitted ellipse stays; the ring goes.
            ASSERT_EQ(m_objects.GetObjectCount(1), 1);
        }
        ASSERT_TRUE(w->GetCirclePage().CheckTaken());
        EXPECT_EQ(w->GetCirclePage().GetStarts().GetSize(), method == LQCCM_PROFILE ? 2 : 1);
        Add(w->GetCirclePage(), "150", LQCU_UM);
        AssignNewLens(w, "x10");
        EXPECT_EQ(Messages(), "");
        const CLQCalibration& lens = Lens("Cam A", "x10");
        // Both ways must reach the same scale: 150 um over a diameter of 300 pixels is 0.5.
        EXPECT_NEAR(lens.GetUPP().X, 0.5, 0.5e-4);
        EXPECT_NEAR(lens.GetUPP().Y, 0.5, 0.5e-4);
        Reset();
    }
}

TEST_F(UPPWizard, EachMissingStepIsNamedAndTheWizardStays)
{
    CLQCalibrationMagUPPDlg* w = Open(CLQCalibrationManagerDlg::LQCAL_ACTION_NEW_LENS);
    ASSERT_NE(w, nullptr);
    CLQCalibrationMagUPPLengthLinePage& page = w->GetLinePage();
    // The length typed here is valid, so the message shows that a missing object is refused for
    // its own sake.
    Add(page, "100", LQCU_UM);
    EXPECT_EQ(Messages(), "Create calibration object.|");
    DrawLine({100, 100}, {300, 100});
    // Empty text, text that is no number and zero are treated alike, since none of them gives a
    // usable length.
    for (const char* text : {"", "0", "abc", "0.0"}) {
        Add(page, text, LQCU_UM);
        EXPECT_EQ(Messages(), "Real length is not filled.|") << text;
    }
    // Next with no length stays.
    w->EnableNext(TRUE);
    // Next was switched on by hand above, so it is the page's own check that holds the wizard
    // back.
    uimtest::Click(w, LQ_ID_WIZNEXT);
    EXPECT_EQ(Messages(), "Length is not set.|");
    EXPECT_EQ(w->GetActiveIndex(), 0);
    Add(page, "100", LQCU_UM);
    EXPECT_TRUE(uimtest::IsEnabled(w, LQ_ID_WIZNEXT));
    uimtest::Click(w, LQ_ID_WIZNEXT);
    ASSERT_EQ(w->GetActiveIndex(), 1);
    CLQCalibrationMagUPPAssignPage& assign = w->GetAssignPage();
    // The camera is preselected; a new lens needs a name of its own.
    EXPECT_EQ(uimtest::ItemText(&assign, IDC_LQCAL_ASSIGN_NAME), "");
    EXPECT_FALSE(uimtest::IsEnabled(w, LQ_ID_WIZFINISH));
    // x5 already exists in the group. Typing it enables Finish, as the field is no longer empty;
    // the duplicate is noticed when Finish is pressed.
    uimtest::Type(&assign, IDC_LQCAL_ASSIGN_NAME, "x5");
    EXPECT_TRUE(uimtest::IsEnabled(w, LQ_ID_WIZFINISH));
    uimtest::Click(w, LQ_ID_WIZFINISH);
    EXPECT_EQ(Messages(), "Lens name is duplicated.|");
    EXPECT_NE(w->GetSafeHwnd(), nullptr);
    uimtest::Type(&assign, IDC_LQCAL_ASSIGN_NAME, "");
    // Finish is disabled while the name is empty, so the handler is called directly to reach its
    // own check.
    EXPECT_FALSE(assign.OnWizardFinish());
    EXPECT_EQ(Messages(), "Lens name is not filled.|");
    // Back starts the measurement anew.
    uimtest::Click(w, LQ_ID_WIZBACK);
    EXPECT_EQ(w->GetActiveIndex(), 0);
    EXPECT_TRUE(w->GetWorkingCalibration().GetCalLengthArray().empty());
    EXPECT_EQ(page.GetRowCount(), 0);
    EXPECT_FALSE(page.CheckTaken());
    // The stars mark the active camera and lens. The list is as it was at the start, so the
    // refused attempts stored no lens.
    EXPECT_EQ(Describe(), "*Cam A[*x5;]");
}

TEST_F(UPPWizard, LengthsKeepTheirUnitAndCountAsOftenAsAdded)
{
    CLQCalibrationMagUPPDlg* w = Open(CLQCalibrationManagerDlg::LQCAL_ACTION_NEW_LENS);
    ASSERT_NE(w, nullptr);
    CLQCalibrationMagUPPLengthLinePage& page = w->GetLinePage();
    // 400 pixels of 100 um and of 0.1 mm: one scale, in the unit of the last.
    DrawLine({100, 200}, {500, 200});
    // The line drawn above stays taken after Add, so it can be added again without drawing. 100 um
    // over 400 pixels is 0.25 um, and 0.1 mm over 400 pixels is 0.00025 mm, the same scale.
    Add(page, "100", LQCU_UM);
    Add(page, "0.1", LQCU_MM);
    EXPECT_EQ(page.GetRowCount(), 2);
    // This is a reference to the wizard's own calibration, so the checks below see lengths added
    // later.
    const CLQCalibration& working = w->GetWorkingCalibration();
    EXPECT_EQ(working.GetCalUnit(), LQCU_MM);
    EXPECT_NEAR(working.GetUPP().X, 0.00025, 1e-12);
    // Twice a line of 50 um and once one of 80 um, each 100 pixels: (50 + 50 + 80) / 300.
    uimtest::Click(&page, static_cast<int>(page.InitializeId()));
    DrawLine({100, 200}, {200, 200});
    Add(page, "50", LQCU_UM);
    Add(page, "50", LQCU_UM);
    DrawLine({100, 250}, {200, 250});
    Add(page, "80", LQCU_UM);
    // A repeated length counts again: merging the two 50s would give (50 + 80) / 200 = 0.65
    // instead of 0.6. The reset above matters too, as the two 400-pixel lengths would otherwise
    // still weigh in.
    EXPECT_NEAR(working.GetUPP().X, 0.6, 1e-12);
}

TEST_F(UPPWizard, RecalibratingAndSelectingReplaceTheLensAndTheBaseStaysTheBase)
{
    const struct
    {
        int action;
        const char* replaced;
        const char* expected;
    } cases[] = {
        // The active (and base) lens, moved to the end, keeps its label and loses its offset.
        {CLQCalibrationManagerDlg::LQCAL_ACTION_RECALIBRATE, "x5", "*Cam A[x10;x20;*x5;]"},
        {CLQCalibrationManagerDlg::LQCAL_ACTION_NEW_LENS, "x10", "*Cam A[x5;x20;*x10;]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replaced);
        OpenWindow(LQCM_LINE, LQCCM_THREE_POINTS, {"x5", "x10", "x20"});
        CLQCalibrationGroup& group = LQF_GetCalibrationManager().GetActiveCalibrationGroup();
        // The active lens must be set first, because the offset below is given to whichever lens
        // is active.
        group.SetActiveCalibration(group.FindCalibrationIndex(c.replaced));
        group.SetBaseCalibration(group.FindCalibrationIndex(c.replaced));
        group.GetActiveCalibration().SetOffset(LQPointD(0.01, 0.02));
        auto* w = dynamic_cast<CLQCalibrationMagUPPDlg*>(Wizard(c.action));
        ASSERT_NE(w, nullptr);
        // Recalibrating needs no Assign page, since the lens to replace is already known.
        EXPECT_EQ(w->GetPageCount(), c.action == CLQCalibrationManagerDlg::LQCAL_ACTION_RECALIBRATE ? 1 : 2);
        DrawLine({100, 200}, {300, 200});
        Add(w->GetLinePage(), "100", LQCU_UM);
        if (c.action == CLQCalibrationManagerDlg::LQCAL_ACTION_NEW_LENS) {
            uimtest::Click(w, LQ_ID_WIZNEXT);
            // Nothing is picked in the list before this click, so the replaced lens is the active
            // one, x10.
            uimtest::Click(&w->GetAssignPage(), IDC_LQCAL_ASSIGN_SELECT);
        }
        EXPECT_TRUE(uimtest::IsEnabled(w, LQ_ID_WIZFINISH));
        uimtest::Click(w, LQ_ID_WIZFINISH);
        EXPECT_EQ(Messages(), "");
        EXPECT_EQ(Describe(), c.expected);
        // The lens is looked up again by its label because replacing moves it to the end: x10 goes
        // from index 1 to index 2.
        CLQCalibration& lens = group.GetCalibration(group.FindCalibrationIndex(c.replaced));
        EXPECT_NEAR(lens.GetUPP().X, 0.5, 1e-12);
        // The lens began with the offset (0.01, 0.02); replacing it drops that offset along with
        // the old scale.
        EXPECT_EQ(lens.CheckOffset(), 0);
        // The base is kept as an index, so it has to follow the lens to its new place.
        EXPECT_EQ(group.GetBaseCalibrationIndex(), group.FindCalibrationIndex(c.replaced));
        Reset();
    }
}

TEST_F(UPPWizard, CancelLeavesTheStoreAndTheImageEmpty)
{
    CLQCalibrationMagUPPDlg* w = Open(CLQCalibrationManagerDlg::LQCAL_ACTION_NEW_LENS);
    ASSERT_NE(w, nullptr);
    DrawLine({100, 200}, {300, 200});
    Add(w->GetLinePage(), "100", LQCU_UM);
    // A length has been added by now, so Cancel has a finished measurement to throw away.
    uimtest::Click(w, IDCANCEL);
    EXPECT_EQ(Describe(), "*Cam A[*x5;]");
    EXPECT_EQ(m_objects.GetObjectCount(1), 0);
    // Drawing mode must be off again, or later clicks on the image would go on creating objects.
    EXPECT_EQ(LQF_GetCalibrationManagerUI().CheckCreateGObject(), 0);
}
