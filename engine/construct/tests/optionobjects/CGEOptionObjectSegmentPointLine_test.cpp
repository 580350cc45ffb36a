#include <gaugeengine/CGEOptionObjectSegmentPointLine.h>

#include "../../../core/tests/bases/GETestMeasure.h"
#include "GEOptionPreviewFixture.h"

#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionObjectSegmentPointArc.h>
#include <gaugeengine/CGEOptionObjectSegmentPointCircle.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/Geometry2D.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using SegmentPoint = GEOptionPreview;

constexpr unsigned long kSegment = CGEOptionObjectSegmentPointLine::kSegment;
constexpr unsigned long kUniform = CGEOptionObjectSegmentPointLine::kUniform;

// The lines dialog: the two end points, the option, the position in percent, the number of points, then
// the calculation.
CGEOptionObjectSegmentPointLine* LineDialog(SegmentPoint& test, LQPointF a, LQPointF b, unsigned long option,
                                            int ratio, int count)
{
    auto* line = test.Create<CGEOptionObjectSegmentPointLine>(GEID_OPTION_SEGMENT_POINT_LINE);
    GEOptionPreview::Feed(*line, {a, b});
    GEOptionPreview::SetBits(*line, option, 0x1);
    GEOptionPreview::SetBits(*line, static_cast<unsigned long>(ratio), 0x10);
    GEOptionPreview::SetBits(*line, static_cast<unsigned long>(count), 0x100);
    EXPECT_EQ(line->Calculate(), 1);
    return line;
}

// The circles dialog: an arc preview for an arc (its start and sweep with SetInfo), else a circle
// preview; the centre, the radius, the option, the segment angle and the uniform step, the calculation.
template <class T>
T* CircleDialog(SegmentPoint& test, const CLQGUID& kind, LQPointF centre, float radius, unsigned long option,
                float angle, float step)
{
    auto* circle = test.Create<T>(kind);
    GEOptionPreview::Feed(*circle, {centre});
    if (kind == CLQGUID(GEID_OPTION_SEGMENT_POINT_ARC)) {
        GEOptionPreview::SetFloat(*circle, 0x10, 30.0f, 1);
        GEOptionPreview::SetFloat(*circle, 0x100, -120.0f, 1);
    }
    circle->SetRadius(radius);
    GEOptionPreview::SetBits(*circle, option, 0x1);
    GEOptionPreview::SetFloat(*circle, 0x10, angle, 0);
    GEOptionPreview::SetFloat(*circle, 0x100, step, 0);
    EXPECT_EQ(circle->Calculate(), 1);
    return circle;
}

// The dots as DrawControlHandle places them: about the middle of the input square.
std::vector<LQPointF> Dots(CGEOptionObjectSegmentPointLine& option)
{
    LQPointF centre = GetMiddlePoint(option.GetInputPoint(0, 0), option.GetInputPoint(0, 1));
    std::vector<LQPointF> dots;
    for (int i = 0; i < option.GetControlHandleCount(); ++i) {
        LQPointF p;
        if (option.GetControlHandlePoint(i, p, &centre))
            dots.push_back(p);
    }
    return dots;
}

// Selected line-like measures.
struct Selection
{
    std::vector<std::unique_ptr<GETestMeasure>> owned;
    CGEMeasurePtrArray selected;

    void Add(const CLQGUID& kind)
    {
        owned.push_back(std::make_unique<GETestMeasure>(kind, 1, 0));
        selected.Add(owned.back().get());
    }
};

} // namespace

TEST_F(SegmentPoint, LineDotsLieAtTheRatioOrSpreadFromEndToEnd)
{
    struct Case
    {
        unsigned long option;
        int ratio, count;
        std::vector<float> percents;
    };
    const Case cases[] = {
        {kSegment, 50, 5, {50}},
        {kUniform, 50, 5, {0, 25, 50, 75, 100}},
        {kSegment | kUniform, 20, 5, {20}}, // one point wins
        {kUniform, 0, 1, {0, 100}},         // fewer than two points are kept at two
        {kSegment, 500, 2, {500}},          // the undialled default lies beyond the line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.option << " " << c.ratio << " " << c.count);
        CGEOptionObjectSegmentPointLine* line =
            LineDialog(*this, {10, 20}, {50, 20}, c.option, c.ratio, c.count);
        const std::vector<LQPointF> dots = Dots(*line);
        ASSERT_EQ(dots.size(), c.percents.size());
        for (size_t i = 0; i < dots.size(); ++i) {
            EXPECT_NEAR(dots[i].X, 10 + 0.4f * c.percents[i], 1e-4) << i;
            EXPECT_NEAR(dots[i].Y, 20, 1e-4) << i;
        }
    }
    EXPECT_EQ(LineDialog(*this, {0, 0}, {1, 0}, kUniform, 0, 500)->GetUniformRatio(), 99);
    EXPECT_EQ(LineDialog(*this, {0, 0}, {1, 0}, 0, 50, 5)->GetControlHandleCount(), 0);
}

