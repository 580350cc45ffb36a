/*
 * Exports finished measures to a DXF file and reads the file back to check what a CAD reader would
 * get. The fixture builds measures in a test view and writes them through the shared measure
 * manager to one path in a temporary folder. A Drawing then loads that path as a dime model and as
 * plain text. Unit, alignment and measures have to be set before write(), and a Drawing built
 * after it, because it is a snapshot of the file. The manager keeps its measures between writes,
 * so loops that expect a single block empty it for each case.
 */
#include <gaugeengine/GEMeasureDXF.h>

#include "../objects/MeasureTestView.h"

#include <gaugeengine/CGEMeasureObjectArc.h>
#include <gaugeengine/CGEMeasureObjectCircle.h>
#include <gaugeengine/CGEMeasureObjectEllipse.h>
#include <gaugeengine/CGEMeasureObjectLine.h>
#include <gaugeengine/CGEMeasureObjectPoint.h>
#include <gaugeengine/CGEMeasureObjectPolygon.h>
#include <gaugeengine/CGEMeasureObjectPolyline.h>
#include <gaugeengine/CGEMeasureObjectRectangle.h>
#include <gaugeengine/CGEMeasureObjectSlot.h>
#include <gaugeengine/GEKindIDs.h>

#include <testsupport/DXFGroups.h>
#include <testsupport/FileSizeLimit.h>
#include <testsupport/TempDir.h>

#include <dime/Input.h>
#include <dime/Model.h>
#include <dime/entities/Arc.h>
#include <dime/entities/Block.h>
#include <dime/entities/Circle.h>
#include <dime/entities/Ellipse.h>
#include <dime/entities/Insert.h>
#include <dime/entities/Line.h>
#include <dime/entities/Point.h>
#include <dime/entities/Polyline.h>
#include <dime/entities/Vertex.h>
#include <dime/sections/BlocksSection.h>
#include <dime/sections/EntitiesSection.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

constexpr double kPi = 3.141592653589793;

// A written drawing read back with dime, and its text.
struct Drawing
{
    // Owns the sections, blocks and entities behind the pointers below and behind what the
    // accessors hand out, so these are valid only while the Drawing lives.
    dimeModel model;
    // Stays null when the file could not be read or has no such section. BlockCount() then answers
    // -1, which a test can tell from the 0 of an empty section.
    dimeBlocksSection* blocks = nullptr;
    dimeEntitiesSection* entities = nullptr;
    std::vector<std::string> sections;
    std::string text;

    // The text is taken first and by itself, so it is filled even when dime rejects the file. In
    // that case the constructor returns early, with no section names and both pointers null.
    explicit Drawing(const std::string& path)
    {
        std::ifstream file(path);
        std::stringstream all;
        all << file.rdbuf();
        text = all.str();
        dimeInput in;
        if (!in.setFile(path.c_str()) || !model.read(&in))
            return;
        for (int i = 0; i < model.getNumSections(); ++i) {
            // The names are kept in file order, so a test can compare the sequence and not just
            // the presence of the sections.
            sections.push_back(model.getSection(i)->getSectionName());
            if (auto* b = dynamic_cast<dimeBlocksSection*>(model.getSection(i)))
                blocks = b;
            if (auto* e = dynamic_cast<dimeEntitiesSection*>(model.getSection(i)))
                entities = e;
        }
    }
    int BlockCount() const { return blocks ? blocks->getNumBlocks() : -1; }
    // Needs a blocks section and an index below BlockCount(), so callers check the count or Only()
    // first.
    dimeBlock* Block(int i) const { return blocks->getBlock(i); }
    // The only entity of the only block, as T; null otherwise.
    template <class T> T* Only() const
    {
        // A count of -1 is caught here too, so an unreadable file ends in null before Block(0) is
        // touched. The cast below adds another way to null: one entity, but of a different type.
        if (BlockCount() != 1 || Block(0)->getNumEntities() != 1)
            return nullptr;
        return dynamic_cast<T*>(Block(0)->getEntity(0));
    }
    // How often the line occurs in the text.
    int Count(const std::string& line) const
    {
        // Whole lines are compared, leading blanks included: "BLOCK" matches neither "BLOCKS" nor
        // "ENDBLK", and group code 66 has to be asked for as " 66".
        int n = 0;
        std::istringstream lines(text);
        for (std::string l; std::getline(lines, l);)
            n += l == line;
        return n;
    }
};

