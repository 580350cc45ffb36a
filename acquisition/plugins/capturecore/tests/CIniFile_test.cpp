/*
 * Tests CIniFile on files in a temporary directory: how text becomes numbers and flags, how
 * written values read back, how buffers grow, and what a missing file or name gives. Reading tests
 * write the file text directly, while the round trip goes through the class both ways.
 */
#include <capturecore/CIniFile.h>

#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

class CIniFileTest : public ::testing::Test
{
protected:
    void Write(const std::string& text) { std::ofstream(path, std::ios::binary | std::ios::trunc) << text; }

    lqtest::TempDir dir;
    // Built from dir, which therefore has to be declared before it.
    std::string path = dir.File("Config.ini");
    CIniFile ini;
};

TEST_F(CIniFileTest, NumbersAndFlagsReadAsTheDialogExpects)
{
    Write("[S]\nneg=-6\nhex=ff\nbin=101\noct=17\nbig=99999999999\nwrap=4294967290\nempty=\nword=abc\n"
          "t=TRUE\ny=yes\nY=Yes\nzero=0\nseven=7\n");
    ini.SetFileName(path.c_str());
    // The default of 42 tells an unread value from a parsed one: empty and missing give 42, while
    // "abc" gives 0. "big" saturates to 0xFFFFFFFF, which is -1 as an int, and "wrap" fits 32 bits
    // and is -6 by its bit pattern.
    const struct
    {
        const char* key;
        int base;
        int expected;
    } ints[] = {
        {"neg", 10, -6},     {"hex", 16, 255}, {"bin", 2, 5},
        {"oct", 8, 15},      {"neg", 3, -6}, // other bases read decimal
        {"big", 10, -1},     {"wrap", 10, -6}, {"empty", 10, 42},
        {"missing", 10, 42}, {"word", 10, 0},
    };
    for (const auto& c : ints)
        EXPECT_EQ(ini.GetInt("S", c.key, 42, c.base), c.expected) << c.key << " base " << c.base;
    // With TRUE as the default, FALSE for "abc" shows that it was parsed, and TRUE for the empty
    // value that the default was used.
    const struct
    {
        const char* key;
        BOOL expected;
    } flags[] = {{"t", TRUE},     {"y", TRUE},     {"Y", TRUE},     {"seven", TRUE},
                 {"zero", FALSE}, {"word", FALSE}, {"empty", TRUE}, {"missing", TRUE}};
    for (const auto& c : flags)
        EXPECT_EQ(ini.GetBool("S", c.key, TRUE), c.expected) << c.key;
}

TEST_F(CIniFileTest, WritesRoundTripInEveryBase)
{
    ini.SetFileName(path.c_str());
    // Base 7 is not supported, so 9 is stored in decimal as "9" and not as "12".
    const struct
    {
        int value;
        int base;
        const char* text;
    } cases[] = {{-6, 10, "-6"}, {5, 2, "101"},        {255, 16, "ff"},
                 {8, 8, "10"},   {-1, 16, "ffffffff"}, {9, 7, "9"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(ini.WriteInt("ZARoz-AVI2 Config", "Exposure", c.value, c.base));
        // Section and key are spelt in another case than when written, as profile lookups ignore
        // case.
        EXPECT_EQ(ini.GetString("zaroz-avi2 config", "EXPOSURE"), c.text);
        EXPECT_EQ(ini.GetInt("ZARoz-AVI2 Config", "Exposure", 0, c.base), c.value);
    }
    // Any nonzero flag is stored as "1", so the 5 does not reach the file.
    ASSERT_TRUE(ini.WriteBool("S", "Auto Exposure", 5));
    EXPECT_EQ(ini.GetString("S", "Auto Exposure"), "1");
    ASSERT_TRUE(ini.WriteBool("S", "Auto Exposure", FALSE));
    EXPECT_EQ(ini.GetString("S", "Auto Exposure"), "0");
}

TEST_F(CIniFileTest, BuffersGrowPastTheirFirstSize)
{
    std::string text;
    // The 201 names with their zeros take 3495 bytes, so the 512-byte buffer has to grow six
    // times, to 3584.
    for (int i = 0; i < 200; ++i)
        text += "[Preset number " + std::to_string(i) + "]\n";
    // 1500 characters need 1536 bytes in steps of 512, two steps beyond the first size.
    text += "[Long]\nvalue=" + std::string(1500, 'v') + "\n";
    Write(text);
    ini.SetFileName(path.c_str());
    CStringArray names;
    ini.GetSectionNames(names);
    ASSERT_EQ(names.GetSize(), 201);
    EXPECT_EQ(names[0], "Preset number 0");
    EXPECT_EQ(names[199], "Preset number 199");
    EXPECT_EQ(ini.GetString("Long", "value").GetLength(), 1500);
}

TEST_F(CIniFileTest, NoFileOrNoNameGivesTheDefaults)
{
    CStringArray names;
    // An entry from before shows that the list is cleared even when the file does not exist.
    names.Add("stale");
    ini.SetFileName(dir.File("absent.ini").c_str());
    ini.GetSectionNames(names);
    EXPECT_EQ(names.GetSize(), 0);
    EXPECT_EQ(ini.GetInt("S", "k", -6), -6);
    // A null name empties the stored one; reads then give the default and a write fails.
    ini.SetFileName(nullptr);
    EXPECT_TRUE(ini.GetFileName().IsEmpty());
    EXPECT_EQ(ini.GetString("S", "k", "d"), "d");
    EXPECT_FALSE(ini.WriteInt("S", "k", 1));
}

} // namespace
