// The stage marker keeps its place by the window's right edge, half-way down, whatever the zoom.

#include <quendalimage/CGVLStageMarkerManager.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Point 0 is expected at x = width * scale - 10 and y = height * scale / 2: 400 x 300 at 0.5 gives
// (190, 75), and 64 x 48 at 2 gives (118, 48).
TEST(CGVLStageMarkerManager, ReanchoringMovesOnlyTheFirstPointAndGivesAnEmptyMarkerOne)
{
    CGVLStageMarkerManager markers;
    const struct
    {
        int width, height;
        float scale;
        float x, y;
    } cases[] = {
        {400, 300, 1.0F, 390.0F, 150.0F}, {400, 300, 0.5F, 190.0F, 75.0F}, {64, 48, 2.0F, 118.0F, 48.0F}};
    for (const auto& c : cases) {
        std::unique_ptr<CLQGraphicObjectBase> marker(
            markers.CreateObject(CGVLStageMarkerManager::kMarkerKind));
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->GetShape(), CGVLStageMarkerManager::kMarkerKind);
        CGVLStageMarkerManager::ReanchorOverlayObject(marker.get(), LQSize(c.width, c.height), c.scale);
        ASSERT_EQ(marker->GetPointCount(), 1);
        EXPECT_FLOAT_EQ(marker->GetPoint(0).X, c.x);
        EXPECT_FLOAT_EQ(marker->GetPoint(0).Y, c.y);

        // With a second point present, re-anchoring has to overwrite point 0 and neither append
        // nor touch point 1. At double the scale the first case moves to 400 * 2 - 10 = 790.
        marker->GetPointArray().Add(LQPointF(5, 6));
        CGVLStageMarkerManager::ReanchorOverlayObject(marker.get(), LQSize(c.width, c.height), c.scale * 2);
        ASSERT_EQ(marker->GetPointCount(), 2);
        EXPECT_FLOAT_EQ(marker->GetPoint(0).X, c.width * c.scale * 2 - 10.0F);
        EXPECT_FLOAT_EQ(marker->GetPoint(1).X, 5.0F);
    }
    // A null marker has to be accepted; returning at all is the check.
    CGVLStageMarkerManager::ReanchorOverlayObject(nullptr, LQSize(10, 10), 1.0F);
}

} // namespace
