#pragma once
// A progress bar: a position within a range, advanced by a step. The PBM_ messages carry the calls, so
// a caller can also reach the bar by its handle; each returns what the original platform returns.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CWnd.h>

constexpr UINT PBM_SETRANGE = WM_USER + 1;
constexpr UINT PBM_SETPOS = WM_USER + 2;
constexpr UINT PBM_DELTAPOS = WM_USER + 3;
constexpr UINT PBM_SETSTEP = WM_USER + 4;
constexpr UINT PBM_STEPIT = WM_USER + 5;
constexpr UINT PBM_SETRANGE32 = WM_USER + 6;
constexpr UINT PBM_GETRANGE = WM_USER + 7;
constexpr UINT PBM_GETPOS = WM_USER + 8;
constexpr UINT PBM_SETBARCOLOR = WM_USER + 9;
constexpr UINT PBM_SETBKCOLOR = 0x2001;
constexpr DWORD PBS_SMOOTH = 0x01;
// "No colour of its own": the style's colour is used.
constexpr COLORREF CLR_DEFAULT = 0xFF000000;

class MFCWNDLAYER_EXPORT CProgressCtrl : public CWnd
{
    DECLARE_DYNAMIC(CProgressCtrl)

public:
    CProgressCtrl() = default;
    using CWnd::Create;

    // style: WS_ and PBS_ bits; WS_CHILD is implied. Range 0..100, step 10.
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetRange(short lower, short upper) { SetRange32(lower, upper); }
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    // The previous position.
    int SetPos(int pos);
    int GetPos() const { return m_pos; }
    int OffsetPos(int delta);
    // The previous step.
    int SetStep(int step);
    // Past the upper bound the bar starts again from the lower one. The previous position.
    int StepIt();
    // The previous colour (CLR_DEFAULT when none was set).
    COLORREF SetBarColor(COLORREF colour);
    COLORREF SetBkColor(COLORREF colour);
    // Paints at once when the filled part moved by a pixel or more since the last paint; TRUE then.
    BOOL RepaintIfMoved();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Runs before every paint, with a null DC: the bar paints its whole face itself.
    BOOL OnEraseBkgnd(CDC* dc) override;
    void paintEvent(QPaintEvent* e) override;

private:
    int Clamp(int pos) const;
    int FilledWidth() const;
    void Repaint();
    void RepaintMoved();

    int m_lower = 0;
    int m_upper = 100;
    int m_pos = 0;
    int m_step = 10;
    COLORREF m_bar = CLR_DEFAULT;
    COLORREF m_background = CLR_DEFAULT;
    int m_paintedFill = -1;
};
