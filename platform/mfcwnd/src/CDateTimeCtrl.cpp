#include <mfcwnd/CDateTimeCtrl.h>

#include <QCalendarWidget>
#include <QDateTimeEdit>

IMPLEMENT_DYNAMIC(CDateTimeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CMonthCalCtrl, CWnd)

namespace {

SYSTEMTIME toSystemTime(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime h = t.time();
    return SYSTEMTIME{static_cast<WORD>(d.year()),          static_cast<WORD>(d.month()),
                      static_cast<WORD>(d.dayOfWeek() % 7), static_cast<WORD>(d.day()),
                      static_cast<WORD>(h.hour()),          static_cast<WORD>(h.minute()),
                      static_cast<WORD>(h.second()),        static_cast<WORD>(h.msec())};
}

// Invalid for a day or time that does not exist.
QDateTime fromSystemTime(const SYSTEMTIME& t)
{
    return QDateTime(QDate(t.wYear, t.wMonth, t.wDay), QTime(t.wHour, t.wMinute, t.wSecond, t.wMilliseconds));
}

QDateTime fromCTime(const CTime& t) { return QDateTime::fromSecsSinceEpoch(t.GetTime()); }
CTime toCTime(const QDateTime& t) { return CTime(static_cast<std::time_t>(t.toSecsSinceEpoch())); }

// The picture letters of the original format strings and of Qt agree except for the am/pm mark.
QString qtFormat(LPCSTR format)
{
    QString f = QString::fromUtf8(format);
    f.replace(QStringLiteral("tt"), QStringLiteral("AP"));
    return f;
}

void notify(CWnd& control, UINT code, NMHDR* header)
{
    *header = NMHDR{control.m_hWnd, control.GetDlgCtrlID(), code};
    ::SendMessageA(::GetParent(control.m_hWnd), WM_NOTIFY, control.GetDlgCtrlID(),
                   reinterpret_cast<LPARAM>(header));
}

} // namespace

BOOL CDateTimeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CWnd::Create("SysDateTimePick32", "", style | WS_CHILD, rect, parent, id))
        return FALSE;
    m_edit = new QDateTimeEdit(QDateTime::currentDateTime(), this);
    m_edit->setGeometry(0, 0, width(), height());
    if ((style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT)
        m_edit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    else if (style & DTS_LONGDATEFORMAT)
        m_edit->setDisplayFormat(QStringLiteral("dddd, MMMM d, yyyy"));
    else
        m_edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_edit->setCalendarPopup(!(style & DTS_UPDOWN) && (style & DTS_TIMEFORMAT) != DTS_TIMEFORMAT);
    connect(m_edit, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& t) {
        if (!m_hWnd)
            return;
        m_none = false;
        NMDATETIMECHANGE change{};
        change.dwFlags = GDT_VALID;
        change.st = toSystemTime(t);
        notify(*this, DTN_DATETIMECHANGE, &change.nmhdr);
    });
    setFocusProxy(m_edit);
    m_edit->show();
    return TRUE;
}

DWORD CDateTimeCtrl::GetTime(CTime& time) const
{
    SYSTEMTIME st{};
    const DWORD result = GetTime(&st);
    if (result == GDT_VALID)
        time = toCTime(fromSystemTime(st));
    return result;
}

DWORD CDateTimeCtrl::GetTime(LPSYSTEMTIME time) const
{
    return static_cast<DWORD>(
        const_cast<CDateTimeCtrl*>(this)->SendMessage(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(time)));
}

BOOL CDateTimeCtrl::SetTime(const CTime* time)
{
    if (!time)
        return SetTime(static_cast<const SYSTEMTIME*>(nullptr));
    const SYSTEMTIME st = toSystemTime(fromCTime(*time));
    return SetTime(&st);
}

BOOL CDateTimeCtrl::SetTime(const SYSTEMTIME* time)
{
    return static_cast<BOOL>(
        SendMessage(DTM_SETSYSTEMTIME, time ? GDT_VALID : GDT_NONE, reinterpret_cast<LPARAM>(time)));
}

BOOL CDateTimeCtrl::SetFormat(LPCSTR format)
{
    return static_cast<BOOL>(SendMessage(DTM_SETFORMATA, 0, reinterpret_cast<LPARAM>(format)));
}

