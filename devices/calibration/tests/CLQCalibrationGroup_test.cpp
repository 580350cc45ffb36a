/*
 * Checks how adding, deleting, copying and reading a calibration group keep its active and base
 * selections, parent pointers and identifiers consistent. Lenses supplies groups whose labels show
 * which lens a selection names after the indexes have shifted. The later tests cover the stored
 * record and the group file, with damaged or foreign input included.
 */
#include <lqcalibrationmanager/CLQCalibrationGroup.h>

#include <testsupport/ArchiveRoundTrip.h>
#include <testsupport/DamagedArchives.h>
#include <testsupport/TempDir.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>

#include <mfc/Exceptions.h>

#include <gtest/gtest.h>

namespace {

// A group of lenses labelled "0", "1", ... added with makeActive.
CLQCalibrationGroup Lenses(int count)
{
    CLQCalibrationGroup group;
    for (int i = 0; i < count; ++i) {
        CLQCalibration calibration;
        calibration.SetMagnification(std::to_string(i).c_str());
        // Each lens becomes active as it is added while the first stays base, so Lenses(3) starts
        // with active index 2 and base index 0. Tests below count on that start.
        group.Add(calibration, 1);
    }
    return group;
}

CString Label(CLQCalibrationGroup& group, int index)
{
    return group.GetCalibration(index).GetMagnification();
}

} // namespace

TEST(CLQCalibrationGroup, AddMakesTheFirstBaseAndTakesTheGroupsIdentity)
{
    CLQCalibrationGroup group;
    group.SetOrientationRAD(0.5);
    EXPECT_EQ(-1, group.GetActiveCalibrationIndex());
    EXPECT_EQ(-1, group.GetBaseCalibrationIndex());
    CLQCalibration first;
    first.SetMagnification("x5");
    group.Add(first, 0);
    // Nothing was active, so the only lens is both the active and the base one.
    EXPECT_EQ(0, group.GetActiveCalibrationIndex());
    EXPECT_EQ(0, group.GetBaseCalibrationIndex());
    group.Add(CLQCalibration(), 1);
    EXPECT_EQ(1, group.GetActiveCalibrationIndex());
    EXPECT_EQ(0, group.GetBaseCalibrationIndex());
    // The group holds its own copy: parent, group identifier and orientation are set on that copy,
    // the lens identifier is kept, and the caller's object still has no parent.
    CLQCalibration& added = group.GetCalibration(0);
    EXPECT_EQ(&group, added.GetParentGroup());
    EXPECT_TRUE(added.GetParentGroupID() == group.GetGUID());
    EXPECT_EQ(0.5, added.GetOrientationRAD());
    EXPECT_TRUE(added.GetID() == first.GetID());
    EXPECT_EQ(nullptr, first.GetParentGroup());
    EXPECT_EQ(0, group.FindCalibrationIndex("x5"));
    EXPECT_EQ(-1, group.FindCalibrationIndex("X5"));
    EXPECT_EQ(&added, group.GetCalibration(first.GetID()));
    EXPECT_EQ(nullptr, group.GetCalibration(CLQGUID(1)));
}

