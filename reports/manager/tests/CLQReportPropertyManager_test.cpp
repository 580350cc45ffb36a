/*
 * Tests the report property manager against setting files on disk: tests write .rpt files into the
 * fixture's folders, let a manager read them, then check both the settings it holds and the files
 * left behind. The usual path is Initialize, a change, then DeleteAllPropertyFiles followed by
 * Write, where old files are first marked and then removed by a write that succeeds. A manager
 * that has read its folder also saves when it is destroyed, so several tests end its life in an
 * inner scope before they look at the folder. Folder contents are compared as sets of names, so
 * listing order does not matter.
 */
#include <lqreportmanager/CLQHardnessReportSettingProperty.h>
#include <lqreportmanager/CLQReportPropertyManager.h>

#include "ReportTestFolders.h"

#include <testsupport/FileSizeLimit.h>

#include <lqdata/CLQArchiveManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace fs = std::filesystem;

namespace {

// Folder strings must end with a separator, because file names are appended to them directly.
class ReportManager : public ReportFolders
{
protected:
    // Writes a setting file of that name into a folder; returns its identifier.
    static CLQGUID WriteSetting(const std::string& folder, const std::string& name,
                                const std::string& fileName = "")
    {
        fs::create_directories(folder);
        CLQReportSettingProperty s;
        s.SetName(name.c_str());
        // An empty fileName derives the file from the setting name, so "A" goes to A.rpt; a given
        // one is used as it stands. EXPECT is required here because an ASSERT macro returns void
        // and this helper returns a value.
        EXPECT_EQ(s.Write((folder + (fileName.empty() ? name + ".rpt" : fileName)).c_str()), 1);
        return s.GetID();
    }
    static std::set<std::string> Files(const std::string& folder)
    {
        std::set<std::string> names;
        // The iterator also yields subfolders and throws if the folder is missing, so a folder
        // called x.rpt shows up in the expected names.
        for (const auto& e : fs::directory_iterator(folder))
            names.insert(e.path().filename().string());
        return names;
    }
    static std::string Bytes(const std::string& path)
    {
        // Binary mode keeps line ends unchanged, so comparisons are byte for byte. A file that
        // cannot be opened gives an empty string.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::set<std::string> Names(const CLQReportPropertyManager& m)
    {
        // Equal names collapse in the set, so tests that care about duplicates check
        // GetPropertyCount as well.
        std::set<std::string> names;
        for (int i = 0; i < m.GetPropertyCount(); ++i)
            names.insert(m.GetReportProperty(i)->GetName().GetString());
        return names;
    }
    static int Save(CLQReportPropertyManager& m)
    {
        // The marks have to be set before the write, since Write removes marked files that no
        // setting was saved to, and only when it succeeds.
        m.DeleteAllPropertyFiles();
        return m.Write();
    }
};

TEST_F(ReportManager, ReadsEveryRptFileButFolders)
{
    for (const char* name : {"A", "B", "C"})
        WriteSetting(DocReport(), name);
    // A folder with the right extension and a file with the wrong one: neither may count as a
    // setting, and both must survive the save.
    fs::create_directories(DocReport() + "x.rpt");
    std::ofstream(DocReport() + "notes.txt") << "x";
    // Held by pointer so that reset() can trigger the save at exit while the test is still
    // running.
    auto m = std::make_unique<CLQReportPropertyManager>();
    m->Initialize(CLQReportPropertyManager::LQREPORT_NORMAL);
    EXPECT_EQ(m->GetPropertyCount(), 3);
    EXPECT_EQ(Names(*m), (std::set<std::string>{"A", "B", "C"}));
    EXPECT_EQ(m->GetVisiblePropertyCount(), 3);
    m->GetReportProperty(0)->SetUse(0);
    EXPECT_EQ(m->GetVisiblePropertyCount(), 2);
    // Three settings use indices 0 to 2; an index outside that range on either side gives null.
    EXPECT_EQ(m->GetReportProperty(3), nullptr);
    EXPECT_EQ(m->GetReportProperty(-1), nullptr);
    // A second start-up read neither duplicates the settings nor replaces those already handed out.
    CLQReportSettingProperty* first = m->GetReportProperty(0);
    WriteSetting(DocReport(), "D");
    m->Initialize(CLQReportPropertyManager::LQREPORT_NORMAL);
    EXPECT_EQ(m->GetPropertyCount(), 4);
    EXPECT_EQ(m->GetReportProperty(0), first);
    m.reset();
    // The save at exit kept the files and the folder.
    EXPECT_EQ(Files(DocReport()),
              (std::set<std::string>{"A.rpt", "B.rpt", "C.rpt", "D.rpt", "notes.txt", "x.rpt"}));
}

TEST_F(ReportManager, EmptyDocumentFolderFallsBackToTheProgramFolder)
{
    WriteSetting(AppReport(), "Shipped");
    {
        CLQReportPropertyManager m;
        m.Initialize(CLQReportPropertyManager::LQREPORT_NORMAL);
        // Stops the test on failure, because the next lines dereference the first setting.
        ASSERT_EQ(m.GetPropertyCount(), 1);
        EXPECT_EQ(m.GetReportProperty(0)->GetName(), "Shipped");
        // Not the document folder's file: nothing of the program folder goes to the trash.
        EXPECT_EQ(m.DeletePropertyFile(m.GetReportProperty(0)), 0);
    }
    EXPECT_TRUE(fs::exists(DocReport() + "Shipped.rpt")) << "the exit save writes into the document folder";
    EXPECT_TRUE(fs::exists(AppReport() + "Shipped.rpt"));
}

TEST_F(ReportManager, RenameAndSaveRemovesOnlyTheOldFile)
{
    for (const char* name : {"A", "B", "C"})
        WriteSetting(DocReport(), name);
    CLQReportPropertyManager m;
    m.Initialize(CLQReportPropertyManager::LQREPORT_NORMAL);
    // The expected files rely on B being at index 1, that is, on settings being held in file name
    // order. The lookup goes through a copy of the identifier to cover that overload too.
    m.GetReportProperty(CLQGUID(m.GetReportProperty(1)->GetID()))->SetName("Renamed");
    ASSERT_EQ(Save(m), 1);
    EXPECT_EQ(Files(DocReport()), (std::set<std::string>{"A.rpt", "Renamed.rpt", "C.rpt"}));
}

TEST_F(ReportManager, FailedWriteRemovesNothing)
{
    for (const char* name : {"A", "B", "Old"})
        WriteSetting(DocReport(), name);
    CLQReportPropertyManager m;
    m.Initialize(CLQReportPropertyManager::LQREPORT_NORMAL);
    m.GetReportProperty(2)->SetName("New");
    // The second setting grows beyond what the file system then accepts.
    CLQInfoItem big;
    // 20000 characters cannot fit under the 8000 byte limit set below, so only this setting fails
    // to save.
    big.SetContents(CString(std::string(20000, 'x')));
    m.GetReportProperty(1)->AddUserDataItem(big);
    const std::string before = Bytes(DocReport() + "B.rpt");
    {
        lqtest::FileSizeLimit limit(8000);
        // Without an active limit the write would succeed and the checks below would prove
        // nothing.
        ASSERT_TRUE(limit.IsActive());
        m.DeleteAllPropertyFiles();
        EXPECT_EQ(m.Write(), 0);
    }
    // New.rpt is written although B failed, while Old.rpt stays because a failed write completes
    // no removal.
    EXPECT_EQ(Files(DocReport()), (std::set<std::string>{"A.rpt", "B.rpt", "New.rpt", "Old.rpt"}));
    EXPECT_EQ(Bytes(DocReport() + "B.rpt"), before);
    // The next save that succeeds completes the marks.
    EXPECT_EQ(m.Write(), 1);
    EXPECT_EQ(Files(DocReport()), (std::set<std::string>{"A.rpt", "B.rpt", "New.rpt"}));
}

TEST_F(ReportManager, NamesEqualIgnoringCaseAndUnsafeNamesKeepTheirOwnFiles)
{
    const char* names[] = {"Report", "report", "", "..", "a/b", "tab\there", "\xEB\xB3\xB4\xEA\xB3\xA0"};
    std::set<std::string> files;
    {
        CLQReportPropertyManager m;
        m.SetReportType(CLQReportPropertyManager::LQREPORT_NORMAL);
        m.Read(1);
        for (const char* name : names) {
            // The manager takes over the raw pointer; the test does not delete it.
            auto* s = new CLQReportSettingProperty;
            s->SetName(name);
            m.AddProperty(s);
        }
        auto* longName = new CLQReportSettingProperty;
        longName->SetName(CString(std::string(201, 'n')));
        m.AddProperty(longName);
        ASSERT_EQ(Save(m), 1);
        files = Files(DocReport());
        // Seven names from the array plus the long one make eight files.
        EXPECT_EQ(files.size(), 8u) << "no two settings share a file";
        EXPECT_TRUE(files.count("Report.rpt"));
        EXPECT_TRUE(files.count("\xEB\xB3\xB4\xEA\xB3\xA0.rpt"));
        // "Report" was added first and gets the plain file name. "report" would clash with it
        // where case is ignored, so it gets a different one.
        EXPECT_FALSE(files.count("report.rpt"));
        // The whole test folder is searched, because "a/b" used as a path would put b.rpt into a
        // subfolder.
        for (const auto& e : fs::recursive_directory_iterator(m_dir.Path()))
            EXPECT_FALSE(e.path().filename() == "b.rpt") << "a name never leaves the report folder";
        for (int i = 0; i < m.GetPropertyCount(); ++i) {
            // parent_path() drops the trailing separator, so it is added back before the
            // comparison.
            const std::string path = m.GetPropertyFilePath(m.GetReportProperty(i)).GetString();
            EXPECT_EQ(fs::path(path).parent_path().string() + "/", DocReport());
        }
    }

    CLQReportPropertyManager again;
    again.Initialize(CLQReportPropertyManager::LQREPORT_NORMAL);
    EXPECT_EQ(again.GetPropertyCount(), 8);
    std::set<std::string> expected(std::begin(names), std::end(names));
    expected.insert(std::string(201, 'n'));
    // Names come from the file contents and not from the file names, which is why "", ".." and
    // "a/b" return unchanged.
    EXPECT_EQ(Names(again), expected);
    // A second save writes the same files and removes none.
    ASSERT_EQ(Save(again), 1);
    EXPECT_EQ(Files(DocReport()), files);

    // Deleting "report" trashes its own file, not "Report.rpt".
    CLQReportSettingProperty* lower = nullptr;
    for (int i = 0; i < again.GetPropertyCount(); ++i) {
        if (again.GetReportProperty(i)->GetName() == "report")
            lower = again.GetReportProperty(i);
    }
    ASSERT_NE(lower, nullptr);
    // The path must be fetched before the delete, which ends the setting's place in the manager.
    // The return value is the number left: 8 - 1 = 7.
    const std::string lowerFile = again.GetPropertyFilePath(lower).GetString();
    EXPECT_EQ(again.DeleteProperty(lower), 7);
    EXPECT_FALSE(fs::exists(lowerFile));
    EXPECT_TRUE(fs::exists(DocReport() + "Report.rpt"));
}

TEST_F(ReportManager, DamagedFilesAreLeftOutAndSurviveSaves)
{
    WriteSetting(DocReport(), "Good");
    std::ofstream(DocReport() + "Damaged.rpt", std::ios::binary) << "LQ ARCHIVE MAN";
    {
        CLQArchiveManager archive;
        // The root name is the one settings use, so only the header text and the absent setting
        // tell this file apart.
        archive.AddRootElement("LQReport Property")
            ->AddAttribute(CLQDataCell(CString("Other")), "File Header");
        ASSERT_EQ(archive.Write((DocReport() + "Foreign.rpt").c_str()), 1);
    }
    const std::string damaged = Bytes(DocReport() + "Damaged.rpt");
    {
        CLQReportPropertyManager m;
        m.Initialize(CLQReportPropertyManager::LQREPORT_NORMAL);
        EXPECT_EQ(m.GetPropertyCount(), 1);
        // A new setting of a damaged file's name does not overwrite it.
        auto* s = new CLQReportSettingProperty;
        // Differs from Damaged.rpt only in case, so the clash has to be found ignoring case.
        s->SetName("damaged");
        m.AddProperty(s);
        ASSERT_EQ(Save(m), 1);
    }
    EXPECT_EQ(Bytes(DocReport() + "Damaged.rpt"), damaged);
    EXPECT_TRUE(fs::exists(DocReport() + "Foreign.rpt"));
    // The damaged file is also kept beside itself, where no later save reaches.
    EXPECT_EQ(Bytes(DocReport() + "Damaged.rpt.damaged"), damaged);
    // Five files: Good, Damaged, its .damaged copy, Foreign, and a separate file for the new
    // setting. Foreign.rpt gets no copy.
    EXPECT_EQ(Files(DocReport()).size(), 5u);
}

TEST_F(ReportManager, CurrentSettingFile)
{
    const CLQGUID a = WriteSetting(DocReport(), "A");
    {
        CLQReportPropertyManager m;
        m.Initialize(CLQReportPropertyManager::LQREPORT_NORMAL);
        EXPECT_EQ(m.GetCurrentProperty(), nullptr);
        m.SetCurrentProperty(m.GetReportProperty(0));
        ASSERT_EQ(Save(m), 1);
    }
    const std::string active = DocReport() + "ActiveProperty.cfg";
    EXPECT_EQ(Bytes(active), std::string(a.ToString().GetString())) << "one line, no line end";

    // Only the first line counts, so text after the line end is accepted. The refused forms are
    // one digit short, without braces, with a non-hexadecimal G, too long, and empty.
    const struct
    {
        std::string bytes;
        bool taken;
    } cases[] = {
        {std::string(a.ToString().GetString()), true},
        {std::string(a.ToString().GetString()) + "\r\nmore", true},
        {"{00000000-0000-0000-0000-00000000000}", false},
        {"00000000-0000-0000-0000-000000000000", false},
        {"{0000000G-0000-0000-0000-000000000000}", false},
        {std::string(100, '{'), false},
        {"", false},
    };
    for (const auto& c : cases) {
        std::ofstream(active, std::ios::binary | std::ios::trunc) << c.bytes;
        // Fresh for each case, so an identifier accepted earlier cannot make a refused case look
        // equal to a.
        CLQGUID id;
        EXPECT_EQ(CLQReportPropertyManager::ReadActivePropertyFile(active.c_str(), id), c.taken ? 1 : 0)
            << c.bytes;
        EXPECT_EQ(id == a, c.taken) << c.bytes;
    }

    // A stale identifier gives no current setting and is kept.
    CLQGUID stale;
    stale.Create();
    std::ofstream(active, std::ios::binary | std::ios::trunc) << stale.ToString().GetString();
    CLQReportPropertyManager m;
    m.Initialize(CLQReportPropertyManager::LQREPORT_NORMAL);
    EXPECT_EQ(m.GetCurrentProperty(), nullptr);
    ASSERT_EQ(Save(m), 1);
    EXPECT_EQ(Bytes(active), std::string(stale.ToString().GetString()));
}

TEST_F(ReportManager, HardnessType)
{
    WriteSetting(DocReport(), "A");
    {
        CLQReportPropertyManager m;
        m.Initialize(CLQReportPropertyManager::LQREPORT_HARDNESS);
        ASSERT_EQ(m.GetPropertyCount(), 1);
        // The file was written by the plain class, so the manager's report type decides which
        // class is created, not the file.
        EXPECT_NE(dynamic_cast<CLQHardnessReportSettingProperty*>(m.GetReportProperty(0)), nullptr);
    }

    // Another type reads nothing, and its exit touches nothing.
    {
        CLQReportPropertyManager other;
        other.Initialize(static_cast<CLQReportPropertyManager::LQReportType>(2));
        EXPECT_EQ(other.GetPropertyCount(), 0);
    }
    EXPECT_TRUE(fs::exists(DocReport() + "A.rpt"));
}

TEST_F(ReportManager, AddAndDelete)
{
    WriteSetting(DocReport(), "Only");
    CLQReportPropertyManager m;
    m.Initialize(CLQReportPropertyManager::LQREPORT_NORMAL);
    EXPECT_EQ(m.AddProperty(nullptr), 1);
    EXPECT_EQ(m.DeleteProperty(5), 0);
    // The cast selects the pointer overload; a plain 0, as used below, is an int and selects the
    // index overload.
    EXPECT_EQ(m.DeleteProperty(static_cast<CLQReportSettingProperty*>(nullptr)), 0);
    CLQReportSettingProperty notHeld;
    // A setting that is not held leaves the list alone, and the unchanged count of 1 comes back.
    EXPECT_EQ(m.DeleteProperty(&notHeld), 1);
    // Here 0 is the count left after the delete, but a bad index gives 0 as well, so the file
    // checks below are what prove the deletion.
    EXPECT_EQ(m.DeleteProperty(0), 0);
    EXPECT_FALSE(fs::exists(DocReport() + "Only.rpt"));
    const char* data = std::getenv("XDG_DATA_HOME");
    // Building a path from a null pointer is undefined, so the test must stop here if the variable
    // is not set.
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(fs::exists(fs::path(data) / "Trash" / "files" / "Only.rpt")) << "deleted into the trash";
}

TEST_F(ReportManager, ManagerWithoutARead)
{
    WriteSetting(DocReport(), "Kept");
    {
        CLQReportPropertyManager m; // never initialised: its end saves nothing
    }
    EXPECT_TRUE(fs::exists(DocReport() + "Kept.rpt"));
    // Equal addresses show that the accessor hands out one shared manager.
    EXPECT_EQ(&LQF_GetReportPropertyManager(), &LQF_GetReportPropertyManager());
}

TEST_F(ReportManager, LastSelectedSettingInTheRegistry)
{
    CLQReportPropertyManager m;
    EXPECT_TRUE(m.GetLastPropertySelectedProperty().IsEmpty());
    CLQReportSettingProperty s;
    EXPECT_EQ(m.SaveLastPropertyName(&s), 1);
    EXPECT_EQ(m.GetLastPropertySelectedProperty(), s.GetID());
    EXPECT_EQ(m.SaveLastPropertyName(nullptr), 0);
    // Reads the value directly to pin down the key, the value name and the text form. It also
    // shows that the null save above left the stored identifier alone.
    CLQRegistry registry;
    ASSERT_TRUE(
        registry.OpenKey(CLQRegistry::HKeyCurrentUser, LQF_GetGlobalAppInfo().GetRegistryTotalRootKey() +
                                                           "\\ReportProperty Window\\ReportSetting"));
    CString text;
    ASSERT_TRUE(registry.GetValue("Last Report Property File", text));
    EXPECT_EQ(text, s.GetID().ToString());
    // Text that is no identifier reads as an empty one, the same result as when nothing is stored.
    registry.SetValue("Last Report Property File", "garbage");
    EXPECT_TRUE(m.GetLastPropertySelectedProperty().IsEmpty());
}

} // namespace
