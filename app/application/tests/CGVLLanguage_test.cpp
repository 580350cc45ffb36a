// The display language of the program: the stored choice, its resource library and the fallback to the
// built-in texts.

#include <quendalapplication/CGVLLanguage.h>

#include <quendalexport/CGVLResultExportManager.h>

#include <testsupport/LanguageFolder.h>
#include <testsupport/TestApp.h>

#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQMessageBoxEx.h>
#include <lqbase/CLQRegistry.h>
#include <lqreportmanager/CLQReportUserDataProperty.h>

#include <mfcwnd/CWinApp.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class DisplayLanguage : public ::testing::Test
{
protected:
    // Each test starts without a stored choice. If the key can't be opened, the delete is skipped.
    // Ids 9 and 0x12 are the two languages the folder is set up with.
    void SetUp() override
    {
        lqtest::TestApp();
        ASSERT_TRUE(m_program.Install({{9, "en"}, {0x12, "ko"}}));
        CLQRegistry reg;
        const CLQAppInfo& info = LQF_GetGlobalAppInfo();
        if (reg.OpenKey(CLQRegistry::HKeyCurrentUser, info.GetRegistryTotalRootKey().GetString()))
            reg.DeleteValue(info.GetRegistryLanguage().GetString());
    }
    void TearDown() override
    {
        // The resource handle and the message box caption belong to the whole process, not to the
        // fixture, so a module or caption set by one test would otherwise show up in the next.
        AfxSetResourceHandle(nullptr);
        CLQMessageBoxEx::SetCaption("");
    }

    // Writes under the same key and value name that SetUp clears, so it has to run before the
    // UpdateLanguage or ReadLanguage call meant to see it.
    void storeLanguage(int id)
    {
        CLQRegistry reg;
        const CLQAppInfo& info = LQF_GetGlobalAppInfo();
        ASSERT_TRUE(reg.CreateKey(CLQRegistry::HKeyCurrentUser, info.GetRegistryTotalRootKey().GetString()));
        ASSERT_TRUE(reg.SetValue(info.GetRegistryLanguage().GetString(), id));
    }
    void installModule()
    {
        // The "ko" in the file name matches the code SetUp gives for 0x12.
        fs::copy_file(LQ_TEST_LANGUAGE_MODULE, m_program.UI() / "Quendal ko.so",
                      fs::copy_options::overwrite_existing);
    }

    lqtest::LanguageFolder m_program;
};

// Goes through no CGVLLanguage object, so it shows the texts that code elsewhere in the process
// would get.
CString text(UINT id)
{
    CString s;
    s.LoadString(id);
    return s;
}

TEST_F(DisplayLanguage, WithoutValueOrModuleTheTextsAreBuiltIn)
{
    CGVLLanguage language;
    // Preset to a value other than 9, so the check below proves that UpdateLanguage replaces the
    // member when nothing is stored.
    language.m_nLanguage = 0x12;
    language.UpdateLanguage();
    EXPECT_EQ(language.m_nLanguage, 9u);
    EXPECT_EQ(language.GetResourceHandle(), nullptr);
    EXPECT_EQ(LQF_GetGlobalAppInfo().GetCurrentLanguage(), 9u);
    EXPECT_EQ(LQF_GetGlobalAppInfo().GetCaption(), "Quendal");
    EXPECT_EQ(CLQMessageBoxEx::GetCaption(), "Quendal");
    EXPECT_EQ(text(760), "Company");
}

TEST_F(DisplayLanguage, AStoredLanguageWithoutItsModuleKeepsTheBuiltInTexts)
{
    storeLanguage(0x12);
    CGVLLanguage language;
    language.UpdateLanguage();
    // The language id and the texts are separate results: the id follows the stored value even
    // though no library was loaded.
    EXPECT_EQ(LQF_GetGlobalAppInfo().GetCurrentLanguage(), 0x12u);
    EXPECT_EQ(language.GetResourceHandle(), nullptr);
    EXPECT_EQ(LQF_GetGlobalAppInfo().GetCaption(), "Quendal");
}

TEST_F(DisplayLanguage, TheStoredLanguageLoadsItsModuleAndRenamesTheReportRows)
{
    storeLanguage(0x12);
    installModule();
    CGVLLanguage language;
    language.UpdateLanguage();
    EXPECT_EQ(language.m_nLanguage, 0x12u);
    ASSERT_NE(language.GetResourceHandle(), nullptr);
    EXPECT_EQ(LQF_GetGlobalAppInfo().GetCaption(), "Kwendal");
    EXPECT_EQ(CLQMessageBoxEx::GetCaption(), "Kwendal");
    // What the language module lacks still comes from the built-in texts.
    EXPECT_EQ(text(761), "Department");

    // The type 0 row gets its name from the module while its contents stay as entered; the type 7
    // row keeps the name it was given.
    CLQReportUserDataProperty rows;
    CLQInfoItem company;
    company.SetType(0);
    company.SetName("Company");
    company.SetContents("ACME");
    CLQInfoItem own;
    own.SetType(7);
    own.SetName("Lot");
    rows.Add(company);
    rows.Add(own);
    CGVLResultExportManager::LocalizeUserData(&rows);
    EXPECT_EQ(rows.GetAt(0).GetName(), "Hoesa");
    EXPECT_EQ(rows.GetAt(0).GetContents(), "ACME");
    EXPECT_EQ(rows.GetAt(1).GetName(), "Lot");
}

TEST_F(DisplayLanguage, AChoiceWrittenTakesEffectAtTheNextStartOnly)
{
    // With the module in place, the null handle after WriteLanguage can't be blamed on a missing
    // file.
    installModule();
    CGVLLanguage language;
    language.UpdateLanguage();
    ASSERT_EQ(language.m_nLanguage, 9u);
    language.m_nLanguage = 0x12;
    EXPECT_EQ(language.WriteLanguage(), 1);
    EXPECT_EQ(language.GetResourceHandle(), nullptr);
    EXPECT_EQ(text(57344), "Quendal");

    // A second object plays the next start and gets 0x12 from the stored value alone. Id 0x33
    // isn't among the installed languages, so loading it returns 0 and leaves the member
    // unchanged.
    CGVLLanguage next;
    EXPECT_EQ(next.ReadLanguage(), 1);
    EXPECT_EQ(next.m_nLanguage, 0x12u);
    EXPECT_EQ(next.LoadResourceModule(0x33), 0);
    EXPECT_EQ(next.m_nLanguage, 0x12u);
}

} // namespace
