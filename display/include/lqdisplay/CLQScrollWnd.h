#pragma once
// The scrolling base of the display window: a plain child window with a total scroll size, page and
// line sizes and its own scroll bars; it scrolls by bar commands, by program, by dragging with a
// button held (mouse scroll) and by a timer near the borders (auto scroll). The mouse wheel does not
// scroll. Sizes are window pixels (the text mapping mode); -1 is the scale-to-fit mode.

#include <lqdisplay/lqdisplay_export.h>

#include <mfcwnd/CWnd.h>

#include <mfc/CPoint.h>
#include <mfc/CSize.h>

class CBrush;
class CDC;

class LQDISPLAY_EXPORT CLQScrollWnd : public CWnd
{
    DECLARE_DYNCREATE(CLQScrollWnd)

public:
    static constexpr int MM_SCALETOFIT = -1;
    static constexpr UINT_PTR AUTOSCROLL_TIMER = 1000;
    // Page and line sizes derived from the total.
    static const SIZE sizeDefault;

    CLQScrollWnd();
    ~CLQScrollWnd() override;

    // Page 0 becomes total / 10, line 0 page / 10 (integer division); negative heights turn positive.
    void SetScrollSizes(int mapMode, SIZE total, const SIZE& page = sizeDefault,
                        const SIZE& line = sizeDefault);
    void SetScaleToFitSize(SIZE total);
    void GetDeviceScrollSizes(int& mapMode, SIZE& total, SIZE& page, SIZE& line) const;
    // (0, 0) in the scale-to-fit mode.
    CPoint GetScrollPosition() const;
    CPoint GetDeviceScrollPosition() const;
    // Limited to 0..GetScrollLimit in each direction.
    void ScrollToPosition(POINT position);
    void Scroll(int dx, int dy);
    // Fills the client area right of and below the total size.
    void FillOutsideRect(CDC* dc, CBrush* brush);
    void ResizeParentToFit(BOOL shrinkOnly = TRUE);

    void SetMouseScroll(int on) { m_mouseScroll = on; }
    int IsMouseScroll() const { return m_mouseScroll; }
    void SetAutoScroll(int on);
    int IsAutoScroll() const { return m_autoScroll; }
    void SetAutoScrollSize(int step) { m_autoScrollStep = step; }
    int GetAutoScrollSize() const { return m_autoScrollStep; }
    void SetAutoScrollElapse(int ms) { m_autoScrollElapse = ms; }

    void CalcWindowRect(LPRECT rect, UINT adjustType = 0) override;

    virtual void OnDraw(CDC*) {}
    virtual void OnPrepareDC(CDC* dc);
    // nScrollCode: low byte horizontal, high byte vertical command (0xFF: none).
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL doScroll = TRUE);
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL doScroll = TRUE);

protected:
    void ScrollToDevicePosition(POINT position);
    void CenterOnPoint(CPoint center);
    void UpdateBars();
    BOOL GetTrueClientSize(CSize& size, CSize& sizeSb);
    void GetScrollBarSizes(CSize& sizeSb);
    void GetScrollBarState(CSize client, CSize& needSb, CSize& range, CPoint& move, BOOL insideClient);
    void AutoScroll();
    CSize GetDirection(CPoint point);

    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* scrollBar) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* scrollBar) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnRButtonUp(UINT nFlags, CPoint point) override;
    void OnPaint() override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point) override;
    void OnTimer(UINT_PTR id) override;

    int m_nMapMode = 0;
    int m_mouseScroll = 0;
    int m_autoScroll = 0;
    int m_autoScrollStep = 10;
    int m_autoScrollElapse = 25;
    CPoint m_lastDragPoint;
    SIZE m_totalLog{0, 0};
    SIZE m_totalDev{0, 0};
    SIZE m_pageDev{0, 0};
    SIZE m_lineDev{0, 0};
    int m_insideUpdate = 0;

private:
    void ButtonDown(CPoint point);
    void ButtonUp();
    bool m_sizedInsideUpdate = false;
};
