// The program configuration file: its layout, the failures a read meets and the report start-up.

#include <quendalsettings/CGVLConfig.h>

#include <testsupport/LanguageFolder.h>
#include <testsupport/TestApp.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/LQArchiveFields.h>
#include <lqdata/LQArchiveValues.h>
#include <lqreportmanager/CLQReportPropertyManager.h>
#include <lqreportmanager/LQInfoItemType.h>

#include <mfcwnd/MessageBox.h>

#include <gtest/gtest.h>

#include <clocale>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Reads the whole file unformatted, so that two results can be compared byte for byte. A file that
// cannot be opened gives an empty vector instead of an error, so a comparison with non-empty
// content also fails when the file is absent.
std::vector<char> bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// CGVLConfig keeps its settings in static members, which outlive a single test. The fixture
// therefore resets them before and after the test, removes the stored file with its ".damaged"
// copy, and puts recorders in place of the message box and the version probe.
class ConfigFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        ASSERT_TRUE(m_program.Install({{9, "en"}}));
        // The hook answers IDOK by itself, so a message box cannot block the run, and it keeps the
        // text for the tests that count messages or expect silence.
        m_previousHook = SetMessageBoxHook([this](const MessageBoxRequest& r) {
            m_messages.push_back(r.text);
            return IDOK;
        });
        // The probe returns m_installedVersion as it is at the time of the call, so a test may
        // choose the answer after SetUp has run. The counter tells a detected version from a
        // stored one even when both have the same value.
        CGVLConfig::SetVersionProbe([this] {
            ++m_probes;
            return m_installedVersion;
        });
        CGVLConfig::SetDefaults();
        m_path = CGVLConfig::GetFilePath().GetString();
        // A missing file makes fs::remove return false without throwing, so a clean folder is no
        // problem. A file left by an earlier test would spoil the tests that count on having no
        // configuration or no ".damaged" copy.
        fs::remove(m_path);
        fs::remove(m_path.string() + ".damaged");
    }
    void TearDown() override
    {
        // The hook and the probe both capture this fixture's address, so they have to be taken out
        // before the fixture is destroyed.
        SetMessageBoxHook(m_previousHook);
        CGVLConfig::SetVersionProbe({});
        CGVLConfig::SetDefaults();
    }

    // A file as the program writes it, changed by `edit` before it is stored.
    template <class Edit> void writeFile(Edit edit)
    {
        // The current static settings are what goes into the file, so a test sets the values it
        // wants stored before it calls writeFile. The archive is then read back, edited as a tree
        // and written again, which keeps the file well-formed around the edited place.
        CGVLConfig::Write();
        CLQArchiveManager archive;
        ASSERT_GT(archive.Read(m_path.c_str()), 0);
        edit(archive.GetRootElement(""));
        ASSERT_EQ(archive.Write(m_path.c_str()), 1);
        // Memory goes back to the defaults after the file is stored, so a non-default value seen
        // after a later Read must have come from the file.
        CGVLConfig::SetDefaults();
    }

    lqtest::LanguageFolder m_program;
    MessageBoxHook m_previousHook;
    // Texts in the order in which the boxes were raised; an empty vector means that the read was
    // silent.
    std::vector<std::string> m_messages;
    int m_probes = 0;
    CString m_installedVersion;
    fs::path m_path;
};

