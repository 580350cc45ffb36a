/*
 * Runs the two-page wizard that finds how far the camera is turned against the stage. One feature
 * is marked at two stage positions, and the angle follows from comparing its shift in the image
 * with the travel of the stage. The scene projects the feature for a known turn, so the stored
 * angle and the feature's computed stage position can be checked against known values. The stage
 * has to be moved before the feature is marked, and two marks without travel must store nothing.
 */
#include <lquimanager/CLQCalibrationDeviceOrientationDlg.h>

#include "CalibrationWizardTestSupport.h"

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Scene = lqtest::CalibrationScene;
constexpr double kPi = std::numbers::pi;

class SkewWizard : public uimtest::WizardScene
{
protected:
    CLQCalibrationDeviceOrientationDlg* Open(LQCalibrationMethod method, LQCalibrationCircleMethod circles)
    {
        OpenWindow(method, circles, {"x5"}, LQCS_STAGE);
        Stage();
        // A lens of 2 um pixels, in mm; the pixel base at the image centre.
        CLQCalibration& lens = LQF_GetCalibrationManager().GetActiveCalibration();
        CLQUPP upp(0.002, 0.002);
        lens.SetUPP(LQCU_MM, upp);
        const LQPointD c = m_scene.Centre();
        LQF_GetCalibrationManager().SetBasePoints(LQPoint3D(c.X, c.Y, 0.0), LQPoint3D());
        return dynamic_cast<CLQCalibrationDeviceOrientationDlg*>(
            Wizard(CLQCalibrationManagerDlg::LQCAL_ACTION_SKEW));
    }
    // The feature seen with the stage there, marked as the method marks it.
    void Mark(LQPointD stage)
    {
        // Scene and stage get the same position before anything is drawn. If they differed, the
        // shift in the image would not match the travel the page reads, and the angle would be
        // wrong.
        m_scene.stage = stage;
        MoveStage(stage);
        switch (LQF_GetCalibrationManager().GetCalibrationMethod()) {
        case LQCM_LINE:
            DrawPoint(m_scene.PixelOf(m_feature));
            break;
        default:
            if (LQF_GetCalibrationManager().GetCircleMethod() == LQCCM_PROFILE) {
                Show(m_scene.Disc(m_feature, 0.06));
                // 0.03 mm at 0.002 mm a pixel gives a nominal radius of 15 pixels; the disc is
                // given by its diameter, 0.06.
                DrawRing(m_scene.PixelOf(m_feature), 0.03 / m_scene.uppX, 8);
            } else {
                DrawCircle(m_scene, m_feature, 0.03);
            }
            break;
        }
    }
    // The feature's position on the stage as the calibration sees it: unit position plus device position.
    LQPointD OnStage(CLQCalibrationDeviceOrientationPage& page)
    {
        CLQCalibrationManager& store = LQF_GetCalibrationManager();
        LQPointD pixelBase(store.GetPixelBasePoint().X, store.GetPixelBasePoint().Y), unitBase;
        const LQPointD pixel = page.GetPixelPosition();
        // The unit must be mm, like the stage positions, because the two are added below.
        const LQPointD unit = store.GetActiveCalibration().GetUnitPoint(pixel, pixelBase, unitBase, LQCU_MM);
        return LQPointD(unit.X + page.GetDevicePosition().X, unit.Y + page.GetDevicePosition().Y);
    }

    // 800 x 600 pixels of 0.002 mm show 1.6 x 1.2 mm, so a feature 0.4 mm (200 pixels) off the
    // centre stays in view at any turn.
    Scene m_scene = [] {
        Scene s;
        s.width = 800;
        s.height = 600;
        s.uppX = s.uppY = 0.002;
        return s;
    }();
    LQPointD m_feature{2.5, 1.25};
};

} // namespace

