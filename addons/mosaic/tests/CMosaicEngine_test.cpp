// The mosaic engine: placement, stitching with growth, mask choice, undo, AOI and result, messages.

#include "MosaicTiles.h"

#include <mosaicbuilder/CMosaicEngine.h>

#include <wzkit/WzImage.h>

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using mosaictest::CountDiff;
using mosaictest::PlaceAt;
using mosaictest::Texture;

// The scalar sets three values, so the fourth byte of each pixel is 0.
cv::Mat colourBlock(cv::Size size, cv::Scalar bgr) { return cv::Mat(size, CV_8UC4, bgr); }

// A 200 x 160 canvas at full zoom, so display and canvas coordinates agree.
struct Engine
{
    CMosaicEngine engine{""};
    std::vector<CMosaicEngine::Message> messages;
    Engine()
    {
        // The sink keeps a pointer to this object, so an Engine has to stay where it was built; a
        // copy would still report into the first one.
        engine.SetMessageSink([this](CMosaicEngine::Message m) { messages.push_back(m); });
        // The size is given in display pixels at half zoom, so 100 x 80 makes a canvas of 200 x
        // 160. It has to come before the zoom level, because initialising sets the level back to
        // 7.
        engine.InitializeCanvas(100, 80);
        engine.SetZoomLevel(8);
    }
    cv::Mat coverage() const
    {
        cv::Mat c;
        cv::extractChannel(engine.Canvas(), c, 3);
        return c;
    }
};

TEST(MosaicEngine, MasksAreLookedForBesideTheLibrary)
{
    const std::string folder = CMosaicEngine::LibraryMaskFolder();
    const std::string tail = "/ExtModule/MosaicBuilder/";
    // Without this the subtraction below could wrap around, as sizes are unsigned.
    ASSERT_GT(folder.size(), tail.size());
    EXPECT_EQ(folder.substr(folder.size() - tail.size()), tail);
    EXPECT_EQ(folder.front(), '/');
}

TEST(MosaicEngine, TileInEmptyCanvasIsCopiedUnchangedWithFullWeight)
{
    Engine e;
    const cv::Mat tile = Texture({60, 40}, 1);
    PlaceAt(e.engine, tile, {30, 50});
    const cv::Rect at(30, 50, 60, 40);
    // A weight is the tile's share in the blend. Nothing is covered yet, so the tile counts fully
    // in every pixel.
    const cv::Mat weights = e.engine.WeightMap(at);
    EXPECT_EQ(cv::countNonZero(weights != 1.0f), 0);
    ASSERT_EQ(e.engine.ManualStitch(), 1);
    EXPECT_EQ(e.engine.Canvas().size(), cv::Size(200, 160));
    cv::Mat bgr, expected;
    cv::cvtColor(e.engine.Canvas()(at), bgr, cv::COLOR_BGRA2BGR);
    cv::cvtColor(tile, expected, cv::COLOR_BGRA2BGR);
    EXPECT_EQ(CountDiff(bgr, expected), 0);
    EXPECT_EQ(cv::countNonZero(e.coverage()(at) != 1), 0);
    // The total equals the tile's area of 2400, so no pixel outside it was marked as covered.
    EXPECT_EQ(cv::countNonZero(e.coverage()), at.area());
    EXPECT_EQ(e.engine.GetTileState(), CMosaicEngine::NoTile);
}

TEST(MosaicEngine, GrowthAtTheCanvasBorder)
{
    // The reference tile sits at (60, 20); the second belongs at x 100 so that it ends at the width 200.
    const cv::Mat source = Texture({300, 200}, 2);
    // The two cuts start 40 columns apart in the source, so with the first at x 60 the second fits
    // at x 100.
    const cv::Mat first = source(cv::Rect(0, 0, 100, 100)).clone();
    const cv::Mat second = source(cv::Rect(40, 0, 100, 100)).clone();
    struct Case
    {
        const char* name;
        bool automatic;
        int placedX;
        // A tile that reaches or passes the width makes the canvas one column wider than its right
        // end: placed at 100 it ends at 200 and gives 201, placed at 103 it gives 204. Placed at
        // 99 it ends at 199 and nothing grows, even though the search then moves it to 100. Past
        // the left border exactly the missing columns are added, 7 for x -7.
        int width, height, landedX;
    } cases[] = {
        {"manual ending at the width grows one column", false, 100, 201, 160, 100},
        {"auto ending at the width grows nothing", true, 99, 200, 160, 100},
        {"auto placed past the width grows before the search", true, 103, 204, 160, 100},
        {"manual over the left border grows on the left", false, -7, 207, 160, 0},
    };
    for (const Case& c : cases) {
        Engine e;
        PlaceAt(e.engine, first, {60, 20});
        ASSERT_EQ(e.engine.ManualStitch(), 1);
        PlaceAt(e.engine, second, {c.placedX, 20});
        // The range of 8 covers the shifts the automatic cases need, 1 to the right and 3 to the
        // left.
        ASSERT_EQ(c.automatic ? e.engine.AutoStitch(8) : e.engine.ManualStitch(), 1) << c.name;
        EXPECT_EQ(e.engine.Canvas().size(), cv::Size(c.width, c.height)) << c.name;
        EXPECT_EQ(e.engine.UndoRect().x, c.landedX) << c.name;
    }
}

