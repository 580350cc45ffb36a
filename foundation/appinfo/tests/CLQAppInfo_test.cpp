#include <lqappinfo/CLQAppInfo.h>

#include <lqappinfo/CLQAdminInfoManager.h>
#include <lqappinfo/CLQLanguageInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <lqbase/CLQRegistry.h>

#include <testsupport/TempHome.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// The tests share a home folder and registry file of their own, made fresh when the tests start, so
// nothing of the real user (or of an earlier run) is read or written.
class SandboxEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { m_home = std::make_unique<lqtest::TempHome>(); }
    void TearDown() override { m_home.reset(); }
    static const fs::path& Root() { return m_home->Path(); }

private:
    static inline std::unique_ptr<lqtest::TempHome> m_home;
};

const auto* const g_sandbox = ::testing::AddGlobalTestEnvironment(new SandboxEnvironment);

const char kRoot[] = "SOFTWARE\\MORWENA\\Quendal";

// The test program itself, as the main program passes its own module.
HMODULE ProgramModule() { return static_cast<HMODULE>(dlopen(nullptr, RTLD_LAZY)); }

void DeleteRoot()
{
    CLQRegistry reg;
    reg.DeleteKey(CLQRegistry::HKeyCurrentUser, kRoot);
}

void SetRootText(const char* name, const std::string& value)
{
    CLQRegistry reg;
    ASSERT_TRUE(reg.CreateKey(CLQRegistry::HKeyCurrentUser, kRoot));
    ASSERT_TRUE(reg.SetValue(name, value.c_str()));
}

void SetRootNumber(const char* name, int value)
{
    CLQRegistry reg;
    ASSERT_TRUE(reg.CreateKey(CLQRegistry::HKeyCurrentUser, kRoot));
    ASSERT_TRUE(reg.SetValue(name, value));
}

CString FolderOf(const fs::path& p) { return CString(p.string() + "/"); }

// A record of the product whose program file is <sandbox>/<folder>/Quendal, initialised from a registry
// text value as an installer would leave it.
CLQAppInfo ProgramAt(const std::string& folder)
{
    const fs::path program = SandboxEnvironment::Root() / folder / "Quendal";
    fs::create_directories(program.parent_path());
    SetRootText("Install Path", program.string());
    CLQAppInfo info;
    info.LoadDefaultInfo(LQPRODUCT_QUENDAL);
    EXPECT_EQ(info.Initialize(kRoot, "Install Path"), 1);
    return info;
}

void SelectGlobal(const CLQAppInfo& info)
{
    LQF_GetProductManager().SetAppInfo(info);
    LQF_GetProductManager().SetGlobalAppInfo(LQPRODUCT_QUENDAL);
}

} // namespace

TEST(CLQAppInfo, DefaultIdentityOfTheProduct)
{
    CLQAppInfo info;
    EXPECT_EQ(info.GetCurrentLanguage(), 9u);
    EXPECT_EQ(info.IsInitialized(), 0);
    ASSERT_EQ(info.LoadDefaultInfo(LQPRODUCT_QUENDAL), 1);
    EXPECT_EQ(info.GetClassName(), "7C49305B-5B92-442e-98DB-A162205E7C81");
    EXPECT_EQ(info.GetRegistryCompanyKey(), "MORWENA");
    EXPECT_EQ(info.GetRegistryProductKey(), "Quendal");
    EXPECT_EQ(info.GetRegistryTotalRootKey(), kRoot);
    EXPECT_EQ(info.GetRegistryLanguage(), "LANGUAGE");
    EXPECT_EQ(info.GetRegistryWindowLayout(), "WINDOW LAYOUT");

    CLQAppInfo unknown;
    EXPECT_EQ(unknown.LoadDefaultInfo(static_cast<LQProduct>(77)), 0);
    EXPECT_EQ(unknown.GetProduct(), static_cast<LQProduct>(77));
    EXPECT_EQ(unknown.GetRegistryLanguage(), "LANGUAGE");
    EXPECT_TRUE(unknown.GetRegistryTotalRootKey().IsEmpty());

    EXPECT_EQ(info.Initialize(static_cast<HMODULE>(nullptr)), 0);
    EXPECT_EQ(info.IsInitialized(), 0);
    EXPECT_TRUE(info.GetAppPathName().IsEmpty());
}

