/*
 * Pins down the behaviour that shapes share through their base: points, bounds, control handles,
 * cursors, archiving, assignment, nesting, moving, timers and drawing. Figure stands in for a
 * concrete shape and records the calls the base makes to it, while XorCanvas draws a real line
 * into a memory bitmap for pixel checks. Some tests use free-standing objects and link them by
 * hand; others add them to a manager, which resolves nested IDs to objects and deletes them. The
 * selected control handle is static, so every object shares it and a search on one object replaces
 * the result of another.
 */
#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQGraphicObjectFillProperty.h>
#include <lqdisplay/CLQGraphicObjectLine.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQDisplayResources.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <testsupport/ArchiveRoundTrip.h>
#include <testsupport/MemoryDc.h>
#include <testsupport/TestApp.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>

#include <mfcwnd/Cursor.h>

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// A figure of its points that exposes the protected operations and counts what the base calls.
struct Figure : CLQGraphicObjectBase
{
    // Without a manager the figure stands alone: there is no window to take a scale from, and
    // nested IDs are not turned into objects.
    explicit Figure(CLQGraphicObjectManager* manager = nullptr) : CLQGraphicObjectBase(manager) {}
    using CLQGraphicObjectBase::GetControlHandle;
    using CLQGraphicObjectBase::GetRotateControlHandlePoint;
    using CLQGraphicObjectBase::GetSelectedControlHandle;
    using CLQGraphicObjectBase::KillTimer;
    using CLQGraphicObjectBase::SetTimer;

    // A hit anywhere in the bounds of the points, so the select-move cursor can be tested.
    int HitTest(LQRectF rect) override
    {
        // Asks for the bounds without nested objects, so a hit on a child does not count as a hit
        // on this figure.
        LQRectF bounds;
        if (!GetBoundRect(bounds, 0))
            return 0;
        // Rectangles that merely touch at an edge count as a hit, because the comparisons include
        // equality.
        return rect.X <= bounds.X + bounds.Width && bounds.X <= rect.X + rect.Width &&
               rect.Y <= bounds.Y + bounds.Height && bounds.Y <= rect.Y + rect.Height;
    }
    // Counts instead of building a path, so a test can see that a move reached this object.
    void PrepareDrawPath() override { ++prepared; }
    int OnTimer(UINT id) override
    {
        timers.push_back(id);
        return 1;
    }
    // Returning 0 makes the base fall back on the points for bounds. With boundRect set, the path
    // spans x 10 to 30 and y 10 to 20, whatever the points are.
    int PrepareBoundPath(Gdiplus::GraphicsPath& path) override
    {
        if (!boundRect)
            return 0;
        path.AddRectangle(Gdiplus::RectF(10, 10, 20, 10));
        return 1;
    }
    void Finish(int handles)
    {
        SetFinished(1);
        SetControlHandleCount(handles);
    }

    int prepared = 0;
    bool boundRect = false;
    std::vector<UINT> timers;
};

// Returns a new figure that the caller must own: the tests hold it in a unique_ptr or pass it to a
// manager with AddObject, not both.
Figure* figureOf(std::initializer_list<LQPointF> points, CLQGraphicObjectManager* manager = nullptr)
{
    auto* f = new Figure(manager);
    for (const LQPointF& p : points)
        f->AddPoint_Manual(p);
    return f;
}

HCURSOR cursorOf(UINT id) { return LoadCursor(nullptr, id); }

TEST(CLQGraphicObjectBase, PointIndexesOutsideTheArrayAreAnsweredAndIgnored)
{
    Figure f;
    f.AddPoint_Manual(LQPointF(1, 2));
    f.AddPoint_Manual(LQPointF(3, 4));
    // With two points the valid indexes are 0 and 1, so -1 and 2 are the nearest misses on each
    // side. Reading gives (-1, -1), writing does nothing and deleting reports 0.
    for (const int index : {-1, 2}) {
        EXPECT_EQ(f.GetPoint(index), LQPointF(-1, -1)) << index;
        f.SetPoint(LQPointF(9, 9), index);
        EXPECT_EQ(f.DeletePoint(index), 0) << index;
    }
    EXPECT_EQ(f.GetPointCount(), 2);
    EXPECT_EQ(f.GetPoint(1), LQPointF(3, 4));
    EXPECT_EQ(f.DeletePoint(0), 1);
    // Deleting index 0 shifts the later points down, so the former second point is now first.
    EXPECT_EQ(f.GetPoint(0), LQPointF(3, 4));
}

