/*
 * Tests a row of items with a title strip above its list, and a manager that moves items between
 * such rows. The row tests check how the height is shared, how title colours follow the
 * background, and how a click in the list reaches the parent. The manager tests use three rows of
 * four items whose data is row * 10 + index, so that an item can be recognised after a move. The
 * manager holds plain pointers, and the fixture owns the rows.
 */
#include <lquiex/CLQHorizontalList.h>
#include <lquiex/CLQHorizontalListManager.h>

#include <lquiex/LQUIExMessages.h>

#include "../frame/CommandHost.h"

#include <mfc/Exceptions.h>

#include <gdi/SysColor.h>

#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include <memory>
#include <vector>

TEST(HorizontalList, TheTitleStripTakesHalfTheHeightUpTo22)
{
    CommandHost host;
    CLQHorizontalList row;
    ASSERT_TRUE(row.Create(&host, 12, "Side 1"));
    struct Case
    {
        int height, strip;
    };
    // The strip is half the height, rounded down and capped at 22: 43 gives 21, 44 is the first
    // height to reach the cap, and 100 still gives 22. The list starts below the strip and gets
    // the rest.
    for (const Case& c : {Case{30, 15}, Case{100, 22}, Case{44, 22}, Case{43, 21}}) {
        row.MoveWindow(0, 0, 200, c.height);
        EXPECT_EQ(row.GetStripHeight(), c.strip) << c.height;
        CRect list;
        row.GetListCtrl()->GetClientRect(&list);
        EXPECT_EQ(list.Height(), c.height - c.strip) << c.height;
        EXPECT_EQ(row.GetListCtrl()->y(), c.strip) << c.height;
    }
    // The same size again leaves the list where it is.
    row.GetListCtrl()->MoveWindow(0, 3, 200, 10);
    // The last case left the row at 200 x 43, so this message brings no new size. A fresh layout
    // would move the list from 3 back to 21.
    row.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELONG(200, 43));
    EXPECT_EQ(row.GetListCtrl()->y(), 3);
}

TEST(HorizontalList, TitleColoursFollowTheBackground)
{
    lqtest::TestApp();
    CLQHorizontalList row;
    row.SetBKColor(RGB(0, 0, 255));
    EXPECT_EQ(row.GetMetricColor(1), RGB(255, 255, 255));
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    // Goes from 255, the background's blue, towards the button shadow by the share f, and the cast
    // drops the fraction. With a shadow of 160, f = 0.25 gives 255 - 95 * 0.25 = 231.25, so 231.
    const auto mixed = [&](double f) { return static_cast<BYTE>(255 - (255 - GetBValue(shadow)) * f); };
    EXPECT_EQ(GetBValue(row.GetMetricColor(10)), mixed(0.25));
    EXPECT_EQ(GetBValue(row.GetMetricColor(12)), mixed(0.6));
    row.SetBKColor(GetSysColor(COLOR_3DFACE));
    EXPECT_EQ(row.GetMetricColor(1), GetSysColor(COLOR_BTNTEXT));
}

TEST(HorizontalList, PassesItsListsChangeOnToItsParent)
{
    CommandHost host;
    CLQHorizontalList row;
    ASSERT_TRUE(row.Create(&host, 12, "Side"));
    row.MoveWindow(0, 0, 200, 62);
    row.AddItem("A", "", 7);
    EXPECT_EQ(row.AddItem("B", "", 8), 2);
    QTest::mouseClick(row.GetListCtrl(), Qt::LeftButton, {}, QPoint(14 + 40 + 10, 20));
    // One click must give exactly one message, and its lParam is the row's own id, 12, by which a
    // parent with several rows can tell them apart.
    const auto changes = host.Of(LQUXM_MEASURELIST_CHANGED);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].wParam, 1u);
    EXPECT_EQ(changes[0].lParam, 12);
}

namespace {

// Three rows of a dialog, owned by it; the manager only refers to them.
class ListManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int r = 0; r < 3; ++r) {
            m_rows.push_back(std::make_unique<CLQHorizontalList>());
            ASSERT_TRUE(m_rows.back()->Create(&m_host, 20 + r, "Side"));
            m_rows.back()->MoveWindow(0, r * 60, 250, 60);
            // AddList returns the number of rows so far, so the index of the new row is one less,
            // the r used with AddItem.
            EXPECT_EQ(m_manager.AddList(m_rows.back().get()), r + 1);
            for (int i = 0; i < 4; ++i)
                m_manager.AddItem(r, CString("R") + CString(std::to_string(r * 10 + i).c_str()), "",
                                  DWORD(r * 10 + i));
        }
    }
    std::vector<DWORD> Data(int row)
    {
        std::vector<DWORD> data;
        for (int i = 0; i < m_manager.GetItemCount(row); ++i)
            data.push_back(m_manager.GetItem(row, i)->GetData());
        return data;
    }

    // Members are destroyed from the last to the first: the manager goes before the rows it points
    // to, and the rows before their parent window.
    CommandHost m_host{300, 300};
    std::vector<std::unique_ptr<CLQHorizontalList>> m_rows;
    CLQHorizontalListManager m_manager;
};

} // namespace

