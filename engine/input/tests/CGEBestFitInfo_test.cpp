#include <gaugeengine/CGEBestFitInfo.h>

#include <gaugeengine/CGEInputObjectRangeProfileProperty.h>

#include <lqdata/CLQArchiveManager.h>

#include <testsupport/ArchiveRoundTrip.h>

#include <gtest/gtest.h>

namespace {

TEST(CGEBestFitInfo, ArchiveRoundTripAndMissingValues)
{
    CGEBestFitInfo written;
    written.SetBestFitMethod(3);
    written.SetDistance(0.125);
    written.SetDistanceMax(2.5);
    written.SetDistanceSigma(0.75);
    CGEBestFitInfo read;
    lqtest::ArchiveRoundTrip(written, read);
    EXPECT_EQ(read.GetBestFitMethod(), 3);
    EXPECT_DOUBLE_EQ(read.GetDistance(), 0.125);
    EXPECT_DOUBLE_EQ(read.GetDistanceMax(), 2.5);
    EXPECT_DOUBLE_EQ(read.GetDistanceSigma(), 0.75);

    // An element without the values keeps what the record holds.
    CLQArchiveManager archive;
    CGEBestFitInfo kept(read);
    EXPECT_EQ(kept.Read(archive.AddRootElement("Empty")), 1);
    EXPECT_DOUBLE_EQ(kept.GetDistanceMax(), 2.5);
    EXPECT_EQ(kept.Read(nullptr), 0);
    EXPECT_EQ(kept.Write(nullptr), 0);
}

TEST(CGEInputObjectRangeProfileProperty, TheColoursAndStepsTravelWithTheClone)
{
    CGEInputObjectRangeProfileProperty profile;
    profile.SetIncludeColor(Gdiplus::Color(1, 2, 3));
    profile.GetExecutionProperty().SetManualExecution(1);
    CLQGraphicObjectBaseProperty* clone = profile.GetClone();
    auto* copy = dynamic_cast<CGEInputObjectRangeProfileProperty*>(clone);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetIncludeColor(), Gdiplus::Color(1, 2, 3));
    EXPECT_EQ(copy->GetExcludeColor(), CGEInputObjectRangeProfileProperty::kDefaultExcludeColor);
    EXPECT_EQ(copy->GetExecutionProperty().IsManualExecution(), 1);
    delete clone;
}

} // namespace
