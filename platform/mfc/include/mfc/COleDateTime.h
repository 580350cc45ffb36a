#pragma once
// The framework's date value: days since 30 December 1899 as a double, the fraction being the time of
// day. Before that day the integer part counts back and the fraction still runs forward from midnight
// (-1.25 is 29 December 1899, 06:00). Valid from year 100 to year 9999.

#include <mfc/CString.h>
#include <mfc/mfclayer_export.h>

class MFCLAYER_EXPORT COleDateTime
{
public:
    enum DateTimeStatus
    {
        valid = 0,
        invalid = 1,
        null = 2
    };

    COleDateTime() = default;
    COleDateTime(double date);
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    // 0 on success; 1 with the status invalid when a field is out of range (the day is checked
    // against the month, February 29 against leap years).
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }
    double GetDate() const { return m_dt; }
    operator double() const { return m_dt; }

    // Fields of a valid value, -1 for an invalid one. GetDayOfWeek: 1 Sunday .. 7 Saturday.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;

    // strftime conversions of the value ("%Y.%m.%d"); an invalid value gives "Invalid DateTime" and a
    // null one an empty text.
    CString Format(const char* format) const;

    bool operator==(const COleDateTime& o) const { return m_status == o.m_status && m_dt == o.m_dt; }
    bool operator!=(const COleDateTime& o) const { return !(*this == o); }
    // Ordered by the point in time (which for days before 1899-12-30 is not the order of the doubles).
    bool operator<(const COleDateTime& o) const { return Linear() < o.Linear(); }
    bool operator>(const COleDateTime& o) const { return o < *this; }

private:
    struct Fields
    {
        int year, month, day, hour, minute, second, dayOfWeek;
    };
    bool Split(Fields& f) const;
    double Linear() const;

    double m_dt = 0.0;
    DateTimeStatus m_status = valid;
};
