/*
 * Checks the scans that lay many profile lines across a box, circle or arc and collect one edge
 * point per line, and the Info calls that turn a few drawn points into such a scan area. Test
 * images have edges at known places, so the expected points and line counts follow from geometry.
 * The manager needs SetImage before a scan. A scan given no settings takes the manager's default
 * record, whereas a single line given none takes fresh profile defaults.
 */
#include <lqip/CLQProfileManager.h>

#include <testsupport/EdgeImages.h>
#include <testsupport/TestImages.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Radius(LQPointF p, LQPointF c) { return std::hypot(p.X - c.X, p.Y - c.Y); }

// Edges of real images spread over a few pixels; ramps of 3 pixels keep the scans' profiles realistic.
int Ramp(float distanceInside, int inside, int outside)
{
    // The ramp is centred on the edge: 1.5 pixels outside gives t = 0, the edge itself 0.5 and 1.5
    // pixels inside 1. With inside 220 and outside 20, distance 0 gives 120 and distance 1 gives t
    // = 0.833 and level 187. The clamp keeps the far pixels flat.
    const float t = std::clamp((distanceInside + 1.5f) / 3.f, 0.f, 1.f);
    return static_cast<int>(std::lround(outside + (inside - outside) * t));
}

CLQGImage Disk(int size, float cx, float cy, float r, int inside, int outside)
{
    // The distance handed to Ramp is positive inside the circle, so pixels nearer to the centre
    // than r take the inside level.
    return lqtest::MakeGray(
        size, size, [=](int x, int y) { return Ramp(r - std::hypot(x - cx, y - cy), inside, outside); });
}

TEST(CLQProfileManager, NothingWithoutACreatedImage)
{
    CLQProfileManager m;
    LQPointF pt(3.f, 4.f), centre(1.f, 2.f);
    LQPointFArray pts;
    pts.Add(LQPointF(7.f, 7.f));
    pts.Add(LQPointF(9.f, 9.f));
    pts.Add(LQPointF(9.f, 12.f));
    // Recognisable start values: the outputs are passed through the failing calls for both images,
    // and the checks after the loop show that neither points, centre nor first radius were
    // written.
    float r1 = -1, r2 = -1;
    CLQGImage empty;
    for (CLQGImage* img : {static_cast<CLQGImage*>(nullptr), &empty}) {
        m.SetImage(img);
        EXPECT_EQ(m.FindProfileLine(pt, LQPointF(0.f, 0.f), LQPointF(9.f, 0.f), nullptr), 0);
        EXPECT_EQ(
            m.FindProfileBoxMin(pt, LQPointF(0.f, 0.f), LQPointF(9.f, 0.f), LQPointF(9.f, 9.f), nullptr), 0);
        EXPECT_EQ(m.FindProfileBox(pts, LQPointF(0.f, 0.f), LQPointF(9.f, 0.f), LQPointF(9.f, 9.f), nullptr),
                  0);
        EXPECT_EQ(m.FindProfileCircle(pts, LQPointF(5.f, 5.f), 1.f, 3.f, 0, nullptr), 0);
        EXPECT_EQ(m.FindProfileArc(pts, LQPointF(5.f, 5.f), 1.f, 3.f, 0.f, 90.f, 0, nullptr), 0);
        EXPECT_EQ(m.FindProfileBoxInfo(pts, nullptr), 0);
        EXPECT_EQ(m.FindProfileCircleInfo(centre, r1, r2, pts, nullptr), 0);
        EXPECT_EQ(m.FindProfileArcInfo(centre, r1, r2, pts, nullptr), 0);
    }
    EXPECT_EQ(pt, LQPointF(3.f, 4.f));
    EXPECT_EQ(centre, LQPointF(1.f, 2.f));
    EXPECT_EQ(pts.GetSize(), 3);
    EXPECT_EQ(r1, -1.f);
}

