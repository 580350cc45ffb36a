/*
 * Runs clicks, scroll commands and removals through a measure list of six items, in a window that
 * shows four whole cells and part of a fifth. The fixture creates the list on a CommandHost, which
 * keeps the messages it receives, so a test can check both the list's own state and what its
 * parent was told. First visible cell, selection and focus are separate values, and one click can
 * change all three.
 */
#include <lquiex/CLQMeasureListCtrl.h>

#include <lquiex/LQUIExMessages.h>

#include "../frame/CommandHost.h"

#include <mfc/Exceptions.h>

#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// 200 x 40: cells of 40 between the 14-pixel scroll buttons, 4 of them whole.
class MeasureList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_list.Create(0, RECT{0, 0, 200, 40}, &m_host, 55, 1));
        // Item i carries the data 100 + i, so it can still be told apart after other items are
        // removed.
        for (int i = 0; i < 6; ++i)
            m_list.AddItem(CString("P") + CString(std::to_string(i).c_str()), "tip", DWORD(100 + i), FALSE);
    }
    // Aims at the middle of a cell, counted from the first visible one: cell 5 with first visible
    // 2 gives x = 14 + 3 * 40 + 20 = 154. The cell must already be in view, because nothing here
    // scrolls to it.
    void Click(int cell, Qt::KeyboardModifiers modifiers = {})
    {
        const int x = 14 + (cell - m_list.GetFirstVisible()) * 40 + 20;
        QTest::mouseClick(&m_list, Qt::LeftButton, modifiers, QPoint(x, 20));
    }
    std::vector<UINT> Selected()
    {
        CUIntArray indices;
        EXPECT_EQ(m_list.GetSelectItemIndex(indices), 1);
        return std::vector<UINT>(indices.GetData(), indices.GetData() + indices.GetSize());
    }

    // Declared before the list so that it outlives it: members are destroyed in reverse order.
    CommandHost m_host;
    CLQMeasureListCtrl m_list;
};

} // namespace

TEST_F(MeasureList, APartlyShownCellScrollsIntoViewWhenClicked)
{
    EXPECT_EQ(m_list.GetVisibleCount(), 4);
    EXPECT_EQ(m_list.GetCellSize(), 40);
    EXPECT_FALSE(m_list.IsLeftScrollEnable());
    EXPECT_TRUE(m_list.IsRightScrollEnable());
    EXPECT_EQ(m_list.HitTest(CPoint(13, 20)), -1);
    EXPECT_EQ(m_list.HitTest(CPoint(14, 20)), 0);
    // Cell 4 starts at 14 + 4 * 40 = 174 and is cut off after x = 184, so only 11 of its 40 pixels
    // can be hit.
    EXPECT_EQ(m_list.HitTest(CPoint(184, 20)), 4);
    EXPECT_EQ(m_list.HitTest(CPoint(185, 20)), -1) << "under the right button";

    QTest::mouseClick(&m_list, Qt::LeftButton, {}, QPoint(180, 20));
    EXPECT_EQ(m_list.GetFirstVisible(), 1);
    EXPECT_EQ(m_list.GetCurSel(), 4);
    EXPECT_EQ(m_list.GetFocusItem(), 4);
    EXPECT_TRUE(m_list.IsLeftScrollEnable());
    const auto changes = m_host.Of(LQUXM_MEASURELIST_CHANGED);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].wParam, 4u);
    EXPECT_EQ(changes[0].lParam, 55);
}

TEST_F(MeasureList, CtrlAloneTogglesAndAnyOtherClickSelectsOne)
{
    Click(0);
    Click(2, Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<UINT>{0, 2}));
    Click(0, Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<UINT>{2}));
    // Ctrl together with Shift does not count as Ctrl alone, so item 3 replaces the selection
    // instead of joining it.
    Click(3, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (std::vector<UINT>{3}));
    Click(1, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (std::vector<UINT>{1}));
    // One message per click, including the one that only took item 0 out of the selection.
    EXPECT_EQ(m_host.Of(LQUXM_MEASURELIST_CHANGED).size(), 5u);
    m_list.ClearSelect();
    EXPECT_EQ(m_list.GetCurSel(), -1);
}

TEST_F(MeasureList, RemovingPullsTheViewAndTheFocusBack)
{
    m_list.EnsureVisable(5);
    EXPECT_EQ(m_list.GetFirstVisible(), 2);
    EXPECT_FALSE(m_list.IsRightScrollEnable());
    Click(5);
    EXPECT_EQ(m_list.RemoveItem(5), 5);
    // Five items are left and four fit, so the first visible cell can be at most 5 - 4 = 1.
    EXPECT_EQ(m_list.GetFirstVisible(), 1);
    EXPECT_EQ(m_list.GetFocusItem(), 4);
    // An index past the end is answered with -1, nullptr or an empty text, while a negative one
    // throws.
    EXPECT_EQ(m_list.RemoveItem(5), -1);
    EXPECT_THROW(m_list.RemoveItem(-1), CInvalidArgException);
    EXPECT_THROW(m_list.GetItem(-1), CInvalidArgException);
    EXPECT_EQ(m_list.GetItem(5), nullptr);
    EXPECT_EQ(m_list.GetItemText(9), "");
    EXPECT_EQ(m_list.GetItem(4)->GetData(), 104u);
    while (m_list.GetItemCount() > 0)
        m_list.RemoveItem(0);
    EXPECT_EQ(m_list.GetFirstVisible(), 0);
    EXPECT_EQ(m_list.GetFocusItem(), -1);
    m_list.EnsureVisable(0);
    EXPECT_EQ(m_list.GetFirstVisible(), 0);
}

TEST_F(MeasureList, ScrollButtonsStopAtTheEnds)
{
    for (int i = 0; i < 5; ++i)
        m_list.SendMessage(WM_COMMAND,
                           MAKEWPARAM(WORD(CLQMeasureListCtrl::ID_SCROLL_RIGHT), WORD(BN_CLICKED)));
    // Six items less four whole cells make 2 the last position, so the other three presses change
    // nothing.
    EXPECT_EQ(m_list.GetFirstVisible(), 2);
    for (int i = 0; i < 5; ++i)
        m_list.SendMessage(WM_COMMAND,
                           MAKEWPARAM(WORD(CLQMeasureListCtrl::ID_SCROLL_LEFT), WORD(BN_CLICKED)));
    EXPECT_EQ(m_list.GetFirstVisible(), 0);
    RECT r{};
    m_list.GetWindowRect(&r);
    EXPECT_EQ(r.right, 199);
    EXPECT_EQ(r.bottom, 39);
}
