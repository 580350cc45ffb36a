/*
 * Tests the edit layer that includes or excludes measured points and refits an element from those
 * that remain. The two helper classes are graphic object and edit object in one, so a graphic
 * object manager can list and select them while the edit code works on their points. The fixture
 * puts a zone and three points into one manager, and its tests drive the zone and then check flags
 * and refit counts. Further tests cover copying, archiving and the edit pointer array.
 */
#include <gaugeengine/CGEEditBase.h>

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/CGEEditObjectManager.h>
#include <gaugeengine/CGEEditPtrArray.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqdata/CLQGUIDArray.h>

#include <gdi/GdiplusBrush.h>
#include <gdi/GdiplusPen.h>

#include <testsupport/ArchiveRoundTrip.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The zone: refits from the points it is given, as the test says it should succeed or fail.
class TestZone : public CLQGraphicObjectBase, public CGEEditBase
{
public:
    explicit TestZone(CLQGraphicObjectManager* manager) : CLQGraphicObjectBase(manager)
    {
        // Links the edit half to the graphic half of the same object.
        SetGraphicObject(this);
    }
    int succeed = 1;
    std::vector<int> refits; // points per refit

protected:
    int CalculateResult(LQPoint3DArray& points) override
    {
        // The size is recorded before the result is returned, so failed refits count as well.
        refits.push_back(static_cast<int>(points.GetSize()));
        return succeed;
    }
};

// An edit input point: its include flag is that of its measured point.
class TestPoint : public CLQGraphicObjectBase, public CGEEditBase
{
public:
    TestPoint(CLQGraphicObjectManager* manager, const LQPoint3D& measured, const LQPoint3D& onElement,
              int include)
        : CLQGraphicObjectBase(manager)
    {
        // The shape marks this object as an input point, the same kind the edit manager is asked
        // to create in the last test.
        SetShape(EditInputPointKind());
        CLQGraphicObjectBase::SetID(CLQGUID(1));
        SetGraphicObject(this);
        CGEDevicePoint point(measured, include);
        // The order matters: index 0 must be the measured point, because the include flag is read
        // and set there. The point on the element comes second.
        AddDevicePoint(point);
        AddDevicePoint(onElement);
    }
    void SetInclude(int include) override { GetDevicePointsArray()[0].SetInclude(include); }
    int IsInclude() override { return GetDevicePointsArray()[0].IsInclude(); }
};

// A zone followed by input points 0.5, 1.5 and 3 away from the element.
class EditView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_zone = std::make_unique<TestZone>(&m_manager);
        m_manager.AddObject(m_zone.get());
        for (double off : {0.5, 1.5, 3.0}) {
            // All points start excluded, so any set flag in a test comes from the call under test.
            m_points.push_back(
                std::make_unique<TestPoint>(&m_manager, LQPoint3D(off, 0.0, 0.0), LQPoint3D(0, 0, 0), 0));
            m_manager.AddObject(m_points.back().get());
        }
    }
    // The manager was given raw pointers to objects that the fixture's unique_ptrs own, so it is
    // emptied before the members are destroyed.
    void TearDown() override { m_manager.RemoveAllObjects(); }

    void Select(std::initializer_list<int> which)
    {
        CLQGUIDArray ids;
        // Both bases offer GetID, so the call has to name one; selection goes by the ID of the
        // graphic half.
        for (int i : which)
            ids.Add(m_points[static_cast<std::size_t>(i)]->CLQGraphicObjectBase::GetID());
        m_manager.SelectObjects(ids);
    }
    int Included(int i) { return m_points[static_cast<std::size_t>(i)]->IsInclude(); }

    // Declared first and therefore destroyed last, after the objects that were constructed with a
    // pointer to it.
    CLQGraphicObjectManager m_manager;
    std::unique_ptr<TestZone> m_zone;
    std::vector<std::unique_ptr<TestPoint>> m_points;
};

TEST_F(EditView, SelectionIncludesOnAGoodRefitAndRevertsOnAFailedOne)
{
    Select({0, 1});
    EXPECT_EQ(m_zone->SetSelection(1), 1);
    EXPECT_EQ(Included(0), 1);
    EXPECT_EQ(Included(1), 1);
    EXPECT_EQ(Included(2), 0);
    ASSERT_EQ(m_zone->refits.size(), 1u);
    EXPECT_EQ(m_zone->refits[0], 2);

    // Excludes the selected points again, so the failing call below starts from cleared flags and
    // must return to them.
    EXPECT_EQ(m_zone->SetSelection(0), 1);
    m_zone->succeed = 0;
    EXPECT_EQ(m_zone->SetSelection(1), 0);
    EXPECT_EQ(Included(0), 0);
    EXPECT_EQ(Included(1), 0);
}

TEST_F(EditView, DistanceIsStoredOnlyAfterASuccessfulRefit)
{
    ASSERT_EQ(m_zone->CreateBestFitInfo(), 1);
    m_zone->succeed = 0;
    // The refit fails, so both the flags and the stored distance must stay at their old values.
    EXPECT_EQ(m_zone->SetDistance(2.0), 0);
    EXPECT_EQ(Included(0), 0);
    EXPECT_DOUBLE_EQ(m_zone->GetBestFitInfo()->GetDistance(), 0.0);
    // The same distance can be tried again.
    m_zone->succeed = 1;
    // The points at 0.5 and 1.5 lie within 2.0 and the one at 3.0 does not, so the refit gets two
    // points.
    EXPECT_EQ(m_zone->SetDistance(2.0), 1);
    EXPECT_EQ(m_zone->refits.back(), 2);
    EXPECT_EQ(Included(0), 1);
    EXPECT_EQ(Included(1), 1);
    EXPECT_EQ(Included(2), 0);
    EXPECT_DOUBLE_EQ(m_zone->GetBestFitInfo()->GetDistance(), 2.0);

    const std::size_t refits = m_zone->refits.size();
    // Setting the distance already stored returns 0 and runs no refit, so 0 does not always mean
    // that a fit failed.
    EXPECT_EQ(m_zone->SetDistance(2.0), 0);
    EXPECT_EQ(m_zone->refits.size(), refits);

    // A distance of 5.0 takes in all three points; going back to 1.0 leaves only the one at 0.5.
    EXPECT_EQ(m_zone->SetDistance(5.0), 1);
    EXPECT_EQ(Included(2), 1);
    EXPECT_EQ(m_zone->SetDistance(1.0), 1);
    EXPECT_EQ(Included(1), 0);
    EXPECT_EQ(Included(2), 0);
}

