/*
 * Draws single items of the line type and line weight combos into a small memory DC and checks the
 * samples pixel by pixel. drawItem calls the combo's DrawItem with a 60 x 20 rectangle, and
 * inkRows then tells which rows of one column were painted.
 */
#include <lquiex/CLQLineTypeCombo.h>
#include <lquiex/CLQLineWeightCombo.h>

#include "../frame/CommandHost.h"

#include <testsupport/MemoryDc.h>

#include <lqui/LQUiColorRef.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The rows of column x that are not white.
std::vector<int> inkRows(const MemoryDc& mem, int x, int height)
{
    // The rows come out in ascending order, so their number gives the line's thickness and their
    // values its position.
    std::vector<int> rows;
    for (int y = 0; y < height; ++y)
        if (mem.At(x, y) != 0xFFFFFFu)
            rows.push_back(y);
    return rows;
}

void drawItem(CComboBox& combo, MemoryDc& mem, int index, UINT state)
{
    DRAWITEMSTRUCT item{
        ODT_COMBOBOX,       1, UINT(index), ODA_DRAWENTIRE, state, combo.GetSafeHwnd(), mem.dc,
        RECT{0, 0, 60, 20}, 0};
    combo.DrawItem(&item);
}

} // namespace

TEST(LineCombo, FiveItemsWithTheFirstSelected)
{
    CommandHost host;
    CLQLineTypeCombo type;
    CLQLineWeightCombo weight;
    for (CComboBox* combo : {static_cast<CComboBox*>(&type), static_cast<CComboBox*>(&weight)}) {
        ASSERT_TRUE(
            combo->Create(WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, RECT{0, 0, 80, 120}, &host, 1));
        EXPECT_EQ(combo->GetCount(), 5);
        EXPECT_EQ(combo->GetCurSel(), 0);
    }
}

TEST(LineCombo, WeightsDrawLinesOfTheirWidthAndDisabledSamplesAreGray)
{
    CommandHost host;
    CLQLineWeightCombo combo;
    ASSERT_TRUE(
        combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, RECT{0, 0, 80, 120}, &host, 1));
    for (int index = 0; index < 5; ++index) {
        // A new DC for each item, so that the rows of a thinner line are not mixed with those of
        // the one before.
        MemoryDc mem(60, 20);
        drawItem(combo, mem, index, 0);
        // Item 0 is one pixel thick and item 4 five, and row 9 belongs to the line in each case.
        EXPECT_EQ(inkRows(mem, 30, 20).size(), static_cast<std::size_t>(index + 1)) << index;
        EXPECT_EQ(mem.At(30, 9), 0u) << index;
        EXPECT_EQ(mem.At(3, 9), 0xFFFFFFu) << "the line starts 4 in";
        // 60 - 4 = 56 is the first pixel after the line.
        EXPECT_EQ(mem.At(56, 9), 0xFFFFFFu) << "and ends 4 before the right edge";
    }
    MemoryDc mem(60, 20);
    drawItem(combo, mem, 0, ODS_DISABLED);
    const COLORREF gray = LQUiColorRef::GRAY_75;
    EXPECT_EQ(mem.At(30, 9), DWORD(GetRValue(gray)) << 16 | DWORD(GetGValue(gray)) << 8 | GetBValue(gray));
}

TEST(LineCombo, TypesDrawTheirDashOnTwoRows)
{
    CommandHost host;
    CLQLineTypeCombo combo;
    ASSERT_TRUE(
        combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, RECT{0, 0, 80, 120}, &host, 1));
    // Dash: 18 on, 6 off, from x = 4.
    MemoryDc mem(60, 20);
    drawItem(combo, mem, 1, 0);
    for (const int row : {9, 10}) {
        // The first dash covers x = 4 to 21, the gap 22 to 27, and the next dash begins at 28.
        EXPECT_EQ(mem.At(4, row), 0u);
        EXPECT_EQ(mem.At(21, row), 0u);
        EXPECT_EQ(mem.At(22, row), 0xFFFFFFu);
        EXPECT_EQ(mem.At(28, row), 0u);
    }
    EXPECT_EQ(inkRows(mem, 4, 20), (std::vector<int>{9, 10}));
    // Drawn over the dashed item without clearing the DC. The dash had covered x = 7, so white
    // there shows that DrawItem repaints the background before the dots at 4 to 6.
    drawItem(combo, mem, 2, ODS_SELECTED);
    EXPECT_EQ(mem.At(5, 9), 0u);
    EXPECT_EQ(mem.At(7, 9), 0xFFFFFFu) << "dots of 3";
    EXPECT_EQ(mem.At(0, 0), 0u) << "a selected item gets the focus rectangle";
}
