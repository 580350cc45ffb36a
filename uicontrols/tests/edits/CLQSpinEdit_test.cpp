/*
 * Drives a spin edit through simulated keys, clicks and direct calls, and checks the text it
 * commits, the buttons it shows and the updates its parent receives. The fixture makes a new host
 * window and control for each test; keys go to the Qt line edit inside the in-place edit, and
 * results are read from the control, that edit and the host's counter. Typed text stays pending
 * until Return or the cancel button ends the edit, whereas SetWindowTextA and Step take effect at
 * once.
 */
#include <lquiex/CLQSpinEdit.h>

#include <testsupport/TestApp.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Host : public CWnd
{
public:
    Host() { Create(nullptr, "host", WS_POPUP, RECT{0, 0, 300, 100}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == LQUXM_SPINEDIT_UPDATED)
            ++updates;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int updates = 0;
};

class SpinEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_spin.SetRange32(0, 100); // before the set-up: kept
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on a control
        // without a window.
        ASSERT_TRUE(m_spin.Create(WS_VISIBLE, RECT{0, 0, 120, 20}, &m_host, 7));
        m_host.show();
    }
    QLineEdit* Inplace() { return m_spin.GetInplaceEdit().GetLineEdit(); }

    // Declared ahead of the windows because members are constructed in order and Qt needs its
    // application before the first widget. Destruction runs backwards, so the spin edit goes
    // before its parent.
    struct App
    {
        App() { lqtest::TestApp(); }
    } m_app;
    Host m_host;
    CLQSpinEdit m_spin;
};

} // namespace

TEST_F(SpinEdit, EnterCommitsAClampedValueOnce)
{
    QTest::keyClicks(Inplace(), "150");
    EXPECT_TRUE(m_spin.GetOkButton().GetSafeHwnd()); // typing shows OK and cancel
    EXPECT_FALSE(m_spin.GetSpinButton().isVisibleTo(&m_spin));
    // The pending 150 survives Escape: the Return that follows still commits it, clamped to 100.
    QTest::keyClick(Inplace(), Qt::Key_Escape); // does nothing
    EXPECT_EQ(m_host.updates, 0);
    QTest::keyClick(Inplace(), Qt::Key_Return);
    EXPECT_EQ(m_spin.GetWindowText(), "100");
    EXPECT_EQ(m_spin.GetInplaceEdit().GetWindowText(), "100");
    EXPECT_EQ(m_host.updates, 1);
    EXPECT_FALSE(m_spin.GetOkButton().GetSafeHwnd());
    EXPECT_TRUE(m_spin.GetSpinButton().isVisibleTo(&m_spin));
}

TEST_F(SpinEdit, TheInPlaceEditTakesTheClicks)
{
    const QPoint inside = m_spin.GetInplaceEdit().geometry().center();
    EXPECT_EQ(m_spin.childAt(inside), Inplace());
    const QPoint arrow = m_spin.GetSpinButton().geometry().center();
    EXPECT_EQ(m_spin.childAt(arrow), &m_spin.GetSpinButton());
}

TEST_F(SpinEdit, InPlaceKeys)
{
    // A minus is taken at the start and once, a point once: with the caret at 1, '-' leaves "12"
    // alone, while at 0 it gives "-12".
    const struct
    {
        const char* before;
        int caret;
        char key;
        const char* after;
    } cases[] = {{"12", 0, '-', "-12"},  {"12", 1, '-', "12"}, {"-12", 0, '-', "-12"}, {"12", 2, '.', "12."},
                 {"1.2", 3, '.', "1.2"}, {"12", 2, 'a', "12"}, {"12", 2, '+', "12"},   {"12", 2, '3', "123"}};
    for (const auto& c : cases) {
        m_spin.GetInplaceEdit().SetWindowText(c.before);
        // Equal start and end place the caret without selecting text that the key would replace.
        m_spin.GetInplaceEdit().SetSel(c.caret, c.caret);
        QTest::keyClick(Inplace(), c.key);
        EXPECT_EQ(m_spin.GetInplaceEdit().GetWindowText(), c.after) << c.before << " " << c.key;
    }
}

TEST_F(SpinEdit, CancelRestoresAndStillReports)
{
    m_spin.SetWindowTextA("40");
    // Text set from code is reported too, so the report from cancel brings the count to 2.
    EXPECT_EQ(m_host.updates, 1);
    QTest::keyClicks(Inplace(), "7");
    ASSERT_TRUE(m_spin.GetCancelButton().GetSafeHwnd());
    QTest::mouseClick(m_spin.GetCancelButton().GetButtonWidget(), Qt::LeftButton);
    EXPECT_EQ(m_spin.GetInplaceEdit().GetWindowText(), "40");
    EXPECT_EQ(m_spin.GetWindowText(), "40");
    EXPECT_EQ(m_host.updates, 2);
    EXPECT_FALSE(m_spin.GetCancelButton().GetSafeHwnd());
}

TEST_F(SpinEdit, UpDownStepsWithinTheKeptRange)
{
    int lower = 0, upper = 0;
    m_spin.GetSpinButton().GetRange32(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 100);
    m_spin.SetWindowTextA("99");
    // The first step goes from 99 to 100; the second is held at the upper limit.
    m_spin.GetSpinButton().Step(TRUE);
    m_spin.GetSpinButton().Step(TRUE);
    EXPECT_EQ(m_spin.GetWindowText(), "100");
    m_spin.MoveWindow(0, 0, 200, 24); // a resize keeps the range
    m_spin.GetSpinButton().GetRange32(lower, upper);
    EXPECT_EQ(upper, 100);
    m_spin.SetRange32(-2147483647 - 1, 2147483647);
    m_spin.SetWindowTextA("2147483647");
    m_spin.GetSpinButton().Step(TRUE); // no wrap past the end of int32
    EXPECT_EQ(m_spin.GetWindowText(), "2147483647");
}
