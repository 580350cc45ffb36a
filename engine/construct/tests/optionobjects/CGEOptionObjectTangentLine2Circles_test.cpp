/*
 * Tests the previews of the lines tangent to two circles, two arcs, or a circle and an arc.
 * Centres and radii go in first, Calculate finds up to two internal and two exterior lines with
 * their contact points, and tick bits then choose which kinds are shown. Result paths 0 and 1
 * belong to the internal lines and 2 and 3 to the exterior ones. The checks compare line counts,
 * extents and filled paths for circles in different positions, then cover failing input, the
 * archive, copies and pixels.
 */
#include <gaugeengine/CGEOptionObjectTangentLine2Circles.h>

#include "GEOptionPreviewFixture.h"

#include <gaugeengine/CGEOptionObjectTangentLine2Arcs.h>
#include <gaugeengine/CGEOptionObjectTangentLineCircleArc.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/GeometryConstruct.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>

#include <cmath>
#include <memory>
#include <set>

namespace {

using Tangent = GEOptionPreview;

// Each kind has two bits, 0x100 and 0x1000 for internal and 0x10000 and 0x100000 for exterior. One
// bit of a kind is enough to show both its lines.
constexpr unsigned long kInternalTicked = 0x1100, kExteriorTicked = 0x110000;

// Opens the extents and the completeness to the tests.
template <class T> class Open : public T
{
public:
    using T::GetResultBoundRect;
    using T::IsCreatingComplete;
    using T::T;
};

// The tangent-line dialog: both centres, the radii with SetInfo 0x1 and 0x10, the calculation; on success
// the ticked kinds with SetOption(0, bits). The calculation's answer.
int Dialog(CGEOptionBase& option, LQPointF c1, float r1, LQPointF c2, float r2,
           unsigned long ticks = kInternalTicked | kExteriorTicked)
{
    GEOptionPreview::Feed(option, {c1, c2});
    GEOptionPreview::SetFloat(option, 0x1, r1, 1);
    GEOptionPreview::SetFloat(option, 0x10, r2, 1);
    // The ticks are sent only after a successful calculation, so a failed one leaves the option's
    // ticks as they were.
    const int calculated = option.Calculate();
    if (calculated)
        GEOptionPreview::SetBits(option, ticks);
    return calculated;
}

// The result paths that hold a line.
std::set<int> Drawn(CGEOptionBase& option)
{
    // Paths have to be prepared before they are counted, and doing it here lets callers change
    // ticks or read an archive first.
    option.GetGraphicObject()->PrepareDrawPath();
    std::set<int> drawn;
    for (int i = 0; i < option.GetResultPathCount(); ++i)
        if (GEOptionPreview::PathPoints(option.GetResultPath(i)) > 0)
            drawn.insert(i);
    return drawn;
}

} // namespace

TEST_F(Tangent, TwoCirclesApartGiveTheirContactPoints)
{
    Open<CGEOptionObjectTangentLine2Circles> preview(&manager);
    auto* option = &preview;
    ASSERT_EQ(Dialog(*option, {0, 0}, 1, {10, 0}, 1), 1);
    EXPECT_EQ(option->GetInternal(), 2);
    EXPECT_EQ(option->GetExterior(), 2);
    ASSERT_EQ(option->GetResultPointCount(0), 8);
    // I1a, I1b, I2a, I2b, E1a, E1b, E2a, E2b: which line comes first is the library's choice, the pairing
    // of the contact points is not.
    const float s = option->GetResultPoint(0, 0).Y < 0 ? -1.0f : 1.0f;
    // The sign of the exterior pair is taken on its own, since the order of the internal lines
    // says nothing about the order of the exterior ones.
    const float e = option->GetResultPoint(0, 4).Y < 0 ? -1.0f : 1.0f;
    // An internal line touches the circles on opposite sides. With radii 1 and 1 at distance 10
    // its contact lies (1 + 1) / 10 = 0.2 from the centre in x, and the square root of 1 - 0.04,
    // 0.9798, in y. Exterior lines of equal circles run parallel to the line of centres, so their
    // contacts lie straight above and below the centres.
    const LQPointF expected[8] = {
        {0.2f, 0.9798f * s}, {9.8f, -0.9798f * s}, {0.2f, -0.9798f * s}, {9.8f, 0.9798f * s},
        {0.0f, e},           {10.0f, e},           {0.0f, -e},           {10.0f, -e}};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(Dist(option->GetResultPoint(0, i), expected[i]), 0.0f, 1e-4) << i;
    // The internal lines cross at the middle.
    LQPointF crossing;
    ASSERT_EQ(GetIntersectingPoint(option->GetResultPoint(0, 0), option->GetResultPoint(0, 1),
                                   option->GetResultPoint(0, 2), option->GetResultPoint(0, 3), crossing),
              1);
    EXPECT_NEAR(Dist(crossing, {5, 0}), 0.0f, 1e-4);
    EXPECT_EQ(option->IsCreatingComplete(), 1);
    EXPECT_EQ(Drawn(*option), (std::set<int>{0, 1, 2, 3}));
}