LRESULT CDateTimeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_edit)
        return CWnd::WindowProc(message, wParam, lParam);
    switch (message) {
    case DTM_GETSYSTEMTIME: {
        auto* time = reinterpret_cast<SYSTEMTIME*>(lParam);
        if (!time)
            return static_cast<LRESULT>(GDT_ERROR);
        if (m_none)
            return GDT_NONE;
        *time = toSystemTime(m_edit->dateTime());
        return GDT_VALID;
    }
    case DTM_SETSYSTEMTIME: {
        if (wParam == GDT_NONE) {
            if (!(GetStyle() & DTS_SHOWNONE))
                return FALSE;
            m_none = true;
            return TRUE;
        }
        const auto* time = reinterpret_cast<const SYSTEMTIME*>(lParam);
        const QDateTime t = time ? fromSystemTime(*time) : QDateTime();
        if (!t.isValid())
            return FALSE;
        const QSignalBlocker quiet(m_edit);
        m_edit->setDateTime(t);
        m_none = false;
        return TRUE;
    }
    case DTM_SETFORMATA:
        if (lParam)
            m_edit->setDisplayFormat(qtFormat(reinterpret_cast<LPCSTR>(lParam)));
        return TRUE;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CDateTimeCtrl::resizeEvent(QResizeEvent* e)
{
    if (m_edit)
        m_edit->setGeometry(0, 0, width(), height());
    CWnd::resizeEvent(e);
}

BOOL CMonthCalCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CWnd::Create("SysMonthCal32", "", style | WS_CHILD, rect, parent, id))
        return FALSE;
    m_calendar = new QCalendarWidget(this);
    m_calendar->setGeometry(0, 0, width(), height());
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, [this] {
        if (!m_hWnd)
            return;
        NMHDR header{};
        notify(*this, MCN_SELCHANGE, &header);
    });
    auto select = [this] {
        if (!m_hWnd)
            return;
        NMHDR header{};
        notify(*this, MCN_SELECT, &header);
    };
    connect(m_calendar, &QCalendarWidget::clicked, this, select);
    connect(m_calendar, &QCalendarWidget::activated, this, select);
    setFocusProxy(m_calendar);
    m_calendar->show();
    return TRUE;
}

BOOL CMonthCalCtrl::GetCurSel(CTime& time) const
{
    SYSTEMTIME st{};
    if (!GetCurSel(&st))
        return FALSE;
    time = toCTime(fromSystemTime(st));
    return TRUE;
}

BOOL CMonthCalCtrl::GetCurSel(LPSYSTEMTIME time) const
{
    return static_cast<BOOL>(
        const_cast<CMonthCalCtrl*>(this)->SendMessage(MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(time)));
}

BOOL CMonthCalCtrl::SetCurSel(const CTime& time)
{
    const SYSTEMTIME st = toSystemTime(fromCTime(time));
    return SetCurSel(&st);
}

BOOL CMonthCalCtrl::SetCurSel(const SYSTEMTIME* time)
{
    return static_cast<BOOL>(SendMessage(MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(time)));
}

LRESULT CMonthCalCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_calendar)
        return CWnd::WindowProc(message, wParam, lParam);
    switch (message) {
    case MCM_GETCURSEL: {
        auto* time = reinterpret_cast<SYSTEMTIME*>(lParam);
        if (!time)
            return FALSE;
        *time = toSystemTime(QDateTime(m_calendar->selectedDate(), QTime(0, 0)));
        return TRUE;
    }
    case MCM_SETCURSEL: {
        const auto* time = reinterpret_cast<const SYSTEMTIME*>(lParam);
        const QDate d = time ? QDate(time->wYear, time->wMonth, time->wDay) : QDate();
        if (!d.isValid())
            return FALSE;
        const QSignalBlocker quiet(m_calendar);
        m_calendar->setSelectedDate(d);
        return TRUE;
    }
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CMonthCalCtrl::resizeEvent(QResizeEvent* e)
{
    if (m_calendar)
        m_calendar->setGeometry(0, 0, width(), height());
    CWnd::resizeEvent(e);
}