TEST_F(SkewWizard, TheSkewAndTheFeatureOnTheStageAgreeAtBothMarks)
{
    const struct
    {
        LQCalibrationMethod method;
        LQCalibrationCircleMethod circles;
        double degrees;
    } cases[] = {{LQCM_LINE, LQCCM_THREE_POINTS, 0},    {LQCM_LINE, LQCCM_THREE_POINTS, 0.5},
                 {LQCM_LINE, LQCCM_THREE_POINTS, -3},   {LQCM_LINE, LQCCM_THREE_POINTS, 30},
                 {LQCM_CIRCLE, LQCCM_THREE_POINTS, 30}, {LQCM_FOUR_CIRCLES, LQCCM_THREE_POINTS, -3},
                 {LQCM_CIRCLE, LQCCM_PROFILE, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees, method " << c.method << "/" << c.circles);
        CLQCalibrationDeviceOrientationDlg* w = Open(c.method, c.circles);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->GetPageCount(), 2);
        const bool circles = c.method != LQCM_LINE;
        EXPECT_EQ(w->GetPage(0)->GetCaption(), circles ? "First Circle" : "First Point");
        m_scene.degrees = c.degrees;
        Mark({m_feature.X + 0.4, m_feature.Y});
        ASSERT_EQ(w->GetFirstPage().CheckAcquired(), 1);
        EXPECT_FALSE(w->CheckFinish());
        uimtest::Click(w, LQ_ID_WIZNEXT);
        ASSERT_EQ(w->GetActiveIndex(), 1);
        EXPECT_FALSE(uimtest::IsEnabled(w, LQ_ID_WIZFINISH));
        // The second mark also moves 0.05 mm in Y, so the travel is (-0.8, 0.05) and not parallel
        // to a stage axis.
        Mark({m_feature.X - 0.4, m_feature.Y + 0.05});
        ASSERT_EQ(w->GetSecondPage().CheckAcquired(), 1);
        EXPECT_TRUE(uimtest::IsEnabled(w, LQ_ID_WIZFINISH));
        uimtest::Click(w, LQ_ID_WIZFINISH);
        const double skew = LQF_GetCalibrationManager().GetActiveCalibrationGroup().GetOrientationRAD();
        EXPECT_NEAR(skew, c.degrees * kPi / 180, 1e-4);
        // Both marks must lead to one place on the stage. With a turn of 30 degrees left
        // uncorrected they would lie about 0.41 mm apart, far beyond the 1e-4 allowed.
        const LQPointD first = OnStage(w->GetFirstPage()), second = OnStage(w->GetSecondPage());
        EXPECT_NEAR(first.X, second.X, 1e-4);
        EXPECT_NEAR(first.Y, second.Y, 1e-4);
        EXPECT_NEAR(first.X, m_feature.X, 1e-4);
        EXPECT_NEAR(first.Y, m_feature.Y, 1e-4);
        Reset();
    }
}

TEST_F(SkewWizard, WithoutTravelNothingIsStored)
{
    CLQCalibrationDeviceOrientationDlg* w = Open(LQCM_LINE, LQCCM_THREE_POINTS);
    ASSERT_NE(w, nullptr);
    // A value planted beforehand shows any overwriting; it must come back unchanged, hence the
    // exact comparison at the end.
    LQF_GetCalibrationManager().GetActiveCalibrationGroup().SetOrientationRAD(0.25);
    Mark({m_feature.X, m_feature.Y});
    uimtest::Click(w, LQ_ID_WIZNEXT);
    Mark({m_feature.X, m_feature.Y});
    // The size is asserted first because the next check reads box 0.
    ASSERT_EQ(m_boxes->boxes.size(), 1u);
    EXPECT_EQ(
        m_boxes->boxes[0].text,
        "The stage did not move between the two marks. Please move the stage and mark the feature again.");
    EXPECT_EQ(w->GetSecondPage().CheckAcquired(), 0);
    EXPECT_FALSE(uimtest::IsEnabled(w, LQ_ID_WIZFINISH));
    uimtest::Click(w, IDCANCEL);
    EXPECT_EQ(LQF_GetCalibrationManager().GetActiveCalibrationGroup().GetOrientationRAD(), 0.25);
}
