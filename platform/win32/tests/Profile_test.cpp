#include <win32/Profile.h>

#include <win32/LastError.h>

#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class ProfileTest : public ::testing::Test
{
protected:
    void Write(const std::string& text) { std::ofstream(file, std::ios::binary | std::ios::trunc) << text; }
    std::string Read() const
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string Get(const char* section, const char* key, const char* fallback = "?") const
    {
        char buffer[256];
        const DWORD n = GetPrivateProfileStringA(section, key, fallback, buffer, sizeof buffer, file.c_str());
        EXPECT_EQ(n, std::string(buffer).size());
        return buffer;
    }
    static std::vector<std::string> Split(const char* list, DWORD length)
    {
        std::vector<std::string> items;
        for (DWORD at = 0; at < length; at += static_cast<DWORD>(items.back().size()) + 1)
            items.emplace_back(list + at);
        return items;
    }

    lqtest::TempDir dir;
    std::string file = dir.File("settings.ini");
};

TEST_F(ProfileTest, ReadsWithTheOriginalRules)
{
    Write("top=outside\n"
          "[Common]\r\n"
          "  Exposure = -6  \n"
          "; Gain=99\n"
          "Quoted=\"  a b \"\n"
          "Single='x'\n"
          "Half=\"x\n"
          "Empty=\n"
          "no equals sign\n"
          "exposure=second\n"
          "[ common ]\n"
          "Gain=1\n"
          "[Other\n"
          "Gain=2\n");
    const struct
    {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"Common", "Exposure", "-6"},
        {"COMMON", "exposure", "-6"}, // case-blind, the first of equal keys
        {"Common", "Gain", "?"},      // a comment is no key, and the second "[common]" is never read
        {"Common", "Quoted", "  a b "},
        {"Common", "Single", "x"},
        {"Common", "Half", "\"x"},
        {"Common", "Empty", ""},
        {"Common", "no equals sign", "?"},
        {"Other", "Gain", "2"}, // a header without "]" still opens its section
        {"", "top", "?"},       // lines before the first section belong to none
        {"Missing", "Gain", "?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get(c.section, c.key), c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(Get("Missing", "Gain", "dflt   "), "dflt") << "trailing blanks of the default are dropped";
    EXPECT_EQ(Get("Missing", "Gain", nullptr), "");

    char list[64];
    DWORD n = GetPrivateProfileSectionNamesA(list, sizeof list, file.c_str());
    EXPECT_EQ(Split(list, n), (std::vector<std::string>{"Common", "Other"})) << "each section once";
    n = GetPrivateProfileStringA("common", nullptr, "", list, sizeof list, file.c_str());
    EXPECT_EQ(Split(list, n),
              (std::vector<std::string>{"Exposure", "Quoted", "Single", "Half", "Empty", "exposure"}));
    n = GetPrivateProfileSectionA("Other", list, sizeof list, file.c_str());
    EXPECT_EQ(Split(list, n), std::vector<std::string>{"Gain=2"});
}

TEST_F(ProfileTest, ShortBuffersAreCutAndStillClosed)
{
    Write("[Alpha]\nkey=abcdef\n[Beta]\n");
    char buffer[10];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(GetPrivateProfileStringA("Alpha", "key", "", buffer, 4, file.c_str()), 3u);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(GetLastError(), ERROR_MORE_DATA);
    EXPECT_EQ(buffer[4], 'x') << "nothing written past the size";

    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(GetPrivateProfileSectionNamesA(buffer, 9, file.c_str()), 7u);
    EXPECT_EQ(std::string(buffer, 10), std::string("Alpha\0B\0\0x", 10)) << "the last name cut, two zeros";
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(GetPrivateProfileSectionNamesA(buffer, 7, file.c_str()), 5u)
        << "the first name filled the buffer";
    EXPECT_EQ(std::string(buffer, 8), std::string("Alpha\0\0x", 8));
    EXPECT_EQ(GetPrivateProfileSectionNamesA(buffer, 1, file.c_str()), 0u);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(GetPrivateProfileSectionNamesA(nullptr, 8, file.c_str()), 0u);
    EXPECT_EQ(GetPrivateProfileStringA("Alpha", "key", "", buffer, 0, file.c_str()), 0u);
}

TEST_F(ProfileTest, WholeSectionsListTheirLinesInFileOrder)
{
    const std::string longValue(700, 'v');
    Write("[S]\n  Name  =x\n=y\nloose text\n; note\n\nlong=" + longValue + "\nb=2\n[T]\nc=3\n");
    char list[1024];
    DWORD n = GetPrivateProfileSectionA("s", list, sizeof list, file.c_str());
    EXPECT_EQ(Split(list, n),
              (std::vector<std::string>{"Name=x", "=y", "loose text", "long=" + longValue, "b=2"}));
    n = GetPrivateProfileStringA("S", nullptr, "", list, sizeof list, file.c_str());
    EXPECT_EQ(Split(list, n), (std::vector<std::string>{"Name", "long", "b"})) << "only keys are key names";

    // A long value comes back whole when the buffer holds it, cut to size - 1 when not.
    EXPECT_EQ(GetPrivateProfileStringA("S", "long", "", list, sizeof list, file.c_str()), 700u);
    EXPECT_EQ(std::string(list), longValue);
    EXPECT_EQ(GetPrivateProfileStringA("S", "long", "", list, 512, file.c_str()), 511u);
    EXPECT_EQ(GetPrivateProfileSectionA("S", list, 8, file.c_str()), 6u) << "a cut list returns size - 2";
    EXPECT_EQ(std::string(list, 8), std::string("Name=x\0\0", 8));
}

TEST_F(ProfileTest, IntegersReadTheLeadingNumber)
{
    const struct
    {
        const char* value;
        UINT expected;
    } cases[] = {
        {"42", 42}, {"-6", static_cast<UINT>(-6)}, {"0x1F", 31}, {"12abc", 12}, {"abc", 0},
        {"", 77}, // an empty value gives the default
    };
    for (const auto& c : cases) {
        Write(std::string("[S]\nk=") + c.value + "\n");
        EXPECT_EQ(GetPrivateProfileIntA("S", "k", 77, file.c_str()), c.expected) << c.value;
    }
    EXPECT_EQ(GetPrivateProfileIntA("S", "missing", -3, file.c_str()), static_cast<UINT>(-3));
    EXPECT_EQ(GetPrivateProfileIntA("S", "k", 5, dir.File("absent.ini").c_str()), 5u);
}

TEST_F(ProfileTest, WritesKeepTheRestOfTheFile)
{
    Write("; shipped defaults\r\n[Common]\r\nGain=14\r\n; note\r\n\r\n[Last]\r\nx=1\r\n");
    EXPECT_TRUE(WritePrivateProfileStringA("common", "GAIN", "20", file.c_str()));
    EXPECT_TRUE(WritePrivateProfileStringA("Common", "Hue", "0", file.c_str()));
    EXPECT_TRUE(WritePrivateProfileStringA("New", "k", "v", file.c_str()));
    EXPECT_EQ(Read(), "; shipped defaults\r\n[Common]\r\nGain=20\r\nHue=0\r\n; note\r\n\r\n[Last]\r\nx=1\r\n"
                      "\r\n[New]\r\nk=v\r\n")
        << "the stored key keeps its spelling; new keys follow the section's last key; line ends kept";

    EXPECT_TRUE(WritePrivateProfileStringA("Common", "Hue", nullptr, file.c_str()));
    EXPECT_TRUE(WritePrivateProfileStringA("Last", nullptr, nullptr, file.c_str()));
    EXPECT_TRUE(WritePrivateProfileStringA("Nowhere", "k", nullptr, file.c_str()));
    EXPECT_EQ(Read(), "; shipped defaults\r\n[Common]\r\nGain=20\r\n; note\r\n\r\n[New]\r\nk=v\r\n");

    const char pairs[] = "a=1\0b=2\0";
    EXPECT_TRUE(WritePrivateProfileSectionA("Common", pairs, file.c_str()));
    EXPECT_EQ(Read(), "; shipped defaults\r\n[Common]\r\na=1\r\nb=2\r\n[New]\r\nk=v\r\n");

    const std::string fresh = dir.File("fresh.ini");
    EXPECT_TRUE(WritePrivateProfileStringA("S", "k", "v", fresh.c_str()));
    char buffer[8];
    EXPECT_EQ(GetPrivateProfileStringA("s", "K", "", buffer, sizeof buffer, fresh.c_str()), 1u);
    EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "v", dir.File("no/such/folder.ini").c_str()));
}