TEST(CLQGraphicObjectBase, HandleSquaresAreHalfOpenAndOnlyFinishedObjectsHaveHandles)
{
    lqtest::TestApp();
    std::unique_ptr<Figure> f(figureOf({{100, 100}, {200, 100}}));
    struct Case
    {
        LQPointF cursor;
        int handle;
    };
    // The handle square reaches 4 units each way from its point. Around (100, 100) it takes in 96
    // and 103.9 but not 104 or 95.9, so the lower edge belongs to it and the upper edge does not.
    const Case cases[] = {{{96, 96}, 0},         {{103.9f, 103.9f}, 0}, {{104, 100}, -1}, {{100, 104}, -1},
                          {{95.9f, 100.0f}, -1}, {{201, 99}, 1},        {{150, 100}, -1}};
    f->Finish(2);
    for (const Case& c : cases) {
        EXPECT_EQ(f->GetControlHandle(c.cursor), c.handle) << c.cursor.X << "," << c.cursor.Y;
        // A miss also writes the shared selection, setting it to -1, so no earlier handle stays
        // selected.
        EXPECT_EQ(Figure::GetSelectedControlHandle(), c.handle);
    }
    // A count of -1 or 0 turns handles off even though the object is finished and still has its
    // points.
    for (const int count : {-1, 0}) {
        f->SetControlHandleCount(count);
        EXPECT_EQ(f->GetControlHandle(LQPointF(100, 100)), -1) << count;
    }
    f->SetControlHandleCount(2);
    f->SetFinished(0);
    EXPECT_EQ(f->GetControlHandle(LQPointF(100, 100)), -1);
}

TEST(CLQGraphicObjectBase, HandlesAreFoundInCanvasPixelsAndShareOneSelection)
{
    lqtest::TestApp();
    CLQDisplayWnd wnd;
    wnd.SetScale(2.0f);
    CLQGraphicObjectManager manager;
    manager.SetDisplayWnd(&wnd);
    // Declared after the manager and the window, the figures are destroyed before them, so the
    // manager they point to outlives them.
    std::unique_ptr<Figure> a(figureOf({{10, 10}, {20, 10}}, &manager));
    std::unique_ptr<Figure> b(figureOf({{50, 50}}, &manager));
    a->Finish(2);
    b->Finish(1);
    EXPECT_EQ(a->GetControlHandle(LQPointF(10, 10)), -1); // image pixels miss at zoom 2
    // At zoom 2 the point (20, 10) lies at (40, 20) on the canvas, so (41, 19) is within its
    // square. Handle 0 covers 16 to 24 in both directions, which is why (10, 10) misses it.
    EXPECT_EQ(a->GetControlHandle(LQPointF(41, 19)), 1);
    EXPECT_EQ(Figure::GetSelectedControlHandle(), 1);
    // Looking on another object starts over: nothing there, so no handle is chosen.
    EXPECT_EQ(b->GetControlHandle(LQPointF(0, 0)), -1);
    EXPECT_EQ(Figure::GetSelectedControlHandle(), -1);
    EXPECT_EQ(a->GetControlHandle(LQPointF(20, 20)), 0);
    // The search just before selected handle 0 of a; finishing b clears that selection too, since
    // it is shared.
    b->SetFinished(1);
    EXPECT_EQ(Figure::GetSelectedControlHandle(), -1);
}

TEST(CLQGraphicObjectBase, PointBoundsGrowByHalfTheExtraLineWeight)
{
    struct Case
    {
        float weight;
        float grow;
    };
    // The growth per side is (weight - 1) / 2 and does not go below zero. Weight 3 widens the box
    // from x 10..30 to 9..31, while 0.5 leaves it alone instead of shrinking it.
    for (const Case c : {Case{0.5f, 0.0f}, Case{1.0f, 0.0f}, Case{3.0f, 1.0f}, Case{5.0f, 2.0f}}) {
        std::unique_ptr<Figure> f(figureOf({{10, 20}, {30, 5}}));
        CLQGraphicObjectBaseProperty property;
        property.SetLineWeight(c.weight);
        f->SetObjectProperty(&property);
        LQRectF r;
        ASSERT_EQ(f->GetBoundRect(r, 0), 1);
        EXPECT_FLOAT_EQ(r.X, 10 - c.grow) << c.weight;
        EXPECT_FLOAT_EQ(r.Y, 5 - c.grow);
        EXPECT_FLOAT_EQ(r.Width, 20 + 2 * c.grow);
        EXPECT_FLOAT_EQ(r.Height, 15 + 2 * c.grow);
    }
    Figure empty;
    LQRectF r;
    // With no points and no bound path there is nothing to measure, so the answer is 0.
    EXPECT_EQ(empty.GetBoundRect(r, 0), 0);
}

