/*
 * Checks how a single list lays out its title column and items, moves the selected item, and
 * reports a new selection to its parent. The fixture fixes the title widths and the window size,
 * so every rectangle can be worked out by hand. Moving exchanges the contents of two neighbours
 * while the rectangles stay with their positions.
 */
#include <lquiex/CLQSingleList.h>

#include <lquiex/LQUIExMessages.h>

#include "../frame/CommandHost.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Titles measured as the table says, whatever the font.
class FixedTitles : public CLQSingleList
{
protected:
    // Text measurement is replaced because the layout depends on it: with a real font the expected
    // rectangles would change from one machine to another.
    int GetTitleWidth(const CString& title) override { return title == "Header" ? 40 : 30; }
};

class SingleList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_list.Create(&m_host, 8));
        m_list.MoveWindow(0, 0, 300, 40);
        m_list.SetHeaderTitle("Header", FALSE);
        m_list.SetItemTitle("Item", FALSE);
        for (int k = 0; k < 4; ++k)
            m_list.AddItem(new CLQSingleListItem("H"),
                           new CLQSingleListItem(CString("I") + char('0' + k), DWORD(k)), k == 3);
    }

    CommandHost m_host;
    FixedTitles m_list;
};

} // namespace

TEST_F(SingleList, TheTitleColumnTakesTheRemainder)
{
    // Four item columns of 62 take 248 of the 300 pixels and leave 52 for the titles; the height
    // of 40 is split into two rows of 20.
    EXPECT_EQ(m_list.GetHeaderTitleRect(), CRect(0, 0, 52, 20));
    EXPECT_EQ(m_list.GetItemTitleRect(), CRect(0, 20, 52, 40));
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(m_list.GetItem(k)->m_rect, CRect(52 + 62 * k, 20, 114 + 62 * k, 40)) << k;
        EXPECT_EQ(m_list.GetHeader(k)->m_rect, CRect(52 + 62 * k, 0, 114 + 62 * k, 20)) << k;
    }
    EXPECT_EQ(m_list.GetItem(4), nullptr);
    EXPECT_EQ(m_list.GetItem(-1), nullptr);
}

TEST_F(SingleList, MovesExchangeNeighboursAndStopAtTheEnds)
{
    EXPECT_FALSE(m_list.QueryCanMoveLeft());
    m_list.MoveLeft();
    EXPECT_EQ(m_list.GetSelectedItemIndex(), 0);
    for (int k = 0; k < 3; ++k)
        m_list.MoveRight();
    EXPECT_EQ(m_list.GetSelectedItemIndex(), 3);
    EXPECT_FALSE(m_list.QueryCanMoveRight());
    m_list.MoveRight();
    EXPECT_EQ(m_list.GetSelectedItemIndex(), 3);
    // Three exchanges carry I0 from position 0 to 3, and each neighbour it passes steps one to the
    // left: I1, I2, I3, I0.
    EXPECT_EQ(m_list.GetItem(3)->m_title, "I0");
    EXPECT_EQ(m_list.GetItem(3)->m_data, 0u);
    EXPECT_EQ(m_list.GetItem(0)->m_title, "I1");
    EXPECT_EQ(m_list.GetItem(3)->m_rect, CRect(238, 20, 300, 40)) << "rectangles stay";
}

TEST_F(SingleList, AClickOnAnotherItemSelectsItAndTellsTheParent)
{
    QTest::mouseClick(&m_list, Qt::LeftButton, {}, QPoint(52 + 62 * 2 + 5, 30));
    EXPECT_EQ(m_list.GetSelectedItemIndex(), 2);
    QTest::mouseClick(&m_list, Qt::LeftButton, {}, QPoint(52 + 62 * 2 + 5, 30));
    // y = 5 is in the header row above item 1, so the selection made by the first click remains.
    QTest::mouseClick(&m_list, Qt::LeftButton, {}, QPoint(52 + 62 * 1 + 5, 5));
    const auto changes = m_host.Of(LQUXM_SINGLELIST_SELCHANGE);
    ASSERT_EQ(changes.size(), 1u) << "the selected item and the header row send nothing";
    EXPECT_EQ(changes[0].wParam, 2u);
    EXPECT_EQ(changes[0].lParam, 0);
}