TEST_F(EditView, NothingToEditWithoutInfoShapeOrManager)
{
    EXPECT_EQ(m_zone->SetDistance(1.0), 0); // no best-fit info
    EXPECT_TRUE(m_zone->refits.empty());
    // A zone without a manager has no neighbours to search, so both calls return 0 before any
    // refit, even with best-fit info present.
    TestZone alone(nullptr);
    alone.CreateBestFitInfo();
    EXPECT_EQ(alone.SetDistance(1.0), 0);
    EXPECT_EQ(alone.SetSelection(1), 0);
    EXPECT_TRUE(alone.refits.empty());
}

TEST(CGEEditBase, PensBrushAndCopies)
{
    CGEEditBase edit;
    Gdiplus::Color color;
    edit.GetPen1()->GetColor(&color);
    // The first argument is alpha: pen 1 and the brush share a faint blue at 35 of 255, while pen
    // 2 is an opaque dark green.
    EXPECT_EQ(color.GetValue(), Gdiplus::Color(35, 0, 0, 255).GetValue());
    edit.GetPen2()->GetColor(&color);
    EXPECT_EQ(color.GetValue(), Gdiplus::Color(255, 0, 64, 0).GetValue());
    edit.GetBrush()->GetColor(&color);
    EXPECT_EQ(color.GetValue(), Gdiplus::Color(35, 0, 0, 255).GetValue());

    edit.AddDevicePoint(LQPoint3D(1, 2, 3));
    CGEBestFitInfo info;
    info.SetDistance(4.0);
    edit.SetBestFitInfo(&info);
    CGEEditBase copy(edit);
    EXPECT_EQ(copy.GetDevicePointCount(), 1);
    ASSERT_NE(copy.GetBestFitInfo(), nullptr);
    EXPECT_DOUBLE_EQ(copy.GetBestFitInfo()->GetDistance(), 4.0);
    // The copy has a pen object of its own instead of sharing the pointer.
    EXPECT_NE(copy.GetPen1(), edit.GetPen1());
    // Only index 0 exists. Reading past the end gives a default point, and deleting there returns
    // 0.
    EXPECT_EQ(copy.GetDevicePoint(1).GetPoint(), LQPoint3D());
    EXPECT_EQ(copy.DeleteDevicePoint(1), 0);

    // Clears the pens along with the points, so the pen getters return null from here on.
    edit.RemoveAll();
    EXPECT_EQ(edit.GetPen1(), nullptr);
    EXPECT_EQ(edit.GetBestFitInfo(), nullptr);
}

TEST(CGEEditBase, ReadRestoresPointsButNoBestFitInfo)
{
    CGEEditBase written;
    // An include flag of 0 shows that the flag itself is archived, since the second point comes in
    // without one being given.
    CGEDevicePoint excluded(LQPoint3D(1, 2, 3), 0);
    written.AddDevicePoint(excluded);
    written.AddDevicePoint(LQPoint3D(4, 5, 6));
    written.CreateBestFitInfo();
    CGEEditBase read;
    // The target gets best-fit info beforehand, so the null found later proves that reading drops
    // it.
    read.CreateBestFitInfo();
    lqtest::ArchiveRoundTrip(written, read);
    ASSERT_EQ(read.GetDevicePointCount(), 2);
    EXPECT_EQ(read.GetDevicePoint(0).IsInclude(), 0);
    EXPECT_EQ(read.GetDevicePoint(1).GetPoint(), LQPoint3D(4, 5, 6));
    EXPECT_EQ(read.GetBestFitInfo(), nullptr);
    EXPECT_NE(read.GetPen2(), nullptr);
}

TEST(CGEEditPtrArray, AppendsAndReadsThroughTheEditManager)
{
    CLQGraphicObjectManager manager;
    CGEEditPtrArray edits;
    CLQGUIDArray ids;
    EXPECT_EQ(edits.GetObjectIDs(ids), 0);
    auto* point = new TestPoint(&manager, LQPoint3D(1, 0, 0), LQPoint3D(), 1);
    edits.Add(point);
    EXPECT_EQ(edits.GetObjectIDs(ids), 1);
    EXPECT_EQ(ids.GetSize(), 1);
    // The array searches by the ID of the edit half, hence the qualified call.
    EXPECT_EQ(edits.Find(point->CGEEditBase::GetID()), point);
    EXPECT_EQ(GetGEEditObjectManager().GetEdit(point), point);
    // The process-wide manager makes the edit kinds, and nothing else.
    std::unique_ptr<CGEEditBase> made(GetGEEditObjectManager().CreateEdit(CGEEditBase::EditInputPointKind()));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGraphicObject()->GetShape(), CGEEditBase::EditInputPointKind());
    // An unknown kind gives null and no default edit.
    EXPECT_EQ(GetGEEditObjectManager().CreateEdit(CLQGUID()), nullptr);
    edits.DeleteAll();
    EXPECT_TRUE(edits.IsEmpty());
}

} // namespace