TEST_F(ConfigFile, WritesTheRootAndChildrenInOrderAndReadsThemBack)
{
    // Values such as version 11 against the default 0, index 2 against -1 and zoom 20 against 10
    // differ from the defaults, so one that gets lost while writing or reading shows up as its
    // default in the checks below.
    CGVLConfig::ExcelVersion = 11.0f;
    CGVLConfig::ExcelReportIndex = 2;
    CGVLConfig::MainUIOption.m_nButtonFunction[3] = 7;
    CGVLConfig::DisplayProperty.SetZoomMax(20.0f);
    CGVLConfig::AOIProperty.m_nShow = 1;
    CGVLConfig::MultiViewProperty.m_size = CSize(2, 2);
    CGVLConfig::DiagramProperty.m_fZoom = 2.0f;
    CGVLConfig::HistoryProperty.m_bRelationToolShow = 0;
    CGVLConfig::ToolStateProperty.m_bMeasureSelected = 0;
    CGVLConfig::ReportSettingProperty.SetName("Mine");
    CGVLConfig::Write();

    CLQArchiveManager archive;
    ASSERT_EQ(archive.Read(m_path.c_str()), 1);
    const CLQArchiveElement* root = archive.GetRootElement("");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), "Gavrel");
    // Attributes are compared by index, which fixes their order as well as their names. The count
    // is asserted first, so an additional attribute fails the test and the loop cannot ask for one
    // that is not there.
    const char* attributes[] = {"File Header", "File Version", "Excel Version", "Excel Report Index"};
    ASSERT_EQ(root->GetAttributeCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(root->GetAttribute(i)->GetName(), attributes[i]);
    CString header;
    EXPECT_TRUE(LQArchiveValues::ReadText(root, "File Header", header));
    EXPECT_EQ(header, "Gavrel Configuration File");
    int version = 0;
    EXPECT_TRUE(LQArchiveValues::ReadInt(root, "File Version", version));
    EXPECT_EQ(version, 1);
    // The position of a child is part of the expected layout. A new settings group needs its name
    // at the right place here and a higher count below; the index streamed into the expectation
    // tells which position differs.
    const char* children[] = {"Main UI Option",
                              "Image Window Property",
                              "Video Window Property",
                              "AOI",
                              "MultiView",
                              "Diagram Property",
                              "Zoom Property",
                              "Navigator Property",
                              "RP Property",
                              "History Property",
                              "ToolState Property",
                              "Annotation",
                              "Chart Object Property Manager"};
    ASSERT_EQ(root->GetChildCount(), 13);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(root->GetChild(i)->GetName(), children[i]) << i;
    // The annotation settings lie one level deeper than their siblings, inside a wrapping
    // "Annotation" element. Removing that wrapper is how NoAnnotationChildKeepsItsDefaultsOnly
    // takes them out of a file.
    ASSERT_NE(root->GetChild("Annotation")->GetChild("Annotation Properties"), nullptr);

    // Without this reset the checks after Read would pass on the values assigned at the top, even
    // if Read did nothing.
    CGVLConfig::SetDefaults();
    CGVLConfig::Read();
    EXPECT_EQ(m_probes, 0); // a stored version skips the detection
    EXPECT_FLOAT_EQ(CGVLConfig::ExcelVersion, 11.0f);
    EXPECT_EQ(CGVLConfig::ExcelReportIndex, 2);
    EXPECT_EQ(CGVLConfig::MainUIOption.m_nButtonFunction[3], 7);
    EXPECT_FLOAT_EQ(CGVLConfig::DisplayProperty.GetZoomMax(), 20.0f);
    EXPECT_EQ(CGVLConfig::AOIProperty.m_nShow, 1);
    EXPECT_EQ(CGVLConfig::MultiViewProperty.m_size.cx, 2);
    EXPECT_FLOAT_EQ(CGVLConfig::DiagramProperty.GetZoom(), 2.0f);
    EXPECT_EQ(CGVLConfig::HistoryProperty.m_bRelationToolShow, 0);
    EXPECT_EQ(CGVLConfig::ToolStateProperty.m_bMeasureSelected, 0);
    EXPECT_EQ(CGVLConfig::ReportSettingProperty.GetName(), "Mine");
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(ConfigFile, DefaultsOfTheProgram)
{
    // SetUp has just called SetDefaults and nothing has been read, so these are the plain
    // in-memory defaults. Other tests rely on them: a refused or partly read file is recognised by
    // values such as version 0 or m_nShow 0 coming back.
    EXPECT_FLOAT_EQ(CGVLConfig::ExcelVersion, 0.0f);
    EXPECT_EQ(CGVLConfig::ExcelReportIndex, -1);
    EXPECT_FLOAT_EQ(CGVLConfig::DisplayProperty.GetZoomMax(), 10.0f);
    EXPECT_FLOAT_EQ(CGVLConfig::DisplayProperty.GetZoomMin(), 0.1f);
    EXPECT_EQ(CGVLConfig::DisplayProperty.GetBKOutsideColor(), RGB(128, 128, 128));
    EXPECT_EQ(CGVLConfig::AnnotationProperty.IsUseSelectionPen(), 0);
    EXPECT_EQ(CGVLConfig::MultiViewProperty.m_size.cx, 1);
    EXPECT_EQ(CGVLConfig::MultiViewProperty.m_size.cy, 1);
}

TEST_F(ConfigFile, NoFileGivesTheDefaultsSilentlyAndNoDetection)
{
    // An absent file is handled apart from a bad one: there is no message, no version probe and no
    // ".damaged" copy, whereas a wrong header leads to a message and a copy.
    CGVLConfig::Read();
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(m_probes, 0);
    EXPECT_FLOAT_EQ(CGVLConfig::ExcelVersion, 0.0f);
    EXPECT_FALSE(fs::exists(m_path.string() + ".damaged"));
}

TEST_F(ConfigFile, AStoredZeroVersionAsksTheInstalledProgram)
{
    // The empty edit leaves the file as Write made it, with the default version 0.0. A stored zero
    // counts as unknown, so Read calls the probe once and turns its text "16.0" into 16.0f.
    writeFile([](CLQArchiveElement*) {});
    m_installedVersion = "16.0";
    CGVLConfig::Read();
    EXPECT_EQ(m_probes, 1);
    EXPECT_FLOAT_EQ(CGVLConfig::ExcelVersion, 16.0f);
    m_installedVersion = "";
    // Detection overwrites whatever was found earlier, so the 16.0 from the read above does not
    // survive this second call.
    CGVLConfig::DetectExcelVersion();
    EXPECT_FLOAT_EQ(CGVLConfig::ExcelVersion, 0.0f);
}

TEST_F(ConfigFile, AHeaderWithATrailingBlankIsRefusedWithMessage536)
{
    // The file has to carry a non-default value. After the refused read m_nShow is 0 again, which
    // shows that no setting was taken from a file whose header does not match.
    CGVLConfig::AOIProperty.m_nShow = 1;
    writeFile([](CLQArchiveElement* root) {
        // One blank at the end is the whole difference, so the header must match exactly; a
        // comparison that trims or looks at the beginning would let this file through.
        root->GetAttribute("File Header")->SetData(CLQDataCell(CString("Gavrel Configuration File ")));
    });
    // Taken before Read, because the ".damaged" copy has to equal the file as it was when the read
    // met it.
    const std::vector<char> before = bytes(m_path);
    CGVLConfig::Read();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "There is no configuration file!");
    EXPECT_EQ(CGVLConfig::AOIProperty.m_nShow, 0);
    EXPECT_EQ(bytes(m_path.string() + ".damaged"), before);
}

