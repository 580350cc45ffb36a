#pragma once
// What scroll bars and trackbars tell their parent: WM_HSCROLL or WM_VSCROLL with the scroll code and
// the position in wParam and the control's handle in lParam.

#include <mfcwnd/CWnd.h>

#include <QAbstractSlider>

// The scroll code of a slider action (SB_ and TB_ codes share their values); SB_ENDSCROLL for none.
inline UINT ScrollCodeOfAction(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd:
        return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub:
        return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd:
        return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum:
        return SB_TOP;
    case QAbstractSlider::SliderToMaximum:
        return SB_BOTTOM;
    case QAbstractSlider::SliderMove:
        return SB_THUMBTRACK;
    default:
        return SB_ENDSCROLL;
    }
}

inline void SendScrollCode(CWnd& control, bool vertical, UINT code, int pos)
{
    if (!control.m_hWnd)
        return;
    ::SendMessageA(::GetParent(control.m_hWnd), vertical ? WM_VSCROLL : WM_HSCROLL,
                   MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(pos)),
                   reinterpret_cast<LPARAM>(control.m_hWnd));
}
