/*
 * Checks how the align key-in dialog wraps angles into one turn, and that values accepted with OK
 * reappear in the next dialog built. The round trip runs once per angle output format, with a
 * queued timer pressing the button while DoModal blocks.
 */
#include <gaugeengine/CGEAlignInputKeyDlg.h>

#include <gaugeengine/CGEConfig.h>

#include <mfcwnd/MessageBox.h>

#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(CGEAlignInputKeyDlg, AnglesNormaliseIntoOneTurn)
{
    struct Case
    {
        double in, out;
    };
    // Adding a full turn to -1e-18 rounds to exactly 360.0 in a double, so the last case catches a
    // wrap that stops there instead of giving 0.
    const Case cases[] = {{0, 0}, {30, 30}, {360, 0}, {-30, 330}, {725, 5}, {-720, 0}, {-1e-18, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(CGEAlignInputKeyDlg::NormalizeAngle(c.in), c.out, 1e-12) << c.in;
    EXPECT_EQ(CGEAlignInputKeyDlg::NormalizeAngle(std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_EQ(CGEAlignInputKeyDlg::NormalizeAngle(std::numeric_limits<double>::infinity()), 0.0);
}

struct AlignInputKeyDlgTest : public lqtest::TempRegistry
{
    AlignInputKeyDlgTest() { lqtest::TestApp(); }
};

TEST_F(AlignInputKeyDlgTest, OkKeepsTheValuesAndTheNextDialogShowsThem)
{
    const GEAngleOutput previous = CGEConfig::AngleProperty.GetAngleOutput();
    for (GEAngleOutput output : {GEANGLE_OUTPUT_DECIMAL, GEANGLE_OUTPUT_DMS}) {
        SCOPED_TRACE(output);
        CGEConfig::AngleProperty.SetAngleOutput(output);
        CGEAlignInputKeyData entered;
        // No measure is selected: the offset part stays off.
        entered.m_offsetUse = 0;
        entered.m_offset = LQPoint3D(1.5, -2.25, 0.0);
        entered.m_origin = LQPoint3D(10.0, 20.0, -3.0);
        entered.m_xAngle = -30.5;
        {
            CGEAlignInputKeyDlg dlg;
            dlg.SetData(entered);
            // Queued before DoModal, which blocks; the timer fires once the modal loop runs.
            QTimer::singleShot(0, &dlg, [&] { dlg.OnOK(); });
            ASSERT_EQ(dlg.DoModal(), IDOK);
            EXPECT_EQ(dlg.GetOffsetUse(), 0);
            EXPECT_EQ(dlg.GetOffset(), LQPoint3D(1.5, -2.25, 0.0));
            EXPECT_EQ(dlg.GetOrigin(), LQPoint3D(10.0, 20.0, -3.0));
            // -30.5 was entered; one turn added gives 329.5.
            EXPECT_NEAR(dlg.GetXAngle(), 329.5, 1e-9);
        }
        CGEAlignInputKeyDlg next;
        // Checked before DoModal: the constructor alone has to load the kept values.
        EXPECT_EQ(next.GetOrigin(), LQPoint3D(10.0, 20.0, -3.0));
        EXPECT_NEAR(next.GetXAngle(), 329.5, 1e-9);
        QTimer::singleShot(0, &next, [&] { next.OnCancel(); });
        EXPECT_EQ(next.DoModal(), IDCANCEL);
    }
    CGEConfig::AngleProperty.SetAngleOutput(previous);
}

} // namespace