TEST_F(ConfigFile, VersionZeroTakesOnlyTheRootNumbers)
{
    CGVLConfig::ExcelVersion = 9.0f;
    CGVLConfig::ExcelReportIndex = 4;
    CGVLConfig::AOIProperty.m_nShow = 1;
    CGVLConfig::HistoryProperty.m_bAlignToolShow = 0;
    // The version number is the one thing changed, and the children are still in the file with
    // m_nShow 1 and m_bAlignToolShow 0. Finding 0 and 1 after the read therefore means that the
    // children were skipped, while the root attributes 9.0 and 4 were taken.
    writeFile([](CLQArchiveElement* root) { root->GetAttribute("File Version")->SetData(CLQDataCell(0)); });
    CGVLConfig::Read();
    EXPECT_FLOAT_EQ(CGVLConfig::ExcelVersion, 9.0f);
    EXPECT_EQ(CGVLConfig::ExcelReportIndex, 4);
    EXPECT_EQ(CGVLConfig::AOIProperty.m_nShow, 0);
    EXPECT_EQ(CGVLConfig::HistoryProperty.m_bAlignToolShow, 1);
    // The stored 9.0 is not zero, so no detection is needed for this file version either.
    EXPECT_EQ(m_probes, 0);
}

TEST_F(ConfigFile, NoAnnotationChildKeepsItsDefaultsOnly)
{
    // Two values are stored: one inside the child that is about to be removed and one in "AOI",
    // which stays. The pair shows that a missing child costs its own group and does not make the
    // whole read fail.
    CGVLConfig::AnnotationProperty.SetUseSelectionPen(1);
    CGVLConfig::AOIProperty.m_nPenWeight = 7;
    writeFile([](CLQArchiveElement* root) {
        CLQArchiveElement* annotation = root->GetChild("Annotation");
        // Stops the edit before RemoveChild would receive a null pointer. The assertion leaves
        // just the lambda, so writeFile still runs to its end.
        ASSERT_NE(annotation, nullptr);
        root->RemoveChild(annotation);
    });
    CGVLConfig::Read();
    EXPECT_EQ(CGVLConfig::AOIProperty.m_nPenWeight, 7);
    EXPECT_EQ(CGVLConfig::AnnotationProperty.IsUseSelectionPen(), 0);
}