TEST(CLQProductManager, HoldsOneRecordPerProduct)
{
    CLQProductManager& manager = LQF_GetProductManager();
    EXPECT_EQ(manager.GetAppInfo(static_cast<LQProduct>(77)), nullptr);
    manager.SetGlobalAppInfo(static_cast<LQProduct>(77));
    EXPECT_EQ(manager.IsGlobalAppInfoSet(), 0);
    EXPECT_EQ(manager.GetGlobalAppInfo(), nullptr);
    // Before a product is selected the global record is an empty one, not a dangling reference.
    EXPECT_TRUE(LQF_GetGlobalAppInfo().GetAppPath().IsEmpty());

    CLQAppInfo* record = manager.GetAppInfo(LQPRODUCT_QUENDAL);
    ASSERT_NE(record, nullptr);
    CLQAppInfo changed = *record;
    changed.SetCaption("Quendal - test");
    manager.SetAppInfo(changed);
    manager.SetGlobalAppInfo(LQPRODUCT_QUENDAL);
    EXPECT_EQ(manager.GetGlobalAppInfo(), record);
    EXPECT_EQ(LQF_GetGlobalAppInfo().GetCaption(), "Quendal - test");
}

TEST(CLQAppInfo, FirstRunCreatesTheRootAndUsesTheDocumentsFolder)
{
    DeleteRoot();
    CLQAppInfo info;
    info.LoadDefaultInfo(LQPRODUCT_QUENDAL);
    ASSERT_EQ(info.Initialize(ProgramModule()), 1);
    EXPECT_EQ(info.IsInitialized(), 1);
    const CString title = CString(fs::path(info.GetAppPathName().str()).stem().string());
    EXPECT_EQ(info.GetAppPath(), FolderOf(fs::path(info.GetAppPathName().str()).parent_path()));

    const CString documents = FolderOf(SandboxEnvironment::Root() / "Documents");
    EXPECT_EQ(info.GetDocumentRegistry(), documents);
    EXPECT_EQ(info.GetDocumentMethodRegistry(), 0);
    EXPECT_EQ(info.GetDocumentPath(), documents + title + "/");
}

// Without a documents folder (here a file stands where it would be made) both ways of initialising put the
// documents in the program's folder, so the document subfolders still land in folders.
TEST(CLQAppInfo, WithoutADocumentsFolderTheProgramFolderHoldsTheDocuments)
{
    lqtest::TempHome home;
    std::ofstream(home.Path() / "Documents") << "not a folder";

    CLQAppInfo fromModule;
    fromModule.LoadDefaultInfo(LQPRODUCT_QUENDAL);
    ASSERT_EQ(fromModule.Initialize(ProgramModule()), 1);
    EXPECT_EQ(fromModule.GetDocumentPath(), fromModule.GetAppPath());
    EXPECT_TRUE(fromModule.GetDocumentRegistry().IsEmpty());
    EXPECT_EQ(fromModule.GetDocumentMethodRegistry(), 0);

    CLQAppInfo fromRegistry = ProgramAt("prog-nodocs");
    EXPECT_EQ(fromRegistry.GetDocumentPath(), FolderOf(SandboxEnvironment::Root() / "prog-nodocs"));
    EXPECT_EQ(fromRegistry.GetConfigPath(1), FolderOf(SandboxEnvironment::Root() / "prog-nodocs" / "Config"));
    EXPECT_TRUE(fs::is_directory(SandboxEnvironment::Root() / "prog-nodocs" / "Config"));
    EXPECT_TRUE(fs::is_regular_file(home.Path() / "Documents"));
}

