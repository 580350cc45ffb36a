/*
 * Exercises the calibration store: unit conversion, the list of groups and its active index, point
 * transforms, and the file the store is kept in. Most tests fill a manager with groups from
 * Camera, act on it and read the outcome back through its getters. A manager's destructor saves
 * the groups it holds, so many tests end with RemoveAll, which leaves it nothing to write. Tests
 * that write or read files do so inside a TempDir, and the layout tests work on an archive tree in
 * memory.
 */
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <testsupport/DamagedArchives.h>
#include <testsupport/TempDir.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>

#include <mfc/Exceptions.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Micrometres per unit as written down for users, codes 1 to 11.
const long double kMicrometres[] = {0.0L,   0.001L, 1.0L,     1000.0L,   10000.0L,  1000000.0L,
                                    1.0e9L, 25.4L,  25400.0L, 304800.0L, 914400.0L, 1609344000.0L};

// Distance in units in the last place between two doubles of the same sign.
long long UlpDistance(double a, double b)
{
    // Doubles of one sign sort in the same order as their bit patterns, so the difference of the
    // two integers counts the representable steps between them. Equal values give 0 and direct
    // neighbours give 1.
    long long ia = 0;
    long long ib = 0;
    std::memcpy(&ia, &a, sizeof a);
    std::memcpy(&ib, &b, sizeof b);
    return std::llabs(ia - ib);
}

} // namespace

TEST(CLQCalibrationManagerUnits, EveryLengthPairIsTheExactRatio)
{
    // Both loops start at LQCU_NM, past the zero entry of kMicrometres, so the division below
    // never meets it.
    for (int from = LQCU_NM; from <= LQCU_MILE; ++from)
        for (int to = LQCU_NM; to <= LQCU_MILE; ++to) {
            for (double value : {1.0, 3.75, -12.5}) {
                // ChangeUnit converts in place, so each pair starts from a fresh copy of the
                // value.
                double v = value;
                ASSERT_EQ(
                    1, CLQCalibrationManager::ChangeUnit(v, LQCalibrationUnit(from), LQCalibrationUnit(to)));
                // Going through micrometres, 3.75 mm to um is 3.75 * 1000 / 1 = 3750. The
                // arithmetic runs in long double and is narrowed to double at the end, which
                // leaves the two-step tolerance for ChangeUnit itself.
                const double expected = static_cast<double>(value * kMicrometres[from] / kMicrometres[to]);
                EXPECT_LE(UlpDistance(v, expected), 2)
                    << from << " -> " << to << ": " << v << " vs " << expected;
            }
        }
    double inch = 1.0;
    CLQCalibrationManager::ChangeUnit(inch, LQCU_INCH, LQCU_MM);
    // Exact equality is meant here: these factors must come out as the very doubles that the
    // literals give, with no tolerance.
    EXPECT_EQ(25.4, inch);
    double mile = 1.0;
    CLQCalibrationManager::ChangeUnit(mile, LQCU_MILE, LQCU_KM);
    EXPECT_EQ(1.609344, mile);
}

TEST(CLQCalibrationManagerUnits, PixelAndUnknownCodesAreRefusedAndLeaveTheValue)
{
    struct Case
    {
        // Plain integers, so that a case can hold codes outside the unit range, such as 12 and -1.
        int from;
        int to;
        int result;
    };
    // Pixels have no fixed length, so converting to or from them is refused, yet pixel to pixel
    // succeeds because nothing has to be converted.
    const Case cases[] = {
        {LQCU_PIXEL, LQCU_MM, 0}, {LQCU_MM, LQCU_PIXEL, 0}, {LQCU_PIXEL, LQCU_PIXEL, 1},
        {LQCU_MM, LQCU_MM, 1},    {12, LQCU_MM, 0},         {LQCU_MM, -1, 0},
    };
    for (const Case& c : cases) {
        double v = 7.5;
        EXPECT_EQ(c.result,
                  CLQCalibrationManager::ChangeUnit(v, LQCalibrationUnit(c.from), LQCalibrationUnit(c.to)))
            << c.from << " -> " << c.to;
        // The value must stay at 7.5 in the successful cases too, as those convert a unit to
        // itself.
        EXPECT_EQ(7.5, v) << c.from << " -> " << c.to;
    }
    // The float form follows the same rules: 2 mm becomes 2000 um, and the refused step to pixels
    // leaves 2000 in place.
    float f = 2.0f;
    EXPECT_EQ(1, CLQCalibrationManager::ChangeUnit(f, LQCU_MM, LQCU_UM));
    EXPECT_FLOAT_EQ(2000.0f, f);
    EXPECT_EQ(0, CLQCalibrationManager::ChangeUnit(f, LQCU_UM, LQCU_PIXEL));
    EXPECT_FLOAT_EQ(2000.0f, f);
}

