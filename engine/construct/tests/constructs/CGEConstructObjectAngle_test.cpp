/*
 * Follows the angle construct from the selection test through calculation, drawing and annotation
 * to the archive and DXF output. The fixture's helper gives a construct its option, section switch
 * and reference lines, after which the tests read the results directly. Crossing lines give an arc
 * around their vertex with two candidate sweeps, while parallel lines give a connector of radius 0
 * with a mark at each end. The section switch moves the reported angle from the image plane to one
 * measured across heights, but the drawing stays on the image.
 */
#include <gaugeengine/CGEConstructObjectAngle.h>

#include "ConstructTestView.h"

#include <gaugeengine/CGEConstructManager.h>
#include <gaugeengine/CGEEngineDialogs.h>
#include <gaugeengine/CGEGraphicObjectAngleEx.h>
#include <gaugeengine/CGEOptionDataPtrArray.h>
#include <gaugeengine/GEConstructKinds.h>

#include <lqdisplay/CLQGraphicObjectArc.h>
#include <lqmath/GeometryConstruct.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQGUIDArray.h>

#include <gaugeengine/GEDXF.h>

#include <testsupport/TempDir.h>

#include <dime/Input.h>
#include <dime/Model.h>
#include <dime/entities/Arc.h>
#include <dime/entities/Block.h>
#include <dime/entities/Line.h>
#include <dime/sections/BlocksSection.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using A = CGEConstructObjectAngle;
using Angles = ConstructTestView;

// Multiplying turns degrees into radians and dividing goes back, as in the section test, where
// atan(0.5) / kDegree is about 26.57.
constexpr double kDegree = std::numbers::pi / 180.0;

// A negative `t` lands on the opposite side of `o`, which the random test uses to start a line
// behind the vertex. The height is taken over from `o`. For example, polar(P(0, 0), 30, 10) is
// about (8.66, 5).
LQPoint3D polar(const LQPoint3D& o, double degrees, double t)
{
    return LQPoint3D(o.X + t * std::cos(degrees * kDegree), o.Y + t * std::sin(degrees * kDegree), o.Z);
}

// A reference that offers one line with its heights, as a measured line of three-dimensional points would.
class Line3D : public CGEMeasureBase
{
public:
    Line3D(LQPoint3D a, LQPoint3D b) : m_a(a), m_b(b) {}
    // Hands out the two points unchecked, so a test can feed the construct a NaN coordinate or a
    // line without length.
    int GetConstructLine(LQPoint3DArray* out) override
    {
        out->Add(m_a);
        out->Add(m_b);
        return 1;
    }

private:
    LQPoint3D m_a, m_b;
};

CGEOptionDataBase recordOf(unsigned long option)
{
    CGEOptionDataBase record;
    record.SetOption(option);
    return record;
}

struct AngleBench : public Angles
{
    // Option and switch have to be set before AddMeasures, because the tests read angles, sweeps
    // and the failure state straight after this helper, with no further call to calculate.
    A* angle(unsigned long option, std::initializer_list<CGEMeasureBase*> refs, int section = 0)
    {
        auto* c = create<A>(GEID_CONSTRUCT_ANGLE);
        CGEOptionDataBase record = recordOf(option);
        c->SetOptionData(record);
        c->SetSectionMode(section);
        CGEMeasurePtrArray measures;
        for (CGEMeasureBase* m : refs)
            measures.Add(m);
        c->AddMeasures(measures);
        return c;
    }
};

TEST_F(AngleBench, SelectionTest)
{
    struct Case
    {
        std::vector<CGEMeasureBase*> refs;
        unsigned long answer;
    };
    // The first pair crosses at 45 degrees inside the segments and leaves several variants open.
    // The third pair would meet at the origin, 10 short of both segments, and leaves one. A line
    // with a point, or a line alone, gives 0.
    const Case cases[] = {
        {{line(P(0, 0), P(10, 0)), line(P(0, 0), P(10, 10))}, 0x1111},
        {{line(P(0, 0), P(10, 0)), line(P(0, 3), P(10, 3))}, A::kParallel},
        // Crossing far outside both segments at 5 degrees.
        {{line(P(10, 0), P(20, 0)), line(polar(P(0, 0), 5, 10), polar(P(0, 0), 5, 20))}, A::kAngle1},
        {{line(P(0, 0), P(10, 0)), point(3, 3)}, 0},
        {{line(P(0, 0), P(10, 0))}, 0},
    };
    for (const Case& c : cases) {
        CGEMeasurePtrArray s;
        for (CGEMeasureBase* m : c.refs)
            s.Add(m);
        EXPECT_EQ(A::QueryCanConstruct(s), c.answer);
    }
}

