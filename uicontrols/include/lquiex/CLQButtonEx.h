#pragma once
// A button that, while held, steps a value between limits and sends it to a target window
// (LQUXM_BUTTON_REPEAT, wParam the control id, lParam the value), faster the longer it is held. The
// waits come from a step table of {limit, delay}: before repeat message k+1 (k sent so far) the button
// waits the sum of the delays of every entry whose limit is greater than k. The repeat runs on a clock,
// not in a blocking loop, so the program keeps painting; a release before the first message sends none.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQButton.h>

#include <QTimer>

#include <functional>
#include <vector>

struct BUTTON_STEP
{
    int limit;
    int delay; // milliseconds
};

class LQUIEX_EXPORT CLQButtonEx : public CLQButton
{
    DECLARE_DYNAMIC(CLQButtonEx)

public:
    // 0 steps up; any other value steps down.
    enum LQDirection : int
    {
        LQDIRECTION_UP = 0,
        LQDIRECTION_DOWN = 1,
    };
    static constexpr int MAX_STEP_TABLE = 256;

    // Schedules one call after a wait; a new Start replaces the pending one. Tests hand in a clock
    // they advance themselves.
    class RepeatClock
    {
    public:
        virtual ~RepeatClock() = default;
        virtual void Start(int waitMs, std::function<void()> due) = 0;
        virtual void Cancel() = 0;
    };

    CLQButtonEx();
    ~CLQButtonEx() override;
    using CLQButton::Create;
    BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) override;

    void SetAutoRepeat(BOOL enable);
    // A null target means the parent (taken at the first press).
    void SetParameters(HWND target, int value, LQDirection direction, int step, int minimum, int maximum);
    // More than 256 entries, a negative count or a null table with entries: "Range Over!!" and nothing
    // changes.
    void SetStep(const BUTTON_STEP* table, int count);
    // Not owned; null goes back to the button's own timer.
    void SetRepeatClock(RepeatClock* clock);

    int GetValue() const { return m_nValue; }
    BOOL IsRepeating() const { return m_bRepeating; }
    int GetStepCount() const { return static_cast<int>(m_steps.size()); }
    // The wait before the repeat message that follows `sent` messages.
    int GetWait(int sent) const;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Schedule();
    void Repeat();
    void StopRepeat();
    RepeatClock& Clock();

    class TimerClock;
    BOOL m_bAutoRepeat = FALSE;
    int m_nValue = 0;
    LQDirection m_direction = LQDIRECTION_UP;
    int m_nStep = 1;
    int m_nMin = 0;
    int m_nMax = 100;
    HWND m_hTarget = nullptr;
    std::vector<BUTTON_STEP> m_steps;
    BOOL m_bRepeating = FALSE;
    int m_nSent = 0;
    RepeatClock* m_pClock = nullptr;
    std::unique_ptr<RepeatClock> m_ownClock;
};