namespace {

// A group named `name` with lenses "<name>/0", "<name>/1", ... of 0.01 mm per pixel, the last active.
CLQCalibrationGroup Camera(const char* name, int lenses)
{
    CLQCalibrationGroup group;
    group.SetName(name);
    for (int i = 0; i < lenses; ++i) {
        CLQCalibration calibration;
        // At 0.01 mm per pixel, 100 pixels make one millimetre; the expected lengths in the tests
        // below rest on this.
        calibration.SetUPP(LQCU_MM, CLQUPP(0.01, 0.01));
        calibration.SetMagnification((std::string(name) + "/" + std::to_string(i)).c_str());
        // The second argument makes the added lens the active one, so each turn of the loop takes
        // that role from the lens before.
        group.Add(calibration, 1);
    }
    return group;
}

} // namespace

TEST(CLQCalibrationManager, WithoutCalibrationOnlyYFlipsAboutTheBases)
{
    CLQCalibrationManager manager;
    EXPECT_EQ(0, manager.CheckActiveCalibration());
    EXPECT_EQ(LQCM_FOUR_CIRCLES, manager.GetCalibrationMethod());
    EXPECT_EQ(LQCCM_PROFILE, manager.GetCircleMethod());
    EXPECT_EQ(1, manager.GetUseProfileDefined());
    manager.SetBasePoints(LQPoint3D(320.0, 240.0, 0.0), LQPoint3D(10.0, 20.0, 0.0));
    // Without a calibration a pixel counts as one unit: x is 10 + (330 - 320) = 20 and y is 20 -
    // (230 - 240) = 30. The z of 5 is dropped in favour of the base's 0.
    const LQPoint3D u = manager.GetUnitPoint(LQPoint3D(330.0, 230.0, 5.0), LQCU_MM);
    EXPECT_EQ(LQPoint3D(20.0, 30.0, 0.0), u);
    EXPECT_EQ(LQPoint3D(330.0, 230.0, 0.0), manager.GetPixelPoint(u, LQCU_MM));
    EXPECT_EQ(LQPointD(20.0, 30.0), manager.GetUnitPoint(LQPointD(330.0, 230.0), LQCU_UM));
    EXPECT_EQ(12.5, manager.GetPixelLength(12.5, LQCU_MM));

    // A group without lenses does not calibrate either.
    manager.AddGroup(CLQCalibrationGroup(), 1);
    EXPECT_EQ(0, manager.CheckActiveCalibration());
    EXPECT_EQ(LQPointD(20.0, 30.0), manager.GetUnitPoint(LQPointD(330.0, 230.0), LQCU_UM));

    manager.AddGroup(Camera("cam", 1), 1);
    EXPECT_EQ(1, manager.CheckActiveCalibration());
    // Now the scale applies: 100 pixels right of the base are 1 mm, added to the unit base of 10.
    const LQPointD calibrated = manager.GetUnitPoint(LQPointD(420.0, 240.0), LQCU_MM);
    EXPECT_NEAR(11.0, calibrated.X, 1e-12);
    EXPECT_NEAR(100.0, manager.GetPixelLength(1.0, LQCU_MM), 1e-9);
    // The setter hands back the base point it replaces, and the getter then shows the new one.
    EXPECT_EQ(LQPoint3D(320.0, 240.0, 0.0), manager.SetPixelBasePoint(LQPoint3D(1.0, 2.0, 3.0)));
    EXPECT_EQ(LQPoint3D(1.0, 2.0, 3.0), manager.GetPixelBasePoint());
    manager.RemoveAll();
}