// Group code 5 carries the handle of an entity, a hexadecimal number as text. An entity without
// one gives an empty string, which fails the comparison in the test.
std::string handleOf(dimeEntity* entity)
{
    dimeParam value;
    return entity->getRecord(5, value) ? std::string(value.string_data) : std::string();
}

struct MeasureDXF : public MeasureTestView
{
    // Has to stand before path: members are initialised in the order of their declaration, and
    // path is made from dir.
    lqtest::TempDir dir;
    std::string path = dir.File("measures.dxf");

    // Uses the same path on each call, so a second write in a test replaces the first. Passes on
    // the answer of WriteDXF, 1 for a written file and 0 for a failure. The angle is in degrees
    // and turns the drawing counter-clockwise.
    int write(double degrees = 0.0)
    {
        return GetGEMeasureObjectManager().WriteDXF(CString(path.c_str()), degrees);
    }

    CGEMeasureObjectCircle* circle(double cx, double cy, double r)
    {
        auto* c = create<CGEMeasureObjectCircle>(GEID_MEASURE_CIRCLE);
        feed(*c, circlePoints(cx, cy, r, 8));
        return c;
    }
    // Collects the corners in multi mode and finishes as the program logic does.
    template <class Poly> Poly* poly(const GUID& kind, const std::vector<LQPoint3D>& corners)
    {
        auto* p = create<Poly>(kind);
        for (const LQPoint3D& corner : corners)
            p->AddDevicePoint(corner, -1);
        // The number of corners is open, so no count ends the measure; without this call it would
        // go on waiting for more.
        p->FinishMultiMode();
        return p;
    }
    // The slot with straight sides y = 0 and y = 10 from x = 0 to 20 and end arcs of radius 5, in units
    // of `scale` per millimetre.
    CGEMeasureObjectSlot* slot(double scale)
    {
        auto* s = create<CGEMeasureObjectSlot>(GEID_MEASURE_SLOT);
        // The third point lies on the right arc, 45 degrees below its centre (20, 5): d is about
        // 3.54, which gives (23.54, 1.46). Two points lie on the lower side, one on the upper
        // side, and (-5, 5) is the outermost point of the left arc.
        const double d = 5.0 * std::sqrt(0.5);
        for (const LQPoint3D& p : {LQPoint3D(3, 0, 0), LQPoint3D(16, 0, 0), LQPoint3D(20 + d, 5 - d, 0.0),
                                   LQPoint3D(9, 10, 0), LQPoint3D(-5, 5, 0)})
            s->AddDevicePoint(LQPoint3D(p.X * scale, p.Y * scale, 0.0), -1);
        return s;
    }
};

TEST_F(MeasureDXF, AViewWithoutFinishedMeasuresWritesTheLayerAndEmptySections)
{
    // A circle still waiting for its third point writes nothing.
    auto* waiting = create<CGEMeasureObjectCircle>(GEID_MEASURE_CIRCLE);
    waiting->AddDevicePoint(LQPoint3D(1, 0, 0), -1);
    // Having nothing to draw is no failure: the answer is 1 and the file is a complete drawing.
    ASSERT_EQ(write(), 1);
    Drawing drawing(path);
    EXPECT_EQ(drawing.sections, (std::vector<std::string>{"TABLES", "BLOCKS", "ENTITIES"}));
    EXPECT_EQ(drawing.BlockCount(), 0);
    ASSERT_NE(drawing.entities, nullptr);
    EXPECT_EQ(drawing.entities->getNumEntities(), 0);
    // As there are no blocks or entities, the single mention of the layer and of its line type
    // comes from the tables.
    EXPECT_EQ(drawing.Count("Layer1"), 1);
    EXPECT_EQ(drawing.Count("CONTINUOUS"), 1);
    EXPECT_TRUE(drawing.text.ends_with("EOF\n"));
}

// One export of the same circle, whose centre is (20000, 10000) um in machine coordinates.
struct CircleCase
{
    const char* name;
    double degrees;
    bool partSystem; // origin (20000, 0) um, X axis along +y
    double x, y;     // the centre in the drawing, mm
};