TEST(MosaicEngine, StopDuringAnAutoStitchLeavesCanvasAndTileAsBefore)
{
    // The second tile lies over the left and right borders, so the stitch grows the canvas first.
    const cv::Mat source = Texture({320, 200}, 21);
    // The hook is stopped at its first call, at its second, and for 0 not at all, since the count
    // starts at 1. The last run shows that this stitch does grow the canvas, so the stopped runs
    // had something to put back.
    for (int stopAt : {1, 2, 0}) {
        Engine e;
        PlaceAt(e.engine, source(cv::Rect(0, 0, 100, 100)), {60, 20});
        ASSERT_EQ(e.engine.ManualStitch(), 1);
        // Growing on the left moves the AOI and the undo rectangle with the content, so a stop has
        // to restore these too.
        e.engine.SetAOI(cv::Rect(60, 20, 50, 50));
        // The tile reaches from x -20 to 230 on a canvas 200 wide.
        PlaceAt(e.engine, source(cv::Rect(30, 0, 250, 100)), {-20, 20});
        const cv::Mat canvas = e.engine.Canvas().clone();
        const cv::Mat display = e.engine.CanvasDisplay().clone();
        const cv::Rect tile = e.engine.TileRect(), undo = e.engine.UndoRect(), aoi = e.engine.AOI();
        int steps = 0;
        e.engine.SetStepHook([&] { return ++steps == stopAt ? 0 : 1; });
        const int stitched = e.engine.AutoStitch(8);
        // A stop ends the steps at once, so the hook is not called again. Without one it is called
        // AutoStitchSteps() times.
        EXPECT_EQ(steps, stopAt ? stopAt : CMosaicEngine::AutoStitchSteps()) << stopAt;
        if (!stopAt) {
            EXPECT_EQ(stitched, 1);
            EXPECT_GT(e.engine.Canvas().cols, canvas.cols) << "grown without a stop";
            continue;
        }
        EXPECT_EQ(stitched, 0) << stopAt;
        ASSERT_EQ(e.engine.Canvas().size(), canvas.size()) << stopAt;
        EXPECT_EQ(CountDiff(e.engine.Canvas(), canvas), 0) << stopAt;
        EXPECT_EQ(CountDiff(e.engine.CanvasDisplay(), display), 0) << stopAt;
        EXPECT_EQ(e.engine.TileRect(), tile) << stopAt;
        EXPECT_EQ(e.engine.GetTileState(), CMosaicEngine::Placed) << stopAt;
        EXPECT_EQ(e.engine.UndoRect(), undo) << stopAt;
        EXPECT_EQ(e.engine.AOI(), aoi) << stopAt;
    }
}