TEST(CLQProfileManager, LineWithoutSettingsUsesFreshProfileDefaults)
{
    CLQGImage img = lqtest::MakeColumnStep(100, 60, 50, 20, 220);
    CLQProfileManager m;
    m.SetImage(&img);
    // The manager's default record now asks for the black edge. The first call passes no settings
    // and must still find the centre edge at 49.5; the second passes this record explicitly and
    // must find 47.6.
    m.GetDefaultInfo().GetProfileInfo().SetFindType(LQPF_BLACK_EDGE);
    // The step lies between columns 49 and 50; the black border 1.9 pixels before it.
    LQPointF pt;
    ASSERT_EQ(m.FindProfileLine(pt, LQPointF(20.f, 30.f), LQPointF(80.f, 30.f), nullptr), 1);
    EXPECT_NEAR(pt.X, 49.5f, 0.02f);
    EXPECT_EQ(pt.Y, 30.f);
    ASSERT_EQ(m.FindProfileLine(pt, LQPointF(20.f, 30.f), LQPointF(80.f, 30.f),
                                &m.GetDefaultInfo().GetProfileInfo()),
              1);
    EXPECT_NEAR(pt.X, 47.6f, 0.05f);
    EXPECT_EQ(pt.Y, 30.f);
}

TEST(CLQProfileManager, BoxScansAlongTheFirstSide)
{
    // The edge sits at x = 40, 50 and 60 on the rows the lines at t = 0, 5, 10 sample.
    CLQGImage img = lqtest::MakeGray(100, 60, [](int x, int y) {
        // The bands are wider than the scanned rows need: with the default line width of 3, the
        // line at row 25 also reads rows 24 and 26, which still belong to the band from 23 to 27.
        const int edge = y < 23 ? 40 : (y < 28 ? 50 : 60);
        return Ramp(x - edge + 0.5f, 220, 20);
    });
    CLQProfileManager m;
    m.SetImage(&img);
    // p1-p2 is the side along which the lines are spaced, and p2-p3 gives their direction and
    // length. With the default interval of 5 the side of length 12 holds lines at 0, 5 and 10; the
    // next would start at 15, beyond its end.
    const LQPointF p1(20.f, 20.f), p2(20.f, 32.f), p3(90.f, 32.f);
    LQPointFArray pts;
    // A leftover point from the caller. The count of 3 below shows that the scan replaces the
    // contents of the array instead of appending to them.
    pts.Add(LQPointF(-1.f, -1.f));
    ASSERT_EQ(m.FindProfileBox(pts, p1, p2, p3, nullptr), 1);
    ASSERT_EQ(pts.GetSize(), 3);
    const float rows[] = {20.f, 25.f, 30.f}, edges[] = {40.f, 50.f, 60.f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(pts[i].Y, rows[i], 1e-3f);
        EXPECT_NEAR(pts[i].X, edges[i], 1.f);
    }
    LQPointF pt;
    // Distances are measured from the side x = 20: the edges at 40, 50 and 60 lie 20, 30 and 40
    // pixels away. The nearest is therefore on row 20, the farthest on row 30, and the mean of 30
    // belongs to row 25.
    ASSERT_EQ(m.FindProfileBoxMin(pt, p1, p2, p3, nullptr), 1);
    EXPECT_NEAR(pt.Y, 20.f, 1e-3f);
    ASSERT_EQ(m.FindProfileBoxMax(pt, p1, p2, p3, nullptr), 1);
    EXPECT_NEAR(pt.Y, 30.f, 1e-3f);
    ASSERT_EQ(m.FindProfileBoxMean(pt, p1, p2, p3, nullptr), 1);
    EXPECT_NEAR(pt.Y, 25.f, 1e-3f);

    // Equal distances: the first point wins. Lines from x = 30 to 70 on the side x = 30 (p1-p2) meet the
    // edge at x = 49.5; the lines after the first smooth alike (the first starts from the construction's
    // smoothing counts), so rows 25 and 30 give the very same point, farther than row 20's.
    CLQGImage straight = lqtest::MakeGray(100, 60, [](int x, int) { return Ramp(x - 49.5f, 220, 20); });
    m.SetImage(&straight);
    CLQProfileManagerInfo info;
    info.GetProfileInfo().SetFindType(LQPF_CENTER_EDGE);
    ASSERT_EQ(m.FindProfileBox(pts, LQPointF(30.f, 20.f), LQPointF(30.f, 32.f), LQPointF(70.f, 32.f), &info),
              1);
    ASSERT_EQ(pts.GetSize(), 3);
    // These two checks secure the tie the next call depends on: without equal X on rows 25 and 30,
    // or with row 20 as far away, the result would say nothing about which of two equal points
    // wins.
    ASSERT_EQ(pts[1].X, pts[2].X);
    ASSERT_GT(pts[1].X, pts[0].X);
    pt = LQPointF(-1.f, -1.f);
    ASSERT_EQ(
        m.FindProfileBoxMax(pt, LQPointF(30.f, 20.f), LQPointF(30.f, 32.f), LQPointF(70.f, 32.f), &info), 1);
    EXPECT_NEAR(pt.Y, 25.f, 1e-3f);
}