TEST_F(MeasureDXF, TheCircleIsInMillimetresInTheActiveSystemTurnedByTheAngle)
{
    // A turn by 90 degrees takes (x, y) to (-y, x), so (20, 10) mm becomes (-10, 20). Seen from
    // the part origin the centre is (0, 10) mm away, and as the part's X axis runs along +y, that
    // is 10 along X and 0 along Y.
    const CircleCase cases[] = {
        {"machine", 0.0, false, 20.0, 10.0},
        {"turned", 90.0, false, -10.0, 20.0},
        {"part system", 0.0, true, 10.0, 0.0},
    };
    // The measures now count in micrometres while the drawing stays in millimetres, so the writer
    // has to divide lengths by 1000.
    setOutputUnit(LQCU_UM);
    CGEMeasureObjectCircle* c = circle(20000, 10000, 5000);
    ASSERT_TRUE(c->IsFinished());
    for (const CircleCase& k : cases) {
        SCOPED_TRACE(k.name);
        // The alignment outlives a pass of the loop, so each case starts again from the machine
        // system.
        GetGEAlignManager().RemoveAll();
        if (k.partSystem)
            usePartSystem(LQPointD(20000, 0), 90.0);
        ASSERT_EQ(write(k.degrees), 1);
        Drawing drawing(path);
        auto* entity = drawing.Only<dimeCircle>();
        ASSERT_NE(entity, nullptr);
        EXPECT_STREQ(drawing.Block(0)->getName(), "Circle1");
        // Blocks and entities draw their numbers from one counter: the block Circle1 took 1, its
        // circle takes 2.
        EXPECT_EQ(handleOf(entity), "2");
        EXPECT_STREQ(entity->getLayerName(), "Layer1");
        EXPECT_EQ(entity->getColorNumber(), 7);
        EXPECT_NEAR(entity->getCenter().x, k.x, 1e-4);
        EXPECT_NEAR(entity->getCenter().y, k.y, 1e-4);
        EXPECT_EQ(entity->getCenter().z, 0.0f);
        EXPECT_NEAR(entity->getRadius(), 5.0, 1e-5);
        ASSERT_EQ(drawing.entities->getNumEntities(), 1);
        auto* insert = dynamic_cast<dimeInsert*>(drawing.entities->getEntity(0));
        ASSERT_NE(insert, nullptr);
        // An INSERT names its block and dime resolves the name while reading. Null would mean that
        // the name fits no block in the file.
        ASSERT_NE(insert->getBlock(), nullptr);
        EXPECT_STREQ(insert->getBlock()->getName(), "Circle1");
    }
    // The measure is written, not changed.
    EXPECT_NEAR(c->GetResultRadius(), 5000.0, 1e-6);
}

struct ArcCase
{
    const char* name;
    double start, sweep; // as measured, degrees
    double degrees;      // the export angle
    double dxfStart, dxfEnd;
};

TEST_F(MeasureDXF, ArcsRunCounterClockwiseFromStartToEnd)
{
    // A DXF arc has no direction of its own and runs counter-clockwise. The arc measured from 90
    // by -60 ends at 30, so its ends are swapped to 30 and 90. The export angle is added to both
    // ends: 30 and 90 turned by 90 become 120 and 180.
    const ArcCase cases[] = {
        {"counter-clockwise", 30.0, 60.0, 0.0, 30.0, 90.0},
        {"clockwise", 90.0, -60.0, 0.0, 30.0, 90.0},
        {"turned", 30.0, 60.0, 90.0, 120.0, 180.0},
    };
    for (const ArcCase& k : cases) {
        SCOPED_TRACE(k.name);
        // Only() answers null for a drawing with two blocks, so the arc of the previous case has
        // to go first.
        GetGEMeasureObjectManager().DeleteAllObjects();
        auto* arc = create<CGEMeasureObjectArc>(GEID_MEASURE_ARC);
        feed(*arc, circlePoints(4, 3, 2, 3, k.start, k.sweep));
        ASSERT_TRUE(arc->IsFinished());
        // Guards the case itself: if the measure turned a clockwise sweep round, the swap of the
        // ends would go untested.
        ASSERT_EQ(arc->GetResultSweepAngle() < 0.0, k.sweep < 0.0);
        ASSERT_EQ(write(k.degrees), 1);
        Drawing drawing(path);
        auto* entity = drawing.Only<dimeArc>();
        ASSERT_NE(entity, nullptr);
        EXPECT_STREQ(drawing.Block(0)->getName(), "Arc1");
        EXPECT_EQ(handleOf(entity), "2");
        dimeVec3f centre;
        entity->getCenter(centre);
        // The centre turns about the origin of the drawing: at 90 degrees (4, 3) goes to (-3, 4).
        const double t = k.degrees * kPi / 180.0;
        EXPECT_NEAR(centre.x, 4 * std::cos(t) - 3 * std::sin(t), 1e-5);
        EXPECT_NEAR(centre.y, 4 * std::sin(t) + 3 * std::cos(t), 1e-5);
        EXPECT_NEAR(entity->getRadius(), 2.0, 1e-5);
        EXPECT_NEAR(entity->getStartAngle(), k.dxfStart, 1e-4);
        EXPECT_NEAR(entity->getEndAngle(), k.dxfEnd, 1e-4);
    }
}

