/*
 * Checks the shared zoom list through its free functions: its reset contents, its percent texts,
 * lookups outside the range and adding a value.
 */
#include <quendalimage/GVLZoomList.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(GVLZoomList, TheResetListAndItsTexts)
{
    ResetZoomList();
    std::vector<int> list;
    for (int i = 0; i < GetZoomCount(); ++i)
        list.push_back(GetZoomAt(i));
    EXPECT_EQ(list, (std::vector<int>{5, 10, 25, 50, 75, 100, 125, 150, 175, 200, 300, 400, 500, 600, 700,
                                      800, 900, 1000}));
    EXPECT_EQ(GetZoomText(0), "5%");
    EXPECT_EQ(GetZoomText(5), "100%");
    EXPECT_EQ(GetZoomText(17), "1000%");
    EXPECT_EQ(GetZoomText(18), "");
    EXPECT_EQ(GetZoomText(-1), "");
    EXPECT_EQ(GetZoomAt(18), 0);
    EXPECT_TRUE(HasZoom(175));
    EXPECT_FALSE(HasZoom(80));
    // AddZoom returns the new count, and 80 lands at index 18, at the end and not in sorted order.
    EXPECT_EQ(AddZoom(80), 19);
    EXPECT_TRUE(HasZoom(80));
    EXPECT_EQ(GetZoomText(18), "80%");
    ResetZoomList();
    EXPECT_EQ(GetZoomCount(), 18);
    EXPECT_FALSE(HasZoom(80));
}

} // namespace