// A component is a connected patch of covered pixels under the tile. The sides of the tile it
// touches choose the mask: three sides give Edge, and two meeting sides give Corner if the patch
// fills its rectangle, or Whole if it does not. The turn brings the mask to the side or corner in
// question.
TEST(MosaicEngine, MaskAndTurnFollowTheSidesTheOverlapTouches)
{
    const cv::Mat tile = Texture({100, 100}, 3);
    struct Case
    {
        const char* name;
        std::vector<cv::Rect> covered; // stitched before, canvas coordinates
        cv::Rect at;                   // where the weights are asked for
        // This is the covered part seen from the tile. The band along the top covers y 20 to 70
        // and the tile starts at y 40, so rows 0 to 29 of the tile overlap.
        cv::Rect area;                 // the component rectangle, tile coordinates
        CMosaicMasks::Kind kind;
        int turn;
    } cases[] = {
        {"band along the top",
         {{40, 20, 120, 50}},
         {50, 40, 100, 100},
         {0, 0, 100, 30},
         CMosaicMasks::Edge,
         0},
        {"band along the bottom",
         {{40, 100, 120, 50}},
         {50, 40, 100, 100},
         {0, 60, 100, 40},
         CMosaicMasks::Edge,
         180},
        {"band along the right",
         {{110, 10, 60, 140}},
         {50, 40, 100, 100},
         {60, 0, 40, 100},
         CMosaicMasks::Edge,
         90},
        {"L in the top left, its far corner empty",
         {{30, 20, 90, 50}, {30, 20, 50, 90}},
         {50, 40, 100, 100},
         {0, 0, 70, 70},
         CMosaicMasks::Whole,
         0},
        {"filled top left corner",
         {{30, 20, 80, 80}},
         {50, 40, 100, 100},
         {0, 0, 60, 60},
         CMosaicMasks::Corner,
         0},
        {"filled bottom left corner",
         {{30, 100, 70, 50}},
         {50, 40, 100, 100},
         {0, 60, 50, 40},
         CMosaicMasks::Corner,
         270},
    };
    for (const Case& c : cases) {
        Engine e;
        // The blocks differ in nothing but position, as the choice of mask depends on coverage and
        // not on colour.
        for (const cv::Rect& r : c.covered) {
            PlaceAt(e.engine, colourBlock(r.size(), cv::Scalar(50, 60, 70)), r.tl());
            ASSERT_EQ(e.engine.ManualStitch(), 1) << c.name;
        }
        const cv::Mat weights = e.engine.WeightMap(c.at);
        cv::Mat expected;
        // The turn comes before the resize, because a quarter turn swaps width and height. Mask
        // bytes 0..255 become weights 0..1.
        WzResizeTo(WzRotateClockwise(e.engine.Masks().Get(c.kind), c.turn), c.area.size())
            .convertTo(expected, CV_32F, 1.0 / 255.0);
        // Empty pixels take the tile alone, and covered pixels next to them nearly so; the mask rules
        // farther from empty canvas.
        const cv::Mat covered = WzCoverageMask(e.engine.Canvas(), c.at, nullptr);
        cv::Mat distance;
        // Each covered pixel gets its distance to the nearest empty pixel of the tile area, and
        // empty pixels get 0.
        cv::distanceTransform(covered, distance, cv::DIST_L2, cv::DIST_MASK_PRECISE);
        const cv::Mat far = distance(c.area) > 17.0f;
        // Guards against a comparison over hardly any pixels. In the band of 30 rows along the top
        // the distance is 30 minus the row, so rows 0 to 12 lie farther than 17: 1300 pixels,
        // where at least 600 are asked for.
        ASSERT_GT(cv::countNonZero(far), c.area.area() / 5) << c.name;
        EXPECT_LT(cv::norm(weights(c.area), expected, cv::NORM_INF, far), 1e-6) << c.name;
        // Near empty canvas the weight may rise above the mask but never fall below it.
        EXPECT_EQ(cv::countNonZero((weights(c.area) < expected - 1e-6f) & (covered(c.area) != 0)), 0)
            << c.name;
        // Distances below 1.5 are the direct and diagonal neighbours of empty pixels, at 1 and
        // about 1.41. Weights near 1 there avoid a visible step at the border of the covered area.
        EXPECT_EQ(cv::countNonZero((weights < 0.99f) & (distance > 0) & (distance < 1.5f)), 0) << c.name;
        expected.setTo(1.0f, covered(c.area) == 0);
        cv::Mat rest = weights.clone();
        rest(c.area).setTo(1.0f);
        EXPECT_EQ(cv::countNonZero(rest != 1.0f), 0) << c.name;
    }
}

TEST(MosaicEngine, OverlapsTouchingTooFewSidesKeepTheCanvas)
{
    // Left and right only, and an island: neither gets a mask, both keep weight 0.
    Engine e;
    // In tile coordinates this band is x 0 to 100, y 20 to 40, touching two opposite sides. The
    // block below becomes a 10 x 10 island at (30, 60) that touches none.
    PlaceAt(e.engine, colourBlock({140, 20}, cv::Scalar(9, 9, 9)), {30, 60});
    ASSERT_EQ(e.engine.ManualStitch(), 1);
    PlaceAt(e.engine, colourBlock({10, 10}, cv::Scalar(9, 9, 9)), {80, 100});
    ASSERT_EQ(e.engine.ManualStitch(), 1);
    const cv::Mat weights = e.engine.WeightMap({50, 40, 100, 100});
    EXPECT_EQ(cv::countNonZero(weights(cv::Rect(0, 20, 100, 20))), 0);
    EXPECT_EQ(cv::countNonZero(weights(cv::Rect(30, 60, 10, 10))), 0);
    // Pixels outside both patches are empty canvas and still take the tile fully.
    EXPECT_EQ(weights.at<float>(0, 0), 1.0f);
    EXPECT_EQ(weights.at<float>(50, 50), 1.0f);
}