TEST_F(MeasureDXF, TheSlotKeepsItsRadiusAndItsHalfCirclesFaceAway)
{
    setOutputUnit(LQCU_UM);
    CGEMeasureObjectSlot* s = slot(1000.0);
    ASSERT_TRUE(s->IsFinished());
    ASSERT_NEAR(s->GetRadius(), 5000.0, 1e-6);
    // The second round shows that an export leaves the slot as it was: a radius scaled in place
    // would come out as 0.005 mm. It also shows that the numbering starts afresh, with Slot1 and
    // the handles 2 to 5 again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(write(), 1);
        Drawing drawing(path);
        ASSERT_EQ(drawing.BlockCount(), 1);
        dimeBlock* block = drawing.Block(0);
        EXPECT_STREQ(block->getName(), "Slot1");
        ASSERT_EQ(block->getNumEntities(), 4);
        // A set leaves the order of the handles open but still shows a duplicate, since it would
        // then hold fewer than four.
        std::set<std::string> handles;
        for (int i = 0; i < 4; ++i)
            handles.insert(handleOf(block->getEntity(i)));
        EXPECT_EQ(handles, (std::set<std::string>{"2", "3", "4", "5"}));
        // Entities 0 and 1 are the sides, 2 and 3 the end arcs. Result points 0 and 1 are the ends
        // of the first side, 2 and 3 those of the second, in the direction in which the lines are
        // written.
        for (int i = 0; i < 2; ++i) {
            auto* side = dynamic_cast<dimeLine*>(block->getEntity(i));
            ASSERT_NE(side, nullptr);
            for (int end = 0; end < 2; ++end) {
                const LQPoint3D p = s->GetResultPoint(2 * i + end);
                EXPECT_NEAR(side->getCoords(end).x, p.X / 1000.0, 1e-4);
                EXPECT_NEAR(side->getCoords(end).y, p.Y / 1000.0, 1e-4);
            }
        }
        // Both centres are collected before the next loop, because the check of one arc needs the
        // centre of the other.
        dimeVec3f centres[2];
        for (int i = 0; i < 2; ++i) {
            auto* arc = dynamic_cast<dimeArc*>(block->getEntity(2 + i));
            ASSERT_NE(arc, nullptr);
            arc->getCenter(centres[i]);
            EXPECT_NEAR(arc->getRadius(), 5.0, 1e-5);
        }
        for (int i = 0; i < 2; ++i) {
            auto* arc = dynamic_cast<dimeArc*>(block->getEntity(2 + i));
            // The plain difference has to be 180, so the end may not be wrapped below the start:
            // 270 to 450 passes, 270 to 90 would give -180.
            EXPECT_NEAR(arc->getEndAngle() - arc->getStartAngle(), 180.0, 1e-3);
            // The middle of each half circle lies on the far side of its centre from the other one.
            const double middle = (arc->getStartAngle() + arc->getEndAngle()) / 2.0 * kPi / 180.0;
            // For centres (0, 5) and (20, 5) the right arc has away = (20, 0) and its middle at 0
            // degrees, so the cosine between the two is 1. An arc bulging inwards would give -1.
            const dimeVec3f away = centres[i] - centres[1 - i];
            EXPECT_NEAR((std::cos(middle) * away.x + std::sin(middle) * away.y) / away.length(), 1.0, 1e-4);
        }
    }
    EXPECT_NEAR(s->GetRadius(), 5000.0, 1e-6);
    EXPECT_NEAR(s->GetResultRadius(), 5000.0, 1e-6);
}

