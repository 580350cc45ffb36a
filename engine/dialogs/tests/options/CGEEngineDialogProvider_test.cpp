/*
 * Runs the engine's dialogs through a registered provider without a user: its runner queues an OK
 * or Cancel and then enters the modal loop. Tests reach the dialogs through the construct manager
 * or call the provider directly, then check the return code, the filled records and the number of
 * windows shown. Values stored in the registry beforehand stand for what a user would have typed.
 */
#include <gaugeengine/CGEEngineDialogProvider.h>

#include "GEOptionDialogFixture.h"

#include <gaugeengine/CGEAlignInputKeyData.h>
#include <gaugeengine/CGEConstructManager.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/CGEOptionDataOrientation.h>
#include <gaugeengine/CGEOptionDataPtrArray.h>

#include <lqdata/CLQGUIDArray.h>

#include <mfcwnd/CDialog.h>

#include <QTimer>

namespace {

// The provider registered, every dialog answered with OK (or Cancel) once its window is up.
struct Provided : public OptionDialogBench
{
    CGEEngineDialogProvider provider;
    int shown = 0;
    // Read when the timer fires, so a test sets it before the call that opens the dialog.
    bool ok = true;
    Provided()
    {
        provider.SetRunner([this](CDialog& dialog) {
            QTimer::singleShot(0, &dialog, [this, &dialog] {
                ++shown;
                if (ok)
                    dialog.OnOK();
                else
                    dialog.OnCancel();
            });
            return dialog.DoModal();
        });
        GESetEngineDialogs(&provider);
    }
    // Unregistered in the destructor body, which runs before the provider member is destroyed, so
    // the engine is not left with a dangling pointer.
    ~Provided() override { GESetEngineDialogs(nullptr); }
    static void SelectOnly(std::initializer_list<CGEMeasureBase*> measures)
    {
        CLQGUIDArray ids;
        for (CGEMeasureBase* m : measures)
            ids.Add(m->GetID());
        GetGEMeasureObjectManager().UnSelectObjects();
        GetGEMeasureObjectManager().SelectObjects(ids);
    }
};

} // namespace

TEST_F(Provided, TheConstructFactoryMakesFiveCirclesOfThreeLinesByDefault)
{
    // The slopes are 0, 1 and -1.5, so the lines enclose a triangle with corners (-40, 0), (40, 0)
    // and (8, 48).
    SelectOnly({line(P(0, 0), P(40, 0)), line(P(0, 40), P(40, 80)), line(P(40, 0), P(0, 60))});
    CGEMeasurePtrArray created;
    // The 1 reports success; the number of circles is the size of the array.
    EXPECT_EQ(GetGEConstructManager().CreateConstruct(CLQGUID(GEID_CONSTRUCT_CIRCLE), created, nullptr), 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(created.GetSize(), 5);
    // The created measures belong to the caller. The array must also be empty again for the check
    // after Cancel.
    created.DeleteAll();
    ok = false;
    EXPECT_EQ(GetGEConstructManager().CreateConstruct(CLQGUID(GEID_CONSTRUCT_CIRCLE), created, nullptr), 0);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(created.GetSize(), 0);
    GetGEMeasureObjectManager().UnSelectObjects();
}

TEST_F(Provided, RelationAndAlignDialogsFillTheCallersRecords)
{
    StoreText("RelationOption\\RelationOrientation Dialog V.2", "Datum Angle", "33");
    CGEMeasurePtrArray lines;
    selection(lines, {line(P(0, 0), P(12.5, 0)), line(P(0, 5), P(40, 5))});
    CGEOptionDataOrientation orientation;
    EXPECT_EQ(provider.RunRelationOrientation(CLQGUID(GEID_RELATION_ANGULARITY), lines, orientation), IDOK);
    // 40 is the length of the second line, not the 12.5 of the first.
    EXPECT_DOUBLE_EQ(orientation.GetDatumLength(), 40.0);
    EXPECT_DOUBLE_EQ(orientation.GetDatumAngle(), 33.0);

    StoreText("AlignInputKey Dialog", "X Origin", "2.5");
    CGEAlignInputKeyData values;
    EXPECT_EQ(provider.RunAlignInputKey(values), IDOK);
    EXPECT_NEAR(values.m_origin.X, 2.5, 1e-6);
    ok = false;
    CGEAlignInputKeyData untouched;
    // A value set beforehand shows that Cancel leaves the caller's record alone.
    untouched.m_xAngle = 12.0;
    EXPECT_EQ(provider.RunAlignInputKey(untouched), IDCANCEL);
    EXPECT_EQ(untouched.m_xAngle, 12.0);
}

TEST_F(Provided, ARecordOfTheWrongKindShowsNothing)
{
    CGEMeasurePtrArray measures;
    selection(measures, {circle(0, 0, 5), circle(20, 0, 5)});
    CGEOptionDataBase plain;
    CGEOptionDataPtrArray records;
    int zAxis = 0;
    for (GEConstructDialog kind :
         {GEDLG_DISTANCE, GEDLG_TANGENT_LINE_2CIRCLES, GEDLG_ARC_3POINTS, GEDLG_SLOT_5POINTS})
        EXPECT_EQ(provider.RunConstructOption(kind, CLQGUID(), measures, plain, records, zAxis), IDCANCEL)
            << kind;
    // The runner would have answered OK, so IDCANCEL together with a zero count means that no
    // window came up.
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(records.GetSize(), 0);
}
