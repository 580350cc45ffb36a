/*
 * Sends keys, clicks and spin steps to CLQDMSEdit and checks the angle, the selected part and the
 * number of change notices. Host is the parent window and counts LQUXM_DMSEDIT_CHANGED for control
 * 42, the id given when the edit is created. Keys turns a short string into key clicks, so each
 * case can be written as a row of a table. Angles are compared through Total, which counts in
 * seconds.
 */
#include <lquiex/CLQDMSEdit.h>

#include <mfcwnd/WindowFunctions.h>

#include <testsupport/TestApp.h>

#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

class Host : public CWnd
{
public:
    Host() { Create(nullptr, "host", WS_POPUP, RECT{0, 0, 300, 100}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // lParam is read as an NMHDR only after the message is known to be WM_NOTIFY; for other
        // messages it may not be a pointer at all.
        if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == LQUXM_DMSEDIT_CHANGED &&
            wParam == 42)
            ++changes;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int changes = 0;
};

class DMSEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_edit.Create(RECT{10, 10, 200, 34}, &m_host, 42));
        m_host.show();
        ::SendMessageA(m_edit.m_hWnd, WM_SETFOCUS, 0, 0); // selects the degrees
    }
    // Keys: digits, 'R' Right, 'L' Left, 'H' Home, 'E' End, 'U' Up, 'D' Down, '-' minus.
    void Keys(const std::string& keys)
    {
        for (char k : keys) {
            Qt::Key key = Qt::Key_unknown;
            switch (k) {
            case 'R':
                key = Qt::Key_Right;
                break;
            case 'L':
                key = Qt::Key_Left;
                break;
            case 'H':
                key = Qt::Key_Home;
                break;
            case 'E':
                key = Qt::Key_End;
                break;
            case 'U':
                key = Qt::Key_Up;
                break;
            case 'D':
                key = Qt::Key_Down;
                break;
            case '-':
                key = Qt::Key_Minus;
                break;
            default:
                // Qt's digit keys have consecutive values, so '7' gives Key_0 + 7. Any character
                // without a case above must therefore be a digit.
                key = static_cast<Qt::Key>(Qt::Key_0 + (k - '0'));
                break;
            }
            QTest::keyClick(&m_edit, key);
        }
    }

    // Members are built in the order of their declaration, so this one must stay ahead of the
    // windows, which need the application.
    struct App
    {
        App() { lqtest::TestApp(); }
    } m_app;
    Host m_host;
    CLQDMSEdit m_edit;
};

} // namespace

TEST_F(DMSEdit, TypingSteppingAndSign)
{
    // "456" shows the counting: 4 and 45 are accepted, 456 is refused, so the value stays at 45
    // with two changes and the degrees stay selected. "R75" types 75 minutes, which carry into the
    // degrees: 10 degrees become 11 degrees 15 minutes.
    const struct
    {
        CLQDMS start;
        const char* keys;
        CLQDMS result;
        int selected;
        int changes;
    } cases[] = {
        {CLQDMS(0), "123", CLQDMS(123, 0, 0), CLQDMSEdit::PART_MINUTE, 3},
        {CLQDMS(0), "12345", CLQDMS(123, 45, 0), CLQDMSEdit::PART_SECOND, 5},
        {CLQDMS(0), "456", CLQDMS(45, 0, 0), CLQDMSEdit::PART_DEGREE, 2}, // 456 deg is beyond the range
        {CLQDMS(10, 0, 0), "R75", CLQDMS(11, 15, 0), CLQDMSEdit::PART_SECOND, 2},
        {CLQDMS(10, 59, 59), "EU", CLQDMS(11, 0, 0), CLQDMSEdit::PART_SECOND, 1},
        {CLQDMS(0, 30, 0), "D", CLQDMS(0, 30, 0), CLQDMSEdit::PART_DEGREE, 0}, // no wrap below 0
        {CLQDMS(10, 0, 0), "-", CLQDMS(10, 0, 0), CLQDMSEdit::PART_DEGREE, 0}, // -10 deg is out of range
        {CLQDMS(10, 0, 0), "-5", CLQDMS(5, 0, 0), CLQDMSEdit::PART_DEGREE, 1}, // the sign stayed positive
        {CLQDMS(0), "LL", CLQDMS(0), CLQDMSEdit::PART_MINUTE, 0},
        {CLQDMS(0), "R3H4", CLQDMS(4, 3, 0), CLQDMSEdit::PART_DEGREE, 2},
        {CLQDMS(0), "ER5R5", CLQDMS(5, 5, 0), CLQDMSEdit::PART_MINUTE, 2}, // Right wraps to the degrees
    };
    for (const auto& c : cases) {
        m_edit.SetValue(c.start);
        // The case before may have left another part selected, so Home goes back to the degrees.
        // The counter is cleared after this, so only the keys of the case are counted.
        Keys("H");
        m_host.changes = 0;
        Keys(c.keys);
        EXPECT_EQ(m_edit.GetValue().Total(), c.result.Total()) << c.keys;
        EXPECT_EQ(m_edit.GetSelectedPart(), c.selected) << c.keys;
        EXPECT_EQ(m_host.changes, c.changes) << c.keys;
    }
}