TEST(CLQGraphicObjectBase, BoundsUniteNestedObjectsOnlyWhenAsked)
{
    std::unique_ptr<Figure> parent(figureOf({{0, 0}, {10, 10}}));
    // A single point gives a box of no size at (50, 60), yet it must still stretch the union.
    std::unique_ptr<Figure> child(figureOf({{50, 60}}));
    Figure empty;
    parent->GetNestedObjects().Add(child.get());
    // A nested object without bounds adds nothing; it must neither fail the union nor pull it
    // towards some default rectangle.
    parent->GetNestedObjects().Add(&empty);
    LQRectF r;
    ASSERT_EQ(parent->GetBoundRect(r, 0), 1);
    EXPECT_EQ(r, LQRectF(0, 0, 10, 10));
    ASSERT_EQ(parent->GetBoundRect(r, 1), 1);
    EXPECT_EQ(r, LQRectF(0, 0, 50, 60));
    // A bound path takes the place of the points.
    parent->boundRect = true;
    ASSERT_EQ(parent->GetBoundRect(r, 0), 1);
    EXPECT_EQ(r, LQRectF(10, 10, 20, 10));
}

TEST(CLQGraphicObjectBase, RegionComesFromTheBoundPath)
{
    Figure f;
    EXPECT_EQ(f.GetRegion(), nullptr);
    f.boundRect = true;
    // The caller owns the returned region, so it is held in a unique_ptr. When there is no bound
    // path the result is null, even for an object with points.
    std::unique_ptr<CRgn> region(f.GetRegion());
    ASSERT_NE(region, nullptr);
    EXPECT_TRUE(region->PtInRegion(15, 15));
    EXPECT_FALSE(region->PtInRegion(35, 15));
    EXPECT_FALSE(region->PtInRegion(15, 25));
}

TEST(CLQGraphicObjectBase, SizeCursorSectorsChangeEvery45DegreesFromMinus22Point5)
{
    lqtest::TestApp();
    Figure f;
    struct Case
    {
        float degrees; // y down, as the screen
        UINT cursor;
    };
    // Each cursor covers 45 degrees centred on its direction, so the changes fall at 22.5, 67.5,
    // 112.5 and so on. Opposite directions share a cursor: 225 degrees gives the same one as 45.
    // The samples sit 0.1 degree to either side of a limit.
    const Case cases[] = {{0, IDC_LQ_SIZE_WE},        {22.4f, IDC_LQ_SIZE_WE}, {22.6f, IDC_LQ_SIZE_NWSE},
                          {67.4f, IDC_LQ_SIZE_NWSE},  {67.6f, IDC_LQ_SIZE_NS}, {112.4f, IDC_LQ_SIZE_NS},
                          {112.6f, IDC_LQ_SIZE_NESW}, {180, IDC_LQ_SIZE_WE},   {225, IDC_LQ_SIZE_NWSE},
                          {270, IDC_LQ_SIZE_NS},      {315, IDC_LQ_SIZE_NESW}, {350, IDC_LQ_SIZE_WE}};
    for (const Case& c : cases) {
        const double r = c.degrees * M_PI / 180.0;
        const LQPointF b(static_cast<float>(100 * std::cos(r)), static_cast<float>(100 * std::sin(r)));
        // Clearing the cursor first makes sure the one found afterwards was set by this call and
        // not by the previous case.
        SetCursor(nullptr);
        EXPECT_EQ(f.SetSizeCursor(LQPointF(0, 0), b), 1) << c.degrees;
        EXPECT_EQ(GetCursor(), cursorOf(c.cursor)) << c.degrees;
    }
    EXPECT_EQ(f.SetSizeCursor(LQPointF(0, 0), LQPointF(10, 0)), 1);
    EXPECT_EQ(GetCursor(), cursorOf(IDC_LQ_SIZE_WE));
    SetCursor(nullptr);
    // Two equal points have no direction, so the call returns 0 and leaves the cursor as it was.
    EXPECT_EQ(f.SetSizeCursor(LQPointF(5, 5), LQPointF(5, 5)), 0);
    EXPECT_EQ(GetCursor(), nullptr);
}