TEST(CLQCalibrationManager, GroupsAndTheActiveIndex)
{
    CLQCalibrationManager manager;
    CLQCalibrationGroup a = Camera("a", 1);
    // The second argument asks for the new group to become active. The first group becomes active
    // even with 0, so a store that has just received its first group has an active one.
    EXPECT_EQ(1, manager.AddGroup(a, 0));
    EXPECT_EQ(0, manager.GetActiveCalibrationGroupIndex()); // nothing was active
    // Groups are told apart by their identifier, not their name or position. The repeated add is
    // refused and the count stays at 1.
    EXPECT_EQ(0, manager.AddGroup(a, 1));                   // same identifier
    EXPECT_EQ(1, manager.GetCount());
    manager.AddGroup(Camera("b", 2), 1);
    manager.AddGroup(Camera("c", 1), 0);
    // Adding "b" with 1 moved the active index to 1, and adding "c" with 0 left it there.
    EXPECT_EQ(1, manager.GetActiveCalibrationGroupIndex());
    EXPECT_EQ(2, manager.FindCalibrationGroupIndex("c"));
    // Name lookup is case-sensitive, and a miss gives -1.
    EXPECT_EQ(-1, manager.FindCalibrationGroupIndex("C"));
    EXPECT_EQ(CString("b"), manager.GetCalibrationGroup("b").GetName());
    // Fetching a group by an unknown name or index throws, since a reference has to name a real
    // group. The index search above and the setter below report failure through their return value
    // instead.
    EXPECT_THROW(manager.GetCalibrationGroup("none"), CInvalidArgException);
    EXPECT_THROW(manager.GetCalibrationGroup(3), CInvalidArgException);
    EXPECT_EQ(0, manager.SetActiveCalibrationGroup(3));

    // A lens of the second group activates that group and the lens in it.
    CLQCalibrationGroup& b = manager.GetCalibrationGroup(1);
    // Camera left "b/1" active in this group, so choosing "b/0" has to change the active lens as
    // well as the active group.
    const CLQGUID lens = b.GetCalibration(0).GetID();
    manager.SetActiveCalibrationGroup(0);
    EXPECT_EQ(1, manager.SetActiveCalibration(lens));
    EXPECT_EQ(1, manager.GetActiveCalibrationGroupIndex());
    EXPECT_EQ(CString("b/0"), manager.GetActiveCalibration().GetMagnification());
    EXPECT_EQ(CString("b/0"), manager.GetCalibrationName(lens));
    EXPECT_EQ(CString("b"), manager.GetGroupName(b.GetGUID()));
    // An identifier that no group has gives an empty name, and as an active lens it is refused
    // with 0.
    EXPECT_EQ(CString(), manager.GetGroupName(CLQGUID(1)));
    EXPECT_EQ(0, manager.SetActiveCalibration(CLQGUID(1)));
    // Both output pointers may be null when the caller just wants to know whether the lens exists.
    EXPECT_EQ(1, manager.GetCalibration(lens, nullptr, nullptr));
    // This form returns the address of the stored lens itself, so changes made through it reach
    // the store.
    EXPECT_EQ(&b.GetCalibration(0), manager.GetCalibration(lens));

    // Removing a group before the active one keeps the same group active.
    EXPECT_EQ(1, manager.DeleteGroup(0));
    // Group "b" moved from index 1 to index 0, so the active index has to move down with it.
    EXPECT_EQ(CString("b"), manager.GetActiveCalibrationGroup().GetName());
    // Two groups remain, so index 2 is out of range and the call deletes nothing.
    EXPECT_EQ(0, manager.DeleteGroup(2));
    manager.DeleteGroup(1);
    manager.DeleteGroup(0);
    // An empty store has the active index -1; asking whether it calibrates is allowed, but
    // fetching the active lens throws.
    EXPECT_EQ(-1, manager.GetActiveCalibrationGroupIndex());
    EXPECT_EQ(0, manager.CheckActiveCalibration());
    EXPECT_THROW(manager.GetActiveCalibration(), CInvalidArgException);
}

