/*
 * Tests a combo box with checkable items, through its window messages and through clicks and keys
 * on its Qt list. The fixture creates a combo with three colours under a host that records
 * messages. It also sets the default locale, since the combo's text is joined with that locale's
 * list separator. The tests follow the joined text, the toggling in the open list, and the current
 * combo when one of two is destroyed.
 */
#include <lquiex/CLQCheckComboBox.h>

#include "../frame/CommandHost.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class CheckCombo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ASSERT_TRUE(m_combo.Create(WS_VISIBLE | CBS_DROPDOWN, RECT{10, 10, 160, 200}, &m_host, 77));
        for (const char* colour : {"Red", "Green", "Blue"})
            m_combo.AddString(colour);
    }
    void TearDown() override
    {
        // Closes the list while the combo still exists. The default locale belongs to the whole
        // process, so it goes back to C, or later tests would run with English or German.
        m_combo.ShowDropDown(FALSE);
        QLocale::setDefault(QLocale::c());
    }
    QWidget* Viewport() { return m_combo.GetComboWidget()->view()->viewport(); }
    QPoint Centre(int row)
    {
        // visualRect answers in viewport coordinates, so the point fits clicks sent to Viewport()
        // and not to the view itself.
        QAbstractItemView* view = m_combo.GetComboWidget()->view();
        return view->visualRect(view->model()->index(row, 0)).center();
    }
    int SelChanges() const
    {
        // Counts a message only if id, code and window handle match, so notices from another combo
        // on the same host are left out.
        int n = 0;
        for (const SentMessage& m : m_host.Of(WM_COMMAND))
            n += m.wParam == MAKEWPARAM(WORD(77), WORD(CBN_SELCHANGE)) &&
                 m.lParam == reinterpret_cast<LPARAM>(m_combo.GetSafeHwnd());
        return n;
    }

    CommandHost m_host;
    CLQCheckComboBox m_combo;
};

} // namespace

TEST_F(CheckCombo, TextJoinsTheCheckedItemsWithTheLocaleListSeparator)
{
    EXPECT_EQ(m_combo.GetWindowText(), "");
    m_combo.SetCheck(0, TRUE);
    m_combo.SetCheck(2, TRUE);
    EXPECT_EQ(m_combo.GetWindowText(), "Red, Blue");
    // Green is already unchecked, so the SetCheck after this changes no item, and still the text
    // takes up the German separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_combo.SetCheck(1, FALSE); // any change rebuilds the text
    EXPECT_EQ(m_combo.GetWindowText(), "Red; Blue");
    EXPECT_EQ(m_combo.GetCheck(0), 1);
    EXPECT_EQ(m_combo.GetCheck(1), 0);

    // "Red; Blue" has 9 characters. A buffer of 5 takes four of them and the terminating zero,
    // which leaves "Red;".
    char small[5] = {};
    EXPECT_EQ(m_combo.SendMessage(WM_GETTEXT, sizeof(small), reinterpret_cast<LPARAM>(small)), 9)
        << "the full length, though the copy is cut";
    EXPECT_STREQ(small, "Red;");
    EXPECT_EQ(m_combo.SendMessage(WM_GETTEXT, 10, 0), 0);

    m_combo.SelectAll(FALSE);
    EXPECT_EQ(m_combo.GetWindowText(), "");
    EXPECT_EQ(m_combo.SetCheck(3, TRUE), CB_ERR);
    m_combo.ResetContent();
    EXPECT_EQ(m_combo.GetCount(), 0);
    EXPECT_EQ(m_combo.GetWindowText(), "");
}

TEST_F(CheckCombo, ClicksAndSpaceToggleInTheOpenListWhichStaysOpenAndSelectsNothing)
{
    m_combo.ShowDropDown(TRUE);
    ASSERT_TRUE(m_combo.GetDroppedState());
    EXPECT_EQ(CLQCheckComboBox::GetCurrent(), &m_combo);

    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, Centre(1));
    EXPECT_EQ(m_combo.GetCheck(1), 1);
    EXPECT_EQ(SelChanges(), 1);
    EXPECT_TRUE(m_combo.GetDroppedState()) << "the release is swallowed";
    // Only Green is checked, and its name has 5 characters.
    EXPECT_EQ(m_combo.SendMessage(WM_GETTEXTLENGTH), 5);

    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, Centre(1));
    EXPECT_EQ(m_combo.GetCheck(1), 0);
    EXPECT_EQ(SelChanges(), 2);

    // The click checks Blue and leaves it selected in the view, so the space key unchecks it
    // again. That makes two more notifications, 2 + 2 = 4.
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, Centre(2));
    QTest::keyClick(m_combo.GetComboWidget()->view(), Qt::Key_Space);
    EXPECT_EQ(m_combo.GetCheck(2), 0) << "space toggles the item under the list's selection";
    EXPECT_EQ(SelChanges(), 4);
    EXPECT_EQ(::SendMessageA(m_combo.GetListHandle(), LB_GETCURSEL, 0, 0), -1);

    EXPECT_EQ(m_combo.GetCurSel(), -1) << "before";
    QTest::keyClick(m_combo.GetComboWidget()->view(), Qt::Key_Return);
    EXPECT_FALSE(m_combo.GetDroppedState());
    EXPECT_EQ(m_combo.GetCurSel(), -1) << "closing the list selects nothing";
}

TEST_F(CheckCombo, AListOutlivingItsCurrentComboKeepsItsOwnWays)
{
    auto other = std::make_unique<CLQCheckComboBox>();
    ASSERT_TRUE(other->Create(WS_VISIBLE, RECT{10, 40, 160, 200}, &m_host, 78));
    other->AddString("One");
    other->ShowDropDown(TRUE);
    EXPECT_EQ(CLQCheckComboBox::GetCurrent(), other.get());
    other->ShowDropDown(FALSE);
    other.reset();
    // The destroyed combo must not remain the current one, or GetCurrent() would return a dangling
    // pointer.
    EXPECT_EQ(CLQCheckComboBox::GetCurrent(), nullptr);

    // The first combo's list was never taken over since; its procedure falls back to the list's own.
    m_combo.ShowDropDown(TRUE);
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, Centre(0));
    EXPECT_EQ(m_combo.GetCheck(0), 1);
}
