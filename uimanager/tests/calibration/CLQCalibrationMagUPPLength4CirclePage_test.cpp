/*
 * Drives the four-circle calibration page through simulated stage travel and checks the scale,
 * skew, step order and error messages that come out. The fixture opens the wizard, then each mark
 * moves the device and the drawn scene together, circles the same feature again and lets the UI
 * timer run until the page reacts. Circles are taken in the order LEFT, RIGHT, TOP, BOTTOM, and
 * the page compares the pixel distance within a pair with the distance the device travelled. The
 * clock is advanced by hand, so the 50 ms delay is exact. The last test checks the angle
 * calculation alone, without a window.
 */
#include <lquimanager/CLQCalibrationMagUPPLength4CirclePage.h>

#include <lquimanager/CLQCalibrationMUL4CInfoDlg.h>
#include <lquimanager/CLQCalibrationMagUPPDlg.h>
#include <lquimanager/CLQCalibrationManagerUI.h>

#include "CalibrationWizardTestSupport.h"

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <mfcwnd/WindowFunctions.h>

#include <testsupport/CalibrationDevices.h>

#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Scene = lqtest::CalibrationScene;
using Page = CLQCalibrationMagUPPLength4CirclePage;
constexpr double kPi = std::numbers::pi;

class FourCircles : public uimtest::WizardScene
{
protected:
    // Returns null when the wizard that opens is of another type, so a test has to assert the page
    // before it uses it. The stage is set up before the wizard starts.
    Page* Open(LQCalibrationCircleMethod circles = LQCCM_THREE_POINTS, int action = 2)
    {
        OpenWindow(LQCM_FOUR_CIRCLES, circles, {"x5"}, LQCS_STAGE);
        Stage();
        m_wizard = dynamic_cast<CLQCalibrationMagUPPDlg*>(Wizard(action));
        return m_wizard ? &m_wizard->GetFourCirclePage() : nullptr;
    }
    // The feature brought into view by the stage, then circled; the guidance that follows answered.
    void Mark(Page& page, Scene& scene, LQPointD stage, int answer = IDOK)
    {
        // The scene decides where the feature is drawn and the device reports the travel, so both
        // get the same position. If one were left behind, pixels and lengths would no longer
        // describe the same movement.
        scene.stage = stage;
        MoveStage(stage);
        if (LQF_GetCalibrationManager().GetCircleMethod() == LQCCM_PROFILE) {
            Show(scene.Disc(m_feature, 0.06));
            DrawRing(scene.PixelOf(m_feature), 0.03 / scene.uppX, -8);
        } else {
            // The size is 60 pixels turned into a length: 0.12 at 0.002 per pixel, 30 at 0.5 per
            // pixel. The circle therefore looks equally large at every scale the tests use.
            DrawCircle(scene, m_feature, 60 * scene.uppX);
        }
        Guide(page, answer);
    }
    // 50 ms of the UI clock, then the timer's step; a guidance dialog is answered.
    void Guide(Page& page, int answer = IDOK)
    {
        // Reset before the early return, so -1 afterwards means that this mark brought up no
        // guidance, and a step from an earlier mark can't be mistaken for a new one.
        m_guided = -1;
        if (!page.CheckTimer())
            return;
        // Only a guidance that shows is answered: the computation or a message may come instead.
        QTimer::singleShot(0, [this, answer] {
            // The shot is queued before the timer step because a modal guidance blocks inside
            // OnTimer; the answer has to come from within its own event loop.
            auto* guide = dynamic_cast<CLQCalibrationMUL4CInfoDlg*>(uimtest::ModalDialog());
            if (!guide)
                return;
            m_guided = guide->GetStep();
            m_guideText = GetWindowTextString(*guide->GetDlgItem(static_cast<int>(IDC_LQCAL_MUL4C_TEXT)));
            m_guidePicture = guide->GetPicture().GetKind();
            m_guideOverWizard = m_wizard && guide->frameGeometry().intersects(m_wizard->frameGeometry());
            uimtest::Click(guide, answer);
        });
        // The delay is split into 20 ms and 30 ms: at 20 ms the timer must still be pending, and
        // the second part reaches 50 ms exactly.
        m_clock.Advance(20);
        page.OnTimer(LQCAL_4C_TIMER);
        EXPECT_TRUE(page.CheckTimer()) << "before 50 ms";
        m_clock.Advance(30);
        page.OnTimer(LQCAL_4C_TIMER);
        Settle();
    }
    // Joins the recorded box texts, each ended by a bar, and empties the recorder. A comparison
    // therefore covers both the number of boxes and their wording since the previous call.
    std::string Messages()
    {
        std::string text;
        for (const auto& box : m_boxes->boxes)
            text += box.text + "|";
        m_boxes->boxes.clear();
        return text;
    }

