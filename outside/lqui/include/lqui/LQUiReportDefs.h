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
