/*
 * Checks the settings record of the profile manager, which adds scan, outlier and optimum settings
 * to an embedded profile record. A table of single changes shows which of three groups each field
 * belongs to, and the same table then drives the group setters, copying, assignment and cloning.
 * The archive test stores the manager's own fields as attributes and the embedded record as a
 * child element. GetProfileInfo returns a reference, so changes made through it land in the
 * manager's record.
 */
#include <lqip/CLQProfileManagerInfo.h>

#include <lqdata/CLQArchiveElement.h>

#include <testsupport/ArchiveRoundTrip.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CLQProfileManagerInfo, Defaults)
{
    CLQProfileManagerInfo info;
    EXPECT_EQ(info.GetScanInterval(), 5);
    EXPECT_EQ(info.GetScanLDUse(), 1);
    EXPECT_EQ(info.GetScanLength(), 20);
    EXPECT_EQ(info.GetScanDirection(), LQSD_BLACK_TO_WHITE);
    EXPECT_EQ(info.GetScanAutoRange(), 0);
    EXPECT_EQ(info.GetORUseSigma(), 1);
    EXPECT_EQ(info.GetORDistancePercent(), 50);
    EXPECT_EQ(info.GetORDistanceSigma(), 3);
    EXPECT_EQ(info.GetOptimumMethod(), 0);
    EXPECT_TRUE(info.GetProfileInfo() == CLQProfileInfo());
    // One field of the manager and one of the embedded record are changed, so Initialize has to
    // reset both levels to match a new object.
    info.SetScanLength(7);
    info.GetProfileInfo().SetLineWidth(8);
    info.Initialize();
    EXPECT_TRUE(info == CLQProfileManagerInfo());
}

TEST(CLQProfileManagerInfo, GroupsCompareSeparately)
{
    using Change = void (*)(CLQProfileManagerInfo&);
    struct Case
    {
        Change change;
        // Expected results of the three IsSame calls after the change: 0 marks the group the field
        // belongs to. The embedded record is split between two groups: its find type counts as
        // general, its auto line width as custom.
        int general, custom, optimum;
    } cases[] = {
        {[](CLQProfileManagerInfo& i) { i.GetProfileInfo().SetFindType(LQPF_BLACK_EDGE); }, 0, 1, 1},
        {[](CLQProfileManagerInfo& i) { i.GetProfileInfo().SetAutoLineWidth(1); }, 1, 0, 1},
        {[](CLQProfileManagerInfo& i) { i.SetScanInterval(3); }, 1, 0, 1},
        {[](CLQProfileManagerInfo& i) { i.SetScanLength(30); }, 1, 0, 1},
        {[](CLQProfileManagerInfo& i) { i.SetScanDirection(LQSD_WHITE_TO_BLACK); }, 1, 0, 1},
        {[](CLQProfileManagerInfo& i) { i.SetScanAutoRange(1); }, 1, 0, 1},
        {[](CLQProfileManagerInfo& i) { i.SetScanLDUse(0); }, 1, 0, 1},
        {[](CLQProfileManagerInfo& i) { i.SetORUseSigma(0); }, 1, 0, 1},
        {[](CLQProfileManagerInfo& i) { i.SetORDistanceSigma(2); }, 1, 0, 1},
        {[](CLQProfileManagerInfo& i) { i.SetORDistancePercent(10); }, 1, 0, 1},
        {[](CLQProfileManagerInfo& i) { i.SetOptimumMethod(2); }, 1, 1, 0},
    };
    const CLQProfileManagerInfo base;
    for (const Case& c : cases) {
        CLQProfileManagerInfo x;
        c.change(x);
        EXPECT_EQ(x.IsSame_General(base), c.general);
        EXPECT_EQ(x.IsSame_Custom(base), c.custom);
        EXPECT_EQ(x.IsSame_Optimum(base), c.optimum);
        EXPECT_TRUE(x != base);
        // Each setter copies its own group only.
        CLQProfileManagerInfo y;
        y.Set_General(x);
        // After Set_General alone, y still equals the defaults unless the change was a general
        // one. For the scan interval c.general is 1, so y must still equal base; for the find type
        // it is 0 and y must differ.
        EXPECT_EQ(y == base, c.general);
        y.Set_Custom(x);
        y.Set_Optimum(x);
        EXPECT_TRUE(y == x);

        CLQProfileManagerInfo copy(x), assigned;
        assigned = x;
        EXPECT_TRUE(copy == x);
        EXPECT_TRUE(assigned == x);
        // GetClone hands over a heap object that the caller owns, hence the unique_ptr.
        std::unique_ptr<CLQProfileManagerInfo> clone(x.GetClone());
        EXPECT_TRUE(*clone == x);
    }
}

TEST(CLQProfileManagerInfo, ArchiveRoundTrip)
{
    CLQProfileManagerInfo written, read;
    written.SetScanInterval(7);
    written.SetScanLDUse(0);
    written.SetScanLength(33);
    written.SetScanDirection(LQSD_WHITE_TO_BLACK);
    written.SetScanAutoRange(1);
    written.SetORUseSigma(0);
    written.SetORDistancePercent(25);
    written.SetORDistanceSigma(2);
    written.SetOptimumMethod(4);
    written.GetProfileInfo().SetLineWidth(6);
    written.GetProfileInfo().SetMinGapRatio(0.2f);
    lqtest::ArchiveRoundTrip(written, read);
    EXPECT_TRUE(read == written);

    CLQArchiveElement e;
    written.Write(&e);
    const char* names[] = {"Profile Manager-Scan Interval",
                           "Profile Manager-Outlier Removal Use Sigma",
                           "Profile Manager-Outlier Removal Sigma",
                           "Profile Manager-Outlier Removal Percent",
                           "Profile Manager-Optimum Method",
                           "Profile Manager-LD Use",
                           "Profile Manager-Length",
                           "Profile Manager-Direction",
                           "Profile Manager-Scan Auto Range"};
    // Nine attributes cover the manager's own fields. The five of the embedded record sit one
    // level down, in the child, and must not appear in this count.
    ASSERT_EQ(e.GetAttributeCount(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(e.GetAttribute(i)->GetName(), CString(names[i]));
    ASSERT_EQ(e.GetChildCount(), 1);
    EXPECT_EQ(e.GetChild(0)->GetName(), CString("Profile Info"));
    EXPECT_EQ(e.GetChild(0)->GetAttributeCount(), 5);

    // Nothing there: every field stays.
    CLQArchiveElement empty;
    // kept starts from non-default values, so a Read that fell back to defaults for absent
    // attributes would be noticed.
    CLQProfileManagerInfo kept(written);
    EXPECT_EQ(kept.Read(&empty), 1);
    EXPECT_TRUE(kept == written);
    EXPECT_EQ(kept.Read(nullptr), 1);
}

} // namespace