TEST(CLQCalibrationManager, DeletingTheActiveGroupPassesToThePreviousOrTheLast)
{
    struct Case
    {
        int active;
        const char* after;
    };
    // The three groups are a, b and c. Deleting active index 1 passes the role to "a" at index 0,
    // while index 0 has no predecessor and so wraps round to "c", the last one.
    for (const Case& c : {Case{0, "c"}, Case{1, "a"}, Case{2, "b"}}) {
        CLQCalibrationManager manager;
        for (const char* name : {"a", "b", "c"})
            manager.AddGroup(Camera(name, 1), 0);
        // The groups were added with 0, which leaves the first one active, so the case's index has
        // to be set explicitly before the deletion.
        manager.SetActiveCalibrationGroup(c.active);
        EXPECT_EQ(1, manager.DeleteGroup(c.active));
        EXPECT_EQ(CString(c.after), manager.GetActiveCalibrationGroup().GetName()) << c.active;
        manager.RemoveAll();
    }
}

TEST(CLQCalibrationManager, CalibrationFileRoundTripDropsTemporaryGroups)
{
    lqtest::TempDir dir;
    const std::string folder = dir.File("Calibration");
    {
        CLQCalibrationManager manager;
        // The result 0 just means that nothing was loaded. The folder is remembered all the same,
        // and the destructor at the end of this block saves into it.
        EXPECT_EQ(0, manager.Initialize(folder.c_str(), LQCS_STAGE)); // no file yet
        EXPECT_EQ(0, manager.GetCount());
        manager.SetCalibrationMethod(LQCM_LINE);
        manager.SetCircleMethod(LQCCM_THREE_POINTS);
        manager.SetUseProfileDefined(0);
        manager.AddGroup(Camera("a", 2), 1);
        CLQCalibrationGroup temporary = Camera("t", 1);
        // A temporary group lives in the store like the others until the store is written.
        temporary.SetTemporary(1);
        manager.AddGroup(temporary, 1);
        manager.AddGroup(Camera("b", 1), 1);
        manager.GetCalibrationGroup(0).SetReserved({1, 2, 3});
        // The destructor writes the file, creating the folder.
    }
    ASSERT_TRUE(std::filesystem::is_regular_file(folder + "/LQCalibration.ctf"));

    CLQCalibrationManager manager;
    // The folder may end in a slash or not; this manager reads the file that the other one saved
    // without it. GetFolder returns the text as it was passed.
    ASSERT_EQ(1, manager.Initialize((folder + "/").c_str(), LQCS_NONE));
    EXPECT_EQ(CString((folder + "/").c_str()), manager.GetFolder());
    ASSERT_EQ(2, manager.GetCount());
    EXPECT_EQ(-1, manager.FindCalibrationGroupIndex("t"));
    // "b" was at index 2 when saved and is at index 1 now that "t" is gone, so the stored active
    // index has to count without the temporary groups.
    EXPECT_EQ(CString("b"), manager.GetActiveCalibrationGroup().GetName());
    EXPECT_EQ(LQCM_LINE, manager.GetCalibrationMethod());
    EXPECT_EQ(LQCCM_THREE_POINTS, manager.GetCircleMethod());
    EXPECT_EQ(0, manager.GetUseProfileDefined());
    // Each group's own active lens is stored too, not just the active group.
    EXPECT_EQ(CString("a/1"), manager.GetCalibrationGroup(0).GetActiveCalibration().GetMagnification());
    EXPECT_EQ((std::vector<unsigned char>{1, 2, 3}), manager.GetCalibrationGroup(0).GetReserved());
    // The first manager was initialised with LQCS_STAGE, so this value comes from the Initialize
    // call above and not from the file.
    EXPECT_EQ(LQCS_NONE, manager.GetCalibrationSync());

    // Release writes once and empties the store; a second one has nothing to write.
    EXPECT_EQ(1, manager.Release());
    EXPECT_EQ(0, manager.GetCount());
    // The time is taken after the first Release; the second one must return 0 and leave the file's
    // time as it is.
    const auto written = std::filesystem::last_write_time(folder + "/LQCalibration.ctf");
    EXPECT_EQ(0, manager.Release());
    EXPECT_EQ(written, std::filesystem::last_write_time(folder + "/LQCalibration.ctf"));
}

