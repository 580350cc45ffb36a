/*
 * Runs the single align kinds directly on a selection, without the align manager's create step,
 * and checks the datum they compute by sending device points through it. Process is the centre of
 * it: it takes the selected measures, sets the datum and the preview axes, and returns 1 or 0. The
 * other tests look at what surrounds that result: the selection queries, the preview clipped to
 * the view, the archive and clone round trips, and the keyed-in kind, which asks a dialog for its
 * values. Tests that run several cases clear the measures between them, since every selected
 * measure counts.
 */
#include <gaugeengine/CGEAlignObject.h>

#include "AlignTestMeasures.h"

#include <gaugeengine/CGEAlignObjectManager.h>
#include <gaugeengine/CGEAlignObjectXYOrigin.h>

#include <gaugeengine/CGEAlignInputKeyData.h>
#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEEngineDialogs.h>
#include <gaugeengine/CGEMeasurePtrArray.h>

#include <lqdata/CLQArchiveManager.h>

#include <mfcwnd/MessageBox.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Pairs a point in device coordinates with the X and Y it must read in the new system.
struct Mapping
{
    LQPoint3D device;
    LQPointD system;
};

using AlignPtr = std::unique_ptr<CGEAlignBase>;

// The caller owns the result, which is null when the kind is not an align kind.
AlignPtr makeAlign(const GUID& kind)
{
    return AlignPtr(GetGEAlignObjectManager().CreateAlign(CLQGUID(kind)));
}

void selection(CGEMeasurePtrArray& measures) { GetGEMeasureObjectManager().GetSelectedMeasures(measures); }

void expectMaps(const CGEAlignBase& align, const std::vector<Mapping>& mappings)
{
    for (const Mapping& m : mappings) {
        // TransformPoint changes its argument in place, so a copy goes in and the device point
        // stays whole for the failure text. Z is not compared here.
        LQPoint3D p = m.device;
        align.GetGeometryDatum().TransformPoint(p);
        EXPECT_NEAR(p.X, m.system.X, 1e-9) << m.device.X << ", " << m.device.Y;
        EXPECT_NEAR(p.Y, m.system.Y, 1e-9) << m.device.X << ", " << m.device.Y;
    }
}

using AlignObjectTest = AlignView;