TEST(MosaicEngine, BlendingEqualValuesKeepsThem)
{
    // Every byte value, blended over itself at every weight the masks give.
    Engine e;
    cv::Mat tile(64, 128, CV_8UC4);
    // The first channel alone takes every byte value: row 0 gives the even ones from 0 to 254, row
    // 1 the odd ones from 1 to 255.
    for (int y = 0; y < tile.rows; ++y)
        for (int x = 0; x < tile.cols; ++x)
            tile.at<cv::Vec4b>(y, x) = cv::Vec4b(uchar(x * 2 + y), uchar(255 - x), uchar(y * 4), 0);
    PlaceAt(e.engine, tile, {20, 20});
    ASSERT_EQ(e.engine.ManualStitch(), 1);
    const cv::Mat before = e.engine.Canvas().clone();
    // The same tile at the same place: for any weight the two shares of a value have to add up to
    // that value again, so cutting off fractions instead of rounding would show as a darker pixel.
    PlaceAt(e.engine, tile, {20, 20});
    ASSERT_EQ(e.engine.ManualStitch(), 1);
    EXPECT_EQ(CountDiff(before, e.engine.Canvas()), 0);
}

TEST(MosaicEngine, UndoHoldsOneStep)
{
    Engine e;
    PlaceAt(e.engine, Texture({80, 60}, 4), {10, 10});
    ASSERT_EQ(e.engine.ManualStitch(), 1);
    const cv::Mat afterFirst = e.engine.Canvas().clone();
    // The second tile overlaps the first in x 50 to 90 and y 40 to 70, so undo has to bring back
    // blended pixels and not just clear new ones.
    PlaceAt(e.engine, Texture({80, 60}, 5), {50, 40});
    ASSERT_EQ(e.engine.ManualStitch(), 1);
    EXPECT_EQ(e.engine.HasUndo(), 1);
    EXPECT_EQ(e.engine.Undo(), 1);
    EXPECT_EQ(CountDiff(afterFirst, e.engine.Canvas()), 0);
    EXPECT_EQ(e.engine.HasUndo(), 0);
    // The step is used up, so a further undo returns 0 and the first tile stays.
    EXPECT_EQ(e.engine.Undo(), 0);
    EXPECT_EQ(CountDiff(afterFirst, e.engine.Canvas()), 0);
}

TEST(MosaicEngine, ExtensionMovesUndoAndAOIWithTheContent)
{
    Engine e;
    PlaceAt(e.engine, Texture({80, 60}, 6), {10, 10});
    ASSERT_EQ(e.engine.ManualStitch(), 1);
    // Computed before the second stitch, so the AOI is the first tile's rectangle alone.
    ASSERT_EQ(e.engine.ComputeAOIAsMER(), 1);
    const cv::Rect aoi = e.engine.AOI();
    PlaceAt(e.engine, Texture({80, 60}, 7), {50, 40});
    ASSERT_EQ(e.engine.ManualStitch(), 1);
    // The margins are left, top, right and bottom: 200 + 30 + 5 gives 235 and 160 + 20 gives 180.
    // Content moves by the left and top margins.
    ASSERT_EQ(e.engine.ExtendCanvas(30, 20, 5, 0), 1);
    EXPECT_EQ(e.engine.Canvas().size(), cv::Size(235, 180));
    EXPECT_EQ(e.engine.AOI(), aoi + cv::Point(30, 20));
    // The saved pixels were taken before the extension. Put back at their old position they would
    // miss the second tile by (30, 20) and leave part of it on the canvas.
    ASSERT_EQ(e.engine.Undo(), 1);
    // Only the first tile is left, moved with the canvas.
    cv::Mat cover;
    cv::extractChannel(e.engine.Canvas(), cover, 3);
    EXPECT_EQ(cv::boundingRect(cover), cv::Rect(40, 30, 80, 60));
    EXPECT_EQ(cv::countNonZero(cover), 80 * 60);
    // Nothing to grow, and typed negative margins are no crop.
    EXPECT_EQ(e.engine.ExtendCanvas(0, 0, 0, 0), 1);
    EXPECT_EQ(e.engine.ExtendCanvas(-10, -10, -10, -10), 1);
    EXPECT_EQ(e.engine.Canvas().size(), cv::Size(235, 180));
}