TEST(CLQProfileManager, ScanIntervalBelowOneIsRefused)
{
    CLQGImage img = Disk(100, 50.f, 50.f, 20.f, 220, 20);
    CLQProfileManager m;
    m.SetImage(&img);
    // An interval of 0 would never advance along the side and a negative one would walk away from
    // its end, so both have to be refused before any line is laid.
    for (int interval : {0, -3}) {
        CLQProfileManagerInfo info;
        info.SetScanInterval(interval);
        LQPointFArray pts;
        pts.Add(LQPointF(1.f, 1.f));
        EXPECT_EQ(
            m.FindProfileBox(pts, LQPointF(20.f, 20.f), LQPointF(20.f, 32.f), LQPointF(80.f, 32.f), &info),
            0);
        // The point put in beforehand is gone: a refused box scan still empties the array, unlike
        // the calls without an image, which leave it alone.
        EXPECT_EQ(pts.GetSize(), 0);
        EXPECT_EQ(m.FindProfileCircle(pts, LQPointF(50.f, 50.f), 10.f, 30.f, 0, &info), 0);
        EXPECT_EQ(m.FindProfileArc(pts, LQPointF(50.f, 50.f), 10.f, 30.f, 0.f, 90.f, 0, &info), 0);
        // The same record stored and read back from a damaged settings file behaves the same.
        m.SetDefaultInfo(info);
        EXPECT_EQ(m.FindProfileCircle(pts, LQPointF(50.f, 50.f), 10.f, 30.f, 0, nullptr), 0);
    }
}

TEST(CLQProfileManager, CircleScansRadialLines)
{
    CLQGImage img = Disk(100, 50.f, 50.f, 20.f, 220, 20);
    CLQProfileManager m;
    m.SetImage(&img);
    const LQPointF c(50.f, 50.f);
    LQPointFArray pts;
    // A circle needs a usable ring: two zero radii leave no line to scan, and a negative radius is
    // refused even when the other one is positive.
    EXPECT_EQ(m.FindProfileCircle(pts, c, 0.f, 0.f, 0, nullptr), 0);
    EXPECT_EQ(m.FindProfileCircle(pts, c, -10.f, 5.f, 0, nullptr), 0);

    for (int reverse : {0, 1}) {
        ASSERT_EQ(m.FindProfileCircle(pts, c, 10.f, 30.f, reverse, nullptr), 1);
        // The interval of 5 on the middle radius (10 + 30) / 2 = 20 gives an angle step of 0.25. A
        // full turn of 6.283 holds the steps 0 to 25, so 26 lines, the last at 6.25.
        ASSERT_EQ(pts.GetSize(), 26) << reverse;
        for (INT_PTR i = 0; i < pts.GetSize(); ++i)
            EXPECT_NEAR(Radius(pts[i], c), 20.f, 1.5f);
        EXPECT_NEAR(std::atan2(pts[0].Y - c.Y, pts[0].X - c.X), 0.f, 0.05f);
        // atan2 answers between -pi and pi, so the line at 6.25 appears as 6.25 - 2 pi, about
        // -0.033.
        EXPECT_NEAR(std::atan2(pts[25].Y - c.Y, pts[25].X - c.X), 6.25f - 2 * kPi, 0.05f);
    }
}