    uimtest::ManualClock m_clock;
    CLQCalibrationMagUPPDlg* m_wizard = nullptr;
    LQPointD m_feature{1.234, -0.456};
    int m_guided = -1;
    std::string m_guideText;
    int m_guidePicture = 0;
    // Starts as true, so a test that expects false passes only after a guidance was really seen
    // and its frame compared with the wizard's.
    bool m_guideOverWizard = true;
};

} // namespace

// Runs the whole path from the first circle to the stored lens. At 0.002 mm per pixel the 1 mm of
// travel is 500 pixels, which fits the 800 by 700 picture in both directions with room for the
// circle.
TEST_F(FourCircles, OneMillimetreOfTravelGivesTheScaleAndTheSkew)
{
    // The angles cover none, a small one, a negative one and a large one; 30 degrees, about 0.5236
    // rad, is repeated with the profile method so that both ways of finding a circle must agree.
    const struct
    {
        double degrees;
        LQCalibrationCircleMethod circles;
    } cases[] = {{0, LQCCM_THREE_POINTS},
                 {0.5, LQCCM_THREE_POINTS},
                 {-3, LQCCM_THREE_POINTS},
                 {30, LQCCM_THREE_POINTS},
                 {30, LQCCM_PROFILE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees, circle method " << c.circles);
        Page* page = Open(c.circles);
        ASSERT_NE(page, nullptr);
        Scene scene;
        scene.width = 800;
        scene.height = 700;
        scene.uppX = scene.uppY = 0.002; // mm
        scene.degrees = c.degrees;
        const LQPointD f = m_feature;
        // LEFT, RIGHT, TOP, BOTTOM: the stage 0.5 mm beside the feature, so the travel is 1 mm.
        const LQPointD stages[4] = {{f.X + 0.5, f.Y}, {f.X - 0.5, f.Y}, {f.X, f.Y - 0.5}, {f.X, f.Y + 0.5}};
        for (int step = 0; step < 4; ++step) {
            EXPECT_EQ(page->GetStep(), step);
            Mark(*page, scene, stages[step]);
            EXPECT_EQ(page->CheckAcquired(step), 1);
            if (step < 3) {
                // After LEFT (0) the guidance is for step 1 and shows picture 3; after TOP (2) it
                // is for step 3 and shows picture 5.
                EXPECT_EQ(m_guided, step + 1) << "the guidance for the next position";
                EXPECT_EQ(m_guidePicture, step + 3);
            }
        }
        EXPECT_EQ(m_guided, -1) << "all four: computed, no guidance";
        EXPECT_EQ(Messages(), "");
        EXPECT_EQ(page->GetRowCount(), 2);
        ASSERT_TRUE(page->CheckSkew());
        EXPECT_NEAR(page->GetSkew(), c.degrees * kPi / 180, 1e-4);
        // Only Finish sets the skew on the camera.
        EXPECT_EQ(LQF_GetCalibrationManager().GetActiveCalibrationGroup().GetOrientationRAD(), 0.0);
        // Next has to come before the name is typed, since the lens is named on the assign page,
        // and Finish is what stores the lens and the camera's orientation.
        uimtest::Click(m_wizard, LQ_ID_WIZNEXT);
        uimtest::Type(&m_wizard->GetAssignPage(), IDC_LQCAL_ASSIGN_NAME, "x10");
        uimtest::Click(m_wizard, LQ_ID_WIZFINISH);
        CLQCalibrationGroup& group = LQF_GetCalibrationManager().GetCalibrationGroup("Cam A");
        const CLQCalibration& lens = group.GetCalibration(group.FindCalibrationIndex("x10"));
        EXPECT_EQ(lens.GetCalUnit(), LQCU_MM);
        // The tolerance is relative, one part in ten thousand: 0.0000002 mm per pixel here.
        EXPECT_NEAR(lens.GetUPP().X, 0.002, 0.002e-4);
        EXPECT_NEAR(lens.GetUPP().Y, 0.002, 0.002e-4);
        EXPECT_NEAR(group.GetOrientationRAD(), c.degrees * kPi / 180, 1e-4);
        EXPECT_NEAR(lens.GetOrientationRAD(), c.degrees * kPi / 180, 1e-4);
        Reset();
    }
}

// Repeats the measurement with the table of a hardness tester, set up by hand because Open() is
// tied to the stage.
TEST_F(FourCircles, TheHardnessTestersTableServesAsWell)
{
    // Its table reports in micrometres: the lengths come in that unit.
    OpenWindow(LQCM_FOUR_CIRCLES, LQCCM_THREE_POINTS, {"x5"}, LQCS_HARDNESS);
    ASSERT_NE(HardnessTester(LQCU_UM), nullptr);
    m_wizard =
        dynamic_cast<CLQCalibrationMagUPPDlg*>(Wizard(CLQCalibrationManagerDlg::LQCAL_ACTION_NEW_LENS));
    ASSERT_NE(m_wizard, nullptr);
    Page& page = m_wizard->GetFourCirclePage();
    EXPECT_EQ(LQF_GetCalibrationManagerUI().GetDeviceUnit(), LQCU_UM);
    Scene scene;
    scene.uppX = scene.uppY = 0.5; // um
    m_feature = LQPointD(1000, 2000);
    const LQPointD f = m_feature;
    // The travel is 200 um across and 160 um down, so 400 and 320 pixels at 0.5 um per pixel.
    // Unequal pairs show that each axis is divided by its own distance.
    const LQPointD stages[4] = {{f.X + 100, f.Y}, {f.X - 100, f.Y}, {f.X, f.Y - 80}, {f.X, f.Y + 80}};
    for (const LQPointD& stage : stages)
        Mark(page, scene, stage);
    EXPECT_EQ(Messages(), "");
    const CLQCalibration& working = m_wizard->GetWorkingCalibration();
    EXPECT_EQ(working.GetCalUnit(), LQCU_UM);
    EXPECT_NEAR(working.GetUPP().X, 0.5, 0.5e-4);
    EXPECT_NEAR(working.GetUPP().Y, 0.5, 0.5e-4);
    EXPECT_NEAR(page.GetSkew(), 0.0, 1e-4);
}

TEST_F(FourCircles, ZeroDistancesAskForThePairAgain)
{
    Page* page = Open();
    ASSERT_NE(page, nullptr);
    Scene scene;
    scene.uppX = scene.uppY = 0.002;
    const LQPointD f = m_feature;
    // LEFT and RIGHT without travel: told at the step to TOP, both cleared, LEFT current.
    Mark(*page, scene, {f.X + 0.2, f.Y});
    Mark(*page, scene, {f.X + 0.2, f.Y});
    EXPECT_EQ(Messages(), "Horizontal length is zero! Please reset LEFT and RIGHT circles.|");
    EXPECT_EQ(page->GetStep(), Page::LQ4C_LEFT);
    // A sum of 0 means that neither circle of the pair is held any more.
    EXPECT_EQ(page->CheckAcquired(Page::LQ4C_LEFT) + page->CheckAcquired(Page::LQ4C_RIGHT), 0);
    // Now with travel, and TOP and BOTTOM without it.
    Mark(*page, scene, {f.X + 0.2, f.Y});
    Mark(*page, scene, {f.X - 0.2, f.Y});
    Mark(*page, scene, {f.X, f.Y - 0.1});
    Mark(*page, scene, {f.X, f.Y - 0.1});
    EXPECT_EQ(Messages(), "Vertical length is zero! Please reset TOP and BOTTOM circles.|");
    EXPECT_EQ(page->GetStep(), Page::LQ4C_TOP);
    EXPECT_EQ(page->CheckAcquired(Page::LQ4C_TOP) + page->CheckAcquired(Page::LQ4C_BOTTOM), 0);
    EXPECT_EQ(page->GetRowCount(), 0);
}

TEST_F(FourCircles, WithoutADeviceTheDistancesAreZero)
{
    Page* page = Open();
    ASSERT_NE(page, nullptr);
    // The devices go away after the page is open. The scene still shifts the feature, so the two
    // circles lie apart in pixels, yet the device distance is zero and the pair is refused.
    lqtest::DeactivateTestDevices();
    Scene scene;
    scene.uppX = scene.uppY = 0.002;
    const LQPointD f = m_feature;
    Mark(*page, scene, {f.X + 0.2, f.Y});
    Mark(*page, scene, {f.X - 0.2, f.Y});
    EXPECT_EQ(Messages(), "Horizontal length is zero! Please reset LEFT and RIGHT circles.|");
}

TEST_F(FourCircles, BackInTheGuidanceAndAFifthCircle)
{
    Page* page = Open();
    ASSERT_NE(page, nullptr);
    Scene scene;
    scene.uppX = scene.uppY = 0.002;
    const LQPointD f = m_feature;
    Mark(*page, scene, {f.X + 0.2, f.Y});
    // The guidance for TOP (step 2) answered with Back: TOP cleared, RIGHT current.
    Mark(*page, scene, {f.X - 0.2, f.Y}, IDCANCEL);
    EXPECT_EQ(m_guided, Page::LQ4C_TOP);
    EXPECT_EQ(m_guideText.substr(0, 3), "TOP");
    EXPECT_FALSE(m_guideOverWizard) << "the guidance hides nothing of the wizard";
    EXPECT_EQ(page->GetStep(), Page::LQ4C_RIGHT);
    EXPECT_EQ(page->CheckAcquired(Page::LQ4C_TOP), 0);
    // The current position, the cleared one and the one already circled each carry a different
    // bitmap.
    EXPECT_EQ(page->GetButtonBitmap(Page::LQ4C_RIGHT), 14104u);
    EXPECT_EQ(page->GetButtonBitmap(Page::LQ4C_TOP), 14103u);
    EXPECT_EQ(page->GetButtonBitmap(Page::LQ4C_LEFT), 14105u);
    // RIGHT again, then TOP, BOTTOM, and a fifth circle, which takes LEFT anew.
    Mark(*page, scene, {f.X - 0.2, f.Y});
    Mark(*page, scene, {f.X, f.Y - 0.2});
    Mark(*page, scene, {f.X, f.Y + 0.2});
    EXPECT_EQ(page->GetRowCount(), 2);
    EXPECT_EQ(page->GetStep(), Page::LQ4C_LEFT);
    // Kept as a copy, because the fifth circle overwrites the stored centre. The stage then stands
    // 0.1 mm from the first LEFT position, about 50 pixels, well above the 10 asked for.
    const LQPointD before = page->GetCentre(Page::LQ4C_LEFT);
    Mark(*page, scene, {f.X + 0.1, f.Y});
    EXPECT_GT(std::fabs(page->GetCentre(Page::LQ4C_LEFT).X - before.X), 10.0);
    EXPECT_NEAR(page->GetDevicePosition(Page::LQ4C_LEFT).X, f.X + 0.1, 1e-6);
    // Cancel: the camera keeps its orientation.
    uimtest::Click(m_wizard, IDCANCEL);
    EXPECT_EQ(LQF_GetCalibrationManager().GetActiveCalibrationGroup().GetOrientationRAD(), 0.0);
}

// The image direction is fixed at angle 0, so the expected skew is the device direction less pi,
// brought into the range above -pi up to and including pi. A device direction of 0 gives -pi,
// which has to come back as pi; pi + 2 gives 2.
TEST(FourCircleSkew, TheAngleIsBroughtIntoItsRange)
{
    // The feature moving along +x in the image (Y up) while the device moved along `device`.
    const struct
    {
        double device; // direction of the device travel, radians
        double skew;
    } cases[] = {{kPi, 0.0},       {kPi + 2.0, 2.0}, {kPi + kPi / 2, kPi / 2}, {kPi - kPi / 2, -kPi / 2},
                 {kPi + 0.3, 0.3}, {0.0, kPi}};
    for (const auto& c : cases) {
        const LQPointD d1(10, 20), d2(10 + std::cos(c.device), 20 + std::sin(c.device));
        EXPECT_NEAR(Page::GetSkewRAD({100, 100}, {300, 100}, d1, d2), c.skew, 1e-12) << c.device;
    }
}