// Random pairs crossing in every quadrant, both point orders, against atan2.
TEST_F(AngleBench, RandomPairsAgainstAtan2)
{
    // The fixed seed makes the trials repeatable, so the trial number printed with a failure
    // identifies the pair. The generator relies on unsigned arithmetic wrapping around, which the
    // language defines.
    unsigned seed = 7u;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // Takes bits 8 to 23 and scales them to the range 0 to 1. The lowest bits of this kind of
        // generator repeat after a few steps, so they are dropped.
        return static_cast<double>((seed >> 8) & 0xFFFF) / 65535.0;
    };
    for (int trial = 0; trial < 40; ++trial) {
        const LQPoint3D v(next() * 200 - 100, next() * 200 - 100, 0.0);
        // The gap runs from 15 to 165 degrees, which keeps the pairs well away from parallel,
        // where the construct takes its other form. Odd trials turn counter-clockwise from the
        // first line and even ones clockwise.
        const double da = next() * 360.0, gap = 15.0 + next() * 150.0, db = da + (trial % 2 ? gap : -gap);
        // Arms from the vertex; the first on both sides of it, the second beyond it.
        LQPoint3D a0 = polar(v, da, -2 - next() * 5), a1 = polar(v, da, 20 + next() * 30);
        LQPoint3D b0 = polar(v, db, 5 + next() * 5), b1 = polar(v, db, 15 + next() * 30);
        // Two trials in four reverse the points of both lines while the expected values stay the
        // same, so the arms have to follow the far ends as seen from the vertex and not the order
        // of the points.
        if (trial % 4 >= 2)
            std::swap(a0, a1), std::swap(b0, b1);
        const double between =
            std::fabs(std::remainder(db - da, 360.0)); // the angle between the arms towards the far ends
        for (unsigned long option : {A::kAngle1, A::kAngle2, A::kAcute, A::kObtuse}) {
            A* c = angle(option, {line(a0, a1), line(b0, b1)});
            ASSERT_EQ(c->IsCalcFailed(), 0) << trial;
            // For a gap of 120 degrees the expected values are 120 for kAngle1, 60 for kAngle2, 60
            // for kAcute and 120 for kObtuse.
            const double expected = option == A::kAngle1   ? between
                                    : option == A::kAngle2 ? 180.0 - between
                                    : option == A::kAcute  ? std::min(between, 180.0 - between)
                                                           : std::max(between, 180.0 - between);
            EXPECT_TRUE(Near9(c->GetResultAngle(), expected)) << trial << " option " << option;
            for (double sweep : {c->GetSweep1(), c->GetSweep2()}) {
                // The range is open at -180 and closed at 180, so a half turn has a single
                // representation.
                EXPECT_GT(sweep, -180.0);
                EXPECT_LE(sweep, 180.0);
            }
            EXPECT_TRUE(Near9(c->CGEMeasureBase::GetResultPoint(0), v));
            // The arc form reports 16 points, against 6 for the parallel form tested below.
            EXPECT_EQ(c->GetResultPointCount(), 16);
        }
    }
}

// The far ends lie 40 and 10 from the vertex, so the arms end at 20 and 5. The smaller value
// belongs to the second line and becomes the radius, whichever of the four options is asked for.
TEST_F(AngleBench, ThirtyDegreesByTheNearerArm)
{
    // The second line's arm is nearer the vertex, so it becomes the first arm.
    const auto refs = [this] {
        return std::vector<CGEMeasureBase*>{line(P(0, 0), P(40, 0)), line(P(0, 0), polar(P(0, 0), 30, 10))};
    };
    struct Case
    {
        unsigned long option;
        double angle;
    };
    for (const Case& c :
         {Case{A::kAngle1, 30.0}, Case{A::kAngle2, 150.0}, Case{A::kAcute, 30.0}, Case{A::kObtuse, 150.0}}) {
        const auto r = refs();
        A* a = angle(c.option, {r[0], r[1]});
        ASSERT_EQ(a->IsCalcFailed(), 0);
        EXPECT_TRUE(Near9(a->GetResultAngle(), c.angle));
        // The vertex lies on both segments: the arms end at the middles of the vertex and the far ends.
        EXPECT_TRUE(Near9(a->GetRadius(), 5.0));
        // The first arm is the second line, at 30 degrees, and the first sweep of -30 turns
        // clockwise from it to the other line at 0.
        EXPECT_TRUE(Near9(a->GetStartDirection(), 30.0));
        EXPECT_TRUE(Near9(a->GetSweep1(), -30.0));
        // Report points: start, middle and end of the chosen sweep on the arc.
        LQPoint3DArray report;
        a->GetResultPoints(report);
        ASSERT_EQ(report.GetSize(), 3);
        EXPECT_TRUE(Near9(report[0], polar(P(0, 0), 30, 5)));
        // The end direction is the start plus the signed sweep: a chosen sweep of -30 ends at
        // direction 0, the point (5, 0).
        EXPECT_TRUE(Near9(report[2], polar(P(0, 0), 30 + a->GetChosenSweep(), 5)));
    }
}

