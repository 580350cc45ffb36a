#include <lqip/CLQEdgeManager.h>

#include <lqip/CLQImageTracker.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>

#include <mfc/CRect.h>

#include <testsupport/ArchiveRoundTrip.h>
#include <testsupport/TestImages.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CLQEdgeManagerInfo, DefaultsArchiveAndClone)
{
    CLQEdgeManagerInfo info;
    EXPECT_EQ(info.GetRangeSize(), 10);
    EXPECT_EQ(info.GetRangeType(), LQERT_RECTANGLE);

    info.SetRangeSize(7);
    info.SetRangeType(LQERT_ELLIPSE);
    CLQEdgeManagerInfo read;
    lqtest::ArchiveRoundTrip(info, read);
    EXPECT_TRUE(read == info);
    EXPECT_FALSE(read != info);

    std::unique_ptr<CLQEdgeManagerInfo> clone(info.GetClone());
    EXPECT_TRUE(*clone == info);
    info.LoadDefault();
    EXPECT_TRUE(info == CLQEdgeManagerInfo());
    EXPECT_TRUE(*clone != info);
}

TEST(CLQEdgeManagerInfo, ReadKeepsMissingFields)
{
    CLQArchiveElement element;
    element.AddAttribute(CLQDataCell(4), "Range");
    CLQEdgeManagerInfo info;
    info.SetRangeType(LQERT_ELLIPSE);
    EXPECT_EQ(info.Read(&element), 1);
    EXPECT_EQ(info.GetRangeSize(), 4);
    EXPECT_EQ(info.GetRangeType(), LQERT_ELLIPSE);
    EXPECT_EQ(info.Read(nullptr), 1);
    EXPECT_EQ(info.GetRangeSize(), 4);

    CLQArchiveElement written;
    EXPECT_EQ(info.Write(&written), 1);
    ASSERT_EQ(written.GetAttributeCount(), 2);
    EXPECT_STREQ(written.GetAttribute(0)->GetName(), "Range");
    EXPECT_STREQ(written.GetAttribute(1)->GetName(), "Range Type");
}

// A manager bound to its own gray image, mask and rectangle, as the tracker binds its own.
struct Snap
{
    explicit Snap(CLQGImage source) : image(std::move(source))
    {
        mask.Create(image.Width(), image.Height(), 1);
        manager.SetImage(&image, &mask, &rect);
    }
    void Rebind(CLQGImage source)
    {
        image = std::move(source);
        mask.Create(image.Width(), image.Height(), 1);
    }
    LQPoint At(int x, int y, CLQEdgeManagerInfo* info = nullptr)
    {
        return manager.GetMaxEdgePoint(LQPoint(x, y), info);
    }

    CLQGImage image;
    CLQGImage mask;
    CRect rect;
    CLQEdgeManager manager;
};

CLQGImage Dots(int width, int height, std::initializer_list<LQPoint> dots, int value)
{
    return lqtest::MakeGray(width, height, [&](int x, int y) {
        for (const LQPoint& d : dots)
            if (d.X == x && d.Y == y)
                return value;
        return 0;
    });
}

TEST(CLQEdgeManager, SnapsToTheNearestStrongestEdge)
{
    // The 3 x 3 maximum difference marks both columns of the step (49 and 50); 49 is nearer.
    Snap s(lqtest::MakeColumnStep(100, 60, 50, 0, 200));
    EXPECT_EQ(s.At(45, 30), LQPoint(49, 30));
    EXPECT_EQ(s.At(56, 31), LQPoint(50, 31));
    // Out of range: the point stays.
    EXPECT_EQ(s.At(20, 30), LQPoint(20, 30));
    EXPECT_EQ(s.rect, CRect(10, 20, 30, 40));
}

