#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CListBox.h>

#include <mfcwnd/DialogMessages.h>

#include <testsupport/TestApp.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct WithTestApp
{
    WithTestApp() { lqtest::TestApp(); }
};

// A parent that records the notification codes of WM_COMMAND.
class Parent : private WithTestApp, public CWnd
{
public:
    Parent() { Create(nullptr, "parent", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 200}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            codes.push_back(HIWORD(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> codes;
};

} // namespace

TEST(ComboBox, KeepsNoSelectionUntilSetAndAnswersErrorsForBadIndexes)
{
    Parent parent;
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, RECT{0, 0, 120, 150}, &parent, 3));
    EXPECT_EQ(combo.AddString("a"), 0);
    EXPECT_EQ(combo.AddString("b"), 1);
    EXPECT_EQ(combo.InsertString(0, "z"), 0);
    EXPECT_EQ(combo.InsertString(9, "far"), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR) << "adding selects nothing";
    EXPECT_EQ(combo.SetCurSel(5), CB_ERR);
    EXPECT_EQ(combo.SetCurSel(2), 2);
    EXPECT_EQ(combo.GetWindowText(), "b");
    EXPECT_EQ(combo.SetItemData(1, 77), CB_OKAY);
    EXPECT_EQ(combo.GetItemData(1), 77u);
    EXPECT_EQ(combo.SetItemData(3, 1), CB_ERR);
    EXPECT_EQ(combo.DeleteString(2), 2);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR) << "the selected item went";
    EXPECT_EQ(combo.DeleteString(2), CB_ERR);
    CString text;
    combo.GetLBText(1, text);
    EXPECT_EQ(text, "a");
    EXPECT_EQ(combo.GetLBTextLen(4), CB_ERR);
}

TEST(ComboBox, AClickInTheOpenListSelectsClosesAndNotifies)
{
    Parent parent;
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, RECT{0, 0, 120, 150}, &parent, 3));
    for (const char* text : {"a", "b", "c"})
        combo.AddString(text);
    combo.ShowDropDown(TRUE);
    ASSERT_TRUE(combo.GetDroppedState());
    QAbstractItemView* view = combo.GetComboWidget()->view();
    const QPoint at = view->visualRect(view->model()->index(1, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(parent.codes, (std::vector<UINT>{CBN_DROPDOWN, CBN_CLOSEUP, CBN_SELCHANGE}));
}

TEST(ListBox, AnswersErrorsForBadIndexesAndKeepsItemData)
{
    Parent parent;
    CListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LBS_NOTIFY, RECT{0, 0, 120, 150}, &parent, 4));
    EXPECT_EQ(list.AddString("one"), 0);
    EXPECT_EQ(list.InsertString(0, "zero"), 0);
    EXPECT_EQ(list.InsertString(3, "far"), LB_ERR);
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    EXPECT_EQ(list.SetCurSel(1), 1);
    EXPECT_EQ(list.GetCurSel(), 1);
    int value = 0;
    EXPECT_EQ(list.SetItemDataPtr(1, &value), LB_OKAY);
    EXPECT_EQ(list.GetItemDataPtr(1), &value);
    EXPECT_EQ(list.GetItemData(2), static_cast<DWORD_PTR>(LB_ERR));
    CString text;
    EXPECT_EQ(list.GetText(1, text), 3);
    EXPECT_EQ(text, "one");
    EXPECT_EQ(list.GetText(2, text), LB_ERR);
    RECT r{};
    ASSERT_EQ(list.GetItemRect(1, &r), LB_OKAY);
    BOOL outside = TRUE;
    EXPECT_EQ(list.ItemFromPoint(CPoint(r.left + 2, r.top + 1), outside), 1u);
    EXPECT_FALSE(outside);
    list.ItemFromPoint(CPoint(5, 140), outside);
    EXPECT_TRUE(outside);
    EXPECT_EQ(list.DeleteString(0), 1);
    EXPECT_EQ(list.DeleteString(1), LB_ERR);
}
