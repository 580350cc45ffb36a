/*
 * Drives a general preference page through its own controls and checks what it shows, when it
 * counts as modified and what an apply writes. The fixture stores a document folder and method
 * before each test, and a page made afterwards loads them. Clicks and list choices change the page
 * only; OnPreferenceApply then writes to the application info, to CGVLConfig::MainUIOption and to
 * the language value the page was given by address. A test therefore has to set the stored values
 * before it makes the page, and has to look at them again after the apply.
 */
#include <quendalsettings/CGVLGeneralPropertyWnd.h>

#include "PreferencePageScene.h"

#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQRegistry.h>
#include <lqbase/CLQSystemFolder.h>

#include <mfcwnd/CFileDialog.h>
#include <mfcwnd/WindowFunctions.h>

#include <testsupport/TempDir.h>

#include <QFileDialog>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// These ids have to match the controls in the page's dialog template, because Item, Combo and
// Button look the controls up by them.
constexpr UINT IDC_LANGUAGE = 866;
constexpr UINT IDC_DOCUMENT_FOLDER = 952;
constexpr UINT IDC_DOCUMENT_METHOD = 953;
constexpr UINT IDC_DOCUMENT_PATH = 954;
constexpr UINT IDC_CAPTURE_PATH = 958;
constexpr UINT IDC_CAPTURE_FOLDER = 959;
constexpr UINT IDC_USE_SWITCH = 965;
// Entry b is the list for m_nButtonFunction[b]. The ids are not consecutive (958 and 959 belong to
// the capture folder), so they need a table and cannot be counted up from 955.
constexpr UINT kFunctionLists[4] = {955, 957, 960, 961};

class GeneralPage : public lqtest::PreferencePageScene
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the stored pair of folder and method, so that every
        // page made in a test starts as a user folder at m_stored.
        PreferencePageScene::SetUp();
        CLQAppInfo& info = LQF_GetGlobalAppInfo();
        info.SetDocumentRegistry(m_stored);
        info.SetDocumentMethodRegistry(CGVLGeneralPropertyWnd::kUserDefineFolder);
    }

    // Reads what the control displays, which the tests compare separately from the page's own
    // getters.
    static CString Text(CLQPreferencePage& page, UINT id)
    {
        return GetWindowTextString(Item(page, id)->m_hWnd);
    }
    // The folder browser answers with `folder` (empty: Cancel) while the returned hook is alive.
    static CFileDialog::Hook Browse(const fs::path& folder)
    {
        // The lambda keeps its own copy of the folder, since it runs only when a later click opens
        // the dialog.
        return CFileDialog::SetTestHook([folder](QFileDialog& dialog) {
            if (folder.empty())
                return static_cast<int>(IDCANCEL);
            // The path is selected in the dialog before IDOK is returned, so that the page finds
            // it as the user's choice.
            dialog.selectFile(QString::fromStdString(folder.string()));
            return static_cast<int>(IDOK);
        });
    }

    const CString m_stored = "/stored/documents/";
    // Pages receive the address of this value, so an apply on the page shows up here.
    int m_language = 9;
};

} // namespace

TEST_F(GeneralPage, TheFolderMethodFillsTheFolderAndEnablesPathOnlyForAUserFolder)
{
    CString documents;
    CLQSystemFolder::GetMyDocumentsFolder(documents);
    // The page gives folders with a closing slash, so "/home/u/Documents" is expected as
    // "/home/u/Documents/". An empty folder stays empty, as adding a slash would turn it into the
    // root directory.
    if (!documents.IsEmpty() && documents.Right(1) != "/")
        documents += "/";
    // The first row chooses the method that is already selected, so it must not count as a change.
    // The other two replace the folder, switch the path button off and do count.
    const struct
    {
        int method;
        CString folder;
        bool pathEnabled;
        bool modified;
    } cases[] = {
        {CGVLGeneralPropertyWnd::kUserDefineFolder, m_stored, true, false},
        {CGVLGeneralPropertyWnd::kProgramFolder, LQF_GetGlobalAppInfo().GetAppPath(), false, true},
        {CGVLGeneralPropertyWnd::kMyDocumentFolder, documents, false, true},
    };
    for (const auto& c : cases) {
        // No case is applied, so each new page starts from the stored user folder again, whatever
        // the case before it chose.
        CGVLGeneralPropertyWnd page(&m_language);
        ASSERT_TRUE(Embed(page));
        // The method constants double as positions in the list, which is why one value serves for
        // the stored method, the selection and the choice below.
        EXPECT_EQ(Combo(page, IDC_DOCUMENT_METHOD)->GetCurSel(), CGVLGeneralPropertyWnd::kUserDefineFolder);
        EXPECT_TRUE(Item(page, IDC_DOCUMENT_PATH)->isEnabled());
        EXPECT_EQ(Text(page, IDC_DOCUMENT_FOLDER), m_stored);
        Choose(page, IDC_DOCUMENT_METHOD, c.method);
        EXPECT_EQ(page.GetDocumentFolder(), c.folder) << c.method;
        EXPECT_EQ(Text(page, IDC_DOCUMENT_FOLDER), c.folder) << c.method;
        EXPECT_EQ(Item(page, IDC_DOCUMENT_PATH)->isEnabled(), c.pathEnabled) << c.method;
        EXPECT_EQ(page.IsModified() != FALSE, c.modified) << c.method;
        page.DestroyWindow();
    }
}