TEST(CLQEdgeManager, SearchSquareIsClampedAndWrittenBack)
{
    Snap s(lqtest::MakeGray(100, 100, [](int, int) { return 0; }));
    EXPECT_EQ(s.At(3, 3), LQPoint(3, 3));
    EXPECT_EQ(s.rect, CRect(0, 0, 13, 13));
    for (int y = 0; y < 100; y += 1)
        for (int x = 0; x < 100; x += 1)
            ASSERT_EQ(s.mask.GetAt(x, y), (x < 13 && y < 13) ? 255 : 0) << x << "," << y;

    s.At(95, 98);
    EXPECT_EQ(s.rect, CRect(85, 88, 100, 100));
}

TEST(CLQEdgeManager, EqualEdgesAtEqualDistanceTakeTheFirstRow)
{
    // Each dot gives a 3 x 3 block of 100; the blocks' nearest pixels (20, 16) and (20, 24) are both 4 away.
    Snap s(Dots(41, 41, {LQPoint(20, 15), LQPoint(20, 25)}, 100));
    EXPECT_EQ(s.At(20, 20), LQPoint(20, 16));
    // Left and right of the point on one row: the left one is met first.
    Snap t(Dots(41, 41, {LQPoint(15, 20), LQPoint(25, 20)}, 100));
    EXPECT_EQ(t.At(20, 20), LQPoint(16, 20));
}

TEST(CLQEdgeManager, WeakestSnappingEdgeIsFive)
{
    struct Case
    {
        int step;
        LQPoint expected;
    };
    for (const Case& c : {Case{4, LQPoint(25, 20)}, Case{5, LQPoint(29, 20)}}) {
        Snap s(lqtest::MakeColumnStep(60, 40, 30, 0, c.step));
        EXPECT_EQ(s.At(25, 20), c.expected) << c.step;
    }
}

TEST(CLQEdgeManager, RangeTypes)
{
    // A dot in the corner of the search square lies outside the inscribed ellipse.
    CLQEdgeManagerInfo info;
    Snap s(Dots(60, 60, {LQPoint(11, 11)}, 200));
    EXPECT_EQ(s.At(20, 20, &info), LQPoint(12, 12));
    info.SetRangeType(LQERT_ELLIPSE);
    EXPECT_EQ(s.At(20, 20, &info), LQPoint(20, 20));
    EXPECT_EQ(s.mask.GetAt(10, 10), 0);
    EXPECT_EQ(s.mask.GetAt(20, 20), 255);

    // Any other type searches nothing.
    Snap t(lqtest::MakeColumnStep(60, 40, 30, 0, 200));
    info.SetRangeType(static_cast<LQEdgeRangeType>(2));
    EXPECT_EQ(t.At(25, 20, &info), LQPoint(25, 20));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(t.mask.GetAt(x, y), 0);
}

TEST(CLQEdgeManager, NullInfoUsesTheDefaults)
{
    Snap s(lqtest::MakeColumnStep(60, 40, 30, 0, 200));
    EXPECT_EQ(s.At(23, 20), LQPoint(29, 20));
    CLQEdgeManagerInfo narrow;
    narrow.SetRangeSize(3);
    s.manager.SetDefaultInfo(&narrow);
    EXPECT_TRUE(s.manager.GetDefaultInfo() == narrow);
    EXPECT_EQ(s.At(23, 20), LQPoint(23, 20));
}

TEST(CLQEdgeManager, WithoutUsableBindingsThePointStays)
{
    CLQEdgeManager m;
    EXPECT_EQ(m.GetMaxEdgePoint(LQPoint(5, 5), nullptr), LQPoint(5, 5));
    EXPECT_EQ(m.CheckEdge(LQPoint(25, 25), 0, 0), 0);
    CLQGImage empty, mask;
    CRect rect;
    m.SetImage(&empty, &mask, &rect);
    EXPECT_EQ(m.GetMaxEdgePoint(LQPoint(5, 5), nullptr), LQPoint(5, 5));
    CLQGImage image = lqtest::MakeColumnStep(40, 40, 20, 0, 200);
    m.SetImage(&image, nullptr, nullptr);
    EXPECT_EQ(m.GetMaxEdgePoint(LQPoint(17, 5), nullptr), LQPoint(17, 5));
}

