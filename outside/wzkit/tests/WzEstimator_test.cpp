#include <wzkit/WzEstimator.h>

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

namespace {

cv::Mat texture(cv::Size size, unsigned seed)
{
    cv::Mat noise(size, CV_32F);
    cv::RNG rng(seed);
    rng.fill(noise, cv::RNG::UNIFORM, 0.0, 255.0);
    cv::GaussianBlur(noise, noise, cv::Size(0, 0), 1.5);
    cv::normalize(noise, noise, 0, 255, cv::NORM_MINMAX);
    cv::Mat out;
    noise.convertTo(out, CV_8U);
    return out;
}

// The target is the reference's content displaced so that target(x, y) = reference(x + dx, y + dy).
cv::Mat displaced(const cv::Mat& source, cv::Rect area, int dx, int dy)
{
    return source(area + cv::Point(dx, dy)).clone();
}

TEST(WzEstimator, FindsTheShiftThatMovesTheTargetOntoTheReference)
{
    const cv::Mat source = texture({400, 300}, 7);
    const cv::Rect area(100, 80, 160, 120);
    const cv::Mat reference = source(area).clone();
    struct Case
    {
        int dx, dy, range;
    } cases[] = {{0, 0, 8}, {5, -3, 8}, {-8, 8, 8}, {20, -17, 32}, {-31, 30, 32}, {60, 12, 64}};
    for (const Case& c : cases) {
        const WzShift s = WzEstimateShift(reference, displaced(source, area, c.dx, c.dy), {}, c.range);
        EXPECT_EQ(s.dx, c.dx) << c.dx << "," << c.dy;
        EXPECT_EQ(s.dy, c.dy) << c.dx << "," << c.dy;
        EXPECT_GT(s.votes, 0);
    }
    // A range far beyond the image searches all of it.
    for (const Case& c : {Case{7, -5, 1 << 30}}) {
        const WzShift s = WzEstimateShift(reference, displaced(source, area, c.dx, c.dy), {}, c.range);
        EXPECT_EQ(s.dx, c.dx) << c.dx << "," << c.dy;
        EXPECT_EQ(s.dy, c.dy) << c.dx << "," << c.dy;
        EXPECT_GT(s.votes, 0);
    }
}

TEST(WzEstimator, AHalfSizeAnswerOnSoftImagesIsRefinedNotSearchedAgain)
{
    // Soft images, as the blurred records of a focus series are: every fit next to a block's best comes
    // close to it, so a small window around the half-size answer shows no clear peak. The answer must
    // still be refined there, with no search over the whole range after it.
    const cv::Mat sharp = texture({480, 360}, 5);
    const cv::Rect area(120, 100, 240, 160);
    const auto searches = [&](double sigma, WzShift& found) {
        cv::Mat source = sharp;
        if (sigma > 0)
            cv::GaussianBlur(sharp, source, cv::Size(0, 0), sigma);
        WzEstimatorSettings settings;
        settings.maxBlocks = 48;
        int calls = 0;
        settings.keepGoing = [&calls] { return ++calls > 0; };
        found = WzEstimateShift(source(area).clone(), displaced(source, area, 21, -13), {}, 64, settings);
        return calls;
    };
    WzShift found;
    const int sharpSearches = searches(0.0, found);
    ASSERT_EQ(found.dx, 21);
    ASSERT_EQ(found.dy, -13);
    for (double sigma : {1.5, 2.5, 4.0}) {
        const int softSearches = searches(sigma, found);
        EXPECT_EQ(found.dx, 21) << "sigma " << sigma;
        EXPECT_EQ(found.dy, -13) << "sigma " << sigma;
        EXPECT_LE(softSearches, sharpSearches) << "sigma " << sigma;
    }
}

TEST(WzEstimator, DetailLostAtHalfSizeIsStillFound)
{
    // Alternating pixels whose 2 x 2 cells all average alike: nothing is left to match at half size.
    cv::Mat cells(150, 200, CV_8U);
    cv::RNG rng(31);
    rng.fill(cells, cv::RNG::UNIFORM, 0, 2);
    cv::Mat source(300, 400, CV_8U);
    for (int y = 0; y < source.rows; ++y)
        for (int x = 0; x < source.cols; ++x) {
            const int sign = cells.at<uchar>(y / 2, x / 2) ? 1 : -1;
            source.at<uchar>(y, x) = uchar(128 + 60 * sign * ((x + y) % 2 ? 1 : -1));
        }
    const cv::Rect area(100, 80, 160, 120);
    const WzShift s = WzEstimateShift(source(area).clone(), displaced(source, area, 13, -8), {}, 24);
    EXPECT_EQ(s.dx, 13);
    EXPECT_EQ(s.dy, -8);
}

TEST(WzEstimator, ToleratesNoiseGainAndOutlierBlocks)
{
    const cv::Mat source = texture({400, 300}, 11);
    const cv::Rect area(100, 80, 200, 120);
    const cv::Mat reference = source(area).clone();
    cv::Mat target;
    displaced(source, area, 9, -6).convertTo(target, CV_8U, 0.9, 12.0);
    cv::Mat noise(target.size(), CV_8S);
    cv::randn(noise, 0, 3);
    cv::add(target, noise, target, cv::noArray(), CV_8U);
    // A patch that belongs to no displacement: its blocks vote wrongly, the median must ignore them.
    texture({40, 40}, 99).copyTo(target(cv::Rect(0, 0, 40, 40)));
    const WzShift s = WzEstimateShift(reference, target, {}, 16);
    EXPECT_EQ(s.dx, 9);
    EXPECT_EQ(s.dy, -6);
}

TEST(WzEstimator, BlocksThatFitAlongAnEdgeDoNotVote)
{
    // Vertical bars fill most of the overlap: they fix dx but fit every dy, and must not outvote the
    // textured rest.
    cv::Mat source = texture({400, 300}, 21);
    const cv::Mat bars = cv::repeat(texture({240, 1}, 22), 300, 1);
    bars.copyTo(source(cv::Rect(0, 0, 240, 300)));
    const cv::Rect area(100, 80, 200, 120);
    const cv::Mat reference = source(area).clone(), target = displaced(source, area, 5, 3);
    WzEstimatorSettings anyPeak;
    anyPeak.minPeakMargin = -2.0;
    ASSERT_NE(WzEstimateShift(reference, target, {}, 8, anyPeak).dy, 3);
    const WzShift s = WzEstimateShift(reference, target, {}, 8);
    EXPECT_EQ(s.dx, 5);
    EXPECT_EQ(s.dy, 3);
}

TEST(WzEstimator, OnlyBlocksInsideTheMaskVote)
{
    const cv::Mat source = texture({300, 200}, 3);
    const cv::Rect area(60, 40, 120, 96);
    cv::Mat reference = source(area).clone();
    const cv::Mat target = displaced(source, area, 4, 2);
    // Only the left third is covered; the rest of the reference agrees with another displacement and
    // outvotes the covered blocks unless the mask keeps them out.
    cv::Mat mask = cv::Mat::zeros(reference.size(), CV_8U);
    mask(cv::Rect(0, 0, 40, 96)).setTo(255);
    const cv::Rect rest(40, 0, 80, 96);
    source(area + cv::Point(7, 3))(rest).copyTo(reference(rest));
    const WzShift unmasked = WzEstimateShift(reference, target, {}, 8);
    ASSERT_EQ(unmasked.dx, -3);
    ASSERT_EQ(unmasked.dy, -1);
    const WzShift s = WzEstimateShift(reference, target, mask, 8);
    EXPECT_EQ(s.dx, 4);
    EXPECT_EQ(s.dy, 2);
}

TEST(WzEstimator, WithoutTextureOrWithBadInputTheAnswerIsZero)
{
    const cv::Mat flat(64, 64, CV_8U, cv::Scalar(128));
    const cv::Mat textured = texture({64, 64}, 1);
    const cv::Mat emptyMask = cv::Mat::zeros(64, 64, CV_8U);
    cv::Mat colour;
    cv::cvtColor(textured, colour, cv::COLOR_GRAY2BGR);
    struct Case
    {
        const char* name;
        cv::Mat reference, target, mask;
    } cases[] = {
        {"flat", flat, flat, {}},
        {"mask covers nothing", textured, textured, emptyMask},
        {"sizes differ", textured, textured(cv::Rect(0, 0, 32, 32)).clone(), {}},
        {"not grey", colour, colour, {}},
        {"mask of another size", textured, textured, cv::Mat::ones(8, 8, CV_8U)},
        {"smaller than a block",
         textured(cv::Rect(0, 0, 7, 7)).clone(),
         textured(cv::Rect(0, 0, 7, 7)).clone(),
         {}},
    };
    for (const Case& c : cases) {
        const WzShift s = WzEstimateShift(c.reference, c.target, c.mask, 8);
        EXPECT_EQ(s.dx, 0) << c.name;
        EXPECT_EQ(s.dy, 0) << c.name;
        EXPECT_EQ(s.votes, 0) << c.name;
    }
}

TEST(WzEstimator, AStopEndsTheSearchBeforeTheNextBlock)
{
    const cv::Mat source = texture({400, 300}, 11);
    const cv::Rect area(100, 80, 160, 120);
    const cv::Mat reference = source(area).clone();
    const cv::Mat target = displaced(source, area, 20, -17);
    for (int stopAt : {1, 5, 40}) {
        int asked = 0;
        WzEstimatorSettings settings;
        settings.keepGoing = [&] { return ++asked < stopAt; };
        const WzShift s = WzEstimateShift(reference, target, {}, 32, settings);
        EXPECT_EQ(asked, stopAt) << stopAt << ": not asked again once told to stop";
        EXPECT_EQ(s.votes, 0) << stopAt;
    }
    // Never stopped, the answer is the one without asking.
    int asked = 0;
    WzEstimatorSettings settings;
    settings.keepGoing = [&] { return ++asked > 0; };
    const WzShift s = WzEstimateShift(reference, target, {}, 32, settings);
    EXPECT_GT(asked, 1);
    EXPECT_EQ(s.dx, 20);
    EXPECT_EQ(s.dy, -17);
}
} // namespace
