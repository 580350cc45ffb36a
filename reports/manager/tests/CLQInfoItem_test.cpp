/*
 * Checks the keywords of two named types and that the values 0, 1, -1 and 8 give TEXT, so an
 * unknown type still has a keyword.
 */
#include <lqreportmanager/CLQInfoItem.h>

#include <gtest/gtest.h>

namespace {

TEST(CLQInfoItem, TypeKeywords)
{
    const struct
    {
        LQInfoItemType type;
        const char* keyword;
    } cases[] = {
        {LQINFOITEM_DATE, "DATE"},
        {LQINFOITEM_USER_DEFINE, "USER_DEFINE"},
        {0, "TEXT"},
        {1, "TEXT"},
        {-1, "TEXT"},
        {8, "TEXT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CLQInfoItem::GetInfoItemTypeString(c.type), c.keyword) << c.type;
}

} // namespace