struct ChainCase
{
    const char* name;
    const char* block;
    // Expected lowest bit of the polyline flags: 1 joins the last vertex to the first, 0 leaves
    // the chain open. Below it also chooses between polygon and polyline.
    int closed;
};

TEST_F(MeasureDXF, PolygonsPolylinesAndRectanglesAreVertexChains)
{
    const std::vector<LQPoint3D> corners = {LQPoint3D(0, 0, 0), LQPoint3D(10, 0, 0), LQPoint3D(12, 8, 0),
                                            LQPoint3D(1, 9, 0)};
    const ChainCase cases[] = {
        {"polygon", "Polygon1", 1},
        {"polyline", "Polyline1", 0},
        {"rectangle", "Rectangle1", 1},
    };
    for (const ChainCase& k : cases) {
        SCOPED_TRACE(k.name);
        GetGEMeasureObjectManager().DeleteAllObjects();
        CGEMeasureBase* m = nullptr;
        // Polygon and polyline give back the corners they were fed; the rectangle replaces this
        // list with its own results.
        std::vector<LQPoint3D> expected = corners;
        // The rectangle is closed like the polygon, so the first letter of the block name tells
        // them apart.
        if (k.block[0] == 'R') {
            auto* rectangle = create<CGEMeasureObjectRectangle>(GEID_MEASURE_RECTANGLE);
            // Two of the points lie on y = 0 and one each on x = 20, y = 10 and x = 0. No corner
            // is among them, so the expected corners are read from the finished measure.
            for (const LQPoint3D& p : {LQPoint3D(2, 0, 0), LQPoint3D(15, 0, 0), LQPoint3D(20, 4, 0),
                                       LQPoint3D(7, 10, 0), LQPoint3D(0, 6, 0)})
                rectangle->AddDevicePoint(p, -1);
            m = rectangle;
            expected.clear();
            for (int i = 0; i < 4; ++i)
                expected.push_back(m->GetResultPoint(i));
        } else if (k.closed) {
            m = poly<CGEMeasureObjectPolygon>(GEID_MEASURE_POLYGON, corners);
        } else {
            m = poly<CGEMeasureObjectPolyline>(GEID_MEASURE_POLYLINE, corners);
        }
        ASSERT_TRUE(m->GetGraphicObject()->IsFinished());
        ASSERT_EQ(write(), 1);
        Drawing drawing(path);
        // The vertices belong to the polyline and do not count as entities of the block; otherwise
        // Only() would answer null.
        auto* chain = drawing.Only<dimePolyline>();
        ASSERT_NE(chain, nullptr);
        EXPECT_STREQ(drawing.Block(0)->getName(), k.block);
        EXPECT_EQ(handleOf(chain), "2");
        // Bit 1 is masked out, so other flags of the polyline do not disturb the comparison.
        EXPECT_EQ(chain->getFlags() & 1, k.closed);
        ASSERT_EQ(chain->getNumCoordVertices(), static_cast<int>(expected.size()));
        for (int i = 0; i < chain->getNumCoordVertices(); ++i) {
            EXPECT_NEAR(chain->getCoordVertex(i)->getCoords().x, expected[i].X, 1e-5);
            EXPECT_NEAR(chain->getCoordVertex(i)->getCoords().y, expected[i].Y, 1e-5);
            EXPECT_EQ(chain->getCoordVertex(i)->getCoords().z, 0.0f);
        }
    }
}