TEST(CLQCalibrationManager, FileLayout)
{
    CLQCalibrationManager manager;
    CLQCalibrationGroup temporary = Camera("t", 1);
    temporary.SetTemporary(1);
    // The temporary group is the active one at index 0, so dropping it during Write also forces
    // the active role on to "a".
    manager.AddGroup(temporary, 1);
    manager.AddGroup(Camera("a", 1), 0);
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Calibration Manager");
    ASSERT_EQ(1, manager.Write(root));
    EXPECT_EQ(1, manager.GetCount()); // the temporary group is gone from the store as well
    EXPECT_EQ(CString("a"), manager.GetActiveCalibrationGroup().GetName());
    EXPECT_EQ(1, root->GetChild("Calibration Group")->GetChildCount());
    // The attributes are compared by position below, so this order is part of the layout, as is
    // the spelling of the names.
    const char* names[] = {"File Header",   "File Version",        "Calibration Method",
                           "Circle Method", "Use Profile Defined", "Current Group"};
    // A fatal check, because the loop below dereferences six attributes by index.
    ASSERT_EQ(6, root->GetAttributeCount());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(CString(names[i]), root->GetAttribute(i)->GetName());
    CString header;
    root->GetAttribute(0)->GetData().GetData(header);
    EXPECT_EQ(CString("Calibration Total Manager File"), header);
    EXPECT_EQ(LQDT_DOUBLE, root->GetAttribute(1)->GetData().GetDataType());
    ASSERT_EQ(1, root->GetChildCount());
    EXPECT_EQ(CString("Calibration Group"), root->GetChild(0)->GetName());
    // Group records are named by their index, and lens records under "Magnification" follow the
    // same scheme.
    CLQArchiveElement* group = root->GetChild(0)->GetChild("0");
    ASSERT_NE(nullptr, group);
    EXPECT_NE(nullptr, group->GetChild("Magnification")->GetChild("0")->GetChild("UPP"));
    EXPECT_EQ(nullptr, group->GetAttribute("Reserved")); // none held, none written
    manager.RemoveAll();
}

