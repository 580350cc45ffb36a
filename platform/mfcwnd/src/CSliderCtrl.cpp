/*
 * Gives a Qt slider, laid over the whole window, the behaviour of a Windows trackbar. The public
 * methods send TBM_ messages that WindowProc applies to the inner slider, which holds range,
 * position and step sizes; only the tick frequency is kept here. User input becomes scroll codes
 * for SendScrollCode, sent after the slider has taken its new position. Changes to range or tick
 * frequency also run UpdateTicks, since the tick spacing depends on both.
 */
#include <mfcwnd/CSliderCtrl.h>

#include "ScrollNotify.h"

#include <QSlider>

#include <algorithm>

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

BOOL CSliderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CWnd::Create("msctls_trackbar32", "", style | WS_CHILD, rect, parent, id))
        return FALSE;
    const bool vertical = style & TBS_VERT;
    m_slider = new QSlider(vertical ? Qt::Vertical : Qt::Horizontal, this);
    m_slider->setGeometry(0, 0, width(), height());
    m_slider->setRange(0, 100);
    m_slider->setPageStep(20);
    // The original control has its minimum at the top of a vertical bar.
    m_slider->setInvertedAppearance(vertical);
    // Reverses the keys and the wheel as well, so that they agree with the reversed drawing.
    m_slider->setInvertedControls(vertical);
    // Reads the slider's range, so it has to follow the creation and setRange above.
    UpdateTicks();
    connect(m_slider, &QAbstractSlider::actionTriggered, this, [this, vertical](int action) {
        const UINT code = ScrollCodeOfAction(action);
        // Used as the mark of an action with nothing to report.
        if (code == SB_ENDSCROLL)
            return;
        // The parent reads the new position while it handles the code, as with the original control.
        m_slider->setValue(m_slider->sliderPosition());
        SendScrollCode(*this, vertical, code, m_slider->value());
        // A key press or page click is complete at once and ends here; a drag goes on until
        // sliderReleased sends its end.
        if (code != TB_THUMBTRACK)
            SendScrollCode(*this, vertical, TB_ENDTRACK, 0);
    });
    connect(m_slider, &QAbstractSlider::sliderReleased, this, [this, vertical] {
        // The final position is sent before the end code, so the parent has it when tracking ends.
        SendScrollCode(*this, vertical, TB_THUMBPOSITION, m_slider->value());
        SendScrollCode(*this, vertical, TB_ENDTRACK, 0);
    });
    // Focus given to this window goes to the inner slider, which handles the keys.
    setFocusProxy(m_slider);
    m_slider->show();
    return TRUE;
}

void CSliderCtrl::UpdateTicks()
{
    const DWORD style = GetStyle();
    if (style & TBS_NOTICKS) {
        m_slider->setTickPosition(QSlider::NoTicks);
        return;
    }
    // TBS_BOTH is tested first and so wins over TBS_TOP. On a vertical slider Qt takes above as
    // left and below as right.
    m_slider->setTickPosition((style & TBS_BOTH)  ? QSlider::TicksBothSides
                              : (style & TBS_TOP) ? QSlider::TicksAbove
                                                  : QSlider::TicksBelow);
    // Without TBS_AUTOTICKS only the two ends carry a tick.
    const int span = std::max(1, m_slider->maximum() - m_slider->minimum());
    m_slider->setTickInterval((style & TBS_AUTOTICKS) ? std::max(1, m_ticFrequency) : span);
}

void CSliderCtrl::SetRange(int minPos, int maxPos, BOOL redraw)
{
    // Qt keeps the bounds ordered between the two messages. Going from 0..100 to 200..300, the
    // first one gives 200..200 and the second 200..300.
    SendMessage(TBM_SETRANGEMIN, FALSE, minPos);
    SendMessage(TBM_SETRANGEMAX, static_cast<WPARAM>(redraw), maxPos);
}