TEST(CLQGraphicObjectBase, CursorsAreTheLibrarysOwnAndReachTheDisplayWindow)
{
    lqtest::TestApp();
    CLQDisplayWnd wnd;
    // The window has to exist before its cursor can be compared, so it is really created here.
    ASSERT_EQ(wnd.Create(CWnd::GetDesktopWindow()), 1);
    CLQGraphicObjectManager manager;
    manager.SetDisplayWnd(&wnd);
    std::unique_ptr<Figure> f(figureOf({{10, 10}, {20, 20}}, &manager));
    struct Case
    {
        int (Figure::*set)();
        UINT cursor;
    };
    const Case cases[] = {{&Figure::SetSelectRotateCursor, IDC_LQ_SELECT_ROTATE},
                          {&Figure::SetMovingCursor, IDC_LQ_MOVING},
                          {&Figure::SetRotatingCursor, IDC_LQ_ROTATING},
                          {&Figure::SetSizeCursorNS, IDC_LQ_SIZE_NS},
                          {&Figure::SetSizeCursorWE, IDC_LQ_SIZE_WE},
                          {&Figure::SetSizeCursorNESW, IDC_LQ_SIZE_NESW},
                          {&Figure::SetSizeCursorNWSE, IDC_LQ_SIZE_NWSE}};
    for (const Case& c : cases) {
        // The library draws its cursors on first use.
        EXPECT_EQ((f.get()->*c.set)(), 1);
        // The lookup must follow the setter: until the setter has run, the cursor may not have
        // been drawn yet.
        ASSERT_NE(cursorOf(c.cursor), nullptr) << c.cursor;
        EXPECT_EQ(GetCursor(), cursorOf(c.cursor)) << c.cursor;
        // Equal cache keys mean that both cursors share the same pixmap, so the window shows the
        // library's cursor itself rather than one that looks similar.
        EXPECT_EQ(wnd.cursor().pixmap().cacheKey(), CursorFromHandle(cursorOf(c.cursor)).pixmap().cacheKey());
    }
    // Select-move needs a hit within 5 pixels; a miss leaves the cursor.
    SetCursor(nullptr);
    // The points span 10 to 20. A reach of 5 around (40, 40) starts at 35 and misses; around (24,
    // 24) it starts at 19 and overlaps.
    EXPECT_EQ(f->SetSelectMoveCursor(LQPointF(40, 40)), 0);
    EXPECT_EQ(GetCursor(), nullptr);
    EXPECT_EQ(f->SetSelectMoveCursor(LQPointF(24, 24)), 1);
    EXPECT_EQ(GetCursor(), cursorOf(IDC_LQ_SELECT_MOVE));
}

TEST(CLQGraphicObjectBase, RotationHandleLies20UnitsOffTheFirstEdgeMiddle)
{
    Figure f;
    // The first edge runs from (0, 0) to (10, 0) and the body lies below it, as y points down. The
    // handle therefore goes 20 up, away from the body, to (5, -20).
    LQPointF square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    LQPointF handle, centre;
    ASSERT_EQ(f.GetRotateControlHandlePoint(square, handle, &centre), 1);
    EXPECT_EQ(centre, LQPointF(5, 0));
    EXPECT_EQ(handle, LQPointF(5, -20));
    // Turns a 40 by 20 rectangle about the origin, through angles in all four quadrants, to catch
    // sign errors in the direction of the handle.
    for (const float degrees : {0.0f, 30.0f, 90.0f, 135.0f, 200.0f, 271.0f, 330.0f}) {
        LQPointF quad[4] = {{0, 0}, {40, 0}, {40, 20}, {0, 20}};
        const double r = degrees * M_PI / 180.0;
        for (LQPointF& p : quad)
            p = LQPointF(static_cast<float>(p.X * std::cos(r) - p.Y * std::sin(r)),
                         static_cast<float>(p.X * std::sin(r) + p.Y * std::cos(r)));
        ASSERT_EQ(f.GetRotateControlHandlePoint(quad, handle, nullptr), 1) << degrees;
        const LQPointF m((quad[0].X + quad[1].X) / 2, (quad[0].Y + quad[1].Y) / 2);
        const float dx = handle.X - m.X, dy = handle.Y - m.Y;
        EXPECT_NEAR(std::hypot(dx, dy), 20.0f, 1e-3f) << degrees;
        // A dot product of zero shows that the offset is perpendicular to the first edge; with the
        // length check above, only the side it lies on is left open.
        EXPECT_NEAR(dx * (quad[1].X - quad[0].X) + dy * (quad[1].Y - quad[0].Y), 0.0f, 1e-2f) << degrees;
    }
    // The first two corners coincide, so the edge has no direction to be perpendicular to and the
    // call reports 0.
    LQPointF flat[4] = {{3, 3}, {3, 3}, {5, 5}, {6, 6}};
    EXPECT_EQ(f.GetRotateControlHandlePoint(flat, handle, nullptr), 0);
    // A damaged overlay's corners give no usable angle; the handle is still placed without overflow.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    LQPointF damaged[4] = {{nan, 0.0f}, {10.0f, nan}, {10, 10}, {0, 10}};
    // The result is deliberately not checked; the call only has to return when the corners are not
    // numbers.
    f.GetRotateControlHandlePoint(damaged, handle, nullptr);
}

