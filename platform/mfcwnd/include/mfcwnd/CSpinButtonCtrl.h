#pragma once
// The up-down control: two arrow buttons that step a position within a range. Each click first tells
// the control itself (OnDeltaPos, the reflected notification) and then the parent (WM_NOTIFY with
// UDN_DELTAPOS); a nonzero answer of either keeps the position. The default range runs from 100
// down to 0, so the up arrow proposes -1 until a rising range is set.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CWnd.h>
#include <mfcwnd/DialogMessages.h>

constexpr DWORD UDS_WRAP = 0x0001;
constexpr DWORD UDS_SETBUDDYINT = 0x0002;
constexpr DWORD UDS_ALIGNRIGHT = 0x0004;
constexpr DWORD UDS_ALIGNLEFT = 0x0008;
constexpr DWORD UDS_AUTOBUDDY = 0x0010;
constexpr DWORD UDS_ARROWKEYS = 0x0020;
constexpr DWORD UDS_HORZ = 0x0040;

constexpr UINT UDM_SETRANGE = WM_USER + 101;
constexpr UINT UDM_GETRANGE = WM_USER + 102;
constexpr UINT UDM_SETPOS = WM_USER + 103;
constexpr UINT UDM_GETPOS = WM_USER + 104;
constexpr UINT UDM_SETBUDDY = WM_USER + 105;
constexpr UINT UDM_GETBUDDY = WM_USER + 106;
constexpr UINT UDM_SETRANGE32 = WM_USER + 111;
constexpr UINT UDM_GETRANGE32 = WM_USER + 112;
constexpr UINT UDM_SETPOS32 = WM_USER + 113;
constexpr UINT UDM_GETPOS32 = WM_USER + 114;

constexpr UINT UDN_FIRST = 0u - 721u;
constexpr UINT UDN_DELTAPOS = UDN_FIRST - 1;

struct NMUPDOWN
{
    NMHDR hdr;
    int iPos;
    int iDelta;
};

class MFCWNDLAYER_EXPORT CSpinButtonCtrl : public CWnd
{
    DECLARE_DYNAMIC(CSpinButtonCtrl)

public:
    CSpinButtonCtrl() = default;
    using CWnd::Create;

    // style: WS_ and UDS_ bits; WS_CHILD is implied.
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetRange(short lower, short upper) { SetRange32(lower, upper); }
    void SetRange32(int lower, int upper);
    void GetRange32(int& lower, int& upper) const;
    // The previous position; the new one is kept within the range.
    int SetPos(int pos);
    int GetPos() const { return m_pos; }
    // The previous buddy. With UDS_ALIGNRIGHT/UDS_ALIGNLEFT the control moves onto that edge of the
    // buddy, which gives up the room; with UDS_SETBUDDYINT the buddy shows the position.
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const { return m_buddy; }
    // The buddy's window replaced by another in its place (SubclassDlgItem): nothing moves.
    void ReplaceBuddy(CWnd* buddy) { m_buddy = buddy; }

    // One click on the up (TRUE) or down arrow, as the mouse and the arrow keys give it.
    void Step(BOOL up);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The control's own handling of its notification, before the parent's; TRUE when handled, with
    // the answer in *result.
    virtual BOOL OnDeltaPos(NMUPDOWN* notify, LRESULT* result);

    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    int m_lower = 100;
    int m_upper = 0;
    int m_pos = 0;
    CWnd* m_buddy = nullptr;
};
