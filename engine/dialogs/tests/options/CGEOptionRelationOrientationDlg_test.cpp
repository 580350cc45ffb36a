/*
 * Checks the dialog that sets the datum length and datum angle of an orientation relation. The
 * length comes from the selected lines, while the angle is read from the registry as text on
 * construction and written back when the dialog goes, also after Cancel. The tool id decides
 * whether the angle can be edited, and the global angle output decides which control edits it.
 * Both settings therefore have to be in place before the dialog is made.
 */
#include <gaugeengine/CGEOptionRelationOrientationDlg.h>

#include "GEOptionDialogFixture.h"

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEOptionDataOrientation.h>
#include <gaugeengine/GEPropertyTypes.h>

#include <mfcwnd/WindowFunctions.h>

#include <clocale>
#include <string>

namespace {

// Adds a saved copy of the global angle output to the bench. It is taken before the test body runs
// and put back in the destructor, so the setting is restored even when an ASSERT leaves the test
// early.
struct RelationOrientation : public OptionDialogBench
{
    const char* key = "RelationOption\\RelationOrientation Dialog V.2";
    GEAngleOutput output = CGEConfig::AngleProperty.GetAngleOutput();
    ~RelationOrientation() override { CGEConfig::AngleProperty.SetAngleOutput(output); }
    // Reads a value of the dialog's key as text. The result stays empty if the key cannot be
    // opened, so a comparison with the expected text then fails.
    CString StoredText(const char* name)
    {
        CLQRegistry reg;
        CString text;
        if (reg.OpenKey(CLQRegistry::HKeyCurrentUser, KeyPath(key)))
            reg.GetValue(name, text);
        return text;
    }
};

} // namespace

TEST_F(RelationOrientation, TheLengthStartsAtTheLongerFeatureAndCannotSpinAboveIt)
{
    CGEMeasurePtrArray lines;
    selection(lines, {line(P(0, 0), P(12.5, 0)), line(P(0, 10), P(40, 10))});
    CLQGUID tool(GEID_RELATION_PARALLELISM);
    CGEOptionRelationOrientationDlg dialog(&tool, &lines);
    // The lines are 12.5 and 40 long. The longer one counts, and it is known before the window
    // opens.
    EXPECT_DOUBLE_EQ(dialog.GetDatumLength(), 40.0);
    ASSERT_TRUE(Open(dialog, CGEOptionRelationOrientationDlg::kTemplate));
    // One step is a tenth of the start length, 40 / 10 = 4.
    EXPECT_FLOAT_EQ(dialog.GetLengthSpin().GetDelta(), 4.0f);
    float low = 0, high = 0;
    dialog.GetLengthSpin().GetRange(low, high);
    EXPECT_FLOAT_EQ(low, 0.0f);
    EXPECT_FLOAT_EQ(high, 40.0f);
    // One step up would be 44, above the range, so the value stays at 40. Two steps down then give
    // 40 - 2 * 4 = 32.
    dialog.GetLengthEdit().ChangeAmount(1);
    EXPECT_DOUBLE_EQ(dialog.GetDatumLength(), 40.0);
    dialog.GetLengthEdit().ChangeAmount(-2);
    EXPECT_DOUBLE_EQ(dialog.GetDatumLength(), 32.0);
}

TEST_F(RelationOrientation, ParallelismDisablesTheAngleButStillHandsItOn)
{
    StoreText(key, "Datum Angle", "30");
    CGEMeasurePtrArray lines;
    selection(lines, {line(P(0, 0), P(10, 0)), line(P(0, 10), P(10, 10))});
    CLQGUID tool(GEID_RELATION_PARALLELISM);
    CGEOptionRelationOrientationDlg dialog(&tool, &lines);
    ASSERT_TRUE(Open(dialog, CGEOptionRelationOrientationDlg::kTemplate));
    EXPECT_EQ(GetWindowTextString(dialog.GetSafeHwnd()), "Setup Relation Parallelism");
    for (UINT id : {19397u, 19398u, 19400u, 19401u})
        EXPECT_FALSE(Enabled(dialog, id)) << id;
    // The disabled controls do not clear the angle: the stored 30 still reaches the record.
    CGEOptionDataOrientation record;
    dialog.GetOptionData(record);
    EXPECT_DOUBLE_EQ(record.GetDatumAngle(), 30.0);
    EXPECT_DOUBLE_EQ(record.GetDatumLength(), 10.0);
}