TEST(CLQGraphicObjectBase, ArchiveKeepsEveryKeyAndAMissingKeyKeepsTheField)
{
    std::unique_ptr<Figure> written(figureOf({{1.5f, 2.0f}, {3.0f, 4.25f}, {-7.0f, 8.0f}}));
    written->SetShape(LQGUID_GRAPHIC_POLYLINE);
    written->SetFinished(1);
    written->SetParentID(CLQGUID(1));
    written->SetNestedIndex(3);
    CLQGUIDArray nested;
    nested.Add(CLQGUID(1));
    nested.Add(CLQGUID(1));
    written->SetNestedIDs(nested);
    CLQGraphicObjectLineProperty property;
    property.SetLineWeight(4.0f);
    written->SetObjectProperty(&property);

    Figure read;
    CLQGraphicObjectLineProperty blank;
    // Reading fills a property that the object already has and does not create one, so the target
    // gets a blank record first.
    read.SetObjectProperty(&blank);
    lqtest::ArchiveRoundTrip(*written, read);
    EXPECT_EQ(read.GetShape(), written->GetShape());
    EXPECT_EQ(read.GetID(), written->GetID());
    EXPECT_EQ(read.GetPointArray(), written->GetPointArray());
    EXPECT_EQ(read.IsFinished(), 1);
    EXPECT_EQ(read.GetParentID(), written->GetParentID());
    EXPECT_EQ(read.GetNestedIndex(), 3);
    ASSERT_EQ(read.GetNestedIDs().GetCount(), 2);
    EXPECT_EQ(read.GetNestedIDs()[1], nested[1]);
    EXPECT_FLOAT_EQ(read.GetObjectProperty()->GetLineWeight(), 4.0f);

    // Missing keys and keys of the wrong kind leave the fields as they were.
    CLQArchiveElement damaged;
    // A number stored where the points belong, and text where the ID belongs: both must be passed
    // over, leaving the three points and the ID from the first read.
    damaged.AddAttribute(CLQDataCell(7), "Points");
    damaged.AddAttribute(CLQDataCell(CString("x")), "ID");
    const CLQGUID id = read.GetID();
    EXPECT_EQ(read.Read(&damaged), 1);
    EXPECT_EQ(read.GetID(), id);
    EXPECT_EQ(read.GetPointCount(), 3);
    EXPECT_EQ(read.GetNestedIDs().GetCount(), 2);
    EXPECT_EQ(read.GetShape(), written->GetShape());
    // A null element is reported as 0, whereas an element with damaged keys still counts as read
    // and gives 1.
    EXPECT_EQ(read.Read(nullptr), 0);
    // Without a property of its own an object passes over the stored one.
    CLQArchiveElement stored;
    ASSERT_EQ(written->Write(&stored), 1);
    Figure bare;
    EXPECT_EQ(bare.Read(&stored), 1);
    EXPECT_EQ(bare.GetObjectProperty(), nullptr);
    EXPECT_EQ(bare.GetPointCount(), 3);
}

TEST(CLQGraphicObjectBase, AssignmentCopiesTheObjectButKeepsKindAndHandleSettings)
{
    std::unique_ptr<Figure> source(figureOf({{1, 2}, {3, 4}}));
    source->SetShape(LQGUID_GRAPHIC_LINE);
    source->SetFinished(1);
    source->SetExternalDelete(1);
    source->SetParentID(CLQGUID(1));
    source->SetNestedIndex(2);
    CLQGraphicObjectFillProperty fill;
    fill.SetLineWeight(6.0f);
    source->SetObjectProperty(&fill);
    source->SetControlHandleCount(5);
    source->SetControlHandleStyle(LQCH_DIAMOND);

    Figure target;
    target.SetShape(LQGUID_GRAPHIC_POINT);
    target.SetControlHandleCount(1);
    target.SetControlHandleStyle(LQCH_SQUARE);
    // The cast picks the base's assignment. Plain assignment between two Figures would use the
    // implicit operator, which also copies prepared, boundRect and timers.
    static_cast<CLQGraphicObjectBase&>(target) = *source;
    EXPECT_EQ(target.GetShape(), CLQGUID(LQGUID_GRAPHIC_POINT));
    // The result is neither the target's earlier 1 nor the source's 5; the handle style below
    // likewise ends as neither of the two that were set.
    EXPECT_EQ(target.GetControlHandleCount(), -1); // the base Initialize's, not the source's
    EXPECT_EQ(target.GetControlHandleStyle(), LQCH_CIRCLE_FILLED);
    EXPECT_EQ(target.GetID(), source->GetID());
    EXPECT_EQ(target.GetPointArray(), source->GetPointArray());
    EXPECT_EQ(target.IsFinished(), 1);
    EXPECT_EQ(target.IsExternalDelete(), 1);
    EXPECT_EQ(target.GetParentID(), source->GetParentID());
    EXPECT_EQ(target.GetNestedIndex(), 2);
    ASSERT_NE(target.GetObjectProperty(), nullptr);
    // The target must have a property object of its own, with itself as owner. Sharing the
    // source's pointer would tie both objects to one record.
    EXPECT_NE(target.GetObjectProperty(), source->GetObjectProperty());
    EXPECT_EQ(target.GetObjectProperty()->GetOwner(), &target);
    EXPECT_FLOAT_EQ(target.GetObjectProperty()->GetLineWeight(), 6.0f);
}