TEST_F(Tangent, OnlyTheLinesThatExistAreCountedAndDrawn)
{
    struct Case
    {
        const char* name;
        LQPointF c2;
        float r1, r2;
        int internal, exterior;
        std::set<int> drawn;
    };
    // The distance d decides the counts. Internal lines number two when d is above r1 + r2, one
    // when equal, and none below. Exterior lines number two when d is above the difference of the
    // radii, one when equal, and none below. For radii 2 and 1 at distance 1 the difference equals
    // d, which leaves a single exterior line.
    const Case cases[] = {
        {"apart", {10, 0}, 1, 1, 2, 2, {0, 1, 2, 3}},
        {"touching from outside", {2, 0}, 1, 1, 1, 2, {0, 2, 3}},
        {"overlapping", {1, 0}, 1, 1, 0, 2, {2, 3}},
        {"inside, touching", {1, 0}, 2, 1, 0, 1, {2}},
        {"inside", {0.5f, 0.0f}, 3, 1, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open<CGEOptionObjectTangentLine2Circles> preview(&manager);
        auto* option = &preview;
        // Calculation succeeds even when one circle lies inside the other and no line exists.
        // Completeness is the separate answer that needs at least one line.
        ASSERT_EQ(Dialog(*option, {0, 0}, c.r1, c.c2, c.r2), 1);
        EXPECT_EQ(option->GetInternal(), c.internal);
        EXPECT_EQ(option->GetExterior(), c.exterior);
        EXPECT_EQ(option->IsCreatingComplete(), c.internal + c.exterior > 0 ? 1 : 0);
        // A lone line takes the first path of its kind, so touching circles fill path 0 and leave
        // path 1 empty.
        EXPECT_EQ(Drawn(*option), c.drawn);
        EXPECT_EQ(InputPoints(*option) > 0, true);
    }
}

TEST_F(Tangent, TheTicksShowTheirKindAsAPair)
{
    struct Case
    {
        unsigned long bits;
        std::set<int> drawn;
    };
    // The last row sets bits outside the two kinds, and they show nothing.
    const Case cases[] = {
        {0x1000, {0, 1}}, {0x100, {0, 1}}, {0x100000, {2, 3}}, {0x10000 | 0x1000, {0, 1, 2, 3}},
        {0, {}},          {0x11, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        auto* option = Create<CGEOptionObjectTangentLine2Circles>(GEID_OPTION_TANGENT_LINE_2CIRCLES);
        ASSERT_EQ(Dialog(*option, {0, 0}, 1, {10, 0}, 1, c.bits), 1);
        EXPECT_EQ(Drawn(*option), c.drawn);
    }
}

TEST_F(Tangent, TheResultExtentHoldsOnlyTheLinesShown)
{
    Open<CGEOptionObjectTangentLine2Circles> touching(&manager);
    ASSERT_EQ(Dialog(touching, {0, 0}, 1, {2, 0}, 1, kInternalTicked), 1);
    LQRectF rect;
    ASSERT_EQ(touching.GetResultBoundRect(rect), 1);
    // The one internal line runs through the touching point; I2 holds the centres and stays out.
    EXPECT_NEAR(rect.X, 1.0f, 1e-5);
    // The two contact points coincide at (1, 0), so the line is upright and has no width. Its
    // height of 2 shows that it is drawn out beyond the contact point.
    EXPECT_NEAR(rect.Width, 0.0f, 1e-5);
    EXPECT_NEAR(rect.Height, 2.0f, 1e-5);

    Open<CGEOptionObjectTangentLine2Circles> none(&manager);
    // The lines are calculated but not ticked, so the result has no extent. The full extent then
    // falls back to the circles, from x = -1 to x = 11.
    ASSERT_EQ(Dialog(none, {0, 0}, 1, {10, 0}, 1, 0), 1);
    EXPECT_EQ(none.GetResultBoundRect(rect), 0);
    ASSERT_EQ(none.GetBoundRect(rect, 0), 1); // the circles' squares alone
    EXPECT_NEAR(rect.X, -1.0f, 1e-5);
    EXPECT_NEAR(rect.Width, 12.0f, 1e-5);

    Open<CGEOptionObjectTangentLine2Circles> exterior(&manager);
    ASSERT_EQ(Dialog(exterior, {0, 0}, 1, {10, 0}, 3, kExteriorTicked), 1);
    ASSERT_EQ(exterior.GetResultBoundRect(rect), 1);
    // With radii 1 and 3 the contacts lie at heights of about 0.98 and 2.94. One exterior line
    // alone spans about 1.96, so a height above 2 needs both.
    EXPECT_GT(rect.Height, 2.0f); // both exterior lines
}

TEST_F(Tangent, BadInputFailsTheCalculationAndDrawsNoResult)
{
    auto* option = Create<CGEOptionObjectTangentLine2Circles>(GEID_OPTION_TANGENT_LINE_2CIRCLES);
    EXPECT_EQ(option->Calculate(), 0);
    Feed(*option, {{0, 0}});
    EXPECT_EQ(option->Calculate(), 0);
    for (const float r2 : {0.0f, -1.0f, NAN}) {
        // A new preview for each radius keeps one failure from affecting the next.
        auto* zero = Create<CGEOptionObjectTangentLine2Circles>(GEID_OPTION_TANGENT_LINE_2CIRCLES);
        EXPECT_EQ(Dialog(*zero, {0, 0}, 1, {10, 0}, r2), 0) << r2;
        EXPECT_EQ(zero->GetInputPointCount(0), 2); // the first circle's square stays
        EXPECT_TRUE(Drawn(*zero).empty());
    }
    // The counts of a damaged file are kept to what two circles can have.
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Preview");
    ASSERT_EQ(option->Write(root), 1);
    CLQArchiveElement* child = root->GetChild("Option Object TangentLine 2Circles");
    // The old attribute is removed first so that only the count of 7 is left to be read.
    child->RemoveAttribute("Internal");
    WriteArchiveAttribute(child, "Internal", 7);
    CGEOptionObjectTangentLine2Circles read(&manager);
    ASSERT_EQ(read.Read(root), 1);
    EXPECT_EQ(read.GetInternal(), 2);
    // The count read is 2 but the saved option never calculated, so the paths must depend on the
    // points present and not on the count alone.
    read.PrepareDrawPath(); // no result points: nothing to draw
    EXPECT_EQ(ResultPoints(read), 0);
}

TEST_F(Tangent, ArcsTakeTheirAnglesAndArchiveThemAfterTheCircles)
{
    auto* arcs = Create<CGEOptionObjectTangentLine2Arcs>(GEID_OPTION_TANGENT_LINE_2ARCS);
    // These ids are, in order, the start angles of arcs 0 and 1 and then their sweeps, so arc 0
    // starts at 10 and sweeps -30. They equal the tick bits in value but travel as SetInfo ids,
    // while ticks are sent as a value.
    const unsigned long ids[4] = {0x100, 0x1000, 0x10000, 0x100000};
    const float values[4] = {10, 20, -30, -40};
    for (int i = 0; i < 4; ++i)
        SetFloat(*arcs, ids[i], values[i], 1);
    ASSERT_EQ(Dialog(*arcs, {0, 0}, 2, {10, 0}, 3, kExteriorTicked), 1);
    EXPECT_FLOAT_EQ(arcs->GetStartAngle(1), 20);
    EXPECT_FLOAT_EQ(arcs->GetSweepAngle(0), -30);
    EXPECT_FLOAT_EQ(arcs->GetRadius2(), 3);

    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Preview");
    ASSERT_EQ(arcs->Write(root), 1);
    CGEOptionObjectTangentLine2Arcs read(&manager);
    ASSERT_EQ(read.Read(root), 1);
    EXPECT_EQ(read.GetOption(), kExteriorTicked);
    EXPECT_EQ(read.GetInternal(), 2);
    EXPECT_FLOAT_EQ(read.GetSweepAngle(1), -40);
    // No calculation runs on the object read, so both the contact points and the ticks come from
    // the archive.
    EXPECT_EQ(Drawn(read), (std::set<int>{2, 3}));
    // The arcs' child is read even without the circles' child, and each is needed.
    root->RemoveChild(root->GetChild("Option Object TangentLine 2Circles"));
    CGEOptionObjectTangentLine2Arcs partial(&manager);
    // A failed read is not undone: the angles found in the arcs' child are already in the object
    // when the answer is 0.
    EXPECT_EQ(partial.Read(root), 0);
    EXPECT_FLOAT_EQ(partial.GetStartAngle(0), 10);
    root->RemoveChild(root->GetChild("Option Object TangentLine 2Arcs"));
    EXPECT_EQ(partial.Read(root), 0);

    auto* mixed = Create<CGEOptionObjectTangentLineCircleArc>(GEID_OPTION_TANGENT_LINE_CIRCLE_ARC);
    // A single arc uses the first arc's ids, 0x100 for the start and 0x10000 for the sweep, and
    // its getters take no index.
    SetFloat(*mixed, 0x100, 15, 1);
    SetFloat(*mixed, 0x10000, 45, 1);
    ASSERT_EQ(Dialog(*mixed, {0, 0}, 2, {10, 0}, 3), 1);
    EXPECT_FLOAT_EQ(mixed->GetStartAngle(), 15);
    EXPECT_FLOAT_EQ(mixed->GetSweepAngle(), 45);
    EXPECT_EQ(mixed->GetInputPathCount(), 3);
    mixed->PrepareDrawPath();
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(PathPoints(mixed->GetInputPath(i)), 0) << i;
}

TEST_F(Tangent, ACloneKeepsTheCountsAndDrawsTheSameLines)
{
    auto* option = Create<CGEOptionObjectTangentLine2Circles>(GEID_OPTION_TANGENT_LINE_2CIRCLES);
    ASSERT_EQ(Dialog(*option, {0, 0}, 1, {2, 0}, 1, kInternalTicked), 1);
    // The view is fitted before cloning and the copy is never fitted itself, so the equal bounds
    // below depend on the copy drawing at the same scale.
    ASSERT_GT(FitView(*option), 0.0f);
    std::unique_ptr<CLQGraphicObjectBase> clone(option->GetClone());
    auto* copy = dynamic_cast<CGEOptionObjectTangentLine2Circles*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetInternal(), 1);
    EXPECT_EQ(copy->GetExterior(), 2);
    EXPECT_EQ(copy->GetOption(), kInternalTicked);
    // Drawn also prepares the copy's paths, which has to happen before their bounds are read.
    EXPECT_EQ(Drawn(*copy), (std::set<int>{0}));
    const Gdiplus::RectF a = Bounds(option->GetResultPath(0)), b = Bounds(copy->GetResultPath(0));
    EXPECT_FLOAT_EQ(a.X, b.X);
    EXPECT_FLOAT_EQ(a.Height, b.Height);
}

TEST_F(Tangent, TheLinesAreDrawnOverTheInputCircles)
{
    auto* option = Create<CGEOptionObjectTangentLine2Circles>(GEID_OPTION_TANGENT_LINE_2CIRCLES);
    ASSERT_EQ(Dialog(*option, {15, 20}, 8, {45, 20}, 8, kExteriorTicked), 1);
    option->PrepareDrawPath();
    MemoryDc dc(60, 40);
    Render(*option, dc);
    // Radius 8 about y = 20 puts the exterior lines at y = 12 and y = 28. The first sample is both
    // on the line and on the circle's top, so red there means the line is drawn later.
    EXPECT_EQ(dc.At(15, 12), 0xFF0000u); // the exterior line touches the first circle on top of it
    EXPECT_EQ(dc.At(30, 28), 0xFF0000u);
    EXPECT_EQ(dc.At(7, 20), 0x404040u); // the circle itself
    // The internal lines would cross here, midway between the centres, but they are not ticked.
    EXPECT_EQ(dc.At(30, 20), 0x000000u);
}

TEST_F(Tangent, ArcsAreDrawnOverTheirFaintCircles)
{
    auto* arcs = Create<CGEOptionObjectTangentLine2Arcs>(GEID_OPTION_TANGENT_LINE_2ARCS);
    // Each arc over the upper half of the canvas (from 180 over 180 degrees, Y down).
    for (const unsigned long id : {0x100ul, 0x1000ul, 0x10000ul, 0x100000ul})
        SetFloat(*arcs, id, 180, 1);
    // No kind is ticked, because an exterior line at y = 12 would cover the tops of the arcs
    // sampled below.
    ASSERT_EQ(Dialog(*arcs, {15, 20}, 8, {45, 20}, 8, 0), 1);
    arcs->PrepareDrawPath();
    MemoryDc dc(60, 40);
    Render(*arcs, dc);
    for (const int x : {15, 45}) {
        EXPECT_EQ(dc.At(x, 12), 0x404040u) << x; // on the arc
        // The lower half lies outside the sweep, so only the full circle's pen reaches it, giving
        // a shade that is neither the background nor the arc's.
        const DWORD faint = dc.At(x, 28);        // on the rest of the circle
        EXPECT_NE(faint, 0x000000u) << x;
        EXPECT_NE(faint, 0x404040u) << x;
    }
}
