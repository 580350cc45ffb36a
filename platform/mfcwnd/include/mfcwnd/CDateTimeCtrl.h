#pragma once
// The date-time picker (on a QDateTimeEdit, with a calendar pop-up unless DTS_UPDOWN) and the month
// calendar (on a QCalendarWidget). Times are local. A change by the user tells the parent
// (WM_NOTIFY, DTN_DATETIMECHANGE with NMDATETIMECHANGE; MCN_SELCHANGE for the calendar). The DTM_ and
// MCM_ messages carry the calls with SYSTEMTIME.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CWnd.h>
#include <mfcwnd/DialogMessages.h>

#include <mfc/CTime.h>

class QCalendarWidget;
class QDateTimeEdit;

struct SYSTEMTIME
{
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
using LPSYSTEMTIME = SYSTEMTIME*;
static_assert(sizeof(SYSTEMTIME) == 16);

constexpr DWORD DTS_UPDOWN = 0x0001;
constexpr DWORD DTS_SHOWNONE = 0x0002;
constexpr DWORD DTS_SHORTDATEFORMAT = 0x0000;
constexpr DWORD DTS_LONGDATEFORMAT = 0x0004;
constexpr DWORD DTS_TIMEFORMAT = 0x0009;

constexpr UINT DTM_FIRST = 0x1000;
constexpr UINT DTM_GETSYSTEMTIME = DTM_FIRST + 1;
constexpr UINT DTM_SETSYSTEMTIME = DTM_FIRST + 2;
constexpr UINT DTM_SETFORMATA = DTM_FIRST + 5;
constexpr DWORD GDT_ERROR = static_cast<DWORD>(-1);
constexpr DWORD GDT_VALID = 0;
constexpr DWORD GDT_NONE = 1;

constexpr UINT DTN_FIRST = 0u - 760u;
constexpr UINT DTN_DATETIMECHANGE = DTN_FIRST + 1;

constexpr UINT MCM_FIRST = 0x1000;
constexpr UINT MCM_GETCURSEL = MCM_FIRST + 1;
constexpr UINT MCM_SETCURSEL = MCM_FIRST + 2;
constexpr UINT MCN_FIRST = 0u - 750u;
constexpr UINT MCN_SELCHANGE = MCN_FIRST + 1;
// A day picked by the user (a click or Enter), after MCN_SELCHANGE when the day changed.
constexpr UINT MCN_SELECT = MCN_FIRST + 4;

struct NMDATETIMECHANGE
{
    NMHDR nmhdr;
    DWORD dwFlags;
    SYSTEMTIME st;
};

class MFCWNDLAYER_EXPORT CDateTimeCtrl : public CWnd
{
    DECLARE_DYNAMIC(CDateTimeCtrl)

public:
    CDateTimeCtrl() = default;
    using CWnd::Create;

    // style: WS_ and DTS_ bits; WS_CHILD is implied. Starts at the current time.
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // GDT_VALID, or GDT_NONE when DTS_SHOWNONE and no time is chosen.
    DWORD GetTime(CTime& time) const;
    DWORD GetTime(LPSYSTEMTIME time) const;
    // Null: no time (only with DTS_SHOWNONE).
    BOOL SetTime(const CTime* time);
    BOOL SetTime(const SYSTEMTIME* time);
    // The display format in the original's letters (yyyy, MM, dd, HH, hh, mm, ss, tt).
    BOOL SetFormat(LPCSTR format);

    QDateTimeEdit* GetDateTimeWidget() const { return m_edit; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QDateTimeEdit* m_edit = nullptr;
    bool m_none = false;
};

class MFCWNDLAYER_EXPORT CMonthCalCtrl : public CWnd
{
    DECLARE_DYNAMIC(CMonthCalCtrl)

public:
    CMonthCalCtrl() = default;
    using CWnd::Create;

    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    BOOL GetCurSel(CTime& time) const;
    BOOL GetCurSel(LPSYSTEMTIME time) const;
    BOOL SetCurSel(const CTime& time);
    BOOL SetCurSel(const SYSTEMTIME* time);

    QCalendarWidget* GetCalendarWidget() const { return m_calendar; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QCalendarWidget* m_calendar = nullptr;
};