TEST(CLQCalibrationGroup, IndexesNameExistingCalibrationsAfterEveryRemoval)
{
    struct Case
    {
        const char* name;
        int count;
        int active;
        int base;
        int removed;
        const char* activeAfter; // label of the active lens afterwards, null for none
        const char* baseAfter;
    };
    // The two selections follow different rules when their own lens goes. The active one moves to
    // the lens before it, or to the last when it was the first: deleting "0" of three selects "2".
    // The base one passes to the lens after it, or to the new last when there is none: deleting
    // "0" gives "1", and deleting "2" gives "1" too. When an earlier lens goes, both keep their
    // lens at an index one lower.
    const Case cases[] = {
        {"active first of three", 3, 0, 0, 0, "2", "1"},
        {"active middle", 3, 1, 0, 1, "0", "0"},
        {"active last", 3, 2, 2, 2, "1", "1"},
        {"before the active and base", 3, 2, 1, 0, "2", "1"},
        {"behind the active", 3, 0, 0, 2, "0", "0"},
        {"the base, behind the active", 3, 2, 1, 1, "2", "2"},
        {"the last base", 3, 0, 2, 2, "0", "1"},
        {"one of two", 2, 1, 0, 0, "1", "1"},
        {"the only one", 1, 0, 0, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        CLQCalibrationGroup group = Lenses(c.count);
        ASSERT_EQ(1, group.SetActiveCalibration(c.active));
        ASSERT_EQ(1, group.SetBaseCalibration(c.base));
        EXPECT_EQ(1, group.Delete(c.removed)) << c.name;
        // A null label marks the row that empties the group; the getters below would raise there,
        // so the loop goes on to the next row.
        if (!c.activeAfter) {
            EXPECT_EQ(-1, group.GetActiveCalibrationIndex()) << c.name;
            EXPECT_EQ(-1, group.GetBaseCalibrationIndex()) << c.name;
            EXPECT_THROW(group.GetActiveCalibration(), CInvalidArgException) << c.name;
            continue;
        }
        EXPECT_EQ(CString(c.activeAfter), group.GetActiveCalibration().GetMagnification()) << c.name;
        EXPECT_EQ(CString(c.baseAfter), group.GetBaseCalibration().GetMagnification()) << c.name;
    }
}

TEST(CLQCalibrationGroup, InvalidIndexesRaiseOrAreRefused)
{
    CLQCalibrationGroup group = Lenses(2);
    // Delete and GetCalibration raise on a bad index, while the selection setters return 0 and
    // keep the selection, here the 1 left by Lenses(2).
    EXPECT_THROW(group.Delete(2), CInvalidArgException);
    EXPECT_THROW(group.Delete(-1), CInvalidArgException);
    EXPECT_THROW(group.GetCalibration(2), CInvalidArgException);
    EXPECT_EQ(2, group.GetCount());
    EXPECT_EQ(0, group.SetActiveCalibration(5));
    EXPECT_EQ(0, group.SetBaseCalibration(-1));
    EXPECT_EQ(1, group.GetActiveCalibrationIndex());
    group.SetActiveCalibration(CLQGUID(1)); // nobody's identifier: no change
    EXPECT_EQ(1, group.GetActiveCalibrationIndex());
    group.SetActiveCalibration(group.GetCalibration(0).GetID());
    EXPECT_EQ(0, group.GetActiveCalibrationIndex());
    // RemoveAll resets more than the list: the temporary flag and the reserved bytes go too.
    group.SetTemporary(1);
    group.SetReserved({1, 2, 3});
    group.RemoveAll();
    EXPECT_EQ(0, group.GetCount());
    EXPECT_EQ(-1, group.GetActiveCalibrationIndex());
    EXPECT_EQ(0, group.IsTemporary());
    EXPECT_TRUE(group.GetReserved().empty());
}

TEST(CLQCalibrationGroup, CopiesAreDeepAndPointToThemselves)
{
    CLQCalibrationGroup group = Lenses(2);
    group.SetName("Camera");
    group.SetReserved({9, 8});
    CLQCalibrationGroup copy(group);
    EXPECT_TRUE(copy.GetGUID() == group.GetGUID());
    EXPECT_EQ(CString("Camera"), copy.GetName());
    EXPECT_EQ(group.GetReserved(), copy.GetReserved());
    // A parent pointer copied as it stands would still name the source group, so both copying and
    // assignment must set it to the new owner.
    EXPECT_EQ(&copy, copy.GetCalibration(1).GetParentGroup());
    copy.GetCalibration(0).SetMagnification("changed");
    EXPECT_EQ(CString("0"), Label(group, 0));
    CLQCalibrationGroup assigned;
    assigned = group;
    EXPECT_EQ(&assigned, assigned.GetCalibration(0).GetParentGroup());
    EXPECT_EQ(1, assigned.GetActiveCalibrationIndex());
}

TEST(CLQCalibrationGroup, RecordRoundTrip)
{
    CLQCalibrationGroup written = Lenses(3);
    written.SetName("Camera 1");
    written.SetOrientationRAD(-0.125);
    // Active 1 and base 2 differ from each other and from the 2 and 0 that Lenses leaves, so
    // swapped or unsaved selections would show. The orientation -0.125 is exact in binary, which
    // permits the plain comparison below.
    written.SetActiveCalibration(1);
    written.SetBaseCalibration(2);
    written.SetReserved({0, 255, 7});
    CLQCalibrationGroup read;
    lqtest::ArchiveRoundTrip(written, read);
    EXPECT_TRUE(read.GetGUID() == written.GetGUID());
    EXPECT_EQ(CString("Camera 1"), read.GetName());
    ASSERT_EQ(3, read.GetCount());
    EXPECT_EQ(CString("2"), Label(read, 2));
    EXPECT_EQ(&read, read.GetCalibration(2).GetParentGroup());
    EXPECT_EQ(1, read.GetActiveCalibrationIndex());
    EXPECT_EQ(2, read.GetBaseCalibrationIndex());
    EXPECT_EQ(-0.125, read.GetOrientationRAD());
    EXPECT_EQ(written.GetReserved(), read.GetReserved());
}

TEST(CLQCalibrationGroup, ReadRefusesOtherRecordsAndMendsStoredIndexes)
{
    CLQArchiveManager archive;
    CLQArchiveElement* other = archive.AddRootElement("Calibration Group");
    other->AddAttribute(CLQDataCell(CString("Calibration Group File ")), "File Header");
    CLQCalibrationGroup untouched;
    const CLQGUID id = untouched.GetGUID();
    EXPECT_EQ(0, untouched.Read(other));
    EXPECT_EQ(0, untouched.GetCount());
    EXPECT_TRUE(untouched.GetGUID() == id);
    EXPECT_EQ(0, untouched.Read(archive.AddRootElement("No header")));

    // Indexes that name no calibration, as a damaged or hand-edited file may hold.
    CLQCalibrationGroup source = Lenses(2);
    CLQArchiveElement* element = archive.AddRootElement("Group");
    source.Write(element);
    // The stored attributes are removed first so that each name holds just the new value. With two
    // lenses, 7 is brought to 1 and -3 to 0.
    element->RemoveAttribute("Current Magnification");
    element->RemoveAttribute("Device Base Magnification");
    element->AddAttribute(CLQDataCell(7), "Current Magnification");
    element->AddAttribute(CLQDataCell(-3), "Device Base Magnification");
    CLQCalibrationGroup mended;
    EXPECT_EQ(1, mended.Read(element));
    EXPECT_EQ(1, mended.GetActiveCalibrationIndex());
    EXPECT_EQ(0, mended.GetBaseCalibrationIndex());
    EXPECT_NO_THROW(mended.GetActiveCalibration());
}

TEST(CLQCalibrationGroup, GroupFileAppendsWhatItReads)
{
    lqtest::TempDir dir;
    const std::string path = dir.File("group.cgf");
    CLQCalibrationGroup written = Lenses(2);
    ASSERT_EQ(1, written.Write(path.c_str()));
    // Reading a group file adds its two lenses to the one already here, giving 3; a missing file
    // must return 0.
    CLQCalibrationGroup read = Lenses(1);
    EXPECT_EQ(1, read.Read(path.c_str()));
    EXPECT_EQ(3, read.GetCount());
    EXPECT_EQ(0, read.Read(dir.File("missing.cgf").c_str()));
    // Nothing has created "no folder", so the write has no place to go and must report 0.
    EXPECT_EQ(0, written.Write((dir.File("no folder") + "/group.cgf").c_str()));

    // A damaged group file appends nothing (it once appended the lenses before the damage).
    CLQCalibrationGroup kept = Lenses(1);
    lqtest::ExpectDamagedRefused(
        path, lqtest::FileText(path), [&] { return kept.Read(path.c_str()) == 1; },
        [&] { EXPECT_EQ(1, kept.GetCount()); });
    // The one kept lens plus the two of the file, so a read of the undamaged file has also
    // succeeded once inside the helper.
    EXPECT_EQ(3, kept.GetCount());
}
