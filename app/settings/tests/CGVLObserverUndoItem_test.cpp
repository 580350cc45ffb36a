// A point edit of the observer pane as an undo step: its archive layout and what undo and redo give back.

#include <quendalsettings/CGVLObserverUndoItem.h>

#include <lqframework/CLQUndoRedoManager.h>

#include <lqdata/CLQArchiveAttribute.h>
#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds the double-precision array that Set and AddObserverUndoItem take from a braced list.
LQPoint3DArray points(std::initializer_list<LQPoint3D> list)
{
    LQPoint3DArray a;
    for (const LQPoint3D& p : list)
        a.Add(p);
    return a;
}

// The receiver is static and its lambda refers to this fixture, so it is installed for each test
// and removed in TearDown, before the fixture goes away.
class ObserverUndoItem : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Points are set in double precision but arrive here in single precision. Each call is
        // kept as its own vector, so the order and number of calls can be checked.
        CGVLObserverUndoItem::SetPointsReceiver([this](LQPoint3FArray& p) {
            std::vector<LQPoint3F> got;
            for (int i = 0; i < static_cast<int>(p.GetSize()); ++i)
                got.push_back(p[i]);
            m_received.push_back(got);
        });
    }
    void TearDown() override { CGVLObserverUndoItem::SetPointsReceiver({}); }
    std::vector<std::vector<LQPoint3F>> m_received;
};

TEST_F(ObserverUndoItem, TheTwoListsLiveAsNumberedPointsUnderTheRoot)
{
    CGVLObserverUndoItem item;
    // These coordinates are exact in single precision too, so the comparison after undo needs no
    // tolerance.
    const LQPoint3DArray before = points({{1.5, 2.25, 0.0}, {-3.0, 4.0, 7.125}});
    // The empty second list still gets its element under the root, just without attributes.
    ASSERT_EQ(item.Set(before, LQPoint3DArray()), 1);
    const CLQArchiveElement* root = item.GetRootElement();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->GetChildCount(), 2);
    EXPECT_EQ(root->GetChild(0)->GetName(), CString("Original Item"));
    EXPECT_EQ(root->GetChild(1)->GetName(), CString("Modified Item"));
    const CLQArchiveElement* original = root->GetChild("Original Item");
    ASSERT_EQ(original->GetAttributeCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const CLQArchiveAttribute* a = original->GetAttribute(i);
        EXPECT_EQ(a->GetName(), CString(std::to_string(i).c_str()));
        LQPoint3D p;
        EXPECT_TRUE(a->GetData().GetData(p)) << "stored as a double-precision 3-D point";
        EXPECT_EQ(p, before[i]);
    }
    EXPECT_EQ(root->GetChild("Modified Item")->GetAttributeCount(), 0);

    // An edit that emptied the list redoes to an empty list.
    EXPECT_EQ(item.Undo(), 1);
    // Redo returns 0 where Undo returned 1, yet both reach the receiver, so the result does not
    // tell whether a list was delivered.
    EXPECT_EQ(item.Redo(), 0);
    ASSERT_EQ(m_received.size(), 2U);
    EXPECT_EQ(m_received[0], (std::vector<LQPoint3F>{{1.5F, 2.25F, 0.0F}, {-3.0F, 4.0F, 7.125F}}));
    EXPECT_TRUE(m_received[1].empty());
}

TEST_F(ObserverUndoItem, WithoutARootNothingIsWrittenAndUndoGivesAnEmptyList)
{
    CGVLObserverUndoItem item;
    // Takes the root away. Set then has nowhere to write and returns 0, while Undo still calls the
    // receiver, with an empty list.
    item.GetArchive().RemoveAll();
    EXPECT_EQ(item.Set(points({{1, 2, 3}}), points({{4, 5, 6}})), 0);
    EXPECT_EQ(item.Undo(), 1);
    ASSERT_EQ(m_received.size(), 1U);
    EXPECT_TRUE(m_received[0].empty());
}

TEST_F(ObserverUndoItem, TheHistoryOwnsTheAddedSteps)
{
    CLQUndoRedoManager history;
    AddObserverUndoItem(history, points({{1, 1, 0}}), points({{1, 1, 0}, {2, 2, 0}}));
    AddObserverUndoItem(history, points({{1, 1, 0}, {2, 2, 0}}), points({{2, 2, 0}}));
    EXPECT_EQ(history.GetItemCount(), 2);
    // The first undo takes back the second step and gives its two original points, the next gives
    // the single point of the first step. The redo repeats the first step and gives two points
    // again.
    history.Undo();
    history.Undo();
    history.Redo();
    ASSERT_EQ(m_received.size(), 3U);
    EXPECT_EQ(m_received[0].size(), 2U);
    EXPECT_EQ(m_received[1].size(), 1U);
    EXPECT_EQ(m_received[2].size(), 2U);
}

} // namespace