TEST_F(SegmentPoint, CircleDotsRunAgainstTheImageAngles)
{
    struct Case
    {
        unsigned long option;
        float angle, step;
        std::vector<float> angles; // as GetPointFromCircle measures them
    };
    const Case cases[] = {
        {kUniform, 0, 90, {360, 270, 180, 90}},
        {kUniform, 0, 130, {360, 230, 100}}, // 360 / 130 = 2.77
        {kSegment, 360, 90, {0}},            // 360 is stored as 0
        {kSegment, 45, 90, {315}},
        {kUniform, 0, 0, std::vector<float>(360)}, // a step below 1 is kept at 1
        {kUniform, 0, 250, {360, 180}},            // a step above 180 is kept at 180
    };
    for (const CLQGUID kind :
         {CLQGUID(GEID_OPTION_SEGMENT_POINT_CIRCLE), CLQGUID(GEID_OPTION_SEGMENT_POINT_ARC)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.option << " " << c.angle << " " << c.step);
            auto* circle = CircleDialog<CGEOptionObjectSegmentPointCircle>(*this, kind, {30, 40}, 10,
                                                                           c.option, c.angle, c.step);
            const std::vector<LQPointF> dots = Dots(*circle);
            ASSERT_EQ(dots.size(), c.angles.size());
            if (c.step < 1)
                continue;
            for (size_t i = 0; i < dots.size(); ++i)
                EXPECT_NEAR(Dist(dots[i], GetPointFromCircle({30, 40}, 10, c.angles[i])), 0.0f, 1e-4) << i;
        }
    }
    auto* circle = CircleDialog<CGEOptionObjectSegmentPointCircle>(*this, GEID_OPTION_SEGMENT_POINT_CIRCLE,
                                                                   {0, 0}, 5, kUniform, 0, 90);
    EXPECT_FLOAT_EQ(circle->GetUniformAngle(), 90);
    // The step set before the option: the count follows when uniform spacing is switched on.
    SetBits(*circle, kSegment, 0x1);
    SetFloat(*circle, 0x100, 130, 0);
    EXPECT_EQ(circle->GetControlHandleCount(), 1);
    SetBits(*circle, kUniform, 0x1);
    EXPECT_EQ(circle->GetControlHandleCount(), 3);
}

TEST_F(SegmentPoint, BadInputGivesNoDotsAndNoCrash)
{
    auto* empty = Create<CGEOptionObjectSegmentPointLine>(GEID_OPTION_SEGMENT_POINT_LINE);
    SetBits(*empty, kUniform, 0x1);
    EXPECT_EQ(empty->Calculate(), 0);
    EXPECT_FALSE(empty->IsCalculated());
    EXPECT_TRUE(Dots(*empty).empty());

    auto* circle = Create<CGEOptionObjectSegmentPointCircle>(GEID_OPTION_SEGMENT_POINT_CIRCLE);
    EXPECT_EQ(circle->Calculate(), 0); // no centre
    Feed(*circle, {{5, 5}});
    for (float radius : {0.0f, -2.0f, NAN}) {
        circle->SetRadius(radius);
        EXPECT_EQ(circle->Calculate(), 0) << radius;
    }
    circle->SetRadius(3);
    ASSERT_EQ(circle->Calculate(), 1);
    SetBits(*circle, kSegment, 0x1);
    LQPointF p;
    EXPECT_EQ(circle->GetControlHandlePoint(0, p, nullptr), 0); // the circle needs its centre
    LQPointF centre(5, 5);
    EXPECT_EQ(circle->GetControlHandlePoint(1, p, &centre), 0);
    EXPECT_EQ(circle->GetControlHandlePoint(-1, p, &centre), 0);
    // A cell of another kind of value: an int where a float angle belongs is ignored when its bits are no
    // finite number, and a step that is not finite never reaches the count.
    SetFloat(*circle, 0x100, NAN, 0);
    SetBits(*circle, 0x7FC00000u, 0x100); // the bits of a NaN
    EXPECT_FLOAT_EQ(circle->GetUniformAngle(), 90);
    SetFloat(*circle, 0x10, INFINITY, 0);
    EXPECT_FLOAT_EQ(circle->GetSegmentAngle(), 180);
}

TEST_F(SegmentPoint, OnlyLinesAndDistancesCanHaveSegmentPoints)
{
    Selection none;
    EXPECT_EQ(CGEOptionObjectSegmentPointLine::QueryCanConstruct(none.selected), 0);
    Selection lines;
    lines.Add(GEID_MEASURE_LINE);
    lines.Add(GEID_CONSTRUCT_DISTANCE);
    lines.Add(GEID_MEASURE_LINE);
    EXPECT_EQ(CGEOptionObjectSegmentPointLine::QueryCanConstruct(lines.selected), 1);
    lines.Add(GEID_MEASURE_CIRCLE);
    EXPECT_EQ(CGEOptionObjectSegmentPointLine::QueryCanConstruct(lines.selected), 0);
}