TEST(CLQGraphicObjectBase, NestingRefusesItselfItsParentAndCycles)
{
    std::unique_ptr<Figure> a(figureOf({{0, 0}}));
    std::unique_ptr<Figure> b(figureOf({{10, 10}}));
    std::unique_ptr<Figure> c(figureOf({{20, 20}}));
    EXPECT_EQ(a->AddNestedID(a->GetID()), -1);
    b->SetParentID(a->GetID());
    EXPECT_EQ(b->AddNestedID(a->GetID()), -1);
    // AddNestedID returns the position of the new ID, here 0, or -1 when it refuses.
    EXPECT_EQ(a->AddNestedID(b->GetID()), 0);
    // With no manager to resolve the IDs, the object lists have to be filled by hand. CanNest
    // follows these lists, so the chain a, b, c exists only from here on.
    a->GetNestedObjects().Add(b.get());
    b->GetNestedObjects().Add(c.get());
    EXPECT_EQ(a->CanNest(b.get()), 1);
    EXPECT_EQ(c->CanNest(a.get()), 0); // a holds c through b
    EXPECT_EQ(c->CanNest(c.get()), 0);
    EXPECT_EQ(c->CanNest(nullptr), 0);
    // Holding c indirectly through b does not stop a from nesting it directly, because no cycle
    // arises.
    EXPECT_EQ(a->CanNest(c.get()), 1);

    // c is below a only through b. Removal looks at direct children, so it finds nothing and
    // returns 0.
    EXPECT_EQ(a->RemoveNestedID(c->GetID()), 0);
    a->AddNestedID(c->GetID());
    a->GetNestedObjects().Add(c.get());
    // Removal drops both the ID and the object and closes the gap: c moves from position 1 to 0,
    // and its nested index has to follow.
    EXPECT_EQ(a->RemoveNestedID(b->GetID()), 1);
    ASSERT_EQ(a->GetNestedObjects().GetCount(), 1);
    EXPECT_EQ(a->GetNestedObjects()[0], c.get());
    EXPECT_EQ(c->GetNestedIndex(), 0);
    EXPECT_EQ(a->GetNestedIDs().GetCount(), 1);
}

TEST(CLQGraphicObjectBase, NestingThroughTheManagerResolvesObjectsAndRefusesAncestors)
{
    lqtest::TestApp();
    CLQGraphicObjectManager manager;
    Figure* a = figureOf({{0, 0}}, &manager);
    Figure* b = figureOf({{10, 10}}, &manager);
    Figure* c = figureOf({{20, 20}}, &manager);
    // The objects must be in the manager before their IDs are nested, otherwise the IDs could not
    // be resolved to objects. From here the manager owns them, hence the raw pointers.
    for (Figure* f : {a, b, c})
        manager.AddObject(f);
    EXPECT_EQ(a->AddNestedID(b->GetID()), 0);
    // The parent ID is set separately from the nesting. Both links are needed here for c to
    // recognise a as its grandparent.
    b->SetParentID(a->GetID());
    EXPECT_EQ(b->AddNestedID(c->GetID()), 0);
    c->SetParentID(b->GetID());
    ASSERT_EQ(a->GetNestedObjects().GetCount(), 1);
    EXPECT_EQ(a->GetNestedObjects()[0], b);
    EXPECT_EQ(c->AddNestedID(a->GetID()), -1); // the grandparent
    EXPECT_EQ(c->AddNestedID(b->GetID()), -1);
    // An ID the manager does not hold is kept for later resolution.
    EXPECT_EQ(c->AddNestedID(CLQGUID(1)), 0);
    EXPECT_EQ(c->GetNestedObjects().GetCount(), 0);

    // Destroying the top object deletes its nested objects through the manager, depth first.
    manager.DeleteObject(a->GetID());
    // After this a, b and c all point to deleted objects and must not be used again.
    EXPECT_EQ(manager.GetObjectCount(1), 0);
    manager.RemoveAll();
}

