/*
 * Drives the global align manager through its life: the first start, creating and activating
 * systems, naming, deleting, saving and loading. The fixture's align method takes a system from
 * the current selection to the active state, so a test selects measures first and then calls it.
 * Much of the behaviour hangs on the multi-system mode: with it off a new system replaces the
 * previous one, with it on the systems add up beside the machine system at index 0. Failures show
 * as return values, a message box and an unchanged count.
 */
#include <gaugeengine/CGEAlignManager.h>

#include "AlignTestMeasures.h"

#include <gaugeengine/CGEAlignObjectManager.h>

#include <lqbase/CLQFileOperation.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>

#include <mfcwnd/MessageBox.h>

#include <testsupport/DamagedArchives.h>
#include <testsupport/TempDir.h>

#include <memory>
#include <string>

namespace {

CString nameOf(CGEAlignBase* align) { return align->GetGraphicObject()->GetObjectProperty()->GetName(); }

struct AlignManagerTest : public AlignView
{
    CGEAlignManager& systems = GetGEAlignManager();

    // Runs an align tool as the main program does: create, confirm, add, activate.
    CGEAlignBase* align(const GUID& kind)
    {
        CGEAlignPtrArray made;
        // The measures are not passed in: CreateAlign works on what is selected in the measure
        // view, and with an unsuitable selection this returns null and registers nothing.
        if (!systems.CreateAlign(CLQGUID(kind), made))
            return nullptr;
        CGEAlignBase* a = made[0];
        a->GetGraphicObject()->SetExternalDelete(1);
        GetGEAlignObjectManager().AddObject(a->GetGraphicObject());
        systems.AddAlign(a);
        systems.SetActiveAlign(a);
        return a;
    }
};

TEST_F(AlignManagerTest, FreshStartHasTheWhiteActiveMachineSystem)
{
    lqtest::TempDir folder;
    // The folder is empty, so there is no file to load and Load answers 0; Initialize then
    // supplies the machine system.
    EXPECT_EQ(systems.Load(CString(folder.File("Property.cfg").c_str())), 0);
    systems.Initialize();
    ASSERT_EQ(systems.GetAlignCount(), 1);
    CGEAlignBase* mcs = systems.GetAlign(0);
    EXPECT_EQ(nameOf(mcs), "MCS");
    EXPECT_EQ(mcs->GetPCSColor(), 0x00FFFFFFu);
    EXPECT_EQ(systems.GetActiveAlign(), mcs);
    EXPECT_EQ(systems.IsMultiPCS(), 0);
    EXPECT_TRUE(mcs->GetGeometryDatum().IsIdentity());
    EXPECT_EQ(systems.GetAlign(1), nullptr);
    EXPECT_EQ(systems.GetAlign(-1), nullptr);
}

TEST_F(AlignManagerTest, SinglePCSKeepsTheNewestAndReusesItsName)
{
    systems.Initialize();
    addPoint(1, 2);
    // The new name is chosen while the old system is still there. The second system finds PCS 1
    // taken and becomes PCS 2, then replaces it; that frees the number 1 for the third. The count
    // stays at 2, the machine system and the newest.
    const char* names[] = {"PCS 1", "PCS 2", "PCS 1"};
    for (const char* name : names) {
        CGEAlignBase* a = align(GEID_ALIGN_XY_ORIGIN);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(nameOf(a), name);
        ASSERT_EQ(systems.GetAlignCount(), 2);
        EXPECT_EQ(systems.GetAlign(1), a);
    }
    // The systems taken out were deleted and unlinked: only the registered one remains.
    EXPECT_EQ(GetGEAlignObjectManager().GetObjectCount(1), 1);
}

TEST_F(AlignManagerTest, MultiPCSNamesTheLowestFreeNumberExactly)
{
    systems.Initialize();
    EXPECT_EQ(systems.SetMultiPCS(1), 1);
    // The result tells whether the mode changed, so setting the same mode again gives 0.
    EXPECT_EQ(systems.SetMultiPCS(1), 0);
    addPoint(1, 2);
    CGEAlignBase* first = align(GEID_ALIGN_XY_ORIGIN);
    CGEAlignBase* second = align(GEID_ALIGN_XY_ORIGIN);
    align(GEID_ALIGN_XY_ORIGIN);
    ASSERT_EQ(systems.GetAlignCount(), 4);
    systems.SetActiveAlign(first);
    // The id is copied out first, because DeleteAlign ends the life of the object behind second
    // and the lookups below still need the id.
    const CLQGUID secondId = second->GetID();
    systems.DeleteAlign(secondId);
    EXPECT_EQ(systems.GetAlignCount(), 3);
    EXPECT_EQ(systems.FindAlign(secondId), -1);
    EXPECT_EQ(systems.GetAlign(secondId), nullptr) << "a deleted system is not the active one";
    EXPECT_EQ(systems.GetAlign(CLQGUID()), nullptr);
    EXPECT_EQ(systems.GetAlign(first->GetID()), first);
    // PCS 1 and PCS 3 are left, so the gap at 2 is filled before 4 is used.
    EXPECT_EQ(systems.GetNewAlignName(), "PCS 2");
    // A lower-case name does not take the number.
    first->GetGraphicObject()->GetObjectProperty()->SetName("pcs 1");
    EXPECT_EQ(systems.GetNewAlignName(), "PCS 1");
}

TEST_F(AlignManagerTest, ActivationStampsMeasuresByMode)
{
    systems.Initialize();
    AlignTestMeasure* a = addPoint(1, 2);
    AlignTestMeasure* b = addPoint(3, 4);
    // With the multi mode off, activating the new system stamps its id on both measures.
    CGEAlignBase* pcs = align(GEID_ALIGN_XY_ORIGIN);
    EXPECT_EQ(a->GetAlignID(), pcs->GetID());
    EXPECT_EQ(b->GetAlignID(), pcs->GetID());

    systems.SetMultiPCS(1);
    // With the multi mode on, the same step moves b, the measure added last, to the machine
    // system, while a keeps the id it was given before.
    systems.SetActiveAlign(systems.GetAlign(0)->GetID());
    EXPECT_EQ(a->GetAlignID(), pcs->GetID());
    EXPECT_EQ(b->GetAlignID(), systems.GetAlign(0)->GetID());
    // An unknown id changes nothing.
    systems.SetActiveAlign(CLQGUID(GEID_MEASURE_LINE));
    EXPECT_EQ(systems.GetActiveAlign(), systems.GetAlign(0));
}

TEST_F(AlignManagerTest, FailedAlignIsReportedAndLeavesNothing)
{
    systems.Initialize();
    std::string shown;
    // The hook answers in place of a real message box, which would wait for a user. It captures
    // shown by reference, so the previous hook has to be back before this test's locals go.
    auto previous = SetMessageBoxHook([&](const MessageBoxRequest& r) {
        shown = r.text;
        return IDOK;
    });
    CGEAlignPtrArray made;
    EXPECT_EQ(systems.CreateAlign(CLQGUID(GEID_ALIGN_XY_ORIGIN), made), 0);
    EXPECT_EQ(shown, "Failed to align.");
    // Emptied so that the second expectation can be met by the second failure alone.
    shown.clear();
    EXPECT_EQ(systems.CreateAlign(CLQGUID(GEID_MEASURE_LINE), made), 0);
    EXPECT_EQ(shown, "Failed to align.");
    SetMessageBoxHook(std::move(previous));
    EXPECT_EQ(made.GetSize(), 0);
    EXPECT_EQ(systems.GetAlignCount(), 1);
}

TEST_F(AlignManagerTest, SaveAndLoadRestoreEverything)
{
    lqtest::TempDir folder;
    // The trailing slash matters: the file name is simply appended to this text when loading.
    const CString dir = CString((folder.Path().string() + "/").c_str());
    systems.Initialize();
    systems.SetMultiPCS(1);
    addLine(GEID_MEASURE_LINE, LQPoint3D(1, 1, 0), LQPoint3D(5, 4, 0));
    CGEAlignBase* first = align(GEID_ALIGN_X_AXIS_XY_ORIGIN);
    align(GEID_ALIGN_Y_AXIS_XY_ORIGIN);
    systems.SetActiveAlign(first);
    std::unique_ptr<CGEAlignManager> before(systems.GetClone());
    EXPECT_TRUE(*before == systems);
    ASSERT_EQ(systems.Save(dir), 1);

    systems.RemoveAll();
    EXPECT_EQ(GetGEAlignObjectManager().GetObjectCount(1), 0);
    // The mode is turned off on purpose, so the comparison with the copy holds after Load just
    // when the file brought the mode back as well as the systems.
    systems.SetMultiPCS(0);
    ASSERT_EQ(systems.Load(dir + "Property.cfg"), 1);
    EXPECT_TRUE(*before == systems);
    ASSERT_EQ(systems.GetAlignCount(), 3);
    EXPECT_EQ(nameOf(systems.GetAlign(0)), "MCS");
    EXPECT_EQ(nameOf(systems.GetAlign(1)), "PCS 1");
    EXPECT_EQ(nameOf(systems.GetAlign(2)), "PCS 2");
    // The first system was made active again before saving, so its id must return as the active
    // one although PCS 2 was created later.
    EXPECT_EQ(systems.GetActiveAlign()->GetID(), before->GetAlign(1)->GetID());
    EXPECT_EQ(systems.GetAlign(1)->GetGraphicObject()->GetPointCount(), 0);
    EXPECT_EQ(GetGEAlignObjectManager().GetObjectCount(1), 3);
    // The copy's clones share the ids; dropping the copy leaves the registered shapes alone.
    before.reset();
    EXPECT_EQ(GetGEAlignObjectManager().GetObjectCount(1), 3);
    std::unique_ptr<CGEAlignManager> copy(systems.GetClone());
    copy->SetMultiPCS(0);
    EXPECT_TRUE(*copy != systems);
}

TEST_F(AlignManagerTest, DamagedFileIsRefusedWholeAndKeptAside)
{
    lqtest::TempDir folder;
    const CString dir = CString((folder.Path().string() + "/").c_str());
    systems.Initialize();
    systems.SetMultiPCS(1);
    addLine(GEID_MEASURE_LINE, LQPoint3D(1, 1, 0), LQPoint3D(5, 4, 0));
    align(GEID_ALIGN_X_AXIS_XY_ORIGIN);
    ASSERT_EQ(systems.Save(dir), 1);
    systems.Initialize();
    const int count = systems.GetAlignCount();
    const std::string path = folder.File("Property.cfg");
    // The first callback reports whether a load succeeded; the second checks that the count is
    // still the one taken after Initialize, so a refused file may not leave some of its systems
    // behind.
    lqtest::ExpectDamagedRefused(
        path, lqtest::FileText(path), [&] { return systems.Load(CString(path.c_str())) == 1; },
        [&] { EXPECT_EQ(systems.GetAlignCount(), count); });
    EXPECT_EQ(systems.GetAlignCount(), 2);
}

TEST_F(AlignManagerTest, LoadWithoutSystemsOrActiveId)
{
    lqtest::TempDir folder;
    const CString path = CString(folder.File("Property.cfg").c_str());
    {
        CLQArchiveManager archive;
        CLQArchiveElement* root = archive.AddRootElement("LQ Align Manager");
        root->AddChild("Align Objects");
        ASSERT_TRUE(archive.Write(path));
    }
    systems.Initialize();
    // A readable file with an empty list also gives 0, but here the systems held before are gone.
    // A caller who gets 0 therefore needs Initialize to have a machine system again.
    EXPECT_EQ(systems.Load(path), 0);
    EXPECT_EQ(systems.GetAlignCount(), 0);
    systems.Initialize();
    EXPECT_EQ(systems.GetAlignCount(), 1);

    // A file that names no active system activates the machine system.
    {
        CLQArchiveManager archive;
        CLQArchiveElement* root = archive.AddRootElement("LQ Align Manager");
        CGEAlignPtrArray list;
        list.Add(GetGEAlignObjectManager().CreateAlign(CLQGUID(GEID_ALIGN_XY_ORIGIN)));
        list.Add(GetGEAlignObjectManager().CreateAlign(CLQGUID(GEID_ALIGN_X_AXIS_ROTATE)));
        list.Write(root->AddChild("Align Objects"));
        // These systems were created for the file alone and never handed to the align manager, so
        // they are deleted here once written.
        list.DeleteAll();
        ASSERT_TRUE(archive.Write(path));
    }
    ASSERT_EQ(systems.Load(path), 1);
    EXPECT_EQ(systems.GetActiveAlign(), systems.GetAlign(0));
}

} // namespace