TEST(CLQProfileManager, ArcScansUpOrDownFromTheStart)
{
    CLQGImage img = Disk(100, 50.f, 50.f, 20.f, 220, 20);
    CLQProfileManager m;
    m.SetImage(&img);
    const LQPointF c(50.f, 50.f);
    LQPointFArray pts;
    // The two angles are start and sweep in degrees, not start and end: 90 with a sweep of -90
    // ends at 0. Read as an end angle, -90 would give a half turn and about twice as many lines.
    ASSERT_EQ(m.FindProfileArc(pts, c, 10.f, 30.f, 90.f, -90.f, 0, nullptr), 1);
    // pi/2 down to 0 in steps of 0.25: 7 lines.
    ASSERT_EQ(pts.GetSize(), 7);
    // Larger than any angle atan2 can return, so the first comparison passes and the following
    // ones check that the angles fall.
    float previous = 10;
    for (INT_PTR i = 0; i < pts.GetSize(); ++i) {
        const float a = std::atan2(pts[i].Y - c.Y, pts[i].X - c.X);
        EXPECT_LT(a, previous);
        previous = a;
    }
    EXPECT_NEAR(std::atan2(pts[0].Y - c.Y, pts[0].X - c.X), kPi / 2, 0.05f);
    ASSERT_EQ(m.FindProfileArc(pts, c, 10.f, 30.f, 0.f, 90.f, 0, nullptr), 1);
    EXPECT_EQ(pts.GetSize(), 7);
    EXPECT_NEAR(std::atan2(pts[0].Y - c.Y, pts[0].X - c.X), 0.f, 0.05f);
    // A sweep of zero still lays the line at the start angle, so one point comes back instead of a
    // failure.
    ASSERT_EQ(m.FindProfileArc(pts, c, 10.f, 30.f, 45.f, 0.f, 0, nullptr), 1);
    EXPECT_EQ(pts.GetSize(), 1);
}

// The scans answer where the edge lies between the pixels: a box across a blurred straight edge at a
// sub-pixel offset, parallel to the pixel rows or slanted, and a circle scan of a blurred disk.
TEST(CLQProfileManager, ScansFindTheEdgeBetweenThePixels)
{
    CLQProfileManager m;
    CLQProfileManagerInfo info;
    info.SetScanInterval(2);
    struct
    {
        // The slanted edges stay inside the box: at 97.3 degrees the edge leans 7.3 degrees, so 40
        // rows away from row 60 it has moved about 5.1 pixels, well within the box from x = 40 to
        // 80.
        double degrees, x0;
    } lines[] = {{90, 60.3}, {90, 60.75}, {97.3, 60.41}, {82.7, 59.9}};
    for (const auto& c : lines) {
        // The edge runs through (x0, 60) at `degrees`; dark on its left (smaller x), bright on its right.
        const auto distance = lqtest::LineDistance(c.x0, 60, c.degrees);
        CLQGImage img = lqtest::MakeBlurredEdge(
            120, 120, [&](double x, double y) { return -distance(x, y); }, 1.0, 28, 200);
        m.SetImage(&img);
        LQPointFArray pts;
        ASSERT_EQ(
            m.FindProfileBox(pts, LQPointF(40.f, 20.f), LQPointF(40.f, 100.f), LQPointF(80.f, 100.f), &info),
            1);
        // The end of the side is excluded: a length of 80 at interval 2 gives lines at 0 to 78,
        // which is 40 and not 41.
        ASSERT_EQ(pts.GetSize(), 40);
        for (INT_PTR i = 0; i < pts.GetSize(); ++i)
            EXPECT_NEAR(distance(pts[i].X, pts[i].Y), 0, 0.03) << c.degrees << " " << c.x0 << " " << i;
    }

    const double cx = 60.41, cy = 60.77, r = 30.37;
    CLQGImage disk = lqtest::MakeBlurredEdge(120, 120, lqtest::CircleDistance(cx, cy, r), 1.0, 28, 200);
    m.SetImage(&disk);
    LQPointFArray pts;
    // The scan centre is deliberately off the disk's centre by 0.41 and 0.23, about 0.47 pixels.
    // Seen from it the edge lies between 29.9 and 30.84, inside the ring from 20 to 40, and the
    // points must still lie on the true circle.
    ASSERT_EQ(m.FindProfileCircle(pts, LQPointF(60.f, 61.f), 20.f, 40.f, 0, &info), 1);
    ASSERT_GT(pts.GetSize(), 90);
    for (INT_PTR i = 0; i < pts.GetSize(); ++i)
        EXPECT_NEAR(std::hypot(pts[i].X - cx, pts[i].Y - cy), r, 0.05) << i;
}

