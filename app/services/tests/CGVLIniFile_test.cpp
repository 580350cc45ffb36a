// The profile reader on files as the partner program writes them.

#include <quendalservices/CGVLIniFile.h>

#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

class IniFileTest : public ::testing::Test
{
protected:
    void Write(const std::string& text)
    {
        // Binary mode keeps the line ends as given and trunc lets one test write several files in
        // turn. The stream is a temporary, so the text is on disk before the reader gets the path.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        ini.SetPathName(path.c_str());
    }
    static std::vector<std::string> Items(const CStringArray& names)
    {
        std::vector<std::string> items;
        for (int i = 0; i < names.GetSize(); ++i)
            items.emplace_back(static_cast<const char*>(names[i]));
        return items;
    }

    lqtest::TempDir dir;
    // Built from dir, so it has to be declared after it.
    std::string path = dir.File("partner.ini");
    CGVLIniFile ini;
};

TEST_F(IniFileTest, KeyNamesSkipLinesWithoutAKey)
{
    // Blanks and tabs around a key are cut off. A line with nothing before the equals sign, one
    // without an equals sign and one starting with a semicolon give no key.
    Write("[Data]\n"
          "  Name  =x\n"
          "=no key\n"
          "no equals sign\n"
          "\tCount\t= 3\n"
          "; Hidden=1\n"
          "[Other]\n"
          "Zeta=1\n"
          "Alpha=2\n");
    CStringArray names;
    // An old entry shows that the call replaces the list and does not add to it.
    names.Add("stale");
    ini.GetKeyNames(&names, "Data");
    EXPECT_EQ(Items(names), (std::vector<std::string>{"Name", "Count"}));
    ini.GetKeyNames(&names, "Other");
    EXPECT_EQ(Items(names), (std::vector<std::string>{"Zeta", "Alpha"})) << "file order";
    ini.GetKeyNames(&names, "Missing");
    EXPECT_TRUE(names.IsEmpty());
    ini.GetSectionNames(&names);
    EXPECT_EQ(Items(names), (std::vector<std::string>{"Data", "Other"}));
    EXPECT_EQ(ini.GetStringText("Data", "Name", "?"), "x");
}

TEST_F(IniFileTest, KeyNameBuffersFollowTheCountConvention)
{
    Write("[S]\nAlpha=1\nBeta=2\n");
    // "Alpha" and "Beta" with a zero each take 6 + 5 = 11 characters. The zero that closes the
    // list is not counted, so a caller has to provide one byte more than the size it passes.
    EXPECT_EQ(ini.GetKeyNames(nullptr, 0, "S"), 11u);
    char buffer[12];
    // The fill character tells bytes that were written from bytes left alone.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(ini.GetKeyNames(buffer, 11, "S"), 11u);
    // The length is given because the text has zeros inside and would otherwise end at the first
    // one.
    EXPECT_EQ(std::string(buffer, 12), std::string("Alpha\0Beta\0\0", 12));

    // A short buffer cuts the names and stays a closed list; nothing lands past byte `size`.
    const struct
    {
        DWORD size;
        DWORD written;
        std::string list;
    } cases[] = {
        {8, 8, std::string("Alpha\0B\0\0", 9)}, {6, 6, std::string("Alpha\0\0", 7)},
        {3, 3, std::string("Al\0\0", 4)},       {1, 0, std::string("\0", 1)},
        {0, 0, std::string("\0", 1)},
    };
    for (const auto& c : cases) {
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(ini.GetKeyNames(buffer, c.size, "S"), c.written) << c.size;
        EXPECT_EQ(std::string(buffer, c.list.size()), c.list) << c.size;
        // The closing zero may use index `size`; the byte after it must still hold the fill
        // character.
        EXPECT_EQ(buffer[c.size + 1], 'x') << c.size;
    }
    // Without a section the count is 0, but the buffer is still made an empty list.
    EXPECT_EQ(ini.GetKeyNames(buffer, 11, nullptr), 0u);
    EXPECT_EQ(buffer[0], '\0');
}