TEST_F(ListManager, MovedItemsArriveInReverseOrderAndKeepTheirSelection)
{
    EXPECT_FALSE(m_manager.OnMoveToPrev());
    EXPECT_FALSE(m_manager.OnMoveToNext()) << "no current row yet";
    m_rows[0]->SetCurSel(0);
    // Reporting a change makes row 1 the current one, and the moves start from there.
    EXPECT_TRUE(m_manager.OnHListSelChanged(1));
    EXPECT_EQ(m_rows[0]->GetListCtrl()->GetCurSel(), -1) << "the other rows' selection is cleared";
    // Selections add up here: after both calls items 1 and 3 are selected, with data 11 and 13.
    m_rows[1]->SetCurSel(1);
    m_rows[1]->SetCurSel(3);
    ASSERT_TRUE(m_manager.QueryCanMoveUp());
    ASSERT_TRUE(m_manager.OnMoveToPrev());
    // The selected items are appended to the row above, the last one first, so 13 comes before 11.
    // Row 1 keeps 10 and 12, and the current row follows the items to 0, above which there is no
    // other.
    EXPECT_EQ(Data(0), (std::vector<DWORD>{0, 1, 2, 3, 13, 11}));
    EXPECT_EQ(Data(1), (std::vector<DWORD>{10, 12}));
    EXPECT_TRUE(m_manager.GetItem(0, 4)->IsSelected());
    EXPECT_TRUE(m_manager.GetItem(0, 5)->IsSelected());
    EXPECT_EQ(m_manager.GetCurrent(), 0);
    EXPECT_FALSE(m_manager.QueryCanMoveUp());

    m_manager.OnHListSelChanged(2);
    EXPECT_FALSE(m_manager.QueryCanMoveDown());
    EXPECT_FALSE(m_manager.OnMoveToNext());
    EXPECT_EQ(Data(2), (std::vector<DWORD>{20, 21, 22, 23}));
    EXPECT_TRUE(m_manager.OnMoveToPrev()) << "nothing selected: only the current row changes";
    EXPECT_EQ(m_manager.GetCurrent(), 1);
    EXPECT_EQ(Data(1), (std::vector<DWORD>{10, 12}));
}

TEST_F(ListManager, RowIndexesAreCheckedAndRemoveAllOnlyForgets)
{
    // A row or item index past the end gets an error value (-1, 0 or null), whereas a negative row
    // index throws.
    EXPECT_EQ(m_manager.AddItem(3, "x", "", 0), -1);
    EXPECT_EQ(m_manager.GetItemCount(3), 0);
    EXPECT_EQ(m_manager.GetHListWnd(3), nullptr);
    EXPECT_EQ(m_manager.GetItem(3, 0), nullptr);
    EXPECT_EQ(m_manager.GetItem(0, 4), nullptr);
    // An item index of -1 asks about the row alone. Row 0 holds four items, so 3 is the last valid
    // index and 4 the first bad one.
    EXPECT_FALSE(m_manager.CheckIndex(3, -1));
    EXPECT_TRUE(m_manager.CheckIndex(0, -1));
    EXPECT_TRUE(m_manager.CheckIndex(0, 3));
    EXPECT_FALSE(m_manager.CheckIndex(0, 4));
    EXPECT_THROW(m_manager.GetHListWnd(-1), CInvalidArgException);
    EXPECT_THROW(m_manager.AddItem(-1, "x", "", 0), CInvalidArgException);
    EXPECT_THROW(m_manager.OnHListSelChanged(-1), CInvalidArgException);
    m_manager.OnHListSelChanged(1);
    m_manager.RemoveAll();
    EXPECT_EQ(m_manager.GetCount(), 0);
    EXPECT_EQ(m_manager.GetCurrent(), -1);
    // The rows are still the dialog's to delete (a double delete would show under AddressSanitizer).
    m_rows.clear();
}