TEST(CLQProfileManager, BoxInfoOrientsByBrightness)
{
    CLQGImage img = lqtest::MakeColumnStep(100, 100, 50, 20, 220);
    CLQProfileManager m;
    m.SetImage(&img);
    struct
    {
        LQPointF from, to;
        int direction;
        // X of the side that comes first in the result. The default scan length of 20 is split
        // over both sides of the drawn line at x = 50, giving 60 and 40. Swapping from and to
        // leaves this value alone, since brightness and direction choose the side.
        float sideX;
    } cases[] = {
        {{50.f, 20.f}, {50.f, 80.f}, 0, 60.f},
        {{50.f, 80.f}, {50.f, 20.f}, 0, 60.f},
        {{50.f, 20.f}, {50.f, 80.f}, 1, 40.f},
        {{50.f, 80.f}, {50.f, 20.f}, 1, 40.f},
    };
    for (const auto& c : cases) {
        CLQProfileManagerInfo info;
        info.SetScanDirection(c.direction);
        LQPointFArray pts;
        pts.Add(c.from);
        pts.Add(c.to);
        ASSERT_EQ(m.FindProfileBoxInfo(pts, &info), 1);
        // The two drawn points are kept and four corners follow, walking round the rectangle:
        // first side at from and to, then the other side back from to to from. The other side
        // mirrors the first about x = 50, hence 100 - sideX.
        ASSERT_EQ(pts.GetSize(), 6);
        EXPECT_EQ(pts[0], c.from);
        EXPECT_EQ(pts[1], c.to);
        EXPECT_NEAR(pts[2].X, c.sideX, 1e-3f);
        EXPECT_NEAR(pts[3].X, c.sideX, 1e-3f);
        EXPECT_NEAR(pts[2].Y, c.from.Y, 1e-3f);
        EXPECT_NEAR(pts[3].Y, c.to.Y, 1e-3f);
        EXPECT_NEAR(pts[4].X, 100.f - c.sideX, 1e-3f);
        EXPECT_NEAR(pts[4].Y, c.to.Y, 1e-3f);
        EXPECT_NEAR(pts[5].Y, c.from.Y, 1e-3f);
    }
}