TEST(CLQCalibrationManager, ReadingMissingSettingsAndBadIndexes)
{
    CLQCalibrationManager source;
    source.AddGroup(Camera("a", 1), 1);
    source.AddGroup(Camera("b", 1), 1);
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Calibration Manager");
    source.Write(root);
    source.RemoveAll();
    // Taking these attributes away leaves an archive that is otherwise valid, so the read has to
    // fill in values of its own.
    for (const char* name : {"Calibration Method", "Circle Method", "Use Profile Defined", "Current Group"})
        root->RemoveAttribute(name);
    // Index 9 lies beyond the three groups that the archive holds once the extra record is added.
    root->AddAttribute(CLQDataCell(9), "Current Group");
    // A group record of another kind still takes a place, as an empty group.
    root->GetChild("Calibration Group")
        ->AddChild("2")
        ->AddAttribute(CLQDataCell(CString("x")), "File Header");

    CLQCalibrationManager manager;
    ASSERT_EQ(1, manager.Read(root));
    // Missing methods read as 0, while a missing profile flag reads as 1.
    EXPECT_EQ(0, manager.GetCalibrationMethod());
    EXPECT_EQ(0, manager.GetCircleMethod());
    EXPECT_EQ(1, manager.GetUseProfileDefined());
    ASSERT_EQ(3, manager.GetCount());
    EXPECT_EQ(0, manager.GetCalibrationGroup(2).GetCount());
    // "Current Group" named no group: the last one is taken, so nothing raises.
    EXPECT_EQ(2, manager.GetActiveCalibrationGroupIndex());
    // The last group is the empty one, so there is an active group but no lens to calibrate with,
    // and GetUnitPoint takes the uncalibrated path.
    EXPECT_EQ(0, manager.CheckActiveCalibration());
    EXPECT_NO_THROW(manager.GetUnitPoint(LQPointD(1.0, 1.0), LQCU_MM));
    manager.RemoveAll();
}

TEST(CLQCalibrationManager, ImportsThatFailLeaveTheStoreAsItWas)
{
    lqtest::TempDir dir;
    CLQCalibrationManager manager;
    manager.AddGroup(Camera("kept", 2), 1);
    manager.SetCalibrationMethod(LQCM_CIRCLE);

    const std::string other = dir.File("other.cgf");
    {
        CLQArchiveManager archive;
        CLQArchiveElement* root = archive.AddRootElement("Calibration Manager");
        // The root element has the right name but the header text of another kind of file, so it
        // is the header that must get this archive refused.
        root->AddAttribute(CLQDataCell(CString("Calibration Group File")), "File Header");
        // The method stored here must not reach the manager, which still has to report LQCM_CIRCLE
        // after the refused read.
        root->AddAttribute(CLQDataCell(0), "Calibration Method");
        ASSERT_EQ(1, archive.Write(other.c_str()));
    }
    const std::string garbage = dir.File("garbage.cgf");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // file is read.
    std::ofstream(garbage) << "not an archive";
    const std::string empty = dir.File("empty.cgf");
    // Opening the stream already creates the file; nothing is written, so it stays at zero bytes.
    std::ofstream(empty).flush();

    // Four ways to fail: a foreign header, text that is no archive, an empty file and a path that
    // does not exist.
    for (const std::string& path : {other, garbage, empty, dir.File("missing.cgf")}) {
        EXPECT_EQ(0, manager.Read(path.c_str())) << path;
        ASSERT_EQ(1, manager.GetCount()) << path;
        EXPECT_EQ(CString("kept"), manager.GetActiveCalibrationGroup().GetName());
        EXPECT_EQ(LQCM_CIRCLE, manager.GetCalibrationMethod());
    }

    // An export and import of the whole store.
    const std::string exported = dir.File("store.cgf");
    ASSERT_EQ(1, manager.Write(exported.c_str()));
    CLQCalibrationManager imported;
    // A successful read replaces the groups already held instead of adding to them, so the count
    // below is 1 and not 2.
    imported.AddGroup(Camera("replaced", 1), 1);
    ASSERT_EQ(1, imported.Read(exported.c_str()));
    ASSERT_EQ(1, imported.GetCount());
    EXPECT_EQ(CString("kept/1"), imported.GetActiveCalibration().GetMagnification());
    imported.RemoveAll();
    manager.RemoveAll();
}

