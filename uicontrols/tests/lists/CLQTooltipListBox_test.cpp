/*
 * Checks that the list box finds the item under a point and offers its text as a tooltip, cut to
 * MAX_TIP characters, and that a point below the last item gives -1.
 */
#include <lquiex/CLQTooltipListBox.h>

#include "../frame/CommandHost.h"

#include <gtest/gtest.h>

#include <string>

TEST(TooltipListBox, TheToolIsTheItemUnderThePointWithItsTextCut)
{
    CommandHost host;
    CLQTooltipListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE, RECT{0, 0, 150, 100}, &host, 3));
    const std::string longText(100, 'x');
    list.AddString("short");
    list.AddString(longText.c_str());
    RECT second{};
    ASSERT_NE(list.GetItemRect(1, &second), LB_ERR);
    // Starts as TRUE so that the FALSE expected below must come from the call.
    BOOL outside = TRUE;
    EXPECT_EQ(list.ItemFromPoint2(CPoint(5, second.top + 1), outside), 1);
    EXPECT_FALSE(outside);
    EXPECT_EQ(list.ItemFromPoint2(CPoint(5, 95), outside), -1);
    EXPECT_TRUE(outside);

    CRect rect;
    CString text;
    EXPECT_EQ(list.OnToolHitTest(CPoint(5, second.top + 1), rect, text), 1);
    EXPECT_EQ(text.GetLength(), CLQTooltipListBox::MAX_TIP);
    EXPECT_EQ(rect, CRect(second));
    EXPECT_EQ(list.OnToolHitTest(CPoint(5, 95), rect, text), -1);
}
