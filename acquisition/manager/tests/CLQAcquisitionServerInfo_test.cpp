/*
 * Checks how the server list and the active-server file are read and written, how the selection
 * behaves, which plug-ins pass the presence test, and how the manager's monitor settings are
 * stored. The list tests use ListFolders, which writes text files and works on its own info
 * object, so no plug-in is needed. The presence test copies real plug-ins and uses the shared info
 * object that AcqTestFolders fills through Load. A presence answer comes from the plug-in itself,
 * partly by way of the table of present devices, which the test sets halfway through.
 */
#include <lqacquisitionmanager/CLQAcquisitionServerInfo.h>

#include "AcqTestFolders.h"

#include <lqacquisitionmanager/CLQAcquisitionManagerProperty.h>

#include <testsupport/ArchiveKeys.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQStringArray.h>

#include <gtest/gtest.h>

namespace {

// Separate folders for list and active name, with an info object that starts empty for each
// instance.
struct ListFolders
{
    lqtest::TempDir root;
    lqtest::TempDir props;
    CLQAcquisitionServerInfo info;

    // May be called repeatedly on one object. A null active name writes no file but does not
    // delete an earlier one, so a test that wants the file absent has to do that load first.
    LQStatus Load(const std::string& list, const char* active = "x")
    {
        AcqTestFolders::Write(root.File("AcquisitionDevice.cfg"), list);
        if (active)
            AcqTestFolders::Write(props.File("ActiveServer"), active);
        // The three paths must be set before LoadConfig. Its empty argument makes it read the file
        // named by SetConfigFile.
        info.SetRootPath((root.Path().string() + "/").c_str());
        info.SetPropertyPath((props.Path().string() + "/").c_str());
        info.SetConfigFile(root.File("AcquisitionDevice.cfg").c_str());
        return info.LoadConfig(CString());
    }
    std::vector<std::pair<std::string, std::string>> Entries() const
    {
        std::vector<std::pair<std::string, std::string>> entries;
        // Server paths come back with the root folder in front. It is cut off here, so an entry
        // without a file, whose path is just the root, yields an empty string.
        const std::string rootPath = info.GetRootPath().GetString();
        for (int i = 0; i < info.GetServerCount(); ++i)
            entries.emplace_back(info.GetServerName(i).GetString(),
                                 std::string(info.GetServerPath(i).GetString()).substr(rootPath.size()));
        return entries;
    }
};

using Entries = std::vector<std::pair<std::string, std::string>>;

TEST(CLQAcquisitionServerInfo, ReadsEntriesLineByLine)
{
    // The name is the text between the brackets, blanks kept, and the line right after it gives
    // the file: everything behind its first equals sign. So "x=y=z.so" yields "y=z.so", " = b.so"
    // keeps its blank, and a line without the sign yields an empty file. What stands before the
    // sign does not matter, and a carriage return at the end is dropped.
    const struct
    {
        const char* list;
        Entries entries;
    } cases[] = {
        {"[Cam A]\nFile Name=a.so\n[B]\nFile Name = b.so\n", {{"Cam A", "a.so"}, {"B", " b.so"}}},
        {"; comment\n[ Blank ]\nx=y=z.so\n", {{" Blank ", "y=z.so"}}},
        {"[First]\n[Second]\nFile=s.so\n", {{"First", ""}}}, // the name line is First's file line
        {"[One]\nF=a=b\n[Two]\nno equals\n", {{"One", "a=b"}, {"Two", ""}}},
        {"[Last]", {{"Last", ""}}},
        {"x]y[z]w\nF=q.so\r\n", {{"z", "q.so"}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        ListFolders f;
        // The active name "x" matches none of the entries, and loading still succeeds.
        EXPECT_EQ(f.Load(c.list), LQ_SUCCESS) << c.list;
        EXPECT_EQ(f.Entries(), c.entries) << c.list;
    }
}

TEST(CLQAcquisitionServerInfo, StatusesAndTheActiveServerFile)
{
    ListFolders f;
    EXPECT_EQ(f.info.LoadConfig(CString()), LQACQ_NO_SERVER_LIST) << "no path";
    EXPECT_EQ(f.info.LoadConfig(f.root.File("none.cfg").c_str()), LQACQ_NO_SERVER_LIST);
    // The first load of this object, so there is really no active-server file yet; the empty file
    // of the next load gives the same status.
    EXPECT_EQ(f.Load("[A]\nF=a.so\n", nullptr), LQACQ_NO_ACTIVE_SERVER);
    EXPECT_EQ(f.Load("[A]\nF=a.so\n", ""), LQACQ_NO_ACTIVE_SERVER);
    // The line end behind the name must be stripped, or "B" would not be found at index 1.
    EXPECT_EQ(f.Load("[A]\nF=a.so\n[B]\nF=b.so\n", "B\r\n"), LQ_SUCCESS);
    EXPECT_EQ(f.info.GetCurServerIndex(), 1);
    EXPECT_EQ(f.Load("[A]\nF=a.so\n", "a"), LQ_SUCCESS) << "no match is no error";
    EXPECT_EQ(f.info.GetCurServerIndex(), -1);
    EXPECT_TRUE(f.info.GetCurServerName().IsEmpty());
    EXPECT_TRUE(f.info.GetCurServerPath().IsEmpty());
    EXPECT_EQ(f.info.SaveConfig(), LQ_SUCCESS);
    // Without a selection the file is emptied, not left with the former name.
    EXPECT_EQ(std::filesystem::file_size(f.props.File("ActiveServer")), 0u);
    f.info.SetCurSever("A");
    EXPECT_EQ(f.info.SaveConfig(), LQ_SUCCESS);
    std::ifstream in(f.props.File("ActiveServer"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "A") << "no line end";
    // The folder does not exist and saving does not create it.
    f.info.SetPropertyPath((f.props.File("missing") + "/").c_str());
    EXPECT_EQ(f.info.SaveConfig(), LQ_FAILURE);
}

TEST(CLQAcquisitionServerInfo, SelectionRemovalAndIndexes)
{
    ListFolders f;
    ASSERT_EQ(f.Load("[A]\nF=a.so\n[Cam]\nF=c.so\n[Z]\nF=z.so\n", "Z"), LQ_SUCCESS);
    EXPECT_TRUE(f.info.GetServerName(3).IsEmpty());
    EXPECT_TRUE(f.info.GetServerPath(-1).IsEmpty());
    f.info.SetCurSever("cam");
    EXPECT_EQ(f.info.GetCurServerIndex(), 2) << "selection is case-sensitive";
    // Removal ignores case where selection does not: "a" removes "A". The current entry "Z" moves
    // from index 2 to 1 and stays selected.
    EXPECT_EQ(f.info.RemoveServer("a"), 1);
    EXPECT_EQ(f.info.GetServerCount(), 2);
    EXPECT_EQ(f.info.GetCurServerName(), "Z") << "the current index follows its entry";
    EXPECT_EQ(f.info.RemoveServer("z"), 1);
    EXPECT_EQ(f.info.GetCurServerIndex(), -1) << "the current entry was removed";
    // One entry is left, so 0 is the only index accepted.
    EXPECT_EQ(f.info.SetCurServerIndex(1), 0);
    EXPECT_EQ(f.info.SetCurServerIndex(-2), 0);
    EXPECT_EQ(f.info.SetCurServerIndex(0), 1);
    EXPECT_EQ(f.info.GetCurServerName(), "Cam");
    CLQAcquisitionServerInfo copy;
    copy = f.info;
    EXPECT_EQ(copy.GetCurServerPath(), f.info.GetCurServerPath());
}

TEST(CLQAcquisitionServerInfo, PresenceTestsLoadOnlyPluginsInsideTheFolder)
{
    AcqTestFolders f;
    for (const char* variant : {"Full", "CheckNegative", "NoCheck", "CheckByDevice"})
        f.AddPlugin(variant);
    f.WriteList("[Full]\nF=Full.so\n[Negative]\nF=CheckNegative.so\n[NoCheck]\nF=NoCheck.so\n"
                "[Device]\nF=CheckByDevice.so\n[Up]\nF=../Full.so\n[Missing]\nF=Gone.so\n");
    f.WriteActive("None");
    // The list is read in spite of the failed activation, which is what the index-based tests
    // below rely on.
    ASSERT_EQ(f.Load(), LQ_FAILURE) << "no entry has the active name";
    CLQAcquisitionServerInfo& info = LQF_GetAcquisitionServerInfo();
    EXPECT_EQ(info.IsServerEnable(0), 1);
    EXPECT_EQ(info.IsServerEnable(1), -3) << "passed back as it came";
    // A plug-in without ACQ_Check counts as not present.
    EXPECT_EQ(info.IsServerEnable(2), 0);
    EXPECT_EQ(info.IsServerEnable(3), 0) << "no present device";
    // The plug-in describes its device as "TestCam USB"; the entry in lower case shows that the
    // comparison ignores case.
    LQF_SetPresentDeviceTable(LQF_ImagingDeviceClass(), {"Other", "testcam usb"});
    EXPECT_EQ(info.IsServerEnable(3), 1);
    // Indexes 4 to 6 are a file outside the root folder, a missing file and an index past the end;
    // all answer 0.
    EXPECT_EQ(info.IsServerEnable(4), 0);
    EXPECT_EQ(info.IsServerEnable(5), 0);
    EXPECT_EQ(info.IsServerEnable(6), 0);

    CLQGUID imaging = LQF_ImagingDeviceClass();
    CLQStringArray none;
    EXPECT_EQ(CLQAcquisitionManager::CheckServer(imaging, none), 0);
    CLQStringArray names;
    names.Add(CString("OTHER"));
    EXPECT_EQ(CLQAcquisitionManager::CheckServer(imaging, names), 1);
    // The name is in the table, but under another device class, so there is no match.
    CLQGUID otherClass(1);
    EXPECT_EQ(CLQAcquisitionManager::CheckServer(otherClass, names), 0);
}

TEST(CLQAcquisitionManagerProperty, KeysAndMonitor)
{
    CLQAcquisitionManagerProperty p;
    EXPECT_EQ(p.GetMonitorCount(), 1);
    EXPECT_EQ(p.IsEnableWDM(), 1);
    // The setter returns the previous monitor: 0 at first, then the 2 just set.
    EXPECT_EQ(p.SetActiveMonitor(2), 0);
    EXPECT_EQ(p.SetActiveMonitor(3), 2);
    p.SetUseMultiMonitor(1);
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Acq");
    p.Write(e);
    // Names and order of the stored attributes are pinned, because settings already written have
    // to stay readable.
    EXPECT_EQ(lqtest::AttributeNames(e), (std::vector<std::string>{"Use Multi Monitor", "Active Monitor"}));
    CLQAcquisitionManagerProperty read;
    read.Read(e);
    EXPECT_EQ(read.GetActiveMonitor(), 3);
    EXPECT_EQ(read.IsUseMultiMonitor(), 1);
}

} // namespace