// A cut or inconsistent store once gave the groups before the damage, and the next save made the loss
// permanent; a blown first count emptied the store.
TEST(CLQCalibrationManager, DamagedStoreFileIsRefusedWholeAndKeptAside)
{
    lqtest::TempDir dir;
    const std::string path = dir.File("LQCalibration.ctf");
    {
        CLQCalibrationManager source;
        source.AddGroup(Camera("a", 2), 1);
        source.AddGroup(Camera("b", 1), 1);
        ASSERT_EQ(1, source.Write(path.c_str()));
        source.RemoveAll();
    }
    CLQCalibrationManager manager;
    manager.AddGroup(Camera("kept", 1), 1);
    // The first callback tells the helper whether a read succeeded. The second runs against the
    // same manager and checks that its one group is still there, so a read that cleared the store
    // before failing would show up.
    lqtest::ExpectDamagedRefused(
        path, lqtest::FileText(path), [&] { return manager.Read(path.c_str()) == 1; },
        [&] {
            ASSERT_EQ(1, manager.GetCount());
            EXPECT_EQ(CString("kept"), manager.GetActiveCalibrationGroup().GetName());
        });
    // Both groups come from a read that the helper made through the first callback, as the test
    // itself never loads the file.
    ASSERT_EQ(2, manager.GetCount());
    EXPECT_EQ(CString("b/0"), manager.GetActiveCalibration().GetMagnification());
    manager.RemoveAll();
}

TEST(CLQCalibrationManager, WritesReportFailure)
{
    lqtest::TempDir dir;
    CLQCalibrationManager manager;
    EXPECT_EQ(0, manager.Release()); // nothing held: nothing written
    EXPECT_EQ(0, manager.Save());    // no folder given
    manager.AddGroup(Camera("a", 1), 1);
    // Writing to an explicit path does not create the folders in it, unlike saving to the folder
    // given to Initialize. The failure leaves the groups in place.
    EXPECT_EQ(0, manager.Write(dir.File("missing/folder/x.ctf").c_str()));
    EXPECT_EQ(1, manager.GetCount());

    // A folder that cannot be made: a file stands where it should be.
    const std::string blocked = dir.File("blocked");
    std::ofstream(blocked) << "x";
    manager.Initialize((blocked + "/Calibration").c_str(), LQCS_NONE);
    manager.AddGroup(Camera("b", 1), 1);
    EXPECT_EQ(0, manager.Save());
    // Release empties the store even when its save fails, so a caller who wants to keep the groups
    // has to call Save first and look at its result.
    EXPECT_EQ(0, manager.Release());
    EXPECT_EQ(0, manager.GetCount());

    // With no groups the file is neither made nor touched.
    const std::string folder = dir.File("Calibration");
    manager.Initialize(folder.c_str(), LQCS_NONE);
    EXPECT_EQ(0, manager.Release());
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(CLQCalibrationManager, CopiesTakeGroupsAndSettingsButNotBasesOrFolder)
{
    CLQCalibrationManager manager;
    manager.AddGroup(Camera("a", 2), 1);
    manager.SetCalibrationMethod(LQCM_LINE);
    manager.SetBasePoints(LQPoint3D(1.0, 2.0, 3.0), LQPoint3D(4.0, 5.0, 6.0));
    CLQCalibrationManager copy(manager);
    EXPECT_EQ(1, copy.GetCount());
    EXPECT_EQ(LQCM_LINE, copy.GetCalibrationMethod());
    // Both bases start at zero in a copy, although the source had (1, 2, 3) as its pixel base.
    EXPECT_EQ(LQPoint3D(0.0, 0.0, 0.0), copy.GetPixelBasePoint());
    CLQCalibrationGroup& group = copy.GetCalibrationGroup(0);
    // Each lens points back to the group that holds it. The copied lenses must point to the copied
    // group, or they would be left with a dangling pointer once the source is gone.
    EXPECT_EQ(&group, group.GetCalibration(1).GetParentGroup());
    EXPECT_NE(&manager.GetCalibrationGroup(0), &group);
    copy.RemoveAll();
    manager.RemoveAll();
}

TEST(CLQCalibrationManager, TheProcessWideStoreIsOne)
{
    EXPECT_EQ(&LQF_GetCalibrationManager(), &LQF_GetCalibrationManager());
    // The tests above work on local managers, so the shared store is still empty here.
    EXPECT_EQ(0, LQF_GetCalibrationManager().GetCount());
}