TEST_F(MeasureDXF, PointsKeepTheirHeightAndLinesLieFlat)
{
    setOutputUnit(LQCU_UM);
    auto* point = create<CGEMeasureObjectPoint>(GEID_MEASURE_POINT);
    // The height of 3000 um comes out as 3 mm, while the 500 um of the line below are dropped and
    // written as 0.
    feed(*point, {LQPoint3D(1000, 2000, 3000)});
    auto* line = create<CGEMeasureObjectLine>(GEID_MEASURE_LINE);
    feed(*line, {LQPoint3D(0, 0, 500), LQPoint3D(10000, 0, 500)});
    ASSERT_TRUE(point->IsFinished() && line->IsFinished());
    ASSERT_EQ(write(), 1);
    Drawing drawing(path);
    // Blocks follow the order of creation. The point used the numbers 1 and 2 for block and
    // entity, so the line gets 3 and 4.
    ASSERT_EQ(drawing.BlockCount(), 2);
    EXPECT_STREQ(drawing.Block(0)->getName(), "Point1");
    EXPECT_STREQ(drawing.Block(1)->getName(), "Line3");
    auto* p = dynamic_cast<dimePoint*>(drawing.Block(0)->getEntity(0));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(handleOf(p), "2");
    EXPECT_NEAR(p->getCoords().x, 1.0, 1e-6);
    EXPECT_NEAR(p->getCoords().y, 2.0, 1e-6);
    EXPECT_NEAR(p->getCoords().z, 3.0, 1e-6);
    auto* l = dynamic_cast<dimeLine*>(drawing.Block(1)->getEntity(0));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(handleOf(l), "4");
    const LQPoint3D ends[2] = {line->GetResultPoint(0), line->GetResultPoint(1)};
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(l->getCoords(i).x, ends[i].X / 1000.0, 1e-5);
        EXPECT_NEAR(l->getCoords(i).y, ends[i].Y / 1000.0, 1e-5);
        EXPECT_EQ(l->getCoords(i).z, 0.0f);
    }
}

TEST_F(MeasureDXF, TheEllipseIsAnEllipseEntityTurnedLikeTheRest)
{
    setOutputUnit(LQCU_UM);
    auto* ellipse = create<CGEMeasureObjectEllipse>(GEID_MEASURE_ELLIPSE);
    std::vector<LQPoint3D> points;
    const double u = 30.0 * kPi / 180.0;
    for (int i = 0; i < 8; ++i) {
        // Points on an ellipse with half axes of 5000 and 3000 um, turned by 30 degrees and moved
        // to (10000, 20000). The offset of 0.1 rad keeps them off the ends of the axes, so the fit
        // has to find these.
        const double t = 2.0 * kPi * i / 8 + 0.1, x = 5000 * std::cos(t), y = 3000 * std::sin(t);
        points.push_back(LQPoint3D(10000 + x * std::cos(u) - y * std::sin(u),
                                   20000 + x * std::sin(u) + y * std::cos(u), 0.0));
    }
    feed(*ellipse, points);
    ASSERT_TRUE(ellipse->IsFinished());
    ASSERT_EQ(write(90.0), 1);
    Drawing drawing(path);
    auto* entity = drawing.Only<dimeEllipse>();
    ASSERT_NE(entity, nullptr);
    EXPECT_STREQ(drawing.Block(0)->getName(), "Ellipse1");
    EXPECT_EQ(handleOf(entity), "2");
    // The centre (10, 20) mm turned by 90 degrees.
    EXPECT_NEAR(entity->getCenter().x, -20.0, 1e-4);
    EXPECT_NEAR(entity->getCenter().y, 10.0, 1e-4);
    const dimeVec3f axis = entity->getMajorAxisEndpoint();
    EXPECT_NEAR(axis.length(), 5.0, 1e-4);
    // Along 30 + 90 degrees, either way.
    EXPECT_NEAR(std::fabs(axis.x * std::cos(120.0 * kPi / 180.0) + axis.y * std::sin(120.0 * kPi / 180.0)),
                5.0, 1e-4);
    // The short half axis over the long one, 3000 / 5000.
    EXPECT_NEAR(entity->getMinorMajorRatio(), 0.6, 1e-6);
    // Parameters from 0 to 2 pi make it a closed ellipse and not an arc of one.
    EXPECT_NEAR(entity->getStartParam(), 0.0, 1e-9);
    EXPECT_NEAR(entity->getEndParam(), 2.0 * kPi, 1e-4);
}