TEST(CLQEdgeManager, EdgeImageFollowsTheSourceSize)
{
    Snap s(lqtest::MakeColumnStep(40, 30, 20, 0, 200));
    EXPECT_EQ(s.At(15, 15), LQPoint(19, 15));
    EXPECT_EQ(s.manager.GetEdgeImage().Width(), 40);

    // A larger live image afterwards: an edge beyond the first image's size must still be found.
    s.Rebind(lqtest::MakeColumnStep(120, 90, 100, 0, 200));
    EXPECT_EQ(s.At(95, 80), LQPoint(99, 80));
    EXPECT_EQ(s.manager.GetEdgeImage().Width(), 120);
    EXPECT_EQ(s.manager.GetEdgeImage().Height(), 90);
    EXPECT_EQ(s.manager.GetEdgeImage().GetColorModel(), LQCM_GRAY8);

    CLQEdgeManager copy(s.manager);
    EXPECT_EQ(copy.GetImage(), &s.image);
    EXPECT_EQ(copy.GetEdgeImage().Width(), 120);
    EXPECT_NE(copy.GetEdgeImage().GetData(), s.manager.GetEdgeImage().GetData());
}

// CheckEdge refreshes the process-wide tracker; the fixture leaves it as it found it.
class CheckEdgeTest : public ::testing::Test
{
protected:
    void Bind(CLQImage* image)
    {
        CLQImageTracker& t = LQF_GetImageTracker();
        t.Initialize(LQITSM_IMAGE, 0);
        t.SetAction(LQITA_EDGE);
        t.SetImage(image);
        ASSERT_EQ(t.UpdateTracker(nullptr, LQITAT_DEFAULT), 1);
    }
    void TearDown() override
    {
        CLQImageTracker& t = LQF_GetImageTracker();
        t.SetImage(static_cast<CLQImage*>(nullptr));
        t.GetEdgeManager().SetImage(nullptr, nullptr, nullptr);
        t.SetAction(LQITA_NONE);
        t.SetSrcMode(LQITSM_DIB);
        t.Release();
    }
};

// The window spans columns x - 20 ... x + 19, so x + 20 must lie inside the image.
TEST_F(CheckEdgeTest, WindowMustLieInsideTheImage)
{
    struct Case
    {
        int width;
        int expected;
    };
    for (const Case& c : {Case{40, 0}, Case{41, 1}}) {
        CLQGImage image = lqtest::MakeColumnStep(c.width, 60, 21, 0, 200);
        Bind(&image);
        CLQEdgeManager& m = LQF_GetImageTracker().GetEdgeManager();
        EXPECT_EQ(m.CheckEdge(LQPoint(20, 30), 10, 0), c.expected) << c.width;
        TearDown();
    }
}

TEST_F(CheckEdgeTest, ThresholdAndBinarize)
{
    CLQGImage image = lqtest::MakeColumnStep(80, 60, 40, 0, 200);
    Bind(&image);
    CLQEdgeManager& m = LQF_GetImageTracker().GetEdgeManager();
    EXPECT_EQ(m.CheckEdge(LQPoint(40, 30), -1, 0), 1);
    // The 5 x 5 mean spreads the step's response two pixels further; beyond that it is 0.
    EXPECT_EQ(m.CheckEdge(LQPoint(37, 30), -1, 0), 1);
    EXPECT_EQ(m.CheckEdge(LQPoint(35, 30), -1, 0), 0);
    // Columns 39 and 40 respond with 200; the mean two columns left of them sees one of the five: 40.
    EXPECT_EQ(m.CheckEdge(LQPoint(37, 30), 40, 0), 0);
    EXPECT_EQ(m.CheckEdge(LQPoint(37, 30), 39, 0), 1);
    // Thinning leaves a line one pixel wide of the band 38 ... 41 (80 each) above the threshold.
    EXPECT_EQ(m.CheckEdge(LQPoint(40, 30), 79, 0), 1);
    m.CheckEdge(LQPoint(40, 30), 50, 1);
    int width = 0;
    for (int x = 21; x < 60; ++x)
        width += m.GetEdgeImage().GetAt(x, 30) ? 1 : 0;
    EXPECT_EQ(width, 1);
}

} // namespace
