// The rendered sample plate agrees with its geometry table: the grey-weighted area of each hole gives its
// centre and radius, and the plate's edges cross the middle grey on their true lines.

#include <quendalsamples/QuendalSamples.h>
#include <quendalsamples/SamplePlate.h>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using namespace QuendalSample;

class SamplePlate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_image = cv::imread(LQ_SAMPLE_PLATE, cv::IMREAD_UNCHANGED);
        ASSERT_FALSE(m_image.empty()) << LQ_SAMPLE_PLATE;
    }
    cv::Mat m_image;
};

TEST_F(SamplePlate, IsAGreyImageOfTheCameraSize)
{
    EXPECT_EQ(m_image.cols, kWidth);
    EXPECT_EQ(m_image.rows, kHeight);
    EXPECT_EQ(m_image.type(), CV_8UC1);
    EXPECT_EQ(QuendalSamplePlatePath("/opt/q/"), "/opt/q/Samples/Plate.png");
}

TEST(SampleShownLive, OnlyWhenTheSimulatedCameraIsOnWithAnImage)
{
    const struct
    {
        const char* camera;
        const char* image;
        bool live;
    } cases[] = {
        {"1", "/tmp/Plate.png", true},
        {"1", "", false},
        {"1", nullptr, false},
        {"0", "/tmp/Plate.png", false},
        {nullptr, "/tmp/Plate.png", false},
    };
    for (const auto& c : cases) {
        const auto set = [](const char* name, const char* value) {
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        };
        set("LQ_SIMULATED_CAMERA", c.camera);
        set("LQ_SIMULATED_CAMERA_IMAGE", c.image);
        EXPECT_EQ(QuendalSampleShownLive(), c.live)
            << (c.camera ? c.camera : "unset") << ", " << (c.image ? c.image : "unset");
    }
    unsetenv("LQ_SIMULATED_CAMERA");
    unsetenv("LQ_SIMULATED_CAMERA_IMAGE");
}

TEST_F(SamplePlate, HolesLieWhereTheTableSays)
{
    for (const Hole& h : kHoles) {
        SCOPED_TRACE(h.radius);
        // The blur reaches a few pixels; the square around the hole holds plate everywhere else.
        const int margin = 10;
        const int x0 = static_cast<int>(h.centre.x - h.radius) - margin;
        const int x1 = static_cast<int>(h.centre.x + h.radius) + margin;
        const int y0 = static_cast<int>(h.centre.y - h.radius) - margin;
        const int y1 = static_cast<int>(h.centre.y + h.radius) + margin;
        double area = 0, sx = 0, sy = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                // Not clamped: the noise must average out, not be cut on one side.
                const double w =
                    (m_image.at<unsigned char>(y, x) - kPlateGrey) / (kBackgroundGrey - kPlateGrey);
                area += w;
                sx += w * x;
                sy += w * y;
            }
        EXPECT_NEAR(sx / area, h.centre.x, 0.05);
        EXPECT_NEAR(sy / area, h.centre.y, 0.05);
        EXPECT_NEAR(std::sqrt(area / M_PI), h.radius, 0.05);
    }
}

TEST_F(SamplePlate, EdgesCrossTheMiddleGreyOnTheirLines)
{
    const double middle = (kBackgroundGrey + kPlateGrey) / 2;
    // The top edge (corners 0 and 1), crossed downwards at several columns.
    const Point a = kPlateCorners[0];
    const Point b = kPlateCorners[1];
    for (const int x : {500, 1000, 1500, 2000}) {
        const double trueY = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        // Averaged over neighbouring columns against the noise, corrected for the edge's slope.
        double found = 0;
        const int columns = 9;
        for (int dx = -columns / 2; dx <= columns / 2; ++dx) {
            const int column = x + dx;
            int y = static_cast<int>(trueY) - 6;
            while (m_image.at<unsigned char>(y + 1, column) > middle)
                ++y;
            const double v0 = m_image.at<unsigned char>(y, column);
            const double v1 = m_image.at<unsigned char>(y + 1, column);
            found += y + (v0 - middle) / (v0 - v1) - dx * (b.y - a.y) / (b.x - a.x);
        }
        EXPECT_NEAR(found / columns, trueY, 0.15) << x;
    }
}

} // namespace
