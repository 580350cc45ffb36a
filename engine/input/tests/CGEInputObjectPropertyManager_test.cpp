/*
 * Exercises the store of default input-object properties, one record per input kind, first in
 * memory and then through its settings file. The first test pins the built-in defaults, and the
 * later ones save changed records and load them into a second manager. Records are reached by kind
 * id through GetDefaultProperty, and the pointers obtained are used again after a Load, so loading
 * has to update records in place. Save takes a folder and Load the full path of a file, and both
 * answer 1 on success.
 */
#include <gaugeengine/CGEInputObjectPropertyManager.h>

#include "../../core/tests/support/EngineTestFolders.h"

#include <gaugeengine/GEKindIDs.h>

#include <lqbase/CLQFileOperation.h>
#include <lqdata/CLQArchiveManager.h>

#include <testsupport/DamagedArchives.h>
#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies the list into a std::vector, so that EXPECT_EQ can compare it with the expected steps in
// order and print both on a mismatch.
std::vector<int> Steps(CGEExecutionArray& steps)
{
    std::vector<int> out;
    for (INT_PTR i = 0; i < steps.GetSize(); ++i)
        out.push_back(steps[i]);
    return out;
}

// The kinds that own a record. The round-trip test dereferences the lookup of each entry
// unchecked, so a kind without a record must not be listed. Too many entries fail to compile, but
// too few would silently leave zeroed ids at the end.
const GUID kKinds[CGEInputObjectPropertyManager::kRecordCount] = {
    GEID_INPUT_CROSSHAIR_POINT,
    GEID_INPUT_CROSSHAIR_LINE_POINT,
    GEID_INPUT_CROSSHAIR_CIRCLE_POINT,
    GEID_INPUT_CROSSHAIR_INTERSECT_POINT,
    GEID_INPUT_CROSSHAIR_RECTANGLE_POINT,
    GEID_INPUT_CLICK_POINT,
    GEID_INPUT_KEY,
    GEID_INPUT_CROSSHAIR_EDGE_POINT,
    GEID_INPUT_CLICK_EDGE_POINT,
    GEID_INPUT_LINE_EDGE_POINT,
    GEID_INPUT_MIN_EDGE_POINT,
    GEID_INPUT_MAX_EDGE_POINT,
    GEID_INPUT_MEAN_EDGE_POINT,
    GEID_INPUT_BOX_PROFILE,
    GEID_INPUT_CIRCLE_PROFILE,
    GEID_INPUT_ARC_PROFILE,
};

TEST(CGEInputObjectPropertyManager, DefaultsByKind)
{
    lqtest::TestApp();
    CGEInputObjectPropertyManager manager;
    struct Expected
    {
        GUID kind;
        int manual;
        std::vector<int> manualSteps, autoSteps;
    };
    // In each row the automatic steps are the manual ones without the final 2: a line edge point
    // has {0, 1, 2} by hand and {0, 1} automatically.
    const Expected table[] = {
        {GEID_INPUT_CLICK_POINT, 1, {1, 2}, {1}},
        {GEID_INPUT_CROSSHAIR_EDGE_POINT, 1, {1, 2}, {1}},
        {GEID_INPUT_LINE_EDGE_POINT, 0, {0, 1, 2}, {0, 1}},
        {GEID_INPUT_MEAN_EDGE_POINT, 0, {0, 1, 2}, {0, 1}},
        {GEID_INPUT_BOX_PROFILE, 0, {1, 2}, {1}},
        {GEID_INPUT_ARC_PROFILE, 0, {1, 2}, {1}},
    };
    for (const Expected& e : table) {
        CGEInputObjectBaseProperty* record = manager.GetDefaultProperty(CLQGUID(e.kind));
        ASSERT_NE(record, nullptr);
        CGEExecutionProperty& execution = record->GetExecutionProperty();
        EXPECT_EQ(execution.IsManualExecution(), e.manual);
        EXPECT_EQ(execution.IsAutoExecution(), 1);
        EXPECT_EQ(Steps(execution.GetManualExecutions()), e.manualSteps);
        EXPECT_EQ(Steps(execution.GetAutoExecutions()), e.autoSteps);
    }
    // A kind without a record gives null, not a substitute, so callers must check the result.
    EXPECT_EQ(manager.GetDefaultProperty(CLQGUID(GEID_INPUT_SELECTER)), nullptr);
    EXPECT_EQ(manager.GetDefaultProperty(CLQGUID(GEID_INPUT_BOX_EDGE_POINT)), nullptr);
    CGEInputObjectBaseProperty* arc = manager.GetDefaultProperty(CLQGUID(GEID_INPUT_ARC_PROFILE));
    EXPECT_NE(dynamic_cast<CGEInputObjectArcProfileProperty*>(arc), nullptr);
    EXPECT_EQ(arc->GetMeasureID(), CLQGUID(GEID_MEASURE_CIRCLE));
    EXPECT_NE(dynamic_cast<CGEInputObjectRangeCrossHairProperty*>(
                  manager.GetDefaultProperty(CLQGUID(GEID_INPUT_CROSSHAIR_EDGE_POINT))),
              nullptr);
}