void CSliderCtrl::GetRange(int& minPos, int& maxPos) const
{
    minPos = GetRangeMin();
    maxPos = GetRangeMax();
}

int CSliderCtrl::GetRangeMin() const
{
    return static_cast<int>(const_cast<CSliderCtrl*>(this)->SendMessage(TBM_GETRANGEMIN));
}

int CSliderCtrl::GetRangeMax() const
{
    return static_cast<int>(const_cast<CSliderCtrl*>(this)->SendMessage(TBM_GETRANGEMAX));
}

void CSliderCtrl::SetPos(int pos) { SendMessage(TBM_SETPOS, TRUE, pos); }
int CSliderCtrl::GetPos() const
{
    return static_cast<int>(const_cast<CSliderCtrl*>(this)->SendMessage(TBM_GETPOS));
}
void CSliderCtrl::SetTicFreq(int frequency) { SendMessage(TBM_SETTICFREQ, static_cast<WPARAM>(frequency)); }
int CSliderCtrl::SetPageSize(int size) { return static_cast<int>(SendMessage(TBM_SETPAGESIZE, 0, size)); }
int CSliderCtrl::GetPageSize() const
{
    return static_cast<int>(const_cast<CSliderCtrl*>(this)->SendMessage(TBM_GETPAGESIZE));
}
int CSliderCtrl::SetLineSize(int size) { return static_cast<int>(SendMessage(TBM_SETLINESIZE, 0, size)); }
int CSliderCtrl::GetLineSize() const
{
    return static_cast<int>(const_cast<CSliderCtrl*>(this)->SendMessage(TBM_GETLINESIZE));
}

LRESULT CSliderCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Covers messages that arrive while the window is being created, before the slider exists.
    if (!m_slider)
        return CWnd::WindowProc(message, wParam, lParam);
    // Most setters carry their number in lParam; the tick frequency comes in wParam.
    const int value = static_cast<int>(lParam);
    switch (message) {
    case TBM_GETPOS:
        return m_slider->value();
    case TBM_GETRANGEMIN:
        return m_slider->minimum();
    case TBM_GETRANGEMAX:
        return m_slider->maximum();
    case TBM_SETPOS:
        // Qt limits the value to the range. A change made this way does not emit actionTriggered,
        // so no scroll code goes back to the parent.
        m_slider->setValue(value);
        return 0;
    case TBM_SETRANGE:
        // Both bounds share lParam as 16-bit halves, minimum in the low word; the casts to short
        // keep negative bounds negative.
        m_slider->setRange(static_cast<short>(LOWORD(static_cast<DWORD_PTR>(lParam))),
                           static_cast<short>(HIWORD(static_cast<DWORD_PTR>(lParam))));
        UpdateTicks();
        return 0;
    case TBM_SETRANGEMIN:
        m_slider->setMinimum(value);
        UpdateTicks();
        return 0;
    case TBM_SETRANGEMAX:
        m_slider->setMaximum(value);
        UpdateTicks();
        return 0;
    case TBM_SETTICFREQ:
        // Stored as given; UpdateTicks raises anything below 1 to 1 when it uses it.
        m_ticFrequency = static_cast<int>(wParam);
        UpdateTicks();
        return 0;
    case TBM_SETPAGESIZE: {
        const int previous = m_slider->pageStep();
        m_slider->setPageStep(value);
        return previous;
    }
    case TBM_GETPAGESIZE:
        return m_slider->pageStep();
    case TBM_SETLINESIZE: {
        const int previous = m_slider->singleStep();
        m_slider->setSingleStep(value);
        return previous;
    }
    case TBM_GETLINESIZE:
        return m_slider->singleStep();
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CSliderCtrl::resizeEvent(QResizeEvent* e)
{
    // A resize during creation can come before the slider exists.
    if (m_slider)
        m_slider->setGeometry(0, 0, width(), height());
    CWnd::resizeEvent(e);
}