TEST_F(GeneralPage, AnUnchangedDocumentFolderIsNotStoredButTheCaptureFolderAlwaysIs)
{
    CGVLGeneralPropertyWnd page(&m_language);
    ASSERT_TRUE(Embed(page));
    // Someone else changed the method since: an apply that keeps the folder must not write its own.
    CLQAppInfo& info = LQF_GetGlobalAppInfo();
    info.SetDocumentMethodRegistry(CGVLGeneralPropertyWnd::kProgramFolder);
    info.SetCaptureRegistry("/elsewhere/");
    // The page still holds m_stored and the user-folder method it loaded. Its folder is unchanged,
    // so neither is written and kProgramFolder survives, while "/elsewhere/" is replaced by the
    // page's capture folder.
    page.OnPreferenceApply();
    EXPECT_EQ(info.GetDocumentRegistry(), m_stored);
    EXPECT_EQ(info.GetDocumentMethodRegistry(), CGVLGeneralPropertyWnd::kProgramFolder);
    EXPECT_EQ(info.GetCaptureRegistry(), page.GetCaptureFolder());
    EXPECT_FALSE(page.IsModified());
    page.DestroyWindow();
}

TEST_F(GeneralPage, ADocumentFolderChosenWithPathIsAppliedWithItsMethod)
{
    lqtest::TempDir dir;
    const fs::path chosen = dir.Path() / "chosen";
    fs::create_directories(chosen);
    CGVLGeneralPropertyWnd page(&m_language);
    ASSERT_TRUE(Embed(page));

    // An empty path makes the hook answer Cancel. What SetTestHook hands back is kept here and
    // given to it again at the end of the test.
    auto previous = Browse({});
    Notify(page, IDC_DOCUMENT_PATH, BN_CLICKED);
    EXPECT_EQ(page.GetDocumentFolder(), m_stored) << "a cancelled browse changes nothing";
    EXPECT_FALSE(page.IsModified());

    Browse(chosen);
    Notify(page, IDC_DOCUMENT_PATH, BN_CLICKED);
    // The dialog answers without a closing slash and the page adds it: ".../chosen" becomes
    // ".../chosen/".
    const CString expected((chosen.string() + "/").c_str());
    EXPECT_EQ(page.GetDocumentFolder(), expected);
    EXPECT_EQ(Text(page, IDC_DOCUMENT_FOLDER), expected);
    EXPECT_TRUE(page.IsModified()) << "else the host's Apply stays off and the choice is lost";
    page.OnPreferenceApply();
    CLQAppInfo& info = LQF_GetGlobalAppInfo();
    EXPECT_EQ(info.GetDocumentRegistry(), expected);
    EXPECT_EQ(info.GetDocumentMethodRegistry(), CGVLGeneralPropertyWnd::kUserDefineFolder);

    Browse(chosen);
    Notify(page, IDC_CAPTURE_PATH, BN_CLICKED);
    EXPECT_TRUE(page.IsModified()) << "a capture folder choice always counts";
    // Puts the earlier hook back, so that later tests do not get this test's folder as an answer.
    CFileDialog::SetTestHook(std::move(previous));
    page.DestroyWindow();
}

TEST_F(GeneralPage, AStoredMethodOutsideTheListSelectsNothingAndIsKept)
{
    // 7 matches no entry, so the list has no selection and the path button, enabled for a user
    // folder only, stays off. The folder is not changed either, so the apply leaves both stored
    // values alone.
    LQF_GetGlobalAppInfo().SetDocumentMethodRegistry(7);
    CGVLGeneralPropertyWnd page(&m_language);
    ASSERT_TRUE(Embed(page));
    EXPECT_EQ(Combo(page, IDC_DOCUMENT_METHOD)->GetCurSel(), -1);
    EXPECT_FALSE(Item(page, IDC_DOCUMENT_PATH)->isEnabled());
    page.OnPreferenceApply();
    EXPECT_EQ(LQF_GetGlobalAppInfo().GetDocumentMethodRegistry(), 7);
    EXPECT_EQ(LQF_GetGlobalAppInfo().GetDocumentRegistry(), m_stored);
    page.DestroyWindow();
}

