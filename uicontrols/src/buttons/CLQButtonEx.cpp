/*
 * A button that, while held down, steps a value and sends it to a target window at a quickening
 * pace. eventFilter turns Qt mouse events into window messages; OnLButtonDown starts the cycle, in
 * which Schedule arms the clock and Repeat changes the value, sends it and schedules again.
 * m_bRepeating governs the cycle, and StopRepeat clears it and cancels the pending wait.
 */
#include <lquiex/CLQButtonEx.h>

#include <lquiex/LQUIExMessages.h>

#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <QAbstractButton>
#include <QMouseEvent>

#include <algorithm>
#include <climits>

IMPLEMENT_DYNAMIC(CLQButtonEx, CLQButton)

namespace {
constexpr BUTTON_STEP kDefaultSteps[] = {{10, 200}, {20, 75}, {30, 50}, {100, 10}, {-1, 2}};
} // namespace

// Default clock holding one pending callback at a time; a new Start replaces the previous one.
class CLQButtonEx::TimerClock : public RepeatClock
{
public:
    TimerClock()
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // Moved out before the call because the callback usually calls Start again, which
            // would otherwise overwrite the function while it is running.
            if (auto due = std::move(m_due))
                due();
        });
    }
    void Start(int waitMs, std::function<void()> due) override
    {
        m_due = std::move(due);
        m_timer.start(std::max(0, waitMs));
    }
    void Cancel() override
    {
        m_timer.stop();
        m_due = nullptr;
    }

private:
    QTimer m_timer;
    std::function<void()> m_due;
};

CLQButtonEx::CLQButtonEx() : m_steps(std::begin(kDefaultSteps), std::end(kDefaultSteps)) {}

CLQButtonEx::~CLQButtonEx()
{
    // The pending callback captures this, and a clock supplied from outside can outlive the
    // button.
    if (m_bRepeating)
        Clock().Cancel();
}

BOOL CLQButtonEx::Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CLQButton::Create(caption, style, rect, parent, id))
        return FALSE;
    // The filter can be installed only now, once the window and its widget exist.
    if (QAbstractButton* button = GetButtonWidget())
        button->installEventFilter(this);
    return TRUE;
}

void CLQButtonEx::SetAutoRepeat(BOOL enable)
{
    m_bAutoRepeat = enable;
    if (!enable)
        StopRepeat();
}

void CLQButtonEx::SetParameters(HWND target, int value, LQDirection direction, int step, int minimum,
                                int maximum)
{
    m_hTarget = target;
    m_nValue = value;
    m_direction = direction;
    m_nStep = step;
    m_nMin = minimum;
    m_nMax = maximum;
}

void CLQButtonEx::SetStep(const BUTTON_STEP* table, int count)
{
    // A rejected table leaves the current steps in force. A count of 0 is accepted and empties the
    // table, which makes every wait 0.
    if (count > MAX_STEP_TABLE || count < 0 || (count > 0 && !table)) {
        AfxMessageBox("Range Over!!", MB_OK);
        return;
    }
    m_steps.assign(table, table + count);
}

void CLQButtonEx::SetRepeatClock(RepeatClock* clock)
{
    // Swapping clocks during a repeat cancels the wait on the old one and starts a full wait on
    // the new one. Passing null goes back to the button's own clock.
    if (m_bRepeating)
        Clock().Cancel();
    m_pClock = clock;
    if (m_bRepeating)
        Schedule();
}

CLQButtonEx::RepeatClock& CLQButtonEx::Clock()
{
    if (m_pClock)
        return *m_pClock;
    if (!m_ownClock)
        m_ownClock = std::make_unique<TimerClock>();
    return *m_ownClock;
}

// Adds up the delays of all entries whose limit is above the number already sent, so the wait
// shrinks as limits are passed. The default table gives 200+75+50+10 = 335 ms at first, 135 after
// 10 sends, 60 after 20 and 10 after 30. Negative delays count as 0.
int CLQButtonEx::GetWait(int sent) const
{
    long long wait = 0;
    for (const BUTTON_STEP& entry : m_steps)
        if (entry.limit > sent)
            wait += std::max(0, entry.delay);
    return static_cast<int>(std::min<long long>(wait, INT_MAX));
}

void CLQButtonEx::OnLButtonDown(UINT nFlags, CPoint point)
{
    CLQButton::OnLButtonDown(nFlags, point);
    if (!m_bAutoRepeat || !m_hWnd)
        return;
    // The parent becomes the target if none was set, and remains so for later presses.
    if (!m_hTarget)
        m_hTarget = ::GetParent(m_hWnd);
    if (QAbstractButton* button = GetButtonWidget())
        button->repaint();
    m_bRepeating = TRUE;
    m_nSent = 0;
    Schedule();
}

void CLQButtonEx::OnLButtonUp(UINT nFlags, CPoint point)
{
    StopRepeat();
    CLQButton::OnLButtonUp(nFlags, point);
}

void CLQButtonEx::Schedule()
{
    Clock().Start(GetWait(m_nSent), [this] { Repeat(); });
}

void CLQButtonEx::Repeat()
{
    if (!m_bRepeating || !m_hWnd)
        return;
    // Computed in 64 bits so that a step near the int limits cannot overflow. Leaving the range
    // wraps to the other end: with 0 to 100 and step 10, going up from 95 gives 105 and so 0.
    const long long next =
        static_cast<long long>(m_nValue) + (m_direction == LQDIRECTION_UP ? m_nStep : -m_nStep);
    if (next < m_nMin)
        m_nValue = m_nMax;
    else if (next > m_nMax)
        m_nValue = m_nMin;
    else
        m_nValue = static_cast<int>(next);
    ++m_nSent;
    ::SendMessageA(m_hTarget, LQUXM_BUTTON_REPEAT, GetDlgCtrlID(), m_nValue);
    // The target may have released the button meanwhile.
    if (m_bRepeating)
        Schedule();
}

void CLQButtonEx::StopRepeat()
{
    if (!m_bRepeating)
        return;
    m_bRepeating = FALSE;
    Clock().Cancel();
}

// Forwards left presses and releases to the window as WM_LBUTTONDOWN and WM_LBUTTONUP, then passes
// the event on to the base filter.
bool CLQButtonEx::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == GetButtonWidget() && m_hWnd &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        SendMessage(event->type() == QEvent::MouseButtonPress ? WM_LBUTTONDOWN : WM_LBUTTONUP,
                    event->type() == QEvent::MouseButtonPress ? MK_LBUTTON : 0, MAKELPARAM(at.x(), at.y()));
    }
    return CLQButton::eventFilter(watched, event);
}