TEST_F(ConfigFile, ADamagedFileGivesTheDefaultsAndIsKeptBeforeTheExitWrites)
{
    CGVLConfig::AOIProperty.m_nShow = 1;
    CGVLConfig::Write();
    std::vector<char> whole = bytes(m_path);
    // With more than 40 bytes the half kept below has at least 20, so Read meets a real beginning
    // of an archive that breaks off, not an empty file.
    ASSERT_GT(whole.size(), 40u);
    const std::vector<char> cut(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));
    // The stream is a temporary, so it is flushed and closed at the end of this statement and Read
    // finds all the bytes on disk.
    std::ofstream(m_path, std::ios::binary | std::ios::trunc)
        .write(cut.data(), static_cast<long>(cut.size()));
    CGVLConfig::SetDefaults();

    CGVLConfig::Read();
    EXPECT_EQ(CGVLConfig::AOIProperty.m_nShow, 0);
    // Damage is met silently, unlike the wrong header, which raises a message.
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(bytes(m_path.string() + ".damaged"), cut);

    // Stands for the write at program exit, which replaces the broken file with a good one. The
    // copy must survive both this write and the successful read after it, because it then holds
    // the last trace of the user's earlier settings.
    CGVLConfig::Write();
    CGVLConfig::Read();
    EXPECT_EQ(bytes(m_path.string() + ".damaged"), cut);
    CLQArchiveManager archive;
    EXPECT_EQ(archive.Read(m_path.c_str()), 1);
    EXPECT_FALSE(archive.IsDamaged());
}

// Saves killed half-way leave their temporary files beside the configuration; the next save removes them
// and nothing else.
TEST_F(ConfigFile, TheSaveRemovesTheTemporaryFilesOfKilledSavesOnly)
{
    const fs::path folder = m_path.parent_path();
    // A leftover is named like the configuration file plus a dot and six characters. The names in
    // the other list miss that pattern narrowly: "damaged" and "Ab12Cd7" have seven characters,
    // and "other.pff" is a different file. A new name for the configuration file has to be entered
    // here too.
    const std::vector<fs::path> leftOvers = {folder / "gvlConfig.pff.Ab12Cd",
                                             folder / "gvlConfig.pff.zzzzzz"};
    const std::vector<fs::path> others = {folder / "gvlConfig.pff.damaged", folder / "gvlConfig.pff.Ab12Cd7",
                                          folder / "other.pff.Ab12Cd"};
    for (const fs::path& p : leftOvers)
        std::ofstream(p) << "half";
    for (const fs::path& p : others)
        std::ofstream(p) << "keep";
    CGVLConfig::Write();
    for (const fs::path& p : leftOvers)
        EXPECT_FALSE(fs::exists(p)) << p;
    for (const fs::path& p : others) {
        EXPECT_TRUE(fs::exists(p)) << p;
        // SetUp clears just the configuration and its ".damaged" copy, so the other files are
        // removed here to keep them from later tests.
        fs::remove(p);
    }
    EXPECT_TRUE(fs::exists(m_path));
}

