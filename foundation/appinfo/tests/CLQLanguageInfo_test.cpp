/*
 * Checks how language files become items, first from literal text through ParseLanguageFile and
 * then from folders through LoadLanguageInfo. An item carries an ID, a name and key/text entries,
 * with IDs and keys read as hexadecimal. The folder tests write small files, load them and look
 * items up by position or by ID, including lookups that find nothing.
 */
#include <lqappinfo/CLQLanguageInfo.h>

#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A temporary folder of language files.
class TempFolder : public lqtest::TempDir
{
public:
    void Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(Path() / name, std::ios::binary) << text;
    }
    CString Folder() const { return CString(Path().string() + "/"); }
};

} // namespace

TEST(CLQLanguageInfo, ParsesIdNameAndEntriesInFileOrder)
{
    // ID and NAME do not count as entries, so six lines give four. A line splits at its first
    // equals sign: "=x=y" has an empty key, read as 0, and the text "x=y". A line without one
    // still takes a place, with key 0 and empty text.
    const CLQLanguageInfoItem item = CLQLanguageInfo::ParseLanguageFile(
        "ID=9\r\nNAME=ENG\r\n9=English\r\n412=Korean\r\nno equals\r\n=x=y");
    EXPECT_EQ(item.GetID(), 9u);
    EXPECT_EQ(item.GetName(), "ENG");
    ASSERT_EQ(item.GetEntryCount(), 4);
    const struct
    {
        UINT key;
        const char* text;
    } expected[] = {{9, "English"}, {0x412, "Korean"}, {0, ""}, {0, "x=y"}};
    for (int i = 0; i < 4; ++i) {
        // 1234 is no expected key, so a GetEntry that left key unwritten would show even where 0
        // is expected.
        UINT key = 1234;
        CString text;
        ASSERT_TRUE(item.GetEntry(i, key, text));
        EXPECT_EQ(key, expected[i].key) << i;
        EXPECT_EQ(text, expected[i].text) << i;
    }
    EXPECT_EQ(item.GetMenuString(0x412), "Korean");
    EXPECT_EQ(item.GetMenuString(0x77), "");
}

TEST(CLQLanguageInfo, HexIdsAcceptPrefixCaseAndStopAtNonDigit)
{
    EXPECT_EQ(CLQLanguageInfo::ParseLanguageFile("ID=0X412\nN=KOR").GetID(), 0x412u);
    // Reading stops at G, leaving 1a: 16 + 10 = 26.
    EXPECT_EQ(CLQLanguageInfo::ParseLanguageFile("ID=0x1aG\nN=X").GetID(), 26u);
    EXPECT_EQ(CLQLanguageInfo::ParseLanguageFile("ID=\nN=X").GetID(), 0u);
    // A UTF-8 byte-order mark is not part of the first key.
    EXPECT_EQ(CLQLanguageInfo::ParseLanguageFile("\xEF\xBB\xBFID=9\nNAME=ENG").GetName(), "ENG");
}

TEST(CLQLanguageInfo, LoadsEveryLanguageFileOfAFolder)
{
    TempFolder folder;
    folder.Write("English.lf", "ID=9\nNAME=ENG\n9=English\n412=Korean\n");
    folder.Write("Korean.LF", "ID=412\nNAME=KOR\n9=Yeongeo\n412=Hangugeo\n");
    folder.Write("notes.txt", "ID=7\nNAME=TXT\n");
    // A folder whose name ends in .lf must not be counted as a language.
    fs::create_directory(folder.Path() / "dir.lf");

    CLQLanguageInfo info;
    EXPECT_EQ(info.IsLanguageInfoLoaded(), 0);
    ASSERT_EQ(info.LoadLanguageInfo(folder.Folder()), 1);
    EXPECT_EQ(info.IsLanguageInfoLoaded(), 1);
    ASSERT_EQ(info.GetLanguageInfoCount(), 2);
    EXPECT_EQ(info.GetItem(0).GetName(), "ENG");
    EXPECT_EQ(info.GetItem(1).GetName(), "KOR");
    // The unsigned argument selects by ID; the plain int used above selects by position.
    EXPECT_EQ(info.GetItem(0x412u).GetMenuString(9), "Yeongeo");

    for (const int index : {-1, 2})
        EXPECT_EQ(info.GetItem(index).GetID(), CLQLanguageInfoItem::kNoLanguage) << index;
    const CLQLanguageInfoItem none = info.GetItem(0x77u);
    EXPECT_EQ(none.GetID(), CLQLanguageInfoItem::kNoLanguage);
    EXPECT_TRUE(none.GetName().IsEmpty());
    EXPECT_EQ(none.GetEntryCount(), 0);

    // A second load replaces every item.
    fs::remove(folder.Path() / "Korean.LF");
    folder.Write("English.lf", "ID=409\nNAME=USA\n");
    ASSERT_EQ(info.LoadLanguageInfo(folder.Folder()), 1);
    ASSERT_EQ(info.GetLanguageInfoCount(), 1);
    EXPECT_EQ(info.GetItem(0).GetID(), 0x409u);
    EXPECT_EQ(info.GetItem(0).GetEntryCount(), 0);
}

TEST(CLQLanguageInfo, FolderWithoutLanguagesGivesEmptyLoadedList)
{
    TempFolder folder;
    folder.Write("readme.txt", "ID=9\nNAME=ENG\n");
    CLQLanguageInfo info;
    // The result tells whether a language was found, the loaded flag that a load has run, so the
    // two differ here.
    EXPECT_EQ(info.LoadLanguageInfo(folder.Folder()), 0);
    EXPECT_EQ(info.IsLanguageInfoLoaded(), 1);
    EXPECT_EQ(info.GetLanguageInfoCount(), 0);
    EXPECT_EQ(info.LoadLanguageInfo(folder.Folder() + "missing/"), 0);
}

TEST(CLQLanguageInfo, ItemsAreCopies)
{
    TempFolder folder;
    folder.Write("a.lf", "ID=9\nNAME=ENG\n");
    CLQLanguageInfo info;
    ASSERT_EQ(info.LoadLanguageInfo(folder.Folder()), 1);
    // Changing the name and the entries of the copy must leave the list's own item as it was
    // loaded.
    CLQLanguageInfoItem copy = info.GetItem(0);
    copy.SetName("XXX");
    copy.AddEntry(1, "one");
    EXPECT_EQ(info.GetItem(0).GetName(), "ENG");
    EXPECT_EQ(info.GetItem(0).GetEntryCount(), 0);
}