TEST(CLQAppInfo, DocumentFolderFollowsTheDocumentMethod)
{
    const fs::path data = SandboxEnvironment::Root() / "Data";
    SetRootText("Document Folder", data.string());
    const struct
    {
        int method;
        std::string expected;
    } cases[] = {{0, data.string() + "/Quendal/"}, {1, data.string() + "/"}};
    for (const auto& c : cases) {
        SetRootNumber("Document Method", c.method);
        CLQAppInfo info;
        info.LoadDefaultInfo(LQPRODUCT_QUENDAL);
        ASSERT_EQ(info.Initialize(ProgramModule()), 1);
        const std::string title = fs::path(info.GetAppPathName().str()).stem().string();
        const std::string expected = c.method ? c.expected : data.string() + "/" + title + "/";
        EXPECT_EQ(info.GetDocumentPath(), expected) << c.method;
    }
    DeleteRoot();
}

TEST(CLQAppInfo, SubfoldersAreCreatedBelowProgramOrDocumentFolder)
{
    DeleteRoot();
    CLQAppInfo info = ProgramAt("prog-folders");
    const fs::path program = SandboxEnvironment::Root() / "prog-folders";
    EXPECT_EQ(info.GetAppPathName(), (program / "Quendal").string());
    EXPECT_EQ(info.GetAppPath(), FolderOf(program));
    info.SetDocumentPath(FolderOf(SandboxEnvironment::Root() / "docs"));

    const CString config = info.GetConfigPath(1);
    EXPECT_EQ(config, FolderOf(SandboxEnvironment::Root() / "docs" / "Config"));
    EXPECT_TRUE(fs::is_directory(config.str()));
    EXPECT_EQ(info.GetConfigPath(0), FolderOf(program / "Config"));

    const struct
    {
        CString (CLQAppInfo::*getter)(int) const;
        const char* folder;
    } table[] = {{&CLQAppInfo::GetUIPath, "UI"},
                 {&CLQAppInfo::GetTempPath, "TEMP"},
                 {&CLQAppInfo::GetAcquisitionPath, "Acquisition"},
                 {&CLQAppInfo::GetStagePath, "Stage"},
                 {&CLQAppInfo::GetHardnessPath, "Hardness"},
                 {&CLQAppInfo::GetPlugInPath, "Plug-Ins"},
                 {&CLQAppInfo::GetCalibrationPath, "Calibration"},
                 {&CLQAppInfo::GetReportPath, "Report"},
                 {&CLQAppInfo::GetImagePath, "Image"},
                 {&CLQAppInfo::GetToolPath, "Tools"},
                 {&CLQAppInfo::GetCodecPath, "Codec"},
                 {&CLQAppInfo::GetDBPath, "Database"}};
    for (const auto& row : table) {
        EXPECT_EQ((info.*row.getter)(0), FolderOf(program / row.folder)) << row.folder;
        EXPECT_TRUE(fs::is_directory(program / row.folder)) << row.folder;
    }

    EXPECT_EQ(info.GetHelpPathName(), (program / "Quendal.pdf").string());
    EXPECT_EQ(info.GetEULAPathName(), (program / "license.txt").string());
    EXPECT_EQ(info.GetVersionPathName(), (program / "update.log").string());
}

TEST(CLQAppInfo, CaptureFolderComesFromTheRegistryWhenItExists)
{
    DeleteRoot();
    CLQAppInfo info = ProgramAt("prog-capture");
    info.SetDocumentPath(FolderOf(SandboxEnvironment::Root() / "capdocs"));
    const fs::path shots = SandboxEnvironment::Root() / "Shots";
    info.SetCaptureRegistry(shots.string().c_str());
    EXPECT_EQ(info.GetCaptureRegistry(), FolderOf(shots));

    EXPECT_EQ(info.GetCapturePath(1), FolderOf(SandboxEnvironment::Root() / "capdocs" / "Capture"));
    EXPECT_TRUE(fs::is_directory(SandboxEnvironment::Root() / "capdocs" / "Capture"));
    fs::create_directories(shots);
    EXPECT_EQ(info.GetCapturePath(1), FolderOf(shots));
}

TEST(CLQAppInfo, RegistryValuesWithoutARootAreDefaults)
{
    DeleteRoot();
    CLQAppInfo info;
    info.LoadDefaultInfo(LQPRODUCT_QUENDAL);
    info.SetDocumentRegistry("/somewhere");
    info.SetDocumentMethodRegistry(3);
    EXPECT_TRUE(info.GetDocumentRegistry().IsEmpty());
    EXPECT_EQ(info.GetDocumentMethodRegistry(), 0);
    EXPECT_TRUE(info.GetCaptureRegistry().IsEmpty());

    CLQAppInfo unread;
    EXPECT_EQ(unread.Initialize(kRoot, "Install Path"), 0);
    EXPECT_EQ(unread.IsInitialized(), 0);
}

class ResourceLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DeleteRoot();
        m_info = ProgramAt("prog-ui");
        m_info.SetDocumentPath(FolderOf(SandboxEnvironment::Root() / "uidocs"));
        m_ui = SandboxEnvironment::Root() / "prog-ui" / "UI";
        fs::create_directories(m_ui);
        std::ofstream(m_ui / "English.lf") << "ID=9\nNAME=ENG\n9=English\n412=Korean\n";
        std::ofstream(m_ui / "Korean.lf") << "ID=412\nNAME=KOR\n9=Yeongeo\n";
        std::ofstream(m_ui / "Evil.lf") << "ID=77\nNAME=../../evil\n";
        std::ofstream(m_ui / "Blank.lf") << "ID=78\nNAME=E N G\n";
        std::ofstream(m_ui / "Slash.lf") << "ID=79\nNAME=a/b\n";
        SelectGlobal(m_info);
        ASSERT_EQ(LQF_GetLanguageInfo().LoadLanguageInfo(FolderOf(m_ui)), 1);
    }

    CLQAppInfo m_info;
    fs::path m_ui;
};

TEST_F(ResourceLibraryTest, NameRuleWithSharedObjectsAndSlashes)
{
    EXPECT_EQ(CLQAppInfo::GetSupportLanguageCount(), 5);
    EXPECT_EQ(CLQAppInfo::GetUIPathName("/opt/prog/lqData.so", 9, 0, 0), "/opt/prog/lqData ENG.so");
    EXPECT_EQ(CLQAppInfo::GetUIPathName("/opt/prog/lqData.so", 9, 1, 0), FolderOf(m_ui) + "lqData ENG.so");
    EXPECT_EQ(CLQAppInfo::GetUIPathName("/opt/prog/lqUIEx.dll", 0x412, 1, 1),
              FolderOf(m_ui) + "lqUIEx KOR.so");
    EXPECT_EQ(CLQAppInfo::GetUIPathName("/opt/prog/Quendal", 9, 0, 0), "/opt/prog/Quendal ENG");
    EXPECT_EQ(CLQAppInfo::GetUIPathName("/opt/prog/lqData.so", 0x77, 1, 1), "");
    EXPECT_EQ(CLQAppInfo::GetUIPathName("/opt/prog/lqData.so", 0x55, 1, 1), "");

    // Short names that are not plain names never become part of a library path.
    for (const UINT id : {0x77u, 0x78u, 0x79u})
        EXPECT_EQ(CLQAppInfo::GetUIPathName("/opt/prog/lqData.so", id, 0, 1), "") << id;

    EXPECT_EQ(CLQAppInfo::GetLanguageMenuString(9, 0x412), "Korean");
    EXPECT_EQ(CLQAppInfo::GetLanguageMenuString(0x412, 9), "Yeongeo");
    EXPECT_EQ(CLQAppInfo::GetLanguageMenuString(0x412, 0x412), "");
    EXPECT_EQ(CLQAppInfo::GetLanguageMenuString(0x55, 9), "");
}

TEST_F(ResourceLibraryTest, LoadsOnlyLibrariesThatLieInTheUIFolder)
{
    Dl_info self{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&CLQAppInfo::GetSupportLanguageCount), &self), 0);
    const fs::path library = fs::canonical(self.dli_fname);
    const fs::path outside = SandboxEnvironment::Root() / "outside.so";
    fs::copy_file(library, outside, fs::copy_options::overwrite_existing);
    fs::copy_file(library, m_ui / "lqData ENG.so", fs::copy_options::overwrite_existing);
    fs::remove(m_ui / "lqData KOR.so");
    fs::create_symlink(outside, m_ui / "lqData KOR.so");

    HMODULE inside = CLQAppInfo::LoadUILibrary("/opt/prog/lqData.so", 9);
    EXPECT_NE(inside, nullptr);
    if (inside)
        dlclose(inside);
    EXPECT_EQ(CLQAppInfo::LoadUILibrary("/opt/prog/lqData.so", 0x412), nullptr);
    EXPECT_EQ(CLQAppInfo::LoadUILibrary("/opt/prog/lqMissing.so", 9), nullptr);
}

