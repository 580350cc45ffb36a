#pragma once
// Values and records the grid and its cells share: cell state bits, item mask bits, grid-line modes,
// the notification codes sent to the grid's owner and the records that travel with them.

#include <lquiex/CLQGridCellRange.h>

#include <mfc/CString.h>
// CLR_DEFAULT, the common controls' "no colour of its own", is declared once there.
#include <mfcwnd/CProgressCtrl.h>
#include <mfcwnd/DialogMessages.h>

#include <gdi/GdiObjects.h>

#include <win32/Types.h>

// Bits of a cell's state word.
constexpr UINT GVIS_FOCUSED = 0x0001;
constexpr UINT GVIS_SELECTED = 0x0002;
constexpr UINT GVIS_DROPHILITED = 0x0004;
constexpr UINT GVIS_READONLY = 0x0008;
constexpr UINT GVIS_FIXED = 0x0010;
constexpr UINT GVIS_FIXEDROW = 0x0020;
constexpr UINT GVIS_FIXEDCOL = 0x0040;
constexpr UINT GVIS_MODIFIED = 0x0080;
// The cell is bound to a measurement result (set by the binding side).
constexpr UINT GVIS_MEASURE = 0x0100;
// Reading a cell back from a file clears these.
constexpr UINT GVIS_TRANSIENT = GVIS_FOCUSED | GVIS_SELECTED | GVIS_DROPHILITED;

// Mask bits of GV_ITEM: which fields an item call reads or writes.
constexpr UINT GVIF_TEXT = 0x0001;
constexpr UINT GVIF_IMAGE = 0x0002;
constexpr UINT GVIF_PARAM = 0x0004;
constexpr UINT GVIF_STATE = 0x0008;
constexpr UINT GVIF_BKCLR = 0x0010;
constexpr UINT GVIF_FGCLR = 0x0020;
constexpr UINT GVIF_FORMAT = 0x0040;
constexpr UINT GVIF_FONT = 0x0080;
constexpr UINT GVIF_MARGIN = 0x0100;
constexpr UINT GVIF_ALL = 0xFFFFFFFF;

// Grid-line modes.
constexpr int GVL_NONE = 0;
constexpr int GVL_HORZ = 1;
constexpr int GVL_VERT = 2;
constexpr int GVL_BOTH = 3;

// Automatic column-sizing style bits.
constexpr int GVS_HEADER = 1;
constexpr int GVS_DATA = 2;
constexpr int GVS_BOTH = 3;

// A format or margin of a cell that takes the default cell's value (a colour: CLR_DEFAULT).
constexpr UINT GV_DEFAULT_FORMAT = 0xFFFFFFFF;
constexpr UINT GV_DEFAULT_MARGIN = 0xFFFFFFFF;

// Notification codes (WM_NOTIFY to the owner, else the parent).
constexpr UINT GVN_CLICK = static_cast<UINT>(-2);
constexpr UINT GVN_DBLCLK = static_cast<UINT>(-3);
constexpr UINT GVN_RCLICK = static_cast<UINT>(-5);
constexpr UINT GVN_SELCHANGING = static_cast<UINT>(-100);
constexpr UINT GVN_SELCHANGED = static_cast<UINT>(-101);
constexpr UINT GVN_BEGINLABELEDIT = static_cast<UINT>(-105);
constexpr UINT GVN_ENDLABELEDIT = static_cast<UINT>(-106);
constexpr UINT GVN_BEGINDRAG = static_cast<UINT>(-109);
constexpr UINT GVN_ODCACHEHINT = static_cast<UINT>(-113);
constexpr UINT GVN_GETDISPINFO = static_cast<UINT>(-150);

// One cell's item.
struct GV_ITEM
{
    int row = 0;
    int col = 0;
    UINT mask = 0;
    UINT nState = 0;
    UINT nFormat = 0; // DT_ flags
    int iImage = -1;
    COLORREF crBkClr = CLR_DEFAULT;
    COLORREF crFgClr = CLR_DEFAULT;
    LPARAM lParam = 0;
    LOGFONT lfFont = {};
    UINT nMargin = 0;
    CString strText;
};
using _GV_ITEM = GV_ITEM;

// The display request of virtual mode: the parent or the callback fills the item.
struct GV_DISPINFO
{
    NMHDR hdr;
    GV_ITEM item;
};
using tagGV_DISPINFO = GV_DISPINFO;

struct GV_CELLNOTIFY
{
    NMHDR hdr;
    int iRow;
    int iColumn;
};

struct GV_CACHEHINTINFO
{
    NMHDR hdr;
    CLQGridCellRange range;
};

// Virtual mode's display callback: fills the record's item; the result is not used.
using GRIDCALLBACK = BOOL (*)(GV_DISPINFO* dispInfo, LPARAM param);

// ---- Selection search, editing and the mouse ------------------------------------------------------
// GetNextItem: state flags (GVNI_MODIFIED matches GVIS_MODIFIED) and directions; GVNI_ALL searches every
// cell after the given one, GVNI_AREA the rows from the given one down, right of its column.
constexpr int GVNI_FOCUSED = 0x0001;
constexpr int GVNI_SELECTED = 0x0002;
constexpr int GVNI_DROPHILITED = 0x0004;
constexpr int GVNI_READONLY = 0x0008;
constexpr int GVNI_FIXED = 0x0010;
constexpr int GVNI_MODIFIED = 0x0020;
constexpr int GVNI_ABOVE = 0x0100;
constexpr int GVNI_BELOW = 0x0200;
constexpr int GVNI_TOLEFT = 0x0400;
constexpr int GVNI_TORIGHT = 0x0800;
constexpr int GVNI_ALL = GVNI_BELOW | GVNI_TOLEFT | GVNI_TORIGHT;
constexpr int GVNI_AREA = GVNI_BELOW | GVNI_TORIGHT;

// The control id of every in-place editor of a grid cell.
constexpr UINT IDC_INPLACE_CONTROL = 8;

// What a press, drag or release of the grid currently means (GetMouseMode, SetMouseMode).
constexpr int GVMOUSE_NOTHING = 0;
constexpr int GVMOUSE_SELECT_ALL = 1;
constexpr int GVMOUSE_SELECT_COL = 2;
constexpr int GVMOUSE_SELECT_ROW = 3;
constexpr int GVMOUSE_SELECT_CELLS = 4;
constexpr int GVMOUSE_SCROLLING_CELLS = 5;
constexpr int GVMOUSE_OVER_ROW_DIVIDE = 6;
constexpr int GVMOUSE_SIZING_ROW = 7;
constexpr int GVMOUSE_OVER_COL_DIVIDE = 8;
constexpr int GVMOUSE_SIZING_COL = 9;
constexpr int GVMOUSE_PREPARE_EDIT = 10;
constexpr int GVMOUSE_PREPARE_DRAG = 11;
constexpr int GVMOUSE_DRAGGING = 12;
