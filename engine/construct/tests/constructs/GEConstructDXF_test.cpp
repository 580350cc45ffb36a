// The drawing of the distance, height-difference, intersection and tangent constructs, read back
// through dime.
#include "ConstructTestView.h"

#include <gaugeengine/CGEConstructObjectDistance.h>
#include <gaugeengine/CGEConstructObjectDistanceEx.h>
#include <gaugeengine/CGEConstructObjectIntersectPoint.h>
#include <gaugeengine/CGEConstructObjectTangentLine.h>
#include <gaugeengine/CGEConstructObjectZDiff.h>
#include <gaugeengine/CGEOptionDataDistance.h>
#include <gaugeengine/CGEOptionDataIntersectPoint.h>
#include <gaugeengine/CGEOptionDataTangentLine.h>

#include <testsupport/TempDir.h>

#include <dime/Input.h>
#include <dime/Model.h>
#include <dime/entities/Block.h>
#include <dime/entities/Line.h>
#include <dime/entities/Point.h>
#include <dime/sections/BlocksSection.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace {

using ConstructDXF = ConstructTestView;

// The name is the prefix followed by a handle (hexadecimal digits only).
bool namedAfter(const char* name, const std::string& prefix)
{
    // A handle of at least one digit must follow the prefix. The digit check also keeps the kinds
    // apart: for the prefix "Distance", "Distance1F" passes, while "DistanceEx1F" gets past the E,
    // which is a hexadecimal digit, and is rejected at the x.
    const std::string s(name);
    if (s.size() <= prefix.size() || s.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i])))
            return false;
    return true;
}