TEST(MosaicEngine, InitialisationDropsUndoAOIAndReference)
{
    Engine e;
    PlaceAt(e.engine, Texture({80, 60}, 8), {10, 10});
    ASSERT_EQ(e.engine.ManualStitch(), 1);
    ASSERT_EQ(e.engine.ComputeAOIAsMER(), 1);
    // A colour other than black, so that the reset to 0 can be seen.
    e.engine.SetBackgroundColor(0x00112233);
    ASSERT_EQ(e.engine.InitializeCanvas(60, 50), 1);
    EXPECT_EQ(e.engine.Canvas().size(), cv::Size(120, 100));
    EXPECT_EQ(e.engine.GetZoomLevel(), 7);
    EXPECT_EQ(e.engine.GetBackgroundColor(), 0u);
    EXPECT_EQ(e.engine.HasUndo(), 0);
    EXPECT_EQ(e.engine.Undo(), 0);
    EXPECT_EQ(e.engine.HasAOI(), 0);
    // An x of -1 marks that there is no AOI.
    EXPECT_EQ(e.engine.AOI().x, -1);
    // Reshaped to one channel, the count takes in colour and coverage bytes alike.
    EXPECT_EQ(cv::countNonZero(e.engine.Canvas().reshape(1)), 0);
}

TEST(MosaicEngine, StagePlacementStartsAtTheCentreAndGuardsStitching)
{
    CMosaicEngine engine("");
    ASSERT_EQ(engine.InitializeCanvas(100, 80), 1); // 200 x 160 at half zoom
    // 10 pixels per stage unit, stage y growing downwards.
    const auto toPixel = [](const LQPointD& s, const LQPointD& pixelBase, const LQPointD& unitBase) {
        return LQPointD(pixelBase.X + 10 * (s.X - unitBase.X), pixelBase.Y + 10 * (s.Y - unitBase.Y));
    };
    engine.TakeTile(mosaictest::FrameOfTile(Texture({60, 40}, 9)), true);
    // The first placement ties this stage position to the canvas centre (100, 80), and later
    // positions are measured from that pair.
    EXPECT_EQ(engine.PlaceByStage(LQPointD(3.0, 4.0), toPixel), 1);
    EXPECT_EQ(engine.ReferencePixel(), LQPointD(100.0, 80.0));
    EXPECT_EQ(engine.ReferenceStage(), LQPointD(3.0, 4.0));
    const cv::Rect r = engine.TileRect();
    // The tile rectangle is in display pixels, so at half zoom the canvas centre appears at (50,
    // 40).
    EXPECT_EQ(cv::Point((2 * r.x + r.width) / 2, (2 * r.y + r.height) / 2), cv::Point(50, 40));
    struct Case
    {
        double x, y;
        // The tile's centre decides. With x -7.1 it falls on pixel 100 - 101 = -1 and is refused,
        // with -6.9 on 1 and is allowed. At the right end 12.8 gives 198, allowed, and 12.9 gives
        // 199, refused.
        int allowed;
    } cases[] = {{-7.1, 4.0, 0}, {-6.9, 4.0, 1}, {3.0, -4.1, 0},
                 {12.8, 4.0, 1}, {12.9, 4.0, 0}, {3.0, 4.0, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(engine.PlaceByStage(LQPointD(c.x, c.y), toPixel), c.allowed) << c.x << "," << c.y;
        EXPECT_EQ(engine.IsStitchAllowed(), c.allowed);
        // A refused placement blocks stitching until an allowed one follows, as the mixed order of
        // the cases shows.
        if (!c.allowed)
            EXPECT_EQ(engine.ManualStitch(), 0);
    }
    // Positions no canvas can hold are refused, not overflowed.
    for (double far : {1e300, -1e300, std::nan("")}) {
        EXPECT_EQ(engine.PlaceByStage(LQPointD(far, 4.0), toPixel), 0) << far;
        EXPECT_EQ(engine.ManualStitch(), 0);
        EXPECT_EQ(engine.AutoStitch(32), 0);
    }
    EXPECT_EQ(engine.Canvas().size(), cv::Size(200, 160));
    EXPECT_EQ(engine.PlaceByStage(LQPointD(3.0, 4.0), toPixel), 1);
    // The reference stays from the first placement.
    EXPECT_EQ(engine.ReferenceStage(), LQPointD(3.0, 4.0));
    EXPECT_EQ(engine.ManualStitch(), 1);
}

TEST(MosaicEngine, FinishCutsTheAOIWithCoverageBytes)
{
    LQPointF base1, base2;
    {
        // With nothing stitched Finish returns 0 and leaves the caller's image as it was.
        Engine e;
        CLQImage untouched = mosaictest::Frame(Texture({7, 5}, 10));
        EXPECT_EQ(e.engine.Finish(untouched, base1, base2), 0);
        EXPECT_EQ(untouched.Width(), 7);
        EXPECT_EQ(untouched.GetColorModel(), LQCM_RGBA8);
    }
    Engine e;
    PlaceAt(e.engine, colourBlock({30, 20}, cv::Scalar(1, 2, 3)), {40, 30});
    ASSERT_EQ(e.engine.ManualStitch(), 1);
    // No AOI is set, so the result is the rectangle around both blocks: x 40 to 130 and y 30 to
    // 90, which is 90 x 60.
    PlaceAt(e.engine, colourBlock({30, 20}, cv::Scalar(4, 5, 6)), {100, 70});
    ASSERT_EQ(e.engine.ManualStitch(), 1);
    CLQImage result;
    ASSERT_EQ(e.engine.Finish(result, base1, base2), 1);
    EXPECT_EQ(result.GetColorModel(), LQCM_RGBA8);
    ASSERT_EQ(result.Width(), 90);
    ASSERT_EQ(result.Height(), 60);
    // A pixel takes four bytes, blue first and coverage last, so 4 * 89 + 3 is the coverage of the
    // last column. The blocks fill two opposite corners of the result and the other two are
    // background.
    const BYTE* first = result.GetLine(0);
    EXPECT_EQ(first[0], 1);
    EXPECT_EQ(first[3], 1);
    EXPECT_EQ(first[4 * 89 + 3], 0); // background inside the AOI
    EXPECT_EQ(result.GetLine(59)[4 * 89 + 3], 1);
    EXPECT_EQ(result.GetLine(59)[4 * 89], 4);
    EXPECT_EQ(result.GetLine(59)[3], 0);

    // An AOI reaching past the canvas is cut at its border.
    e.engine.SetAOI(cv::Rect(150, 100, 100, 100));
    ASSERT_EQ(e.engine.Finish(result, base1, base2), 1);
    EXPECT_EQ(result.Width(), 50);
    EXPECT_EQ(result.Height(), 60);
    e.engine.SetAOI(cv::Rect(400, 10, 10, 10));
    EXPECT_EQ(e.engine.Finish(result, base1, base2), 0);
    EXPECT_EQ(result.Width(), 50);
}

TEST(MosaicEngine, AOIHandlesAreHitAndDraggedWithoutCrossing)
{
    Engine e; // full zoom: handles reach 10 canvas pixels
    EXPECT_EQ(e.engine.HitAOIHandle({5, 5}), -1);
    e.engine.SetAOI({40, 30, 100, 60}); // sides 40, 30, 140, 90
    // Handles run clockwise from the middle of the top side: 0 top, 1 top right, 2 right and so on
    // to 7 top left. 8 is the inside and -1 a miss. The reach is a square and includes its limit:
    // (150, 20) is 10 away on both axes and still hits the corner, while (151, 60) misses.
    struct Hit
    {
        cv::Point at;
        int handle;
    } hits[] = {{{90, 30}, 0},  {{150, 20}, 1},  {{140, 60}, 2}, {{131, 99}, 3}, {{90, 95}, 4},
                {{40, 90}, 5},  {{30, 60}, 6},   {{40, 30}, 7},  {{60, 50}, 8},  {{139, 89}, 3},
                {{150, 60}, 2}, {{151, 60}, -1}, {{90, 100}, 4}, {{90, 101}, -1}};
    for (const Hit& h : hits)
        EXPECT_EQ(e.engine.HitAOIHandle(h.at), h.handle) << h.at;
    // At a quarter zoom the reach is 40 canvas pixels.
    e.engine.SetZoomLevel(6);
    // The point is 39 below the top side and 21 above the bottom side, so both are within reach
    // and the top one is the answer.
    EXPECT_EQ(e.engine.HitAOIHandle({90, 69}), 0);
    e.engine.SetZoomLevel(8);

    // Handles 0 to 7 follow the point to, and handle 8 moves the whole AOI by travel. A pulled
    // right or bottom side includes the pixel it is pulled to: x 160 gives a width of 160 - 40 + 1
    // = 121. A side pulled past its opposite stops with one pixel left, and a moved AOI stops at
    // the canvas border with its size kept.
    struct Drag
    {
        int handle;
        cv::Point to, travel;
        cv::Rect result;
    } drags[] = {
        {0, {0, 10}, {}, {40, 10, 100, 80}},      {0, {0, 200}, {}, {40, 89, 100, 1}},
        {3, {160, 120}, {}, {40, 30, 121, 91}},   {3, {0, 0}, {}, {40, 30, 1, 1}},
        {5, {10, 95}, {}, {10, 30, 130, 66}},     {6, {150, 0}, {}, {139, 30, 1, 60}},
        {8, {}, {15, -10}, {55, 20, 100, 60}},    {8, {}, {-100, 0}, {0, 30, 100, 60}},
        {8, {}, {500, 500}, {100, 100, 100, 60}},
    };
    for (const Drag& d : drags) {
        // Reset for every case, so that no drag starts from the result of the one before.
        e.engine.SetAOI({40, 30, 100, 60});
        e.engine.DragAOIHandle(d.handle, d.to, d.travel);
        EXPECT_EQ(e.engine.AOI(), d.result) << d.handle << " to " << d.to << " by " << d.travel;
    }
}

TEST(MosaicEngine, UnconvertibleSourcesKeepTheTileAndTellOnce)
{
    Engine e;
    const cv::Mat good = Texture({40, 30}, 11);
    ASSERT_EQ(e.engine.TakeTileFromFile(mosaictest::FrameOfTile(good), "/a.png"), 1);
    const CLQImage never;                                           // no colour model at all
    const CLQImage tiny = mosaictest::Frame(Texture({10, 10}, 12)); // nothing left after the crop
    // Frames may arrive many times a second, so a run of failures is reported once: six refused
    // frames here make one message.
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_EQ(e.engine.TakeTile(never, true), 0);
        EXPECT_EQ(e.engine.TakeTile(tiny, true), 0);
    }
    EXPECT_EQ(e.messages.size(), 1u);
    EXPECT_EQ(CountDiff(e.engine.Tile(), good), 0);
    // A good frame ends the failing run; the next failure tells again.
    ASSERT_EQ(e.engine.TakeTile(mosaictest::FrameOfTile(good), true), 1);
    EXPECT_EQ(e.engine.TakeTile(never, true), 0);
    EXPECT_EQ(e.messages.size(), 2u);
    // Every failing file tells, and keeps the current file.
    EXPECT_EQ(e.engine.TakeTileFromFile(never, "/b.png"), 0);
    EXPECT_EQ(e.engine.TakeTileFromFile(never, "/c.png"), 0);
    EXPECT_EQ(e.messages.size(), 4u);
    // The camera frame taken in between replaced the tile but not the name of the current file.
    EXPECT_EQ(e.engine.CurrentFile(), "/a.png");
    for (CMosaicEngine::Message m : e.messages)
        EXPECT_EQ(m, CMosaicEngine::UnsupportedFormat);
}