TEST_F(AngleBench, ParallelLinesGiveAConnectorWithMarks)
{
    // The lines are 20 and 6 long. The shorter one is given second and still supplies the start of
    // the connector, so length decides and not order.
    A* a = angle(A::kParallel, {line(P(0, 4), P(20, 4)), line(P(2, 0), P(8, 0))});
    ASSERT_EQ(a->IsCalcFailed(), 0);
    EXPECT_EQ(a->GetResultAngle(), 0.0);
    EXPECT_EQ(a->GetRadius(), 0.0);
    ASSERT_EQ(a->GetResultPointCount(), 6);
    // From the middle of the shorter line to its foot on the other, marks of half 0.6 along the lines.
    EXPECT_TRUE(Near9(a->CGEMeasureBase::GetResultPoint(0), P(5, 0)));
    EXPECT_TRUE(Near9(a->CGEMeasureBase::GetResultPoint(1), P(5, 4)));
    // Points 2 and 3 are the ends of one mark, 0.6 to either side of the connector's end, so 1.2
    // apart.
    EXPECT_TRUE(
        Near9(GetDistance(a->CGEMeasureBase::GetResultPoint(2), a->CGEMeasureBase::GetResultPoint(3)), 1.2));
    // Point 4 belongs to the mark at the other end of the connector, on the line y = 4.
    EXPECT_TRUE(Near9(a->CGEMeasureBase::GetResultPoint(4).Y, 4.0));
    // The same line twice: still a connector (of no length) with marks.
    A* same = angle(A::kParallel, {line(P(0, 0), P(10, 0)), line(P(2, 0), P(6, 0))});
    // The middle (4, 0) of the shorter line is its own foot on the other. A connector of length 0
    // has no direction, so the marks must get theirs from the lines, and the calculation may not
    // fail.
    EXPECT_EQ(same->IsCalcFailed(), 0);
}

TEST_F(AngleBench, DegenerateInputFails)
{
    // Comparisons with NaN are false, so an ordinary limit check can let it through; the construct
    // has to fail on it all the same.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(Failed(angle(A::kAngle1, {line(P(0, 0), P(10, 0))})));
    // `dot` has both points at (3, 3) and so no direction to measure an angle from.
    Line3D a(P(0, 0), P(10, 0)), b(P(0, 0), LQPoint3D(nan, 1.0, 0.0)), dot(P(3, 3), P(3, 3));
    EXPECT_TRUE(Failed(angle(A::kAngle1, {&a, &b})));
    EXPECT_TRUE(Failed(angle(A::kAngle1, {&a, &dot})));
}

// The section's horizontal coordinate is the distance along it, whatever its direction in the image.
TEST_F(AngleBench, SectionModeTakesTheAngleAcrossHeights)
{
    const double expected = std::atan(0.5) / kDegree;
    // Taking the image X as horizontal coordinate would pass at direction 0 but not elsewhere: at
    // 30 degrees the run of 10 shrinks to 8.66, and a rise of 5 would then give 30 degrees instead
    // of 26.57. At 180 and 235 X even runs backwards.
    for (double direction : {0.0, 30.0, 180.0, 235.0}) {
        const LQPoint3D o(3, -2, 0);
        auto at = [&](double t, double z) {
            LQPoint3D p = polar(o, direction, t);
            p.Z = z;
            return p;
        };
        Line3D rising(at(0, 0), at(10, 5)), flat(at(2, 0), at(12, 0));
        A* a = angle(A::kAcute, {&rising, &flat}, 1);
        ASSERT_EQ(a->IsCalcFailed(), 0) << direction;
        EXPECT_TRUE(Near9(a->GetResultAngle(), expected)) << direction;
        // The drawing lies on the image, where the lines overlap: the parallel form.
        EXPECT_EQ(a->GetRadius(), 0.0);
        // In the plane the same lines report 0.
        Line3D rising2(at(0, 0), at(10, 5)), flat2(at(2, 0), at(12, 0));
        // Seen from above, both lines follow the same direction, so with the switch off the
        // difference in height has no effect.
        EXPECT_EQ(angle(A::kAcute, {&rising2, &flat2}, 0)->GetResultAngle(), 0.0);
    }
    CGEMeasurePtrArray s;
    Line3D rising(LQPoint3D(0, 0, 0), LQPoint3D(10, 0, 5)), flat(LQPoint3D(2, 0, 1), LQPoint3D(12, 0, 0));
    s.Add(&rising);
    s.Add(&flat);
    EXPECT_EQ(A::QueryCanConstruct(s), 0u) << "not lines to the selection test";
}

