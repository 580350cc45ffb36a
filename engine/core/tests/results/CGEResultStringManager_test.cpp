#include <gaugeengine/CGEResultStringManager.h>

#include "../support/EngineTestFolders.h"

#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdata/CLQArchiveManager.h>

#include <testsupport/DamagedArchives.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct Expected
{
    GEResultString kind;
    int count;
};

TEST(CGEResultStringManager, BuiltInList)
{
    CGEResultStringManager manager;
    EXPECT_EQ(manager.FindResultString(GEID_RESULT_WIDTH), GERS_NONE);
    manager.Initialize();
    struct Case
    {
        GUID id;
        GEResultString kind;
        const char* name;
    };
    const Case cases[] = {{GEID_RESULT_WIDTH, GERS_DISTANCE, "Width"},
                          {GEID_RESULT_POINT, GERS_POINT, "Point"},
                          {GEID_RESULT_INTERSECT_X, GERS_POINT_X, "Intersect X"},
                          {GEID_RESULT_OBTUSE_ANGLE, GERS_ANGLE, "Obtuse Angle"},
                          {GEID_RESULT_PROFILE_PLUS, GERS_PROFILE_PLUS, "Profile +"},
                          {GEID_RESULT_CIRCULAR_MIL, GERS_CIRCULAR_MIL_AREA, "Circular Mil"},
                          {GEID_RESULT_TOLERANCE, GERS_NONE, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(manager.FindResultString(c.id), c.kind) << c.name;
        EXPECT_EQ(manager.GetResultName(c.id), c.name);
    }
    const Expected counts[] = {{GERS_POINT, 7},        {GERS_POLAR, 1}, {GERS_DISTANCE, 6},
                               {GERS_DIFFERENCE_Z, 3}, {GERS_ANGLE, 9}, {GERS_CIRCULAR_MIL_AREA, 1}};
    int total = 0;
    for (int kind = GERS_FIRST; kind <= GERS_LAST; ++kind) {
        CGEResultStringPtrArray list;
        manager.GetResultStrings(list, static_cast<GEResultString>(kind));
        EXPECT_EQ(list.GetResultString(), kind);
        total += static_cast<int>(list.GetSize());
        for (const Expected& e : counts) {
            if (e.kind == kind) {
                EXPECT_EQ(list.GetSize(), e.count) << kind;
            }
        }
    }
    EXPECT_EQ(total, 80);

    manager.RemoveAll();
    CGEResultStringPtrArray concentricity;
    manager.GetResultStrings(concentricity, GERS_CONCENTRICITY);
    EXPECT_EQ(concentricity.GetSize(), 0);
    EXPECT_EQ(concentricity.GetResultString(), GERS_CONCENTRICITY);
}

TEST(CGEResultStringManager, ListsAndOwnership)
{
    CGEResultStringManager manager;
    manager.Initialize();
    auto* entry = new CGEResultString(CLQGUID(1), "Bore", 1);
    EXPECT_EQ(manager.AddResultStrings(GERS_DIAMETER, entry), 1);
    EXPECT_EQ(manager.FindResultString(entry->GetID()), GERS_DIAMETER);
    CGEResultString outside(CLQGUID(1), "x", 1);
    EXPECT_EQ(manager.AddResultStrings(static_cast<GEResultString>(36), &outside), 0);
    EXPECT_EQ(manager.AddResultStrings(GERS_NONE, &outside), 0);

    // The same id in two kinds is found in the lower one.
    manager.AddResultStrings(GERS_POINT_Y, new CGEResultString(GEID_RESULT_WIDTH, "Twice", 1));
    EXPECT_EQ(manager.FindResultString(GEID_RESULT_WIDTH), GERS_POINT_Y);
    EXPECT_EQ(manager.GetResultName(GEID_RESULT_WIDTH), "Twice");

    CGEResultStringPtrArray list;
    manager.GetResultStrings(list, GERS_DIAMETER);
    ASSERT_EQ(list.GetSize(), 2);
    CString name;
    EXPECT_EQ(list.GetResultName(list[1]->GetID(), name), 1);
    EXPECT_EQ(name, "Bore");
    list.DeleteAll();
    manager.SetResultStrings(list, GERS_DIAMETER);
    EXPECT_EQ(manager.FindResultString(GEID_RESULT_DIAMETER), GERS_NONE);
    CGEResultStringPtrArray untouched;
    manager.GetResultStrings(untouched, static_cast<GEResultString>(99));
    EXPECT_EQ(untouched.GetSize(), 0);

    CGEResultStringManager copy;
    copy = manager;
    EXPECT_EQ(copy.GetResultName(GEID_RESULT_WIDTH), "Twice");
    EXPECT_EQ(copy.FindResultString(GEID_RESULT_DIAMETER), GERS_NONE);
}

TEST(CGEResultString, EntriesCompareAndStore)
{
    const CGEResultString fresh;
    EXPECT_FALSE(fresh.GetID().IsEmpty());
    EXPECT_EQ(fresh.IsUserResult(), 0);
    EXPECT_TRUE(fresh.GetName().IsEmpty());
    // A built-in entry takes the mapper's name and ignores the one given.
    const CGEResultString builtIn(GEID_RESULT_RADIUS, "ignored", 0);
    EXPECT_EQ(builtIn.GetName(), "Radius");
    CGEResultString user(GEID_RESULT_RADIUS, "radius", 1);
    EXPECT_TRUE(user != builtIn);
    user.SetName("Radius");
    EXPECT_TRUE(user != builtIn); // the user flag differs
    user.SetUserResult(0);
    EXPECT_TRUE(user == builtIn);
}

class ResultStringFile : public EngineFolders
{
};

TEST_F(ResultStringFile, UserNamesSurviveAndMissingIdsReturn)
{
    // The "Point" list of an older file: a user entry and the first built-in id only.
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Result Type Manager V.2");
    CLQArchiveElement* point = root->AddChild("Point");
    WriteArchiveAttribute(point, "Result String", 1);
    CLQArchiveElement* entries = point->AddChild("Result String Array");
    const CLQGUID userId(1);
    CLQArchiveElement* first = entries->AddChild("0");
    WriteArchiveAttribute(first, "ID", userId);
    WriteArchiveAttribute(first, "User", 1);
    WriteArchiveAttribute(first, "Name", CString("Datum A"));
    CLQArchiveElement* second = entries->AddChild("1");
    WriteArchiveAttribute(second, "ID", CLQGUID(GEID_RESULT_POINT));
    WriteArchiveAttribute(second, "User", 0);
    WriteArchiveAttribute(second, "Name", CString("stale name"));
    const std::string path = m_dir.File("old.cfg");
    ASSERT_EQ(archive.Write(path.c_str()), 1);

    CGEResultStringManager manager;
    ASSERT_EQ(manager.Read(CString(path.c_str())), 1);
    CGEResultStringPtrArray list;
    manager.GetResultStrings(list, GERS_POINT);
    ASSERT_EQ(list.GetSize(), 8);
    EXPECT_EQ(list[0]->GetID(), userId);
    EXPECT_EQ(list[0]->GetName(), "Datum A");
    EXPECT_EQ(list[1]->GetName(), "Point"); // the built-in name of the moment
    const GUID appended[] = {GEID_RESULT_MIDPOINT,      GEID_RESULT_CENTER_POINT,
                             GEID_RESULT_FOCUS_POINT_1, GEID_RESULT_FOCUS_POINT_2,
                             GEID_RESULT_SEGMENT_POINT, GEID_RESULT_INTERSECT_POINT};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(list[2 + i]->GetID(), appended[i]) << i;
    // Kinds missing from the file get their built-in entries.
    EXPECT_EQ(manager.FindResultString(GEID_RESULT_CIRCULAR_MIL), GERS_CIRCULAR_MIL_AREA);

    // Written to the default file and read back: the user entry keeps its name, built-ins store none.
    ASSERT_EQ(manager.Write(CString()), 1);
    const std::string file = Folder("Tools") + "ResultString.cfg";
    ASSERT_TRUE(std::filesystem::exists(file));
    CLQArchiveManager stored;
    ASSERT_EQ(stored.Read(file.c_str()), 1);
    CLQArchiveElement* storedRoot = stored.GetRootElement("Result Type Manager V.2");
    ASSERT_NE(storedRoot, nullptr);
    ASSERT_EQ(storedRoot->GetChildCount(), 35);
    EXPECT_EQ(storedRoot->GetChild(1)->GetName(), "Point X");
    EXPECT_EQ(storedRoot->GetChild(34)->GetName(), "Circular mil Area");
    CLQArchiveElement* storedEntries = storedRoot->GetChild("Point")->GetChild("Result String Array");
    EXPECT_NE(storedEntries->GetChild(0)->GetAttribute("Name"), nullptr);
    EXPECT_EQ(storedEntries->GetChild(1)->GetAttribute("Name"), nullptr);

    CGEResultStringManager back;
    ASSERT_EQ(back.Read(CString()), 1);
    EXPECT_EQ(back.GetResultName(userId), "Datum A");
    EXPECT_EQ(back.FindResultString(userId), GERS_POINT);
}

TEST_F(ResultStringFile, DamagedFileIsRefusedWholeAndKeptAside)
{
    const std::string path = m_dir.File("names.cfg");
    const CLQGUID userId(1);
    {
        CGEResultStringManager source;
        source.Initialize();
        ASSERT_EQ(source.AddResultStrings(GERS_DIAMETER, new CGEResultString(userId, "Bore", 1)), 1);
        ASSERT_EQ(source.Write(CString(path.c_str())), 1);
    }
    CGEResultStringManager manager;
    manager.Initialize();
    lqtest::ExpectDamagedRefused(
        path, lqtest::FileText(path), [&] { return manager.Read(CString(path.c_str())) == 1; },
        [&] {
            EXPECT_EQ(manager.GetResultName(userId), "");
            EXPECT_EQ(manager.GetResultName(GEID_RESULT_WIDTH), "Width");
        });
    EXPECT_EQ(manager.GetResultName(userId), "Bore");
}

TEST_F(ResultStringFile, FailedReadsLeaveTheLists)
{
    CGEResultStringManager manager;
    manager.Initialize();
    const auto check = [&](const std::string& path) {
        EXPECT_EQ(manager.Read(CString(path.c_str())), 0) << path;
        EXPECT_EQ(manager.GetResultName(GEID_RESULT_WIDTH), "Width");
    };
    check(m_dir.File("missing.cfg"));
    CLQArchiveManager foreign;
    foreign.AddRootElement("Result Type Manager");
    ASSERT_EQ(foreign.Write(m_dir.File("foreign.cfg").c_str()), 1);
    check(m_dir.File("foreign.cfg"));
    EXPECT_EQ(manager.Read(static_cast<CLQArchiveElement*>(nullptr)), 0);
    EXPECT_EQ(manager.Write(static_cast<CLQArchiveElement*>(nullptr)), 0);

    // A list child with a wrong kind number, or without its entry list, still lands at its own kind.
    CLQArchiveManager damaged;
    CLQArchiveElement* root = damaged.AddRootElement("Result Type Manager V.2");
    WriteArchiveAttribute(root->AddChild("Radius"), "Result String", 999);
    CGEResultStringManager read;
    ASSERT_EQ(read.Read(root), 1);
    CGEResultStringPtrArray radius;
    read.GetResultStrings(radius, GERS_RADIUS);
    EXPECT_EQ(radius.GetResultString(), GERS_RADIUS);
    ASSERT_EQ(radius.GetSize(), 1);
    EXPECT_EQ(radius[0]->GetID(), GEID_RESULT_RADIUS);
}

} // namespace