TEST_F(MeasureDXF, EveryBlockIsWholeAndPlacedOnceInOrder)
{
    circle(0, 0, 3);
    poly<CGEMeasureObjectPolygon>(GEID_MEASURE_POLYGON,
                                  {LQPoint3D(0, 0, 0), LQPoint3D(4, 0, 0), LQPoint3D(4, 4, 0)});
    slot(1.0);
    poly<CGEMeasureObjectPolyline>(GEID_MEASURE_POLYLINE,
                                   {LQPoint3D(0, 0, 0), LQPoint3D(4, 0, 0), LQPoint3D(4, 4, 0)});
    // One whose fit failed: three points on a line make no circle.
    auto* failed = create<CGEMeasureObjectCircle>(GEID_MEASURE_CIRCLE);
    feed(*failed, {LQPoint3D(0, 0, 0), LQPoint3D(1, 0, 0), LQPoint3D(2, 0, 0)});
    // Makes sure that the fit did fail. The measure then has no result points, and the names below
    // show that it leaves no block behind.
    ASSERT_EQ(failed->GetResultPointCount(), 0);
    ASSERT_EQ(write(), 1);
    Drawing drawing(path);
    // The numbers in the names are hexadecimal and count the entities in between: circle 1 and 2,
    // polygon 3 and 4, slot 5 with its four entities 6 to 9. The polyline's block is therefore
    // number 10, written as a. Vertices take no number, or the slot would start higher.
    const std::vector<std::string> names = {"Circle1", "Polygon3", "Slot5", "Polylinea"};
    ASSERT_EQ(drawing.BlockCount(), static_cast<int>(names.size()));
    ASSERT_EQ(drawing.entities->getNumEntities(), static_cast<int>(names.size()));
    for (int i = 0; i < drawing.BlockCount(); ++i) {
        EXPECT_EQ(drawing.Block(i)->getName(), names[i]);
        auto* insert = dynamic_cast<dimeInsert*>(drawing.entities->getEntity(i));
        ASSERT_NE(insert, nullptr);
        // Compares pointers, so the reference at place i leads to the very block at place i.
        EXPECT_EQ(insert->getBlock(), drawing.Block(i));
    }
    // In the text: every block with its name, flags, base point and end; every polyline announces its
    // vertices and ends them.
    EXPECT_EQ(drawing.Count("BLOCK"), 4);
    EXPECT_EQ(drawing.Count("ENDBLK"), 4);
    for (const std::string& name : names)
        EXPECT_NE(drawing.text.find("BLOCK\n  8\n0\n  2\n" + name +
                                    "\n 70\n     0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n"),
                  std::string::npos)
            << name;
    EXPECT_EQ(drawing.Count("POLYLINE"), 2);
    EXPECT_EQ(drawing.Count("SEQEND"), 2);
    // Group 66 announces that vertices follow, so it has to occur once for each of the two
    // polylines.
    EXPECT_EQ(drawing.Count(" 66"), 2);
    EXPECT_TRUE(drawing.text.ends_with("  0\nEOF\n"));
}

