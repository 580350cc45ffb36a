/*
 * Checks that a list box subclassed from a dialog template keeps one check mark per line, and that
 * the dialog hears CLBN_CHKCHANGE for a mark set through the view's model but not for one set with
 * SetCheck.
 */
#include <lqui/LQUiCheckListBox.h>

#include <mfcwnd/CDialog.h>
#include <mfcwnd/DialogMessages.h>

#include <testsupport/TestApp.h>

#include <QAbstractItemModel>
#include <QListView>

#include <gtest/gtest.h>

TEST(LQUiCheckListBox, KeepsAMarkPerLineAndTellsOnlyTheUsersChanges)
{
    lqtest::TestApp();
    DialogTemplate d;
    d.style = WS_POPUP | WS_CAPTION;
    d.cx = 200;
    d.cy = 100;
    d.items = {{20, WS_CHILD | WS_VISIBLE | WS_TABSTOP | LBS_NOTIFY, 4, 4, 150, 80, "LISTBOX", "", 0}};
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(d));
    int told = 0;
    dialog.OnCommand(20, CLBN_CHKCHANGE, [&] { ++told; });
    LQUiCheckListBox list;
    // The control must exist to be subclassed, so the dialog is created first.
    ASSERT_TRUE(list.SubclassDlgItem(20, &dialog));
    list.AddString("first");
    list.InsertString(0, "zero");
    // The lines are now "zero", "first" and "last", since "zero" was inserted at the front.
    list.AddString("last");
    ASSERT_EQ(list.GetCount(), 3);

    EXPECT_EQ(list.GetCheck(0), BST_UNCHECKED) << "new lines start without a mark";
    EXPECT_EQ(list.SetCheck(1, BST_CHECKED), 0);
    EXPECT_EQ(list.GetCheck(1), BST_CHECKED);
    EXPECT_EQ(list.GetCheck(2), BST_UNCHECKED);
    // Three lines make 0 to 2 the valid indexes, so both 3 and -1 must fail.
    EXPECT_EQ(list.SetCheck(3, BST_CHECKED), LB_ERR);
    EXPECT_EQ(list.SetCheck(-1, BST_CHECKED), LB_ERR);
    EXPECT_EQ(list.GetCheck(3), LB_ERR);
    EXPECT_EQ(told, 0) << "marks set by the program are not reported";

    // What the view does when the user clicks a line's mark.
    QAbstractItemModel* model = list.GetListWidget()->model();
    model->setData(model->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(list.GetCheck(2), BST_CHECKED);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(model->flags(model->index(0, 0)) & Qt::ItemIsUserCheckable);
    dialog.DestroyWindow();
}