TEST(CLQGraphicObjectBase, DeletingANestedObjectLeavesItsParentsLists)
{
    lqtest::TestApp();
    CLQGraphicObjectManager manager;
    Figure* parent = figureOf({{0, 0}}, &manager);
    Figure* child = figureOf({{10, 10}}, &manager);
    manager.AddObject(parent);
    manager.AddObject(child);
    parent->AddNestedID(child->GetID());
    child->SetParentID(parent->GetID());
    manager.DeleteObject(child->GetID());
    EXPECT_EQ(parent->GetNestedIDs().GetCount(), 0);
    EXPECT_EQ(parent->GetNestedObjects().GetCount(), 0);
    // Only the child goes; deletion runs downwards and leaves the parent in the manager.
    ASSERT_EQ(manager.GetObjectCount(1), 1);

    // A cycle made by hand: deleting one object does not delete the others under it.
    Figure* x = figureOf({{0, 0}}, &manager);
    Figure* y = figureOf({{1, 1}}, &manager);
    manager.AddObject(x);
    manager.AddObject(y);
    // The pointers are added directly, without AddNestedID, which would have refused the second
    // link as a cycle.
    x->GetNestedObjects().Add(y);
    y->GetNestedObjects().Add(x);
    manager.DeleteObject(x->GetID());
    EXPECT_EQ(manager.FindObject(y->GetID()), y);
    // y's list was filled by hand and may still name the deleted x, so it is emptied before the
    // manager deletes y.
    y->GetNestedObjects().RemoveAll();
    manager.RemoveAll();
}

TEST(CLQGraphicObjectBase, MovingCarriesNestedObjectsOnceEvenThroughADamagedCycle)
{
    lqtest::TestApp();
    std::unique_ptr<Figure> a(figureOf({{0, 0}}));
    std::unique_ptr<Figure> b(figureOf({{10, 10}}));
    std::unique_ptr<Figure> c(figureOf({{20, 20}}));
    a->GetNestedObjects().Add(b.get());
    b->GetNestedObjects().Add(c.get());
    a->MoveOffset(LQPointF(1, 2));
    EXPECT_EQ(b->GetPoint(0), LQPointF(11, 12));
    EXPECT_EQ(c->GetPoint(0), LQPointF(21, 22));
    // A nested object has to rebuild its path after being moved, or it would be drawn at its old
    // place.
    EXPECT_GE(c->prepared, 1);
    // A cycle that only a damaged file could leave behind.
    c->GetNestedObjects().Add(a.get());
    // Each object moves by exactly one step although the chain now leads back to a. A second visit
    // would put a at x = 3 instead of 2, and unbounded recursion would not return.
    a->MoveOffset(LQPointF(1, 0));
    EXPECT_EQ(a->GetPoint(0), LQPointF(2, 2));
    EXPECT_EQ(b->GetPoint(0), LQPointF(12, 12));
    EXPECT_EQ(c->GetPoint(0), LQPointF(22, 22));
    // Moving a handle and moving to a position must also come to an end on the cycle. Only the
    // final position of a is checked.
    a->MoveControlHandleOffset(0, LQPointF(1, 1));
    a->MoveTo(LQPointF(0, 0));
    EXPECT_EQ(a->GetPoint(0), LQPointF(0, 0));
}

TEST(CLQGraphicObjectBase, TimersReachOnTimerUntilKilled)
{
    lqtest::TestApp();
    Figure f;
    f.SetTimer(7, 5);
    QElapsedTimer clock;
    clock.start();
    // Timer calls arrive through the event loop, so waiting has to process events. The loop stops
    // after two calls, or after 5 seconds if none come.
    while (f.timers.size() < 2 && clock.elapsed() < 5000)
        QTest::qWait(5);
    ASSERT_GE(f.timers.size(), 2u);
    EXPECT_EQ(f.timers[0], 7u);
    f.KillTimer(7);
    // A call already queued when the timer was killed may still arrive, so the count is taken
    // after a short wait. The next 50 ms would hold about ten periods of a live timer.
    QTest::qWait(10);
    const std::size_t seen = f.timers.size();
    QTest::qWait(50);
    EXPECT_EQ(f.timers.size(), seen);
    f.RemoveAll(); // destroys the timer window
    // Killing a timer once its window is gone must still be harmless.
    f.KillTimer(7);
}

// A white 64 x 64 canvas with a line from (8, 32) to (56, 32) drawn by a line shape.
struct XorCanvas
{
    MemoryDc dc{64, 64};
    CLQGraphicObjectLine line;

