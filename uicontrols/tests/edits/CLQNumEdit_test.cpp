/*
 * Tests the number edits: which keys they let in, what they commit when the focus leaves, and how
 * a unit is shown. Keys and focus events go to the inner line edit, and a refused key is
 * recognised by a beep. Leaving the control parses the text and writes it back in its fixed
 * format, or falls back to the last number. CLQUnitEdit adds its unit to the text while it does
 * not have the focus.
 */
#include <lquiex/CLQNumEdit.h>

#include <lquiex/CLQUnitEdit.h>

#include <mfcwnd/MessageBeep.h>

#include <testsupport/CommaLocale.h>
#include <testsupport/TestApp.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The event is delivered directly to the line edit, so the result does not depend on which window
// the desktop has made active.
void SendFocus(CEdit& edit, QEvent::Type type)
{
    QFocusEvent event(type);
    QApplication::sendEvent(edit.GetLineEdit(), &event);
}

class NumEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.Create(nullptr, "parent", WS_POPUP, RECT{0, 0, 300, 100}, nullptr, 0));
        ASSERT_TRUE(m_edit.Create(WS_VISIBLE | WS_TABSTOP, RECT{0, 0, 120, 22}, &m_parent, 10));
        ASSERT_TRUE(m_other.Create(WS_VISIBLE | WS_TABSTOP, RECT{0, 30, 120, 52}, &m_parent, 11));
        m_parent.show();
    }
    // Types the key with the text and caret given; true when it was taken (no beep).
    bool Type(const char* text, int caret, char key)
    {
        m_edit.SetWindowText(text);
        m_edit.SetSel(caret, caret);
        // The count is read after text and caret are set, so only a beep caused by the key itself
        // can make the result false.
        const unsigned beeps = MessageBeepCount();
        QTest::keyClick(m_edit.GetLineEdit(), key);
        return MessageBeepCount() == beeps;
    }
    void LeaveControl() { SendFocus(m_edit, QEvent::FocusOut); }

    // Declared before the windows, because they are built after it and need the application.
    struct App
    {
        App() { lqtest::TestApp(); }
    } m_app;
    CWnd m_parent;
    CLQNumEdit m_edit;
    CEdit m_other;
};

} // namespace