TEST_F(AlignObjectTest, EachKindMapsItsDefiningPoints)
{
    struct Case
    {
        const char* name;
        GUID kind;
        std::function<void(AlignObjectTest&)> select;
        std::vector<Mapping> mappings;
    };
    const LQPoint3D o(0, 0, 0);
    // The last three rows move or turn a single axis. Parallel to X through (3, 4) makes that
    // point read (3, 0), parallel to Y makes it read (0, 4); the rotation keeps the device origin
    // and turns the X axis by 45 degrees, so (5, 5) reads (sqrt(50), 0).
    const Case cases[] = {
        {"origin at a point",
         GEID_ALIGN_XY_ORIGIN,
         [](AlignObjectTest& t) { t.addPoint(3, 4); },
         {{LQPoint3D(3, 4, 0), {0, 0}}, {LQPoint3D(4, 4, 0), {1, 0}}}},
        {"origin mid-way on a rectangle's line",
         GEID_ALIGN_X_AXIS_XY_ORIGIN,
         [](AlignObjectTest& t) {
             // The origin is the midpoint (5, 5), from which the end (10, 10) is sqrt(25 + 25) =
             // sqrt(50) away along the new X axis.
             t.addLine(GEID_MEASURE_RECTANGLE, LQPoint3D(0, 0, 0), LQPoint3D(10, 10, 0));
         },
         {{LQPoint3D(5, 5, 0), {0, 0}}, {LQPoint3D(10, 10, 0), LQPointD(std::sqrt(50.0), 0.0)}}},
        {"origin between an ellipse's foci",
         GEID_ALIGN_X_AXIS_XY_ORIGIN,
         [](AlignObjectTest& t) { t.addLine(GEID_MEASURE_ELLIPSE, LQPoint3D(-2, 1, 0), LQPoint3D(4, 1, 0)); },
         {{LQPoint3D(1, 1, 0), {0, 0}}, {LQPoint3D(4, 1, 0), {3, 0}}}},
        {"origin at a line's first point",
         GEID_ALIGN_X_AXIS_XY_ORIGIN,
         [](AlignObjectTest& t) { t.addLine(GEID_MEASURE_LINE, LQPoint3D(2, 0, 0), LQPoint3D(2, 5, 0)); },
         {{LQPoint3D(2, 0, 0), {0, 0}}, {LQPoint3D(2, 5, 0), {5, 0}}}},
        {"X axis through two centres",
         GEID_ALIGN_X_AXIS_XY_ORIGIN,
         [](AlignObjectTest& t) {
             // Selection order sets the direction: the first centre is the origin and the axis
             // points to the second, here straight down, so (1, -3) reads (4, 0).
             t.addCircle(1, 1);
             t.addCircle(1, -3);
         },
         {{LQPoint3D(1, 1, 0), {0, 0}}, {LQPoint3D(1, -3, 0), {4, 0}}}},
        {"Y axis along a line",
         GEID_ALIGN_Y_AXIS_XY_ORIGIN,
         [](AlignObjectTest& t) { t.addLine(GEID_MEASURE_LINE, LQPoint3D(1, 1, 0), LQPoint3D(4, 1, 0)); },
         {{LQPoint3D(1, 1, 0), {0, 0}}, {LQPoint3D(4, 1, 0), {0, 3}}}},
        {"X axis a line, origin the foot of a centre",
         GEID_ALIGN_X_AXIS_Y_AXIS,
         [](AlignObjectTest& t) {
             // The circle comes first in the selection and the line is still taken as the axis.
             // The foot of (3, 4) on it is (3, 0), and the centre itself ends up 4 along the
             // positive Y axis.
             t.addCircle(3, 4);
             t.addLine(GEID_MEASURE_LINE, LQPoint3D(0, 0, 0), LQPoint3D(10, 0, 0));
         },
         {{LQPoint3D(3, 0, 0), {0, 0}}, {LQPoint3D(3, 4, 0), {0, 4}}}},
        {"a circle's centre overwrites a rectangle's",
         GEID_ALIGN_X_AXIS_Y_AXIS,
         [](AlignObjectTest& t) {
             // The rectangle offers both a line and a centre. Its own centre would put the origin
             // at (5, 0) and make (10, 0) read 5; with the circle's centre the origin is (3, 0)
             // and the reading is 7.
             AlignTestMeasure* r = t.addLine(GEID_MEASURE_RECTANGLE, LQPoint3D(0, 0, 0), LQPoint3D(10, 0, 0));
             r->centre = LQPoint3D(5, 2, 0);
             t.addCircle(3, 4);
         },
         {{LQPoint3D(3, 0, 0), {0, 0}}, {LQPoint3D(10, 0, 0), {7, 0}}}},
        {"three points",
         GEID_ALIGN_X_AXIS_Y_AXIS,
         [](AlignObjectTest& t) {
             // The first two points span the X axis and the third is dropped on it, so the origin
             // is (7, 0).
             t.addPoint(0, 0);
             t.addPoint(10, 0);
             t.addPoint(7, 5);
         },
         {{LQPoint3D(7, 0, 0), {0, 0}}, {LQPoint3D(7, 5, 0), {0, 5}}}},
        {"X axis parallel",
         GEID_ALIGN_X_AXIS_PARALLEL,
         [](AlignObjectTest& t) { t.addPoint(3, 4); },
         {{LQPoint3D(3, 4, 0), {3, 0}}}},
        {"Y axis parallel",
         GEID_ALIGN_Y_AXIS_PARALLEL,
         [](AlignObjectTest& t) { t.addPoint(3, 4); },
         {{LQPoint3D(3, 4, 0), {0, 4}}}},
        {"X axis rotated towards a point",
         GEID_ALIGN_X_AXIS_ROTATE,
         [](AlignObjectTest& t) { t.addPoint(5, 5); },
         {{o, {0, 0}}, {LQPoint3D(5, 5, 0), LQPointD(std::sqrt(50.0), 0.0)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.select(*this);
        AlignPtr align = makeAlign(c.kind);
        ASSERT_TRUE(align);
        CGEMeasurePtrArray measures;
        selection(measures);
        EXPECT_EQ(align->Process(measures), 1);
        expectMaps(*align, c.mappings);
        GetGEMeasureObjectManager().UnSelectObjects();
        GetGEMeasureObjectManager().DeleteAllObjects();
        // Deleting the measures is not enough: add selects the whole list again, so ids of this
        // case would otherwise travel into the next one.
        selected.RemoveAll();
    }
}

TEST_F(AlignObjectTest, UnsuitableSelectionsFail)
{
    struct Case
    {
        const char* name;
        GUID kind;
        std::function<void(AlignObjectTest&)> select;
    };
    // A kind can fail for want of the right sort of point. In the last row the circle offers a
    // centre, which the Z origin does not accept in place of a point.
    const Case cases[] = {
        {"nothing selected", GEID_ALIGN_XY_ORIGIN, [](AlignObjectTest&) {}},
        {"a measure offering no point", GEID_ALIGN_XY_ORIGIN,
         [](AlignObjectTest& t) { t.add(GEID_MEASURE_LINE); }},
        {"two measures, one without point", GEID_ALIGN_X_AXIS_XY_ORIGIN,
         [](AlignObjectTest& t) {
             t.addCircle(1, 1);
             // A line measure that was given no geometry answers 0 to every construction call, so
             // it is selected and yet contributes nothing.
             t.add(GEID_MEASURE_LINE);
         }},
        {"coincident points", GEID_ALIGN_X_AXIS_XY_ORIGIN,
         [](AlignObjectTest& t) {
             // Both centres are the same point, which gives an origin but no direction for the
             // axis.
             t.addCircle(1, 1);
             t.addCircle(1, 1);
         }},
        {"no line for the X axis", GEID_ALIGN_X_AXIS_Y_AXIS,
         [](AlignObjectTest& t) {
             t.addCircle(1, 1);
             t.addCircle(2, 1);
         }},
        {"no third point", GEID_ALIGN_X_AXIS_Y_AXIS,
         [](AlignObjectTest& t) {
             // The axis is there, but the second measure has no point to drop on it, so the origin
             // stays undetermined.
             t.addLine(GEID_MEASURE_LINE, LQPoint3D(0, 0, 0), LQPoint3D(1, 0, 0));
             t.add(GEID_MEASURE_LINE);
         }},
        {"Z origin from a centre", GEID_ALIGN_Z_ORIGIN, [](AlignObjectTest& t) { t.addCircle(1, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.select(*this);
        AlignPtr align = makeAlign(c.kind);
        CGEMeasurePtrArray measures;
        selection(measures);
        EXPECT_EQ(align->Process(measures), 0);
        GetGEMeasureObjectManager().UnSelectObjects();
        GetGEMeasureObjectManager().DeleteAllObjects();
        selected.RemoveAll();
    }
}

TEST_F(AlignObjectTest, QueriesFollowTheSelectionRules)
{
    addPoint(1, 2);
    addPoint(3, 4);
    CGEMeasurePtrArray measures;
    selection(measures);
    // Two points do not suit an origin, but Process takes the first.
    EXPECT_EQ(CGEAlignObjectXYOrigin::QueryCanAlign(measures), 0);
    AlignPtr align = makeAlign(GEID_ALIGN_XY_ORIGIN);
    EXPECT_EQ(align->Process(measures), 1);
    expectMaps(*align, {{LQPoint3D(1, 2, 0), {0, 0}}});

    CGEAlignManager& systems = GetGEAlignManager();
    // These queries read the selection from the measure view. Two points suit an axis with its
    // origin, are refused for the Z origin, and are one short for the pair of axes, which accepts
    // them once the circle joins.
    EXPECT_EQ(systems.QueryCanAlign(CLQGUID(GEID_ALIGN_X_AXIS_XY_ORIGIN)), 1);
    EXPECT_EQ(systems.QueryCanAlign(CLQGUID(GEID_ALIGN_Z_ORIGIN)), 0);
    EXPECT_EQ(systems.QueryCanAlign(CLQGUID(GEID_ALIGN_KEY)), 1);
    EXPECT_EQ(systems.QueryCanAlign(CLQGUID(GEID_MEASURE_LINE)), 0);
    EXPECT_EQ(systems.QueryCanAlign(CLQGUID(GEID_ALIGN_X_AXIS_Y_AXIS)), 0);
    addCircle(5, 5);
    EXPECT_EQ(systems.QueryCanAlign(CLQGUID(GEID_ALIGN_X_AXIS_Y_AXIS)), 1);
}

TEST_F(AlignObjectTest, ZOriginIgnoresTheActiveSystem)
{
    CGEAlignManager& systems = GetGEAlignManager();
    systems.Initialize();
    CGEAlignBase* shifted = GetGEAlignObjectManager().CreateAlign(CLQGUID(GEID_ALIGN_XY_ORIGIN));
    // An active system shifted by (50, 50) would show up in X or Y if the Z origin were built on
    // it. The result must keep 3 and 4 and change just Z, from 7 to 0.
    shifted->GetGeometryDatum().SetOrigin(LQPointD(50, 50));
    systems.AddAlign(shifted);
    systems.SetActiveAlign(shifted);
    addPoint(3, 4, 7);
    EXPECT_EQ(systems.QueryCanAlign(CLQGUID(GEID_ALIGN_Z_ORIGIN)), 1);
    AlignPtr align = makeAlign(GEID_ALIGN_Z_ORIGIN);
    CGEMeasurePtrArray measures;
    selection(measures);
    ASSERT_EQ(align->Process(measures), 1);
    LQPoint3D p(3, 4, 7);
    align->GetGeometryDatum().TransformPoint(p);
    EXPECT_NEAR(p.X, 3, 1e-12);
    EXPECT_NEAR(p.Y, 4, 1e-12);
    EXPECT_NEAR(p.Z, 0, 1e-12);
    // Keyed-in and Z-origin systems show no axes.
    EXPECT_EQ(align->GetGraphicObject()->GetPointCount(), 0);
}

TEST_F(AlignObjectTest, PreviewRunsFromBorderToBorder)
{
    // On the canvas this is (1000 + 200, 150 - 20) = (1200, 130), far right of the 400 pixels. The
    // horizontal axis still spans 0 to 400 at height 130, and the vertical one spans 0 to 300 at
    // 1200.
    addPoint(1000, 20);
    AlignPtr origin = makeAlign(GEID_ALIGN_XY_ORIGIN);
    CGEMeasurePtrArray measures;
    selection(measures);
    ASSERT_EQ(origin->Process(measures), 1);
    // The point lies outside the view; the one-point kinds draw all the same.
    const LQPointF expected[] = {{0, 130}, {400, 130}, {1200, 0}, {1200, 300}};
    CLQGraphicObjectBase* shape = origin->GetGraphicObject();
    ASSERT_EQ(shape->GetPointCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shape->GetPoint(i), expected[i]) << i;
    // The rectangle covers the whole view and one axis runs through it, yet the preview is not to
    // be picked by the mouse.
    EXPECT_EQ(shape->HitTest(LQRectF(0, 0, 400, 300)), 0);
}

TEST_F(AlignObjectTest, PerpendicularRunsThroughTheNewOrigin)
{
    addLine(GEID_MEASURE_LINE, LQPoint3D(0, 0, 0), LQPoint3D(100, 0, 0));
    addCircle(30, 40);
    AlignPtr align = makeAlign(GEID_ALIGN_X_AXIS_Y_AXIS);
    CGEMeasurePtrArray measures;
    selection(measures);
    ASSERT_EQ(align->Process(measures), 1);
    CLQGraphicObjectBase* shape = align->GetGraphicObject();
    ASSERT_EQ(shape->GetPointCount(), 4);
    // Points 0 and 1 are the X axis, at canvas height 150. Points 2 and 3 are the perpendicular
    // through the foot (30, 0), which is 230 on the canvas, and they span the full height of 300
    // in either order.
    EXPECT_NEAR(shape->GetPoint(0).Y, 150, 1e-3);
    EXPECT_NEAR(shape->GetPoint(1).Y, 150, 1e-3);
    EXPECT_NEAR(shape->GetPoint(2).X, 230, 1e-3);
    EXPECT_NEAR(shape->GetPoint(3).X, 230, 1e-3);
    EXPECT_NEAR(std::fabs(shape->GetPoint(2).Y - shape->GetPoint(3).Y), 300, 1e-3);
}

TEST_F(AlignObjectTest, UnclippablePreviewStaysEmptyAndTheDatumStands)
{
    // The X axis misses the view entirely.
    addLine(GEID_MEASURE_LINE, LQPoint3D(0, 1000, 0), LQPoint3D(10, 1000, 0));
    // Device height 1000 is canvas height 150 - 1000 = -850, above the view. Process still returns
    // 1, since an empty preview is not a failure.
    AlignPtr outside = makeAlign(GEID_ALIGN_X_AXIS_XY_ORIGIN);
    CGEMeasurePtrArray measures;
    selection(measures);
    EXPECT_EQ(outside->Process(measures), 1);
    EXPECT_EQ(outside->GetGraphicObject()->GetPointCount(), 0);
    expectMaps(*outside, {{LQPoint3D(0, 1000, 0), {0, 0}}});
    // Without a display window the view has no size to clip by.
    GetGEMeasureObjectManager().SetDisplayWnd(nullptr);
    AlignPtr blind = makeAlign(GEID_ALIGN_X_AXIS_XY_ORIGIN);
    EXPECT_EQ(blind->Process(measures), 1);
    EXPECT_EQ(blind->GetGraphicObject()->GetPointCount(), 0);
}

TEST_F(AlignObjectTest, ArchiveAndCloneKeepTheSystem)
{
    addLine(GEID_MEASURE_LINE, LQPoint3D(1, 1, 0), LQPoint3D(4, 5, 0));
    AlignPtr written = makeAlign(GEID_ALIGN_Y_AXIS_XY_ORIGIN);
    CGEMeasurePtrArray measures;
    selection(measures);
    ASSERT_EQ(written->Process(measures), 1);
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("0");
    ASSERT_EQ(written->Write(e), 1);
    // The datum goes into a child element named after the kind, which is how a reader of another
    // kind notices below that the element is not its own.
    ASSERT_NE(e->GetChild("Align YAxis XY Origin"), nullptr);
    AlignPtr read = makeAlign(GEID_ALIGN_Y_AXIS_XY_ORIGIN);
    ASSERT_EQ(read->Read(e), 1);
    EXPECT_TRUE(*read == *written);
    EXPECT_EQ(read->GetID(), written->GetID());
    EXPECT_EQ(read->GetGraphicObject()->GetPointCount(), 0);
    // Another kind's child is missing: the shape data stays read, the result is 0.
    AlignPtr other = makeAlign(GEID_ALIGN_XY_ORIGIN);
    EXPECT_EQ(other->Read(e), 0);

    std::unique_ptr<CLQGraphicObjectBase> clone(written->GetClone());
    // The clone comes back as a graphic object, and the manager finds the align system belonging
    // to it. Here clone is the owner, so the pointer found must not be used after it.
    CGEAlignBase* cloned = GetGEAlignObjectManager().GetAlign(clone.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_TRUE(*cloned == *written);
    EXPECT_EQ(cloned->GetID(), written->GetID());
}

TEST_F(AlignObjectTest, ManagerMakesOnlyAlignKinds)
{
    CGEAlignObjectManager& objects = GetGEAlignObjectManager();
    EXPECT_EQ(objects.CreateObject(CLQGUID(GEID_MEASURE_LINE)), nullptr);
    EXPECT_EQ(objects.CreateAlign(CLQGUID(GEID_MEASURE_LINE)), nullptr);
    // A measure is a graphic object too, so the lookup has to tell the two families apart and
    // answer null.
    AlignTestMeasure measure(GEID_MEASURE_POINT);
    EXPECT_EQ(objects.GetAlign(&measure), nullptr);
    AlignPtr a = makeAlign(GEID_ALIGN_KEY);
    AlignPtr b = makeAlign(GEID_ALIGN_KEY);
    EXPECT_FALSE(a->GetID() == b->GetID());
}

// Takes the place of the engine's dialogs for as long as it lives, so the keyed-in kind gets its
// values and its answer from the two fields without a window. The destructor withdraws it, because
// the engine holds a bare pointer.
class KeyDialogs : public CGEEngineDialogs
{
public:
    KeyDialogs() { GESetEngineDialogs(this); }
    ~KeyDialogs() override { GESetEngineDialogs(nullptr); }
    INT_PTR RunAlignInputKey(CGEAlignInputKeyData& values) override
    {
        values = entered;
        return answer;
    }
    CGEAlignInputKeyData entered;
    INT_PTR answer = IDOK;
};

// The keyed X angle is read in the engine's angle direction: a line measured at that angle afterwards
// reads 0 and runs along the new X axis. (Counterclockwise once negated the angle, which turned the axis
// to -30 for 30 so that the line read 60.)
TEST_F(AlignObjectTest, KeyedInFollowsTheAngleDirectionAndTheOffset)
{
    KeyDialogs dialogs;
    // The direction is global configuration; it is put back after the loop so that other tests see
    // the one they expect.
    const GEAngleDirection previous = CGEConfig::AngleProperty.GetAngleDirection();
    const double c = 10 * std::cos(30.0 * M_PI / 180.0), s = 10 * std::sin(30.0 * M_PI / 180.0);
    struct Case
    {
        GEAngleDirection direction;
        double keyed;          // as the dialog hands it over, in [0, 360)
        LQPoint3D origin, end; // the line measured afterwards, from the origin
    };
    // With c = 8.66 and s = 5, keyed 30 ends at (8.66, 5) counterclockwise and at (8.66, -5)
    // clockwise. Clockwise 330 is the same direction as counterclockwise 30, here from the origin
    // (2, 3), so a wrong sign and a lost origin both show.
    const Case cases[] = {
        {GEANGLE_DIRECTION_CCW, 30, LQPoint3D(0, 0, 0), LQPoint3D(c, s, 0.0)},
        {GEANGLE_DIRECTION_CCW, 330, LQPoint3D(0, 0, 0), LQPoint3D(c, -s, 0.0)},
        {GEANGLE_DIRECTION_CW, 30, LQPoint3D(0, 0, 0), LQPoint3D(c, -s, 0.0)},
        {GEANGLE_DIRECTION_CW, 330, LQPoint3D(2, 3, 0), LQPoint3D(2 + c, 3 + s, 0.0)},
    };
    CGEMeasurePtrArray none;
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "keyed " << k.keyed << " direction " << k.direction);
        CGEConfig::AngleProperty.SetAngleDirection(k.direction);
        dialogs.entered.m_origin = k.origin;
        dialogs.entered.m_xAngle = k.keyed;
        AlignPtr keyed = makeAlign(GEID_ALIGN_KEY);
        ASSERT_EQ(keyed->Process(none), 1);
        expectMaps(*keyed, {{k.origin, {0, 0}}, {k.end, {10, 0}}});

        CGEAlignManager& systems = GetGEAlignManager();
        systems.AddAlign(keyed.get());
        // From here the align manager alone holds the system; releasing the pointer keeps it from
        // being deleted a second time when keyed goes out of scope.
        systems.SetActiveAlign(keyed.release());
        CGEMeasureObjectManager& view = GetGEMeasureObjectManager();
        // A real line measure is needed, because the test measure just hands out points and the
        // angle has to be computed under the active system.
        auto* line = dynamic_cast<CGEMeasureBase*>(view.CreateObject(CLQGUID(GEID_MEASURE_LINE)));
        ASSERT_TRUE(line);
        view.AddObject(line->GetGraphicObject());
        line->AddDevicePoint(k.origin, -1);
        line->AddDevicePoint(k.end, -1);
        ASSERT_FALSE(line->IsCalcFailed());
        EXPECT_NEAR(line->GetResultAngle(), 0.0, 1e-9);
        systems.RemoveAll();
    }
    CGEConfig::AngleProperty.SetAngleDirection(previous);

    // With the offset the origin is the selected line's midpoint plus the offset.
    dialogs.entered.m_offsetUse = 1;
    dialogs.entered.m_offset = LQPoint3D(1, 2, 0);
    AlignPtr offsetWithout = makeAlign(GEID_ALIGN_KEY);
    // The offset is switched on but no line has been selected yet, so there is no midpoint to add
    // it to and Process fails.
    EXPECT_EQ(offsetWithout->Process(none), 0);
    AlignTestMeasure* line = addLine(GEID_MEASURE_LINE, LQPoint3D(0, 0, 0), LQPoint3D(10, 0, 0));
    line->segment = LQPoint3D(5, 0, 0);
    AlignPtr offset = makeAlign(GEID_ALIGN_KEY);
    // The list passed in is empty here as well: the midpoint (5, 0) comes from the line selected
    // in the measure view. Adding (1, 2) gives (6, 2), and the origin (2, 3) still keyed in from
    // the last case plays no part.
    ASSERT_EQ(offset->Process(none), 1);
    expectMaps(*offset, {{LQPoint3D(6, 2, 0), {0, 0}}});
    EXPECT_EQ(offset->GetGraphicObject()->GetPointCount(), 0);

    dialogs.answer = IDCANCEL;
    AlignPtr cancelled = makeAlign(GEID_ALIGN_KEY);
    EXPECT_EQ(cancelled->Process(none), 0);
}

} // namespace
