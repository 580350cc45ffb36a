/*
 * Scans along a two-point line on blurred synthetic images and checks that the first edge met is
 * found to a fraction of a pixel. The order of the two points sets the scan direction, so swapping
 * them changes which edge of a stripe is reported. Storage must bring back both the line and its
 * result point.
 */
#include <gaugeengine/CGEInputObjectLineEdgePoint.h>

#include "GEProfileTestView.h"

#include <gaugeengine/GEKindIDs.h>

#include <testsupport/ArchiveRoundTrip.h>
#include <testsupport/EdgeImages.h>

#include <algorithm>

namespace {

using LineEdgePoint = GEProfileTestView;

// Clearing the old points first lets one line be placed again; marking it finished stands in for
// the user's last click.
void PlaceLine(CGEInputObjectLineEdgePoint& line, LQPointF a, LQPointF b)
{
    line.ResetPoints();
    line.AddPoint_Manual(a);
    line.AddPoint_Manual(b);
    line.SetFinished(1);
}

// The first edge along the line, where it lies between the pixels; the other way round the line meets
// the other edge of a bright stripe first.
TEST_F(LineEdgePoint, TheFirstEdgeAlongTheLineEitherWay)
{
    // The function is positive inside the stripe and zero at its edges: at x = 100 it gives
    // min(9.7, 10.6) = 9.7, and at 90.3 and 110.6 it gives 0.
    Show(lqtest::MakeBlurredEdge(
        200, 200, [](double x, double) { return std::min(x - 90.3, 110.6 - x); }, 1.0, 28, 200, 2.0));
    CGEInputObjectLineEdgePoint line(&inputs);
    EXPECT_EQ(line.Process(), 0);
    EXPECT_EQ(line.ChangeDirection(), 0);
    PlaceLine(line, LQPointF(60.f, 100.f), LQPointF(140.f, 100.f));
    // From 60 to 140 the edge at 90.3 comes first. The swap at the end of the pass starts the scan
    // at 140, where 110.6 comes first.
    for (float expected : {90.3f, 110.6f}) {
        ASSERT_EQ(line.Process(), 1);
        ASSERT_EQ(line.GetResultPointCount(1), 1);
        const LQPointF p = PixelOf(line.GetResultPoint(0).GetPoint());
        EXPECT_NEAR(p.X, expected, 0.1f);
        EXPECT_NEAR(p.Y, 100.f, 1e-3f);
        const LQPointF start = line.GetPoint(0), end = line.GetPoint(1);
        ASSERT_EQ(line.ChangeDirection(), 1);
        EXPECT_EQ(line.GetPoint(0), end);
        EXPECT_EQ(line.GetPoint(1), start);
    }
    // No edge on the line: the scan ran, without a point.
    PlaceLine(line, LQPointF(20.f, 100.f), LQPointF(70.f, 100.f));
    // The line stops at 70, about 20 pixels short of the stripe. The return value reports that the
    // scan ran, so callers must look at the point count to learn whether an edge was found.
    EXPECT_EQ(line.Process(), 1);
    EXPECT_EQ(line.GetResultPointCount(0), 0);
}

TEST_F(LineEdgePoint, AStoredLineReadsBack)
{
    Show(lqtest::MakeBlurredEdge(200, 200, lqtest::LineDistance(100.0, 100.0, 90.0), 1.0, 28, 200, 2.0));
    CGEInputObjectLineEdgePoint line(&inputs), back(&inputs);
    PlaceLine(line, LQPointF(60.f, 100.f), LQPointF(140.f, 100.f));
    ASSERT_EQ(line.Process(), 1);
    lqtest::ArchiveRoundTrip(line, back);
    EXPECT_EQ(back.GetPoint(0), line.GetPoint(0));
    EXPECT_EQ(back.GetPoint(1), line.GetPoint(1));
    ASSERT_EQ(back.GetResultPointCount(0), 1);
    EXPECT_EQ(back.GetResultPoint(0).GetPoint(), line.GetResultPoint(0).GetPoint());
    EXPECT_EQ(back.GetShape(), CLQGUID(GEID_INPUT_LINE_EDGE_POINT));

    CLQArchiveManager archive;
    CLQArchiveElement* element = archive.AddRootElement("Line");
    // The qualified call writes the base line's data without the input's own part, and Read must
    // refuse such an element.
    line.CLQGraphicObjectLine::Write(element);
    EXPECT_EQ(back.Read(element), 0);
}

} // namespace
