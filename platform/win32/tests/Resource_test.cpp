#include <win32/Resource.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

ResourceItem Text(UINT id, const std::string& text)
{
    return ResourceItem{RT_STRING, id, std::vector<BYTE>(text.begin(), text.end())};
}

HMODULE FakeModule(std::uintptr_t n) { return reinterpret_cast<HMODULE>(n); }

} // namespace

TEST(Resource, TablesRoundTripAndLookUpByModuleTypeAndId)
{
    const auto table = BuildResourceTables({Text(17255, "Cancel"), Text(3, "x"), {RT_DIALOG, 3, {1, 2, 3}}});
    ASSERT_EQ(table.size() % 4, 0u);
    HMODULE m = FakeModule(0x1000);
    ASSERT_TRUE(RegisterModuleResources(m, table.data(), table.size()));

    char buffer[16];
    EXPECT_EQ(LoadStringA(m, 17255, buffer, sizeof buffer), 6);
    EXPECT_STREQ(buffer, "Cancel");
    HRSRC dialog = FindResourceA(m, MAKEINTRESOURCE(3), MAKEINTRESOURCE(RT_DIALOG));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(SizeofResource(m, dialog), 3u);
    EXPECT_EQ(static_cast<const BYTE*>(LockResource(dialog))[2], 3);
    EXPECT_EQ(FindResourceA(m, MAKEINTRESOURCE(4), MAKEINTRESOURCE(RT_DIALOG)), nullptr);
    EXPECT_EQ(LoadStringA(FakeModule(0x2000), 17255, buffer, sizeof buffer), 0);

    UnregisterModuleResources(m);
    EXPECT_EQ(LoadStringA(m, 17255, buffer, sizeof buffer), 0);
}

TEST(Resource, StringsAreCutAtCharacterBoundaries)
{
    const auto table = BuildResourceTables({Text(1, "a\xED\x95\x9C")}); // "a" and one three-byte character
    HMODULE m = FakeModule(0x1100);
    ASSERT_TRUE(RegisterModuleResources(m, table.data(), table.size()));
    char buffer[4];
    EXPECT_EQ(LoadStringA(m, 1, buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, "a");
    UnregisterModuleResources(m);
}

TEST(Resource, DamagedTablesAreRefusedAndKeepWhatWasRegistered)
{
    const auto good = BuildResourceTables({Text(1, "kept")});
    HMODULE m = FakeModule(0x1200);
    ASSERT_TRUE(RegisterModuleResources(m, good.data(), good.size()));

    auto hugeCount = good;
    hugeCount[8] = 0xFF;
    hugeCount[11] = 0x7F;
    auto longEntry = good;
    longEntry[20] = 0xFF; // size of the first entry far beyond the end
    longEntry[23] = 0x7F;
    auto badMagic = good;
    badMagic[0] = 'X';
    std::vector<BYTE> cut(good.begin(), good.begin() + 18);
    for (const std::vector<BYTE>* bad : {&hugeCount, &longEntry, &badMagic, &cut}) {
        std::vector<ResourceItem> items;
        EXPECT_FALSE(ParseResourceTables(bad->data(), bad->size(), &items));
        EXPECT_TRUE(items.empty());
        EXPECT_FALSE(RegisterModuleResources(m, bad->data(), bad->size()));
    }
    EXPECT_FALSE(RegisterModuleResources(m, nullptr, 0));
    char buffer[8];
    EXPECT_EQ(LoadStringA(m, 1, buffer, sizeof buffer), 4);
    UnregisterModuleResources(m);
}
