/*
 * Tests two combo boxes: one whose items carry a colour, and one that exchanges font sizes through
 * a CHARFORMAT. The first test follows the colours while items are inserted, deleted and reset,
 * then reads the pixels of drawn items from a memory DC. The second runs a table of heights
 * through the size combo and reads the selected text back after each.
 */
#include <lquiex/CLQComboBox.h>
#include <lquiex/CLQFontSizeCombo.h>

#include "../frame/CommandHost.h"

#include <testsupport/MemoryDc.h>

#include <lqbase/CLQString.h>

#include <gdi/SysColor.h>

#include <gtest/gtest.h>

TEST(ColourCombo, ColoursFollowTheItemsAndPlainStringsAreRefused)
{
    CommandHost host;
    CLQComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, RECT{0, 0, 120, 150}, &host, 5));
    // Create was given only CBS_DROPDOWNLIST, so the combo adds the owner-draw style itself.
    EXPECT_TRUE(combo.GetStyle() & CBS_OWNERDRAWVARIABLE);
    EXPECT_EQ(combo.AddString("plain"), CB_ERR);
    EXPECT_EQ(combo.InsertString(0, "plain"), CB_ERR);
    EXPECT_EQ(combo.GetCount(), 0);

    EXPECT_EQ(combo.AddString("red", RGB(255, 0, 0)), 0);
    EXPECT_EQ(combo.AddString("blue", RGB(0, 0, 255)), 1);
    // Gives green, red, blue. Index -1 then appends, so black lands at 3, while 9 lies past the
    // end and is refused.
    EXPECT_EQ(combo.InsertString(0, "green", RGB(0, 255, 0)), 0);
    EXPECT_EQ(combo.InsertString(-1, "black", RGB(0, 0, 0)), 3);
    EXPECT_EQ(combo.InsertString(9, "far", RGB(1, 1, 1)), CB_ERR);
    EXPECT_EQ(combo.GetItemColor(0), RGB(0, 255, 0));
    EXPECT_EQ(combo.GetItemColor(1), RGB(255, 0, 0));
    EXPECT_EQ(combo.GetItemColor(3), RGB(0, 0, 0));
    EXPECT_EQ(combo.DeleteString(7), CB_ERR);
    // DeleteString returns the number of items left, 4 - 1 = 3. Red is gone, blue moves from 2 to
    // 1 and index 3 no longer exists.
    EXPECT_EQ(combo.DeleteString(1), 3);
    EXPECT_EQ(combo.GetItemColor(1), RGB(0, 0, 255));
    EXPECT_EQ(combo.GetItemColor(3), CLR_INVALID);
    EXPECT_GT(combo.GetItemHeight(0), 0) << "measured from its text";

    // An item is drawn in its colour; a selected one in the highlight colours.
    MemoryDc mem(120, 20);
    const RECT all{0, 0, 120, 20};
    FillSolidRect(mem.dc, &all, RGB(255, 255, 255));
    DRAWITEMSTRUCT item{ODT_COMBOBOX, 5, 1, ODA_DRAWENTIRE, 0, combo.GetSafeHwnd(), mem.dc, all, 0};
    combo.DrawItem(&item);
    // The memory DC yields pixels as 0xRRGGBB, the reverse of a COLORREF's byte order, so blue is
    // 0x0000FF here.
    int blue = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 120; ++x)
            blue += mem.At(x, y) == 0x0000FFu;
    EXPECT_GT(blue, 0);
    item.itemState = ODS_SELECTED;
    combo.DrawItem(&item);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(mem.At(118, 1),
              DWORD(GetRValue(highlight)) << 16 | DWORD(GetGValue(highlight)) << 8 | GetBValue(highlight));

    combo.ResetContent();
    EXPECT_EQ(combo.GetItemColor(0), CLR_INVALID);
    EXPECT_EQ(combo.AddString("again", RGB(9, 9, 9)), 0);
    EXPECT_EQ(combo.GetItemColor(0), RGB(9, 9, 9));
}

TEST(FontSizeCombo, SizesConvertToAndFromTwips)
{
    CommandHost host;
    CLQFontSizeCombo combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, RECT{0, 0, 80, 150}, &host, 6));
    ASSERT_EQ(combo.GetCount(), 16);
    CHARFORMAT format{};
    EXPECT_FALSE(combo.GetSelFontSize(format)) << "nothing selected";

    struct Case
    {
        LONG twips;
        BOOL found;
        int points;
    };
    // A point is 20 twips and fractions are dropped: 230 / 20 = 11.5 selects 11. The order of the
    // cases matters, because a size not in the list leaves the selection alone: 300 is 15 points
    // and keeps the 12 of the case before, 150 gives 7 and keeps 72.
    for (const Case& c : {Case{240, TRUE, 12}, Case{230, TRUE, 11}, Case{250, TRUE, 12}, Case{300, FALSE, 12},
                          Case{1440, TRUE, 72}, Case{150, FALSE, 72}}) {
        format = CHARFORMAT{};
        format.dwMask = CFM_SIZE;
        format.yHeight = c.twips;
        EXPECT_EQ(combo.SetSelFontSize(format), c.found) << c.twips;
        CString text;
        combo.GetLBText(combo.GetCurSel(), text);
        EXPECT_EQ(text, CLQString::IntToString(c.points)) << c.twips;
    }
    format = CHARFORMAT{};
    format.yHeight = 240;
    EXPECT_FALSE(combo.SetSelFontSize(format)) << "no CFM_SIZE";

    // The last of the 16 items is 72 points, which is 72 * 20 = 1440 twips.
    combo.SetCurSel(15);
    format = CHARFORMAT{};
    ASSERT_TRUE(combo.GetSelFontSize(format));
    EXPECT_EQ(format.cbSize, 60u);
    EXPECT_EQ(format.dwMask, CFM_SIZE);
    EXPECT_EQ(format.yHeight, 1440);
}