TEST_F(AngleBench, ArchiveKeepsValuesAndTheSectionSwitch)
{
    Line3D rising(LQPoint3D(0, 0, 0), LQPoint3D(10, 0, 5)), flat(LQPoint3D(2, 0, 0), LQPoint3D(12, 0, 0));
    A* written = angle(A::kAcute, {line(P(0, 0), P(40, 0)), line(P(0, 0), polar(P(0, 0), 30, 10))}, 1);
    ASSERT_EQ(written->IsCalcFailed(), 0);
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Angle");
    ASSERT_EQ(written->Write(root), 1);
    CLQArchiveElement* child = root->GetChild(GE_ARCHIVE_CONSTRUCT_ANGLE);
    ASSERT_NE(child, nullptr);
    A read;
    ASSERT_EQ(read.Read(root), 1);
    EXPECT_EQ(read.GetSectionMode(), 1);
    // These comparisons allow no tolerance: the archive has to bring the doubles back exactly as
    // they were written.
    EXPECT_EQ(read.GetRadius(), written->GetRadius());
    EXPECT_EQ(read.GetSweep1(), written->GetSweep1());
    EXPECT_EQ(read.GetSweep2(), written->GetSweep2());
    EXPECT_EQ(read.GetResultAngle(), written->GetResultAngle());
    // Without the key the switch is off; without the child nothing is read.
    child->RemoveAttribute("Section Mode");
    A old;
    // The switch is turned on first so that the 0 expected below can only come from Read resetting
    // it, not from the initial state of a new object.
    old.SetSectionMode(1);
    ASSERT_EQ(old.Read(root), 1);
    EXPECT_EQ(old.GetSectionMode(), 0);
    CLQArchiveElement* bare = archive.AddRootElement("Bare");
    EXPECT_EQ(A().Read(bare), 0);
    // A clone keeps the switch and the values.
    std::unique_ptr<CLQGraphicObjectBase> clone(written->GetClone());
    // GetClone returns a base pointer, so the cast also checks that the copy is still an angle
    // construct and not just a drawing object.
    auto* copy = dynamic_cast<A*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetSectionMode(), 1);
    EXPECT_EQ(copy->GetSweep1(), written->GetSweep1());
}

TEST_F(AngleBench, DrawingAnnotationAndDisplayCopy)
{
    A* a = angle(A::kAngle2, {line(P(0, 0), P(40, 0)), line(P(0, 0), polar(P(0, 0), 30, 10))});
    a->Calculate(GEMCALC_ALL);
    // The arc's square and the ten mark points; the first arm's mark is hit, a far place is not.
    EXPECT_EQ(a->GetPointCount(), 12);
    // Index 2 is the first mark point, as the arc's square takes indexes 0 and 1: 2 + 10 = 12.
    const LQPointF mark = a->GetPoint(2);
    EXPECT_EQ(a->HitTest(LQRectF(mark.X - 0.5f, mark.Y - 0.5f, 1.0f, 1.0f)), 1);
    EXPECT_EQ(a->HitTest(LQRectF(mark.X + 1e5f, mark.Y + 1e5f, 1.0f, 1.0f)), 0);
    CLQDIMBaseData data(static_cast<LQDIMStyle>(A::kStyleArc), 20.0f, 0.0f);
    ASSERT_EQ(a->GetDIMData(data, CLQGUID()), 1);
    // The annotation counts its angle in the opposite sense, so the sign of the chosen sweep is
    // flipped.
    EXPECT_FLOAT_EQ(data.GetAngle(), static_cast<float>(-a->GetChosenSweep()));
    OwningObjectManager target;
    CLQGraphicObjectBase* arc = a->GetGraphicClone(&target);
    EXPECT_NE(dynamic_cast<CLQGraphicObjectArc*>(arc), nullptr);
    ASSERT_TRUE(arc);
    // The display copy is a plain arc described by three points, without the marks that bring the
    // construct itself to 12.
    EXPECT_EQ(arc->GetPointCount(), 3);
    A* parallel = angle(A::kParallel, {line(P(0, 4), P(20, 4)), line(P(2, 0), P(8, 0))});
    parallel->Calculate(GEMCALC_ALL);
    EXPECT_EQ(parallel->GetPointCount(), 6);
    CLQGraphicObjectBase* ex = parallel->GetGraphicClone(&target);
    // The parallel form has no arc to copy, so its display copy is of a different class from the
    // one above.
    EXPECT_NE(dynamic_cast<CGEGraphicObjectAngleEx*>(ex), nullptr);
}

