/*
 * Drives an auto-repeating button with a clock the tests advance by hand, so message times can be
 * compared exactly without real waiting. A press arms the clock; each Fire moves the time on and
 * runs the pending call, which makes the button send its repeat message to the parent window, and
 * the parent notes id, value and time. The other tests use the same fixture for wrapping at the
 * limits, refused step tables, right clicks and the tooltip.
 */
#include <lquiex/CLQButtonEx.h>

#include <lquiex/LQUIExMessages.h>

#include <mfcwnd/MessageBox.h>

#include <testsupport/TestApp.h>

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A clock the test advances: it runs the pending call and tells how long it waited.
class ManualClock : public CLQButtonEx::RepeatClock
{
public:
    // Holds one call at a time: a second Start replaces the pending one. Nothing runs here; the
    // call waits for Fire.
    void Start(int waitMs, std::function<void()> due) override
    {
        m_wait = waitMs;
        m_due = std::move(due);
    }
    void Cancel() override { m_due = nullptr; }
    bool Pending() const { return static_cast<bool>(m_due); }
    // Runs the pending call at its time; false when none is pending.
    bool Fire()
    {
        if (!m_due)
            return false;
        // The time moves before the call runs, so a message sent from inside it is stamped with
        // the end of the wait: 0 + 335 gives 335 for the first one.
        now += m_wait;
        // The slot is emptied before the call runs because the call may arm the next repeat
        // through Start; clearing it afterwards would wipe out that new call.
        auto due = std::move(m_due);
        m_due = nullptr;
        due();
        return true;
    }
    long long now = 0;

private:
    int m_wait = 0;
    std::function<void()> m_due;
};

class Target : public CWnd
{
public:
    Target() { Create(nullptr, "target", WS_POPUP, RECT{0, 0, 200, 100}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // A repeat message carries the button's id in wParam and the new value in lParam.
        if (message == LQUXM_BUTTON_REPEAT) {
            ids.push_back(static_cast<int>(wParam));
            values.push_back(static_cast<int>(lParam));
            times.push_back(clock ? clock->now : -1);
        } else if (message == LQUXM_BUTTON_RCLICK) {
            rclicks.push_back(static_cast<int>(lParam));
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    ManualClock* clock = nullptr;
    std::vector<int> ids, values, rclicks;
    std::vector<long long> times;
};

// Member order matters: the application exists before the windows, and the button is destroyed
// before the parent and the clock it points to.
class ButtonEx : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_target.clock = &m_clock;
        ASSERT_TRUE(m_button.Create("+", WS_VISIBLE, RECT{0, 0, 30, 20}, &m_target, 41));
        m_button.SetRepeatClock(&m_clock);
        m_button.SetAutoRepeat(TRUE);
        m_target.show();
    }
    QAbstractButton* Widget() { return m_button.GetButtonWidget(); }

    struct App
    {
        App() { lqtest::TestApp(); }
    } m_app;
    ManualClock m_clock;
    Target m_target;
    CLQButtonEx m_button;
};

} // namespace

TEST_F(ButtonEx, DefaultTableWaitsGrowShorterTheLongerItIsHeld)
{
    QTest::mousePress(Widget(), Qt::LeftButton);
    // Ends at 105 messages or when nothing is pending, so a button that stops early fails the size
    // check below instead of looping forever.
    while (m_target.values.size() < 105 && m_clock.Fire()) {
    }
    ASSERT_EQ(m_target.values.size(), 105u);
    EXPECT_EQ(m_target.ids.front(), 41);
    EXPECT_EQ(m_target.times[0], 335);
    for (int k = 1; k < 105; ++k) {
        const long long gap = m_target.times[k] - m_target.times[k - 1];
        // Message number k+1 (value k+1 from 0 upwards).
        const int n = k + 1;
        // Message 10 still comes 335 after message 9, message 11 comes 135 after message 10, and
        // from message 101 on there is no wait.
        const long long expected = n <= 10 ? 335 : n <= 20 ? 135 : n <= 30 ? 60 : n <= 100 ? 10 : 0;
        EXPECT_EQ(gap, expected) << "message " << n;
    }
    // 0..100 upwards wraps to the minimum after 100.
    EXPECT_EQ(m_target.values[99], 100);
    EXPECT_EQ(m_target.values[100], 0);
    QTest::mouseRelease(Widget(), Qt::LeftButton);
    EXPECT_FALSE(m_button.IsRepeating());
    EXPECT_FALSE(m_clock.Pending());
}