    XorCanvas()
    {
        RECT all{0, 0, 64, 64};
        FillSolidRect(dc.dc, &all, RGB(255, 255, 255));
        line.AddPoint_Manual(LQPointF(8, 32));
        line.AddPoint_Manual(LQPointF(56, 32));
        line.SetFinished(1);
        CLQGraphicObjectLineProperty property;
        property.SetLineColor(Gdiplus::Color(0xFF00FF00u));
        property.SetLineXOR(1);
        // The property ends with this constructor while the line is drawn later, so the line has
        // to keep a copy of its own.
        line.SetObjectProperty(&property);
        line.PrepareDrawPath();
    }
    void Draw()
    {
        Gdiplus::Graphics g(dc.dc);
        // Smoothing is switched on deliberately: an inverted line must still cover whole pixels,
        // as blended edges would not be restored by a second pass.
        g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
        line.Draw(g, 1.0f);
    }
    // The copy detaches the image from the DC's bitmap; otherwise a snapshot would change with the
    // next Draw and comparing before with after would prove nothing.
    QImage Snapshot() const { return GdiDCImage(dc.dc).copy(); }
};

TEST(CLQGraphicObjectBase, XorLineInvertsWholePixelsAndASecondPassRestoresThem)
{
    lqtest::TestApp();
    XorCanvas canvas;
    const QImage before = canvas.Snapshot();
    canvas.Draw();
    EXPECT_EQ(canvas.dc.At(32, 32), 0x000000u); // white inverted, whatever the pen colour
    EXPECT_EQ(canvas.dc.At(32, 30), 0xFFFFFFu);
    canvas.Draw();
    const QImage after = canvas.Snapshot();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(after.pixel(x, y) & 0xFFFFFF, before.pixel(x, y) & 0xFFFFFF) << x << "," << y;
}

TEST(CLQGraphicObjectBase, AStoredFillFlagOnALineRecordDrawsTheLine)
{
    // The record's type flags are read from files; a plain record claiming to be a fill is drawn as a line.
    lqtest::TestApp();
    XorCanvas canvas;
    CLQGraphicObjectLineProperty property;
    property.SetLineColor(Gdiplus::Color(0xFF000000u));
    // Sets the fill bit on an object whose class is still the line property. Code that trusted the
    // flag and cast to a fill property would read members that are not there.
    property.SetPropertyType(static_cast<LQPropertyType>(property.GetPropertyType() | LQPT_FILL));
    canvas.line.SetObjectProperty(&property);
    canvas.Draw();
    EXPECT_EQ(canvas.dc.At(32, 32), 0x000000u);
}

TEST(CLQGraphicObjectBase, HandlesDrawInTheirStyleAndNotWithoutACount)
{
    lqtest::TestApp();
    struct Case
    {
        int style;
        DWORD centre; // the pixel under the handle point
        bool drawn;
    };
    // The grey canvas, 128 per channel, is 0x808080. Outlined styles leave it visible at the
    // centre and filled ones cover it with white. Style 7 is not a known one, so nothing may be
    // drawn.
    const Case cases[] = {{LQCH_CIRCLE, 0x808080, true},
                          {LQCH_CIRCLE_FILLED, 0xFFFFFF, true},
                          {LQCH_SQUARE, 0x808080, true},
                          {LQCH_SQUARE_FILLED, 0xFFFFFF, true},
                          {LQCH_DIAMOND, 0x808080, true},
                          {LQCH_DIAMOND_FILLED, 0xFFFFFF, true},
                          {7, 0x808080, false}};
    for (const Case& c : cases) {
        MemoryDc dc(40, 40);
        RECT all{0, 0, 40, 40};
        FillSolidRect(dc.dc, &all, RGB(128, 128, 128));
        std::unique_ptr<Figure> f(figureOf({{10, 10}}));
        f->Finish(1);
        f->SetControlHandleStyle(static_cast<LQControlHandle>(c.style));
        {
            Gdiplus::Graphics g(dc.dc);
            f->DrawControlHandle(g, 2.0f); // the handle lands on (20, 20)
        }
        EXPECT_EQ(dc.At(20, 20), c.centre) << c.style;
        bool changed = false;
        // Scans 10 pixels to each side of the handle centre at (20, 20), since an outline leaves
        // the centre pixel itself unchanged.
        for (int y = 10; y < 31; ++y)
            for (int x = 10; x < 31; ++x)
                changed = changed || dc.At(x, y) != 0x808080;
        EXPECT_EQ(changed, c.drawn) << c.style;
        EXPECT_EQ(dc.At(5, 5), 0x808080u);
    }
    MemoryDc dc(40, 40);
    RECT all{0, 0, 40, 40};
    FillSolidRect(dc.dc, &all, RGB(128, 128, 128));
    std::unique_ptr<Figure> none(figureOf({{10, 10}}));
    // Finished, but with a handle count of 0: the point alone must not produce a handle.
    none->Finish(0);
    {
        Gdiplus::Graphics g(dc.dc);
        none->DrawControlHandle(g, 1.0f);
    }
    EXPECT_EQ(dc.At(10, 10), 0x808080u);
}

} // namespace
