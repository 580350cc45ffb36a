/*
 * Checks the life of a palette object: creation from a description block, queries for its size and
 * entries, deletion, and refusal of unusable descriptions. A helper builds the variable-length
 * block that creation needs, with gray entries whose value equals their index.
 */
#include <gdi/Palette.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::vector<BYTE> Log(WORD version, WORD count)
{
    // LOGPALETTE already contains one entry, so 256 entries need 255 more. Zero is handled apart,
    // as subtracting 1 would make the block smaller than the structure.
    std::vector<BYTE> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * (count ? count - 1 : 0));
    auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
    lp->palVersion = version;
    lp->palNumEntries = count;
    for (WORD i = 0; i < count; ++i)
        lp->palPalEntry[i] = {static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i), 0};
    return block;
}

} // namespace

TEST(Palette, CarriesItsEntriesAndRefusesBadDescriptions)
{
    std::vector<BYTE> gray = Log(LQ_PALETTE_VERSION, 256);
    HPALETTE palette = CreatePalette(reinterpret_cast<LOGPALETTE*>(gray.data()));
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(GetObjectType(palette), OBJ_PAL);
    WORD count = 0;
    EXPECT_EQ(GetObjectA(palette, sizeof count, &count), 2);
    EXPECT_EQ(count, 256);
    // A count of 0 with no buffer asks for the number of entries.
    EXPECT_EQ(GetPaletteEntries(palette, 0, 0, nullptr), 256u);
    PALETTEENTRY entries[4]{};
    // Only entries 254 and 255 remain, so two of the four are copied and entries[1] holds index
    // 255.
    EXPECT_EQ(GetPaletteEntries(palette, 254, 4, entries), 2u) << "cut at the end";
    EXPECT_EQ(entries[1].peRed, 255);
    EXPECT_EQ(GetPaletteEntries(palette, 256, 1, entries), 0u);
    EXPECT_TRUE(DeleteObject(palette));
    EXPECT_EQ(GetPaletteEntries(palette, 0, 1, entries), 0u) << "a deleted palette";

    // Each case has a single defect: a wrong version with four entries, then the right version
    // with none.
    for (const auto& [version, entriesWanted] : {std::pair<WORD, WORD>{0x200, 4}, {LQ_PALETTE_VERSION, 0}}) {
        std::vector<BYTE> bad = Log(version, entriesWanted);
        EXPECT_EQ(CreatePalette(reinterpret_cast<LOGPALETTE*>(bad.data())), nullptr);
    }
    EXPECT_EQ(CreatePalette(nullptr), nullptr);
}
