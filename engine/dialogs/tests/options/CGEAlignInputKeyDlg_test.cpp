/*
 * Covers the align key-in dialog in two ways: through modal runs answered by a timer, and through
 * dialogs opened on their template whose controls the test works directly, calling OnOK or
 * OnCancel itself. Values pass from one dialog to the next through the registry, which the later
 * tests fill beforehand and read back. Whether the offset part can be used depends on how many
 * measures are selected in the global object manager, so these tests set the selection before
 * opening a dialog.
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
    // Covers whole turns, negative angles and several turns at once: 725 less two turns is 5. The
    // tiny negative value must come out as 0, not as 360.
    const Case cases[] = {{0, 0}, {30, 30}, {360, 0}, {-30, 330}, {725, 5}, {-720, 0}, {-1e-18, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(CGEAlignInputKeyDlg::NormalizeAngle(c.in), c.out, 1e-12) << c.in;
    // NaN and infinity have no place within a turn; they are expected as exactly 0, hence no
    // tolerance.
    EXPECT_EQ(CGEAlignInputKeyDlg::NormalizeAngle(std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_EQ(CGEAlignInputKeyDlg::NormalizeAngle(std::numeric_limits<double>::infinity()), 0.0);
}

struct AlignInputKeyDlgTest : public lqtest::TempRegistry
{
    // Qt needs its application object before the first widget, and the fixture's constructor runs
    // before any test body builds a dialog.
    AlignInputKeyDlgTest() { lqtest::TestApp(); }
};

TEST_F(AlignInputKeyDlgTest, OkKeepsTheValuesAndTheNextDialogShowsThem)
{
    const GEAngleOutput previous = CGEConfig::AngleProperty.GetAngleOutput();
    // The angle must survive both ways of writing it: 329.5 as a decimal is 329 degrees 30 minutes
    // in the other format.
    for (GEAngleOutput output : {GEANGLE_OUTPUT_DECIMAL, GEANGLE_OUTPUT_DMS}) {
        SCOPED_TRACE(output);
        CGEConfig::AngleProperty.SetAngleOutput(output);
        CGEAlignInputKeyData entered;
        // No measure is selected: the offset part stays off.
        entered.m_offsetUse = 0;
        // The offset is kept although its use is off; the getters below expect both independently.
        entered.m_offset = LQPoint3D(1.5, -2.25, 0.0);
        entered.m_origin = LQPoint3D(10.0, 20.0, -3.0);
        entered.m_xAngle = -30.5;
        {
            CGEAlignInputKeyDlg dlg;
            dlg.SetData(entered);
            QTimer::singleShot(0, &dlg, [&] { dlg.OnOK(); });
            ASSERT_EQ(dlg.DoModal(), IDOK);
            EXPECT_EQ(dlg.GetOffsetUse(), 0);
            EXPECT_EQ(dlg.GetOffset(), LQPoint3D(1.5, -2.25, 0.0));
            EXPECT_EQ(dlg.GetOrigin(), LQPoint3D(10.0, 20.0, -3.0));
            EXPECT_NEAR(dlg.GetXAngle(), 329.5, 1e-9);
        }
        CGEAlignInputKeyDlg next;
        EXPECT_EQ(next.GetOrigin(), LQPoint3D(10.0, 20.0, -3.0));
        EXPECT_NEAR(next.GetXAngle(), 329.5, 1e-9);
        QTimer::singleShot(0, &next, [&] { next.OnCancel(); });
        EXPECT_EQ(next.DoModal(), IDCANCEL);
    }
    CGEConfig::AngleProperty.SetAngleOutput(previous);
}

} // namespace

#include "GEOptionDialogFixture.h"

#include <gaugeengine/CGEMeasureObjectManager.h>

#include <lqdata/CLQGUIDArray.h>

namespace {

struct AlignKeyIn : public OptionDialogBench
{
    // Taken when the fixture is built, before a test changes the format. The destructor puts it
    // back even when an ASSERT leaves the test early.
    GEAngleOutput output = CGEConfig::AngleProperty.GetAngleOutput();
    ~AlignKeyIn() override { CGEConfig::AngleProperty.SetAngleOutput(output); }
    static void SelectOnly(std::initializer_list<CGEMeasureBase*> measures)
    {
        CLQGUIDArray ids;
        for (CGEMeasureBase* m : measures)
            ids.Add(m->GetID());
        // Cleared first, so that exactly the given measures end up selected.
        GetGEMeasureObjectManager().UnSelectObjects();
        GetGEMeasureObjectManager().SelectObjects(ids);
    }
    // The text stored under the dialog's key, empty when the key cannot be opened, so a missing
    // entry fails a comparison with "FALSE".
    static CString Text(const char* name)
    {
        CLQRegistry reg;
        CString text;
        if (reg.OpenKey(CLQRegistry::HKeyCurrentUser, KeyPath(CGEAlignInputKeyDlg::RegistryKeyName())))
            reg.GetValue(name, text);
        return text;
    }
};

} // namespace

TEST_F(AlignKeyIn, TheTypedAngleComesBackWithinOneTurn)
{
    CGEConfig::AngleProperty.SetAngleOutput(GEANGLE_OUTPUT_DECIMAL);
    // The angles are typed as floats, which near 360 lie about 3e-5 apart, so the comparison below
    // allows 1e-4. 359.999 checks that a value just under a full turn is not wrapped to 0.
    const struct
    {
        float typed;
        double angle;
    } cases[] = {{-30.0f, 330.0}, {-0.5f, 359.5}, {0.0f, 0.0}, {359.999f, 359.999}};
    for (const auto& c : cases) {
        CGEAlignInputKeyDlg dialog;
        ASSERT_TRUE(Open(dialog, CGEAlignInputKeyDlg::kTemplate));
        dialog.GetSpin(CGEAlignInputKeyDlg::IDC_ANGLE).SetPos(c.typed);
        dialog.OnOK();
        EXPECT_NEAR(dialog.GetXAngle(), c.angle, 1e-4) << c.typed;
    }
}

TEST_F(AlignKeyIn, TheOffsetNeedsExactlyOneSelectedElement)
{
    StoreText(CGEAlignInputKeyDlg::RegistryKeyName(), "Offset Use", "TRUE");
    CGEMeasureBase* a = point(1, 1);
    CGEMeasureBase* b = point(5, 5);
    SelectOnly({a, b});
    {
        CGEAlignInputKeyDlg dialog;
        // The constructor takes the stored TRUE as it is; only opening the dialog with two
        // measures selected turns the use off.
        EXPECT_EQ(dialog.GetOffsetUse(), 1);
        ASSERT_TRUE(Open(dialog, CGEAlignInputKeyDlg::kTemplate));
        EXPECT_EQ(dialog.GetOffsetUse(), 0);
        for (UINT id : {CGEAlignInputKeyDlg::IDC_OFFSET_USE, CGEAlignInputKeyDlg::IDC_X_OFFSET,
                        CGEAlignInputKeyDlg::IDC_Y_OFFSET})
            EXPECT_FALSE(Enabled(dialog, id)) << id;
        EXPECT_TRUE(Enabled(dialog, CGEAlignInputKeyDlg::IDC_X_ORIGIN));
        dialog.OnCancel();
    }
    // The dialog was cancelled, yet the forced switch-off has reached the registry once it is
    // gone.
    EXPECT_EQ(Text("Offset Use"), "FALSE");

    // Lower case is not the stored form: not set.
    StoreText(CGEAlignInputKeyDlg::RegistryKeyName(), "Offset Use", "true");
    CGEAlignInputKeyDlg lower;
    EXPECT_EQ(lower.GetOffsetUse(), 0);
}

TEST_F(AlignKeyIn, WithOneElementTheOffsetTakesOverAndOnlyOneAxisIsSet)
{
    CGEMeasureBase* a = point(1, 1);
    SelectOnly({a});
    CGEAlignInputKeyDlg dialog;
    ASSERT_TRUE(Open(dialog, CGEAlignInputKeyDlg::kTemplate));
    // One selected measure makes the offset available but does not switch it on; the fields stay
    // disabled until the box is ticked. From then on the origin fields are the disabled ones.
    EXPECT_FALSE(Enabled(dialog, CGEAlignInputKeyDlg::IDC_X_OFFSET));
    Click(dialog, CGEAlignInputKeyDlg::IDC_OFFSET_USE);
    EXPECT_EQ(dialog.GetOffsetUse(), 1);
    EXPECT_TRUE(Enabled(dialog, CGEAlignInputKeyDlg::IDC_X_OFFSET));
    EXPECT_FALSE(Enabled(dialog, CGEAlignInputKeyDlg::IDC_X_ORIGIN));
    // A value that must not survive: moving the focus to the X offset resets it, so the end result
    // is (1.5, 0, 0) and not (1.5, 2.5, 0).
    dialog.GetSpin(CGEAlignInputKeyDlg::IDC_Y_OFFSET).SetPos(2.5f);
    // Typing into the X offset: the Y offset goes back to 0.
    dialog.SendMessage(
        WM_COMMAND,
        MAKEWPARAM(static_cast<WORD>(CGEAlignInputKeyDlg::IDC_X_OFFSET), static_cast<WORD>(EN_SETFOCUS)),
        reinterpret_cast<LPARAM>(dialog.GetEdit(CGEAlignInputKeyDlg::IDC_X_OFFSET).GetSafeHwnd()));
    dialog.GetSpin(CGEAlignInputKeyDlg::IDC_X_OFFSET).SetPos(1.5f);
    dialog.OnOK();
    EXPECT_EQ(dialog.GetOffset(), LQPoint3D(1.5, 0.0, 0.0));
    EXPECT_EQ(dialog.GetOffsetUse(), 1);
    // The selection lives in the global manager, not in the fixture.
    GetGEMeasureObjectManager().UnSelectObjects();
}
