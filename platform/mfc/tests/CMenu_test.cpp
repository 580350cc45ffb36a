/*
 * Builds a popup and a menu bar, then looks items up by position and by command id. The popup is
 * destroyed before the lookups, so they succeed only if the bar holds its own copy.
 */
#include <mfc/CMenu.h>

#include <gtest/gtest.h>

TEST(CMenu, PopupsAreCopiedAndItemsFoundByPositionOrCommand)
{
    CMenu file;
    ASSERT_TRUE(file.CreatePopupMenu());
    // An object that already holds a menu refuses to create another.
    EXPECT_FALSE(file.CreatePopupMenu());
    file.AppendMenu(MF_STRING, 0xE101, "&Open");
    file.AppendMenu(MF_SEPARATOR);
    file.AppendMenu(MF_STRING, 0xE102, "E&xit");

    CMenu bar;
    ASSERT_TRUE(bar.CreateMenu());
    ASSERT_TRUE(bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(file.GetSafeHmenu()), "&File"));
    ASSERT_TRUE(bar.AppendMenu(MF_STRING, 0x8000, "&Help"));
    // A handle this layer never made, and the menu itself, are refused.
    int notAMenu = 0;
    EXPECT_FALSE(bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&notAMenu), "Bad"));
    EXPECT_FALSE(bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(bar.GetSafeHmenu()), "Self"));
    file.DestroyMenu();

    ASSERT_EQ(bar.GetMenuItemCount(), 2);
    CString text;
    EXPECT_EQ(bar.GetMenuString(0, text, MF_BYPOSITION), 5);
    EXPECT_EQ(text, "&File");
    // An item that opens a popup has no command id and answers -1 instead.
    EXPECT_EQ(bar.GetMenuItemID(0), static_cast<UINT>(-1));
    EXPECT_EQ(bar.GetMenuItemID(1), 0x8000u);
    EXPECT_EQ(bar.GetSubMenu(1), nullptr);
    EXPECT_EQ(bar.GetSubMenu(7), nullptr);
    const CMenu* popup = bar.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->GetMenuItemCount(), 3);
    EXPECT_EQ(popup->GetMenuItemID(1), 0u);
    // The search by command descends into popups: 0xE102 is in the File menu, not on the bar.
    EXPECT_EQ(bar.GetMenuString(0xE102, text, MF_BYCOMMAND), 5);
    EXPECT_EQ(text, "E&xit");
    // A failed lookup returns 0 and also clears the text left from the previous call.
    EXPECT_EQ(bar.GetMenuString(3, text, MF_BYPOSITION), 0);
    EXPECT_TRUE(text.IsEmpty());
    CMenu none;
    EXPECT_EQ(none.GetMenuItemCount(), -1);
    EXPECT_FALSE(none.AppendMenu(MF_STRING, 1, "x"));
}