TEST_F(ProfileTest, NamesAndValuesCannotChangeTheFilesStructure)
{
    Write("[S]\nk=1\n");
    const struct
    {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"S", "k", "1\n[Other]\nx=2"},
        {"S", "k", "1\rx=2"},
        {"S", "a=b", "1"},
        {"S", "[T]", "1"},
        {"S", ";k", "1"},
        {"S]x", "k", "1"},
        {"S\n", "k", "1"},
        {"S", "  ", "1"},
        {nullptr, "k", "1"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(WritePrivateProfileStringA(c.section, c.key, c.value, file.c_str())) << c.key;
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    }
    const char pairs[] = "x=1\0[T]\0";
    EXPECT_FALSE(WritePrivateProfileSectionA("S", pairs, file.c_str()));
    EXPECT_EQ(Read(), "[S]\nk=1\n");
}

TEST_F(ProfileTest, OversizedFilesAndLinesAreNotRead)
{
    std::string big = "[S]\nk=1\n";
    big += std::string(kProfileFileLimit, ';');
    Write(big);
    EXPECT_EQ(Get("S", "k"), "?");
    EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "2", file.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_FILE_TOO_LARGE);
    EXPECT_EQ(Read().size(), big.size()) << "an unreadable file is never replaced";

    Write("[S]\nlong=" + std::string(kProfileLineLimit, 'v') + "\nk=1\nnul=a" + std::string(1, '\0') + "b\n");
    EXPECT_EQ(Get("S", "long"), "?");
    EXPECT_EQ(Get("S", "nul"), "?");
    EXPECT_EQ(Get("S", "k"), "1");
    EXPECT_TRUE(WritePrivateProfileStringA("S", "k", "2", file.c_str()));
    EXPECT_EQ(Read().size(), 4 + 5 + kProfileLineLimit + 1 + 4 + 8) << "the unread lines are kept";
}

} // namespace