// The view's drawing read back with dime: the entity names of each "Angle" block, and its first arc.
std::vector<std::vector<std::string>> angleBlocks(const std::string& path, dimeModel& model, dimeArc** arc)
{
    std::vector<std::vector<std::string>> found;
    dimeInput in;
    // A file that cannot be read gives the same empty list as one without angle blocks, which is
    // why the callers first assert that WriteDXF returned 1.
    if (!in.setFile(path.c_str()) || !model.read(&in))
        return found;
    for (int i = 0; i < model.getNumSections(); ++i)
        if (auto* blocks = dynamic_cast<dimeBlocksSection*>(model.getSection(i)))
            for (int b = 0; b < blocks->getNumBlocks(); ++b) {
                dimeBlock* block = blocks->getBlock(b);
                // Searching backwards from position 0 can match only at the start, so this is a
                // prefix test and a block name may go on after "Angle".
                if (std::string(block->getName()).rfind("Angle", 0) != 0)
                    continue;
                found.emplace_back();
                for (int e = 0; e < block->getNumEntities(); ++e) {
                    found.back().push_back(block->getEntity(e)->getEntityName());
                    // The returned pointer refers to an entity inside `model`, so the caller has
                    // to keep that model alive while using it. Callers that need no arc pass null.
                    if (auto* a = dynamic_cast<dimeArc*>(block->getEntity(e)); a && arc && !*arc)
                        *arc = a;
                }
            }
    return found;
}

TEST_F(AngleBench, DXFReadsBackWithItsEntities)
{
    lqtest::TempDir dir;
    const std::string path = dir.File("angles.dxf");
    A* crossing = angle(A::kAngle1, {line(P(0, 0), P(40, 0)), line(P(0, 0), polar(P(0, 0), 30, 10))});
    ASSERT_EQ(crossing->IsCalcFailed(), 0);
    ASSERT_EQ(GetGEMeasureObjectManager().WriteDXF(CString(path.c_str()), 0.0), 1);
    dimeModel model;
    dimeArc* arc = nullptr;
    const auto blocks = angleBlocks(path, model, &arc);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0], (std::vector<std::string>{"ARC", "LINE", "LINE"}));
    // The arc runs counter-clockwise over the chosen sweep.
    ASSERT_NE(arc, nullptr);
    // DXF arcs run counter-clockwise, so a sweep of -30 from 30 to 0 is stored as 0 to 30, and its
    // size is compared without the sign. The remainder removes a full turn when the arc passes
    // through direction 0.
    EXPECT_NEAR(std::remainder(
                    arc->getEndAngle() - arc->getStartAngle() - std::fabs(crossing->GetChosenSweep()), 360.0),
                0.0, 1e-4);
    EXPECT_NEAR(arc->getRadius(), GEToDXFLength(5.0), 1e-6);

    A* parallel = angle(A::kParallel, {line(P(0, 4), P(20, 4)), line(P(2, 0), P(8, 0))});
    ASSERT_EQ(parallel->IsCalcFailed(), 0);
    // WriteDXF puts out what the manager holds, so the first angle has to go, or the next file
    // would contain two angle blocks.
    GetGEMeasureObjectManager().DeleteObject(crossing->CGEMeasureBase::GetID());
    ASSERT_EQ(GetGEMeasureObjectManager().WriteDXF(CString(path.c_str()), 0.0), 1);
    // A fresh model for the second read keeps the entities of the first file out of the result.
    dimeModel again;
    const auto lines = angleBlocks(path, again, nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (std::vector<std::string>{"LINE", "LINE", "LINE"}));
    // Another option writes nothing.
    GetGEMeasureObjectManager().DeleteObject(parallel->CGEMeasureBase::GetID());
    // The calculation succeeds with this option, so the missing block below comes from the DXF
    // step and not from a failed construct.
    A* other = angle(0x2, {line(P(0, 0), P(40, 0)), line(P(0, 0), polar(P(0, 0), 30, 10))});
    ASSERT_EQ(other->IsCalcFailed(), 0);
    ASSERT_EQ(GetGEMeasureObjectManager().WriteDXF(CString(path.c_str()), 0.0), 1);
    dimeModel none;
    EXPECT_TRUE(angleBlocks(path, none, nullptr).empty());
}

} // namespace