TEST_F(GeneralPage, TheSwitchOffDisablesTheListsKeepingTheirChoices)
{
    CGVLMainUIOption& program = CGVLConfig::MainUIOption;
    program.m_bUse4ButtonSwitch = 1;
    // Each value differs from the record's default at the same place (1, 2, 3, 5), so a page that
    // showed defaults would fail here. They are set before the page is made because it copies the
    // record at that moment.
    const int functions[4] = {4, 5, 6, 8};
    std::copy(std::begin(functions), std::end(functions), program.m_nButtonFunction);
    CGVLGeneralPropertyWnd page(&m_language);
    ASSERT_TRUE(Embed(page));
    EXPECT_EQ(Button(page, IDC_USE_SWITCH)->GetCheck(), BST_CHECKED);
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(Combo(page, kFunctionLists[b])->GetCount(), CGVLGeneralPropertyWnd::kButtonFunctionCount);
        EXPECT_EQ(Combo(page, kFunctionLists[b])->GetCurSel(), functions[b]);
    }
    Click(page, IDC_USE_SWITCH, false);
    EXPECT_TRUE(page.IsModified());
    for (int b = 0; b < 4; ++b) {
        EXPECT_FALSE(Item(page, kFunctionLists[b])->isEnabled());
        EXPECT_EQ(Combo(page, kFunctionLists[b])->GetCurSel(), functions[b]);
    }
    EXPECT_EQ(program.m_bUse4ButtonSwitch, 1) << "only Apply changes the program";

    // The live record still has the switch on, so a reset brings back the check mark and enables
    // the lists.
    page.OnPreferenceReset();
    EXPECT_EQ(Button(page, IDC_USE_SWITCH)->GetCheck(), BST_CHECKED);
    EXPECT_TRUE(Item(page, kFunctionLists[0])->isEnabled());
    EXPECT_FALSE(page.IsModified());

    // The lists are usable again after the reset. Choosing first and switching off afterwards
    // shows that an apply also writes the choices of disabled lists: the third becomes 1 and the
    // fourth keeps 8.
    Choose(page, kFunctionLists[2], 1);
    Click(page, IDC_USE_SWITCH, false);
    page.OnPreferenceApply();
    EXPECT_EQ(program.m_bUse4ButtonSwitch, 0);
    EXPECT_EQ(program.m_nButtonFunction[2], 1);
    EXPECT_EQ(program.m_nButtonFunction[3], 8);
    page.DestroyWindow();
}

TEST_F(GeneralPage, OnlyAnotherLanguageIsAChangeAndApplyWritesIt)
{
    CGVLGeneralPropertyWnd page(&m_language);
    ASSERT_TRUE(Embed(page));
    CComboBox* list = Combo(page, IDC_LANGUAGE);
    ASSERT_EQ(list->GetCount(), 2);
    const int current = list->GetCurSel();
    ASSERT_GE(current, 0);
    Choose(page, IDC_LANGUAGE, current);
    EXPECT_FALSE(page.IsModified());
    // With exactly two entries, 1 - current is the other one: 0 gives 1 and 1 gives 0. The count
    // asserted above is what makes this valid.
    Choose(page, IDC_LANGUAGE, 1 - current);
    EXPECT_TRUE(page.IsModified());
    EXPECT_EQ(m_language, 9);
    page.OnPreferenceApply();
    EXPECT_EQ(m_language, 0x12);
    const CLQAppInfo& info = LQF_GetGlobalAppInfo();
    CLQRegistry reg;
    // Starts at 0, so the expected 0x12 can only come from the value read out of the registry.
    int stored = 0;
    ASSERT_TRUE(reg.OpenKey(CLQRegistry::HKeyCurrentUser, info.GetRegistryTotalRootKey().GetString()));
    EXPECT_GT(reg.GetValue(info.GetRegistryLanguage().GetString(), stored), 0);
    EXPECT_EQ(stored, 0x12);
    page.DestroyWindow();
}

TEST_F(GeneralPage, AStoredCaptureFolderIsShownOnlyWhileItExists)
{
    lqtest::TempDir dir;
    const std::string existing = (dir.Path() / "captures").string() + "/";
    fs::create_directories(existing);
    CLQAppInfo& info = LQF_GetGlobalAppInfo();
    info.SetCaptureRegistry("/no/such/folder/");
    // Asked while a missing folder is stored, so the answer is the folder used in its place. The
    // assertion below makes sure that it really is another one.
    const CString fallback = info.GetCapturePath(1);
    ASSERT_NE(fallback, "/no/such/folder/");
    const struct
    {
        std::string stored;
        CString shown;
    } cases[] = {{existing, existing.c_str()}, {"/no/such/folder/", fallback}};
    for (const auto& c : cases) {
        // The folder has to be stored before the page is made, since the page takes its capture
        // folder from there.
        info.SetCaptureRegistry(c.stored.c_str());
        CGVLGeneralPropertyWnd page(&m_language);
        ASSERT_TRUE(Embed(page));
        EXPECT_EQ(page.GetCaptureFolder(), c.shown) << c.stored;
        EXPECT_EQ(Text(page, IDC_CAPTURE_FOLDER), c.shown) << c.stored;
        page.DestroyWindow();
    }
}
