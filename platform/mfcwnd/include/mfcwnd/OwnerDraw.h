#pragma once
// Owner drawing of list and combo items: the records a control hands to its DrawItem and MeasureItem,
// the messages and style bits of the list and combo controls, and window-class registration.

#include <mfcwnd/mfcwndlayer_export.h>

#include <win32/Types.h>
#include <win32/WindowInput.h>

#include <gdi/GdiObject.h>
#include <gdi/GdiObjects.h>

#include <QRect>

#include <functional>

class QPainter;

constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_SYSCOLORCHANGE = 0x0015;
constexpr UINT WM_MOUSEACTIVATE = 0x0021;
constexpr UINT WM_DRAWITEM = 0x002B;
constexpr UINT WM_MEASUREITEM = 0x002C;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;

// List-box messages, answered by CListBox and by a combo box's drop-down list.
constexpr UINT LB_ADDSTRING = 0x0180;
constexpr UINT LB_INSERTSTRING = 0x0181;
constexpr UINT LB_DELETESTRING = 0x0182;
constexpr UINT LB_RESETCONTENT = 0x0184;
constexpr UINT LB_SETCURSEL = 0x0186;
constexpr UINT LB_GETCURSEL = 0x0188;
constexpr UINT LB_GETTEXT = 0x0189;
constexpr UINT LB_GETTEXTLEN = 0x018A;
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_GETTOPINDEX = 0x018E;
constexpr UINT LB_GETITEMRECT = 0x0198;
constexpr UINT LB_GETITEMDATA = 0x0199;
constexpr UINT LB_SETITEMDATA = 0x019A;
constexpr UINT LB_SETITEMHEIGHT = 0x01A0;
constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
constexpr UINT LB_ITEMFROMPOINT = 0x01A9;
constexpr int LB_OKAY = 0;
constexpr int LB_ERR = -1;
constexpr int LB_ERRSPACE = -2;
constexpr UINT LBN_SELCHANGE = 1;
constexpr UINT LBN_DBLCLK = 2;

constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_EX_STATICEDGE = 0x00020000;

constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_GRAYED = 0x0002;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_CHECKED = 0x0008;
constexpr UINT ODS_FOCUS = 0x0010;
constexpr UINT ODS_COMBOBOXEDIT = 0x1000;

struct DRAWITEMSTRUCT
{
    UINT CtlType;
    UINT CtlID;
    UINT itemID; // (UINT)-1 for no item: the empty selection field of a combo box
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC; // a memory DC; rcItem is in the control's (or its list's) client coordinates
    RECT rcItem;
    ULONG_PTR itemData;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

struct MEASUREITEMSTRUCT
{
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemWidth;
    UINT itemHeight;
    ULONG_PTR itemData;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

// A window procedure that a control's inner window can be given in place of its own.
using WNDPROC = LRESULT (*)(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
inline LRESULT CallWindowProcA(WNDPROC proc, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return proc ? proc(hWnd, message, wParam, lParam) : 0;
}

// Class styles of registered window classes.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;

struct WndClassInfo
{
    UINT style = 0;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    HANDLE icon = nullptr;
};

// Registers (once per distinct set of values) a window class and returns its name, which stays valid
// for the process. CWnd::Create accepts it like any class name.
MFCWNDLAYER_EXPORT LPCSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr,
                                              HBRUSH background = nullptr, HANDLE icon = nullptr);
// FALSE when no class of that name was registered.
MFCWNDLAYER_EXPORT BOOL GetRegisteredWndClass(LPCSTR name, WndClassInfo* info);

// Draws through a 32-bit memory DC whose logical coordinates are the painter's: `draw` paints the
// rectangle (in those coordinates), which is then copied to the painter. Nothing for an empty one.
MFCWNDLAYER_EXPORT void PaintThroughMemoryDC(QPainter& painter, const QRect& rect,
                                             const std::function<void(HDC dc)>& draw);