TEST(CGEInputObjectPropertyManager, SaveAndLoadReproduceEveryRecord)
{
    lqtest::TestApp();
    lqtest::TempDir dir;
    CGEInputObjectPropertyManager written;
    int n = 0;
    for (const GUID& kind : kKinds) {
        CGEInputObjectBaseProperty* r = written.GetDefaultProperty(CLQGUID(kind));
        // Numbers the records through the red channel, from 1 for the crosshair point to 16 for
        // the arc profile, so no two are given the same colour.
        r->SetResultColor(Gdiplus::Color(255, static_cast<BYTE>(++n), 0, 0));
        // Departs from the default of 1, which lets the partial load below tell loaded records
        // from untouched ones.
        r->GetExecutionProperty().SetAutoExecution(0);
    }
    ASSERT_EQ(written.Save(CString(dir.Path().string().c_str())), 1);
    CGEInputObjectPropertyManager read;
    ASSERT_EQ(read.Load(CString(dir.File("Property.cfg").c_str())), 1);
    for (const GUID& kind : kKinds) {
        SCOPED_TRACE(CLQGUID(kind).ToString().GetString());
        EXPECT_TRUE(*read.GetDefaultProperty(CLQGUID(kind)) == *written.GetDefaultProperty(CLQGUID(kind)));
    }

    // A file without "Key Property" leaves that record as it was.
    CLQArchiveManager archive;
    ASSERT_GT(archive.Read(dir.File("Property.cfg").c_str()), 0);
    CLQArchiveElement* root = archive.GetRootElement("LQ Input Object Property Manager");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->RemoveChild(root->GetChild("Key Property")), 1);
    ASSERT_EQ(archive.Write(dir.File("Partial.cfg").c_str()), 1);
    CGEInputObjectPropertyManager partial;
    CGEInputObjectBaseProperty* key = partial.GetDefaultProperty(CLQGUID(GEID_INPUT_KEY));
    // A marker set before loading: it survives only if Load neither overwrites nor resets a record
    // the file lacks.
    key->SetMeasureID(CLQGUID(GEID_MEASURE_LINE));
    ASSERT_EQ(partial.Load(CString(dir.File("Partial.cfg").c_str())), 1);
    EXPECT_EQ(key->GetMeasureID(), CLQGUID(GEID_MEASURE_LINE));
    EXPECT_EQ(key->GetExecutionProperty().IsAutoExecution(), 1);
    // The counterpart: the arc profile is still in the file, so its saved 0 replaces the default
    // 1.
    EXPECT_EQ(
        partial.GetDefaultProperty(CLQGUID(GEID_INPUT_ARC_PROFILE))->GetExecutionProperty().IsAutoExecution(),
        0);

    // Missing files and files without the root change nothing.
    EXPECT_EQ(partial.Load(CString(dir.File("None.cfg").c_str())), 0);
    CLQArchiveManager other;
    // A readable archive whose root has another name, unlike the missing file above.
    other.AddRootElement("Something Else");
    ASSERT_EQ(other.Write(dir.File("Other.cfg").c_str()), 1);
    EXPECT_EQ(partial.Load(CString(dir.File("Other.cfg").c_str())), 0);
    EXPECT_EQ(key->GetMeasureID(), CLQGUID(GEID_MEASURE_LINE));
    // A folder that does not exist is not made for a named folder.
    EXPECT_EQ(written.Save(CString(dir.File("missing/deeper").c_str())), 0);
}

TEST(CGEInputObjectPropertyManager, DamagedFileIsRefusedWholeAndKeptAside)
{
    lqtest::TestApp();
    lqtest::TempDir dir;
    CGEInputObjectPropertyManager written;
    written.GetDefaultProperty(CLQGUID(GEID_INPUT_KEY))->SetMeasureID(CLQGUID(GEID_MEASURE_LINE));
    ASSERT_EQ(written.Save(CString(dir.Path().string().c_str())), 1);
    const std::string path = dir.File("Property.cfg");
    CGEInputObjectPropertyManager read;
    CGEInputObjectBaseProperty* key = read.GetDefaultProperty(CLQGUID(GEID_INPUT_KEY));
    // Held by value, since the record behind `key` changes once a load succeeds.
    const CLQGUID before = key->GetMeasureID();
    // The saved id must differ from the default, or the check for an unchanged record would prove
    // nothing.
    ASSERT_NE(before, CLQGUID(GEID_MEASURE_LINE));
    lqtest::ExpectDamagedRefused(
        path, lqtest::FileText(path), [&] { return read.Load(CString(path.c_str())) == 1; },
        [&] { EXPECT_EQ(key->GetMeasureID(), before); });
    // Only the helper's callback loads into `read`, so this holds only if the helper also got the
    // intact text loaded.
    EXPECT_EQ(key->GetMeasureID(), CLQGUID(GEID_MEASURE_LINE));
}

class InputPropertyFolder : public EngineFolders
{
};

TEST_F(InputPropertyFolder, SaveWithoutFolderMakesTheInputFolder)
{
    lqtest::TestApp();
    const CString folder = CGEInputObjectPropertyManager::GetDefaultFolder();
    // The folder must be absent at first, otherwise its existence after Save would not show that
    // Save made it.
    ASSERT_NE(CLQFileOperation::Existence(folder), 1);
    CGEInputObjectPropertyManager manager;
    // An empty string selects the default location, for Save the folder and for Load the file in
    // it.
    ASSERT_EQ(manager.Save(""), 1);
    EXPECT_EQ(CLQFileOperation::Existence(folder), 1);
    EXPECT_EQ(manager.Load(""), 1);
}

} // namespace
