#include <win32/StringCompare.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(StringCompare, NamesSortAlphabeticallyWhateverTheirCase)
{
    std::vector<std::string> names = {"banana", "Cherry", "apple", "Date"};
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return lstrcmpA(a.c_str(), b.c_str()) < 0; });
    EXPECT_EQ(names, (std::vector<std::string>{"apple", "banana", "Cherry", "Date"}));
}

TEST(StringCompare, OrderOfPairs)
{
    struct Case
    {
        const char* a;
        const char* b;
        int sensitive;
        int blind;
    };
    const Case cases[] = {
        {"apple", "Banana", -1, -1}, {"apple", "Apple", -1, 0},  // lower case first, only as the tie-break
        {"Apple", "apples", -1, -1},                             // the letters decide before the case
        {"abc", "abc", 0, 0},        {"img 2", "img10", -1, -1}, // a space is a symbol, before digits
        {"img_1", "img1", -1, -1},                               // symbols before digits
        {"9z", "a", -1, -1},                                     // digits before letters
        {"coop", "co-op", -1, -1},                               // a hyphen counts last
        {"co-op", "cop", -1, -1},    {"it's", "its", 1, 1},        {"", "a", -1, -1},
        {nullptr, "", 0, 0},         {"\xe9t\xe9", "zebra", 1, 1}, // bytes above ASCII after the letters
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lstrcmpA(c.a, c.b), c.sensitive) << c.a << " / " << c.b;
        EXPECT_EQ(lstrcmpA(c.b, c.a), -c.sensitive) << c.b << " / " << c.a;
        EXPECT_EQ(lstrcmpiA(c.a, c.b), c.blind) << c.a << " / " << c.b;
    }
}