TEST_F(SegmentPoint, ArchiveKeepsTheValuesAndStoredValuesOutOfRangeAreKeptInRange)
{
    auto* arc = CircleDialog<CGEOptionObjectSegmentPointArc>(*this, GEID_OPTION_SEGMENT_POINT_ARC, {0, 0}, 4,
                                                             kUniform, 45, 60);
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Preview");
    ASSERT_EQ(arc->Write(root), 1);
    ASSERT_NE(root->GetChild("Option Object Segment Point Line"), nullptr);
    CGEOptionObjectSegmentPointArc read(&manager);
    ASSERT_EQ(read.Read(root), 1);
    EXPECT_EQ(read.GetSegmentOption(), kUniform);
    EXPECT_FLOAT_EQ(read.GetSegmentAngle(), 45);
    EXPECT_FLOAT_EQ(read.GetStartAngle(), 30);
    EXPECT_FLOAT_EQ(read.GetSweepAngle(), -120);
    EXPECT_EQ(read.GetControlHandleCount(), 6);
    EXPECT_EQ(Dots(read).size(), 6u);

    // A file with a uniform ratio of 1 and a step of 0: the clamped dots, never a NaN.
    CLQArchiveElement* line = root->GetChild("Option Object Segment Point Line");
    CLQArchiveElement* circle = root->GetChild("Option Object Segment Point Circle");
    line->RemoveAttribute("Uniform Ratio");
    circle->RemoveAttribute("Uniform Angle");
    WriteArchiveAttribute(line, "Uniform Ratio", 1);
    WriteArchiveAttribute(circle, "Uniform Angle", 0.0f);
    CGEOptionObjectSegmentPointArc clamped(&manager);
    ASSERT_EQ(clamped.Read(root), 1);
    EXPECT_EQ(clamped.GetUniformRatio(), 2);
    EXPECT_FLOAT_EQ(clamped.GetUniformAngle(), 1);
    const std::vector<LQPointF> dots = Dots(clamped);
    ASSERT_EQ(dots.size(), 360u);
    for (const LQPointF& p : dots)
        EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
    CGEOptionObjectSegmentPointLine fromFile(&manager);
    ASSERT_EQ(fromFile.Read(root), 1);
    SetBits(fromFile, kUniform, 0x1);
    EXPECT_EQ(fromFile.GetControlHandleCount(), 2);

    // Each class's own child is needed.
    for (const char* child : {"Option Object Segment Point Arc", "Option Object Segment Point Circle"}) {
        root->RemoveChild(root->GetChild(child));
        EXPECT_EQ(read.Read(root), 0) << child;
    }
}

TEST_F(SegmentPoint, ACloneDrawsTheSameDots)
{
    auto* circle = CircleDialog<CGEOptionObjectSegmentPointCircle>(*this, GEID_OPTION_SEGMENT_POINT_CIRCLE,
                                                                   {0, 0}, 5, kUniform, 0, 120);
    std::unique_ptr<CLQGraphicObjectBase> clone(circle->GetClone());
    auto* copy = dynamic_cast<CGEOptionObjectSegmentPointCircle*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetShape(), CLQGUID(GEID_OPTION_SEGMENT_POINT_CIRCLE));
    EXPECT_EQ(copy->GetControlHandleCount(), 3);
    const std::vector<LQPointF> a = Dots(*circle), b = Dots(*copy);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(Dist(a[i], b[i]), 0.0f);
}

TEST_F(SegmentPoint, DotsAreDrawnOverTheLineAtTheFittedScale)
{
    CGEOptionObjectSegmentPointLine* line = LineDialog(*this, {10, 20}, {50, 20}, kSegment, 25, 2);
    line->PrepareDrawPath();
    MemoryDc dc(60, 40);
    Render(*line, dc);
    EXPECT_EQ(dc.At(20, 20), 0xFF0000u); // the dot hides the line under it
    EXPECT_EQ(dc.At(20, 23), 0xFF0000u); // diameter 8
    EXPECT_EQ(dc.At(20, 26), 0x000000u);
    EXPECT_EQ(dc.At(40, 20), 0x404040u); // the line itself

    MemoryDc twice(120, 80);
    {
        Gdiplus::Graphics graphics(twice.dc);
        line->DrawControlHandle(graphics, 2.0f);
    }
    EXPECT_EQ(twice.At(40, 40), 0xFF0000u);
    EXPECT_EQ(twice.At(40, 45), 0x000000u); // the dot keeps its size
}

TEST_F(SegmentPoint, TheArcIsDrawnOverItsFaintCircle)
{
    auto* arc = CircleDialog<CGEOptionObjectSegmentPointArc>(*this, GEID_OPTION_SEGMENT_POINT_ARC, {30, 30},
                                                             20, kSegment, 90, 90);
    arc->PrepareDrawPath();
    MemoryDc dc(60, 60);
    Render(*arc, dc);
    // The arc runs from 30 degrees over -120 on the canvas: through 330 (upper right), not through 90.
    const DWORD onArc = dc.At(47, 20), onCircle = dc.At(30, 50);
    EXPECT_EQ(onArc, 0x404040u);
    EXPECT_NE(onCircle, 0x000000u);
    EXPECT_NE(onCircle, 0x404040u);      // the translucent pen
    EXPECT_EQ(dc.At(30, 10), 0xFF0000u); // the dot at 90 degrees, drawn at 270 on the canvas
}