TEST_F(RelationOrientation, AngularityInDegreesMinutesAndSecondsStoresDecimalDegrees)
{
    CGEConfig::AngleProperty.SetAngleOutput(GEANGLE_OUTPUT_DMS);
    CGEMeasurePtrArray lines;
    selection(lines, {line(P(0, 0), P(10, 0)), line(P(0, 0), P(10, 10))});
    CLQGUID tool(GEID_RELATION_ANGULARITY);
    {
        CGEOptionRelationOrientationDlg dialog(&tool, &lines);
        ASSERT_TRUE(Open(dialog, CGEOptionRelationOrientationDlg::kTemplate));
        ASSERT_TRUE(dialog.IsDMSForm());
        CLQDMSEdit& dms = dialog.GetAngleDMSEdit();
        ASSERT_TRUE(dms.GetSafeHwnd());
        EXPECT_FALSE(dialog.GetAngleEdit().IsWindowVisible());
        dms.SetValue(CLQDMS(45, 30, 0));
        // The test sends the change notification itself, with the window, id and code of the edit,
        // so that the dialog takes over the new value.
        NMHDR header{dms.GetSafeHwnd(), CGEOptionRelationOrientationDlg::IDC_ANGLE_DMS,
                     LQUXM_DMSEDIT_CHANGED};
        dialog.SendMessage(WM_NOTIFY, CGEOptionRelationOrientationDlg::IDC_ANGLE_DMS,
                           reinterpret_cast<LPARAM>(&header));
        // 45 degrees and 30 minutes are 45 + 30 / 60 = 45.5.
        EXPECT_DOUBLE_EQ(dialog.GetDatumAngle(), 45.5);
        dialog.OnCancel();
    }
    // Written after Cancel too.
    EXPECT_EQ(StoredText("Datum Angle"), "45.5");
}

TEST_F(RelationOrientation, StoredAnglesAreClampedAndBadTextsKeepTheDefault)
{
    // A readable number beyond the range 0 to 180 goes to the nearer end. Text that is not
    // accepted as a number gives the default of 0; "1e300" is among these and does not become 180.
    const struct
    {
        const char* text;
        double angle;
    } cases[] = {{"200", 180.0}, {"-5", 0.0},  {"12.25", 12.25}, {" 7 ", 7.0},
                 {"abc", 0.0},   {"nan", 0.0}, {"1e300", 0.0},   {"3,5", 0.0}};
    CGEMeasurePtrArray none;
    CLQGUID tool(GEID_RELATION_ANGULARITY);
    for (const auto& c : cases) {
        // Stored anew for each case, before the dialog that reads it is constructed.
        StoreText(key, "Datum Angle", c.text);
        CGEOptionRelationOrientationDlg dialog(&tool, &none);
        EXPECT_DOUBLE_EQ(dialog.GetDatumAngle(), c.angle) << c.text;
        EXPECT_DOUBLE_EQ(dialog.GetDatumLength(), 0.0);
    }
}

TEST_F(RelationOrientation, TextsUseAPointUnderACommaLocale)
{
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"};
    // Copied into a string, because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    bool comma = false;
    for (const char* name : names)
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = true;
            break;
        }
    if (!comma)
        FAIL() << "no comma locale on this machine (scripts/setup.sh makes de_DE.UTF-8)";
    CGEMeasurePtrArray none;
    CLQGUID tool(GEID_RELATION_ANGULARITY);
    {
        CGEOptionRelationOrientationDlg dialog(&tool, &none);
        // No window is opened: leaving the block is enough to have the angle written.
        dialog.SetDatumAngle(12.345);
    }
    const CString text = StoredText("Datum Angle");
    CGEOptionRelationOrientationDlg next(&tool, &none);
    // Reading is tested under the comma locale too, where a locale-dependent conversion would stop
    // at the point and give 12.
    const double read = next.GetDatumAngle();
    // The locale belongs to the whole process, so it is put back before the checks, once both
    // results have been taken.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(text, "12.345");
    EXPECT_DOUBLE_EQ(read, 12.345);
}
