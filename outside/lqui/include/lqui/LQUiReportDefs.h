#pragma once
// Records the report control hands to its items, its paint manager and its owner. Rectangles and points
// are in the control's client coordinates.

#include <mfcwnd/Accelerator.h>
#include <mfcwnd/DialogMessages.h>

#include <mfc/CRect.h>
#include <mfc/CString.h>

#include <win32/DrawTextFlags.h>
#include <win32/Types.h>

class CDC;
class CFont;
class LQUiReportColumn;
class LQUiReportControl;
class LQUiReportInplaceButton;
class LQUiReportRecordItem;
class LQUiReportRow;

// No colour: the cell keeps what lies beneath.
constexpr COLORREF LQUI_REPORT_COLOR_NONE = 0xFFFFFFFF;

// Messages the control relays besides the mouse buttons of the window-input header (and WM_SYSKEYDOWN of
// the accelerator header).
constexpr UINT WM_MOUSELEAVE = 0x02A3;

// What the control's mouse is doing (GetMouseMode).
enum LQUiReportMouseMode
{
    LQUI_REPORTMOUSE_NOTHING = 0,
    LQUI_REPORTMOUSE_PREPAREDRAG = 1,
    LQUI_REPORTMOUSE_RESIZING = 2,
    LQUI_REPORTMOUSE_DRAGCOLUMN = 3
};

// The paint manager's glyphs, by index.
enum LQUiReportGlyph
{
    LQUI_GLYPH_COLLAPSED = 0,
    LQUI_GLYPH_EXPANDED = 1,
    LQUI_GLYPH_UNCHECKED = 2,
    LQUI_GLYPH_CHECKED = 3,
    LQUI_GLYPH_COUNT = 4
};

// In-place button ids.
// What the control tells its parent (WM_NOTIFY with an LQUI_REPORTRECORDITEM_NOTIFY), after its own
// change: a double click and a right click on the rows (row null off the rows), a right click on the
// header (the column under it), a changed selection, a column dragged to another place or out of the
// header, and an in-place edit applied (row, item and column).
constexpr UINT LQUI_NM_REPORT_DBLCLK = static_cast<UINT>(-3);
constexpr UINT LQUI_NM_REPORT_RCLICK = static_cast<UINT>(-5);
constexpr UINT LQUI_NM_REPORT_HEADER_RCLICK = static_cast<UINT>(-51);
constexpr UINT LQUI_NM_REPORT_SELCHANGED = static_cast<UINT>(-52);
constexpr UINT LQUI_NM_REPORT_COLUMNORDERCHANGED = static_cast<UINT>(-55);
constexpr UINT LQUI_NM_REPORT_VALUECHANGED = static_cast<UINT>(-57);
constexpr UINT LQUI_NM_REPORT_COLUMNREMOVED = static_cast<UINT>(-59);

constexpr UINT LQUI_REPORT_COMBOBUTTON = 100;
constexpr UINT LQUI_REPORT_EXPANDBUTTON = 101;

struct LQUI_REPORTRECORDITEM_DRAWARGS
{
    CDC* pDC = nullptr;
    LQUiReportControl* pControl = nullptr;
    LQUiReportRow* pRow = nullptr;
    LQUiReportColumn* pColumn = nullptr;
    LQUiReportRecordItem* pItem = nullptr;
    CRect rcItem;
    int nTextAlign = DT_LEFT;
};

struct LQUI_REPORTRECORDITEM_ARGS
{
    LQUiReportControl* pControl = nullptr;
    LQUiReportRow* pRow = nullptr;
    LQUiReportColumn* pColumn = nullptr;
    LQUiReportRecordItem* pItem = nullptr;
    CRect rcItem;
};

struct LQUI_REPORTRECORDITEM_CLICKARGS : LQUI_REPORTRECORDITEM_ARGS
{
    CPoint ptClient;
};

struct LQUI_REPORTRECORDITEM_METRICS
{
    CString strText;
    CFont* pFont = nullptr;
    COLORREF clrForeground = 0;
    COLORREF clrBackground = LQUI_REPORT_COLOR_NONE;
};

// WM_NOTIFY record of the row, item and column notifications; members that do not apply are null.
struct LQUI_REPORTRECORDITEM_NOTIFY
{
    NMHDR hdr;
    LQUiReportRow* pRow;
    LQUiReportRecordItem* pItem;
    LQUiReportColumn* pColumn;
    int nHyperlink;
    POINT pt;
};

// WM_NOTIFY record of a pressed in-place button.
struct LQUI_REPORTINPLACEBUTTON_NOTIFY
{
    NMHDR hdr;
    LQUiReportInplaceButton* pButton;
    LQUiReportRecordItem* pItem;
};