TEST_F(NumEdit, KeysFollowTheTwoFilters)
{
    // With two decimals, "1.25" takes a 3 at caret 1 and becomes "13.25", but refuses it at 3 or
    // 4, where it would add a third decimal. Text and caret thus matter as much as the key.
    const struct
    {
        int decimals, negative;
        const char* text;
        int caret;
        char key;
        bool taken;
    } cases[] = {
        {2, 2, "1.25", 4, '3', false}, // a third decimal
        {2, 2, "1.25", 1, '3', true},  // before the point
        {2, 2, "1.25", 0, '3', true},  {2, 2, "1.2", 3, '5', true},
        {2, 2, "1.25", 3, '3', false}, // inside full decimals
        {2, 2, "", 0, '.', true},      // an empty text takes what the first filter passed
        {2, 2, "12", 0, '.', false},   // a point at the start
        {2, 2, "12", 2, '.', true},    {2, 2, "1.2", 1, '.', false}, // a second point
        {0, 0, "12", 2, '.', false},                                 // no decimals: no point at all
        {2, 2, "12", 0, '-', true}, // minus while the setting equals the decimals
        {0, 0, "12", 0, '-', true},    {1, 2, "12", 0, '-', false},
        {2, 2, "12", 1, '-', false},  // minus only at the start
        {2, 2, "-12", 0, '-', false}, // and only once
        {2, 2, "12", 2, 'a', false},   {2, 2, "12", 2, ' ', false},
    };
    for (const auto& c : cases) {
        m_edit.SetData(0, c.decimals, c.negative);
        EXPECT_EQ(Type(c.text, c.caret, c.key), c.taken)
            << c.text << " caret " << c.caret << " key " << c.key << " decimals " << c.decimals;
    }
    m_edit.SetData(0, 2, 2);
    m_edit.SetWindowText("1.25");
    m_edit.SetSel(4, 4);
    // An editing key must pass even when the decimals are full, or the user could not correct the
    // text.
    QTest::keyClick(m_edit.GetLineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(m_edit.GetWindowText(), "1.2");
}

TEST_F(NumEdit, LeavingCommitsOnlyAWholeNumber)
{
    m_edit.SetData(3, 2, 2);
    m_edit.SetWindowText("1.5");
    LeaveControl();
    EXPECT_DOUBLE_EQ(m_edit.GetNumber(), 1.5);
    EXPECT_EQ(m_edit.GetWindowText(), "1.50");
    // The whole text has to be a number: "12abc" is not read as 12. Each bad text is replaced by
    // the last number, 1.5, in its two-decimal form.
    for (const char* bad : {"12abc", "", "-", "1.2.3"}) {
        m_edit.SetWindowText(bad);
        LeaveControl();
        EXPECT_DOUBLE_EQ(m_edit.GetNumber(), 1.5) << bad;
        EXPECT_EQ(m_edit.GetWindowText(), "1.50") << bad;
    }
}

TEST_F(NumEdit, NumbersIgnoreACommaLocale)
{
    // Stays in force until the end of the scope. With a comma as the decimal sign, the C library
    // would print "1,50" and stop reading "1.5" at the point.
    lqtest::CommaLocale comma;
    if (!comma.active())
        GTEST_SKIP() << "no comma locale available";
    m_edit.SetData(0, 2, 2);
    m_edit.SetWindowText("1.5");
    LeaveControl();
    EXPECT_EQ(m_edit.GetWindowText(), "1.50");
    EXPECT_DOUBLE_EQ(m_edit.GetNumber(), 1.5);
    m_edit.SetNumber(-2.126);
    // -2.126 is rounded to two decimals, not cut, which would give -2.12.
    EXPECT_EQ(m_edit.GetNumberText(), "-2.13");
}

TEST_F(NumEdit, RightButtonIsSwallowed)
{
    bool menu = false;
    // With this policy Qt reports a request for a context menu as a signal, which the test can
    // watch.
    m_edit.GetLineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(m_edit.GetLineEdit(), &QWidget::customContextMenuRequested, [&] { menu = true; });
    QTest::mouseClick(m_edit.GetLineEdit(), Qt::RightButton);
    EXPECT_FALSE(menu);
}

TEST(UnitEdit, ShowsTheUnitOutsideTheFocus)
{
    lqtest::TestApp();
    CWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "parent", WS_POPUP, RECT{0, 0, 300, 100}, nullptr, 0));
    CLQUnitEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE, RECT{0, 0, 120, 22}, &parent, 10));
    edit.Init(30, 0, 0, "%");
    EXPECT_EQ(edit.GetWindowText(), "30 %");
    EXPECT_EQ(edit.GetUnitText(), "30 %");
    SendFocus(edit, QEvent::FocusIn);
    // The unit goes away while the user types, so the text is a bare number that can be parsed on
    // leaving.
    EXPECT_EQ(edit.GetWindowText(), "30");
    edit.SetWindowText("");
    QTest::keyClicks(edit.GetLineEdit(), "-45");
    EXPECT_EQ(edit.GetWindowText(), "-45"); // unit edits with 0 and 0 take minus
    SendFocus(edit, QEvent::FocusOut);
    EXPECT_EQ(edit.GetWindowText(), "-45 %");
    EXPECT_DOUBLE_EQ(edit.GetNumber(), -45);
    edit.SetReadOnly(TRUE);
    SendFocus(edit, QEvent::FocusIn);
    // A read-only edit cannot be typed into, so it keeps its unit even with the focus.
    EXPECT_EQ(edit.GetWindowText(), "-45 %");
}