TEST_F(ResourceLibraryTest, LanguageLibraryOfTheProgramFolder)
{
    Dl_info self{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&CLQAppInfo::GetSupportLanguageCount), &self), 0);
    const fs::path library = fs::canonical(self.dli_fname);
    const fs::path program = m_ui.parent_path();
    fs::copy_file(library, program / "ReportBook ENG.so", fs::copy_options::overwrite_existing);
    const fs::path outside = SandboxEnvironment::Root() / "outside.so";
    fs::copy_file(library, outside, fs::copy_options::overwrite_existing);
    fs::remove(program / "ReportBook KOR.so");
    fs::create_symlink(outside, program / "ReportBook KOR.so");

    CString path;
    HMODULE found = CLQAppInfo::LoadLanguageLibrary("ReportBook", 9, path);
    EXPECT_NE(found, nullptr);
    EXPECT_EQ(path, FolderOf(program) + "ReportBook ENG.so");
    if (found)
        dlclose(found);

    // A link out of the folder, an unknown language, codes that are no plain names: the path is still
    // given for the caller's message, nothing loads.
    struct Case
    {
        UINT language;
        const char* path;
    };
    for (const Case& c : {Case{0x412, "ReportBook KOR.so"}, Case{0x55, "ReportBook .so"},
                          Case{0x77, "ReportBook ../../evil.so"}, Case{0x78, "ReportBook E N G.so"}}) {
        EXPECT_EQ(CLQAppInfo::LoadLanguageLibrary("ReportBook", c.language, path), nullptr) << c.path;
        EXPECT_EQ(path, FolderOf(program) + c.path);
    }
    EXPECT_EQ(CLQAppInfo::LoadLanguageLibrary("../ReportBook", 9, path), nullptr);
}

TEST(CLQAdminInfoManagerDefaults, DefaultPasswordIsAnInstallationSetting)
{
    DeleteRoot();
    CLQAppInfo info = ProgramAt("prog-admin");
    info.SetDocumentPath(FolderOf(SandboxEnvironment::Root() / "admindocs"));
    SelectGlobal(info);

    CLQAdminInfoManager manager;
    manager.SetAdminLogin(1);
    manager.Initialize();
    EXPECT_EQ(manager.IsAdminLogin(), 0);
    EXPECT_EQ(manager.IsAuthenticated(), 1);
    EXPECT_EQ(manager.IsPassword(), 1);
    EXPECT_EQ(manager.CheckPassword("6093"), 1);

    const fs::path config = SandboxEnvironment::Root() / "prog-admin" / "Config";
    fs::create_directories(config);
    std::ofstream(config / "AdminDefault.ini") << "# installation settings\r\nPassword=site-42\r\n";
    manager.Initialize();
    EXPECT_EQ(manager.CheckPassword("site-42"), 1);
    EXPECT_EQ(manager.CheckPassword("6093"), 0);
    // "Password=" with nothing after it is no configured password: "" never unlocks.
    std::ofstream(config / "AdminDefault.ini") << "Password=\r\n";
    manager.Initialize();
    EXPECT_EQ(manager.CheckPassword(""), 0);
    EXPECT_EQ(manager.CheckPassword("6093"), 1);
    std::ofstream(config / "AdminDefault.ini") << "Password=site-42\r\n";
    manager.Initialize();

    // An empty path is "AdminConfig.pff" in the document configuration folder.
    ASSERT_EQ(manager.Write(CString()), 1);
    EXPECT_TRUE(fs::is_regular_file(SandboxEnvironment::Root() / "admindocs" / "Config" / "AdminConfig.pff"));
    CLQAdminInfoManager read;
    EXPECT_EQ(read.Read(CString()), 1);
    EXPECT_EQ(read.CheckPassword("site-42"), 1);
}
