/*
 * Runs the circle search on synthetic blurred disks and checks the centre and radius that the
 * object stores. A search without a result answers 0 and must leave both the stored circle and the
 * caller's point alone, so the second test finds a circle first and then feeds failing input to
 * the same object.
 */
#include <lqmath/CLQOptimumCircle.h>

#include <testsupport/BlurredEdges.h>

#include <gtest/gtest.h>

namespace {

TEST(CLQOptimumCircle, FindsTheStrongestCircle)
{
    struct Case
    {
        double cx, cy, r;
    };
    // A disk inside the image, and one large against the image that the accumulator must still find.
    for (const Case& c : {Case{90.5, 70.25, 40.0}, Case{150.3, 120.8, 95.6}}) {
        lqtest::EdgeLook look;
        const CLQGImage image = lqtest::MakeBlurredDisk(320, 240, c.cx, c.cy, c.r, look);
        // A new object for each disk keeps an earlier result from satisfying the checks.
        CLQOptimumCircle hough;
        LQPointF centre;
        ASSERT_EQ(hough.CalculateHough(image, 3, 0, 100, 50, &centre), 1) << c.r;
        EXPECT_NEAR(centre.X, c.cx, 1.5);
        EXPECT_NEAR(centre.Y, c.cy, 1.5);
        EXPECT_EQ(hough.GetCenter(), centre);
        EXPECT_NEAR(hough.GetRadius(), c.r, 2.0);
    }
}

TEST(CLQOptimumCircle, NoCircleKeepsThePreviousOne)
{
    lqtest::EdgeLook look;
    CLQOptimumCircle hough;
    // The centre output may be null; the result is then read through GetCenter.
    ASSERT_EQ(
        hough.CalculateHough(lqtest::MakeBlurredDisk(200, 200, 100, 100, 50, look), 3, 0, 100, 50, nullptr),
        1);
    const LQPointF kept = hough.GetCenter();
    struct Case
    {
        CLQGImage image;
        int minRadius, edge, votes;
    };
    const Case cases[] = {
        {lqtest::MakeGray(200, 200, [](int, int) { return 90; }), 0, 100, 50}, // nothing to find
        {CLQGImage(), 0, 100, 50},                                             // no image
        {lqtest::MakeBlurredDisk(200, 200, 100, 100, 50, look), -1, 100, 50},  // bad radius
        {lqtest::MakeBlurredDisk(200, 200, 100, 100, 50, look), 0, 0, 50},     // bad threshold
    };
    for (const Case& c : cases) {
        // The negative marker cannot be confused with the kept centre near (100, 100), so a stray
        // write shows up.
        LQPointF untouched(-7.0f, -7.0f);
        EXPECT_EQ(hough.CalculateHough(c.image, 3, c.minRadius, c.edge, c.votes, &untouched), 0);
        EXPECT_EQ(untouched, LQPointF(-7.0f, -7.0f));
        EXPECT_EQ(hough.GetCenter(), kept);
    }
}

} // namespace