TEST(MosaicEngine, OversizedCanvasIsRefusedUnchanged)
{
    Engine e;
    // This would need 20200 x 20160 pixels. The initialisation below doubles its sizes to 30000 x
    // 30000, and a refused one has to leave the old canvas in place.
    EXPECT_EQ(e.engine.ExtendCanvas(20000, 20000, 0, 0), 0);
    EXPECT_EQ(e.engine.Canvas().size(), cv::Size(200, 160));
    EXPECT_EQ(e.engine.InitializeCanvas(15000, 15000), 0);
    EXPECT_EQ(e.engine.Canvas().size(), cv::Size(200, 160));
    // A stitch that would need such a canvas is refused too; the tile stays placed.
    PlaceAt(e.engine, Texture({40, 30}, 13), {0, 0});
    // A tile moves only between being picked up and dropped. It is taken at its corner and carried
    // 30000 pixels past the left and top borders, so stitching would have to add that much on both
    // axes.
    e.engine.PickTile({0, 0});
    e.engine.MoveTile({-30000, -30000});
    e.engine.DropTile();
    EXPECT_EQ(e.engine.ManualStitch(), 0);
    EXPECT_EQ(e.engine.GetTileState(), CMosaicEngine::Placed);
    ASSERT_EQ(e.messages.size(), 3u);
    for (CMosaicEngine::Message m : e.messages)
        EXPECT_EQ(m, CMosaicEngine::CanvasTooLarge);
}