TEST(CLQProfileManager, CircleInfoPutsTheFirstRadiusOnTheDarkerRing)
{
    CLQProfileManager m;
    CLQGImage uniform = lqtest::MakeGray(100, 100, [](int, int) { return 80; });
    m.SetImage(&uniform);
    LQPointFArray pts;
    pts.Add(LQPointF(45.f, 50.f));
    pts.Add(LQPointF(55.f, 50.f));
    LQPointF centre;
    float r1 = 0, r2 = 0;
    ASSERT_EQ(m.FindProfileCircleInfo(centre, r1, r2, pts, nullptr), 1);
    EXPECT_EQ(centre, LQPointF(50.f, 50.f));
    // The drawn points are 10 apart, so the circle has radius 5. Half the scan length of 20 on
    // either side gives -5 and 15; the inner value is raised to 1, since a radius must stay
    // positive. In a uniform image neither ring is darker and the inner one comes first.
    EXPECT_EQ(r1, 1.f);
    EXPECT_EQ(r2, 15.f);
    ASSERT_EQ(pts.GetSize(), 6);
    EXPECT_NEAR(pts[2].X, 49.f, 1e-4f); // i1 on r1 towards p1
    EXPECT_NEAR(pts[4].X, 35.f, 1e-4f); // o1 on r2 towards p1

    CLQGImage disk = Disk(100, 50.f, 50.f, 20.f, 220, 20);
    m.SetImage(&disk);
    for (int direction : {0, 1}) {
        CLQProfileManagerInfo info;
        info.SetScanDirection(direction);
        // The previous call grew the array to six points, so it is emptied before the next pair is
        // drawn.
        pts.RemoveAll();
        pts.Add(LQPointF(30.f, 50.f));
        pts.Add(LQPointF(70.f, 50.f));
        ASSERT_EQ(m.FindProfileCircleInfo(centre, r1, r2, pts, &info), 1);
        EXPECT_EQ(r1, direction == 0 ? 30.f : 10.f);
        EXPECT_EQ(r2, direction == 0 ? 10.f : 30.f);
        EXPECT_NEAR(Radius(pts[2], centre), r1, 1e-3f);
        EXPECT_NEAR(Radius(pts[4], centre), r2, 1e-3f);
    }
}

TEST(CLQProfileManager, ArcInfoCoversTheDrawnSideOfTheChord)
{
    // Bright inside radius 20 below the centre, bright between 20 and 30 above it.
    CLQGImage img = lqtest::MakeGray(100, 100, [](int x, int y) {
        // Crossing the circle of radius 20 goes from bright to dark below the centre and from dark
        // to bright above it. The choice of r1 thus shows which half was sampled; a call that
        // looked at the whole ring would mix the two.
        const float r = std::hypot(x - 50.f, y - 50.f);
        if (y > 51)
            return r < 20 ? 220 : 20;
        if (y < 49)
            return r >= 20 && r < 30 ? 220 : 20;
        return 100;
    });
    CLQProfileManager m;
    m.SetImage(&img);
    struct
    {
        LQPointF p0, p1, p2;
        int direction;
        // The three drawn points lie on a circle of radius 20 round (50, 50), so the rings are at
        // 10 and 30. Direction 0 puts r1 on the brighter ring here, whereas the circle test
        // expects it on the darker one.
        float r1;
    } cases[] = {
        {{70.f, 50.f}, {50.f, 70.f}, {30.f, 50.f}, 0, 10.f}, // over the bottom: inner ring brighter
        {{30.f, 50.f}, {50.f, 70.f}, {70.f, 50.f}, 0, 10.f},
        {{70.f, 50.f}, {50.f, 30.f}, {30.f, 50.f}, 0, 30.f}, // over the top: outer ring brighter
        {{70.f, 50.f}, {50.f, 70.f}, {30.f, 50.f}, 1, 30.f},
    };
    for (const auto& c : cases) {
        CLQProfileManagerInfo info;
        info.SetScanDirection(c.direction);
        LQPointFArray pts;
        pts.Add(c.p0);
        pts.Add(c.p1);
        pts.Add(c.p2);
        LQPointF centre;
        float r1 = 0, r2 = 0;
        ASSERT_EQ(m.FindProfileArcInfo(centre, r1, r2, pts, &info), 1);
        EXPECT_NEAR(centre.X, 50.f, 1e-3f);
        EXPECT_NEAR(centre.Y, 50.f, 1e-3f);
        EXPECT_NEAR(r1, c.r1, 1e-3f);
        EXPECT_NEAR(r2, 40.f - c.r1, 1e-3f);
        // Three drawn points grow to nine. Index 4 lies on the ring of r1 and index 7 on that of
        // r2; as the radii are 10 and 30 in either order, r2 is 40 - r1.
        ASSERT_EQ(pts.GetSize(), 9);
        EXPECT_EQ(pts[1], c.p1);
        EXPECT_NEAR(Radius(pts[4], centre), r1, 1e-3f);
        EXPECT_NEAR(Radius(pts[7], centre), r2, 1e-3f);
    }
}

} // namespace