TEST_F(IniFileTest, StringsAndSizesGrowPastTheFirstBuffer)
{
    const std::string longValue(700, 'v');
    std::string manyKeys;
    for (int i = 0; i < 100; ++i)
        manyKeys += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    Write("[S]\nLong=" + longValue + "\n[Many]\n" + manyKeys);
    EXPECT_EQ(ini.GetStringText("S", "Long", ""), longValue.c_str());
    char* text = ini.GetString("S", "Long", nullptr);
    EXPECT_EQ(std::string(text), longValue);
    // The text from GetString belongs to the caller and goes back through FreeString.
    CGVLIniFile::FreeString(text);

    // A null buffer asks for the size. Each line end becomes a zero, so the text takes as many
    // bytes as manyKeys and the closing zero comes on top; the second call returns the count
    // without that zero.
    const DWORD needed = ini.GetSection("Many", nullptr, 0);
    EXPECT_GE(needed, manyKeys.size() + 1) << "the whole section with its closing zeros";
    std::vector<char> section(needed);
    EXPECT_EQ(ini.GetSection("Many", section.data(), needed), manyKeys.size());
    EXPECT_EQ(std::string(section.data()), "Key0=0");
    CStringArray names;
    ini.GetKeyNames(&names, "Many");
    ASSERT_EQ(names.GetSize(), 100);
    EXPECT_EQ(names[99], "Key99");
    EXPECT_EQ(ini.GetSection(nullptr, nullptr, 0), 0u);
    // The names take 2 + 5 = 7 bytes with their own zeros, and the two closing zeros make 9.
    EXPECT_EQ(ini.GetSectionNames(nullptr, 0), 9u) << "\"S\\0Many\\0\" and two zeros";
}

// The buffer doubles as it grows: values and key lists of every length around its sizes come back whole.
TEST_F(IniFileTest, ValuesAndKeyListsOfEveryLengthAroundTheBufferSizesComeBackWhole)
{
    // The lengths lie at, just under and well past powers of two, where a cut value is easily
    // mistaken for one that just fits.
    for (const std::size_t length : {510u, 511u, 512u, 1023u, 1024u, 2047u, 4096u, 60000u}) {
        SCOPED_TRACE(length);
        const std::string value(length, 'v');
        std::string keys;
        // Whole lines are added until the length is reached, so the text may run a little over:
        // for 510 it stops at 514 characters and 104 keys. Each key has one line end, which gives
        // the expected count, and an empty value does not hide its key.
        for (std::size_t i = 0; keys.size() < length; ++i)
            keys += "K" + std::to_string(i) + "=\n";
        Write("[S]\nLong=" + value + "\n[Keys]\n" + keys);
        EXPECT_EQ(std::string(ini.GetStringText("S", "Long", "")), value);
        CStringArray names;
        ini.GetKeyNames(&names, "Keys");
        EXPECT_EQ(static_cast<std::size_t>(names.GetSize()),
                  static_cast<std::size_t>(std::count(keys.begin(), keys.end(), '\n')));
    }
}

TEST_F(IniFileTest, MissingPiecesGiveTheDefault)
{
    Write("[S]\nKey=value\n");
    // A null section or key gives the default even when the other one exists. A null default gives
    // an empty string, never a null pointer, so the result can be compared and freed in each case.
    const struct
    {
        const char* section;
        const char* key;
        const char* fallback;
        const char* expected;
    } cases[] = {
        {"S", "Key", "d", "value"},   {"S", "Other", "d", "d"}, {"S", "Other", nullptr, ""},
        {nullptr, "Key", "d", "d"},   {"S", nullptr, "d", "d"}, {nullptr, nullptr, nullptr, ""},
        {"Missing", "Key", "d", "d"},
    };
    for (const auto& c : cases) {
        char* text = ini.GetString(c.section, c.key, c.fallback);
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text, c.expected) << (c.section ? c.section : "null") << "/" << (c.key ? c.key : "null");
        CGVLIniFile::FreeString(text);
    }
    // A file that does not exist and a null path both read as an empty profile.
    ini.SetPathName(dir.File("none.ini").c_str());
    EXPECT_EQ(ini.GetStringText("S", "Key", "d"), "d");
    ini.SetPathName(nullptr);
    EXPECT_EQ(ini.GetPathName(), nullptr);
    EXPECT_EQ(ini.GetStringText("S", "Key", "d"), "d");
    CStringArray names;
    ini.GetSectionNames(&names);
    EXPECT_TRUE(names.IsEmpty());
}

} // namespace