TEST_F(ConstructDXF, EachConstructIsABlockOfItsOwnEntity)
{
    // The values fed below are 1000 times the drawn ones: 10000 comes out as 10.
    setOutputUnit(LQCU_UM); // the drawing is in millimetres
    CGEMeasureObjectManager& view = GetGEMeasureObjectManager();
    std::vector<CGEMeasureBase*> references;
    // Notes each measured element and hands it on, so that the calls below can build their
    // references in place and the whole lot can be deleted before the drawing is written.
    auto ref = [&](CGEMeasureBase* m) {
        references.push_back(m);
        return m;
    };

    // This circle serves both the distance and the tangent but goes through ref once; a second
    // entry would have it deleted twice.
    CGEMeasureBase* c = ref(circle(10000, 0, 5000));
    CGEOptionDataDistance centre;
    // With this option the distance runs to the centre, so the line expected below ends at x = 10
    // and not on the rim at x = 5.
    centre.SetOption(CGEConstructObjectDistance::kCentre);
    auto* distance =
        construct<CGEConstructObjectDistance>(GEID_CONSTRUCT_DISTANCE, &centre, {ref(point(0, 0)), c});
    CGEOptionDataDistance parallel;
    parallel.SetOption(CGEConstructObjectDistanceEx::kParallel);
    // The lines cover x from 0 to 10 and from 2 to 14 in drawn units, 2 apart. The distance is
    // expected at x = 7, the middle of the joint stretch from 0 to 14.
    auto* lines = construct<CGEConstructObjectDistanceEx>(
        GEID_CONSTRUCT_DISTANCE_EX, &parallel,
        {ref(line(P(0, 0), P(10000, 0))), ref(line(P(2000, 2000), P(14000, 2000)))});
    // Made by hand because point() feeds a height of zero, and the height is what matters here.
    auto* high = create<CGEMeasureObjectPoint>(GEID_MEASURE_POINT);
    feed(*high, {LQPoint3D(0.0, 0.0, 1500.0)});
    auto* low = create<CGEMeasureObjectPoint>(GEID_MEASURE_POINT);
    feed(*low, {LQPoint3D(3000.0, 4000.0, 1200.0)});
    auto* zdiff = construct<CGEConstructObjectZDiff>(GEID_CONSTRUCT_ZDIFF, nullptr, {ref(high), ref(low)});
    CGEOptionDataIntersectPoint crossing;
    // The crossing at (3000, 1000) lies outside both segments, so it too comes from the extended
    // lines.
    auto* cross = construct<CGEConstructObjectIntersectPoint>(
        GEID_CONSTRUCT_INTERSECT_POINT, &crossing,
        {ref(line(P(0, 1000), P(1000, 1000))), ref(line(P(3000, 0), P(3000, 500)))});
    CGEOptionDataTangentLine tangentRecord;
    tangentRecord.SetOption(CGEConstructObjectTangentLine::kPointFirst);
    auto* tangent = construct<CGEConstructObjectTangentLine>(GEID_CONSTRUCT_TANGENT_LINE, &tangentRecord,
                                                             {ref(point(10000, -10000)), c});
    // The casts give the braced list a single element type; without them the five different
    // pointer types could not be deduced.
    for (CGEMeasureBase* m : {static_cast<CGEMeasureBase*>(distance), static_cast<CGEMeasureBase*>(lines),
                              static_cast<CGEMeasureBase*>(zdiff), static_cast<CGEMeasureBase*>(cross),
                              static_cast<CGEMeasureBase*>(tangent)}) {
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->IsCalcFailed(), 0);
        ASSERT_TRUE(m->GetGraphicObject()->IsFinished());
    }
    // The contact is taken from the construct's own result, so the last row of the table compares
    // the drawing with the calculation and not with a worked-out number.
    const LQPoint3D touch = tangent->CGEMeasureBase::GetResultPoint(1);
    // The constructs keep no link: the drawing holds them alone.
    for (CGEMeasureBase* m : references)
        view.DeleteObject(m->GetGraphicObject()->GetID());

    lqtest::TempDir dir;
    const std::string path = dir.File("constructs.dxf");
    ASSERT_EQ(view.WriteDXF(CString(path.c_str()), 0.0), 1);
    dimeInput in;
    ASSERT_TRUE(in.setFile(path.c_str()));
    dimeModel model;
    ASSERT_TRUE(model.read(&in));
    // The section is found by its class, so its position in the file does not matter.
    dimeBlocksSection* blocks = nullptr;
    for (int i = 0; i < model.getNumSections(); ++i)
        if (auto* b = dynamic_cast<dimeBlocksSection*>(model.getSection(i)))
            blocks = b;
    ASSERT_NE(blocks, nullptr);

    struct Expected
    {
        const char* prefix;
        bool isLine;
        LQPoint3D from, to; // millimetres
        // In DXF 256 means "by layer", so the entity takes its layer's colour; 1 is a colour index
        // set on the entity itself.
        int colour;
    };
    const Expected expected[] = {
        // Only the line-to-line distance gives its line the constructs' colour; the others draw in the
        // layer's.
        {"Distance", true, P(0, 0), P(10, 0), 256},
        {"DistanceEx", true, P(7, 0), P(7, 2), 1},
        // The height difference keeps the heights.
        {"ZDiff", true, LQPoint3D(0.0, 0.0, 1.5), LQPoint3D(3.0, 4.0, 1.2), 256},
        {"Point", false, P(3, 1), P(0, 0), 1},
        {"Line", true, P(10, -10), P(touch.X / 1000, touch.Y / 1000), 1},
    };
    // One block for each construct, with nothing left of the nine deleted references. The blocks
    // are expected in the order the constructs were made, which is also the order of the table.
    ASSERT_EQ(blocks->getNumBlocks(), 5);
    for (int i = 0; i < 5; ++i) {
        const Expected& e = expected[i];
        SCOPED_TRACE(e.prefix);
        dimeBlock* block = blocks->getBlock(i);
        EXPECT_TRUE(namedAfter(block->getName(), e.prefix)) << block->getName();
        ASSERT_EQ(block->getNumEntities(), 1);
        dimeEntity* entity = block->getEntity(0);
        EXPECT_EQ(entity->getColorNumber(), e.colour);
        if (e.isLine) {
            auto* l = dynamic_cast<dimeLine*>(entity);
            ASSERT_NE(l, nullptr);
            // The direction counts: coordinate 0 must be the start and 1 the end, so a line drawn
            // the other way round fails. The flat rows expect z = 0 at both ends.
            for (int k = 0; k < 2; ++k) {
                const LQPoint3D& p = k ? e.to : e.from;
                EXPECT_NEAR(l->getCoords(k).x, p.X, 1e-5);
                EXPECT_NEAR(l->getCoords(k).y, p.Y, 1e-5);
                EXPECT_NEAR(l->getCoords(k).z, p.Z, 1e-5);
            }
        } else {
            auto* p = dynamic_cast<dimePoint*>(entity);
            ASSERT_NE(p, nullptr);
            // A point has one position, so the row's second point is just a filler.
            EXPECT_NEAR(p->getCoords().x, e.from.X, 1e-5);
            EXPECT_NEAR(p->getCoords().y, e.from.Y, 1e-5);
        }
    }
}

} // namespace
