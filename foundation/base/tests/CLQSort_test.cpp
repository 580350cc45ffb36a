/*
 * Tests a sorter that holds keys of one type, chosen at construction, each with an untyped data
 * pointer. Add returns 1 for a key of that type and 0 for another; Sort then reorders the entries
 * in place, and GetAt reads them by position.
 */
#include <lqbase/CLQSort.h>

#include <mfc/Exceptions.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

std::vector<float> floatKeys(const CLQSort& s)
{
    std::vector<float> v;
    for (int i = 0; i < s.GetCount(); ++i)
        v.push_back(s.GetAt(i)->m_fKey);
    return v;
}

TEST(CLQSort, FloatKeysBothDirections)
{
    int payload[3];
    CLQSort s(LQSORT_FLOAT);
    EXPECT_EQ(s.Add(2.5f, &payload[0]), 1);
    EXPECT_EQ(s.Add(-1.0f, &payload[1]), 1);
    EXPECT_EQ(s.Add(7.0f, &payload[2]), 1);
    EXPECT_EQ(s.Add(1.0, nullptr), 0); // a double key on a float sorter
    EXPECT_EQ(s.Add(CString("a"), nullptr), 0);
    EXPECT_EQ(s.GetCount(), 3);

    EXPECT_EQ(s.Sort(LQSORT_ASCENDING), 1);
    EXPECT_EQ(floatKeys(s), (std::vector<float>{-1.0f, 2.5f, 7.0f}));
    // The data pointer moves with its key.
    EXPECT_EQ(s.GetAt(0)->m_pData, &payload[1]);
    EXPECT_EQ(s.Sort(LQSORT_DESCENDING), 1);
    EXPECT_EQ(floatKeys(s), (std::vector<float>{7.0f, 2.5f, -1.0f}));
    EXPECT_EQ(s.GetAt(2)->m_pData, &payload[1]);

    // Valid positions run from 0 to GetCount() - 1; both sides outside throw.
    EXPECT_THROW(s.GetAt(3), CInvalidArgException);
    EXPECT_THROW(s.GetAt(-1), CInvalidArgException);
}

TEST(CLQSort, TextKeysByByteValue)
{
    CLQSort s(LQSORT_STRING);
    for (const char* t : {"a", "B", "ab", ""})
        EXPECT_EQ(s.Add(CString(t), nullptr), 1);
    EXPECT_EQ(s.Add(1.0f, nullptr), 0);
    s.Sort(LQSORT_ASCENDING);
    std::vector<std::string> order;
    for (int i = 0; i < s.GetCount(); ++i)
        order.push_back(s.GetAt(i)->m_strKey.str());
    // 'B' is 0x42 and 'a' is 0x61, so capitals come first; a prefix precedes the longer text.
    EXPECT_EQ(order, (std::vector<std::string>{"", "B", "a", "ab"}));
}

// Image coordinates beyond 167 in x make x * 100000 + y exceed float's 24 bits; the order must still be
// by x, then y.
TEST(CLQSort, PointKeysOrderByXThenY)
{
    CLQSort s(LQSORT_POINT);
    // Near 100,000,000 floats are 8 apart: 100000005 and 100000007 both become 100000008, so the
    // float key alone cannot put y = 5 before y = 7.
    const POINT pts[] = {{1000, 7}, {1000, 3}, {999, 500}, {1000, 5}, {2, 1}};
    for (const POINT& p : pts)
        EXPECT_EQ(s.Add(p, const_cast<POINT*>(&p), 0), 1);
    // Still in insertion order: 2 * 100000 + 1.
    EXPECT_FLOAT_EQ(s.GetAt(4)->m_fKey, 200001.0f);
    s.Sort(LQSORT_ASCENDING);
    std::vector<std::pair<int, int>> order;
    for (int i = 0; i < s.GetCount(); ++i) {
        const auto* p = static_cast<const POINT*>(s.GetAt(i)->m_pData);
        order.emplace_back(p->x, p->y);
    }
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{2, 1}, {999, 500}, {1000, 3}, {1000, 5}, {1000, 7}}));

    const CLQSUPoint unit(POINT{3, 4}, nullptr);
    EXPECT_FLOAT_EQ(unit.m_fKey, 30004.0f);
}

TEST(CLQSort, RefusingTypeAndNaN)
{
    CLQSort none(LQSORT_NONE);
    EXPECT_EQ(none.Add(1.0f, nullptr), 0);
    EXPECT_EQ(none.Sort(LQSORT_ASCENDING), 0);

    CLQSort d(LQSORT_DOUBLE);
    // NaN compares false with every number, so it needs a fixed place: last when ascending.
    for (double v : {3.0, std::nan(""), 1.0, 2.0})
        d.Add(v, nullptr);
    d.Sort(LQSORT_ASCENDING);
    EXPECT_EQ(d.GetAt(0)->m_dKey, 1.0);
    EXPECT_EQ(d.GetAt(2)->m_dKey, 3.0);
    EXPECT_TRUE(std::isnan(d.GetAt(3)->m_dKey));
}

TEST(CLQSort, MedianAndOrderMatchStdSort)
{
    std::mt19937 rng(99);
    std::uniform_real_distribution<double> dist(-1000, 1000);
    std::vector<double> v(1001);
    CLQSort s(LQSORT_DOUBLE);
    for (double& x : v) {
        x = dist(rng);
        // The pointers into v stay valid because v is not resized.
        s.Add(x, &x);
    }
    s.Sort(LQSORT_DESCENDING);
    std::vector<double> expected = v;
    std::sort(expected.begin(), expected.end(), std::greater<>());
    for (int i = 0; i < s.GetCount(); ++i) {
        ASSERT_EQ(s.GetAt(i)->m_dKey, expected[i]);
        ASSERT_EQ(*static_cast<double*>(s.GetAt(i)->m_pData), expected[i]);
    }
    // This rearranges v and so changes what the stored pointers lead to; it must follow the loop
    // above. With 1001 values, index 500 is the middle in either direction.
    std::nth_element(v.begin(), v.begin() + 500, v.end());
    EXPECT_EQ(s.GetAt(500)->m_dKey, v[500]);
}

} // namespace
