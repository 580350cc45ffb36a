/*
 * Checks the settings record of a single profile: its start values, its split into a general and a
 * custom group, and its storage as archive attributes. Each test changes fields through the
 * setters and then compares whole records, so the results rest on == and the two IsSame calls. The
 * general group holds find type, line width, gap ratio and step ratio; the custom group holds the
 * auto line width.
 */
#include <lqip/CLQProfileInfo.h>

#include <lqdata/CLQArchiveElement.h>

#include <testsupport/ArchiveRoundTrip.h>

#include <gtest/gtest.h>

namespace {

TEST(CLQProfileInfo, DefaultsAndInitialize)
{
    CLQProfileInfo info;
    EXPECT_EQ(info.GetFindType(), LQPF_CENTER_EDGE);
    EXPECT_EQ(info.GetAutoLineWidth(), 0);
    EXPECT_EQ(info.GetLineWidth(), 3);
    EXPECT_EQ(info.GetMinGapRatio(), 0.3f);
    EXPECT_EQ(info.GetFindStepDRatio(), 0.8f);
    info.SetFindType(LQPF_BLACK_EDGE);
    info.SetAutoLineWidth(1);
    info.SetMinGapRatio(0.1f);
    info.Initialize();
    EXPECT_TRUE(info == CLQProfileInfo());
}

TEST(CLQProfileInfo, GroupsCompareAndCopySeparately)
{
    CLQProfileInfo a, b;
    b.SetAutoLineWidth(1);
    EXPECT_TRUE(a.IsSame_General(b));
    EXPECT_FALSE(a.IsSame_Custom(b));
    EXPECT_TRUE(a != b);

    // Each entry changes one field of the general group. The gap ratio moves just from 0.3 to
    // 0.30001, so a comparison with a tolerance of 1e-4 would miss it.
    struct Case
    {
        void (*change)(CLQProfileInfo&);
    } general[] = {
        {[](CLQProfileInfo& i) { i.SetFindType(LQPF_RISING_STEP); }},
        {[](CLQProfileInfo& i) { i.SetLineWidth(7); }},
        {[](CLQProfileInfo& i) { i.SetMinGapRatio(0.30001f); }},
        {[](CLQProfileInfo& i) { i.SetFindStepDRatio(0.5f); }},
    };
    for (const Case& c : general) {
        CLQProfileInfo x;
        c.change(x);
        EXPECT_FALSE(x.IsSame_General(a));
        EXPECT_TRUE(x.IsSame_Custom(a));
        CLQProfileInfo y;
        // x differs from the defaults in its general group alone, so copying the custom group must
        // leave y at the defaults until Set_General follows.
        y.Set_Custom(x);
        EXPECT_TRUE(y == a);
        y.Set_General(x);
        EXPECT_TRUE(y == x);
    }

    CLQProfileInfo copy(b), assigned;
    assigned = b;
    EXPECT_TRUE(copy == b);
    EXPECT_TRUE(assigned == b);
}

TEST(CLQProfileInfo, ArchiveRoundTripAndMissingAttributes)
{
    CLQProfileInfo written, read;
    written.SetFindType(LQPF_WHITE_EDGE);
    written.SetAutoLineWidth(1);
    written.SetLineWidth(9);
    written.SetMinGapRatio(0.125f);
    written.SetFindStepDRatio(0.6f);
    lqtest::ArchiveRoundTrip(written, read);
    EXPECT_TRUE(read == written);

    CLQArchiveElement e;
    written.Write(&e);
    // The names are compared by index, so the order in which Write adds the attributes is fixed
    // here too.
    ASSERT_EQ(e.GetAttributeCount(), 5);
    const char* names[] = {"Find Type", "Auto Line width", "Line width", "Min Gap Ratio", "Find StepD Ratio"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(e.GetAttribute(i)->GetName(), CString(names[i]));
    EXPECT_EQ(e.GetAttribute(3)->GetData().GetDataType(), LQDT_FLOAT);

    // Without "Line width" (and with a mistyped find type) those fields keep their values.
    e.RemoveAttribute("Line width");
    e.RemoveAttribute("Find Type");
    e.AddAttribute(CLQDataCell(2.5f), "Find Type");
    CLQProfileInfo partial;
    partial.SetLineWidth(4);
    EXPECT_EQ(partial.Read(&e), 1);
    EXPECT_EQ(partial.GetLineWidth(), 4);
    EXPECT_EQ(partial.GetFindType(), LQPF_CENTER_EDGE);
    EXPECT_EQ(partial.GetMinGapRatio(), 0.125f);
    EXPECT_EQ(partial.GetAutoLineWidth(), 1);

    EXPECT_EQ(partial.Read(nullptr), 1);
    EXPECT_EQ(partial.Write(nullptr), 1);
}

} // namespace