TEST_F(ButtonEx, LimitsWrapBothWaysAndAShortClickSendsNothing)
{
    struct Case
    {
        int value;
        CLQButtonEx::LQDirection direction;
        int expected;
    };
    for (const Case& c :
         {Case{100, CLQButtonEx::LQDIRECTION_UP, 0}, Case{0, CLQButtonEx::LQDIRECTION_DOWN, 100},
          Case{50, CLQButtonEx::LQDIRECTION_DOWN, 49}}) {
        m_target.values.clear();
        // The last two arguments are the limits, so 100 upwards wraps to 0 and 0 downwards wraps
        // to 100.
        m_button.SetParameters(nullptr, c.value, c.direction, 1, 0, 100);
        QTest::mousePress(Widget(), Qt::LeftButton);
        ASSERT_TRUE(m_clock.Fire());
        QTest::mouseRelease(Widget(), Qt::LeftButton);
        EXPECT_EQ(m_target.values, std::vector<int>{c.expected}) << c.value;
    }
    m_target.values.clear();
    // The release comes before the clock fires and drops the pending call, so Fire finds nothing
    // to run.
    QTest::mouseClick(Widget(), Qt::LeftButton);
    EXPECT_FALSE(m_clock.Fire());
    EXPECT_TRUE(m_target.values.empty());
    // Without auto repeat a press starts nothing.
    m_button.SetAutoRepeat(FALSE);
    QTest::mousePress(Widget(), Qt::LeftButton);
    EXPECT_FALSE(m_clock.Pending());
    QTest::mouseRelease(Widget(), Qt::LeftButton);
}

TEST_F(ButtonEx, StepTablesBeyond256OrMalformedAreRefused)
{
    std::vector<std::string> boxes;
    // The hook answers in place of a real box. It refers to the local list, so the previous hook
    // has to be put back before the test returns.
    auto previous = SetMessageBoxHook([&](const MessageBoxRequest& r) {
        boxes.push_back(r.text);
        return IDOK;
    });
    std::vector<BUTTON_STEP> table(257, BUTTON_STEP{1000, 1});
    m_button.SetStep(table.data(), 257);
    m_button.SetStep(nullptr, 3);
    m_button.SetStep(table.data(), -1);
    EXPECT_EQ(boxes, (std::vector<std::string>(3, "Range Over!!")));
    // The refused tables leave the five default steps in force.
    EXPECT_EQ(m_button.GetStepCount(), 5);
    EXPECT_EQ(m_button.GetWait(0), 335);
    m_button.SetStep(table.data(), 256);
    EXPECT_EQ(boxes.size(), 3u);
    EXPECT_EQ(m_button.GetStepCount(), 256);
    // A wait is the sum of the delays of the steps whose count is not reached yet: 256 steps of 1
    // give 256.
    EXPECT_EQ(m_button.GetWait(0), 256);
    // Negative delays add nothing; a huge table never overflows the wait.
    const BUTTON_STEP odd[] = {{5, -40}, {5, 0x7FFFFFFF}, {5, 0x7FFFFFFF}};
    m_button.SetStep(odd, 3);
    // The -40 counts as 0 and the two large delays are capped at the int maximum. At count 5 each
    // step is used up, which leaves 0.
    EXPECT_EQ(m_button.GetWait(0), 0x7FFFFFFF);
    EXPECT_EQ(m_button.GetWait(5), 0);
    SetMessageBoxHook(std::move(previous));
}

TEST_F(ButtonEx, RightClickTellsTheParentWithTheClickHeight)
{
    QTest::mouseClick(Widget(), Qt::RightButton, Qt::NoModifier, QPoint(5, 7));
    EXPECT_EQ(m_target.rclicks, std::vector<int>{7});
    m_button.SetTipText("Move up");
    EXPECT_EQ(m_button.GetToolTipCtrl().GetText(&m_button), "Move up");
    EXPECT_EQ(m_button.GetToolTipCtrl().GetMaxTipWidth(), 32767);
    m_button.EnableToolTips(FALSE);
    EXPECT_FALSE(m_button.GetToolTipCtrl().IsActive());
    EXPECT_EQ(m_button.GetXButtonStyle() & CLQButton::LQ_BUTTON_XSTYLE, CLQButton::LQ_BUTTON_XSTYLE);
}