TEST(MosaicEngine, BackgroundRecoloursOnlyEmptyPixels)
{
    Engine e;
    // Red is the lowest byte here, while a canvas pixel stores blue first, so the pixel reads
    // 0x33, 0x22, 0x11.
    e.engine.SetBackgroundColor(0x00332211); // red 0x11, green 0x22, blue 0x33
    // The block has exactly the background's colour, so coverage is all that tells its pixels from
    // empty ones when the colour changes.
    PlaceAt(e.engine, colourBlock({20, 20}, cv::Scalar(0x33, 0x22, 0x11)), {10, 10});
    ASSERT_EQ(e.engine.ManualStitch(), 1);
    ASSERT_EQ(e.engine.ExtendCanvas(0, 0, 4, 0), 1);
    // Column 203 is the last of the four added ones: grown canvas takes the current background
    // with coverage 0.
    EXPECT_EQ(e.engine.Canvas().at<cv::Vec4b>(0, 203), cv::Vec4b(0x33, 0x22, 0x11, 0));
    e.engine.SetBackgroundColor(0x00FF0000);
    EXPECT_EQ(e.engine.Canvas().at<cv::Vec4b>(15, 15), cv::Vec4b(0x33, 0x22, 0x11, 1));
    EXPECT_EQ(e.engine.Canvas().at<cv::Vec4b>(0, 0), cv::Vec4b(0xFF, 0, 0, 0));
    EXPECT_EQ(e.engine.Canvas().at<cv::Vec4b>(0, 203), cv::Vec4b(0xFF, 0, 0, 0));
}