TEST_F(DMSEdit, MinusInsideAWiderRangeMakesTheAngleNegative)
{
    // The range must reach below zero first; with the default one the minus key is refused, as the
    // cases above show.
    m_edit.SetRange(CLQDMS(-359, -59, -59), CLQDMS(359, 59, 59));
    m_edit.SetValue(CLQDMS(10, 20, 30));
    Keys("-");
    // Only the degrees are written with the sign; minutes and seconds keep their digits when the
    // angle is negated.
    EXPECT_EQ(m_edit.GetValue().Total(), CLQDMS(-10, 20, 30).Total());
    EXPECT_EQ(m_host.changes, 1);
    Keys("H7"); // typed degrees take the sign
    EXPECT_EQ(m_edit.GetValue().Total(), CLQDMS(-7, 20, 30).Total());
    Keys("-");
    EXPECT_EQ(m_edit.GetValue().Total(), CLQDMS(7, 20, 30).Total());
}

TEST_F(DMSEdit, MouseAndUpDownButton)
{
    // The edit is 190 wide, from 10 to 200, and its last part ends 19 before the right edge.
    EXPECT_EQ(m_edit.GetPartRect(CLQDMSEdit::PART_SECOND_SIGN).right, 190 - 19);
    const CRect sign = m_edit.GetPartRect(CLQDMSEdit::PART_MINUTE_SIGN);
    // Clicking the sign behind the minutes selects the minutes, so the spin button then steps by
    // 60 seconds.
    QTest::mouseClick(&m_edit, Qt::LeftButton, {}, QPoint(sign.CenterPoint().x, sign.CenterPoint().y));
    EXPECT_EQ(m_edit.GetSelectedPart(), CLQDMSEdit::PART_MINUTE);
    m_edit.GetSpinButton().Step(TRUE); // up: one minute more
    EXPECT_EQ(m_edit.GetValue().Total(), 60);
    m_edit.GetSpinButton().Step(FALSE);
    // The second step down would go below 0 and is refused, so it sends no notice: one up and one
    // down make two changes.
    m_edit.GetSpinButton().Step(FALSE);
    EXPECT_EQ(m_edit.GetValue().Total(), 0);
    EXPECT_EQ(m_host.changes, 2);
    ::EnableWindow(m_edit.m_hWnd, FALSE);
    Keys("5");
    EXPECT_EQ(m_edit.GetValue().Total(), 0);
    // Disabling the edit must reach its spin button as well, or the value could still be stepped
    // by mouse.
    EXPECT_FALSE(m_edit.GetSpinButton().isEnabled());
}