TEST_F(ConfigFile, ARunsCaptureFolderIsNamedByTheTimeInTheCLocaleAndGoesWhenEmpty)
{
    // Under a user locale with other day-half names the folder still says AM or PM.
    const char* previous = std::setlocale(LC_TIME, nullptr);
    // The text is copied because the buffer that setlocale returns may be overwritten by the next
    // call.
    const std::string saved = previous ? previous : "C";
    // Where this locale is not installed, setlocale returns null and leaves the current one in
    // force, so the test then runs under that one.
    std::setlocale(LC_TIME, "de_DE.UTF-8");
    CGVLMainUIOption option;
    ASSERT_EQ(option.CreateCaptureFolder(), 1);
    // LC_TIME applies to the whole process, so it is put back as soon as the folder has been
    // named.
    std::setlocale(LC_TIME, saved.c_str());
    const fs::path folder(option.m_strCaptureFolder.GetString());
    ASSERT_TRUE(fs::is_directory(folder));
    // parent_path() gives no slash at the end, so one is added to match the capture path, which
    // has one.
    EXPECT_EQ(folder.parent_path().parent_path().string() + "/",
              LQF_GetGlobalAppInfo().GetCapturePath(1).GetString());
    const std::string name = folder.parent_path().filename().string();
    // "%Y.%m.%d-%p.%I.%M.%S", for instance 2026.12.28-PM.04.25.07
    ASSERT_EQ(name.size(), 22u) << name;
    // The date fills positions 0 to 9, the dash is at 10, the day half at 11 and 12, and a dot
    // with eight more characters makes 22. The size is asserted first, so substr and the index
    // stay in range.
    EXPECT_TRUE(name.substr(11, 2) == "AM" || name.substr(11, 2) == "PM") << name;
    EXPECT_EQ(name[10], '-');

    std::ofstream(folder / "0 - [None] [None] Grab using Cam.jpg") << "x";
    option.RemoveEmptyCaptureFolder();
    EXPECT_TRUE(fs::exists(folder)) << "a folder with a capture stays";
    fs::remove(folder / "0 - [None] [None] Grab using Cam.jpg");
    option.RemoveEmptyCaptureFolder();
    EXPECT_FALSE(fs::exists(folder));
    // Into the desktop trash, where the user can still restore it.
    const char* data = std::getenv("XDG_DATA_HOME");
    // Building a path from a null pointer is undefined, so the variable must be set. A desktop
    // trash keeps the removed items under "Trash/files" with their own names.
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(fs::is_directory(fs::path(data) / "Trash" / "files" / folder.parent_path().filename()));
}

// Gives the local date in the form that the built-in report setting uses for its date row. The
// fields are numeric and therefore do not depend on the locale.
std::string today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y.%m.%d", &local);
    return text;
}

TEST_F(ConfigFile, WithoutVisibleReportSettingsOneBuiltInSettingIsMade)
{
    CGVLConfig::InitReportProperties();
    CLQReportPropertyManager& manager = LQF_GetReportPropertyManager();
    ASSERT_EQ(manager.GetPropertyCount(), 1);
    CLQReportSettingProperty* setting = manager.GetReportProperty(0);
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->GetName(), "Report Property");
    EXPECT_EQ(setting->GetSheetNewName(), "Report");
    EXPECT_EQ(setting->GetExcelPrefix(), "Report");
    EXPECT_EQ(setting->GetColPos(), "A");
    // The six user rows checked below take A1 to A6, so A7 is the first free cell beneath them.
    EXPECT_EQ(setting->GetRowPos(), "7");
    EXPECT_EQ(setting->GetResultWindowID(), 138);
    EXPECT_EQ(setting->GetNewExcelFolderName(), LQF_GetGlobalAppInfo().GetReportPath(1));
    const CLQReportUserDataProperty* rows = setting->GetUserDataProperty();
    ASSERT_EQ(rows->GetCount(), 6);
    // The order carries meaning: the index is also the item type, and the sheet row is the index
    // plus one. "Date", for instance, has type 3 and stands in row 4, and it is the one row that
    // comes with contents.
    const char* names[] = {"Company", "Department", "Product", "Date", "Name", "Description"};
    for (int i = 0; i < 6; ++i) {
        const CLQInfoItem& row = rows->GetAt(i);
        EXPECT_EQ(row.GetName(), names[i]);
        EXPECT_EQ(row.GetType(), i);
        EXPECT_EQ(row.GetColumnPos(), "A");
        EXPECT_EQ(row.GetRowPos(), std::to_string(i + 1).c_str());
        EXPECT_EQ(row.IsVisible(), 1);
        EXPECT_EQ(row.GetContents(), i == LQINFOITEM_DATE ? today().c_str() : "");
    }
}

} // namespace
