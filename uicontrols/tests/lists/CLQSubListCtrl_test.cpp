/*
 * Checks a list control that selects single cells rather than whole rows, by key and by mouse.
 * Keys are passed straight to the notification handler, which moves the selected cell and returns
 * a result; clicks go through the tree view inside the control. The highlight is checked on a
 * rendered image.
 */
#include <lquiex/CLQSubListCtrl.h>

#include "../frame/CommandHost.h"

#include <gdi/SysColor.h>

#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <string>

namespace {

class SubList : public CLQSubListCtrl
{
public:
    // The answer to a key, as the list sends it to itself.
    LRESULT Key(WORD vk)
    {
        // The notification is built by hand and given to the reflection handler, so a test gets
        // the handler's own result, without the list's further processing of a real key press.
        NMLVKEYDOWN key{NMHDR{GetSafeHwnd(), GetDlgCtrlID(), LVN_KEYDOWN}, vk, 0};
        // Neither of the results the tests expect, 0 and 4, so a handler that leaves it unwritten
        // is noticed.
        LRESULT result = -1;
        OnReflectedNotify(&key.hdr, &result);
        return result;
    }
};

// 3 rows of 4 columns.
class SubListCtrl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_list.Create(WS_VISIBLE | LVS_REPORT, RECT{0, 0, 280, 120}, &m_host, 4));
        for (int c = 0; c < 4; ++c)
            m_list.InsertColumn(c, "C", LVCFMT_LEFT, 60);
        for (int r = 0; r < 3; ++r) {
            m_list.InsertItem(r, "x");
            for (int c = 0; c < 4; ++c)
                m_list.SetItemText(r, c, std::to_string(r * 10 + c).c_str());
        }
    }
    void ExpectCell(int row, int col, const char* what)
    {
        EXPECT_EQ(m_list.GetSelectedRowIndex(), row) << what;
        EXPECT_EQ(m_list.GetSelectedColIndex(), col) << what;
    }

    CommandHost m_host;
    SubList m_list;
};

} // namespace

TEST_F(SubListCtrl, KeysLandOnRealCells)
{
    EXPECT_EQ(m_list.GetNumberOfRows(), 3);
    EXPECT_EQ(m_list.GetNumberOfCols(), 4);
    struct Step
    {
        WORD vk;
        int row, col;
        LRESULT result;
    };
    // Each step starts from the cell the previous one left, so the order matters. Moves past an
    // edge stay where they are: Right in column 3 keeps 2, 3. Home and End change only the column
    // and answer 4; the other keys answer 0.
    const Step steps[] = {{VK_NEXT, 2, 0, 0},  {VK_END, 2, 3, 4},  {VK_RIGHT, 2, 3, 0}, {VK_DOWN, 2, 3, 0},
                          {VK_PRIOR, 0, 3, 0}, {VK_UP, 0, 3, 0},   {VK_HOME, 0, 0, 4},  {VK_LEFT, 0, 0, 0},
                          {VK_RIGHT, 0, 1, 0}, {VK_DOWN, 1, 1, 0}, {'A', 1, 1, 0}};
    for (const Step& s : steps) {
        EXPECT_EQ(m_list.Key(s.vk), s.result) << s.vk;
        ExpectCell(s.row, s.col, "after a key");
    }
    EXPECT_TRUE(m_list.GetItemState(0, LVIS_FOCUSED)) << "Home gave its row the focus";
}

TEST_F(SubListCtrl, TheFirstKeyAndAnEmptyList)
{
    m_list.Key(VK_DOWN);
    ExpectCell(0, 0, "from nothing the first cell");
    m_list.DeleteAllItems();
    // Without rows End has no cell to go to and answers 0 instead of 4.
    EXPECT_EQ(m_list.Key(VK_END), 0);
    EXPECT_EQ(m_list.GetNumberOfRows(), 0);
}

TEST_F(SubListCtrl, AClickSelectsTheCellAndOnlyItIsHighlighted)
{
    m_host.show();
    CRect cell;
    ASSERT_TRUE(m_list.GetSubItemRect(1, 2, LVIR_BOUNDS, cell));
    QTreeView* view = m_list.GetTreeWidget();
    // The cell rectangle is in the list's coordinates, but the click goes to the viewport and
    // needs that widget's own.
    const QPoint at = view->viewport()->mapFrom(&m_list, QPoint(cell.CenterPoint().x, cell.CenterPoint().y));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    ExpectCell(1, 2, "clicked");
    m_list.SetSelectedBKColor(RGB(0, 128, 0));
    const QImage image = m_list.grab().toImage();
    // Two pixels in from the lower right corner is background, clear of the left-aligned text. The
    // mask drops the alpha byte.
    EXPECT_EQ(image.pixel(cell.right - 2, cell.bottom - 2) & 0xFFFFFF, 0x008000u);
    CRect other;
    m_list.GetSubItemRect(1, 1, LVIR_BOUNDS, other);
    EXPECT_NE(image.pixel(other.right - 2, other.bottom - 2) & 0xFFFFFF, 0x008000u);
}