TEST_F(MeasureDXF, AnotherReaderGetsTheMeasuredGeometryBackToANanometre)
{
    // Micrometres: a centre at (-1.339746, 22.320508) mm and a point 250 mm out, which six digits
    // would move by up to a micrometre.
    setOutputUnit(LQCU_UM);
    CGEMeasureObjectCircle* c = circle(-1339.7459621556136, 22320.508075688775, 5000.123456789);
    auto* point = create<CGEMeasureObjectPoint>(GEID_MEASURE_POINT);
    feed(*point, {LQPoint3D(250000.0012345, -249999.9987654, 1.0000001)});
    auto* arc = create<CGEMeasureObjectArc>(GEID_MEASURE_ARC);
    feed(*arc, circlePoints(1000.0, 2000.0, 3000.0, 3, 12.345678901, 67.890123456));
    auto* polygon = poly<CGEMeasureObjectPolygon>(
        GEID_MEASURE_POLYGON,
        {LQPoint3D(0.1, 0.2, 0.0), LQPoint3D(123456.789, 0.3, 0.0), LQPoint3D(7.0, 98765.4321, 0.0)});
    ASSERT_TRUE(c->IsFinished() && point->IsFinished() && arc->IsFinished());
    ASSERT_TRUE(polygon->GetGraphicObject()->IsFinished());
    ASSERT_EQ(write(), 1);

    // Takes codes and values straight from the file, so the written digits are checked without
    // dime in between. Codes 10, 20 and 30 are x, y and z, 40 is the radius and 50 the start angle
    // of an arc.
    const lqtest::DXFGroups groups(path);
    ASSERT_TRUE(groups.ok);
    constexpr double mm = 1e-3, nm = 1e-9;
    const auto circles = groups.Named("CIRCLE");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0]->Real(10), c->GetResultPoint(0).X * mm, nm);
    EXPECT_NEAR(circles[0]->Real(20), c->GetResultPoint(0).Y * mm, nm);
    EXPECT_NEAR(circles[0]->Real(40), c->GetResultRadius() * mm, nm);
    // Checked against the numbers fed in as well, so an error shared by the measure and its export
    // would show.
    EXPECT_NEAR(circles[0]->Real(10), -1.3397459621556136, nm);
    EXPECT_NEAR(circles[0]->Real(20), 22.320508075688775, nm);
    const auto points = groups.Named("POINT");
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0]->Real(10), 250.0000012345, nm);
    EXPECT_NEAR(points[0]->Real(20), -249.9999987654, nm);
    EXPECT_NEAR(points[0]->Real(30), 0.0010000001, nm);
    const auto arcs = groups.Named("ARC");
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0]->Real(40), arc->GetResultRadius() * mm, nm);
    // A clockwise arc is written from its measured end, because the ends are swapped to run
    // counter-clockwise.
    const double start = arc->GetResultSweepAngle() < 0.0 ? arc->GetEndAngle() : arc->GetStartAngle();
    EXPECT_NEAR(arcs[0]->Real(50), start, 1e-9);
    const auto vertices = groups.Named("VERTEX");
    ASSERT_EQ(vertices.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The corners of the polygon begin at result point 1, whereas those of the rectangle begin
        // at 0.
        EXPECT_NEAR(vertices[static_cast<std::size_t>(i)]->Real(10), polygon->GetResultPoint(i + 1).X * mm,
                    nm);
        EXPECT_NEAR(vertices[static_cast<std::size_t>(i)]->Real(20), polygon->GetResultPoint(i + 1).Y * mm,
                    nm);
    }
    // dime still reads the drawing whole.
    Drawing drawing(path);
    // Circle, point, arc and polygon. A file that dime could not read would give -1.
    EXPECT_EQ(drawing.BlockCount(), 4);
}

TEST_F(MeasureDXF, AFileThatCannotBeWrittenAnswers0AndTheOlderOneStays)
{
    circle(0, 0, 3);
    // The temporary stream is closed at the end of the statement, so the old text is on disk
    // before the limit applies.
    std::ofstream(path) << "older";
    {
        // A drawing does not fit into 16 bytes, so the write fails although the folder itself is
        // writable. The braces end the life of the limit before the next steps.
        lqtest::FileSizeLimit limit(16);
        ASSERT_TRUE(limit.IsActive());
        EXPECT_EQ(write(), 0);
    }
    EXPECT_EQ(GetGEMeasureObjectManager().WriteDXF(CString(dir.File("no/such/folder.dxf").c_str()), 0.0), 0);
    std::ifstream old(path);
    std::string text;
    old >> text;
    EXPECT_EQ(text, "older");
    // One entry may be left, the old file. A partial or temporary file, or a folder made for the
    // path above, would raise the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST_F(MeasureDXF, WritersAnswerNullWithoutModelOrLayer)
{
    CGEMeasureObjectCircle* c = circle(0, 0, 3);
    dimeModel model;
    int layer = 0;
    EXPECT_EQ(c->WriteDXF(nullptr, &layer), nullptr);
    EXPECT_EQ(c->WriteDXF(&model, nullptr), nullptr);
    // Too few result points for the figure.
    EXPECT_EQ(GEWriteDXFSlot(*c, &model, &layer), nullptr);
    EXPECT_EQ(GEWriteDXFLine(*c, &model, &layer), nullptr);
}

} // namespace
