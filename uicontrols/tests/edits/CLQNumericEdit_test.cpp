/*
 * Checks CLQNumericEdit, which keeps a float within a range, and CLQNumericSpin, which steps that
 * float through its buddy. A text is graded as valid, out of range, wrong in syntax, or a lone
 * sign, and the grade decides whether a key's result stays or the last value is restored. The spin
 * keeps a position of its own, separate from the value in the edit.
 */
#include <lquiex/CLQNumericEdit.h>

#include <lquiex/CLQNumericSpin.h>

#include <testsupport/TestApp.h>

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cfloat>

namespace {

class NumericEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.Create(nullptr, "parent", WS_POPUP, RECT{0, 0, 300, 100}, nullptr, 0));
        ASSERT_TRUE(m_edit.Create(WS_VISIBLE, RECT{0, 0, 120, 22}, &m_parent, 10));
        ASSERT_TRUE(m_spin.Create(WS_VISIBLE, RECT{120, 0, 136, 22}, &m_parent, 11));
        m_parent.show();
    }
    struct App
    {
        App() { lqtest::TestApp(); }
    } m_app;
    CWnd m_parent;
    CLQNumericEdit m_edit;
    CLQNumericSpin m_spin;
};

} // namespace

TEST_F(NumericEdit, ValidityOfTexts)
{
    // Both ends belong to the range, so 10 is valid and 10.01 is not. Blanks around a number are
    // accepted, blanks inside it are not.
    m_edit.SetRange(0, 10);
    const struct
    {
        const char* text;
        LQNumericValid valid;
    } cases[] = {{"5", LQNV_OK},     {" 2.5 ", LQNV_OK}, {"10", LQNV_OK},      {"10.01", LQNV_RANGE},
                 {"-1", LQNV_RANGE}, {"", LQNV_SYNTAX},  {"1x", LQNV_SYNTAX},  {"1 2", LQNV_SYNTAX},
                 {"-", LQNV_SIGN},   {"+", LQNV_SIGN},   {"1e40", LQNV_RANGE}, {"1,5", LQNV_SYNTAX}};
    for (const auto& c : cases)
        EXPECT_EQ(m_edit.IsValid(c.text), c.valid) << c.text;
}

TEST_F(NumericEdit, AKeyThatSpoilsTheTextRestoresTheValueSelected)
{
    m_edit.SetRange(0, 10);
    QTest::keyClick(m_edit.GetLineEdit(), '9');
    EXPECT_EQ(m_edit.GetWindowText(), "9");
    // "99" lies beyond 10, so the edit goes back to its last value, 9, and selects it for the next
    // key to replace.
    QTest::keyClick(m_edit.GetLineEdit(), '9');
    EXPECT_EQ(m_edit.GetWindowText(), "9.0000"); // the decimals in use after the first valid text
    EXPECT_EQ(m_edit.GetLineEdit()->selectedText(), "9.0000");
    EXPECT_FLOAT_EQ(m_edit.GetValue(), 9);
    QTest::keyClick(m_edit.GetLineEdit(), ' '); // a blank is dropped
    EXPECT_EQ(m_edit.GetWindowText(), "9.0000");
}

TEST_F(NumericEdit, ALoneSignIsKeptAndAnInvalidTextKeepsTheLastValue)
{
    QTest::keyClick(m_edit.GetLineEdit(), '-');
    EXPECT_EQ(m_edit.GetWindowText(), "-");
    EXPECT_EQ(m_edit.IsValid(), LQNV_SIGN);
    EXPECT_FLOAT_EQ(m_edit.GetValue(), 0); // not the lowest float
    m_edit.SetValue(2.5f);
    // Text set by the program is not put right as a typed key is: it stays, and GetValue goes on
    // returning the last valid number.
    m_edit.SetWindowText("garbage");
    EXPECT_EQ(m_edit.IsValid(), LQNV_SYNTAX);
    EXPECT_FLOAT_EQ(m_edit.GetValue(), 2.5f);
}

TEST_F(NumericEdit, SetValueAndStepsKeepTheRange)
{
    m_edit.SetRange(0, 10);
    m_edit.SetMaxDecimalPoint(1);
    // The return value tells whether the number was accepted: 11 is above the range and gives 0,
    // 2.25 gives 1.
    EXPECT_EQ(m_edit.SetValue(11), 0);
    EXPECT_EQ(m_edit.SetValue(2.25f), 1);
    EXPECT_EQ(m_edit.GetWindowText(), "2.2"); // "%.1f" rounds half to even on the binary value
    m_edit.SetDelta(4);
    // Three steps of 4 would lead past 14, so the value stops at 10; five steps down would then
    // give -10 and stop at 0.
    m_edit.ChangeAmount(3);
    EXPECT_FLOAT_EQ(m_edit.GetValue(), 10);
    m_edit.ChangeAmount(-5);
    EXPECT_FLOAT_EQ(m_edit.GetValue(), 0);
    m_edit.SetMaxDecimalPoint(3);
    m_edit.SetValue(1);
    m_edit.SetMaxDecimalPoint(0);
    m_edit.SetValue(1);
    EXPECT_EQ(m_edit.GetWindowText(), "1.000"); // the decimals never shrink
}

TEST_F(NumericEdit, TheSpinStepsItsBuddyAndStaysMidRange)
{
    EXPECT_FLOAT_EQ(m_spin.GetDelta(), 0); // no buddy yet: nothing
    m_spin.SetRange(0, 5);
    m_spin.SetBuddy(&m_edit);
    EXPECT_EQ(m_edit.GetWindowText(), "0.0000");
    // The range is set again now that there is a buddy to receive it.
    m_spin.SetRange(-1, 1);
    m_spin.SetDelta(0.5f);
    m_spin.Step(TRUE);
    EXPECT_FLOAT_EQ(m_spin.GetPos(), 0.5f);
    m_spin.Step(TRUE);
    // From 0.5 the second step reaches 1, and this third one is held there by the upper end.
    m_spin.Step(TRUE);
    EXPECT_FLOAT_EQ(m_edit.GetValue(), 1);
    int lower = 0, upper = 0;
    m_spin.GetRange32(lower, upper);
    EXPECT_EQ(upper, 1000);
    // The qualified call reaches the position of the plain spin control, not the value of the
    // buddy. That position runs up to 1000 and is moved back to 500 on each step, so the arrows do
    // not stop at its end while the float can still change.
    m_spin.CSpinButtonCtrl::SetPos(999);
    m_spin.Step(TRUE);
    EXPECT_EQ(m_spin.CSpinButtonCtrl::GetPos(), 501); // put back to the middle, then stepped
}
