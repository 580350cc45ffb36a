#pragma once
// A scroll-bar control on a QScrollBar. Clicks and drags tell the parent (WM_HSCROLL / WM_VSCROLL with
// the SB_ code, the control's handle in lParam); as on the original platform the bar moves only when
// the parent sets the position, except for the thumb while it is dragged.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CWnd.h>

class QScrollBar;

constexpr DWORD SBS_HORZ = 0x0000;
constexpr DWORD SBS_VERT = 0x0001;

constexpr UINT SBM_SETPOS = 0x00E0;
constexpr UINT SBM_GETPOS = 0x00E1;
constexpr UINT SBM_SETRANGE = 0x00E2;
constexpr UINT SBM_GETRANGE = 0x00E3;
constexpr UINT SBM_SETSCROLLINFO = 0x00E9;
constexpr UINT SBM_GETSCROLLINFO = 0x00EA;

class MFCWNDLAYER_EXPORT CScrollBar : public CWnd
{
    DECLARE_DYNAMIC(CScrollBar)

public:
    CScrollBar() = default;
    using CWnd::Create;

    // style: WS_ and SBS_ bits; WS_CHILD is implied.
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // The previous position.
    int SetScrollPos(int pos, BOOL redraw = TRUE);
    int GetScrollPos() const;
    void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE);
    void GetScrollRange(int* minPos, int* maxPos) const;
    BOOL SetScrollInfo(LPSCROLLINFO info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(LPSCROLLINFO info, UINT mask = SIF_ALL) const;

    QScrollBar* GetScrollBarWidget() const { return m_bar; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QScrollBar* m_bar = nullptr;
    UINT m_page = 0;
};