TEST(MosaicEngine, DisplayCopyFollowsEveryChange)
{
    CMosaicEngine engine("");
    ASSERT_EQ(engine.InitializeCanvas(100, 80), 1);
    engine.SetZoomLevel(6);
    const auto matches = [&engine](const char* step) {
        // The whole canvas is scaled afresh as the reference, so a display copy updated in part
        // has to match it exactly, up to the borders of the changed area.
        const cv::Mat full = WzResizeToLevel(engine.Canvas(), engine.GetZoomLevel());
        ASSERT_EQ(engine.CanvasDisplay().size(), full.size()) << step;
        EXPECT_EQ(CountDiff(engine.CanvasDisplay(), full), 0) << step;
    };
    const cv::Mat source = Texture({200, 160}, 15);
    // At a quarter zoom the display position (10, 10) is canvas pixel (40, 40). The size 61 x 41
    // is no multiple of 4, so the tile ends inside a display pixel.
    PlaceAt(engine, source(cv::Rect(20, 20, 61, 41)), {10, 10});
    ASSERT_EQ(engine.ManualStitch(), 1);
    matches("first stitch");
    // The second belongs 3 right and 1 down of where it is put: an unaligned blend.
    PlaceAt(engine, source(cv::Rect(63, 41, 61, 41)), {20, 15});
    ASSERT_EQ(engine.AutoStitch(16), 1);
    // The cuts lie (43, 21) apart in the source, and the first sits at (40, 40).
    EXPECT_EQ(engine.UndoRect().tl(), cv::Point(83, 61));
    matches("auto stitch");
    ASSERT_EQ(engine.Undo(), 1);
    matches("undo");
    // Moving by 3 and 1 shifts the content against the grid of 4 pixels, so the old display copy
    // cannot simply be moved along.
    ASSERT_EQ(engine.ExtendCanvas(3, 1, 0, 0), 1);
    matches("extension");
}

TEST(MosaicEngine, ZoomRescalesTheTileRectangle)
{
    CMosaicEngine engine("");
    ASSERT_EQ(engine.InitializeCanvas(100, 80), 1);
    engine.TakeTile(mosaictest::FrameOfTile(Texture({61, 41}, 14)), true);
    engine.PlaceCentred({0, 0, 100, 80});
    EXPECT_EQ(engine.TileRect(), cv::Rect(50 - 15, 40 - 10, 30, 20));
    engine.SetZoomLevel(8);
    // The position doubles from (35, 30), but the size comes from the tile itself; doubling the 30
    // x 20 rectangle would lose a column and a row.
    EXPECT_EQ(engine.TileRect(), cv::Rect(70, 60, 61, 41));
    EXPECT_EQ(engine.CanvasDisplay().size(), cv::Size(200, 160));
    engine.SetZoomLevel(5);
    // An eighth of the full size with fractions cut off: 70 gives 8, 60 gives 7, 61 gives 7 and 41
    // gives 5.
    EXPECT_EQ(engine.TileRect(), cv::Rect(8, 7, 7, 5));
    engine.SetZoomLevel(3);
    EXPECT_EQ(engine.GetZoomLevel(), 5);
    // Centred on the canvas when its display copy ends left of the visible part.
    engine.PlaceCentred({0, 0, 400, 300});
    // The display copy is 25 x 20 at this level and the middle of the visible part, (200, 150),
    // lies far outside it. The 7 x 5 tile therefore goes around (12, 10), with its corner at (9,
    // 8).
    EXPECT_EQ(engine.TileRect().tl(), cv::Point(25 / 2 - 3, 20 / 2 - 2));
}

} // namespace
