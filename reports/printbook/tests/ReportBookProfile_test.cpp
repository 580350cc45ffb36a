/*
 * Checks how print settings, column choices and the path of the last settings file are stored and
 * read back. The tests write through the library's own functions, or put raw values in the
 * registry, and then read again. A temporary home keeps the user's real settings out of it and
 * gives every test an empty start, which the checks for defaults depend on.
 */
#include "ReportBookProfile.h"
#include "ReportGeneratorFiles.h"

#include <testsupport/DamagedArchives.h>
#include <testsupport/TempDir.h>
#include <testsupport/TempHome.h>

#include <win32/LastError.h>
#include <win32/Registry.h>

#include <gtest/gtest.h>

#include <filesystem>

using namespace reportbook;

namespace {

class ProfileTest : public ::testing::Test
{
protected:
    lqtest::TempHome home;
};

TEST_F(ProfileTest, PrintSettingsRoundTripUnderTheLibrarysKey)
{
    PrintSettings read;
    // Nothing has been stored yet, so these are the defaults.
    read.Read();
    EXPECT_EQ(read.marginTop, 10);
    EXPECT_EQ(read.columns, 1);
    EXPECT_EQ(read.portrait, 1);

    PrintSettings s;
    s.marginTop = 15;
    // Zero is a valid margin and must come back as 0, not as the default 10.
    s.marginRight = 0;
    s.columns = 3;
    s.rows = 2;
    s.showSize = 0;
    s.portrait = 0;
    ASSERT_TRUE(s.Write());
    read.Read();
    EXPECT_EQ(read.marginTop, 15);
    EXPECT_EQ(read.marginRight, 0);
    EXPECT_EQ(read.columns, 3);
    EXPECT_EQ(read.rows, 2);
    EXPECT_EQ(read.showSize, 0);
    EXPECT_EQ(read.portrait, 0);

    // Opening the key by its full path shows where the values went; a round trip alone would also
    // pass under a wrong key.
    HKEY key = nullptr;
    ASSERT_EQ(
        RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\보고서 생생기\\ReportBook\\TABLE", 0, KEY_READ, &key),
        ERROR_SUCCESS);
    RegCloseKey(key);
}

TEST_F(ProfileTest, BadStoredValuesReadAsTheDefaults)
{
    ASSERT_TRUE(WriteProfileInt("MARGIN", "Top", -5));
    ASSERT_TRUE(WriteProfileInt("MARGIN", "Left", 100000));
    ASSERT_TRUE(WriteProfileInt("TABLE", "Horizontal", 0));
    ASSERT_TRUE(WriteProfileInt("PAPER", "Direction", 7));
    // The number 3 would be a valid row count, but it is stored as a string, so the default 1 is
    // read.
    ASSERT_TRUE(WriteProfileString("TABLE", "Vertical", "3"));
    PrintSettings s;
    s.Read();
    EXPECT_EQ(s.marginTop, 10);
    EXPECT_EQ(s.marginLeft, 10);
    EXPECT_EQ(s.columns, 1);
    EXPECT_EQ(s.rows, 1);
    EXPECT_EQ(s.portrait, 1);

    ASSERT_TRUE(WriteProfileString("Sheet", "VISIBLE", "a;b;"));
    EXPECT_EQ(GetProfileString("Sheet", "VISIBLE"), "a;b;");
    // A text of kMaxProfileString characters can be written but is too long to read back, so the
    // caller's default is returned.
    ASSERT_TRUE(WriteProfileString("Sheet", "VISIBLE", CString('x', kMaxProfileString)));
    EXPECT_EQ(GetProfileString("Sheet", "VISIBLE", "none"), "none");
}

TEST_F(ProfileTest, SettingsFileComesFromTheUsersFolderOrBesideTheModule)
{
    lqtest::TempDir module;
    // With no last file and no Default.rg in the user's folder, reading falls back to the module's
    // folder, while writing still goes to the user's.
    EXPECT_EQ(SettingsFileToRead(module.Path().string()), module.File("Default.rg"));
    EXPECT_EQ(SettingsFileToWrite(), SettingsFile("Default.rg"));

    const std::string mine = SettingsFile("mine.rg");
    lqtest::PutFile(mine, "x");
    ASSERT_TRUE(WriteLastFile(SettingsFile("LastFile"), mine.c_str()));
    EXPECT_EQ(SettingsFileToRead(module.Path().string()), mine);
    EXPECT_EQ(SettingsFileToWrite(), mine);

    // A remembered path counts only if it lies within the settings folder. "sub/../../x.rg" starts
    // inside but resolves to one level above; a bare file name and the folder itself are refused
    // too.
    for (const std::string& outside :
         {module.File("Default.rg"), SettingsFile("../registry"), SettingsFile("sub/../../x.rg"),
          std::string("mine.rg"), SettingsFolder()}) {
        SCOPED_TRACE(outside);
        EXPECT_FALSE(IsInsideSettingsFolder(outside));
        ASSERT_TRUE(WriteLastFile(SettingsFile("LastFile"), outside.c_str()));
        EXPECT_EQ(SettingsFileToWrite(), SettingsFile("Default.rg"));
    }
    lqtest::PutFile(SettingsFile("Default.rg"), "y");
    EXPECT_EQ(SettingsFileToRead(module.Path().string()), SettingsFile("Default.rg"));
}

TEST_F(ProfileTest, StoredSettingsAndVisibleColumnsGoToTheRegistry)
{
    CReportColumnList rows;
    rows.Add("Operator", "Kim", 1);
    const std::string path = SettingsFile("Default.rg");
    ASSERT_TRUE(StoreSettingsFile(path, rows, ChartOptions{}));
    // Storing the file also records its path as the last one used.
    EXPECT_EQ(GetProfileString("VXP_REPORT_GENERATOR", "Last File Path"), path.c_str());

    CReportColumnList columns;
    for (const char* name : {"No", "X", "Y"})
        columns.Add(name, "", 1);
    columns.SetVisible(1, 0);
    ASSERT_TRUE(WriteDataColumnVisibility("Sheet", columns));
    EXPECT_EQ(GetProfileString("Sheet", "VISIBLE"), "No;Y;");
    CReportColumnList again;
    // All three start hidden, so a visible count of 2 can only come from the stored "No;Y;".
    for (const char* name : {"No", "X", "Y"})
        again.Add(name, "", 0);
    ReadDataColumnVisibility("Sheet", again);
    EXPECT_EQ(again.GetVisibleCount(), 2);
    EXPECT_EQ(again.IsVisibleByName("X"), 0);

    const CellTable table = {{"No", "X", "Y"}, {"1", "2.5", "3.5"}, {"2", "4.5"}};
    const CellTable kept = FilterByVisibleColumns(table, again);
    // Columns are matched by the header row, so X and its 2.5 disappear. The last row has no third
    // cell, and its Y becomes an empty text so that the rows stay equally long.
    EXPECT_EQ(kept, (CellTable{{"No", "Y"}, {"1", "3.5"}, {"2", ""}}));
    EXPECT_EQ(FilterByVisibleColumns(CellTable{}, again), CellTable{});
}

} // namespace
